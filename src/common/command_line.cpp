#include "common/command_line.h"

#include "common/unicode_text.h"

namespace quill {

namespace {

bool isSwitch(const std::string& p) {
    return !p.empty() && (p[0] == '-' || p[0] == '/');
}

// On Linux an absolute path begins with "/", so only "-" keeps the next parameter from being
// a switch's value.
bool isValue(const std::string& p) {
    return !p.empty() && p[0] != '-';
}

}  // namespace

bool GetCmdLineValue(const std::vector<std::string>& AParams, std::string_view ASwitch, std::string& AValue) {
    for (std::size_t i = 0; i < AParams.size(); ++i) {
        const std::string& p = AParams[i];
        if (!isSwitch(p)) continue;
        std::string_view body = std::string_view(p).substr(1);
        std::size_t matched = MatchPrefixIgnoringCase(body, ASwitch);
        if (matched == std::string_view::npos) continue;
        std::string_view rest = body.substr(matched);
        if (!rest.empty()) {
            if (rest.front() == ':') rest.remove_prefix(1);
            AValue = std::string(rest);
        } else if (i + 1 < AParams.size() && isValue(AParams[i + 1])) {
            AValue = AParams[i + 1];
        } else {
            AValue.clear();
        }
        return true;
    }
    return false;
}

}  // namespace quill
