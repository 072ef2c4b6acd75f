#pragma once
// The rules of Fabrimot's editors, on plain values: the program directory, what the
// instructions editor accepts, and how the tool-word maker turns a double-click into a word.

#include <QString>
#include <QStringView>

#include <utility>

namespace dorvel::authoring {

// The program directory: the executable's folder, ending in one "/" (a root folder keeps
// its only one).
QString util_dir_of(const QString& executable_dir);

// "Enregistrer" accepts a text that is not empty, is not "..." and is longer than 4
// characters.
bool instructions_text_valid(QStringView text);

// The run of non-blank characters around position pos of text (punctuation and apostrophes
// belong to it; spaces, tabs and line ends end it), as [start, end); empty when pos stands on
// a blank.
std::pair<qsizetype, qsizetype> blank_run_at(QStringView text, qsizetype pos);

// The word a pick of this selection adds to the list, empty when it adds nothing:
// trailing blanks dropped; the position of the last of , . ; ! ? : present (tested in that
// order) remembered; with an apostrophe (' or ’) only what follows the first one kept and the
// position forgotten, except in words beginning "aujourd'" or "quelqu'", kept whole; then
// what stands before the remembered position; double quotes removed.
QString picked_word(QStringView selection);

// Most words a list holds.
inline constexpr int tool_word_list_max = 39;

// The text shown for an opened file: at most the last 12 characters of its name.
QString text_file_label(const QString& path);

} // namespace dorvel::authoring
