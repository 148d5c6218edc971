#include "platform/prefs/PrefStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/JsonText.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <thread>

namespace hf {
namespace {
// Each step of opening waits this long for another program's lock: once per run, before the first frame.
constexpr int kBusyTimeoutMs = 1000;
// Opening as a whole is tried again while another copy holds the file (creating the table,
// switching it to a write-ahead log, recovering or checkpointing the log): SQLite answers some of
// those moments with "busy" at once, without waiting, and a copy starting then must not give up.
constexpr int kOpenWaitMs = 10000;
constexpr int kOpenRetryPauseMs = 20;
// A write waits at most this long for another connection's lock. Another copy of the game holds
// it for the microseconds of one commit, or for the disk's sync when its last connection closes
// (tens of milliseconds on a busy disk); anything longer (a program holding a transaction open)
// queues the write to be retried, so that a basket never costs more than a hitch.
constexpr int kWriteWaitMs = 250;
// When the store closes, the writes still queued get this long, once, to reach the file.
constexpr int kLastFlushMs = 3000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key BLOB PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('integer', 'real', 'text'))"
    ") WITHOUT ROWID";

std::string KeyBytes(std::u16string_view key) {
    std::string bytes;
    bytes.resize(key.size() * 2);
    for (std::size_t i = 0; i < key.size(); ++i) {
        bytes[2 * i] = static_cast<char>(key[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(key[i] >> 8);
    }
    return bytes;
}

std::u16string KeyFromBytes(const void* data, int size) {
    const auto* b = static_cast<const unsigned char*>(data);
    std::u16string key;
    for (int i = 0; i + 1 < size; i += 2) key += static_cast<char16_t>(b[i] | (b[i + 1] << 8));
    return key;
}

// Runs one statement that returns at most one text row (a pragma); the row's text, or an error.
struct PragmaResult {
    int rc = SQLITE_OK;
    std::string text;
};
PragmaResult RunPragma(sqlite3* db, const char* sql) {
    PragmaResult r;
    sqlite3_stmt* s = nullptr;
    r.rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (r.rc == SQLITE_OK) {
        r.rc = sqlite3_step(s);
        if (r.rc == SQLITE_ROW) {
            if (const auto* t = sqlite3_column_text(s, 0)) r.text = reinterpret_cast<const char*>(t);
            r.rc = SQLITE_OK;
        } else if (r.rc == SQLITE_DONE) {
            r.rc = SQLITE_OK;
        }
    }
    if (r.rc != SQLITE_OK) r.text = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    return r;
}

// Whether an error says the file itself is unsound (and may be moved aside), rather than that the
// place cannot be used right now: only the environment's errors (the folder, the disk, memory,
// another process holding a lock) leave the file where it is.
bool IsBusyCode(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

bool FileIsAtFault(int rc, const std::filesystem::path& file) {
    switch (rc & 0xFF) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_INTERRUPT:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
        case SQLITE_READONLY:  // a file or folder the player may read but not write
        case SQLITE_PERM:
        case SQLITE_AUTH: return false;
        default: {
            std::error_code ec;
            return std::filesystem::exists(file, ec);
        }
    }
}
}  // namespace

PrefType TypeOf(const PrefValue& value) { return static_cast<PrefType>(value.index()); }

const char* TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::Text: return "text";
    }
    return "?";
}

PrefStore::OpenResult PrefStore::OpenFile(const std::filesystem::path& file) { return Open(file, false); }

PrefStore::OpenResult PrefStore::OpenFileReadOnly(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    return Open(file, true);
}

namespace {
// Nothing else that is in the file runs here: triggers and views another program put in it are
// not run, and the schema may call only harmless functions. A store that ran code of its own on
// every write could hang the game or change what it saves.
void LockDown(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

// A file URI for sqlite3_open_v2: every byte outside the unreserved set and "/" percent-encoded.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri + query;
}
}  // namespace

std::unique_ptr<PrefStore> PrefStore::InMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<PrefStore> store(new PrefStore(db, {}));
    if (const std::string error = store->Prepare(false); !error.empty())
        Log::Error("the in-memory preference store cannot be made: {}", error);
    return store;
}

