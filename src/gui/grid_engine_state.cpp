#include "gui/grid_engine_state.h"

#include "config/settings_user.h"
#include "engine/senders.h"

namespace quill::gui {

bool SendersGridState::Sending() const {
    return FEngine.Sending();
}

int SendersGridState::SendingStatus(int AProfileIdx) const {
    return FEngine.SendingStatus(AProfileIdx);
}

bool SendersGridState::IsValidProfile(int AProfileIdx) const {
    return FConfiguration.IsValidProfile(AProfileIdx);
}

}  // namespace quill::gui
