#pragma once

// Letting Qt finish what a step posted, and asking where the keyboard focus went.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace quill::gui::test {

// Handles what was posted (cell edits, deleted editors, the events those post in turn).
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The widget that has the keyboard focus, if any.
inline QWidget* focus() {
    return QApplication::focusWidget();
}

}  // namespace quill::gui::test
