#pragma once
// What the tests share: temporary folders, the game run as a child process, and an engine that
// steps headless frames in the test's own process.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hf::test {

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    nlohmann::json Report() const;  // stdout parsed as the report (--report -)
};

// Runs the game executable with these arguments (env HOOPFIRE_EXE names it; ctest sets it).
GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {});

// A recording of a headless run, replayed alone (no network, no automatic player) in a fresh store
// until the game is over, must give the live run's report again, field for field but wallSeconds.
void ExpectTheReplayGivesTheSameReport(const std::string& recording, const GameRun& live);

// Each of these command lines is refused before a run: exit status 2 and one line saying why.
void ExpectEachIsRefused(const std::vector<std::vector<std::string>>& commandLines);

// An engine for in-process tests; steps frames of 1/60 s.
class EngineFixture {
public:
    EngineFixture();
    ~EngineFixture();
    Engine& engine() { return *engine_; }
    void Frames(int n, double seconds = 1.0 / 60.0);

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace hf::test
