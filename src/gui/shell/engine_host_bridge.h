#pragma once

// The engine's host in the GUI. The engine calls it from its worker thread (and from the GUI
// thread when a status hot key runs a Group there); each call reaches the main window on the
// GUI thread: blocking where the worker waits for the answer, queued where it only asks.

#include <cstdint>
#include <mutex>
#include <string>

#include <QObject>

#include "engine/engine_host.h"

namespace quill::gui {

// What the main window does with the engine's calls; always called on the GUI thread.
class EngineEvents {
public:
    virtual ~EngineEvents() = default;
    virtual void engineStarted() = 0;
    virtual void actionSent(std::uint32_t code, int modifiers) = 0;
    virtual void stopRequested(bool bringToFront) = 0;
    virtual void statusHotKeyPosted(int id) = 0;
    virtual void hotKeyEditorEnabled(bool enabled) = 0;
    virtual void waitingForActiveWindow() = 0;
    virtual void engineWarning(const std::string& text) = 0;
};

class QtEngineHost final : public QObject, public EngineHost {
    Q_OBJECT
public:
    explicit QtEngineHost(QObject* parent = nullptr);

    // The window that handles the calls; null drops them (before the window exists and after
    // it is gone).
    void bind(EngineEvents* events) { events_ = events; }
    // The Send To text and instance as the window shows them; called on the GUI thread at
    // every change, read by the worker at every lookup.
    void setSendTo(const std::string& text, int instance);

    void engineStarted() override;
    void actionSent(std::uint32_t code, int modifiers) override;
    void requestStop(bool bringToFront, const std::string& reason) override;
    void postStatusHotKey(int id) override;
    std::string sendToText() override;
    int sendToInstance() override;
    void setHotKeyEditorEnabled(bool enabled) override;
    void waitingForActiveWindow() override;
    void showWarning(const std::string& text) override;
    void processEvents() override;
    void workerThreadStarted() override;
    // Called by Start on the GUI thread.
    std::unique_ptr<AreaScanFrame> createAreaScanFrame(const AreaScanFrameRequest& request) override;

private:
    template <class F>
    void callBlocking(F call);
    template <class F>
    void post(F call);

    EngineEvents* events_ = nullptr;
    std::mutex sendToMutex_;
    std::string sendToText_;
    int sendToInstance_ = 1;
};

}  // namespace quill::gui
