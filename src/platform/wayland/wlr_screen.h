#pragma once

// What is visible on a wlroots desktop's output, read through its screencopy: one copy of an
// output region per read, made by the compositor at its next frame, into a shared-memory
// buffer kept between reads.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/platform.h"

struct wl_output;
struct wl_shm;
struct wl_buffer;
struct zwlr_screencopy_manager_v1;
struct zwlr_screencopy_frame_v1;

namespace quill {

class WaylandConnection;

class WlrScreen {
public:
    // nullptr when the compositor offers no screencopy, output or shared memory.
    static std::unique_ptr<WlrScreen> create(WaylandConnection& connection);
    ~WlrScreen();
    WlrScreen(const WlrScreen&) = delete;
    WlrScreen& operator=(const WlrScreen&) = delete;

    // The first output's size in its own coordinates (the screen's).
    Size screenSize() const { return size_; }
    // As the program's Screen answers: kUnreadablePixel outside the output, when the copy
    // fails, or when the output makes no frame within a bounded wait (it stopped drawing).
    Rgb pixel(Point screen);
    void capture(const Rect& screen, Image& out);

private:
    struct Frame;
    WlrScreen(WaylandConnection& connection, wl_output* output, wl_shm* shm,
              zwlr_screencopy_manager_v1* manager);
    // Copies the output region into the kept buffer; false when the copy failed.
    bool copy(const Rect& region, Frame& frame);
    bool ensureBuffer(std::uint32_t format, std::uint32_t width, std::uint32_t height, std::uint32_t stride);
    void releaseBuffer();

    WaylandConnection& connection_;
    wl_output* output_;
    wl_shm* shm_;
    zwlr_screencopy_manager_v1* manager_;
    Size size_;
    wl_buffer* buffer_ = nullptr;
    void* data_ = nullptr;
    std::size_t bufferSize_ = 0;
    std::uint32_t bufferFormat_ = 0;
    std::uint32_t bufferWidth_ = 0;
    std::uint32_t bufferHeight_ = 0;
    std::uint32_t bufferStride_ = 0;
};

}  // namespace quill
