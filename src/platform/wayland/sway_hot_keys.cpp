#include "platform/wayland/sway_hot_keys.h"

#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/keysyms/virtual_keysyms.h"

namespace quill {

namespace {

using Json = nlohmann::json;

// Numbers the bindings of all instances in the process, so no two share a command.
std::atomic<int> nextTag{1};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A combination as a set of modifiers and a key name; modifiers the program never binds
// (the logo key, Mod3, ...) get a bit of their own, so they never equal one of its hot keys.
struct Chord {
    int modifiers = 0;
    std::string key;
    bool operator==(const Chord&) const = default;
};
constexpr int kOtherModifier = 8;

Chord ChordOf(const std::string& combination) {
    Chord chord;
    std::size_t start = 0;
    for (std::size_t plus = combination.find('+'); plus != std::string::npos;
         plus = combination.find('+', start)) {
        const std::string name = Lower(combination.substr(start, plus - start));
        if (name == "shift")
            chord.modifiers |= kHotShift;
        else if (name == "ctrl" || name == "control")
            chord.modifiers |= kHotCtrl;
        else if (name == "alt" || name == "mod1")
            chord.modifiers |= kHotAlt;
        else
            chord.modifiers |= kOtherModifier;
        start = plus + 1;
    }
    chord.key = Lower(combination.substr(start));
    return chord;
}

// Replaces the configuration's variables, longest name first so "$mod" leaves "$modifier" alone.
std::string Expand(std::string text, const std::map<std::string, std::string, std::greater<>>& variables) {
    for (int pass = 0; pass < 8 && text.find('$') != std::string::npos; ++pass)
        for (const auto& [name, value] : variables)
            for (std::size_t at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + value.size()))
                text.replace(at, name.size(), value);
    return text;
}

// The combination of a binding: the first word after the command's flags.
std::string CombinationOf(std::istringstream& words) {
    std::string word;
    while (words >> word)
        if (!word.starts_with("--")) return word;
    return {};
}

}  // namespace

std::string SwayCombination(int modifiers, int virtualKey) {
    const std::uint32_t keysym = keysymForVirtualKey(virtualKey);
    char name[64];
    if (keysym == XKB_KEY_NoSymbol || xkb_keysym_get_name(keysym, name, sizeof name) <= 0) return {};
    std::string combination;
    if (modifiers & kHotCtrl) combination += "Ctrl+";
    if (modifiers & kHotAlt) combination += "Alt+";
    if (modifiers & kHotShift) combination += "Shift+";
    return combination + name;
}

bool SwayConfigBinds(const std::string& config, const std::string& combination) {
    const Chord wanted = ChordOf(combination);
    std::map<std::string, std::string, std::greater<>> variables;
    // The blocks open around a line: the default mode's bindings are outside all blocks, or one
    // a line in a "bindsym" block; "mode" blocks hold other modes', "bar" ones the bar's buttons.
    std::vector<std::string> blocks;
    std::istringstream lines(config);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) continue;
        if (first == "}") {
            if (!blocks.empty()) blocks.pop_back();
            continue;
        }
        const std::size_t last = line.find_last_not_of(" \t\r");
        const bool opens = line[last] == '{';
        std::string bound;
        if (blocks.size() == 1 && blocks.front() == "bindsym") {
            std::istringstream binding(line);
            bound = CombinationOf(binding);
        } else if (blocks.empty() && first == "bindsym" && !opens) {
            bound = CombinationOf(words);
        } else if (first == "set") {
            std::string name, value;
            if (words >> name && name.starts_with('$')) {
                std::getline(words >> std::ws, value);
                variables[name] = Expand(value, variables);
            }
        }
        if (opens) blocks.push_back(first);
        if (!bound.empty() && ChordOf(Expand(bound, variables)) == wanted) return true;
    }
    return false;
}

std::unique_ptr<SwayHotKeys> SwayHotKeys::connect() {
    auto commands = SwayIpc::connect();
    auto events = SwayIpc::connect();
    if (!commands || !events || !events->subscribe(R"(["binding"])")) return nullptr;
    return std::make_unique<SwayHotKeys>(std::move(commands), std::move(events));
}

SwayHotKeys::SwayHotKeys(std::unique_ptr<SwayIpc> commands, std::unique_ptr<SwayIpc> events)
    : commands_(std::move(commands)),
      events_(std::move(events)),
      commandPrefix_("nop quillane-hotkey " + std::to_string(getpid()) + "-") {}

SwayHotKeys::~SwayHotKeys() {
    std::string error;
    for (const Registration& r : registrations_)
        if (!r.combination.empty()) commands_->command("unbindsym --no-repeat " + r.combination, error);
}

bool SwayHotKeys::registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey,
                                 std::string& error) {
    // Modifiers without a key: accepted as the stored format has them, with nothing to bind,
    // since no press can match it.
    const std::string combination =
        virtualKey == 0 && modifiers != 0 ? std::string() : SwayCombination(modifiers, virtualKey);
    if (combination.empty() && virtualKey != 0) {
        error = "The keyboard has no key for this hot key.";
        return false;
    }
    for (const Registration& r : registrations_) {
        if ((r.sink == sink && r.id == id) || (!combination.empty() && r.combination == combination)) {
            error = "Hot key is already registered.";
            return false;
        }
    }
    if (combination.empty()) {
        registrations_.push_back({sink, id, {}, {}});
        return true;
    }
    // sway replaces a binding of the same combination without a word: look in its configuration
    // first. (Bindings other programs made at run time are not listed anywhere.)
    if (const auto reply = commands_->request(SwayIpc::kGetConfig, {})) {
        const Json config = Json::parse(*reply, nullptr, false);
        const auto text = config.is_object() ? config.find("config") : config.end();
        if (config.is_object() && text != config.end() && text->is_string() &&
            SwayConfigBinds(text->get<std::string>(), combination)) {
            error = "Hot key is already registered by another program.";
            return false;
        }
    }
    const std::string command = commandPrefix_ + std::to_string(nextTag++);
    if (!commands_->command("bindsym --no-repeat " + combination + " " + command, error)) return false;
    registrations_.push_back({sink, id, combination, command});
    return true;
}

bool SwayHotKeys::unregisterHotKey(HotKeySink* sink, int id, std::string& error) {
    const auto found = std::find_if(registrations_.begin(), registrations_.end(),
                                    [&](const Registration& r) { return r.sink == sink && r.id == id; });
    if (found == registrations_.end()) {
        error = "Hot key is not registered.";
        return false;
    }
    const std::string combination = found->combination;
    registrations_.erase(found);
    return combination.empty() || commands_->command("unbindsym --no-repeat " + combination, error);
}

void SwayHotKeys::dispatchPending() {
    std::vector<std::pair<HotKeySink*, int>> pressed;
    for (const std::string& payload : events_->takeEvents(SwayIpc::kBindingEvent)) {
        const Json event = Json::parse(payload, nullptr, false);
        if (!event.is_object() || event.value("change", Json()) != "run") continue;
        const auto binding = event.find("binding");
        if (binding == event.end() || !binding->is_object()) continue;
        const Json command = binding->value("command", Json());
        for (const Registration& r : registrations_)
            if (!r.command.empty() && command == r.command) pressed.emplace_back(r.sink, r.id);
    }
    // A sink may unregister hot keys when told.
    for (const auto& [sink, id] : pressed) sink->hotKeyPressed(id);
}

int SwayHotKeys::eventDescriptor() {
    return events_->descriptor();
}

}  // namespace quill
