// Feeds arbitrary text to the readers of condition texts: the trigger-pixel list, the area-scan
// data and the colour-expression parser. Every input must end in a result or a QuillError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/quill_error.h"
#include "conditions/area_scan_data.h"
#include "conditions/colour_expression_text.h"
#include "conditions/expression_evaluator.h"
#include "conditions/trigger_pixel_record.h"

namespace {

void DecodePixels(std::string_view text) {
    std::vector<quill::TColorData> list;
    try {
        quill::DecodeColorData(text, list);
        // What decodes must encode back to something that decodes the same.
        const std::string encoded = quill::EncodeColorData(list);
        std::vector<quill::TColorData> again;
        quill::DecodeColorData(encoded, again);
        if (quill::EncodeColorData(again) != encoded) __builtin_trap();
    } catch (const quill::QuillError&) {
        if (!list.empty()) __builtin_trap();  // a failed decode appends nothing
    }
}

void DecodeArea(std::string_view text, const std::uint8_t* data, std::size_t size) {
    const quill::Size client{size > 0 ? data[0] * 8 : 800, size > 1 ? data[1] * 8 : 600};
    try {
        const quill::AreaScanSettings s = quill::DecodeAreaScanData(text, client);
        (void)quill::EncodeAreaScanData(s, client, size > 2 && (data[2] & 1) ? ',' : '.');
    } catch (const quill::QuillError&) {
    }
}

void Evaluate(std::string_view text) {
    int calls = 0;
    quill::ExpressionEvaluator evaluator([&calls](char c) {
        ++calls;
        return (c & 1) ? 1.0 : 0.0;
    });
    for (const std::string& expression : {std::string(text), quill::NormaliseColourExpression(text)}) {
        evaluator.SetExpression(expression);
        try {
            const double v = evaluator.Evaluate();
            if (v != 0.0 && v != 1.0) __builtin_trap();
        } catch (const quill::QuillError&) {
        }
    }
    (void)quill::CheckExpressionTokens(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DecodePixels(text);
    DecodeArea(text, data, size);
    Evaluate(text);
    return 0;
}
