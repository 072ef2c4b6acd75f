#pragma once
// Reading a text file of at most 1700 bytes (Windows-1252, CR LF line breaks).

#include <QByteArrayView>
#include <QString>

namespace dorvel {

inline constexpr qint64 max_text_bytes = 1700;
inline constexpr qint64 short_text_bytes = 100;

enum class TextReadStatus {
    ok,         // read
    ok_short,   // read, but under 100 bytes: the caller warns
    too_long,   // over 1700 bytes: nothing read
    unreadable, // missing or unreadable
    not_text,   // holds a byte no text holds: nothing read
};

struct TextRead {
    TextReadStatus status = TextReadStatus::unreadable;
    QString content;   // empty unless read
    int bad_byte = -1; // not_text: the first byte that no text holds
};

// A file holding NUL or another control byte (tab, CR and LF apart) or one of the five
// bytes Windows-1252 leaves undefined is a binary file or a damaged text: it is refused
// rather than shown as garbage. Ctrl-Z bytes at the very end, the end mark of old DOS
// editors, are dropped. The bytes are decoded by decode_text_bytes.
TextRead read_text_file(const QString& path);

// The characters of a text file's bytes. A file that is valid UTF-8 and holds at least one
// multi-byte sequence was saved as UTF-8 by another editor: it is read as UTF-8 (a leading
// byte-order mark dropped), so "garçon" is not shown as "garÃ§on"; any other file is
// Windows-1252, the program's own form. In either form a control byte other than tab, CR
// and LF is refused (bad_byte set, content empty); in Windows-1252 so are its five
// undefined bytes. The text is saved in Windows-1252 again, as every text is.
struct DecodedText {
    QString content;
    int bad_byte = -1;
};
DecodedText decode_text_bytes(QByteArrayView bytes);

// The message for a not_text file.
QString not_text_message(int bad_byte);

// The start text "intro.txt" missing is not worth a message.
bool is_start_text_name(const QString& path);

} // namespace dorvel
