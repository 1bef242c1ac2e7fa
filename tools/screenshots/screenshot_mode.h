#pragma once

// A development aid, on only when QUILLANE_SHOTS names a folder: reports when the main window
// was first painted and the memory in use at idle, and saves screenshots of the main window
// idle and sending, of the compact view and of each dialog of the main window, then closes the
// program.

#include <deque>
#include <functional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>

#include "gui/widgets/prompter.h"

class QWidget;

namespace quill::gui {

class QuillaneShell;

class ScreenshotMode final : public QObject {
    Q_OBJECT
public:
    explicit ScreenshotMode(QuillaneShell& shell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One dialog to photograph: open starts it (and may block in its own event loop), find
    // returns it once it is up, prepare fills it before the shot, close ends it.
    struct DialogShot {
        QString name;
        std::function<void()> open;
        std::function<QWidget*()> find;
        std::function<void(QWidget*)> prepare;
        std::function<void(QWidget*)> close;
    };

    void run();
    void runSending();
    void save(QWidget* window, const QString& name);
    // The Send To window's client area and what lies over it (an area scan's frame).
    void saveSendToArea(const QString& name);
    // Runs then once condition holds, checking every 100 ms for at most checks times.
    void when(std::function<bool()> condition, std::function<void()> then, int checks = 50);
    void queueDialogs();
    void shootNextDialog();

    QuillaneShell& shell_;
    QString folder_;
    bool painted_ = false;
    std::deque<DialogShot> dialogs_;
    // The dialogs the aid makes itself rather than through the main window's commands.
    QPointer<QWidget> ownDialog_;
    DialogPrompter prompter_;
    std::string exportText_;
};

}  // namespace quill::gui
