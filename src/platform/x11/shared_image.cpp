#include "platform/x11/shared_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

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
    shmdt(info_.shmaddr);
    capacity_ = 0;
    info_.shmid = -1;
    info_.shmaddr = nullptr;
}

bool SharedImage::ensureSegment(std::size_t bytes) {
    if (bytes <= capacity_) return true;
    releaseSegment();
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
        // A server on another machine cannot see our memory.
        shmdt(address);
        info_.shmaddr = nullptr;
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