PrefStore::OpenResult PrefStore::Open(const std::filesystem::path& file, bool readOnly) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenWaitMs);
    for (;;) {
        bool busy = false;
        OpenResult result = OpenOnce(file, readOnly, busy);
        if (!busy || std::chrono::steady_clock::now() >= deadline) return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryPauseMs));
    }
}

PrefStore::OpenResult PrefStore::OpenOnce(const std::filesystem::path& file, bool readOnly, bool& busy) {
    OpenResult result;
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    std::string name = file.string();
    std::error_code ec;
    if (readOnly && !std::filesystem::exists(name + "-wal", ec)) {
        // No write-ahead log: the file alone is the whole store and no copy of the game has it open.
        // Reading it as immutable leaves no log or index files behind.
        name = FileUri(file, "?immutable=1");
        flags |= SQLITE_OPEN_URI;
    }
    // Only a regular file is opened: opening a FIFO or a device waits for a writer that may never
    // come (a symbolic link to a regular file is fine).
    if (const auto status = std::filesystem::status(file, ec);
        std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        result.failure = Failure::Broken;
        result.reason = "it is not a regular file";
        return result;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        busy = IsBusyCode(rc);
        result.failure = FileIsAtFault(rc, file) ? Failure::Broken : Failure::Unusable;
        result.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return result;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    LockDown(db);
    std::unique_ptr<PrefStore> store(new PrefStore(db, file));

    auto fail = [&](int code, std::string reason) {
        busy = IsBusyCode(code);
        result.failure = FileIsAtFault(code, file) ? Failure::Broken : Failure::Unusable;
        result.reason = std::move(reason);
        return std::move(result);
    };
    if (!readOnly) {
        const auto wal = RunPragma(db, "PRAGMA journal_mode=WAL");
        if (wal.rc != SQLITE_OK) return fail(wal.rc, wal.text);
        if (wal.text != "wal") return fail(SQLITE_CANTOPEN, "the store cannot keep a write-ahead log (journal mode \"" + wal.text + "\")");
        // A commit reaches the operating system before it returns, so it survives the game being
        // killed; only a power cut can lose the last commits, and it never tears the file.
        if (const auto s = RunPragma(db, "PRAGMA synchronous=NORMAL"); s.rc != SQLITE_OK) return fail(s.rc, s.text);
    }
    // The table's check on a value's type is not the file's soundness: a row of a type the game
    // never writes is skipped on reading (and said once, below), not a reason to lose the rest.
    if (const auto off = RunPragma(db, "PRAGMA ignore_check_constraints=ON"); off.rc != SQLITE_OK) return fail(off.rc, off.text);
    auto check = RunPragma(db, "PRAGMA integrity_check(1)");
    if (check.rc != SQLITE_OK) return fail(check.rc, check.text);
    if (check.text != "ok") {
        std::replace(check.text.begin(), check.text.end(), '\n', ' ');  // the log line stays one line
        return fail(SQLITE_CORRUPT, "the integrity check fails: " + check.text);
    }
    // Making the table or reading the schema may meet another copy's lock too: that is not a broken file.
    if (const std::string error = store->Prepare(readOnly); !error.empty())
        return fail(IsBusyCode(sqlite3_errcode(db)) ? sqlite3_errcode(db) : SQLITE_CORRUPT, error);
    // Opened for writing yet read-only, the file is of a format this SQLite may read but not write
    // (a file the player may not write never gets here: the folder's opening reads it instead).
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_NOTADB, "the file cannot be written");
    store->ReportStrangers();
    sqlite3_busy_timeout(db, kWriteWaitMs);
    if (!readOnly) store->StartCheckpointer();
    result.store = std::move(store);
    return result;
}

