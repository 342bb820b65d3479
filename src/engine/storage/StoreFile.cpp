#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/storage/StoreError.h"
#include "engine/storage/StoreTable.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The file opened as a database but cannot serve as saved progress.
struct UnusableFile : std::runtime_error {
    using runtime_error::runtime_error;
};

// The files SQLite keeps beside a database move with it; the database itself moves last, so it never
// ends up next to a log that belongs to another file.
constexpr std::array<std::string_view, 4> kMoveOrder{"-wal", "-shm", "-journal", ""};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string systemMessage(int error) { return std::error_code(error, std::generic_category()).message(); }

void prepareFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw StoreError(fmt::format("Cannot create the data folder {}: {}", folder.string(), error.message()));
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw StoreError(fmt::format("The data folder {} is not writable: {}", folder.string(), systemMessage(errno)));
    }
}

// SQLite syncs the folder entries of its logs but not of the database file, so a new or renamed
// database is made durable here.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (!synced) spdlog::warn("Could not sync the data folder {}: {}", folder.string(), systemMessage(error));
}

bool isUnreadable(const sqlite::Error& error) {
    switch (error.primaryCode()) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN: return true;
        default: return error.code() == SQLITE_IOERR_READ || error.code() == SQLITE_IOERR_SHORT_READ;
    }
}

StoreError cannotOpen(const fs::path& file, const sqlite::Error& error) {
    const std::string reason = error.primaryCode() == SQLITE_BUSY       ? "another process is using it"
                               : error.primaryCode() == SQLITE_READONLY ? "the file cannot be written"
                                                                        : error.what();
    return StoreError(fmt::format("Cannot open saved progress {}: {}", file.string(), reason));
}

bool isBlank(const sqlite::Database& db) {
    return db.queryInteger("PRAGMA application_id") == 0 && db.queryInteger("SELECT count(*) FROM sqlite_schema") == 0;
}

void useWriteAheadLog(sqlite::Database& db) {
    const std::string mode = db.queryText("PRAGMA journal_mode = WAL");
    if (mode != "wal") spdlog::warn("Saved progress runs in journal mode {}: write-ahead logging is unavailable", mode);
}

sqlite::Database openChecked(const fs::path& file, const fs::path& folder) {
    sqlite::Database db(file);
    // Set before the first access. NORMAL syncs only at checkpoints, which a commit to the log does not
    // need to survive the process being killed. The exclusive lock spares every commit its lock calls
    // and keeps a second process from overwriting this one's progress.
    db.execute("PRAGMA busy_timeout = 250; PRAGMA synchronous = NORMAL; PRAGMA locking_mode = EXCLUSIVE");
    if (isBlank(db)) {
        // Entries are a few bytes; small pages keep each commit's write to the log small.
        db.execute("PRAGMA page_size = 1024");
        useWriteAheadLog(db);
        StoreTable::createIn(db);
        syncFolder(folder);
    } else if (!StoreTable::existsIn(db)) {
        throw UnusableFile("it is not a saved-progress database");
    } else {
        const std::string integrity = db.queryText("PRAGMA quick_check");
        if (integrity != "ok") throw UnusableFile("it failed the integrity check: " + integrity);
        useWriteAheadLog(db);
    }
    // A checkpoint syncs both files, the slow part of saving; Save() runs it when the game pauses or
    // quits. The automatic one only bounds the log, at about 20 MiB.
    db.execute("PRAGMA wal_autocheckpoint = 20000");
    // The exclusive lock comes with the first write and is then kept: take it now, so a second copy
    // of the game finds the progress taken at its start instead of failing at its first save. An
    // empty transaction writes nothing; rewriting a header field does.
    db.execute(fmt::format("PRAGMA user_version = {}", db.queryInteger("PRAGMA user_version")));
    return db;
}

fs::path moveAside(const fs::path& file) {
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::time(nullptr)));
    fs::path target = withSuffix(file, ".corrupt-" + stamp);
    // Never overwrite one moved aside earlier in the same second.
    for (int copy = 2; fs::exists(target); ++copy) {
        target = withSuffix(file, fmt::format(".corrupt-{}-{}", stamp, copy));
    }
    for (const std::string_view suffix : kMoveOrder) {
        const fs::path from = withSuffix(file, suffix);
        if (!fs::exists(from)) continue;
        std::error_code error;
        fs::rename(from, withSuffix(target, suffix), error);
        if (error) {
            throw StoreError(
                fmt::format("Cannot move unusable saved progress {} aside: {}", from.string(), error.message()));
        }
    }
    return target;
}

}  // namespace

sqlite::Database openStoreFile(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    prepareFolder(folder);
    std::string problem;
    try {
        return openChecked(file, folder);
    } catch (const UnusableFile& error) {
        problem = error.what();
    } catch (const sqlite::Error& error) {
        if (!isUnreadable(error)) throw cannotOpen(file, error);
        problem = error.what();
    }
    // A link that leads nowhere may be progress on a disk not mounted now: never start afresh over it.
    std::error_code linkError;
    if (fs::is_symlink(file, linkError) && !fs::exists(file, linkError)) {
        throw StoreError(fmt::format("Cannot open saved progress {}: it links to {}, which does not exist",
                                     file.string(), fs::read_symlink(file, linkError).string()));
    }
    const fs::path movedTo = moveAside(file);
    spdlog::warn("Saved progress {} is unusable ({}); moved it to {} and starting empty", file.string(), problem,
                 movedTo.string());
    try {
        return openChecked(file, folder);
    } catch (const sqlite::Error& error) {
        throw cannotOpen(file, error);
    }
}

}  // namespace engine
