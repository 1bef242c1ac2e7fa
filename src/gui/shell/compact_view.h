#pragma once

// The compact view: a small topmost tool window with only the start/stop button and the
// notification text, standing in for the main window while that is hidden.

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace quill::gui {

class CompactViewForm final : public QWidget {
    Q_OBJECT
public:
    CompactViewForm();

    QPushButton* activeButton() const { return ActiveButton; }
    QLabel* sentLabel() const { return SentLabel; }
    QFrame* statusBar() const { return StatusBar; }
    QToolButton* compactViewButton() const { return CompactView; }

signals:
    void startStopClicked();
    // The window has closed; the main window shows itself again.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* CompactView;
    QPushButton* ActiveButton;
    QFrame* StatusBar;
    QLabel* SentLabel;
};

}  // namespace quill::gui
