#pragma once

// The hint texts of the controls: one built-in resource, one line per control key
// ("key;text"), Windows-1252 with CR LF line ends, so the same file serves every build.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace quill::gui {

// The single-byte code page of the resource, decoded to Unicode.
QString DecodeWindows1252(QByteArrayView bytes);

class HintLines {
public:
    HintLines() = default;
    // One entry per line of the resource text (CR LF, LF or CR ends a line).
    static HintLines fromBytes(QByteArrayView resource);
    // The program's own resource.
    static HintLines builtIn();

    // The text after the first ";" of the first line whose key (the text before that ";")
    // equals key ignoring the case of A to Z, up to the next ";"; empty when none matches.
    QString text(QStringView key) const;
    // The keys of the non-blank lines, in resource order.
    QStringList keys() const;

private:
    QStringList lines_;
};

// The hint of a control key from the built-in resource; empty for an unknown key. The
// resource is read once and never changes, like any other constant table of the program.
QString GetHintText(QStringView key);

}  // namespace quill::gui
