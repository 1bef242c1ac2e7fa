#include "config/group_line.h"

#include "config/colour_names.h"
#include "config/export_real_text.h"

namespace quill {
namespace {

class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : out_(out) {}

    RecordWriter& text(std::string_view value) {
        if (!first_) out_ += kExportFieldSeparator;
        first_ = false;
        out_ += value;
        return *this;
    }
    RecordWriter& flag(bool value) { return text(value ? "1" : "0"); }
    RecordWriter& number(std::int64_t value) { return text(std::to_string(value)); }

private:
    std::string& out_;
    bool first_ = true;
};

}  // namespace

std::string AsString(const TSettingsIO_User& configuration, std::string_view id, char decimalSeparator) {
    const TSettingsIO_UserProfile& g = configuration.Profile(configuration.IndexOfProfile(id));
    auto real = [&](double value) { return FormatExportReal(value, decimalSeparator); };

    std::string line;
    RecordWriter w(line);
    w.text(g.Description()).flag(g.Interrupt()).number(g.ActivateOn()).number(g.Frequency()).number(g.Idle());
    w.text(ColorToString(g.PelColor())).flag(g.PelColorNOT());
    w.text(real(g.PelXClient())).number(g.PelXScreen()).text(real(g.PelYClient())).number(g.PelYScreen());
    w.flag(g.Instant()).number(g.StatusOffOn()).flag(g.Active());
    w.text(g.ColorExpression()).text(g.AreaScanData()).text(g.ID());
    w.text(g.ColorExpressionManual()).flag(g.ColorExpressionManualUse());

    // Occurrence order is KeySends order among the Group's Actions.
    for (const auto& a : configuration.KeySends()) {
        if (a->ID() != g.ID()) continue;
        w.flag(a->Shift()).flag(a->Ctrl()).flag(a->Alt()).text(a->Keys()).flag(a->Raw());
        w.text(real(a->XCoordClient())).number(a->XCoordScreen());
        w.text(real(a->YCoordClient())).number(a->YCoordScreen());
        w.number(a->Duration()).number(a->PreDelay()).number(a->Delay()).flag(a->Active()).text(a->Comment());
    }
    return line;
}

}  // namespace quill
