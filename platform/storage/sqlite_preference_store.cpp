#include "platform/storage/sqlite_preference_store.h"

#include <sqlite3.h>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::storage {

namespace {

// Resets a statement and drops its bindings when a call ends, however it ends. A statement left
// mid-step would keep its read transaction open, and that connection would stop seeing writes made
// by other connections to the same file.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
  ~StatementUse() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  // The text must outlive this object: it is bound without a copy and unbound in the destructor.
  bool Bind(int index, const std::string& text) {
    return sqlite3_bind_text64(_statement, index, text.data(), static_cast<sqlite3_uint64>(text.size()),
                               SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
  }
  int Step() { return sqlite3_step(_statement); }
  std::string ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column)));
  }

 private:
  sqlite3_stmt* _statement;
};

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr const char* kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kGet = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kSet =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kKeys = "SELECT key FROM prefs ORDER BY key";

// Another process (a tool, a second copy of the game) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace

void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Open(); }

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::Open() {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands out a connection even when opening fails; it must still be closed.
  _db.reset(raw);
  if (opened != SQLITE_OK) FailOpen(_db ? sqlite3_errmsg(_db.get()) : sqlite3_errstr(opened));
  sqlite3_busy_timeout(_db.get(), kBusyTimeoutMs);

  // SQLite reads the file lazily, so a file that is not a database is only found out here.
  {
    Statement journal = Prepare("PRAGMA journal_mode=WAL");
    StatementUse use(journal.get());
    if (use.Step() != SQLITE_ROW) FailOpen(sqlite3_errmsg(_db.get()));
    const std::string mode = use.ColumnText(0);
    if (mode != "wal") {
      Log::Warning(Format("[PreferenceStore] '{0}' cannot use a WAL journal; it uses '{1}'", _file.string(), mode));
    }
  }
  if (sqlite3_exec(_db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(_db.get(), kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
    FailOpen(sqlite3_errmsg(_db.get()));
  }

  _has = Prepare(kHas);
  _get = Prepare(kGet);
  _set = Prepare(kSet);
  _delete = Prepare(kDelete);
  _keys = Prepare(kKeys);
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) FailOpen(sqlite3_errmsg(_db.get()));
  return statement;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
  StatementUse use(_has.get());
  if (!use.Bind(1, key)) FailKey("read", key);
  const int rc = use.Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) FailKey("read", key);
  return rc == SQLITE_ROW;
}

std::string SqlitePreferenceStore::GetString(const std::string& key) const {
  StatementUse use(_get.get());
  if (!use.Bind(1, key)) FailKey("read", key);
  const int rc = use.Step();
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) FailKey("read", key);
  return use.ColumnText(0);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
  StatementUse use(_set.get());
  if (!use.Bind(1, key) || !use.Bind(2, value) || use.Step() != SQLITE_DONE) FailKey("write", key);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  StatementUse use(_delete.get());
  if (!use.Bind(1, key) || use.Step() != SQLITE_DONE) FailKey("delete", key);
}

void SqlitePreferenceStore::Save() {
  // Every set and delete committed when it returned; the WAL is checkpointed by SQLite itself.
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
  StatementUse use(_keys.get());
  std::vector<std::string> keys;
  int rc = SQLITE_OK;
  while ((rc = use.Step()) == SQLITE_ROW) keys.push_back(use.ColumnText(0));
  if (rc != SQLITE_DONE) {
    const std::string message =
        Format("[PreferenceStore] Cannot list keys of '{0}': {1}", _file.string(), sqlite3_errmsg(_db.get()));
    Log::Error(message);
    throw InvalidOperationException(message);
  }
  return keys;
}

void SqlitePreferenceStore::FailOpen(const std::string& reason) const {
  throw InvalidOperationException(
      Format("[PreferenceStore] Cannot open the preference store '{0}': {1}", _file.string(), reason));
}

void SqlitePreferenceStore::FailKey(const char* action, const std::string& key) const {
  const std::string message = Format("[PreferenceStore] Cannot {0} key '{1}' in '{2}': {3}", action, key,
                                     _file.string(), sqlite3_errmsg(_db.get()));
  Log::Error(message);
  throw InvalidOperationException(message);
}

}  // namespace platform::storage
