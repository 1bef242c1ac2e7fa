#include "gui/shell/engine_host_bridge.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>

#include "gui/dialogs/area_scan/area_scan_frame_dialog.h"

namespace quill::gui {

QtEngineHost::QtEngineHost(QObject* parent) : QObject(parent) {}

template <class F>
void QtEngineHost::callBlocking(F call) {
    // A call from the GUI thread itself (a Group run by a status hot key) must not wait for
    // the thread it is on.
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(this, std::move(call), Qt::BlockingQueuedConnection);
}

template <class F>
void QtEngineHost::post(F call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void QtEngineHost::setSendTo(const std::string& text, int instance) {
    std::lock_guard lock(sendToMutex_);
    sendToText_ = text;
    sendToInstance_ = instance;
}

void QtEngineHost::engineStarted() {
    callBlocking([this] {
        if (events_) events_->engineStarted();
    });
}

void QtEngineHost::actionSent(std::uint32_t code, int modifiers) {
    callBlocking([this, code, modifiers] {
        if (events_) events_->actionSent(code, modifiers);
    });
}

void QtEngineHost::requestStop(bool bringToFront, const std::string& /*reason*/) {
    post([this, bringToFront] {
        if (events_) events_->stopRequested(bringToFront);
    });
}

void QtEngineHost::postStatusHotKey(int id) {
    post([this, id] {
        if (events_) events_->statusHotKeyPosted(id);
    });
}

std::string QtEngineHost::sendToText() {
    std::lock_guard lock(sendToMutex_);
    return sendToText_;
}

int QtEngineHost::sendToInstance() {
    std::lock_guard lock(sendToMutex_);
    return sendToInstance_;
}

void QtEngineHost::setHotKeyEditorEnabled(bool enabled) {
    post([this, enabled] {
        if (events_) events_->hotKeyEditorEnabled(enabled);
    });
}

void QtEngineHost::waitingForActiveWindow() {
    post([this] {
        if (events_) events_->waitingForActiveWindow();
    });
}

void QtEngineHost::showWarning(const std::string& text) {
    if (events_) events_->engineWarning(text);
}

void QtEngineHost::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEngineHost::workerThreadStarted() {
    // One step above normal where the system allows it; otherwise the default stays.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -1);
}

std::unique_ptr<AreaScanFrame> QtEngineHost::createAreaScanFrame(const AreaScanFrameRequest& request) {
    return ShowAreaScanFrame(request);
}

}  // namespace quill::gui
