// The platform store: values, keys of any 16-bit codes, two stores on one file, and start-up on
// files that are not sound or folders that cannot be used.
#include "platform/prefs/PrefFolder.h"
#include "platform/prefs/PrefStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <fstream>
#include <sstream>
#include <thread>

namespace hf {
namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::unique_ptr<PrefStore> Open(const test::TempDir& dir) {
    auto opened = prefs::OpenInFolder(dir.path());
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

TEST(PrefStore, ValuesOfEachTypeHasDeleteAndDeleteAll) {
    test::TempDir dir;
    {
        auto store = Open(dir);
        EXPECT_TRUE(store->SetInt(u"i", -2147483647 - 1));
        EXPECT_TRUE(store->SetFloat(u"f", 0.1f));
        EXPECT_TRUE(store->SetString(u"t", std::string("a\0b ✓", 7)));
        EXPECT_TRUE(store->SetString(u"gone", "x"));
        EXPECT_TRUE(store->DeleteKey(u"gone"));
        EXPECT_FALSE(store->HasKey(u"gone"));
        EXPECT_FALSE(store->Get(u"never"));
        EXPECT_FALSE(store->GetInt(u"f")) << "a value of another type is not an int";
    }
    auto store = Open(dir);  // and again after the file was closed
    EXPECT_EQ(store->GetInt(u"i"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat(u"f"), 0.1f);
    EXPECT_EQ(store->GetString(u"t"), std::string("a\0b ✓", 7));
    EXPECT_EQ(store->Entries().size(), 3u);
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->Entries().empty());
}

// The store skips the table's type check for its own writes; what it cannot hold is still refused,
// by the store and by the file for any other program that writes to it.
TEST(PrefStore, ValuesOfNoStoredTypeAreRefused) {
    test::TempDir dir;
    auto store = Open(dir);
    ASSERT_TRUE(store->SetFloat(u"f", 2.5f));
    {
        Log::Capture log;
        EXPECT_FALSE(store->SetFloat(u"f", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(log.Contains("cannot write")) << log.Joined();
    }
    EXPECT_EQ(store->GetFloat(u"f"), 2.5f) << "a refused write leaves the value it would have replaced";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->file().c_str(), &other), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(other, "INSERT INTO prefs (key, value) VALUES (x'6200', x'00')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_FALSE(store->HasKey(u"b"));
}

TEST(PrefStore, EverySixteenBitCodeRoundTripsInAKey) {
    test::TempDir dir;
    std::u16string all;
    for (unsigned c = 0; c <= 0xFFFF; ++c) all += static_cast<char16_t>(c);  // lone surrogates included
    // Keys that differ in one code only are different keys.
    const std::u16string a = u"\u00b9\u00e4\u00dd", b = u"\u00b9\u00e4\u00de";
    const std::u16string c{u'\u00b9', u'\u00e4', u'\u00dd', u'\0'};
    {
        auto store = Open(dir);
        store->SetInt(all, 1);
        store->SetInt(a, 2);
        store->SetInt(b, 3);
        store->SetInt(c, 4);
    }
    auto store = Open(dir);
    EXPECT_EQ(store->GetInt(all), 1);
    EXPECT_EQ(store->GetInt(a), 2);
    EXPECT_EQ(store->GetInt(b), 3);
    EXPECT_EQ(store->GetInt(c), 4);
    bool found = false;
    for (const auto& e : store->Entries()) found |= e.key == all;
    EXPECT_TRUE(found);
}

// What a store has read or written comes back from memory, but never once anything else has
// committed to the file: another program's changes, additions and deletions are all seen.
TEST(PrefStore, ReadsSeeEveryOtherWriterOfTheFile) {
    test::TempDir dir;
    auto store = Open(dir);
    ASSERT_TRUE(store->SetInt(u"k", 1));
    EXPECT_EQ(store->GetInt(u"k"), 1);
    EXPECT_FALSE(store->HasKey(u"new"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 7 WHERE key = x'6b00'; INSERT INTO prefs VALUES (x'6e0065007700', 'x')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(store->GetInt(u"k"), 7);
    EXPECT_EQ(store->GetString(u"new"), "x");
    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->HasKey(u"k"));
    EXPECT_FALSE(store->Get(u"new"));
    sqlite3_close(other);
}

// Two copies of the game on one folder: the last write wins, and commits from both sides wait for
// each other instead of failing.
TEST(PrefStore, TwoStoresOnOneFile) {
    test::TempDir dir;
    auto first = Open(dir), second = Open(dir);
    first->SetInt(u"k", 1);
    second->SetInt(u"k", 2);
    EXPECT_EQ(first->GetInt(u"k"), 2);
    first->SetInt(u"k", 3);
    EXPECT_EQ(second->GetInt(u"k"), 3);

    constexpr int kWrites = 400;
    Log::Capture log;
    auto writer = [](PrefStore* store, std::int32_t base) {
        for (std::int32_t i = 0; i < kWrites; ++i) store->SetInt(u"shared", base + i), store->SetInt(base ? u"b" : u"a", i);
    };
    std::thread t1(writer, first.get(), 0), t2(writer, second.get(), 100000);
    t1.join();
    t2.join();
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
    EXPECT_EQ(first->GetInt(u"a"), kWrites - 1);
    EXPECT_EQ(first->GetInt(u"b"), kWrites - 1);
    const auto last = second->GetInt(u"shared");
    EXPECT_TRUE(last == kWrites - 1 || last == 100000 + kWrites - 1);
}

// The log is folded back into the file as the game goes (off the writing thread), so it does not
// grow with every write of a long session. Writes come in bursts with pauses, as in play; each
// pause lasts until the fold asked for is done, however loaded the machine.
TEST(PrefStore, TheWriteAheadLogStaysBounded) {
    test::TempDir dir;
    auto store = Open(dir);
    // 6.2 MB of log if nothing folded it back. The fold starts after about 500 writes; done within
    // the pause that follows, the log starts over before it passes 1100 pages.
    constexpr int kBursts = 6, kWritesPerBurst = 250;
    for (int b = 0; b < kBursts; ++b) {
        for (int i = 0; i < kWritesPerBurst; ++i) store->SetInt(u"Scored_Basket", b * kWritesPerBurst + i);
        while (store->foldingLog()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(fs::file_size(dir.path() / "prefs.db-wal"), 4608u << 10);
    EXPECT_EQ(store->GetInt(u"Scored_Basket"), kBursts * kWritesPerBurst - 1);
}

std::string ValidStoreBytes(const test::TempDir& dir, int entries) {
    {
        auto store = Open(dir);
        for (int i = 0; i < entries; ++i)
            store->SetString(u"key" + std::u16string(1, static_cast<char16_t>(u'A' + i % 50)) + std::u16string(i / 50 + 1, u'x'),
                             std::string(200, 'v'));
    }
    return ReadFile(dir.path() / "prefs.db");
}

// Whatever is in the file, the game starts: an unsound store is moved aside, untouched, with one
// warning that says where, and a new one takes its place.
TEST(PrefStore, AnUnsoundFileIsMovedAsideAndANewStoreStarts) {
    test::TempDir scratch;
    const std::string valid = ValidStoreBytes(scratch, 300);
    ASSERT_GT(valid.size(), 16384u);
    std::string flipped = valid;
    for (std::size_t i = 4096; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(~flipped[i]);
    std::string newerFormat = valid;
    newerFormat[18] = 3;  // a read version this SQLite does not know (found by the start-up fuzzer)
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", "this is not a database, only some text\n"},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"pages overwritten", flipped},
        {"a wrong header", std::string("SQLite format 3") + std::string(100, '\x7f')},
        {"a newer file format", newerFormat}};
    for (const auto& [what, bytes] : cases) {
        test::TempDir dir;
        WriteFile(dir.path() / "prefs.db", bytes);
        Log::Capture log;
        auto store = Open(dir);
        ASSERT_TRUE(store) << what;
        ASSERT_EQ(log.Lines().size(), 1u) << what << "\n" << log.Joined();
        fs::path broken;
        for (const auto& f : fs::directory_iterator(dir.path()))
            if (f.path().filename().string().starts_with("prefs.db.broken-")) broken = f.path();
        ASSERT_FALSE(broken.empty()) << what;
        EXPECT_NE(log.Lines()[0].text.find(broken.string()), std::string::npos) << log.Lines()[0].text;
        EXPECT_EQ(ReadFile(broken), bytes) << what << ": the old file is kept as it was";
        EXPECT_TRUE(store->Entries().empty()) << what;
        EXPECT_TRUE(store->SetInt(u"k", 1)) << what;
    }
}

TEST(PrefStore, ADirectoryInPlaceOfTheFileIsMovedAside) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "prefs.db");
    Log::Capture log;
    auto store = Open(dir);
    ASSERT_TRUE(store);
    EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();
    EXPECT_TRUE(store->SetInt(u"k", 1));
}

TEST(PrefStore, AFolderThatCannotBeCreatedIsAnError) {
    test::TempDir dir;
    WriteFile(dir.path() / "file", "x");
    for (const fs::path& folder : {dir.path() / "file", dir.path() / "file" / "sub"}) {
        auto opened = prefs::OpenInFolder(folder);
        EXPECT_FALSE(opened.store);
        EXPECT_NE(opened.error.find(folder.string()), std::string::npos) << opened.error;
    }
}

// The default folder unusable: one warning, and the game plays on a store that is not kept.
TEST(PrefStore, AnUnusableDefaultFolderGivesAStoreInMemory) {
    test::TempDir dir;
    WriteFile(dir.path() / "hoopfire", "a file where the folder should be");
    setenv("XDG_DATA_HOME", dir.str().c_str(), 1);
    Log::Capture log;
    auto opened = prefs::OpenForRun("");
    unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(opened.store);
    EXPECT_FALSE(opened.store->persistent());
    ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
    EXPECT_NE(log.Lines()[0].text.find("progress will not be kept"), std::string::npos);
    EXPECT_TRUE(opened.store->SetInt(u"k", 4));
    EXPECT_EQ(opened.store->GetInt(u"k"), 4);
    EXPECT_EQ(ReadFile(dir.path() / "hoopfire"), "a file where the folder should be");
}

TEST(PrefStore, DefaultFolderFollowsXdg) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(prefs::DefaultFolder().folder, "/data/hoopfire");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(prefs::DefaultFolder().folder, "/home/player/.local/share/hoopfire");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(prefs::DefaultFolder().folder, "/home/player/.local/share/hoopfire");
    unsetenv("HOME");
    EXPECT_FALSE(prefs::DefaultFolder().error.empty());
}

// Two connections raising one count at once, each read and write one transaction: not one
// increment is lost (reading and writing in separate steps lost about half of them).
TEST(PrefStore, ChangesFromTwoConnectionsAtOnceAllCount) {
    test::TempDir dir;
    auto first = Open(dir);
    auto second = Open(dir);
    constexpr int kEach = 400;
    auto raise = [](PrefStore& store) {
        for (int i = 0; i < kEach; ++i)
            ASSERT_TRUE(store.Update(u"Scored_Basket", [](const std::optional<PrefValue>& v) -> std::optional<PrefValue> {
                return PrefValue{(v ? std::get<std::int32_t>(*v) : 0) + 1};
            }));
    };
    std::thread a([&] { raise(*first); }), b([&] { raise(*second); });
    a.join();
    b.join();
    EXPECT_EQ(first->GetInt(u"Scored_Basket"), 2 * kEach);
    EXPECT_EQ(second->GetInt(u"Scored_Basket"), 2 * kEach) << "each connection reads what the other committed";
}

// Another program holding the write lock: writes neither stall nor vanish. They wait in order, are
// read back meanwhile, are said once, and reach the file once the lock is let go.
TEST(PrefStore, WritesThatFindTheFileLockedWaitAndAreSavedLater) {
    test::TempDir dir;
    auto store = Open(dir);
    ASSERT_TRUE(store->SetInt(u"a", 1));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Log::Capture log;
        EXPECT_TRUE(store->SetInt(u"a", 2));
        EXPECT_TRUE(store->Update(u"a", [](const std::optional<PrefValue>& v) -> std::optional<PrefValue> {
            return PrefValue{std::get<std::int32_t>(*v) * 10};
        }));
        EXPECT_TRUE(store->SetString(u"b", "x"));
        EXPECT_TRUE(store->DeleteKey(u"b"));
        EXPECT_EQ(store->pendingWrites(), 4u);
        EXPECT_EQ(store->GetInt(u"a"), 20) << "reads see the writes that wait";
        EXPECT_FALSE(store->HasKey(u"b"));
        store->RetryPending();
        EXPECT_EQ(store->pendingWrites(), 4u) << "still locked";
        ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
        EXPECT_NE(log.Lines()[0].text.find("locked"), std::string::npos);
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    store->RetryPending();
    EXPECT_EQ(store->pendingWrites(), 0u);
    sqlite3_close(other);
    auto reader = PrefStore::OpenFileReadOnly(dir.path() / "prefs.db");
    ASSERT_TRUE(reader.store);
    EXPECT_EQ(reader.store->GetInt(u"a"), 20);
    EXPECT_FALSE(reader.store->HasKey(u"b"));

    // A write still waiting when the store closes is saved on the way out.
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(store->SetInt(u"a", 30));
    EXPECT_EQ(store->pendingWrites(), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();
    auto after = PrefStore::OpenFileReadOnly(dir.path() / "prefs.db");
    EXPECT_EQ(after.store->GetInt(u"a"), 30);
}

// A store another program holds locked is not broken: it stays where it is, with all it holds.
TEST(PrefStore, ALockedStoreIsNeitherMovedAsideNorEmptied) {
    test::TempDir dir;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE prefs (key BLOB PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                           "INSERT INTO prefs VALUES (x'6b00', 7); BEGIN EXCLUSIVE; SELECT * FROM prefs;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto opened = prefs::OpenInFolder(dir.path());
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("locked"), std::string::npos) << opened.error;
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "nothing moved aside";
    auto store = Open(dir);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt(u"k"), 7);
}

// One entry of a type the game never writes is skipped and said once; every other entry reads.
TEST(PrefStore, AnOddEntryIsSkippedAndTheRestKept) {
    test::TempDir dir;
    Open(dir)->SetInt(u"kept", 5);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "PRAGMA ignore_check_constraints=ON; INSERT INTO prefs VALUES (x'6f00', x'0102');", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    Log::Capture log;
    auto store = Open(dir);
    ASSERT_TRUE(store);
    EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();
    EXPECT_EQ(store->GetInt(u"kept"), 5);
    EXPECT_FALSE(store->Get(u"o"));
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_TRUE(store->SetInt(u"o", 1)) << "the odd entry is replaced by a write";
    EXPECT_EQ(store->GetInt(u"o"), 1);
}

}  // namespace
}  // namespace hf
