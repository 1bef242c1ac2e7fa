#include "gui/grids/grid_engine_state.h"

#include <QObject>

#include "config/settings_user.h"
#include "engine/senders.h"

namespace quill::gui {

ValidityPerPass::ValidityPerPass(const TSettingsIO_User& configuration)
    : configuration_(configuration), context_(std::make_unique<QObject>()) {}

ValidityPerPass::~ValidityPerPass() = default;

bool ValidityPerPass::IsValidProfile(int profileIdx) const {
    if (!answer_) {
        answer_ = configuration_.IsValidProfile(profileIdx);
        // Forgotten once control is back in the event loop: the next paint looks again.
        QMetaObject::invokeMethod(
            context_.get(), [this] { answer_.reset(); }, Qt::QueuedConnection);
    }
    return *answer_;
}

bool SendersGridState::Sending() const {
    return engine_.Sending();
}

int SendersGridState::SendingStatus(int profileIdx) const {
    return engine_.SendingStatus(profileIdx);
}

bool SendersGridState::IsValidProfile(int profileIdx) const {
    return validity_.IsValidProfile(profileIdx);
}

}  // namespace quill::gui
