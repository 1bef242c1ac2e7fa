#include "platform/wayland/wlr_screen.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>

#include "platform/wayland/wayland_connection.h"
#include "screencopy-client.h"

namespace quill {

namespace {
constexpr std::uint32_t kYInvert = 1;  // the frame's flags
// A copy is made at the output's next frame: 16 ms median here, p99 up to 63 ms for a large
// region on a loaded machine. An output that stops drawing (switched off, disabled) never
// makes it: after three times the slowest copy seen the point counts as unreadable, and a
// Group's loop goes on instead of hanging.
constexpr std::chrono::milliseconds kReadLimit{200};

// Reads and dispatches the compositor's events until `done` holds; false when the deadline
// passed first or the connection failed.
bool DispatchUntil(wl_display* display, std::chrono::steady_clock::time_point deadline,
                   const std::function<bool()>& done) {
    while (!done()) {
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) return false;
            continue;
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd socket{wl_display_get_fd(display), POLLIN, 0};
        int ready = 0;
        if (left > 0 && (wl_display_flush(display) >= 0 || errno == EAGAIN))
            ready = poll(&socket, 1, static_cast<int>(left));
        if (ready <= 0) {
            const bool interrupted = ready < 0 && errno == EINTR;
            wl_display_cancel_read(display);
            if (interrupted) continue;
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) return false;
    }
    return true;
}

// One 32-bit pixel of a shared-memory format as 0x00BBGGRR; formats are little-endian words.
Rgb ToRgb(std::uint32_t format, std::uint32_t word) {
    switch (format) {
        case WL_SHM_FORMAT_XRGB8888:
        case WL_SHM_FORMAT_ARGB8888:
            return ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
        case WL_SHM_FORMAT_XBGR8888:
        case WL_SHM_FORMAT_ABGR8888:
            return word & 0xFFFFFFu;
        default:
            return kUnreadablePixel;
    }
}

bool IsReadableFormat(std::uint32_t format) {
    return format == WL_SHM_FORMAT_XRGB8888 || format == WL_SHM_FORMAT_ARGB8888 ||
           format == WL_SHM_FORMAT_XBGR8888 || format == WL_SHM_FORMAT_ABGR8888;
}
}  // namespace

struct WlrScreen::Frame {
    WlrScreen* screen;
    enum class State { Waiting, Ready, Failed } state = State::Waiting;
    std::uint32_t flags = 0;
};

std::unique_ptr<WlrScreen> WlrScreen::create(WaylandConnection& connection) {
    auto* output = static_cast<wl_output*>(connection.bind(wl_output_interface, 1));
    auto* shm = static_cast<wl_shm*>(connection.bind(wl_shm_interface, 1));
    auto* manager =
        static_cast<zwlr_screencopy_manager_v1*>(connection.bind(zwlr_screencopy_manager_v1_interface, 1));
    if (output == nullptr || shm == nullptr || manager == nullptr) {
        if (output != nullptr) wl_output_destroy(output);
        if (shm != nullptr) wl_shm_destroy(shm);
        if (manager != nullptr) zwlr_screencopy_manager_v1_destroy(manager);
        return nullptr;
    }
    std::unique_ptr<WlrScreen> screen(new WlrScreen(connection, output, shm, manager));
    // The output announces its mode in answer to the bind.
    if (!connection.roundtrip()) return nullptr;
    return screen;
}

WlrScreen::WlrScreen(WaylandConnection& connection, wl_output* output, wl_shm* shm,
                     zwlr_screencopy_manager_v1* manager)
    : connection_(connection), output_(output), shm_(shm), manager_(manager) {
    static const wl_output_listener listener = {
        .geometry = [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                       const char*, int32_t) {},
        .mode =
            [](void* data, wl_output*, std::uint32_t flags, int32_t width, int32_t height, int32_t) {
                if ((flags & WL_OUTPUT_MODE_CURRENT) != 0)
                    static_cast<WlrScreen*>(data)->size_ = {width, height};
            },
        .done = nullptr,
        .scale = nullptr,
        .name = nullptr,
        .description = nullptr,
    };
    wl_output_add_listener(output_, &listener, this);
}

WlrScreen::~WlrScreen() {
    releaseBuffer();
    zwlr_screencopy_manager_v1_destroy(manager_);
    wl_shm_destroy(shm_);
    wl_output_destroy(output_);
}

Rgb WlrScreen::pixel(Point screen) {
    Image one;
    capture({screen.x, screen.y, screen.x + 1, screen.y + 1}, one);
    return one.pixels.empty() ? kUnreadablePixel : one.pixels.front();
}

