#include "gui/shell/shell_start.h"

#include <iostream>

#include <QApplication>
#include <QFileInfo>

#include "gui/shell/quillane_shell.h"
#include "gui/widgets/gui_resources.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {

void PreferXcbPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

WindowId X11WindowOf(const QWidget& window) {
    return QGuiApplication::platformName() == QLatin1String("xcb") ? static_cast<WindowId>(window.winId())
                                                                   : kNoWindow;
}

std::unique_ptr<QuillaneShell> StartShell(const Platform& platform, Prompter& prompter, int argc,
                                          char** argv) {
    QApplication::setApplicationName(QStringLiteral("Quillane"));
    EnsureGuiResources();
    QApplication::setWindowIcon(ProgramIcon());

    ShellOptions options;
    for (int i = 1; i < argc; ++i) options.params.emplace_back(argv[i]);
    options.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    options.platformWindowOf = X11WindowOf;
    auto shell = std::make_unique<QuillaneShell>(platform, prompter, std::move(options));
    if (!shell->window().initialised()) return nullptr;
    return shell;
}

int ReportNoDesktop(int argc, char** argv, const std::string& reason) {
    std::cerr << reason << '\n';
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return 1;
    QApplication app(argc, argv);
    DialogPrompter().messageDialog(nullptr, QString::fromStdString(reason), MessageKind::Error,
                                   static_cast<int>(MessageButton::Ok));
    return 1;
}

}  // namespace quill::gui
