#pragma once
// Whole files and folders of the program directory.
//
// On Linux the folder separator is "/" where the stored formats and messages think of
// "\"; there are no drives; the hidden attribute does not exist and setting it does
// nothing. The fixed file names of the program ("intro.txt", "passe.dat"...) and the
// patterns "*.txt", "*.lec" are matched without regard to letter case, as on the
// school's shared folders.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel::files {

// dir ends with "/" (one is added when missing); the result is dir + name, or, when a
// file of that name exists only in another letter case, that file's path (the first in
// sorted order when several differ only by case). name may hold "/"-separated folders,
// each matched the same way; the part that matches nothing is kept as given.
QString resolve(const QString& dir, const QString& name);

// Names of the files of dir matching a pattern such as "*.txt", ignoring case, sorted.
QStringList list_matching(const QString& dir, const QString& pattern);

bool exists(const QString& path);
bool is_dir(const QString& path);

// Whole-file read. Empty optional when the file cannot be opened or read.
std::optional<QByteArray> read_all(const QString& path);

// Whole-file write that replaces the target atomically (temporary file in the same
// folder, flushed to disk, renamed over the target): a crash leaves either the old
// content or the new one. On failure *error gets a short French explanation and the
// target is untouched.
// The temporary file is QSaveFile's: on Linux an unnamed O_TMPFILE file, given a name
// only at the end, "<target>.XXXXXX" (six letters or digits) when the target exists,
// then renamed over it; on file systems without O_TMPFILE it carries that same name
// from the start. Such a name ends in its random suffix, so it never matches "*.txt",
// "*.lec" or an exact ".dat" name, and a listing never shows it as a program file.
bool write_atomically(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// Creates an empty file when none exists; never truncates.
bool create_empty_if_missing(const QString& path);

// Creates a new file holding bytes, with exclusive creation: false (and *error says so)
// when anything already bears that name, a link included, which is then left as it is.
// A write that fails removes the file it created.
bool create_new(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// The Windows hidden attribute (settings files get it after each write) and its
// removal: no-ops on Linux, where a file has no such attribute (a leading dot would
// change its name).
void set_hidden(const QString& path);
void clear_attributes(const QString& path);

// A name typed by a user that becomes part of a path: true when it holds no folder
// separator ("/" or "\\"), no NUL or other control character, is not empty and is not
// made only of dots and spaces (".", "..", "..."). With no separator allowed, ".." can
// only be the whole name, so "a..b" is a plain name.
bool is_plain_file_name(const QString& name);

} // namespace dorvel::files
