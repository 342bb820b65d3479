#pragma once

// Helpers for the store tests: a file or folder made unwritable.

#include <filesystem>

namespace testing_support {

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

}  // namespace testing_support
