#pragma once

// The Actions grid's model: one row per Action of the selected Group, in occurrence order.

#include <string>

#include "gui/grids/grid_model.h"

namespace quill::gui {

class ActionsModel final : public GridModel {
    Q_OBJECT
public:
    ActionsModel(TSettingsIO_User& configuration, const GridEngineState& engine, QObject* parent = nullptr);

    // The Group whose Actions the grid shows (empty: none); the grid shows them anew.
    void setProfileID(std::string id);
    const std::string& profileID() const { return profileID_; }
    int itemCount() const override;

protected:
    std::string fieldOwnerID() const override { return profileID_; }
    void moveInList(int from, int to) override;
    QVariant cellData(int row, int column, int role) const override;

private:
    QString displayText(int row, int column) const;
    CellTick activeTick(int row) const;

    std::string profileID_;
};

}  // namespace quill::gui
