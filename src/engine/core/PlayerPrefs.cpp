#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

namespace {
KeyValueStore& store() { return Application::current().store(); }
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { store().DeleteAll(); }
void PlayerPrefs::Save() { store().Save(); }

PlayerPrefs::Batch::Batch() : batch_(std::make_unique<StoreBatch>(store())) {}
PlayerPrefs::Batch::~Batch() = default;

std::string PlayerPrefs::Key(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace engine
