#include "engine/pass_reads.h"

#include <algorithm>
#include <tuple>

namespace quill {

PassReads::PassReads(Screen& screen, Input& input) : screen_(*this, screen), input_(*this, input) {}

void PassReads::beginPass() {
    recorder_ = std::this_thread::get_id();
    rects_.clear();
    unwatched_ = false;
    sendTo_.reset();
}

void PassReads::noteSendTo(const PlacedWindow& found) {
    if (sendTo_ && *sendTo_ != found) unwatched_ = true;
    sendTo_ = found;
}

void PassReads::stopRecording() {
    recorder_ = std::thread::id{};
}

std::vector<Rect> PassReads::rects() const {
    std::vector<Rect> once = rects_;
    const auto key = [](const Rect& r) { return std::tie(r.left, r.top, r.right, r.bottom); };
    std::sort(once.begin(), once.end(), [&](const Rect& a, const Rect& b) { return key(a) < key(b); });
    once.erase(std::unique(once.begin(), once.end()), once.end());
    return once;
}

Rgb PassReads::RecordingScreen::pixel(Point screen) {
    if (owner_.recording()) owner_.rects_.push_back(Rect{screen.x, screen.y, screen.x + 1, screen.y + 1});
    return screen_.pixel(screen);
}

void PassReads::RecordingScreen::capture(const Rect& screen, Image& out) {
    if (owner_.recording()) owner_.rects_.push_back(screen);
    screen_.capture(screen, out);
}

Point PassReads::RecordingInput::cursorPos() {
    asked();
    return input_.cursorPos();
}

void PassReads::RecordingInput::setCursorPos(Point screen) {
    asked();
    input_.setCursorPos(screen);
}

bool PassReads::RecordingInput::isKeyDown(int virtualKey) {
    asked();
    return input_.isKeyDown(virtualKey);
}

bool PassReads::RecordingInput::isKeyDownAlone(int virtualKey) {
    asked();
    return input_.isKeyDownAlone(virtualKey);
}

}  // namespace quill
