#pragma once
// Reading a text file of at most 1700 bytes (Windows-1252, CR LF line breaks).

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
// editors, are dropped.
TextRead read_text_file(const QString& path);

// The message for a not_text file.
QString not_text_message(int bad_byte);

// The start text "intro.txt" missing is not worth a message.
bool is_start_text_name(const QString& path);

} // namespace dorvel
