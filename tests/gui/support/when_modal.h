#pragma once

// Acting on a modal dialog from inside the exec() that shows it.

#include <type_traits>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace quill::gui::test {

// Runs action (taking T& or T*) on the modal dialog of type T once the next exec shows it. A
// dialog the action leaves open is rejected, so a failed check inside cannot leave the test
// waiting on it.
template <typename T, typename Action>
void whenModal(Action action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<T*>(modal)) {
            if constexpr (std::is_invocable_v<Action, T&>) {
                action(*dialog);
            } else {
                action(dialog);
            }
        }
        if (auto* open = qobject_cast<QDialog*>(modal); open && open->isVisible()) {
            open->reject();
            QFAIL("the dialog was left open");
        }
        QVERIFY2(qobject_cast<T*>(modal), "the expected dialog is not up");
    });
}

}  // namespace quill::gui::test
