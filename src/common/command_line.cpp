#include "common/command_line.h"

#include "common/unicode_text.h"

namespace quill {

namespace {

bool isSwitch(const std::string& argument) {
    return !argument.empty() && (argument[0] == '-' || argument[0] == '/');
}

// On Linux an absolute path begins with "/", so only "-" keeps the next parameter from being
// a switch's value.
bool isValue(const std::string& argument) {
    return !argument.empty() && argument[0] != '-';
}

}  // namespace

bool GetCmdLineValue(const std::vector<std::string>& params, std::string_view switchName,
                     std::string& value) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string& p = params[i];
        if (!isSwitch(p)) continue;
        std::string_view body = std::string_view(p).substr(1);
        std::size_t matched = MatchPrefixIgnoringCase(body, switchName);
        if (matched == std::string_view::npos) continue;
        std::string_view rest = body.substr(matched);
        if (!rest.empty()) {
            if (rest.front() == ':') rest.remove_prefix(1);
            value = std::string(rest);
        } else if (i + 1 < params.size() && isValue(params[i + 1])) {
            value = params[i + 1];
        } else {
            value.clear();
        }
        return true;
    }
    return false;
}

}  // namespace quill
