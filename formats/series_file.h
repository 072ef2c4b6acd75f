#pragma once
// The series of the identical-words game's external list: the file "discrim.lim" of the
// program directory, written by the teacher. The game draws six distinct series per screen,
// so a start with the external list selected is refused when the file holds fewer.
//
// discrim.lim: Windows-1252 text of any length, lines ending in CR LF (a lone LF ends a
// line too, the last line may have no line break):
//   /face/race/café/sage/cage/rage/\r\n
//   /bébé/réel/idée/béni/déjà/zèle/\r\n
// Each line holds one or more items, read in the manner of comma-separated input: an item
// ends at a comma or at the end of the line, the blanks (space, tab) before it are skipped,
// and an item that opens with a double quote runs to the next double quote (or to the end
// of the line), commas included. A trailing comma ends an empty item. A line of white space only
// (spaces, tabs, CR, form feeds, no-break spaces) holds no item. The fixed name is found in any
// letter case.

#include <QString>
#include <QStringView>

#include <optional>

namespace dorvel {

// The series file of the identical-words game, in the program directory.
inline constexpr QStringView identical_series_file = u"discrim.lim";
// The game draws six distinct series per screen.
inline constexpr int identical_series_minimum = 6;
// The longest series file that is read (tens of thousands of series); a longer one, or
// one that is not a regular file, cannot be read.
inline constexpr qint64 identical_series_max_bytes = 1024 * 1024;

// The items of the text of an identical-words series file, as laid out above; never negative.
int count_series_items(QStringView text);
// The items of program_dir's "discrim.lim"; none when it cannot be read.
std::optional<int> count_series_file_items(const QString& program_dir);

} // namespace dorvel
