#include "engine/storage/StoreTable.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

namespace engine {

namespace {

// Marks the file as ours, so a database of another program is never taken for saved progress.
constexpr std::int64_t kApplicationId = 0x6b767374;
constexpr std::int64_t kLayoutVersion = 1;

// Type names by StoreValue alternative. SQLite stores a NaN as NULL, hence the NULL float.
constexpr std::array<std::string_view, 3> kTypeNames{"int", "float", "text"};
constexpr std::string_view kCreateTable = R"(
CREATE TABLE entries (
    key TEXT NOT NULL PRIMARY KEY,
    type TEXT NOT NULL,
    value,
    CHECK ((type = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)
        OR (type = 'float' AND typeof(value) IN ('real', 'null'))
        OR (type = 'text' AND typeof(value) = 'text'))
) WITHOUT ROWID;)";

void bindValue(sqlite::Statement& statement, const StoreValue& value) {
    statement.bind(2, kTypeNames[value.index()]);
    if (const int* number = std::get_if<int>(&value)) {
        statement.bind(3, std::int64_t{*number});
    } else if (const float* real = std::get_if<float>(&value)) {
        statement.bind(3, double{*real});
    } else {
        statement.bind(3, std::string_view(std::get<std::string>(value)));
    }
}

StoreValue readValue(const sqlite::Statement& row, std::string_view type) {
    if (type == kTypeNames[0]) return static_cast<int>(row.columnInteger(2));
    if (type == kTypeNames[1]) {
        if (row.columnType(2) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        return static_cast<float>(row.columnDouble(2));
    }
    return std::string(row.columnText(2));
}

}  // namespace

bool StoreTable::existsIn(const sqlite::Database& db) {
    return db.queryInteger("PRAGMA application_id") == kApplicationId &&
           db.queryInteger("PRAGMA user_version") == kLayoutVersion &&
           db.queryInteger("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'entries'") == 1;
}

void StoreTable::createIn(sqlite::Database& db) {
    db.execute(fmt::format("BEGIN; {} PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT;", kCreateTable,
                           kApplicationId, kLayoutVersion));
}

StoreTable::StoreTable(sqlite::Database db)
    : db_(std::move(db)),
      selectAll_(db_.prepare("SELECT key, type, value FROM entries")),
      upsert_(db_.prepare("REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)")),
      deleteOne_(db_.prepare("DELETE FROM entries WHERE key = ?1")),
      begin_(db_.prepare("BEGIN IMMEDIATE")),
      commit_(db_.prepare("COMMIT")),
      rollback_(db_.prepare("ROLLBACK")) {}

void StoreTable::forEachEntry(const std::function<void(std::string_view key, StoreValue value)>& visit) {
    while (selectAll_.step()) {
        visit(selectAll_.columnText(0), readValue(selectAll_, selectAll_.columnText(1)));
    }
}

void StoreTable::transaction(const std::function<void()>& changes) {
    begin_.execute();
    try {
        changes();
        commit_.execute();
    } catch (const sqlite::Error&) {
        // A failed commit may already have rolled back on its own.
        if (db_.inTransaction()) rollback_.execute();
        throw;
    }
}

void StoreTable::put(std::string_view key, const StoreValue& value) {
    upsert_.bind(1, key);
    bindValue(upsert_, value);
    upsert_.execute();
}

void StoreTable::remove(std::string_view key) { deleteOne_.bind(1, key).execute(); }

void StoreTable::flush() { db_.checkpoint(); }

}  // namespace engine
