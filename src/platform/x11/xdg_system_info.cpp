#include "platform/x11/xdg_system_info.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quill::x11 {

std::string XdgSystemInfo::applicationDataFolder() {
    // XDG says a relative XDG_CONFIG_HOME is to be ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') return config;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return {};
    std::string folder = home;
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder == "/" ? "/.config" : folder + "/.config";
}

}  // namespace quill::x11
