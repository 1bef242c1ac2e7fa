#include "gui/grid_engine_state.h"

#include <QObject>

#include "config/settings_user.h"
#include "engine/senders.h"

namespace quill::gui {

ValidityPerPass::ValidityPerPass(const TSettingsIO_User& AConfiguration)
    : FConfiguration(AConfiguration), FContext(std::make_unique<QObject>()) {}

ValidityPerPass::~ValidityPerPass() = default;

bool ValidityPerPass::IsValidProfile(int AProfileIdx) const {
    if (!FAnswer) {
        FAnswer = FConfiguration.IsValidProfile(AProfileIdx);
        // Forgotten once control is back in the event loop: the next paint looks again.
        QMetaObject::invokeMethod(
            FContext.get(), [this] { FAnswer.reset(); }, Qt::QueuedConnection);
    }
    return *FAnswer;
}

bool SendersGridState::Sending() const {
    return FEngine.Sending();
}

int SendersGridState::SendingStatus(int AProfileIdx) const {
    return FEngine.SendingStatus(AProfileIdx);
}

bool SendersGridState::IsValidProfile(int AProfileIdx) const {
    return FValidity.IsValidProfile(AProfileIdx);
}

}  // namespace quill::gui
