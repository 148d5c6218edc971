// The store through the game itself: what a run leaves, the dumps, --reset-progress, and start-up
// on a broken store, a bad --data-dir and an unusable default folder.
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Utf.h"
#include "state/Security.h"
#include "state/UserPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs the game as a child process and judges it by its exit code, its two output streams and what
// it leaves in its data folder. Stores are reached two ways: through the game's command line, and
// through PrefStore, opened here to plant entries or to read back what a run left. A store opened
// to plant entries is closed by its scope before the game starts on the same file. Most launches
// go through test::RunGame; RunAsPlayer serves the cases where the home variables or folder
// permissions decide the outcome.
extern char** environ;

namespace hf {
namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

// Every file of a folder and its bytes: what "changes nothing" is checked against.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // Keyed by file name, so comparing two maps shows a file added, removed or renamed as well as
    // one whose bytes changed. Subfolders are not descended into.
    std::map<std::string, std::string> files;
    for (const auto& f : fs::directory_iterator(folder)) files[f.path().filename().string()] = ReadFile(f.path());
    return files;
}

// Counts line ends, not lines: a message without a final newline counts as 0, so an expected count
// of 1 also requires the newline.
std::size_t Lines(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

// Parsing has exceptions turned off: output that is not JSON becomes a failed expectation that
// prints both streams.
nlohmann::json Json(const test::GameRun& run) {
    auto j = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << run.out << run.err;
    return j;
}

// The game as a user other than the build's owner can run it: the checkout may lie in a folder
// only its owner may enter (a clone under /root, or in a `mktemp -d` folder), so that user runs a
// copy of the game from a folder anyone may enter.
std::string ExeForAnyUser(const std::string& exe) {
    static test::TempDir folder;
    static std::string copy;
    if (copy.empty()) {
        copy = (folder.path() / "hoopfire").string();
        fs::copy_file(exe, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms(0755));
        fs::permissions(folder.path(), fs::perms(0755));
    }
    return copy;
}

// The game with a home of the test's choosing; as an ordinary user when the test runs as root, so
// that a read-only folder is read-only for it too.
test::GameRun RunAsPlayer(const std::vector<std::string>& args, const std::vector<std::string>& env, bool unprivileged) {
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("HOME=") && !v.starts_with("XDG_DATA_HOME=")) envStore.emplace_back(v);
    }
    envStore.insert(envStore.end(), env.begin(), env.end());
    test::TempDir io;
    const std::string outPath = (io.path() / "out").string(), errPath = (io.path() / "err").string();
    const char* exe = std::getenv("HOOPFIRE_EXE");
    test::GameRun run;
    if (!exe) {
        ADD_FAILURE() << "HOOPFIRE_EXE is not set (ctest sets it)";
        return run;
    }
    const std::string program = unprivileged && geteuid() == 0 ? ExeForAnyUser(exe) : std::string(exe);
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (auto& a : argStore) argv.push_back(a.data());
    for (auto& e : envStore) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
              err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out, 1);
        dup2(err, 2);
        if (unprivileged && geteuid() == 0) {
            constexpr gid_t kNobody = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(120);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(121);
    }
    close(out);
    close(err);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

// Replaces the mode with 0555. The execute bits stay so that the folder can still be entered and
// its files looked up by another user.
void MakeReadOnly(const fs::path& p) {
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
}

// The store's keys are 16-bit strings while the dump prints UTF-8, so the scrambled key is
// converted before it is compared.
std::string StoredKey(std::string_view key) { return utf::ToUtf8(UserPrefs::secKey(key)); }

