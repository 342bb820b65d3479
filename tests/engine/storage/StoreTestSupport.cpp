#include "StoreTestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace engine::testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::path(testing::TempDir()) / "store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder from " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

LogCapture::LogCapture() : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("capture",
                                                   std::make_shared<spdlog::sinks::ostream_sink_st>(stream_));
    logger->set_pattern("%l: %v");
    spdlog::set_default_logger(std::move(logger));
}

LogCapture::~LogCapture() {
    spdlog::set_default_logger(previous_);
}

Unwritable::Unwritable(fs::path path) : path_(std::move(path)) {
    if (geteuid() == 0) {
        made_ = setImmutable(true);
        return;
    }
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, error);
    made_ = !error;
}

Unwritable::~Unwritable() {
    if (!made_) return;
    if (geteuid() == 0) {
        setImmutable(false);
        return;
    }
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add, ignored);
}

bool Unwritable::setImmutable(bool on) const {
    const int descriptor = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    bool set = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        set = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return set;
}

}  // namespace engine::testing_support
