#include "gui/widgets/prompter.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace quill::gui {
namespace {

QMessageBox::Icon iconFor(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString captionFor(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QStringLiteral("Warning");
        case MessageKind::Error:
            return QStringLiteral("Error");
        case MessageKind::Information:
            return QStringLiteral("Information");
        case MessageKind::Confirmation:
            return QStringLiteral("Confirm");
    }
    return {};
}

QMessageBox::StandardButton standardFor(MessageButton button) {
    switch (button) {
        case MessageButton::Ok:
            return QMessageBox::Ok;
        case MessageButton::Cancel:
            return QMessageBox::Cancel;
        case MessageButton::Yes:
            return QMessageBox::Yes;
        case MessageButton::No:
            return QMessageBox::No;
        case MessageButton::None:
            break;
    }
    return QMessageBox::NoButton;
}

}  // namespace

MessageButton DialogPrompter::messageDialog(QWidget* parent, const QString& text, MessageKind kind,
                                            int buttons, MessageButton defaultButton) {
    QMessageBox box(iconFor(kind), captionFor(kind),
                    QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), QMessageBox::NoButton,
                    parent);
    for (MessageButton b :
         {MessageButton::Yes, MessageButton::No, MessageButton::Ok, MessageButton::Cancel}) {
        if (buttons & static_cast<int>(b)) box.addButton(standardFor(b));
    }
    if (defaultButton != MessageButton::None) box.setDefaultButton(standardFor(defaultButton));
    box.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        box.move(screen->availableGeometry().center() - box.rect().center());
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageButton::Ok;
        case QMessageBox::Yes:
            return MessageButton::Yes;
        case QMessageBox::No:
            return MessageButton::No;
        default:
            return MessageButton::Cancel;
    }
}

QString DialogPrompter::openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString DialogPrompter::saveFileName(QWidget* parent, const QString& caption, const QString& path,
                                     const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
}

void ShowMessageAndFocus(Prompter& prompter, QWidget* parent, const QString& text, MessageKind kind,
                         QWidget* focus) {
    prompter.messageDialog(parent, text, kind, static_cast<int>(MessageButton::Ok));
    if (focus) focus->setFocus();
}

}  // namespace quill::gui
