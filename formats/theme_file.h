#pragma once
// The odd-one-out theme lists a teacher writes: "listea.itr", "listeb.itr", "listec.itr" in
// the program directory (the editor saves under any name ending in ".itr").
//
// .itr: Windows-1252 text, one theme list per line, lines ending in CR LF, no header:
//   "  mobilier rideau fauteuil tapis lit tabouret meuble siège canapé chaise étagère armoire "\r\n
// (without the quotes: two blanks, the words joined by single blanks, one closing blank).
// The first word is the name of the theme. The file is read as comma-delimited fields
// (formats/comma_fields.h), one field per list, so a list holds no comma and no double quote;
// every field gets one closing blank, since a word ends only at a separator. Words are cut
// at every character that is not a word letter; hyphen and apostrophe belong to words.
//
// The game can use a file of at least 4 lists whose lists, among the first 42 (the most
// the game's 41 theme numbers can reach), all hold the theme name and 10 more words; a
// later list is left out. Any other file is not one the game can play with, like a file
// that cannot be read.
//
// Fabrimot's odd-one-out editor writes every list in the form above (theme_line) and reads a
// file of any number of lists through the same field reading, keeping the first 49 (the most
// a file of the editor holds). It reads a file that another editor saved as UTF-8 as UTF-8
// (when every character it then gives is one Windows-1252 holds), and refuses a file holding
// NUL or another control byte (tab, CR, LF and a closing Ctrl-Z apart) or one of the five
// bytes Windows-1252 leaves undefined: a binary file, a damaged text or a file in a two-byte
// encoding.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace dorvel {

inline constexpr int theme_file_minimum_lists = 4;
inline constexpr int theme_file_maximum_lists = 42;
// The theme name and the ten words of a column.
inline constexpr int theme_list_minimum_words = 11;

// The file names of external lists A, B and C (intrus_list 2, 3, 4).
QString theme_file_name(int intrus_list);

// The words of a theme list, theme name first, cut as laid out above.
QStringList cut_theme_list(QStringView list);

// The lists of these bytes, each with its closing blank, when the game can use them.
std::optional<QStringList> read_theme_lists(QByteArrayView bytes);
// The lists of program_dir's file name; none when it cannot be read or is not usable.
std::optional<QStringList> read_theme_file(const QString& program_dir, const QString& name);

// The most lists the editor keeps from a file and writes to one.
inline constexpr int theme_file_editor_lists = 49;

// A theme's words as one list of the file: two blanks, the words joined by single blanks,
// one closing blank ("  fruit pomme poire "); empty for no word.
QString theme_line(const QStringList& words);

// The bytes of a file of these lists, each as given followed by CR LF. Check can_encode
// first: a character the code page cannot hold would become "?".
QByteArray encode_theme_file(const QStringList& lists);

// Replaces the file at path with the lists, in one rename. False, with *error saying why in
// French, when it cannot be written; the old file is then left whole.
bool write_theme_file(const QString& path, const QStringList& lists, QString* error = nullptr);

enum class ThemeTextsStatus {
    ok,
    unreadable, // missing, a folder, a link, or not readable
    not_text,   // a control or undefined byte: nothing read
};

// A file as the editor reads it.
struct ThemeTexts {
    ThemeTextsStatus status = ThemeTextsStatus::ok;
    QStringList lists;      // the first theme_file_editor_lists fields, each with a closing blank
    bool lists_cut = false; // the file held more lists
    bool utf8 = false;      // the file was read as UTF-8
    QString cut_note;       // what the field reading left out (comma_fields.h), or empty
};

// The lists the editor reads from these bytes (any number of lists, of any length).
ThemeTexts decode_theme_texts(QByteArrayView bytes);
// The lists the editor reads from the file at path; at most the field reader's bound is read.
ThemeTexts read_theme_texts(const QString& path);

} // namespace dorvel
