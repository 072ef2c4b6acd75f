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

// dir ends with "/"; the result is dir + name, or, when a file of that name exists in
// another letter case, that file's path.
QString resolve(const QString& dir, const QString& name);

// Names of the files of dir matching a pattern such as "*.txt", ignoring case, sorted.
QStringList list_matching(const QString& dir, const QString& pattern);

bool exists(const QString& path);
bool is_dir(const QString& path);

// Whole-file read. Empty optional when the file cannot be opened or read.
std::optional<QByteArray> read_all(const QString& path);

// Whole-file write that replaces the target atomically (temporary file in the same
// folder, flushed to disk, renamed over the target): a crash leaves either the old
// content or the new one. On failure *error gets a short French explanation.
bool write_atomically(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// Creates an empty file when none exists; never truncates.
bool create_empty_if_missing(const QString& path);

// The hidden attribute of the original platform; nothing to do on Linux.
void set_hidden(const QString& path);
void clear_attributes(const QString& path);

// A name typed by a user that becomes part of a path: true when it holds no folder
// separator, no "..", no NUL and is not empty.
bool is_plain_file_name(const QString& name);

} // namespace dorvel::files
