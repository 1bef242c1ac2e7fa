#pragma once

// One entry of the button wizard: an area of the Send To window, its trigger pixel with the
// recorded colour, and the Action's name, modifiers, key and cast time. The colour swatch's
// frame turns green while the live detection sees the colour.

#include <cstdint>

#include <QFrame>

#include "platform/platform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quill::gui {

struct WizardEntryData;

// The frame of a detected entry.
inline const QColor kWizardDetectedColour(130, 192, 39);

class TDizaWizardDialogFrame final : public QFrame {
    Q_OBJECT
public:
    TDizaWizardDialogFrame(QWidget* owner, const Rect& rect, Point hotSpot, Rgb colour, std::uint64_t id,
                           bool showHints);

    std::uint64_t id() const { return id_; }
    const Rect& rect() const { return FRect; }
    Point hotSpot() const { return FHotSpot; }
    Rgb colour() const { return colour_; }
    // Update: a new area, pixel and colour.
    void setPixel(const Rect& rect, Point hotSpot, Rgb colour);
    // What the detect worker needs, copied.
    WizardEntryData data() const;

    bool selected() const { return selected_; }
    // Selects (deselecting every other entry through the dialog) or deselects; with setFocus the
    // name edit takes the focus.
    void SetSelectedState(bool selected, bool setFocus);

    // The dialog's side of the selection: the highlight only.
    void markSelected(bool selected);

    bool detected() const { return detected_; }
    void setDetected(bool detected);

    QLineEdit* NameEdit;
    QCheckBox* ShiftCheckBox;
    QCheckBox* CtrlCheckBox;
    QCheckBox* AltCheckBox;
    QComboBox* KeyEdit;
    QLineEdit* CastTimeEdit;

signals:
    // The user asked for this entry (a click, or the focus entering one of its controls).
    void selectRequested(TDizaWizardDialogFrame* entry, bool setFocus);
    void deselected(TDizaWizardDialogFrame* entry);
    // A field the detect worker uses changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showColour();

    Rect FRect;
    Point FHotSpot;
    Rgb colour_;
    std::uint64_t id_;
    bool selected_ = false;
    bool detected_ = false;
    QFrame* ColorPanel;
    QLabel* ColorLabel;
};

}  // namespace quill::gui
