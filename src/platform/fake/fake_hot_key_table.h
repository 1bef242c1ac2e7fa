#pragma once

// Global hot keys of the fake desktop: who holds which combination, which combinations the
// "system" refuses, and presses waiting for dispatch. Not thread-safe; FakeDesktop guards it.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake/fake_records.h"
#include "platform/platform.h"

namespace quill {

class FakeHotKeyTable {
public:
    using Combination = std::pair<int, int>;  // modifiers, virtual key

    bool registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey, std::string& error);
    bool unregisterHotKey(HotKeySink* sink, int id, std::string& error);

    void refuse(int modifiers, int virtualKey, std::string reason) {
        refusals_[{modifiers, virtualKey}] = std::move(reason);
    }
    void allow(int modifiers, int virtualKey) { refusals_.erase({modifiers, virtualKey}); }

    void press(int modifiers, int virtualKey) { pending_.push_back({modifiers, virtualKey}); }
    std::size_t pendingCount() const { return pending_.size(); }
    // Empties the queue; each press goes to whoever holds its combination now.
    std::vector<std::pair<HotKeySink*, int>> takeDeliveries();

    std::optional<Combination> registration(HotKeySink* sink, int id) const;
    const std::vector<FakeHotKeyCall>& log() const { return log_; }

private:
    std::map<std::pair<HotKeySink*, int>, Combination> registered_;
    std::map<Combination, std::string> refusals_;
    std::deque<Combination> pending_;
    std::vector<FakeHotKeyCall> log_;
};

}  // namespace quill
