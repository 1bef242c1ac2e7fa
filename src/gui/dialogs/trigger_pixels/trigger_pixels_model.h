#pragma once

// The rows of the Trigger Pixel(s) dialog's grid: the dialog's own list of pixels, edited in
// place through the grids' model interface. And and Or stay exclusive: ticking one clears the
// other; the first pixel has no link, so its And and Or cells open no editor.

#include <vector>

#include "conditions/trigger_pixel_record.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_columns.h"
#include "gui/grids/grid_model.h"

namespace quill::gui {

class TriggerPixelsModel final : public GridModel {
    Q_OBJECT
public:
    // The configuration is only what the grids' model is made with; no field of it is read or
    // written through this model.
    TriggerPixelsModel(TSettingsIO_User& configuration, std::vector<TColorData>& pixels, Screen& screen,
                       QObject* parent = nullptr);

    int itemCount() const override { return static_cast<int>(pixels_.size()); }
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    quill::FieldValue readField(TSettingsIO_User_Field field, int row) const override;
    void writeField(TSettingsIO_User_Field field, int row, const quill::FieldValue& value) override;
    // The dialog's field writer: numbers as TriggerPixelField.
    void writePixelField(int row, TriggerPixelField field, int value);

    std::vector<TColorData>& pixels() const { return pixels_; }

signals:
    // A field of the pixel at row was written by an editor or by the dialog.
    void pixelFieldWritten(int row, int field);
    // The same, by the user in an in-place editor.
    void editorWrote(int row, int field);

protected:
    std::string fieldOwnerID() const override { return {}; }
    void moveInList(int from, int to) override;
    QVariant cellData(int row, int column, int role) const override;

private:
    std::vector<TColorData>& pixels_;
    Screen& screen_;
};

}  // namespace quill::gui
