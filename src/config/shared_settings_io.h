#pragma once

// The base of the stored objects (the application settings and a configuration): encrypted
// load and save of the object's component stream and any extra data the class adds.
//
// A stored file is: IV, then AES-256-CBC of [MD5 of the rest][component stream][extra data],
// framed as in cipher_framing.h, under the key PassphraseDigest(pass phrase).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/byte_stream.h"

namespace quill {

class StreamedObject;
class StoredFileLock;

class TSharedSettingsIO {
public:
    virtual ~TSharedSettingsIO() = default;

    // False at the start of every load; True only after a load completed without error.
    bool LoadedFromFile() const { return loadedFromFile_; }

    // Loads into this object. Returns the text to show when the load failed (errMsg, when
    // given, replaces the standard text and is formatted with the same two "%s" arguments:
    // file name and error text); empty on success and when no file exists (nothing is read
    // then). A failure before the stored properties are assigned leaves the object unchanged.
    std::string LoadFromFile(const std::string& fileName, std::string_view password,
                             std::string_view errMsg = {});

    // Writes the object, replacing any old file only once the new one is complete. On
    // failure returns False and, when failureText is given, puts there the text to show
    // (empty when the folder could not be created, which is reported by nothing). heldLock is
    // given when the caller already holds the file's lock (see stored_file_lock.h).
    bool SavedToFile(const std::string& fileName, std::string_view password,
                     std::string* failureText = nullptr, const StoredFileLock* heldLock = nullptr) const;

    // The plaintext after the digest: the component stream, then the extra data.
    std::vector<std::uint8_t> SaveToStream() const;
    // Reads such a plaintext into this object (as a load does after the digest check);
    // throws QuillError.
    void LoadFromStream(std::span<const std::uint8_t> stream);

    // The name a component stream carries for this class.
    virtual std::string_view StreamClassName() const = 0;
    // This object's component stream (see component_stream.h: WriteComponent).
    virtual void WriteComponent(ByteWriter& out) const = 0;

protected:
    TSharedSettingsIO() = default;
    TSharedSettingsIO(const TSharedSettingsIO&) = default;
    TSharedSettingsIO& operator=(const TSharedSettingsIO&) = default;

    // Copies the published properties from source, an object of this class just read from a
    // stream (source.as<T>() gives it).
    virtual void AssignSettings(StreamedObject& source) = 0;
    // Whatever the class stores after its component stream.
    virtual void ReadExtra(ByteReader& in);
    virtual void WriteExtra(ByteWriter& out) const;
    // Runs between writing the new file and putting it in place of the old one. A seam for
    // tests that need a save to fail at that moment.
    virtual void BeforeFileReplaced(const std::filesystem::path& temporaryFile) const;
    // The mode of a file this class creates (the umask applies); a replaced file keeps its own.
    virtual unsigned NewFileMode() const { return 0666; }

private:
    bool loadedFromFile_ = false;
};

}  // namespace quill
