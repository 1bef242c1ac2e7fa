#include "platform/x11/shared_image.h"

#include <X11/Xlib-xcb.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <cstdlib>

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

SharedImage::SharedImage(Display* display, Visual* visual, int depth)
    : display_(display), visual_(visual), depth_(depth), usable_(XShmQueryExtension(display)) {
    info_.shmid = -1;
}

SharedImage::~SharedImage() {
    releaseImage();
    releaseSegment();
}

void SharedImage::releaseImage() {
    if (!image_) return;
    image_->data = nullptr;  // the segment is not the image's to free
    XDestroyImage(image_);
    image_ = nullptr;
}

void SharedImage::releaseSegment() {
    if (capacity_ == 0) return;
    if (!displayLost(display_)) {
        ErrorTrap trap(display_);
        XShmDetach(display_, &info_);
        trap.sync();
    }
    if (mapped_)
        munmap(info_.shmaddr, capacity_);
    else
        shmdt(info_.shmaddr);
    capacity_ = 0;
    mapped_ = false;
    info_.shmid = -1;
    info_.shmaddr = nullptr;
}

bool SharedImage::attachSysV(std::size_t bytes) {
    int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    info_.shmid = id;
    info_.shmaddr = static_cast<char*>(address);
    info_.readOnly = False;
    ErrorTrap trap(display_);
    XShmAttach(display_, &info_);
    bool attached = trap.sync();
    // Marked for removal at once: the segment vanishes with its last user, even after a crash.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
        shmdt(address);
        info_.shmid = -1;
        info_.shmaddr = nullptr;
    }
    return attached;
}

bool SharedImage::attachMemfd(std::size_t bytes) {
    xcb_connection_t* connection = XGetXCBConnection(display_);
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    const bool passesFiles = version && (version->major_version > 1 || version->minor_version >= 2);
    free(version);
    if (!passesFiles) return false;
    const int fd = memfd_create("quillane-capture", MFD_CLOEXEC);
    if (fd < 0) return false;
    void* address = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0)
        address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (address == MAP_FAILED) {
        close(fd);
        return false;
    }
    // Xlib's shared-memory calls name the segment by the id given here; the file is XCB's to close.
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, segment, fd, 0));
    if (error) {
        free(error);
        munmap(address, bytes);
        return false;
    }
    info_.shmseg = segment;
    info_.shmid = -1;
    info_.shmaddr = static_cast<char*>(address);
    info_.readOnly = False;
    mapped_ = true;
    return true;
}

bool SharedImage::ensureSegment(std::size_t bytes) {
    if (bytes <= capacity_) return true;
    releaseSegment();
    if (!sysVRefused_ && attachSysV(bytes)) {
        capacity_ = bytes;
        return true;
    }
    sysVRefused_ = true;
    if (!attachMemfd(bytes)) {
        // A server on another machine cannot see our memory.
        usable_ = false;
        return false;
    }
    capacity_ = bytes;
    return true;
}

XImage* SharedImage::get(Drawable drawable, int x, int y, int width, int height) {
    if (!usable_ || width <= 0 || height <= 0) return nullptr;
    releaseImage();
    image_ = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr, &info_,
                             static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image_) return nullptr;
    std::size_t bytes = static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(height);
    if (!ensureSegment(bytes)) {
        releaseImage();
        return nullptr;
    }
    image_->data = info_.shmaddr;
    ErrorTrap trap(display_);
    if (!XShmGetImage(display_, drawable, image_, x, y, AllPlanes) || trap.failed()) return nullptr;
    return image_;
}

}  // namespace quill::x11
