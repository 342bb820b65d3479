#include "engine/storage/Sqlite.h"

#include <sqlite3.h>

namespace engine::sqlite {

namespace {

Error lastError(sqlite3* db, int code) { return Error(code, sqlite3_errmsg(db)); }

}  // namespace

Error::Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* prepared = nullptr;
    const int result =
        sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement_.reset(prepared);
    if (result != SQLITE_OK) throw lastError(db, result);
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_.get(), index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(sqlite3_bind_double(statement_.get(), index, value));
    return *this;
}

// SQLITE_STATIC is safe: every use binds afresh and reset() clears the bindings.
Statement& Statement::bind(int index, std::string_view text) {
    check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) {
        reset();
        return false;
    }
    Error error = lastError(db_, result);
    reset();
    throw error;
}

void Statement::execute() {
    while (step()) {
    }
}

int Statement::columnType(int column) const { return sqlite3_column_type(statement_.get(), column); }

std::int64_t Statement::columnInteger(int column) const { return sqlite3_column_int64(statement_.get(), column); }

double Statement::columnDouble(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string_view Statement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

void Statement::reset() {
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

void Statement::check(int result) const {
    if (result != SQLITE_OK) throw lastError(db_, result);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(opened);
    if (result != SQLITE_OK) {
        if (!opened) throw Error(result, sqlite3_errstr(result));
        throw lastError(opened, sqlite3_extended_errcode(opened));
    }
    sqlite3_extended_result_codes(opened, 1);
}

void Database::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void Database::execute(const std::string& sql) {
    const int result = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) throw lastError(db_.get(), result);
}

std::int64_t Database::queryInteger(std::string_view sql) const {
    Statement query = prepare(sql);
    if (!query.step()) throw Error(SQLITE_ERROR, "no result from: " + std::string(sql));
    return query.columnInteger(0);
}

std::string Database::queryText(std::string_view sql) const {
    Statement query = prepare(sql);
    if (!query.step()) throw Error(SQLITE_ERROR, "no result from: " + std::string(sql));
    return std::string(query.columnText(0));
}

bool Database::inTransaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }

void Database::checkpoint() {
    int logFrames = 0;
    int copiedFrames = 0;
    const int result = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copiedFrames);
    if (result != SQLITE_OK) throw lastError(db_.get(), result);
    if (copiedFrames != logFrames) throw Error(SQLITE_BUSY, "the checkpoint stopped before the end of the log");
}

}  // namespace engine::sqlite
