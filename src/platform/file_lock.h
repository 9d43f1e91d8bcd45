/*
 * Holds an exclusive flock for the lifetime of an object: the constructor opens or creates the
 * file and tries for the lock, and the destructor closes the descriptor, which gives it up.
 */
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace quillon {

/// An advisory lock, which the system lets go of however the process ends.
class FileLock {
public:
    enum class IfHeld { GiveUp = LOCK_NB, Wait = 0 };

    explicit FileLock(const std::filesystem::path& file, IfHeld ifHeld = IfHeld::GiveUp)
        : descriptor_(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)),
          heldElsewhere_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | static_cast<int>(ifHeld)) != 0 &&
                         errno == EWOULDBLOCK) {}
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    // True only if flock answered EWOULDBLOCK; a file that could not be opened also gives false.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_;
    bool heldElsewhere_;
};

}  // namespace quillon
