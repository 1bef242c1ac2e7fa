#pragma once

// The Perform list of the Actions grid: the configuration's status hot keys, then its Groups,
// then the key and button names.

#include <QStringList>

namespace quill {
class TSettingsIO_User;
}

namespace quill::gui {

// Status hot keys whose text cannot be read are left out of the list.
QStringList PerformListEntries(const TSettingsIO_User& configuration);

}  // namespace quill::gui
