#pragma once

#include <functional>
#include <string_view>

#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreValue.h"

namespace engine {

// The table of saved entries, one row per key with its type. Changes are committed by transaction();
// failures throw sqlite::Error.
class StoreTable {
public:
    // Whether the database holds this table's layout, and adds it to a new database.
    static bool existsIn(const sqlite::Database& db);
    static void createIn(sqlite::Database& db);

    explicit StoreTable(sqlite::Database db);

    void forEachEntry(const std::function<void(std::string_view key, StoreValue value)>& visit);
    // Runs `changes` (calls of put and remove) as one transaction: all of them are committed, or none
    // and the error is thrown.
    void transaction(const std::function<void()>& changes);
    void put(std::string_view key, const StoreValue& value);
    void remove(std::string_view key);
    // Makes every committed change durable against power loss.
    void flush();

private:
    sqlite::Database db_;
    sqlite::Statement selectAll_;
    sqlite::Statement upsert_;
    sqlite::Statement deleteOne_;
    sqlite::Statement begin_;
    sqlite::Statement commit_;
    sqlite::Statement rollback_;
};

}  // namespace engine
