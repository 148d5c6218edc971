// Every shader compiles as desktop GLSL 330 core and as GLSL ES 300 (the phone port's dialect).
#include "platform/render/shaders/Shaders.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace hf {
namespace {

// Writes the vertex and fragment stage of each program, once per dialect, to files in a temporary
// directory and runs glslangValidator on them, so no GL context is needed. A second test takes the
// fragment stage of one program and compares its text in the two dialects. Both get their text
// from shaders::Source, which puts the version line in front of the shared body.
TEST(Shaders, EveryStageCompilesInBothDialects) {
    ASSERT_EQ(std::system("glslangValidator --version >/dev/null 2>&1"), 0) << "glslangValidator is missing (glslang-tools)";
    test::TempDir dir;
    // An empty list would let the loops below pass without compiling anything.
    ASSERT_FALSE(shaders::All().empty());
    for (const auto& program : shaders::All())
        for (auto dialect : {shaders::Dialect::Glsl330, shaders::Dialect::Essl300})
            for (bool fragment : {false, true}) {
                // The validator takes the stage from the extension, .vert or .frag.
                const std::string file = (dir.path() /
                                          (std::string(program.name) + (dialect == shaders::Dialect::Glsl330 ? "-330" : "-es") +
                                           (fragment ? ".frag" : ".vert")))
                                             .string();
                // The unnamed stream closes at the end of this statement, so the text is on disk
                // before the validator opens the file.
                std::ofstream(file) << shaders::Source(fragment ? program.fragment : program.vertex, dialect);
                const std::string log = file + ".log";
                const int status = std::system(("glslangValidator " + file + " >" + log + " 2>&1").c_str());
                std::ifstream in(log);
                const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                EXPECT_EQ(status, 0) << file << "\n" << output;
            }
}

TEST(Shaders, OnlyTheVersionLineDiffers) {
    const auto& lit = shaders::Get("lit");
    const std::string desktop = shaders::Source(lit.fragment, shaders::Dialect::Glsl330);
    const std::string phone = shaders::Source(lit.fragment, shaders::Dialect::Essl300);
    EXPECT_EQ(desktop.rfind("#version 330 core\n", 0), 0u);
    EXPECT_EQ(phone.rfind("#version 300 es\n", 0), 0u);
    EXPECT_EQ(desktop.substr(desktop.find('\n') + 1), phone.substr(phone.find('\n') + 1));
    EXPECT_NE(desktop.find(lit.fragment), std::string::npos);
}

}  // namespace
}  // namespace hf
