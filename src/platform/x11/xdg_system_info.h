#pragma once

#include "platform/platform.h"

namespace quill::x11 {

// The per-user configuration folder: $XDG_CONFIG_HOME, else $HOME/.config.
class XdgSystemInfo final : public SystemInfo {
public:
    std::string applicationDataFolder() override;
};

}  // namespace quill::x11
