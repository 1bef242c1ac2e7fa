#pragma once

// Global hot key presses as a Qt signal: the backend's event descriptor is watched on the GUI
// thread, and whatever it has pending is dispatched there.

#include <QObject>

#include "platform/platform.h"

class QSocketNotifier;

namespace quill::gui {

class HotKeyBridge final : public QObject, public HotKeySink {
    Q_OBJECT
public:
    explicit HotKeyBridge(HotKeys& hotKeys, QObject* parent = nullptr);

    void hotKeyPressed(int id) override { emit pressed(id); }

signals:
    void pressed(int id);

private:
    HotKeys& hotKeys_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quill::gui
