#pragma once

// Helpers for the store tests: a private folder per test and a capture of the log.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <spdlog/logger.h>

namespace engine::testing_support {

// A new empty folder, removed with everything in it at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Routes the default logger into a string for as long as it lives ("<level>: <message>" lines).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return stream_.str(); }

  private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

// Makes a file or folder unwritable for as long as it lives, for root too: root ignores the
// permission bits, so for root the file is made immutable. made() is false where neither works.
class Unwritable {
  public:
    explicit Unwritable(std::filesystem::path path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool made() const { return made_; }

  private:
    bool setImmutable(bool on) const;

    std::filesystem::path path_;
    bool made_ = false;
};

}  // namespace engine::testing_support
