#pragma once

// What the dialog suites share: a prompter that answers from a script and records what it was
// asked, letting Qt finish what a step posted, a guard that fails a test on any Qt warning it
// did not expect, and the check that a grid scrolls to the row just added.

#include <functional>

#include <QAbstractItemView>
#include <QDialog>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <QtTest>

#include "gui/widgets/prompter.h"
#include "qt_events.h"
#include "qt_warning_guard.h"
#include "scripted_prompter.h"

namespace quill::gui::test {

// Adds rows with add until the grid's last row is lastRow; each new row must be the current one
// and lie whole within the grid's viewport.
inline void verifyNewRowsShownWhole(QAbstractItemView* grid, int lastRow, const std::function<void()>& add) {
    for (int row = 1; row <= lastRow; ++row) {
        add();
        settle();
        QCOMPARE(grid->currentIndex().row(), row);
        const QRect cell = grid->visualRect(grid->currentIndex());
        QVERIFY2(cell.top() >= 0 && cell.bottom() < grid->viewport()->height(),
                 qPrintable(QStringLiteral("row %1 at %2..%3 of %4")
                                .arg(row)
                                .arg(cell.top())
                                .arg(cell.bottom())
                                .arg(grid->viewport()->height())));
    }
}

}  // namespace quill::gui::test
