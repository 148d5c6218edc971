// The advertising SDK's application key is checked when the project is configured: anything but 9
// lowercase hexadecimal characters stops the configure step with a message that says what is wanted.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

namespace hf::test {
namespace {

std::string Configure(const std::string& source, const std::string& build, const std::string& key, int& status) {
    const std::string command = "cmake -S '" + source + "' -B '" + build + "' -DHOOPFIRE_TESTS=OFF '-DHOOPFIRE_ADS_APP_KEY=" + key +
                                "' 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    status = pclose(pipe);
    return out;
}

TEST(AppKey, ABadKeyStopsTheConfigureStep) {
    const auto source = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string();
    for (const char* key : {"3F9A0C2D7", "3f9a0c2d", "3f9a0c2d70", "3f9a0c2dg", ""}) {
        SCOPED_TRACE(key);
        TempDir build;
        int status = 0;
        const std::string out = Configure(source, build.str(), key, status);
        EXPECT_NE(status, 0) << out;
        EXPECT_NE(out.find("HOOPFIRE_ADS_APP_KEY must be 9 lowercase hexadecimal characters"), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace hf::test
