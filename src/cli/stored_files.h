#pragma once

// Reading and writing the two kinds of stored file for the command line. Every failure throws
// QuillError with the text to show; a write replaces the old file only once the new one is
// complete, so a failed command leaves it as it was.

#include <memory>
#include <string>
#include <string_view>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"

namespace quill::cli {

// The build's pass phrases, unless the command line names one.
std::string_view ConfigurationPassphrase();
std::string_view SettingsPassphrase();

// A file that does not exist is a failure here (unlike the program's own start-up).
void LoadConfiguration(const std::string& AFileName, std::string_view APassphrase,
                       TSettingsIO_User& AConfiguration);
std::unique_ptr<TSettingsIO_Quillane> LoadSettings(const std::string& AFileName,
                                                   std::string_view APassphrase);

void SaveConfiguration(TSettingsIO_User& AConfiguration, const std::string& AFileName,
                       std::string_view APassphrase);
void SaveSettings(const TSettingsIO_Quillane& ASettings, const std::string& AFileName,
                  std::string_view APassphrase);

// The message for a file that is not there.
std::string FileNotFoundText(const std::string& AFileName);

}  // namespace quill::cli
