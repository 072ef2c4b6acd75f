#pragma once
// The series of the identical-words game's external list: the file "discrim.lim" of the
// program directory, written by the teacher. The game draws six distinct series per screen,
// so a start with the external list selected is refused when the file holds fewer.
//
// discrim.lim: Windows-1252 text, one series a line, lines ending in CR LF (a lone LF or a
// lone CR ends a line too, the last line may have no line break):
//   /face/race/café/sage/cage/rage/\r\n
//   /bébé/réel/idée/béni/déjà/zèle/\r\n
// Each line is read as comma-delimited fields (formats/comma_fields.h): a field ends at a
// comma or at the end of the line, the blanks before it are skipped, a field that opens with
// a double quote runs to the next one, commas included; a trailing comma ends an empty field,
// a line of white space only holds none. A series is one field, so it holds no comma and no
// quote. The game uses the first 400 fields. The fixed name is found in any letter case.
// A file that is valid UTF-8 and holds a multi-byte sequence was saved by another editor:
// it is read as UTF-8, each character Windows-1252 lacks as "?".
// Written (by Fabrimot's series editor): each series, then CR LF, in order; the whole file
// replaced in one rename.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace dorvel {

// The series file of the identical-words game, in the program directory.
inline constexpr QStringView identical_series_file = u"discrim.lim";
// The game draws six distinct series per screen.
inline constexpr int identical_series_minimum = 6;
// The game reads at most this many series.
inline constexpr int identical_series_maximum = 400;
// The longest series file that is read (tens of thousands of series); a longer one, or
// one that is not a regular file, cannot be read.
inline constexpr qint64 identical_series_max_bytes = 1024 * 1024;

// The items (fields) of the text of an identical-words series file; never negative.
int count_series_items(QStringView text);
// The items of program_dir's "discrim.lim"; none when it cannot be read.
std::optional<int> count_series_file_items(const QString& program_dir);

// The longest series the reader takes whole (six words of 40 characters and their seven
// slashes fit); a longer one is cut there.
inline constexpr qsizetype identical_series_max_length = 256;

// What a read of a series file found, and what it left out.
struct SeriesRead {
    QStringList series;        // the first 400
    bool past_maximum = false; // the file holds more than 400: the others are left out
    bool lines_cut = false;    // a line past identical_series_max_length or the end of a file
                               // past identical_series_max_bytes was left out
    bool utf8 = false;         // valid UTF-8 with a multi-byte sequence: another editor's,
                               // read as UTF-8
    bool cut() const { return past_maximum || lines_cut; }
};

// The first 400 series of these bytes, saying what was left out.
SeriesRead read_series_with_cuts(QByteArrayView bytes);
// The first 400 series of program_dir's "discrim.lim", saying what was left out; none when
// it cannot be read.
std::optional<SeriesRead> read_series_file_with_cuts(const QString& program_dir);

// The first 400 series of these bytes.
QStringList read_series(QByteArrayView bytes);
// The first 400 series of program_dir's "discrim.lim"; none when it cannot be read.
std::optional<QStringList> read_series_file(const QString& program_dir);

// The bytes of a series file holding these series: each one, then CR LF. A series holds
// Windows-1252 characters only and no comma, quote or line end (the editor lets none in).
QByteArray encode_series_file(const QStringList& series);
// Replaces program_dir's "discrim.lim" (found in any letter case) with these series, in one
// rename. False, with *error saying why in French, when it cannot be written; the old file
// is then left whole.
bool write_series_file(
    const QString& program_dir, const QStringList& series, QString* error = nullptr);

} // namespace dorvel
