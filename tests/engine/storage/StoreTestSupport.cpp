#include "StoreTestSupport.h"
#include "support/LogCapture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace testing_support {

namespace fs = std::filesystem;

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

}  // namespace testing_support
