#pragma once

// Waiting on the X server with Qt in the process: its events reach the widgets only while the
// event loop turns.

#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "support/target_process.h"

namespace quill::testing {

// Keeps the event loop turning until condition holds.
inline bool waitProcessing(const std::function<bool()>& condition) {
    return waitUntil([&condition] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    });
}

// Runs the event loop, and with it the dialogs' polling timers, for a while.
inline void pump(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace quill::testing
