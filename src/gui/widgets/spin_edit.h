#pragma once

// A spin box whose text stays as the user left it: an emptied or unfinished number is kept when
// the focus leaves or Enter is pressed, so that the dialog's Ok can name the field instead of the
// box quietly putting its last value back.

#include <optional>

#include <QSpinBox>

namespace quill::gui {

class SpinEdit final : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // What the text holds as an integer; none when it holds none.
    std::optional<int> integer() const;
    // Shows value, also one beyond the range (a damaged stored text).
    void setInteger(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quill::gui
