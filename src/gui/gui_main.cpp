#include "gui/gui_main.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileInfo>

#include "gui/gui_resources.h"
#include "gui/prompter.h"
#include "gui/quillane_shell.h"
#include "gui/screenshot_mode.h"
#include "platform/x11/x11_desktop.h"

int RunQuillaneGui(int argc, char** argv) {
    using namespace quill;
    using namespace quill::gui;

    // The program drives X11 windows, so its own window is one too (also under XWayland),
    // which lets the window lookups recognise it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    std::unique_ptr<x11::X11Desktop> desktop;
    std::string noDesktop;
    try {
        desktop = std::make_unique<x11::X11Desktop>();
    } catch (const std::exception& error) {
        noDesktop = error.what();
    }
    if (!desktop) {
        std::cerr << noDesktop << '\n';
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return 1;
        QApplication app(argc, argv);
        DialogPrompter().messageDialog(nullptr, QString::fromStdString(noDesktop), MessageKind::Error,
                                       static_cast<int>(MessageButton::Ok));
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillane"));
    EnsureGuiResources();
    QApplication::setWindowIcon(ProgramIcon());

    ShellOptions options;
    for (int i = 1; i < argc; ++i) options.params.emplace_back(argv[i]);
    options.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    options.platformWindowOf = [](const QWidget& AWindow) {
        return QGuiApplication::platformName() == QLatin1String("xcb") ? static_cast<WindowId>(AWindow.winId())
                                                                        : kNoWindow;
    };

    DialogPrompter prompter;
    QuillaneShell shell(desktop->platform(), prompter, std::move(options));
    if (!shell.window().initialised()) return 1;
    ScreenshotMode shots(shell);
    shell.window().show();
    return QApplication::exec();
}
