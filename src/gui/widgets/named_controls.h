#pragma once

// Controls made under the names their form gives them (hints and tests find a control by its
// object name), and the colour a control shows for a screen colour.

#include <QColor>
#include <QSpinBox>
#include <QString>

#include "conditions/colour.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace quill::gui {

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// SpinBox: QSpinBox or a class derived from it.
template <typename SpinBox = QSpinBox>
SpinBox* NamedSpinBox(const char* name, int minimum, int maximum, QWidget* parent = nullptr) {
    auto* spin = Named(new SpinBox(parent), name);
    spin->setRange(minimum, maximum);
    return spin;
}

QCheckBox* NamedCheckBox(const char* name, const QString& caption, bool checked = false);

// Not the default of its dialog: Enter stays with the dialog's Ok.
QPushButton* NamedPushButton(const char* name, const QString& caption);

inline QColor ToQColor(Rgb colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

inline Rgb ToRgb(const QColor& colour) {
    return MakeRgb(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                   static_cast<std::uint8_t>(colour.blue()));
}

}  // namespace quill::gui