// What the game is done with: two runs count two runs, under a scrambled key, encoded.
TEST(GameStore, RunsAreCountedUnderAScrambledKeyAndTheDumpsChangeNothing) {
    test::TempDir data;
    const std::vector<std::string> run = {"--headless", "--data-dir", data.str(), "--frames", "120"};
    ASSERT_EQ(test::RunGame(run).exitCode, 0);
    ASSERT_TRUE(fs::exists(data.path() / "prefs.db"));
    auto raw = test::RunGame({"--data-dir", data.str(), "--dump-prefs"});
    ASSERT_EQ(raw.exitCode, 0) << raw.err;
    auto entries = Json(raw)["entries"];
    // Gives back null JSON when no entry matches; indexing that yields null again, so a missing
    // entry fails the comparison instead of throwing.
    const auto runEntry = [&](const nlohmann::json& list) {
        nlohmann::json found;
        for (const auto& e : list) {
            EXPECT_NE(e["key"], "Run") << "a key is stored plain";
            if (e["key"] == StoredKey("Run")) found = e;
        }
        return found;
    };
    EXPECT_EQ(runEntry(entries)["type"], "text");
    EXPECT_EQ(runEntry(entries)["value"], "MQ==");  // Base64 of "1"

    ASSERT_EQ(test::RunGame(run).exitCode, 0);
    // Taken after the second run and before the next two dumps, so one comparison at the end
    // covers both the raw and the decoded form.
    const auto before = Snapshot(data.path());
    raw = test::RunGame({"--data-dir", data.str(), "--dump-prefs"});
    // Base64 of "2": the byte 0x32 splits into 001100 and 100000, which are M and g, and two =
    // fill the group.
    EXPECT_EQ(runEntry(Json(raw)["entries"])["value"], "Mg==");
    const auto decoded = test::RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_NE(decoded.out.find("\"Run\": 2"), std::string::npos) << decoded.out;
    // The whole object is compared, so any further entry left by a run would fail here.
    EXPECT_EQ(Json(decoded), (nlohmann::json{{"Run", 2}, {"Quality", 1}}));
    EXPECT_EQ(Lines(decoded.out), 1u);
    EXPECT_EQ(Snapshot(data.path()), before) << "a dump changed the folder";
}

TEST(GameStore, DecodedDumpShowsLegacyAndUndecodableEntriesWithoutMigrating) {
    test::TempDir data;
    {
        auto opened = PrefStore::OpenFile(data.path() / "prefs.db");
        ASSERT_TRUE(opened.store);
        opened.store->SetInt(u"Ball", 3);
        opened.store->SetFloat(u"SoundEffect", 0.5f);
        opened.store->SetString(UserPrefs::secKey("Arena"), "%%%");
        opened.store->SetString(UserPrefs::secKey("SoundEffect"), Security::secFloat(0.75f));
        opened.store->SetString(UserPrefs::secKey("ViewMode"), Security::secString("in"));
    }
    const auto before = Snapshot(data.path());
    const auto decoded = test::RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(Json(decoded), (nlohmann::json{{"SoundEffect", 0.75},
                                             {"ViewMode", "in"},
                                             {"legacy", {{"Ball", 3}, {"SoundEffect", 0.5}}},
                                             {"undecodable", {{"Arena", "%%%"}}}}));
    const auto raw = test::RunGame({"--data-dir", data.str(), "--dump-prefs"});
    EXPECT_EQ(Json(raw)["entries"].size(), 5u);
    EXPECT_EQ(Snapshot(data.path()), before);
    // An empty folder dumps as empty and is not given a store.
    test::TempDir empty;
    EXPECT_EQ(test::RunGame({"--data-dir", empty.str(), "--dump-prefs"}).out, "{\"entries\":[]}\n");
    EXPECT_EQ(test::RunGame({"--data-dir", empty.str(), "--dump-prefs", "--decoded"}).out, "{}\n");
    EXPECT_TRUE(fs::is_empty(empty.path()));
}

