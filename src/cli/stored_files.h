#pragma once

// Reading and writing the two kinds of stored file for the command line. Every failure throws
// QuillError with the text to show; a write replaces the old file only once the new one is
// complete, so a failed command leaves it as it was.

#include <memory>
#include <string>
#include <string_view>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "config/stored_file_lock.h"

namespace quill::cli {

// The build's pass phrases, unless the command line names one.
std::string_view ConfigurationPassphrase();
std::string_view SettingsPassphrase();

// A file that does not exist is a failure here (unlike the program's own start-up).
void LoadConfiguration(const std::string& fileName, std::string_view passphrase,
                       TSettingsIO_User& configuration);
std::unique_ptr<TSettingsIO_Quillane> LoadSettings(const std::string& fileName, std::string_view passphrase);

// heldLock: the caller holds the file's lock already (a read-modify-write).
void SaveConfiguration(TSettingsIO_User& configuration, const std::string& fileName,
                       std::string_view passphrase, const StoredFileLock* heldLock = nullptr);
void SaveSettings(const TSettingsIO_Quillane& settings, const std::string& fileName,
                  std::string_view passphrase);

// The message for a file that is not there.
std::string FileNotFoundText(const std::string& fileName);

}  // namespace quill::cli
