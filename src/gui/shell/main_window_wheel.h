#pragma once

// The mouse wheel anywhere over the main window: while an in-place editor has the focus it
// moves the editor by row; otherwise it does nothing. It never changes or focuses a control it
// merely hovers over (the Instance box, the start/stop key list).

#include <memory>

#include <QObject>

class QWidget;

namespace quill::gui {

class GridEditing;

class MainWindowWheel final : public QObject {
    Q_OBJECT
public:
    // Watches every widget of window, those made later included (the in-place editors).
    MainWindowWheel(QWidget& window, std::shared_ptr<GridEditing> editing);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::shared_ptr<GridEditing> editing_;
};

}  // namespace quill::gui
