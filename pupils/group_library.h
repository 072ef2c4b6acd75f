#pragma once
// A group's own library of texts: a folder of the program directory named after the
// group, whatever its letter case. The library window lists its texts instead of those
// of the program directory.

#include <QString>

namespace dorvel {

// The longest group name (without ".lec") the program works with: every file name made
// from it (the in-use flags, where each letter may take three bytes, ".pro", ".cns",
// ".xls") stays within the 255 bytes a file system allows, whatever its letters. A group
// created by the program has at most 8 characters.
inline constexpr qsizetype max_group_name_length = 60;

// Whether a name read from a settings file or a listing can be the current group: a plain
// file name ending in ".lec" in any letter case, with a name of 1 to max_group_name_length
// characters before it. Any other file of the program directory (intro.txt, pw.dat) is no
// group and is never written as one.
bool is_group_file_name(const QString& name);

// The group's name: group_file without its last 4 characters (".lec").
QString group_name_of(const QString& group_file);

// True when a folder named after the group exists in program_dir. A group name that is
// empty or not a plain file name never names a library, so the library can only be a
// folder of the program directory.
bool has_group_library(const QString& program_dir, const QString& group_file);

// Where the library lists its texts: program_dir, or the group's own folder (ending "/").
QString library_folder(const QString& program_dir, const QString& group_file, bool has_library);

// The library's caption: the word "Bibliothèque" (as the interface texts give it),
// followed by ": " and the group name when the group has its library.
QString library_caption(const QString& word, const QString& group_file, bool has_library);

} // namespace dorvel
