#pragma once

// A development aid, on only when QUILLANE_SHOTS names a folder: reports when the main window
// was first painted and the memory in use at idle, and saves screenshots of the main window
// idle and sending and of the compact view, then closes the program.

#include <functional>

#include <QObject>
#include <QString>

namespace quill::gui {

class QuillaneShell;

class ScreenshotMode final : public QObject {
    Q_OBJECT
public:
    explicit ScreenshotMode(QuillaneShell& AShell);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void run();
    void save(QWidget* AWindow, const QString& AName);
    // Runs AThen once ACondition holds, checking every 100 ms for at most AChecks times.
    void when(std::function<bool()> ACondition, std::function<void()> AThen, int AChecks = 50);

    QuillaneShell& FShell;
    QString FFolder;
    bool FPainted = false;
};

}  // namespace quill::gui
