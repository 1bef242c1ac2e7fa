#include "gui/grids/actions_key_lists.h"

#include "common/key_names.h"
#include "common/quill_error.h"
#include "config/settings_user.h"
#include "hotkeys/hot_key_text.h"

namespace quill::gui {

QStringList PerformListEntries(const TSettingsIO_User& configuration) {
    QStringList entries;
    THotKeyDataList hotKeys;
    try {
        DecodeHotKeyData(configuration.SecondaryHotKeys(), hotKeys);
    } catch (const QuillError&) {
        hotKeys.clear();
    }
    for (const auto& hotKey : hotKeys) entries.append(QString::fromStdString(hotKey->GetDescription(false)));
    for (const auto& profile : configuration.Profiles()) {
        entries.append(QString::fromStdString(profile->GetDescription(true)));
    }
    for (const KeyName& key : KeyNameTable) {
        entries.append(QString::fromUtf8(key.name.data(), static_cast<qsizetype>(key.name.size())));
    }
    return entries;
}

}  // namespace quill::gui
