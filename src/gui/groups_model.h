#pragma once

// The Groups grid's model: one row per Group of the configuration, in list order.

#include <string>

#include "gui/grid_model.h"

namespace quill::gui {

class GroupsModel final : public GridModel {
    Q_OBJECT
public:
    // AScreen resolves system colours of trigger pixels.
    GroupsModel(TSettingsIO_User& AConfiguration, const GridEngineState& AEngine, Screen& AScreen,
                QObject* AParent = nullptr);

    int itemCount() const override;
    // The ID of the Group at ARow; empty when there is none.
    std::string profileID(int ARow) const;
    // The Action On kind of the Group at ARow.
    int activateOn(int ARow) const;
    // The status the grid shows: the run-time one while sending, else the stored one.
    int shownStatus(int ARow) const;
    CellSwatch swatch(int ARow) const;

protected:
    std::string fieldOwnerID() const override { return {}; }
    void moveInList(int AFrom, int ATo) override;
    QVariant cellData(int ARow, int AColumn, int ARole) const override;

private:
    QString displayText(int ARow, int AColumn) const;
    QString activateOnText(int ARow) const;
    CellTick activeTick(int ARow) const;

    Screen& FScreen;
};

}  // namespace quill::gui
