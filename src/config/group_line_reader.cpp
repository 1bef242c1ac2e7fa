#include "config/group_line.h"

#include <array>
#include <vector>

#include "common/float_text.h"
#include "common/int_parse.h"
#include "common/quill_error.h"
#include "config/bool_text.h"
#include "config/colour_names.h"

namespace quill {
namespace {

// clang-format off
enum class G {
    Description, Interrupt, ActivateOn, Frequency, Idle, PelColor, PelColorNOT, PelXClient, PelXScreen,
    PelYClient, PelYScreen, Instant, StatusOffOn, Active, ColorExpression, AreaScanData, ID,
    ColorExpressionManual, ColorExpressionManualUse,
};
enum class A {
    Shift, Ctrl, Alt, Keys, Raw, XCoordClient, XCoordScreen, YCoordClient, YCoordScreen, Duration, PreDelay,
    Delay, Active, Comment,
};

constexpr int kAbsent = -1;
constexpr int _ = kAbsent;

// Position of each field in the group record of versions 0 to 8.
struct GroupColumn { G field; std::array<int, 9> position; };
constexpr std::array<GroupColumn, 19> kGroupColumns{{
    {G::Description,              { 0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {G::Interrupt,                { _,  _,  1,  1,  1,  1,  1,  1,  1}},
    {G::ActivateOn,               { _,  1,  2,  2,  2,  2,  2,  2,  2}},
    {G::Frequency,                { 1,  2,  3,  3,  3,  3,  3,  3,  3}},
    {G::Idle,                     { _,  _,  _,  _,  _,  4,  4,  4,  4}},
    {G::PelColor,                 { _,  3,  4,  4,  4,  5,  5,  5,  5}},
    {G::PelColorNOT,              { _,  4,  5,  5,  5,  6,  6,  6,  6}},
    {G::PelXClient,               { _,  5,  6,  6,  6,  7,  7,  7,  7}},
    {G::PelXScreen,               { _,  6,  7,  7,  7,  8,  8,  8,  8}},
    {G::PelYClient,               { _,  7,  8,  8,  8,  9,  9,  9,  9}},
    {G::PelYScreen,               { _,  8,  9,  9,  9, 10, 10, 10, 10}},
    {G::Instant,                  { 2,  9, 10, 10, 10, 11, 11, 11, 11}},
    {G::StatusOffOn,              { _,  _,  _,  _, 11, 12, 12, 12, 12}},
    {G::Active,                   { 3, 10, 11, 11, 12, 13, 13, 13, 13}},
    {G::ColorExpression,          { _,  _,  _, 12, 13, 14, 14, 14, 14}},
    {G::AreaScanData,             { _,  _,  _,  _,  _,  _, 15, 15, 15}},
    {G::ID,                       { _,  _,  _,  _,  _,  _,  _, 16, 16}},
    {G::ColorExpressionManual,    { _,  _,  _,  _,  _,  _,  _,  _, 17}},
    {G::ColorExpressionManualUse, { _,  _,  _,  _,  _,  _,  _,  _, 18}},
}};

// Position of each field in the action record of layouts A (versions 0 to 3), B (4), C (5 to 8).
struct ActionColumn { A field; std::array<int, 3> position; };
constexpr std::array<ActionColumn, 14> kActionColumns{{
    {A::Shift,        { 0,  0,  0}},
    {A::Ctrl,         { 1,  1,  1}},
    {A::Alt,          { 2,  2,  2}},
    {A::Keys,         { 3,  3,  3}},
    {A::Raw,          { _,  4,  4}},
    {A::XCoordClient, { 4,  5,  5}},
    {A::XCoordScreen, { 5,  6,  6}},
    {A::YCoordClient, { 6,  7,  7}},
    {A::YCoordScreen, { 7,  8,  8}},
    {A::Duration,     { 8,  9,  9}},
    {A::PreDelay,     { _,  _, 10}},
    {A::Delay,        { 9, 10, 11}},
    {A::Active,       {10, 11, 12}},
    {A::Comment,      {11, 12, 13}},
}};
// clang-format on

// The fields of a record in stored order.
template <class Field, std::size_t N, class Column>
std::vector<Field> inStoredOrder(const std::array<Column, N>& columns, std::size_t layout) {
    std::vector<Field> order(N, Field{});
    std::size_t count = 0;
    for (const auto& column : columns) {
        const int at = column.position[layout];
        if (at == kAbsent) continue;
        order[static_cast<std::size_t>(at)] = column.field;
        ++count;
    }
    order.resize(count);
    return order;
}

std::size_t actionLayout(int version) {
    return version <= 3 ? 0 : version == 4 ? 1 : 2;
}

// Takes fields off the front of a line; past its end every field reads as empty.
class FieldReader {
public:
    FieldReader(std::string_view line, char decimalSeparator) : rest_(line), separator_(decimalSeparator) {}

    bool empty() const { return rest_.empty(); }

    std::string text() {
        const std::size_t end = rest_.find(kExportFieldSeparator);
        std::string field(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return field;
    }
    bool flag() { return StrToBool(text()); }
    std::int32_t integer() {
        const std::string field = text();
        if (auto value = TryStrToInt(field)) return *value;
        throw QuillError("'" + field + "' is not a valid integer value");
    }
    double real() {
        const std::string field = text();
        if (auto value = TryStrToFloat(field, separator_)) return *value;
        throw QuillError("'" + field + "' is not a valid floating point value");
    }
    std::int32_t colour() {
        const std::string field = text();
        if (auto value = StringToColor(field)) return *value;
        throw QuillError("'" + field + "' is not a valid colour value");
    }

private:
    std::string_view rest_;
    char separator_;
};

void readGroupField(FieldReader& in, G field, ImportedGroup& group) {
    switch (field) {
        case G::Description:
            group.description = in.text();
            break;
        case G::Interrupt:
            group.interrupt = in.flag();
            break;
        case G::ActivateOn: {
            const std::int32_t ordinal = in.integer();
            if (ordinal < aoInterval || ordinal > aoAreaScan) {
                throw QuillError("Invalid property value (ActivateOn = " + std::to_string(ordinal) + ")");
            }
            group.activateOn = ordinal;
            break;
        }
        case G::Frequency:
            group.frequency = in.integer();
            break;
        case G::Idle:
            group.idle = in.integer();
            break;
        case G::PelColor:
            group.pelColor = in.colour();
            break;
        case G::PelColorNOT:
            group.pelColorNOT = in.flag();
            break;
        case G::PelXClient:
            group.pelXClient = in.real();
            break;
        case G::PelXScreen:
            group.pelXScreen = in.integer();
            break;
        case G::PelYClient:
            group.pelYClient = in.real();
            break;
        case G::PelYScreen:
            group.pelYScreen = in.integer();
            break;
        case G::Instant:
            group.instant = in.flag();
            break;
        case G::StatusOffOn:
            group.statusOffOn = in.integer();
            break;
        case G::Active:
            group.active = in.flag();
            break;
        case G::ColorExpression:
            group.colorExpression = in.text();
            break;
        case G::AreaScanData:
            group.areaScanData = in.text();
            break;
        case G::ID:
            group.oldId = in.text();
            break;
        case G::ColorExpressionManual:
            group.colorExpressionManual = in.text();
            break;
        case G::ColorExpressionManualUse:
            group.colorExpressionManualUse = in.flag();
            break;
    }
}

void readActionField(FieldReader& in, A field, ImportedAction& action) {
    switch (field) {
        case A::Shift:
            action.shift = in.flag();
            break;
        case A::Ctrl:
            action.ctrl = in.flag();
            break;
        case A::Alt:
            action.alt = in.flag();
            break;
        case A::Keys:
            action.keys = in.text();
            break;
        case A::Raw:
            action.raw = in.flag();
            break;
        case A::XCoordClient:
            action.xCoordClient = in.real();
            break;
        case A::XCoordScreen:
            action.xCoordScreen = in.integer();
            break;
        case A::YCoordClient:
            action.yCoordClient = in.real();
            break;
        case A::YCoordScreen:
            action.yCoordScreen = in.integer();
            break;
        case A::Duration:
            action.duration = in.integer();
            break;
        case A::PreDelay:
            action.preDelay = in.integer();
            break;
        case A::Delay:
            action.delay = in.integer();
            break;
        case A::Active:
            action.active = in.flag();
            break;
        case A::Comment:
            action.comment = in.text();
            break;
    }
}

template <class Object, class Value, class Setter>
void store(Object& object, const std::optional<Value>& value, Setter setter) {
    if (value) (object.*setter)(*value);
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out += to;
    }
    out.append(text, start);
    text = std::move(out);
}

}  // namespace

ImportedGroup ParseGroupLine(std::string_view line, int version, char decimalSeparator) {
    if (version < 0 || version > kExportVersion)
        throw QuillError("Import data not for this version of Quillane.");
    FieldReader in(line, decimalSeparator);
    ImportedGroup group;
    for (G field : inStoredOrder<G>(kGroupColumns, static_cast<std::size_t>(version))) {
        readGroupField(in, field, group);
    }
    const std::vector<A> actionFields = inStoredOrder<A>(kActionColumns, actionLayout(version));
    while (!in.empty()) {
        ImportedAction& action = group.actions.emplace_back();
        for (A field : actionFields) readActionField(in, field, action);
    }
    return group;
}

int AddImportedGroup(TSettingsIO_User& configuration, const ImportedGroup& group) {
    using P = TSettingsIO_UserProfile;
    using K = TSettingsIO_UserKeySend;
    // Before the list changes: the owner stops a running engine there.
    configuration.SetModified(true);
    const int index = configuration.AddProfile(-1);
    P& g = configuration.Profile(index);
    store(g, group.description, &P::SetDescription);
    store(g, group.interrupt, &P::SetInterrupt);
    store(g, group.activateOn, &P::SetActivateOnOrdinal);
    store(g, group.frequency, &P::SetFrequency);
    store(g, group.idle, &P::SetIdle);
    store(g, group.pelColor, &P::SetPelColor);
    store(g, group.pelColorNOT, &P::SetPelColorNOT);
    store(g, group.pelXClient, &P::SetPelXClient);
    store(g, group.pelXScreen, &P::SetPelXScreen);
    store(g, group.pelYClient, &P::SetPelYClient);
    store(g, group.pelYScreen, &P::SetPelYScreen);
    store(g, group.instant, &P::SetInstant);
    store(g, group.statusOffOn, &P::SetStatusOffOn);
    store(g, group.active, &P::SetActive);
    store(g, group.colorExpression, &P::SetColorExpression);
    store(g, group.areaScanData, &P::SetAreaScanData);
    store(g, group.colorExpressionManual, &P::SetColorExpressionManual);
    store(g, group.colorExpressionManualUse, &P::SetColorExpressionManualUse);

    for (const ImportedAction& a : group.actions) {
        K& k = configuration.AddKeySend(g.ID(), -1);
        store(k, a.shift, &K::SetShift);
        store(k, a.ctrl, &K::SetCtrl);
        store(k, a.alt, &K::SetAlt);
        store(k, a.keys, &K::SetKeys);
        store(k, a.raw, &K::SetRaw);
        store(k, a.xCoordClient, &K::SetXCoordClient);
        store(k, a.xCoordScreen, &K::SetXCoordScreen);
        store(k, a.yCoordClient, &K::SetYCoordClient);
        store(k, a.yCoordScreen, &K::SetYCoordScreen);
        store(k, a.duration, &K::SetDuration);
        store(k, a.preDelay, &K::SetPreDelay);
        store(k, a.delay, &K::SetDelay);
        store(k, a.active, &K::SetActive);
        store(k, a.comment, &K::SetComment);
    }

    if (group.oldId && !group.oldId->empty()) {
        std::string hotKeys = configuration.SecondaryHotKeys();
        replaceAll(hotKeys, *group.oldId, g.ID());
        configuration.SetSecondaryHotKeys(std::move(hotKeys));
    }
    return index;
}

int ImportGroupLine(TSettingsIO_User& configuration, std::string_view line, int version,
                    char decimalSeparator) {
    return AddImportedGroup(configuration, ParseGroupLine(line, version, decimalSeparator));
}

}  // namespace quill
