#include "platform/fake/fake_hot_key_table.h"

namespace quill {

bool FakeHotKeyTable::registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey,
                                     std::string& error) {
    const Combination combination{modifiers, virtualKey};
    error.clear();
    if (auto refusal = refusals_.find(combination); refusal != refusals_.end()) {
        error = refusal->second;
    } else {
        // One holder per combination, as the system grants it; the same (sink, id) re-registering
        // replaces its old combination.
        for (const auto& [holder, held] : registered_) {
            if (held == combination && holder != std::make_pair(sink, id)) {
                error = "Hot key is already registered.";
                break;
            }
        }
    }
    const bool ok = error.empty();
    if (ok) registered_[{sink, id}] = combination;
    log_.push_back(
        FakeHotKeyCall{FakeHotKeyCall::Kind::Register, sink, id, modifiers, virtualKey, ok, error});
    return ok;
}

bool FakeHotKeyTable::unregisterHotKey(HotKeySink* sink, int id, std::string& error) {
    error.clear();
    const bool ok = registered_.erase({sink, id}) != 0;
    if (!ok) error = "Hot key is not registered.";
    log_.push_back(FakeHotKeyCall{FakeHotKeyCall::Kind::Unregister, sink, id, 0, 0, ok, error});
    return ok;
}

std::vector<std::pair<HotKeySink*, int>> FakeHotKeyTable::takeDeliveries() {
    std::vector<std::pair<HotKeySink*, int>> deliveries;
    for (const Combination& press : pending_) {
        for (const auto& [holder, held] : registered_) {
            if (held == press) deliveries.push_back(holder);
        }
    }
    pending_.clear();
    return deliveries;
}

std::optional<FakeHotKeyTable::Combination> FakeHotKeyTable::registration(HotKeySink* sink, int id) const {
    auto it = registered_.find({sink, id});
    if (it == registered_.end()) return std::nullopt;
    return it->second;
}

}  // namespace quill
