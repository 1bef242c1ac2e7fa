#pragma once

// Where the program keeps its data: set once at start-up and handed to whoever needs it.

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quill {

class DataFolder {
public:
    static constexpr std::string_view kErrorCaption = "Initialisation Error";
    static constexpr std::string_view kErrorText =
        "Initialization: \"Common Application Data\" folder not found!\rUnable to continue.";

    // The data folder becomes the system's application-data folder + prefix + suffix
    // (start-up passes "" and "/" + the program name). False when the system has no such
    // folder; errorText() then holds the message to show, and the program cannot continue.
    // The folder is not created here; saving a file creates it.
    bool InitDataFolder(SystemInfo& system, std::string_view prefix, std::string_view suffix);

    const std::string& path() const { return path_; }
    const std::string& errorText() const { return error_; }

private:
    std::string path_;
    std::string error_;
};

// The data folder holds the settings file, and with it the proxy password.
inline constexpr unsigned kPrivateFolderMode = 0700;

// True when the folder exists or could be created together with its missing parents; folders
// made here get newFolderMode (the umask applies), existing ones keep theirs.
bool ForceFolder(const std::string& path, unsigned newFolderMode = 0777);

}  // namespace quill
