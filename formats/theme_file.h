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

} // namespace dorvel
