#pragma once

// Thin RAII layer over the SQLite C API: one connection, prepared statements, errors as exceptions.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

// A failed SQLite call; code() is the extended result code (SQLITE_CORRUPT, SQLITE_IOERR_READ, ...).
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message);
    int code() const { return code_; }
    int primaryCode() const { return code_ & 0xff; }

private:
    int code_;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);

    // Advances to the next row: true while a row is available. The statement resets itself once done
    // or failed, so it is ready for its next use either way.
    bool step();
    // Runs a statement that returns no rows.
    void execute();

    int columnType(int column) const;
    std::int64_t columnInteger(int column) const;
    double columnDouble(int column) const;
    std::string_view columnText(int column) const;

private:
    void reset();
    void check(int result) const;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

class Database {
public:
    // Opens the file read-write, creating it when missing.
    explicit Database(const std::filesystem::path& file);

    // Runs one or more statements that return no rows (pragmas, schema).
    void execute(const std::string& sql);
    Statement prepare(std::string_view sql) const { return Statement(db_.get(), sql); }
    // The first column of the first row of a query, such as a pragma's value.
    std::int64_t queryInteger(std::string_view sql) const;
    std::string queryText(std::string_view sql) const;
    // Whether a transaction begun explicitly is still open.
    bool inTransaction() const;
    // Copies the whole write-ahead log into the database file and syncs both files.
    void checkpoint();

    sqlite3* handle() const { return db_.get(); }

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace engine::sqlite
