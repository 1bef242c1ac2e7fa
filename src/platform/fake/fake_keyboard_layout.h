#pragma once

// A plain US keyboard layout for the fake desktop, which a test may change key by key.

#include <map>
#include <set>
#include <string>
#include <utility>

namespace quill {

class FakeKeyboardLayout {
public:
    FakeKeyboardLayout();

    // The virtual key that types a character, or -1.
    int virtualKeyForChar(char32_t ch) const;
    bool hasKey(int virtualKey) const { return keys_.count(virtualKey) != 0; }
    // UTF-8 text of the key with or without Shift; empty when it types nothing.
    std::string keyText(int virtualKey, bool shift) const;

    // A virtual key of -1 takes the character off the layout.
    void setCharKey(char32_t ch, int virtualKey);
    void setKeyText(int virtualKey, bool shift, std::string text);
    void setHasKey(int virtualKey, bool has);

private:
    void addTypingKey(int virtualKey, char plain, char shifted);

    std::map<char32_t, int> charKeys_;
    std::map<std::pair<int, bool>, std::string> texts_;
    std::set<int> keys_;
};

}  // namespace quill