void PrefStore::ReportStrangers() const {
    const std::string where = file_.string();
    const auto others = RunPragma(db_,
                                  "SELECT group_concat(type || ' \"' || name || '\"', ', ') FROM sqlite_master"
                                  " WHERE NOT (type = 'table' AND name = 'prefs') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (!others.text.empty())
        Log::Warning("preference store {}: the game did not make {} in it; left alone, never run", where, others.text);
    if (!get_) return;
    const auto odd = RunPragma(db_, "SELECT count(*) FROM prefs WHERE typeof(value) NOT IN ('integer', 'real', 'text')");
    if (odd.rc == SQLITE_OK && odd.text != "0")
        Log::Warning("preference store {}: {} entries hold a value of a type the game never writes; they read as absent", where, odd.text);
}

std::string PrefStore::Prepare(bool readOnly) {
    if (!readOnly) {
        char* message = nullptr;
        if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string error = message ? message : sqlite3_errmsg(db_);
            sqlite3_free(message);
            return error;
        }
        // The table's check on the value's type (off since Open) stays in the file for anything
        // else that edits it. This connection only ever binds an integer, a real or a text (a NaN
        // binds as NULL, which NOT NULL refuses), and SQLite runs that IN list through a temporary
        // table on every write: about four fifths of a write's cost.
    } else {
        // An inspected file that never held a preference has no table: it reads as empty.
        const auto table = RunPragma(db_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (table.rc != SQLITE_OK) return table.text;
        if (table.text.empty()) return {};
    }
    // A table of this name made by something else (more columns, computed ones) is not a store.
    const auto shape = RunPragma(db_, "SELECT group_concat(name || ':' || hidden, ',') FROM pragma_table_xinfo('prefs')");
    if (shape.rc != SQLITE_OK) return shape.text;
    if (shape.text != "key:0,value:0") return "the table of preferences is not as expected: its columns are " + shape.text;
    auto prepare = [&](const char* sql, sqlite3_stmt** s) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, s, nullptr) == SQLITE_OK;
    };
    if (!prepare("SELECT value FROM prefs WHERE key = ?1", &get_) || !prepare("SELECT key, value FROM prefs ORDER BY key", &all_) ||
        !prepare("PRAGMA data_version", &dataVersion_))
        return fmt::format("the table of preferences is not as expected: {}", sqlite3_errmsg(db_));
    if (readOnly) return {};
    if (!prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value", &upsert_) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &delete_) || !prepare("DELETE FROM prefs", &deleteAll_) ||
        !prepare("BEGIN IMMEDIATE", &begin_) || !prepare("COMMIT", &commit_) || !prepare("ROLLBACK", &rollback_))
        return fmt::format("the table of preferences is not as expected: {}", sqlite3_errmsg(db_));
    return {};
}

void PrefStore::StartCheckpointer() {
    RunPragma(db_, "PRAGMA wal_autocheckpoint=0");
    sqlite3_wal_hook(db_, &PrefStore::OnCommit, this);
    checkpointer_ = std::thread([this] {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            LockDown(db);
            RunPragma(db, "SELECT count(*) FROM sqlite_master");  // a connection learns of the log on its first read
            std::unique_lock lock(checkpointMutex_);
            for (;;) {
                checkpointWanted_.wait(lock, [this] { return checkpointDue_ || stopping_; });
                if (stopping_) break;
                checkpointDue_ = false;
                checkpointRunning_ = true;
                lock.unlock();
                // Passive: copies what no reader still needs and never blocks a writer.
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                lock.lock();
                checkpointRunning_ = false;
            }
        }
        sqlite3_close(db);
    });
}

int PrefStore::OnCommit(void* self, sqlite3*, const char*, int walFrames) {
    constexpr int kCheckpointFrames = 500;  // about 2 MB of log
    if (walFrames >= kCheckpointFrames) {
        auto* store = static_cast<PrefStore*>(self);
        {
            std::lock_guard lock(store->checkpointMutex_);
            store->checkpointDue_ = true;
        }
        store->checkpointWanted_.notify_one();
    }
    return SQLITE_OK;
}

bool PrefStore::foldingLog() const {
    std::lock_guard lock(checkpointMutex_);
    return checkpointDue_ || checkpointRunning_;
}

void PrefStore::StopCheckpointer() {
    if (!checkpointer_.joinable()) return;
    {
        std::lock_guard lock(checkpointMutex_);
        stopping_ = true;
    }
    checkpointWanted_.notify_one();
    checkpointer_.join();
}

