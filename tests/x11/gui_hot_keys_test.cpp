// A status hot key made in the Status Hot Keys dialog, against the X server: the program's
// shell runs over the X11 desktop (its own windows offscreen, driven by the test), the hot key
// is made, saved and read back, and while sending a real key press through XTest turns one
// Group of the practice target off and another on and plays the hot key's sound through SDL.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "config/configuration_file.h"
#include "config/passphrases.h"
#include "config/settings_user.h"
#include "engine/senders.h"
#include "gui/dialogs/hot_keys/hot_key_groups_kind.h"
#include "gui/dialogs/hot_keys/hot_keys_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_groups_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_model.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_panel.h"
#include "gui/shell/files_controller.h"
#include "gui/shell/main_window.h"
#include "gui/shell/quillane_shell.h"
#include "gui/widgets/prompter.h"
#include "hotkeys/hot_key_text.h"
#include "platform/x11/x11_desktop.h"
#include "scripted_prompter.h"
#include "support/qt_waits.h"
#include "support/target_process.h"

namespace quill::testing {
namespace {

using namespace quill::gui;

constexpr const char* kTitle = "Quillane Practice Target";

// Stereo 16-bit samples 1..1000 over and over, at 44100 Hz: recognisable in what SDL writes.
std::vector<std::int16_t> chime() {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < 8820; ++i) {
        samples.push_back(static_cast<std::int16_t>(i % 1000 + 1));
        samples.push_back(static_cast<std::int16_t>(i % 1000 + 1));
    }
    return samples;
}

void writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    out << "data";
    put(data, 4);
    for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
}

bool playedSoFar(const std::string& path, const std::vector<std::int16_t>& sound) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> written(bytes.size() / 2);
    std::memcpy(written.data(), bytes.data(), written.size() * 2);
    const auto head = sound.begin() + 400;
    return std::search(written.begin(), written.end(), sound.begin(), head) != written.end();
}

// Runs action on the modal dialog of type T once it is up; the caller then enters its loop.
template <typename T>
void whenModal(std::function<void(T*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<T*>(modal);
        EXPECT_TRUE(dialog) << "the expected dialog is not up";
        if (dialog) action(dialog);
        if (auto* open = qobject_cast<QDialog*>(modal); open && open->isVisible()) open->reject();
    });
}

std::vector<LogEntry> presses(const TargetProcess& target, const std::string& keysym) {
    std::vector<LogEntry> found;
    for (const LogEntry& e : target.log()) {
        if (e.at("event") == "key" && e.at("down") == "true" && e.at("keysym") == keysym) found.push_back(e);
    }
    return found;
}

// Two Groups pressing F2 and F3 into the practice target every 100 ms by posted events; the one
// pressing F3 starts Off.
void writeConfiguration(const std::string& path) {
    TSettingsIO_User configuration;
    configuration.SetSendToName(kTitle);
    for (const char* key : {"F2", "F3"}) {
        TSettingsIO_UserProfile& group = configuration.Profile(configuration.AddProfile(-1));
        group.SetDescription(std::string("Press ") + key);
        group.SetActivateOn(aoInterval);
        group.SetFrequency(100);
        group.SetStatusOffOn(key == std::string("F2") ? 1 : 0);
        TSettingsIO_UserKeySend& action = configuration.AddKeySend(group.ID(), -1);
        action.SetActive(true);
        action.SetKeys(key);
        action.SetSendMethod(1);
    }
    ConfigurationFile file(configuration);
    ASSERT_TRUE(file.SavedToFile(path, quill::build::kConfigPassphrase));
}

