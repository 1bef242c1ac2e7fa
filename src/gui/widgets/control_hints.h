#pragma once

// Hints on controls: the hint texts shown as rich-text tooltips of limited width that stay up
// for ten seconds, and the switch that shows or hides the hints of one window.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

class QWidget;

namespace quill::gui {

constexpr int kHintMaxWidth = 192;
constexpr int kHintHidePause = 10000;

// The tooltip form of a hint text: rich text, wrapped at kHintMaxWidth pixels when it is
// longer. Empty for an empty text.
QString HintToolTip(const QString& hintText);

// Gives the control the hint of key from the built-in hint texts (no hint for an unknown key).
void SetControlHint(QWidget* control, QStringView key);

// Shows or suppresses the hints of the controls of one window (not of its dialogs, which are
// windows of their own and take the state when they are created). Owned by that window.
class HintSwitch : public QObject {
    Q_OBJECT
public:
    HintSwitch(QWidget* window, bool shown);
    ~HintSwitch() override;
    HintSwitch(const HintSwitch&) = delete;
    HintSwitch& operator=(const HintSwitch&) = delete;

    bool isShown() const { return shown_; }
    void setShown(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool shown_;
};

}  // namespace quill::gui
