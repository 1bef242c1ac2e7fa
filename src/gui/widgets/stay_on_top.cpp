#include "gui/widgets/stay_on_top.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace quill::gui {

void SetStayOnTop(QWidget* window, bool onTop) {
    if (!window) return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (window->isVisible() && window->windowHandle()) {
        window->overrideWindowFlags(flags);
        window->windowHandle()->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

StayOnTopRow MakeStayOnTopRow(QDialog* dialog, bool& onTop, bool okDefault) {
    StayOnTopRow row{};
    row.stayOnTop = new QCheckBox(QStringLiteral(" Stay On Top "));
    row.stayOnTop->setObjectName(QStringLiteral("StayOnTop"));
    row.stayOnTop->setChecked(onTop);
    QObject::connect(row.stayOnTop, &QCheckBox::toggled, dialog, [dialog, &onTop](bool on) {
        onTop = on;
        SetStayOnTop(dialog, on);
    });
    row.ok = new QPushButton(QStringLiteral(" Ok "));
    row.ok->setObjectName(QStringLiteral("OkButton"));
    row.cancel = new QPushButton(QStringLiteral(" Cancel "));
    row.cancel->setObjectName(QStringLiteral("CancelButton"));
    if (okDefault) {
        row.ok->setDefault(true);
    } else {
        for (QPushButton* button : {row.ok, row.cancel}) button->setAutoDefault(false);
    }
    QObject::connect(row.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row.layout = new QHBoxLayout;
    row.layout->addWidget(row.stayOnTop);
    row.layout->addStretch();
    row.layout->addWidget(row.ok);
    row.layout->addWidget(row.cancel);
    return row;
}

}  // namespace quill::gui
