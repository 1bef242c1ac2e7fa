#pragma once

// The classes a component stream may name, as a fixed table: a class name read from a stream
// becomes a new object of that class, made as a stored file makes it.

#include <memory>
#include <span>
#include <string_view>

#include "config/byte_stream.h"
#include "config/streamed_object.h"

namespace quill {

struct StoredClass {
    std::string_view name;
    std::unique_ptr<StreamedObject> (*create)();
};

// TSettingsIO_Quillane, TSettingsIO_UserProfile, TSettingsIO_UserKeySend, TSettingsIO_User.
std::span<const StoredClass> StoredClasses();

// Reads one whole component stream: the object with its class defaults, then each stored
// property set through its setter in stream order. Throws QuillError for a bad signature, an
// unknown class, a property the class does not publish, a value that does not fit, and
// truncated data.
std::unique_ptr<StreamedObject> ReadStoredComponent(ByteReader& in);

}  // namespace quill
