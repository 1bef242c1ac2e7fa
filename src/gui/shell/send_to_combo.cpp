#include "gui/shell/send_to_combo.h"

#include <algorithm>

#include <QSignalBlocker>

#include "engine/send_to_picking.h"
#include "gui/grids/grid_editors.h"

namespace quill::gui {

SendToCombo::SendToCombo(Windows& windows, std::function<QString()> ownCaption, QWidget* parent)
    : QComboBox(parent), windows_(windows), ownCaption_(std::move(ownCaption)) {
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
        SendToCandidateTitles(windows_, ownCaption_ ? ownCaption_().toStdString() : std::string());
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
