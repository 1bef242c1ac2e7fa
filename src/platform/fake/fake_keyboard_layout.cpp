#include "platform/fake/fake_keyboard_layout.h"

namespace quill {

FakeKeyboardLayout::FakeKeyboardLayout() {
    for (char c = 'a'; c <= 'z'; ++c) addTypingKey(c - 'a' + 'A', c, static_cast<char>(c - 'a' + 'A'));
    const char* shiftedDigits = ")!@#$%^&*(";
    for (int d = 0; d <= 9; ++d) addTypingKey('0' + d, static_cast<char>('0' + d), shiftedDigits[d]);
    addTypingKey(0x20, ' ', ' ');
    // The US punctuation keys (VK_OEM_1 .. VK_OEM_7).
    addTypingKey(0xBA, ';', ':');
    addTypingKey(0xBB, '=', '+');
    addTypingKey(0xBC, ',', '<');
    addTypingKey(0xBD, '-', '_');
    addTypingKey(0xBE, '.', '>');
    addTypingKey(0xBF, '/', '?');
    addTypingKey(0xC0, '`', '~');
    addTypingKey(0xDB, '[', '{');
    addTypingKey(0xDC, '\\', '|');
    addTypingKey(0xDD, ']', '}');
    addTypingKey(0xDE, '\'', '"');

    // Keys that exist on the keyboard but type no character here. Mouse buttons have none.
    const int others[] = {0x08, 0x09, 0x0D, 0x10, 0x11, 0x12, 0x13, 0x14, 0x1B, 0x2C, 0x2D, 0x2E,
                          0x5B, 0x5C, 0x5D, 0x90, 0x91, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    for (int vk : others) keys_.insert(vk);
    for (int vk = 0x21; vk <= 0x28; ++vk) keys_.insert(vk);  // page keys, End, Home, arrows
    for (int vk = 0x60; vk <= 0x6F; ++vk) keys_.insert(vk);  // numeric keypad
    for (int vk = 0x70; vk <= 0x87; ++vk) keys_.insert(vk);  // F1 .. F24
}

void FakeKeyboardLayout::addTypingKey(int virtualKey, char plain, char shifted) {
    keys_.insert(virtualKey);
    charKeys_[static_cast<unsigned char>(plain)] = virtualKey;
    charKeys_[static_cast<unsigned char>(shifted)] = virtualKey;
    texts_[{virtualKey, false}] = std::string(1, plain);
    texts_[{virtualKey, true}] = std::string(1, shifted);
}

int FakeKeyboardLayout::virtualKeyForChar(char32_t ch) const {
    auto it = charKeys_.find(ch);
    return it == charKeys_.end() ? -1 : it->second;
}

std::string FakeKeyboardLayout::keyText(int virtualKey, bool shift) const {
    auto it = texts_.find({virtualKey, shift});
    return it == texts_.end() ? std::string() : it->second;
}

void FakeKeyboardLayout::setCharKey(char32_t ch, int virtualKey) {
    if (virtualKey < 0) {
        charKeys_.erase(ch);
    } else {
        charKeys_[ch] = virtualKey;
    }
}

void FakeKeyboardLayout::setKeyText(int virtualKey, bool shift, std::string text) {
    if (text.empty()) {
        texts_.erase({virtualKey, shift});
    } else {
        texts_[{virtualKey, shift}] = std::move(text);
    }
}

void FakeKeyboardLayout::setHasKey(int virtualKey, bool has) {
    if (has) {
        keys_.insert(virtualKey);
    } else {
        keys_.erase(virtualKey);
    }
}

}  // namespace quill
