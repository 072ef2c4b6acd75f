#pragma once
// The group's instructions, written by the teacher with the authoring program and shown to
// the pupils of the group as they were written. Dorvel32 only reads the file; Fabrimot's
// instructions editor writes it through write_group_instructions.
//
// <group>.cns: the file of the program directory named after the group file ("cm1.lec" gives
// "cm1.cns"), found in any letter case. Plain Windows-1252 text of any length, no header and
// no record: one byte per character, lines ending in CR LF.
//   Lisez le texte deux fois.\r\n
//   Écrivez proprement.\r\n          (É is the byte C9)
// Reading:
//   - a missing, unreadable or empty (0 bytes) file, or a folder of that name, means no
//     instructions; so does a group file name that is not a plain file name (a path, "..",
//     a folder separator) or holds 4 characters or fewer: no file is read at all;
//   - the first 256 KiB (instructions_shown_bytes) are shown; a longer file is cut there and
//     the note below follows them on a line of its own;
//   - every byte is shown as one character: CR, LF and tab as they are, the other C0 controls
//     as their control picture (NUL as U+2400 "␀"), DEL as U+2421, the C1 controls (the five
//     bytes Windows-1252 leaves undefined) as U+FFFD "�", so a damaged file shows as damaged.
// Writing: the text as typed (its line ends as CR LF), then one CR LF: "Bonjour" is the 9
// bytes "Bonjour\r\n". The whole file is replaced in one rename.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace dorvel {

// More than this is not shown: a teacher's instructions are a page or two, and a file this
// long is not one (the rest is left out with a note, the file itself is never changed).
inline constexpr std::int64_t instructions_shown_bytes = 256 * 1024;

// What follows the shown part of a file cut at instructions_shown_bytes.
inline constexpr QStringView instructions_cut_note
    = u"\r\n[…] La suite de ce fichier de consignes est trop longue pour être affichée.";

// "cm1.lec" gives "cm1.cns": the group file name without its last four characters.
// Empty when the group file name is not a plain file name (it would reach outside the
// program directory).
QString group_instructions_file_name(const QString& group_file);

struct GroupInstructions {
    bool present = false; // false: missing, unreadable or empty file
    QString text;         // the content as read, CR LF kept, ready to show
    bool cut = false;     // the file was longer than instructions_shown_bytes
};

// The instructions a file of these bytes shows: the first instructions_shown_bytes of them,
// then the cut note when there are more.
GroupInstructions decode_group_instructions(QByteArrayView bytes);

// Reads the instructions of the group from the program directory.
GroupInstructions read_group_instructions(const QString& program_dir, const QString& group_file);

// The bytes of the file for this text: every line end (LF, CR LF or a lone CR) as CR LF,
// one byte per character, then CR LF. Check can_encode first: a character the code page
// cannot hold would become "?".
QByteArray encode_group_instructions(QStringView text);

// Replaces the instructions file named cns_name (group_instructions_file_name) of the program
// directory with text. False, with *error saying why in French, when cns_name is not a plain
// file name or the file cannot be written; the old file is then left whole.
bool write_group_instructions(const QString& program_dir, const QString& cns_name, QStringView text,
    QString* error = nullptr);

} // namespace dorvel