PrefStore::~PrefStore() {
    if (!pending_.empty()) {
        Flush(kLastFlushMs);
        if (!pending_.empty())
            Log::Error("preference store {}: {} writes could not be saved: another program kept the file locked", file_.string(),
                       pending_.size());
    }
    StopCheckpointer();
    for (sqlite3_stmt* s : {get_, upsert_, delete_, deleteAll_, all_, dataVersion_, begin_, commit_, rollback_}) sqlite3_finalize(s);
    sqlite3_close(db_);  // the last connection folds the write-ahead log back into the file
}

void PrefStore::Warn(std::string_view what, std::u16string_view key) const {
    Log::Warning("preference store {}: cannot {} {}: {}", persistent() ? file_.string() : std::string("(in memory)"), what,
                 json_text::Quote(key), sqlite3_errmsg(db_));
}

namespace {
bool IsBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }
bool Done(int rc) { return rc == SQLITE_DONE || rc == SQLITE_OK; }

int Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

void BindKey(sqlite3_stmt* statement, const std::string& bytes) {
    sqlite3_bind_blob(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
        sqlite3_bind_int(statement, 2, *i);
    else if (const auto* f = std::get_if<float>(&value))
        sqlite3_bind_double(statement, 2, *f);  // NaN binds as NULL and is refused
    else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

const char* WhatItDoes(int kind) { return kind == 0 || kind == 3 ? "write" : "delete"; }
}  // namespace

std::optional<PrefValue> PrefStore::ReadStored(std::u16string_view key, bool& keep) const {
    const std::string bytes = KeyBytes(key);
    BindKey(get_, bytes);
    std::optional<PrefValue> value;
    keep = true;  // a read that warned is made again next time, and warns again
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_type(get_, 0)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(get_, 0);
                if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                    value = PrefValue{static_cast<std::int32_t>(v)};
                } else {
                    Log::Warning("preference store {}: {} holds {}, wider than 32 bits; it reads as absent", file_.string(),
                                 json_text::Quote(key), v);
                    keep = false;
                }
                break;
            }
            case SQLITE_FLOAT: value = PrefValue{static_cast<float>(sqlite3_column_double(get_, 0))}; break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
                value = PrefValue{std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)))};
                break;
            }
            default: break;  // a type the game never writes (said once when the store opened): absent
        }
    } else if (rc != SQLITE_DONE) {
        Warn("read", key);
        keep = false;
    }
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return value;
}

const std::optional<PrefValue>* PrefStore::Known(std::u16string_view key) const {
    if (persistent()) {
        // Unchanged while only this connection commits; it moves with any other's commit.
        std::int64_t version = -1;
        if (dataVersion_ && sqlite3_step(dataVersion_) == SQLITE_ROW) version = sqlite3_column_int64(dataVersion_, 0);
        if (dataVersion_) sqlite3_reset(dataVersion_);
        if (version < 0 || version != knownVersion_) {
            known_.clear();
            knownVersion_ = version;
            return nullptr;
        }
    }
    const auto it = known_.find(key);
    return it != known_.end() ? &it->second : nullptr;
}

void PrefStore::Remember(std::u16string_view key, std::optional<PrefValue> value) const {
    if (const auto it = known_.find(key); it != known_.end())
        it->second = std::move(value);
    else
        known_.emplace(std::u16string(key), std::move(value));
}

void PrefStore::Forget(const Write& write) const {
    if (write.kind == Write::Kind::DeleteAll)
        known_.clear();
    else if (const auto it = known_.find(write.key); it != known_.end())
        known_.erase(it);
}

bool PrefStore::Awaits(std::u16string_view key) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Write& w) { return w.kind == Write::Kind::DeleteAll || w.key == key; });
}

std::optional<PrefValue> PrefStore::Apply(const Write& write, std::u16string_view key, std::optional<PrefValue> value) {
    if (write.kind == Write::Kind::DeleteAll) return std::nullopt;
    if (write.key != key) return value;
    switch (write.kind) {
        case Write::Kind::Set: return write.value;
        case Write::Kind::Update:
            if (auto changed = write.change(value)) return changed;
            return value;
        default: return std::nullopt;
    }
}