TEST(GameStore, ABrokenStoreIsMovedAsideAndTheRunStartsOnDefaults) {
    test::TempDir data;
    const std::string garbage = "not a database at all\n";
    WriteFile(data.path() / "prefs.db", garbage);
    const auto run = test::RunGame({"--headless", "--data-dir", data.str(), "--frames", "120", "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Report()["warnings"], 1);
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    fs::path broken;
    // The end of the new name is not fixed here, so the file is found by its prefix.
    for (const auto& f : fs::directory_iterator(data.path()))
        if (f.path().filename().string().starts_with("prefs.db.broken-")) broken = f.path();
    ASSERT_FALSE(broken.empty());
    EXPECT_NE(run.err.find(broken.string()), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(broken), garbage);
    // The run that found the broken file was itself counted, in the store that replaced it.
    EXPECT_EQ(Json(test::RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"}))["Run"], 1);
    // A dump does not repair: it says what is wrong and exits 2.
    WriteFile(data.path() / "prefs.db", garbage);
    const auto dump = test::RunGame({"--data-dir", data.str(), "--dump-prefs"});
    EXPECT_EQ(dump.exitCode, 2);
    EXPECT_EQ(Lines(dump.err), 1u) << dump.err;
    EXPECT_EQ(ReadFile(data.path() / "prefs.db"), garbage);
}

TEST(GameStore, ADataDirThatCannotBeUsedIsABadCommandLine) {
    test::TempDir data;
    WriteFile(data.path() / "file", "x");
    const fs::path readOnly = data.path() / "read-only";
    fs::create_directory(readOnly);
    MakeReadOnly(readOnly);
    // A device, a path below a plain file, and a folder without write permission. Only the last
    // needs RunAsPlayer to give up root.
    const std::vector<std::string> dirs = {"/dev/null", (data.path() / "file" / "sub").string(), readOnly.string()};
    for (const auto& dir : dirs) {
        const auto run = RunAsPlayer({"--headless", "--data-dir", dir, "--frames", "10"}, {}, true);
        EXPECT_EQ(run.exitCode, 2) << dir << "\n" << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(dir), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    // The refusal must come without anything having been created in the folder.
    EXPECT_TRUE(fs::is_empty(readOnly));
}

// The default folder unusable: the game plays, says once that progress will not be kept, and
// leaves whatever is there alone.
TEST(GameStore, AnUnusableDefaultFolderPlaysOnWithoutKeepingProgress) {
    test::TempDir root;
    const fs::path readOnlyHome = root.path() / "ro-home", fileInPlace = root.path() / "xdg", keptHome = root.path() / "kept";
    fs::create_directories(readOnlyHome);
    MakeReadOnly(readOnlyHome);
    fs::create_directories(fileInPlace);
    WriteFile(fileInPlace / "hoopfire", "a file");
    // A store left by an earlier run in a folder that has since become read-only.
    const fs::path keptFolder = keptHome / ".local" / "share" / "hoopfire";
    fs::create_directories(keptFolder);
    {
        auto opened = PrefStore::OpenFile(keptFolder / "prefs.db");
        ASSERT_TRUE(opened.store);
        opened.store->SetString(UserPrefs::secKey("Run"), Security::secInt(5));
    }
    fs::permissions(keptFolder / "prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    MakeReadOnly(keptFolder);
    const std::string keptBytes = ReadFile(keptFolder / "prefs.db");

    const std::vector<std::vector<std::string>> envs = {{"HOME=" + readOnlyHome.string()},
                                                        {"HOME=" + readOnlyHome.string(), "XDG_DATA_HOME=" + fileInPlace.string()},
                                                        {"HOME=" + keptHome.string()}};
    for (const auto& env : envs) {
        const auto run = RunAsPlayer({"--headless", "--frames", "120", "--report", "-"}, env, true);
        ASSERT_EQ(run.exitCode, 0) << env.back() << "\n" << run.err;
        EXPECT_EQ(run.Report()["frames"], 120);
        EXPECT_EQ(run.Report()["warnings"], 1) << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find("progress will not be kept"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::is_empty(readOnlyHome));
    EXPECT_EQ(ReadFile(fileInPlace / "hoopfire"), "a file");
    EXPECT_EQ(ReadFile(keptFolder / "prefs.db"), keptBytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(keptFolder), fs::directory_iterator()), 1);
}

TEST(GameStore, ResetProgressKeepsTheOldStoreAndStartsEmpty) {
    test::TempDir data;
    // A run is counted when the main menu opens, half a second after the boot scene.
    const std::vector<std::string> run = {"--headless", "--data-dir", data.str(), "--frames", "40"};
    ASSERT_EQ(test::RunGame(run).exitCode, 0);
    ASSERT_EQ(test::RunGame(run).exitCode, 0);
    const auto reset = test::RunGame({"--data-dir", data.str(), "--reset-progress"});
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_EQ(Lines(reset.out), 1u);
    fs::path old;
    for (const auto& f : fs::directory_iterator(data.path()))
        if (f.path().filename().string().starts_with("prefs.db.reset-") && f.path().extension() != ".db-wal") old = f.path();
    ASSERT_FALSE(old.empty());
    EXPECT_NE(reset.out.find(old.string()), std::string::npos) << reset.out;
    // Opened read-only, as this is a look at the old store; its count of 2 proves that both runs
    // went along with it.
    auto kept = PrefStore::OpenFileReadOnly(old);
    ASSERT_TRUE(kept.store) << kept.reason;
    EXPECT_EQ(kept.store->GetString(UserPrefs::secKey("Run")), Security::secInt(2));
    EXPECT_EQ(test::RunGame({"--data-dir", data.str(), "--dump-prefs"}).out, "{\"entries\":[]}\n");
    ASSERT_EQ(test::RunGame(run).exitCode, 0);
    // Counting starts over: 1, where a store that had survived the reset would give 3.
    EXPECT_EQ(Json(test::RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"}))["Run"], 1);
}

TEST(GameStore, FlagsAreDocumentedAndCombinationsChecked) {
    const auto help = test::RunGame({"--help"});
    for (const char* flag : {"--dump-prefs", "--decoded", "--reset-progress"}) EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    // --decoded needs a dump to act on, and a dump and a reset exclude each other. Both lines must
    // end with exit code 2 and one line of error.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--decoded"}, {"--dump-prefs", "--reset-progress"}}) {
        const auto run = test::RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
    }
}

// Three copies of the game playing matches of every mode at once on one folder: every run and every
// basket is counted, and each best score is the best any copy reported.
TEST(GameStore, CopiesPlayingAtOnceOnOneFolderLoseNoCountAndNoBest) {
    test::TempDir data;
    constexpr int kCopies = 3, kMatchesEach = 6;
    const char* modes[] = {"arcade", "timeattack", "allstars"};
    const char* modeNames[] = {"Arcade", "TimeAttack", "AllStars"};
    std::vector<std::vector<nlohmann::json>> reports(kCopies);
    std::vector<std::thread> copies;
    for (int c = 0; c < kCopies; ++c)
        copies.emplace_back([&, c] {
            for (int m = 0; m < kMatchesEach; ++m) {
                const int seed = 1 + c * kMatchesEach + m;
                const auto run = test::RunGame({"--headless", "--data-dir", data.str(), "--skip-tutorial", "--mode", modes[(c + m) % 3],
                                                "--autoplay", "--autoplay-skill", std::to_string(0.5 + 0.1 * c), "--seed",
                                                std::to_string(seed), "--until", "gameover", "--report", "-"});
                if (run.exitCode == 0)
                    reports[c].push_back(nlohmann::json::parse(run.out, nullptr, false));
                else
                    ADD_FAILURE() << "exit status " << run.exitCode << "\n" << run.err;
            }
        });
    for (auto& t : copies) t.join();

    int runs = 0, baskets = 0, clean = 0;
    std::map<std::string, int> best;
    for (const auto& list : reports)
        for (const auto& r : list) {
            ++runs;
            baskets += r["statTotalBasket"].get<int>();
            clean += r["statTotalClean"].get<int>();
            best[r["mode"].get<std::string>()] = std::max(best[r["mode"].get<std::string>()], r["score"].get<int>());
        }
    ASSERT_EQ(runs, kCopies * kMatchesEach);
    ASSERT_GT(baskets, 0);
    const auto decoded = test::RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    const auto stored = Json(decoded);
    EXPECT_EQ(stored["Run"], runs);
    EXPECT_EQ(stored["Scored_Basket"], baskets);
    EXPECT_EQ(stored.value("Clean_Basket", 0), clean);
    for (const char* mode : modeNames) EXPECT_EQ(stored.value(std::string(mode) + "_HighScore", 0), best[mode]) << mode;
}

// A store the player may read but not write keeps its progress in the game: the best score of an
// earlier run is still the one shown, one warning says progress is not kept, and the file is left
// as it was. Played as an ordinary user, as root would write a read-only file all the same.
TEST(GameStore, AStoreThatCannotBeWrittenIsReadAndPlayedOn) {
    struct Case {
        const char* what;
        bool fileReadOnly, folderReadOnly;
    };
    for (const Case& c : {Case{"a read-only file", true, false}, Case{"a read-only folder", false, true}}) {
        test::TempDir data;
        const fs::path folder = data.path() / "store";
        fs::create_directory(folder);
        {
            auto opened = PrefStore::OpenFile(folder / "prefs.db");
            ASSERT_TRUE(opened.store);
            opened.store->SetString(UserPrefs::secKey("Arcade_HighScore"), Security::secInt(987654));
            opened.store->SetString(UserPrefs::secKey("Tutorial"), Security::secInt(1));
        }
        fs::permissions(folder / "prefs.db", c.fileReadOnly ? fs::perms(0444) : fs::perms(0666));
        // The folder the player's own (writable) unless the case says otherwise.
        if (geteuid() == 0) chown(folder.c_str(), 65534, 65534);
        fs::permissions(folder, c.folderReadOnly ? fs::perms(0555) : fs::perms(0777));
        const std::string bytes = ReadFile(folder / "prefs.db");
        const auto run = RunAsPlayer(
            {"--headless", "--data-dir", folder.string(), "--mode", "arcade", "--autoplay", "--until", "gameover", "--report", "-"}, {},
            true);
        ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
        EXPECT_EQ(run.Report()["highScore"], 987654) << c.what;
        EXPECT_EQ(run.Report()["tutorial"], false) << c.what << ": the stored tutorial flag was read";
        EXPECT_EQ(Lines(run.err), 1u) << c.what << "\n" << run.err;
        EXPECT_NE(run.err.find("progress will not be kept"), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(folder / "prefs.db"), bytes) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.what << ": nothing moved aside or added";
    }
}

// What is in the store besides the game's own entries never stops a run nor loses progress: a
// trigger that would loop for ever is not run, a value of a type the game never writes is skipped,
// and a FIFO in place of the file is neither waited on nor read.
TEST(GameStore, StrangeThingsInTheStoreNeitherHangNorLoseProgress) {
    test::TempDir data;
    {
        auto opened = PrefStore::OpenFile(data.path() / "prefs.db");
        ASSERT_TRUE(opened.store);
        opened.store->SetString(UserPrefs::secKey("Run"), Security::secInt(41));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data.path() / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA ignore_check_constraints=ON;"
                           "INSERT INTO prefs VALUES (x'41004200', x'00ff');"
                           "CREATE TRIGGER forever AFTER UPDATE ON prefs BEGIN"
                           "  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n; END;"
                           "CREATE TRIGGER forever2 AFTER INSERT ON prefs BEGIN"
                           "  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n; END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);

    const auto run = test::RunGame({"--headless", "--data-dir", data.str(), "--frames", "120", "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.err), 2u) << "one line for the triggers, one for the odd value:\n" << run.err;
    EXPECT_NE(run.err.find("trigger \"forever\""), std::string::npos) << run.err;
    const auto decoded = test::RunGame({"--data-dir", data.str(), "--dump-prefs", "--decoded"});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(Json(decoded)["Run"], 42) << "the run was counted, and nothing ran on the way";

    test::TempDir fifoDir;
    ASSERT_EQ(mkfifo((fifoDir.path() / "prefs.db").c_str(), 0644), 0);
    const auto dump = test::RunGame({"--data-dir", fifoDir.str(), "--dump-prefs"});
    EXPECT_EQ(dump.exitCode, 2) << dump.err;
    EXPECT_EQ(Lines(dump.err), 1u) << dump.err;
    EXPECT_NE(dump.err.find("not a regular file"), std::string::npos) << dump.err;
    const auto play = test::RunGame({"--headless", "--data-dir", fifoDir.str(), "--frames", "60"});
    EXPECT_EQ(play.exitCode, 0) << play.err;
    EXPECT_NE(play.err.find("moved to"), std::string::npos) << play.err;
}

}  // namespace
}  // namespace hf
