#pragma once
// The group's instructions, written by the teacher with the authoring utility: the file
// "<group>.cns" of the program directory, plain Windows-1252 text of any length with
// CR LF line breaks, shown to the pupils of the group as it was written.

#include <QString>

#include <cstdint>

namespace dorvel {

// More than this is not shown: a teacher's instructions are a page or two, and a file this
// long is not one (the rest is left out with a note, the file itself is never changed).
inline constexpr std::int64_t instructions_shown_bytes = 256 * 1024;

// "cm1.lec" gives "cm1.cns": the group file name without its last four characters.
// Empty when the group file name is not a plain file name (it would reach outside the
// program directory).
QString instructions_file_name(const QString& group_file);

struct GroupInstructions {
    bool present = false; // false: missing, unreadable or empty file
    QString text;         // the content as read, CR LF kept, ready to show
    bool cut = false;     // the file was longer than instructions_shown_bytes
};

// Reads the instructions of the group. Every byte is shown: control characters other
// than line breaks and tabs become visible marks, so a damaged file shows as damaged.
GroupInstructions read_group_instructions(const QString& program_dir, const QString& group_file);

} // namespace dorvel
