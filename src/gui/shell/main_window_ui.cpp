#include "gui/shell/main_window_ui.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include "common/key_names.h"
#include "gui/dialogs/hot_keys/hot_key_validators.h"
#include "gui/shell/send_to_combo.h"
#include "gui/shell/shell_glyphs.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/gui_resources.h"
#include "gui/widgets/named_controls.h"

namespace quill::gui {
namespace {

constexpr int kSideMargin = 8;

QAction* namedAction(QMenu* menu, const QString& text, const char* name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

QGroupBox* captionedPanel(const QString& caption, const char* name) {
    auto* panel = Named(new QGroupBox(caption), name);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(3, 0, 3, 2);
    layout->setSpacing(3);
    return panel;
}

void fillStartStopKeys(QComboBox* combo) {
    int widest = 0;
    const QFontMetrics metrics(combo->font());
    for (const QString& name : HotKeyKeyNames()) {
        combo->addItem(name);
        widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    combo->view()->setMinimumWidth(widest + 2 * combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

}  // namespace

void MainWindowUi::setupUi(QMainWindow* window, Windows& windows) {
    // The splitter's grip and the button icons are built-in files.
    EnsureGuiResources();
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(kSideMargin, 4, kSideMargin, 0);
    column->setSpacing(4);

    TopPanel = Named(new QWidget, "TopPanel");
    TopPanel->setFixedHeight(46);
    // The designed 8 points: at the window's least width the stock fonts' larger default would
    // squeeze the start/stop hot key boxes to their first letters.
    UseDesignedFont(TopPanel);
    auto* row = new QHBoxLayout(TopPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    ActiveButton = Named(new QPushButton, "ActiveButton");
    ActiveButton->setFixedSize(46, 46);
    ActiveButton->setIconSize(QSize(32, 32));
    row->addWidget(ActiveButton);

    SendToPanel = captionedPanel(QStringLiteral("Send To"), "SendToPanel");
    SendToComboBox =
        Named(new SendToCombo(windows, [window] { return window->windowTitle(); }), "SendToCombo");
    SendToPanel->layout()->addWidget(SendToComboBox);
    row->addWidget(SendToPanel);

    SendToFind = Named(new QToolButton, "SendToFind");
    SendToFind->setFixedSize(32, 31);
    SendToFind->setIcon(FindGlyph());
    SendToFind->setIconSize(QSize(20, 20));
    row->addWidget(SendToFind, 0, Qt::AlignBottom);

    InstancePanel = captionedPanel(QStringLiteral("Instance"), "InstancePanel");
    SendToInstEdit = Named(new QSpinBox, "SendToInstEdit");
    SendToInstEdit->setRange(1, 99);
    SendToInstEdit->setValue(1);
    SendToInstEdit->setAlignment(Qt::AlignCenter);
    // Stepped by its arrows only.
    if (auto* edit = SendToInstEdit->findChild<QLineEdit*>()) edit->setReadOnly(true);
    InstancePanel->layout()->addWidget(SendToInstEdit);
    row->addWidget(InstancePanel);

    WizardButton = Named(new QPushButton(QStringLiteral(" Wizard ")), "WizardButton");
    // As wide as its caption, not the style's least button width.
    WizardButton->setFixedWidth(WizardButton->fontMetrics().horizontalAdvance(WizardButton->text()) + 12);
    row->addWidget(WizardButton, 0, Qt::AlignBottom);

    StartStopPanel = captionedPanel(QStringLiteral("Start / Stop Hot key"), "StartStopPanel");
    StartStopShift = Named(new QCheckBox(QStringLiteral("Shift")), "StartStopShift");
    StartStopCtrl = Named(new QCheckBox(QStringLiteral("Ctrl")), "StartStopCtrl");
    StartStopAlt = Named(new QCheckBox(QStringLiteral("Alt")), "StartStopAlt");
    StartStopCombo = Named(new QComboBox, "StartStopCombo");
    StartStopCombo->setEditable(true);
    StartStopCombo->setInsertPolicy(QComboBox::NoInsert);
    StartStopCombo->setCompleter(nullptr);
    StartStopCombo->setMaxVisibleItems(20);
    // The list is as wide as its entries; the box itself takes what the panel leaves.
    StartStopCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    StartStopCombo->setMinimumContentsLength(3);
    StartStopCombo->setValidator(new OneTypedCharValidator(StartStopCombo));
    fillStartStopKeys(StartStopCombo);
    StartStopCombo->setCurrentIndex(-1);
    for (QWidget* w : {static_cast<QWidget*>(StartStopShift), static_cast<QWidget*>(StartStopCtrl),
                       static_cast<QWidget*>(StartStopAlt)}) {
        StartStopPanel->layout()->addWidget(w);
    }
    StartStopPanel->layout()->addWidget(StartStopCombo);
    static_cast<QHBoxLayout*>(StartStopPanel->layout())->setStretch(3, 1);
    row->addWidget(StartStopPanel, 1);
    column->addWidget(TopPanel);

    Splitter = Named(new QSplitter(Qt::Vertical), "Splitter");
    Splitter->setHandleWidth(kSplitterHeight);
    Splitter->setChildrenCollapsible(false);
    Splitter->setStyleSheet(kActiveSplitterStyle);
    column->addWidget(Splitter, 1);

    StatusBar = Named(new QFrame, "StatusBar");
    StatusBar->setFixedHeight(20);
    StatusBar->setFrameShape(QFrame::StyledPanel);
    StatusBar->setAutoFillBackground(true);
    QPalette statusPalette = StatusBar->palette();
    statusPalette.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    StatusBar->setPalette(statusPalette);
    auto* statusRow = new QHBoxLayout(StatusBar);
    statusRow->setContentsMargins(4, 0, 4, 1);
    SentLabel = Named(new QLabel, "SentLabel");
    SentLabel->setTextFormat(Qt::PlainText);
    SentLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    SentLabel->setMinimumWidth(1);
    statusRow->addWidget(SentLabel, 1);
    column->addWidget(StatusBar);

    window->setCentralWidget(central);

    QMenuBar* bar = window->menuBar();
    FileMenu = Named(bar->addMenu(QStringLiteral("File")), "FileMenu");
    NewItem = namedAction(FileMenu, QStringLiteral("New"), "NewItem");
    NewItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    OpenItem = namedAction(FileMenu, QStringLiteral("Open..."), "OpenItem");
    OpenItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveItem = namedAction(FileMenu, QStringLiteral("Save"), "SaveItem");
    SaveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAsItem = namedAction(FileMenu, QStringLiteral("Save As..."), "SaveAsItem");
    RecentSeparator = FileMenu->addSeparator();
    RecentSeparator->setObjectName(QStringLiteral("RecentSeparator"));
    ExitItem = namedAction(FileMenu, QStringLiteral("Exit"), "ExitItem");

    OptionsMenu = Named(bar->addMenu(QStringLiteral("Options")), "OptionsMenu");
    ImportItem = namedAction(OptionsMenu, QStringLiteral("Import..."), "ImportItem");
    ExportItem = namedAction(OptionsMenu, QStringLiteral("Export..."), "ExportItem");
    OptionsMenu->addSeparator();
    ShowHintsItem = namedAction(OptionsMenu, QStringLiteral("Show Hints"), "ShowHintsItem");
    ShowHintsItem->setCheckable(true);
    StayOnTopItem = namedAction(OptionsMenu, QStringLiteral("Stay On Top"), "StayOnTopItem");
    StayOnTopItem->setCheckable(true);
    OptionsMenu->addSeparator();
    PreferencesItem = namedAction(OptionsMenu, QStringLiteral("Preferences..."), "PreferencesItem");

    HelpMenu = Named(bar->addMenu(QStringLiteral("Help")), "HelpMenu");
    HelpTopicsItem = namedAction(HelpMenu, QStringLiteral("Help Topics"), "HelpTopicsItem");
    HelpTopicsItem->setShortcut(QKeySequence(Qt::Key_F1));
    HelpMenu->addSeparator();
    HomePageItem = namedAction(HelpMenu, QString(), "HomePageItem");
    DiscordItem = namedAction(HelpMenu, QStringLiteral("Discord Channel"), "DiscordItem");
    GuidesItem = namedAction(HelpMenu, QStringLiteral("PDF Guides"), "GuidesItem");
    HelpMenu->addSeparator();
    UpdatesItem = namedAction(HelpMenu, QStringLiteral("Updates..."), "UpdatesItem");
    AboutItem = namedAction(HelpMenu, QStringLiteral("About..."), "AboutItem");

    // Stands in for the button on the title bar, which belongs to the window manager here.
    CompactView = Named(new QToolButton, "CompactView");
    CompactView->setIcon(CompactViewGlyph());
    CompactView->setAutoRaise(true);
    CompactView->setFixedHeight(22);
    bar->setCornerWidget(CompactView, Qt::TopRightCorner);
}

}  // namespace quill::gui
