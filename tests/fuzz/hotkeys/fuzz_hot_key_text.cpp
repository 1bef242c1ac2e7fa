// The status hot keys' text: whatever decodes must encode to a text that decodes to itself.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/quill_error.h"
#include "hotkeys/hot_key_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quill;
    const std::string text(reinterpret_cast<const char*>(data), size);
    THotKeyDataList list;
    try {
        DecodeHotKeyData(text, list);
    } catch (const QuillError&) {
        if (!list.empty()) std::abort();
        return 0;
    }
    for (const auto& item : list) item->GetDescription(false);
    const std::string encoded = EncodeHotKeyData(list);
    THotKeyDataList again;
    DecodeHotKeyData(encoded, again);
    if (EncodeHotKeyData(again) != encoded) std::abort();
    return 0;
}