int PrefStore::Execute(const Write& write) const {
    const std::string bytes = KeyBytes(write.key);
    switch (write.kind) {
        case Write::Kind::Set:
            BindKey(upsert_, bytes);
            BindValue(upsert_, write.value);
            return Step(upsert_);
        case Write::Kind::Delete: BindKey(delete_, bytes); return Step(delete_);
        case Write::Kind::DeleteAll: return Step(deleteAll_);
        case Write::Kind::Update: break;
    }
    // The read and the write in one transaction that holds the write lock from its start, so that
    // no other connection commits in between.
    if (const int rc = Step(begin_); !Done(rc)) return rc;
    bool keep = true;
    const std::optional<PrefValue> current = ReadStored(write.key, keep);
    int rc = keep ? SQLITE_DONE : SQLITE_ERROR;
    if (keep) {
        if (const auto changed = write.change(current)) {
            BindKey(upsert_, bytes);
            BindValue(upsert_, *changed);
            rc = Step(upsert_);
        }
    }
    if (Done(rc)) rc = Step(commit_);
    if (!Done(rc)) Step(rollback_);
    return rc;
}

void PrefStore::Queue(Write write) const {
    Forget(write);
    pending_.push_back(std::move(write));
    if (saidBusy_) return;
    saidBusy_ = true;
    Log::Warning("preference store {}: another program holds the file locked; writes wait in memory and are saved once it lets go",
                 file_.string());
}

bool PrefStore::Submit(Write write) {
    if (!upsert_) return Run(nullptr, WhatItDoes(static_cast<int>(write.kind)), write.key);
    RetryPending();
    // A write never overtakes one that waits: the file must end as the game's writes left it.
    if (!pending_.empty()) {
        Queue(std::move(write));
        return true;
    }
    const int rc = Execute(write);
    if (Done(rc)) {
        if (write.kind == Write::Kind::Set)
            Remember(write.key, write.value);
        else if (write.kind == Write::Kind::Delete)
            Remember(write.key, std::nullopt);
        else
            Forget(write);
        return true;
    }
    if (IsBusy(rc) && persistent()) {
        Queue(std::move(write));
        return true;
    }
    Warn(WhatItDoes(static_cast<int>(write.kind)), write.kind == Write::Kind::DeleteAll ? std::u16string(u"every entry") : write.key);
    Forget(write);
    return false;
}

void PrefStore::Flush(int waitMs) const {
    if (pending_.empty()) return;
    sqlite3_busy_timeout(db_, waitMs);
    while (!pending_.empty()) {
        const Write& write = pending_.front();
        const int rc = Execute(write);
        if (IsBusy(rc)) break;
        if (!Done(rc)) Warn(WhatItDoes(static_cast<int>(write.kind)), write.key);
        Forget(write);
        pending_.pop_front();
    }
    sqlite3_busy_timeout(db_, kWriteWaitMs);
}

void PrefStore::RetryPending() const { Flush(0); }

bool PrefStore::Run(sqlite3_stmt* statement, std::string_view what, std::u16string_view key) {
    if (!statement) {
        Log::Warning("preference store {}: cannot {} {}: the store is open for reading only", file_.string(), what, json_text::Quote(key));
        return false;
    }
    const bool ok = Done(Step(statement));
    if (!ok) Warn(what, key);
    return ok;
}

bool PrefStore::HasKey(std::u16string_view key) const {
    if (!get_) return false;
    RetryPending();
    if (Awaits(key)) return Get(key).has_value();
    if (const auto* known = Known(key)) return known->has_value();
    const std::string bytes = KeyBytes(key);
    BindKey(get_, bytes);
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Warn("read", key);
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return rc == SQLITE_ROW;
}

std::optional<PrefValue> PrefStore::Get(std::u16string_view key) const {
    if (!get_) return std::nullopt;
    RetryPending();
    bool keep = true;
    if (Awaits(key)) {
        // The file's value with the writes that wait for it laid over, in their order.
        std::optional<PrefValue> value = ReadStored(key, keep);
        for (const Write& w : pending_) value = Apply(w, key, std::move(value));
        return value;
    }
    if (const auto* known = Known(key)) return *known;
    std::optional<PrefValue> value = ReadStored(key, keep);
    if (keep) Remember(key, value);
    return value;
}

