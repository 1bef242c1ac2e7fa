#include "gui/widgets/hint_texts.h"

#include <QFile>

#include "gui/widgets/gui_resources.h"

namespace quill::gui {
namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1. Unassigned bytes map to U+FFFD.
constexpr char16_t kHighControls[32] = {
    u'\u20AC', u'\uFFFD', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\uFFFD', u'\u017D', u'\uFFFD',
    u'\uFFFD', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\uFFFD', u'\u017E', u'\u0178',
};

// Keys are plain identifiers: only A to Z fold.
bool sameKey(QStringView left, QStringView right) {
    if (left.size() != right.size()) return false;
    for (qsizetype i = 0; i < left.size(); ++i) {
        char16_t x = left.at(i).unicode();
        char16_t y = right.at(i).unicode();
        if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
        if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
        if (x != y) return false;
    }
    return true;
}

QStringView keyOf(const QString& line) {
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? QStringView(line) : QStringView(line).left(semicolon);
}

}  // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += (byte >= 0x80 && byte <= 0x9F) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

HintLines HintLines::fromBytes(QByteArrayView resource) {
    HintLines hints;
    const QString text = DecodeWindows1252(resource);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        hints.lines_.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) hints.lines_.append(text.mid(start));
    return hints;
}

HintLines HintLines::builtIn() {
    EnsureGuiResources();
    QFile resource(QStringLiteral(":/Hints_Text"));
    if (!resource.open(QIODevice::ReadOnly)) return {};
    return fromBytes(resource.readAll());
}

QString HintLines::text(QStringView hintKey) const {
    if (hintKey.isEmpty()) return {};
    for (const QString& line : lines_) {
        const QStringView key = keyOf(line);
        if (!sameKey(key, hintKey)) continue;
        if (key.size() == line.size()) return {};
        const QStringView rest = QStringView(line).mid(key.size() + 1);
        const qsizetype end = rest.indexOf(QLatin1Char(';'));
        return (end < 0 ? rest : rest.left(end)).toString();
    }
    return {};
}

QStringList HintLines::keys() const {
    QStringList result;
    for (const QString& line : lines_) {
        if (!line.trimmed().isEmpty()) result.append(keyOf(line).toString());
    }
    return result;
}

QString GetHintText(QStringView hintKey) {
    static const HintLines lines = HintLines::builtIn();
    return lines.text(hintKey);
}

}  // namespace quill::gui
