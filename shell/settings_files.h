#pragma once
// The teacher's settings files in the program directory: preferences (passe.dat), the
// instructions switch (consigne.dat), the identical-words list switch (traduc.dat) and
// the default group (defaut.dat). Reading never fails: a missing or damaged file gives
// the default below, silently. Writing replaces a file whole (a crash leaves the old
// file or the new one) and gives it the hidden attribute.
//
// passe.dat: 7 records of 100 bytes, record n at byte 100 x (n - 1), little-endian:
//   offset  size  field
//        0     2  int16 type tag: 2 = a 16-bit integer follows, 0 = empty record
//        2     2  int16 value
//        4    96  zeros (the last record stops after its value: the file is 604 bytes)
//   record 1 results_saving_protected      0/1
//   record 2 text_modification_protected   0/1
//   record 3 error_correction              0/1
//   record 4 error_type                    0 anagrams, 1 one or two wrong letters
//   record 5 two_pupils                    0/1
//   record 6 reserved                      written 0, never read
//   record 7 intrus_list                   1 internal list, 2 3 4 external lists A B C
// Reading: an empty record, and a record whose tag is neither 2 nor 0, holds 0. Records
// 1 to 5 are 1 only when they hold 1 (any other value is 0); record 7 outside 1..4 is 1.
// Bytes past the end of a short file read as zeros, so its missing records are empty.
// A missing, unreadable or empty (0 bytes) file gives the defaults: 0 everywhere except
// error_correction 1; intrus_list keeps its value.
//
// consigne.dat (instructions_mode), traduc.dat (identical_external_list): one line, the
// number with a leading and a trailing space, then CR LF: " 1 \r\n" or " 0 \r\n". The first
// item of the file (see first_item) is 1 only when it is the integer 1; anything else,
// an empty file included, is 0. A missing file gives 0 and is created empty.
//
// defaut.dat (default_group): one line, the group file name then CR LF ("cm1.lec\r\n"); a
// name holding a comma is written between double quotes so that it reads back whole. The
// first item of the file is the name; an empty item, or one that is not a group file name
// (is_group_file_name: a plain file name ending in ".lec" in any letter case, at most 60
// characters before it; never a path, "..", a folder separator, nor another file of the
// program directory such as intro.txt), gives "inconnue.lec", since the name becomes part
// of a path and the group file is written. A missing file gives "inconnue.lec" and is
// created empty.
//
// The four files are Windows-1252 text; the fixed names are found in any letter case. A
// file longer than settings_file_max_bytes, or that is not a regular file, reads as missing
// or unreadable: the defaults.

#include "core/program_state.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace dorvel {

inline constexpr QStringView preferences_file_name = u"passe.dat";
inline constexpr QStringView instructions_file_name = u"consigne.dat";
inline constexpr QStringView identical_list_file_name = u"traduc.dat";
inline constexpr QStringView default_group_file_name = u"defaut.dat";
inline constexpr QStringView unknown_group = u"inconnue.lec";

// The longest settings file that is read: passe.dat is 604 bytes and the others one short
// line. A longer file (or a link, a FIFO, a device) is damaged and gives the defaults; it
// is never read whole.
inline constexpr qint64 settings_file_max_bytes = 4096;

// program_dir + name, or the existing file of that name in another letter case.
QString settings_file_path(const QString& program_dir, QStringView name);

// The first item of a one-line settings file, as a line reader takes it: the text of the
// first line up to a comma, surrounding spaces removed. An item that starts with a double
// quote runs to the next double quote (commas included) and loses its quotes.
QString first_item(QByteArrayView bytes);

// Whether read_preferences found the file or fell back to the defaults.
enum class SettingsSource { file, defaults };

void apply_default_preferences(ProgramState& state);
void decode_preferences(QByteArrayView bytes, ProgramState& state);
SettingsSource read_preferences(const QString& program_dir, ProgramState& state);
QByteArray encode_preferences(const ProgramState& state);
bool write_preferences(
    const QString& program_dir, const ProgramState& state, QString* error = nullptr);

// consigne.dat and traduc.dat.
std::int16_t decode_one_number(QByteArrayView bytes);
std::int16_t read_one_number_file(const QString& path); // creates a missing file empty
QByteArray encode_one_number(std::int16_t value);
bool write_one_number_file(const QString& path, std::int16_t value, QString* error = nullptr);
void read_instructions_mode(const QString& program_dir, ProgramState& state);
void read_identical_list_option(const QString& program_dir, ProgramState& state);
bool write_instructions_mode(
    const QString& program_dir, std::int16_t value, QString* error = nullptr);
bool write_identical_list_option(
    const QString& program_dir, std::int16_t value, QString* error = nullptr);

// defaut.dat.
QString decode_default_group(QByteArrayView bytes);
void read_default_group(const QString& program_dir, ProgramState& state);
// A name that could not be read back as itself (empty, not a plain file name, holding a
// double quote or a character Windows-1252 cannot hold) is refused.
bool can_store_default_group(const QString& name);
QByteArray encode_default_group(const QString& name);
bool write_default_group(const QString& program_dir, const QString& name, QString* error = nullptr);

} // namespace dorvel
