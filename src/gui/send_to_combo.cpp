#include "gui/send_to_combo.h"

#include <algorithm>

#include <QSignalBlocker>

#include "engine/send_to_picking.h"
#include "gui/grid_editors.h"

namespace quill::gui {

SendToCombo::SendToCombo(Windows& AWindows, std::function<QString()> AOwnCaption, QWidget* AParent)
    : QComboBox(AParent), FWindows(AWindows), FOwnCaption(std::move(AOwnCaption)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

void SendToCombo::showPopup() {
    FillFromWindows();
    QComboBox::showPopup();
}

void SendToCombo::FillFromWindows() {
    const QString text = currentText();
    const std::vector<std::string> titles =
        SendToCandidateTitles(FWindows, FOwnCaption ? FOwnCaption().toStdString() : std::string());
    int widest = 0;
    {
        // Refilling the list is not an edit of the Send To text.
        const QSignalBlocker blocker(this);
        clear();
        const QFontMetrics metrics(window()->font());
        for (const std::string& title : titles) {
            const QString item = QString::fromStdString(title);
            addItem(item);
            widest = std::max(widest, metrics.horizontalAdvance(item));
        }
        setCurrentIndex(-1);
        setEditText(text);
    }
    InitComboDropDown(this, widest);
}

}  // namespace quill::gui
