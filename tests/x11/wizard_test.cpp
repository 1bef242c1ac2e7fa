// The Group/Action Wizard against a real X server and the practice target: three of the
// target's ability buttons marked in the wizard (its workers reading and pressing in the real
// window) become three Groups, and quillane-cli run of the saved configuration presses each
// button's key only while the button shows its ready colour.

// Qt's headers and the dialogs' before Xlib's (its macros break Qt's).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "config/configuration_file.h"
#include "config/passphrases.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/dialogs/wizard/wizard_command.h"
#include "gui/dialogs/wizard/wizard_dialog.h"
#include "gui/dialogs/wizard/wizard_entry.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_deps.h"
#include "gui/grids/grid_engine_state.h"
#include "gui/grids/groups_panel.h"
#include "gui/pointing/send_to_target.h"
#include "scripted_prompter.h"
#include "support/x11_fixture.h"

namespace quill::testing {
namespace {

constexpr const char* kTitle = "Quillane Practice Target";
// The target's ability buttons 1, 2 and 3 and their ready colours (RGB).
constexpr int kButtonLeft = 10, kButtonTop = 10, kButtonSize = 48, kButtonStep = 56;
constexpr unsigned kReady[] = {0xE04040, 0x40C040, 0x4080F0};
constexpr int kCooldownMs = 1500;

class IdleEngine final : public gui::GridEngineState {
public:
    bool Sending() const override { return false; }
    int SendingStatus(int) const override { return 0; }
    bool IsValidProfile(int) const override { return true; }
};

class WizardTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", "640x120+120+90"});
        ASSERT_TRUE(bringToFront(target->window()));
    }
    void TearDown() override {
        target.reset();
        X11Fixture::TearDown();
    }
    std::unique_ptr<TargetProcess> target;
};

TEST_F(WizardTest, MarkedButtonsBecomeGroupsThatPressOnlyWhileTheButtonIsReady) {
    TSettingsIO_Quillane settings;
    gui::test::ScriptedPrompter prompter;
    TSettingsIO_User configuration;
    configuration.SetSendToName(kTitle);
    {
        gui::SendToTarget sendTo(desktop->platform(), kTitle, 1);
        gui::TDizaWizardDialog wizard(nullptr, sendTo, settings, prompter);
        wizard.show();
        for (int i = 0; i < 3; ++i) {
            wizard.PosSizeLeft->setValue(kButtonLeft + i * kButtonStep);
            wizard.PosSizeTop->setValue(kButtonTop);
            wizard.PosSizeWidth->setValue(kButtonSize);
            wizard.PosSizeHeight->setValue(kButtonSize);
            // The preview worker reads the button's colour under the pixel.
            ASSERT_TRUE(waitUntil([&] {
                QApplication::processEvents();
                return wizard.triggerColour() == bgr(kReady[i]);
            })) << "button "
                << i + 1;
            wizard.AddButtonClick();
            gui::TDizaWizardDialogFrame* entry = wizard.entries().back();
            entry->NameEdit->setText(QStringLiteral("Ability %1").arg(i + 1));
            entry->KeyEdit->setEditText(QString::number(i + 1));
            entry->CastTimeEdit->setText(QStringLiteral("0"));
        }
        // The live run presses a ready button's key in the target.
        EXPECT_FALSE(target
                         ->waitForEntry([](const LogEntry& e) {
                             return e.at("event") == "key" && e.at("keysym") == "2" && e.at("down") == "true";
                         })
                         .empty());
        wizard.OkButton->click();
        ASSERT_TRUE(wizard.workersStopped());

        IdleEngine engine;
        gui::GridDeps deps{configuration, settings, engine, prompter, desktop->platform(), {}, {}, {}};
        gui::GroupsPanel groups(deps);
        gui::ActionsPanel actions(deps, groups);
        ASSERT_EQ(gui::GenerateWizardGroups(wizard.entries(), groups, configuration), 3);
    }
    ASSERT_EQ(configuration.Profiles().size(), std::size_t{3});
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("wizard.quillane")).toStdString();
    ConfigurationFile stored(configuration);
    ASSERT_TRUE(stored.SavedToFile(file, quill::build::kConfigPassphrase));

    const std::size_t before = target->log().size();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(QUILL_CLI_PATH), {QStringLiteral("run"), QString::fromStdString(file)});
    ASSERT_TRUE(run.waitForStarted());
    // Each key's presses under the run, in arrival order (the target's clock, in ms).
    std::map<std::string, std::vector<double>> presses;
    const bool enough = waitUntil(
        [&] {
            presses.clear();
            const std::vector<LogEntry> log = target->log();
            for (std::size_t i = before; i < log.size(); ++i) {
                const LogEntry& e = log[i];
                if (e.at("event") == "key" && e.at("down") == "true")
                    presses[e.at("keysym")].push_back(std::stod(e.at("time_ms")));
            }
            for (const char* key : {"1", "2", "3"})
                if (presses[key].size() < 2) return false;
            return true;
        },
        30000);
    run.terminate();
    run.waitForFinished(5000);
    ASSERT_TRUE(enough) << run.readAllStandardError().toStdString();
    for (const auto& [key, times] : presses) {
        ASSERT_TRUE(key == "1" || key == "2" || key == "3") << "unexpected key " << key;
        // A press greys the button for the cooldown: the next comes only once it is ready again.
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_GE(times[i] - times[i - 1], kCooldownMs - 20) << "key " << key << " press " << i;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.texts().join(' ').toStdString();
}

}  // namespace
}  // namespace quill::testing
