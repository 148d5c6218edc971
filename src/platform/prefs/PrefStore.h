#pragma once
// The platform's persistent key-value store: integer, float and text values by key, on an SQLite
// database in WAL mode. Every write is its own atomic commit, so a write that has returned survives
// the process being killed at any later moment. What this store has read or written is kept and read
// back from memory, but only while no other connection has committed to the file since (SQLite's
// data version says so): two stores on one file (two copies of the game) always read what was
// written last.
//
// Keys are sequences of 16-bit codes and are stored as their little-endian bytes, so every code
// round-trips (text encodings would mangle lone surrogates and merge look-alike codes).
#include <condition_variable>
#include <deque>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace hf {

enum class PrefType { Int, Float, Text };
using PrefValue = std::variant<std::int32_t, float, std::string>;
PrefType TypeOf(const PrefValue& value);
const char* TypeName(PrefType type);  // "int", "float", "text"

// A value exactly as the file holds it (an edited file may hold an integer wider than 32 bits).
using StoredValue = std::variant<std::int64_t, double, std::string>;
struct StoredEntry {
    std::u16string key;
    StoredValue value;
};

class PrefStore {
public:
    // Why opening a file failed: the file is not a sound store (it may be moved aside), or the
    // place cannot be used at all (folder missing or read-only, disk full, locked for too long).
    enum class Failure { None, Broken, Unusable };
    struct OpenResult {
        std::unique_ptr<PrefStore> store;
        Failure failure = Failure::None;
        std::string reason;  // one line, for the log or the command line
    };

    // Opens or creates `file` for reading and writing and checks it (WAL mode, integrity, schema).
    static OpenResult OpenFile(const std::filesystem::path& file);
    // Opens an existing file without writing anything to it (inspection); no store when it is missing.
    static OpenResult OpenFileReadOnly(const std::filesystem::path& file);
    // A store that lives as long as the process: nothing is kept.
    static std::unique_ptr<PrefStore> InMemory();

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool HasKey(std::u16string_view key) const;
    // The value under `key`; nullopt when there is none (or it is an integer wider than 32 bits).
    std::optional<PrefValue> Get(std::u16string_view key) const;
    std::optional<std::int32_t> GetInt(std::u16string_view key) const;
    std::optional<float> GetFloat(std::u16string_view key) const;
    std::optional<std::string> GetString(std::u16string_view key) const;

    // Each write is one commit. False, with a warning logged, when it could not be made.
    bool Set(std::u16string_view key, const PrefValue& value);
    bool SetInt(std::u16string_view key, std::int32_t value) { return Set(key, PrefValue{value}); }
    bool SetFloat(std::u16string_view key, float value) { return Set(key, PrefValue{value}); }
    bool SetString(std::u16string_view key, std::string value) { return Set(key, PrefValue{std::move(value)}); }
    bool DeleteKey(std::u16string_view key);
    bool DeleteAll();

    // Reads the value under `key` and writes what `change` makes of it in one transaction, so that
    // no other connection's commit comes between the read and the write (a count that two copies
    // of the game raise at once, a best score that must never go down). `change` is given the
    // value as the file holds it and returns the value to store, or nullopt to leave it.
    using Change = std::function<std::optional<PrefValue>(const std::optional<PrefValue>& current)>;
    bool Update(std::u16string_view key, Change change);

    // A write that finds the file locked by another program for longer than a frame can spare
    // waits here, in order, and is tried again on every later call and whenever RetryPending is
    // called (the application does once a frame); reads see it meanwhile. Said once per store.
    // Whatever still waits when the store closes gets a few seconds more, and an error if lost.
    void RetryPending() const;
    std::size_t pendingWrites() const { return pending_.size(); }

    // Every entry as stored, in key order.
    std::vector<StoredEntry> Entries() const;

    // Whether the write-ahead log is being folded back into the file, or is about to be.
    bool foldingLog() const;

    bool persistent() const { return !file_.empty(); }
    const std::filesystem::path& file() const { return file_; }
    // The connection, for benchmarks that compare against bare SQLite on the same file.
    sqlite3* connection() const { return db_; }

private:
    PrefStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}
    static OpenResult Open(const std::filesystem::path& file, bool readOnly);
    // One attempt at Open; `busy` says it failed only because another connection held a lock.
    static OpenResult OpenOnce(const std::filesystem::path& file, bool readOnly, bool& busy);
    std::string Prepare(bool readOnly);
    bool Run(sqlite3_stmt* statement, std::string_view what, std::u16string_view key);
    void Warn(std::string_view what, std::u16string_view key) const;
    // Says once what in the file the game did not put there (left alone) and what it skips.
    void ReportStrangers() const;

    struct Write {
        enum class Kind { Set, Delete, DeleteAll, Update } kind;
        std::u16string key;
        PrefValue value;  // Set
        Change change;    // Update
    };
    bool Submit(Write write);
    int Execute(const Write& write) const;  // SQLite's result code
    void Queue(Write write) const;
    void Flush(int waitMs) const;
    bool Awaits(std::u16string_view key) const;
    static std::optional<PrefValue> Apply(const Write& write, std::u16string_view key, std::optional<PrefValue> value);
    std::vector<StoredEntry> WithPending(std::vector<StoredEntry> entries) const;
    // The value as the file holds it, past what is kept; `keep` is false when the read warned.
    std::optional<PrefValue> ReadStored(std::u16string_view key, bool& keep) const;
    void Forget(const Write& write) const;
    // The kept entry for `key`, if there is one still true to the file; else nullptr.
    const std::optional<PrefValue>* Known(std::u16string_view key) const;
    void Remember(std::u16string_view key, std::optional<PrefValue> value) const;

    void StartCheckpointer();
    void StopCheckpointer();
    static int OnCommit(void* self, sqlite3*, const char*, int walFrames);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    // Folding the write-ahead log back into the file syncs it to disk, which can take longer than
    // a frame: a thread of its own does it, on a connection of its own, so that writes never wait.
    std::thread checkpointer_;
    mutable std::mutex checkpointMutex_;
    std::condition_variable checkpointWanted_;
    bool checkpointDue_ = false;
    bool checkpointRunning_ = false;
    bool stopping_ = false;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    sqlite3_stmt* dataVersion_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    // Writes that found the file locked, oldest first; retried from reads too, hence mutable.
    mutable std::deque<Write> pending_;
    mutable bool saidBusy_ = false;
    // Entries as this connection last read or wrote them (nullopt: known to be absent). A store in
    // memory has no other connection; a file's are dropped once another connection has committed.
    mutable std::map<std::u16string, std::optional<PrefValue>, std::less<>> known_;
    mutable std::int64_t knownVersion_ = -1;
};

}  // namespace hf
