#pragma once
// The teacher's tool-word lists (<text>.da1, .da2, .da3): written by Fabrimot's list maker,
// read by the tool-words exercise.
//
// The lists of a text are its name without its extension followed by ".da1", ".da2" or
// ".da3" ("conte.txt" gives "conte.da1"), in the program directory, found in any letter case.
//
// Writing. Windows-1252 text: each word on a line of its own, CR LF, in the order given (the
// list maker keeps them in French alphabetical order), then one empty line:
//   la\r\n
//   le\r\n
//   les\r\n
//   \r\n
// A word never holds a line end or a double quote (the maker takes them out), so each line
// reads back as the word itself.
//
// Reading. The file is read in the comma-delimited field form (formats/comma_fields.h, with
// its bounds), so a list written by hand may also put several words on a line between commas
// or quote a word. The list in force is " " + each field in small letters (those of the
// Windows-1252 table), empty fields and fields of a lone CR or space skipped, then one space
// at the end: the bytes above read as " la le les ", and a file of no word as " ".

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel {

// "conte.txt" gives "conte": the name without its extension (from its last dot on, when the
// dot is not its first character); a name without one is kept whole.
QString tool_word_base(const QString& text_name);

// The file name of the text's list 1, 2 or 3: "conte.txt" and 2 give "conte.da2".
QString tool_word_list_name(const QString& text_name, int list);

// The path of the text's list 1, 2 or 3 in the program directory, found in any letter case;
// none for another list number, or when the base is not a plain file name (it would reach
// outside the folder).
std::optional<QString> tool_word_list_path(
    const QString& program_dir, const QString& text_name, int list);

// The list in force made from the fields of a list file, as laid out above.
QString tool_word_list_of(const QStringList& fields);

// The list in force these bytes give.
QString decode_tool_word_list(QByteArrayView bytes);

// The list in force read from its file; none when it cannot be opened or read.
std::optional<QString> read_tool_word_list(const QString& path);

// The bytes of a list of these words.
QByteArray encode_tool_word_list(const QStringList& words);

// Replaces the file at path with the list, in one rename. False, with *error saying why in
// French, when it cannot be written; the old file is then left whole.
bool write_tool_word_list(const QString& path, const QStringList& words, QString* error = nullptr);

} // namespace dorvel
