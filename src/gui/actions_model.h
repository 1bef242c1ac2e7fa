#pragma once

// The Actions grid's model: one row per Action of the selected Group, in occurrence order.

#include <string>

#include "gui/grid_model.h"

namespace quill::gui {

class ActionsModel final : public GridModel {
    Q_OBJECT
public:
    ActionsModel(TSettingsIO_User& AConfiguration, const GridEngineState& AEngine,
                 QObject* AParent = nullptr);

    // The Group whose Actions the grid shows (empty: none); the grid shows them anew.
    void setProfileID(std::string AID);
    const std::string& profileID() const { return FProfileID; }
    int itemCount() const override;

protected:
    std::string fieldOwnerID() const override { return FProfileID; }
    void moveInList(int AFrom, int ATo) override;
    QVariant cellData(int ARow, int AColumn, int ARole) const override;

private:
    QString displayText(int ARow, int AColumn) const;
    CellTick activeTick(int ARow) const;

    std::string FProfileID;
};

}  // namespace quill::gui
