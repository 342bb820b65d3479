#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class StoreBatch;

// The saved-progress store as game code uses it: typed values under text
// keys, read from memory, each write on disk at once. Absent keys read as the
// default; a key holding another type reads as the default too.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Makes every write so far durable against power loss.
    static void Save();

    // Writes made while one lives reach the disk together, in one transaction, when it ends.
    class Batch {
    public:
        Batch();
        ~Batch();

    private:
        std::unique_ptr<StoreBatch> batch_;
    };

    // Numbered keys: the prefix followed directly by the unpadded decimal
    // number ("Star" and 7 give "Star7"; never "Star07").
    static std::string Key(std::string_view prefix, int number);
};

}  // namespace engine
