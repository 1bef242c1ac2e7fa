#include "config/stored_classes.h"

#include <array>

#include "common/quill_error.h"
#include "config/component_stream.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "config/settings_user_key_send.h"
#include "config/settings_user_profile.h"

namespace quill {
namespace {

constexpr std::string_view kQuillane = "TSettingsIO_Quillane";
constexpr std::string_view kProfile = "TSettingsIO_UserProfile";
constexpr std::string_view kKeySend = "TSettingsIO_UserKeySend";
constexpr std::string_view kUser = "TSettingsIO_User";

template <class T>
std::unique_ptr<StreamedObject> wrap(std::string_view name, std::unique_ptr<T> object) {
    return std::make_unique<StreamedObjectOf<T>>(name, std::move(object));
}

// Settings read from a file must not touch the recent files; a stored Action starts blank,
// without the constructor's defaults.
constexpr std::array<StoredClass, 4> kStoredClasses{{
    {kQuillane, [] { return wrap(kQuillane, TSettingsIO_Quillane::CreateForReading()); }},
    {kProfile, [] { return wrap(kProfile, std::make_unique<TSettingsIO_UserProfile>()); }},
    {kKeySend, [] { return wrap(kKeySend, TSettingsIO_UserKeySend::CreateBlank()); }},
    {kUser, [] { return wrap(kUser, std::make_unique<TSettingsIO_User>()); }},
}};

}  // namespace

std::span<const StoredClass> StoredClasses() {
    return kStoredClasses;
}

std::unique_ptr<StreamedObject> ReadStoredComponent(ByteReader& in) {
    const std::string className = ReadComponentHeader(in);
    const StoredClass* found = nullptr;
    for (const auto& entry : kStoredClasses) {
        if (entry.name == className) found = &entry;
    }
    if (!found) throw QuillError("Class " + className + " not found");
    std::unique_ptr<StreamedObject> object = found->create();
    while (auto name = ReadPropertyName(in)) object->setProperty(*name, ReadValue(in));
    ReadComponentEnd(in);
    return object;
}

}  // namespace quill