TEST(GuiHotKeysTest, HotKeyMadeInTheDialogSwitchesGroupsAndPlaysItsSound) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string folder = home.path().toStdString();
    const std::string played = folder + "/played.raw";
    const std::string wave = folder + "/chime.wav";
    const std::string file = folder + "/switch.quillane";
    writeWav(wave, chime());
    writeConfiguration(file);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    // The test drives the windows itself; the hot key, the keys and the sound are the X
    // server's and SDL's.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    TargetProcess target({"--title", kTitle, "--geometry", "400x300+0+0"});
    x11::X11Desktop desktop;
    int argc = 1;
    char name[] = "quillane";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    gui::test::ScriptedPrompter prompter;
    ShellOptions options;
    options.params = {"-file=" + file};
    options.programName = "quillane";
    QuillaneShell shell(desktop.platform(), prompter, options);
    MainWindow& window = shell.window();
    window.show();
    QCoreApplication::processEvents();

    // Ctrl+F8, turning off the F2 Group and on the F3 Group, with the chime.
    whenModal<THotKeysDialog>([&wave](THotKeysDialog* dialog) {
        GridView* grid = dialog->grid();
        dialog->model().setValue(0, hkDescription, QStringLiteral("Switch"));
        // The key first: X11 has no grab for Ctrl alone, so that would be refused.
        grid->selectCell(0, hkKey);
        QCoreApplication::processEvents();
        qobject_cast<QComboBox*>(grid->inPlaceEditor())->setCurrentText(QStringLiteral("F8"));
        grid->selectCell(0, hkCtrl);
        QCoreApplication::processEvents();
        qobject_cast<QCheckBox*>(grid->inPlaceEditor())->click();
        EXPECT_TRUE(dialog->model().headerData(0, Qt::Vertical, Qt::ForegroundRole).isValid());
        whenModal<THotKeysGroupsDialog>([&wave](THotKeysGroupsDialog* groups) {
            groups->turnOff()->groupsList()->item(0)->setSelected(true);
            groups->turnOff()->moveButton(1)->click();
            groups->turnOn()->groupsList()->item(1)->setSelected(true);
            groups->turnOn()->moveButton(1)->click();
            groups->PlaySoundEdit->setText(QString::fromStdString(wave));
            groups->accept();
        });
        dialog->OpenGroups(0);
        dialog->OkButton->click();
    });
    window.ui().GroupsGroup->GroupsHotKeys->click();
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.texts().join(QLatin1Char('\n')).toStdString();

    // Saved, and read back from the file.
    window.files().SaveClicked();
    window.files().OpenConfiguration(file, false);
    THotKeyDataList stored;
    DecodeHotKeyData(window.configuration().SecondaryHotKeys(), stored);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->description_, "Switch");
    EXPECT_EQ(stored[0]->groupsOff_, window.configuration().Profile(0).ID());
    EXPECT_EQ(stored[0]->groupsOn_, window.configuration().Profile(1).ID());

    TSenders& engine = shell.engine();
    window.ui().ActiveButton->click();
    ASSERT_TRUE(waitProcessing([&] { return engine.Sending() && presses(target, "F2").size() >= 2; }));
    EXPECT_TRUE(presses(target, "F3").empty());

    // Through XTest, as the keyboard would.
    constexpr int kVkControl = 0x11;
    constexpr int kVkF8 = 0x77;
    desktop.platform().input.inject({{InputRecord::Kind::Key, kVkControl, false, {}},
                                     {InputRecord::Kind::Key, kVkF8, false, {}},
                                     {InputRecord::Kind::Key, kVkF8, true, {}},
                                     {InputRecord::Kind::Key, kVkControl, true, {}}});

    ASSERT_TRUE(waitProcessing([&] { return presses(target, "F3").size() >= 3; }));
    // Nothing of the F2 Group after the F3 Group began.
    const double turnedOn = std::stod(presses(target, "F3").front().at("time_ms"));
    for (const LogEntry& e : presses(target, "F2")) EXPECT_LT(std::stod(e.at("time_ms")), turnedOn);
    EXPECT_TRUE(waitProcessing([&] { return playedSoFar(played, chime()); }));
    EXPECT_TRUE(engine.Sending());
    window.StopSending(false);
    window.configuration().SetModified(false);
}

}  // namespace
}  // namespace quill::testing