void WlrScreen::capture(const Rect& screen, Image& out) {
    out.width = std::max(0, screen.width());
    out.height = std::max(0, screen.height());
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height),
                      kUnreadablePixel);
    const Rect region{std::max(screen.left, 0), std::max(screen.top, 0), std::min(screen.right, size_.width),
                      std::min(screen.bottom, size_.height)};
    if (region.width() <= 0 || region.height() <= 0) return;
    Frame frame{this};
    if (!copy(region, frame)) return;
    // A scaled output gives a buffer of another size than the region: sample it.
    const auto* bytes = static_cast<const std::uint8_t*>(data_);
    const auto regionWidth = static_cast<std::uint32_t>(region.width());
    const auto regionHeight = static_cast<std::uint32_t>(region.height());
    for (std::uint32_t y = 0; y < regionHeight; ++y) {
        std::uint32_t row = y * bufferHeight_ / regionHeight;
        if ((frame.flags & kYInvert) != 0) row = bufferHeight_ - 1 - row;
        const auto* line = reinterpret_cast<const std::uint32_t*>(bytes + std::size_t{row} * bufferStride_);
        Rgb* target = &out.pixels[static_cast<std::size_t>(region.top - screen.top + static_cast<int>(y)) *
                                      static_cast<std::size_t>(out.width) +
                                  static_cast<std::size_t>(region.left - screen.left)];
        for (std::uint32_t x = 0; x < regionWidth; ++x)
            target[x] = ToRgb(bufferFormat_, line[x * bufferWidth_ / regionWidth]);
    }
}

bool WlrScreen::copy(const Rect& region, Frame& frame) {
    static const zwlr_screencopy_frame_v1_listener listener = {
        .buffer =
            [](void* data, zwlr_screencopy_frame_v1* f, std::uint32_t format, std::uint32_t width,
               std::uint32_t height, std::uint32_t stride) {
                auto* fr = static_cast<Frame*>(data);
                if (fr->screen->ensureBuffer(format, width, height, stride))
                    zwlr_screencopy_frame_v1_copy(f, fr->screen->buffer_);
                else
                    fr->state = Frame::State::Failed;
            },
        .flags = [](void* data, zwlr_screencopy_frame_v1*,
                    std::uint32_t flags) { static_cast<Frame*>(data)->flags = flags; },
        .ready = [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t,
                    std::uint32_t) { static_cast<Frame*>(data)->state = Frame::State::Ready; },
        .failed = [](void* data,
                     zwlr_screencopy_frame_v1*) { static_cast<Frame*>(data)->state = Frame::State::Failed; },
    };
    zwlr_screencopy_frame_v1* f = zwlr_screencopy_manager_v1_capture_output_region(
        manager_, 0, output_, region.left, region.top, region.width(), region.height());
    zwlr_screencopy_frame_v1_add_listener(f, &listener, &frame);
    const bool answered = DispatchUntil(connection_.display(), std::chrono::steady_clock::now() + kReadLimit,
                                        [&] { return frame.state != Frame::State::Waiting; });
    // Destroying a frame still waiting withdraws it: no late copy lands in the kept buffer.
    zwlr_screencopy_frame_v1_destroy(f);
    return answered && frame.state == Frame::State::Ready;
}

bool WlrScreen::ensureBuffer(std::uint32_t format, std::uint32_t width, std::uint32_t height,
                             std::uint32_t stride) {
    if (!IsReadableFormat(format) || width == 0 || height == 0 || stride < width * 4) return false;
    if (buffer_ != nullptr && format == bufferFormat_ && width == bufferWidth_ && height == bufferHeight_ &&
        stride == bufferStride_)
        return true;
    releaseBuffer();
    const std::size_t size = std::size_t{stride} * height;
    const int fd = memfd_create("quillane-screencopy", MFD_CLOEXEC);
    if (fd < 0) return false;
    if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
        close(fd);
        return false;
    }
    void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<int32_t>(size));
    buffer_ = wl_shm_pool_create_buffer(pool, 0, static_cast<int32_t>(width), static_cast<int32_t>(height),
                                        static_cast<int32_t>(stride), format);
    wl_shm_pool_destroy(pool);
    close(fd);
    data_ = data;
    bufferSize_ = size;
    bufferFormat_ = format;
    bufferWidth_ = width;
    bufferHeight_ = height;
    bufferStride_ = stride;
    return true;
}

void WlrScreen::releaseBuffer() {
    if (buffer_ == nullptr) return;
    wl_buffer_destroy(buffer_);
    munmap(data_, bufferSize_);
    buffer_ = nullptr;
    data_ = nullptr;
}

}  // namespace quill
