// A build step: writes the files the build installs that the program's own code makes, the icons
// (painted by the game's art code) and the manual page (from the same command line as --help).
//   hoopfire_assets DIR SIZE...   → DIR/hoopfire.6, DIR/icons/<SIZE>x<SIZE>/hoopfire.png
#include "content/Content.h"
#include "content/art/Icon.h"
#include "platform/app/CommandLine.h"
#include "platform/render/PngWriter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::fprintf(stderr, "usage: hoopfire_assets DIR SIZE...\n");
        return 2;
    }
    const fs::path dir = argv[1];
    hf::content::RegisterAll();  // every part's flags, for the manual page
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::ofstream man(dir / "hoopfire.6", std::ios::binary | std::ios::trunc);
    man << hf::CommandLineManPage();
    if (!man) {
        std::fprintf(stderr, "hoopfire_assets: cannot write %s\n", (dir / "hoopfire.6").c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "hoopfire_assets: \"%s\" is not an icon size\n", argv[i]);
            return 2;
        }
        const fs::path folder = dir / "icons" / (std::to_string(size) + "x" + std::to_string(size));
        fs::create_directories(folder, ec);
        const auto pixels = hf::content::art::PaintIcon(size);
        if (!hf::WritePngFile((folder / "hoopfire.png").string(), size, size, {pixels.begin(), pixels.end()})) {
            std::fprintf(stderr, "hoopfire_assets: cannot write %s\n", (folder / "hoopfire.png").c_str());
            return 1;
        }
    }
    return 0;
}
