#include "gui/screenshot_mode.h"

#include <time.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "gui/compact_view.h"
#include "gui/quillane_shell.h"

namespace quill::gui {
namespace {

long long realtimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return line.substr(6);
    }
    return "?";
}

}  // namespace

ScreenshotMode::ScreenshotMode(QuillaneShell& AShell) : QObject(&AShell.window()), FShell(AShell) {
    FFolder = qEnvironmentVariable("QUILLANE_SHOTS");
    if (FFolder.isEmpty()) return;
    FShell.window().installEventFilter(this);
}

bool ScreenshotMode::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (!FPainted && AEvent->type() == QEvent::Paint) {
        FPainted = true;
        std::printf("first-paint-realtime-ns %lld\n", realtimeNanoseconds());
        std::fflush(stdout);
        // Idle: the first paint done and the start-up events handled.
        QTimer::singleShot(1500, this, &ScreenshotMode::run);
    }
    return QObject::eventFilter(AWatched, AEvent);
}

void ScreenshotMode::save(QWidget* AWindow, const QString& AName) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect frame = AWindow->frameGeometry();
    const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    shot.save(FFolder + QLatin1Char('/') + AName);
}

void ScreenshotMode::when(std::function<bool()> ACondition, std::function<void()> AThen, int AChecks) {
    if (ACondition() || AChecks <= 0) {
        AThen();
        return;
    }
    QTimer::singleShot(100, this, [this, ACondition, AThen, AChecks] { when(ACondition, AThen, AChecks - 1); });
}

void ScreenshotMode::run() {
    MainWindow& main = FShell.window();
    std::printf("idle-rss %s\n", residentKilobytes().c_str());
    std::fflush(stdout);
    save(&main, QStringLiteral("main-idle.png"));
    main.ui().ActiveButton->click();
    when([this] { return FShell.engine().Sending() && !FShell.window().ui().SentLabel->text().isEmpty(); },
         [this] {
             save(&FShell.window(), QStringLiteral("main-sending.png"));
             FShell.window().ui().CompactView->click();
             when([this] { return !FShell.window().compactView().sentLabel()->text().isEmpty(); }, [this] {
                 QTimer::singleShot(500, this, [this] {
                     CompactViewForm& compact = FShell.window().compactView();
                     save(&compact, QStringLiteral("compact-view.png"));
                     compact.activeButton()->click();
                     compact.close();
                     QTimer::singleShot(300, this, [this] { FShell.window().close(); });
                 });
             });
         });
}

}  // namespace quill::gui
