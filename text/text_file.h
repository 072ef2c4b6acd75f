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
};

struct TextRead {
    TextReadStatus status = TextReadStatus::unreadable;
    QString content; // empty unless read
};

TextRead read_text_file(const QString& path);

// The start text "intro.txt" missing is not worth a message.
bool is_start_text_name(const QString& path);

} // namespace dorvel
