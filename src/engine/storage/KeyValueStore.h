#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/StoreError.h"
#include "engine/storage/StoreTable.h"
#include "engine/storage/StoreValue.h"
#include "engine/storage/StringKeyMap.h"

namespace engine {

// Saved progress: typed values under exact, case-sensitive text keys, kept in SQLite.
// Reads come from memory. Every write is committed at once, so it survives the process being killed
// right after; Save() makes everything durable against power loss. A write SQLite rejects (a full
// disk) is logged and the value still changes in memory, so the running game stays consistent; the
// key stays unsaved and goes in with the next write, Save() or the closing of the store.
class KeyValueStore {
public:
    using Value = StoreValue;
    using Change = std::pair<std::string, std::optional<Value>>;

    // Opens or creates the database at `file`, creating its folder. A corrupt, unreadable or foreign
    // database is moved aside to "<file>.corrupt-<UTC time>" with a warning and the store starts empty.
    // Throws StoreError, naming the path and the reason, when the folder cannot be written.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key that is absent or holds another type reads the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Durable against power loss once it returns (unless it logs an error).
    void Save();

    // Every key written or deleted since the store was opened, with its latest value (deleted:
    // nullopt), in the order first changed.
    std::vector<Change> changes() const;
    // From here on only later writes count as changes (for a store seeded before a run).
    void ForgetChanges();

private:
    friend class StoreBatch;

    // A key's latest value (nullopt once deleted; kept to remember the change), whether it changed since
    // the store was opened, and whether the database still lacks that value.
    struct Entry {
        std::optional<Value> value;
        bool changed = false;
        bool unsaved = false;
    };
    using Entries = StringKeyMap<Entry>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    // Gives the entry its new value (nullopt deletes) in memory and marks it changed and unsaved.
    void assign(Entries::value_type& entry, std::optional<Value> value);
    // Writes every unsaved entry in one transaction; throws sqlite::Error, leaving them unsaved.
    void writeUnsaved();
    // Writes the unsaved entries unless a batch holds them; failures are logged as "could not <what>".
    template <class... Args>
    void commit(fmt::format_string<Args...> what, Args&&... args);
    // Runs a database change; a failure is logged as "could not <what>", never thrown.
    template <class Operation, class... Args>
    void persist(Operation&& operation, fmt::format_string<Args...> what, Args&&... args);

    std::filesystem::path file_;
    StoreTable table_;
    Entries entries_;
    std::vector<std::string> changeOrder_;
    // The keys whose entries are unsaved, each once.
    std::vector<std::string> unsaved_;
    int batches_ = 0;
};

// Values that belong together: while one lives, the store's writes change memory only, and when the
// last one ends they are committed in one transaction, so a kill leaves all of them or none.
class StoreBatch {
public:
    explicit StoreBatch(KeyValueStore& store);
    ~StoreBatch();
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace engine
