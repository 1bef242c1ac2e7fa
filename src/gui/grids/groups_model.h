#pragma once

// The Groups grid's model: one row per Group of the configuration, in list order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gui/grids/grid_model.h"

namespace quill {
class TSettingsIO_UserProfile;
}

namespace quill::gui {

class GroupsModel final : public GridModel {
    Q_OBJECT
public:
    // screen resolves system colours of trigger pixels.
    GroupsModel(TSettingsIO_User& configuration, const GridEngineState& engine, Screen& screen,
                QObject* parent = nullptr);

    int itemCount() const override;
    // The ID of the Group at row; empty when there is none.
    std::string profileID(int row) const;
    // The Action On kind of the Group at row.
    int activateOn(int row) const;
    // The status the grid shows: the run-time one while sending, else the stored one.
    int shownStatus(int row) const;
    // Made again only when the Group's pixel fields have changed since the last paint.
    CellSwatch swatch(int row) const;

protected:
    std::string fieldOwnerID() const override { return {}; }
    void moveInList(int from, int to) override;
    QVariant cellData(int row, int column, int role) const override;

private:
    QString displayText(int row, int column) const;
    QString activateOnText(int row) const;
    CellTick activeTick(int row) const;
    CellSwatch makeSwatch(const TSettingsIO_UserProfile& group) const;

    // The fields a row's swatch was made from, checked on each paint.
    struct SwatchCache {
        std::string colorExpression;
        std::int32_t pelColor;
        bool pelColorNot;
        CellSwatch swatch;
    };

    Screen& screen_;
    mutable std::vector<std::optional<SwatchCache>> swatches_;
};

}  // namespace quill::gui
