#include "engine/storage/KeyValueStore.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/storage/StoreFile.h"

namespace engine {

KeyValueStore::KeyValueStore(std::filesystem::path file) try : file_(std::move(file)), table_(openStoreFile(file_)) {
    table_.forEachEntry([this](std::string_view key, Value value) { entries_.emplace(key, Entry{std::move(value)}); });
} catch (const sqlite::Error& error) {
    throw StoreError(fmt::format("Cannot read saved progress {}: {}", file.string(), error.what()));
}

KeyValueStore::~KeyValueStore() {
    if (!unsaved_.empty()) persist([&] { writeUnsaved(); }, "save before closing");
}

template <class T>
const T* KeyValueStore::find(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end() || !entry->second.value) return nullptr;
    return std::get_if<T>(&*entry->second.value);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find<std::string>(key);
    return std::string(value ? std::string_view(*value) : defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) { set(key, value); }

void KeyValueStore::SetFloat(std::string_view key, float value) { set(key, value); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool KeyValueStore::HasKey(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() && entry->second.value;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end() || !entry->second.value) return;
    assign(*entry, std::nullopt);
    commit("delete \"{}\"", key);
}

void KeyValueStore::DeleteAll() {
    std::vector<Entries::value_type*> present;
    for (auto& entry : entries_) {
        if (entry.second.value) present.push_back(&entry);
    }
    // The map's order is arbitrary; the change list should read the same on every run.
    std::sort(present.begin(), present.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (auto* entry : present) assign(*entry, std::nullopt);
    commit("delete every key");
}

void KeyValueStore::Save() {
    persist(
        [&] {
            writeUnsaved();
            table_.flush();
        },
        "flush to disk");
}

std::vector<KeyValueStore::Change> KeyValueStore::changes() const {
    std::vector<Change> changes;
    changes.reserve(changeOrder_.size());
    for (const std::string& key : changeOrder_) changes.emplace_back(key, entries_.find(key)->second.value);
    return changes;
}

void KeyValueStore::ForgetChanges() {
    for (auto& [key, entry] : entries_) entry.changed = false;
    changeOrder_.clear();
}

void KeyValueStore::set(std::string_view key, Value value) {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) entry = entries_.emplace(key, Entry{}).first;
    assign(*entry, std::move(value));
    commit("save \"{}\"", key);
}

StoreBatch::StoreBatch(KeyValueStore& store) : store_(store) { ++store_.batches_; }

StoreBatch::~StoreBatch() {
    --store_.batches_;
    store_.commit("save {} values together", store_.unsaved_.size());
}

template <class... Args>
void KeyValueStore::commit(fmt::format_string<Args...> what, Args&&... args) {
    if (batches_ == 0) persist([&] { writeUnsaved(); }, what, std::forward<Args>(args)...);
}

void KeyValueStore::assign(Entries::value_type& entry, std::optional<Value> value) {
    if (!entry.second.changed) {
        entry.second.changed = true;
        changeOrder_.push_back(entry.first);
    }
    if (!entry.second.unsaved) {
        entry.second.unsaved = true;
        unsaved_.push_back(entry.first);
    }
    entry.second.value = std::move(value);
}

// The latest value of each key is what counts, so a refused write followed by a delete of the same key
// (or the other way round) leaves the file as the game last saw it.
void KeyValueStore::writeUnsaved() {
    if (unsaved_.empty()) return;
    table_.transaction([&] {
        for (const std::string& key : unsaved_) {
            const std::optional<Value>& value = entries_.find(key)->second.value;
            if (value)
                table_.put(key, *value);
            else
                table_.remove(key);
        }
    });
    for (const std::string& key : unsaved_) entries_.find(key)->second.unsaved = false;
    unsaved_.clear();
}

template <class Operation, class... Args>
void KeyValueStore::persist(Operation&& operation, fmt::format_string<Args...> what, Args&&... args) {
    try {
        operation();
    } catch (const sqlite::Error& error) {
        spdlog::error("Could not {} in saved progress {}: {}; {} changed keys are not saved yet",
                      fmt::format(what, std::forward<Args>(args)...), file_.string(), error.what(), unsaved_.size());
    }
}

}  // namespace engine