std::optional<std::int32_t> PrefStore::GetInt(std::u16string_view key) const {
    auto v = Get(key);
    if (v && std::holds_alternative<std::int32_t>(*v)) return std::get<std::int32_t>(*v);
    return std::nullopt;
}

std::optional<float> PrefStore::GetFloat(std::u16string_view key) const {
    auto v = Get(key);
    if (v && std::holds_alternative<float>(*v)) return std::get<float>(*v);
    return std::nullopt;
}

std::optional<std::string> PrefStore::GetString(std::u16string_view key) const {
    auto v = Get(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(std::move(*v));
    return std::nullopt;
}

bool PrefStore::Set(std::u16string_view key, const PrefValue& value) { return Submit({Write::Kind::Set, std::u16string(key), value, {}}); }

bool PrefStore::Update(std::u16string_view key, Change change) {
    return Submit({Write::Kind::Update, std::u16string(key), {}, std::move(change)});
}

bool PrefStore::DeleteKey(std::u16string_view key) { return Submit({Write::Kind::Delete, std::u16string(key), {}, {}}); }

bool PrefStore::DeleteAll() { return Submit({Write::Kind::DeleteAll, {}, {}, {}}); }

std::vector<StoredEntry> PrefStore::Entries() const {
    std::vector<StoredEntry> entries;
    if (!all_) return entries;
    RetryPending();
    int rc = 0;
    while ((rc = sqlite3_step(all_)) == SQLITE_ROW) {
        StoredEntry e;
        e.key = KeyFromBytes(sqlite3_column_blob(all_, 0), sqlite3_column_bytes(all_, 0));
        switch (sqlite3_column_type(all_, 1)) {
            case SQLITE_INTEGER: e.value = static_cast<std::int64_t>(sqlite3_column_int64(all_, 1)); break;
            case SQLITE_FLOAT: e.value = sqlite3_column_double(all_, 1); break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all_, 1));
                e.value = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(all_, 1)));
                break;
            }
            default: continue;  // a type the game never writes (said once when the store opened)
        }
        entries.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) Warn("list", u"the entries");
    sqlite3_reset(all_);
    return pending_.empty() ? entries : WithPending(std::move(entries));
}

std::vector<StoredEntry> PrefStore::WithPending(std::vector<StoredEntry> entries) const {
    auto stored = [](const PrefValue& v) -> StoredValue {
        if (const auto* i = std::get_if<std::int32_t>(&v)) return std::int64_t{*i};
        if (const auto* f = std::get_if<float>(&v)) return double{*f};
        return std::get<std::string>(v);
    };
    auto asPref = [](const StoredValue& v) -> std::optional<PrefValue> {
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            if (*i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
            return PrefValue{static_cast<std::int32_t>(*i)};
        }
        if (const auto* d = std::get_if<double>(&v)) return PrefValue{static_cast<float>(*d)};
        return PrefValue{std::get<std::string>(v)};
    };
    // Keyed by the stored bytes, so that the order stays the file's.
    std::map<std::string, StoredEntry> byKey;
    for (auto& e : entries) byKey.emplace(KeyBytes(e.key), std::move(e));
    for (const Write& w : pending_) {
        if (w.kind == Write::Kind::DeleteAll) {
            byKey.clear();
            continue;
        }
        const std::string bytes = KeyBytes(w.key);
        const auto it = byKey.find(bytes);
        std::optional<PrefValue> now = it != byKey.end() ? asPref(it->second.value) : std::nullopt;
        now = Apply(w, w.key, std::move(now));
        if (now)
            byKey[bytes] = StoredEntry{w.key, stored(*now)};
        else if (it != byKey.end())
            byKey.erase(it);
    }
    entries.clear();
    for (auto& [bytes, e] : byKey) entries.push_back(std::move(e));
    return entries;
}

}  // namespace hf
