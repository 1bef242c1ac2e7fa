#pragma once

// A pipe that a poll() loop watches so that other threads, and signal handlers, can wake it.

namespace quill::cli {

class WakePipe {
public:
    // Throws QuillError when the system has no pipe to give.
    WakePipe();
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    int readDescriptor() const { return read_; }
    int writeDescriptor() const { return write_; }
    // Async-signal-safe; a full pipe already wakes the loop, so a lost byte does not matter.
    void wake() const noexcept;
    // Empties the pipe without blocking.
    void drain() const noexcept;

private:
    int read_ = -1;
    int write_ = -1;
};

}  // namespace quill::cli
