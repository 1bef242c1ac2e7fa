#include "gui/shell/hot_key_bridge.h"

#include <QSocketNotifier>

namespace quill::gui {

HotKeyBridge::HotKeyBridge(HotKeys& hotKeys, QObject* parent) : QObject(parent), hotKeys_(hotKeys) {
    const int fd = hotKeys_.eventDescriptor();
    if (fd < 0) return;  // a backend without one delivers when its owner dispatches
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { hotKeys_.dispatchPending(); });
}

}  // namespace quill::gui
