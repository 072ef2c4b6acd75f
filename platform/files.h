#pragma once
// Whole files and folders of the program directory.
//
// On Linux the folder separator is "/" where the stored formats and messages think of
// "\"; there are no drives; the hidden attribute does not exist and setting it does
// nothing. The fixed file names of the program ("intro.txt", "passe.dat"...) and the
// patterns "*.txt", "*.lec" are matched without regard to letter case, as on the
// school's shared folders.
//
// The program directory is a folder that every station writes, often a network share that
// every pupil's account can write: a name there may lead anywhere and to anything. Every
// file the program opens by name is therefore opened here, one way:
//   - a link at the last part of the name is never followed (O_NOFOLLOW): it is refused
//     as "not an ordinary file", never read, written, locked or deleted through;
//   - the open never waits (O_NONBLOCK) and only a regular file is accepted, so a FIFO, a
//     device or a socket is refused at once instead of hanging the program or feeding it
//     without end;
//   - a file opened for writing in place has exactly one name, so a hard link to another
//     file cannot make a write change that file;
//   - every read is capped by its caller at the longest file its format can be, so a file
//     of any size is never read whole;
//   - a file is created with O_CREAT | O_EXCL, never through a link, and a whole-file
//     replace writes a new file created that way in the same folder and renames it over
//     the name: what was at the name (a link included) is replaced, never what a link
//     leads to.
// Names on disk that are not valid UTF-8 (written by a system that uses Windows-1252) are
// read as Windows-1252, listed, and found again when the program opens them.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel::files {

// Why a file could not be opened, read or written.
enum class FileProblem {
    none,
    missing,        // nothing bears the name
    not_a_file,     // a link, a FIFO, a device, a socket, or a file with another name
    folder,         // a folder bears the name
    too_large,      // longer than its format allows: not read
    name_too_long,  // the system refuses a name that long
    access_denied,  // permissions, or a read-only file system
    no_folder,      // the folder of the file does not exist
    disk_full,      // no room left, or the file size limit reached
    replace_failed, // the new content could not take the old file's place
    other,
};

// A short French explanation, for messages: "accès refusé", "un dossier porte ce nom"...
QString problem_text(FileProblem problem);

// An open file descriptor, closed when the handle goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd)
        : fd_(fd)
    {
    }
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    int fd() const { return fd_; }
    bool is_open() const { return fd_ >= 0; }
    // False when the system reports an error at the close (a network file system may
    // report a failed write only then); the descriptor is closed either way.
    bool close();

private:
    int fd_ = -1;
};

enum class Access {
    read,       // an existing file, for reading
    read_write, // an existing file, for reading and writing in place
    create,     // for reading and writing in place, created empty when missing
};

// Opens a regular file as described above. Never truncates. A closed handle and the
// problem when the name holds anything else or cannot be opened.
FileHandle open_file(const QString& path, Access access, FileProblem* problem = nullptr);

// Whether the name still leads to the open file (nobody deleted, renamed or replaced it),
// a link at the name never counting as the file.
bool same_file(int fd, const QString& path);

// The start of a file, at most max_bytes of it.
struct FileRead {
    FileProblem problem = FileProblem::none; // not none: nothing was read
    QByteArray bytes;                        // at most max_bytes
    bool whole = false;                      // the file ended within max_bytes
};
FileRead read_file(const QString& path, qint64 max_bytes);

// The whole file when it holds at most max_bytes; empty otherwise (problem too_large for
// a longer file).
std::optional<QByteArray> read_all(
    const QString& path, qint64 max_bytes, FileProblem* problem = nullptr);

// Whole-file write that replaces the target atomically: a new file "<target>.XXXXXX" (six
// letters or digits) is created in the same folder, written unbuffered (so a write cut
// short by a full disk is seen), flushed to disk, given the old file's permissions and
// renamed over the target; a crash leaves either the old content or the new one, and at
// worst that temporary file. Where the system allows it the new file is made without a
// name (O_TMPFILE) and gets its temporary name only once complete, an instant before the
// rename, so a crash while it is written leaves nothing; elsewhere (network shares) it is
// made by name with O_EXCL. Such a name ends in its random suffix, so it
// never matches "*.txt", "*.lec" or an exact ".dat" name, and a listing never shows it as a
// program file. A target that is a link, a FIFO, a device or a folder is refused and left
// as it is. On failure *error gets a short French explanation, *problem the reason, and
// the target is untouched.
bool write_atomically(const QString& path, QByteArrayView bytes, QString* error = nullptr,
    FileProblem* problem = nullptr);

// For tests: false makes whole-file writes make their temporary file by name, as on a file
// system without O_TMPFILE. True by default.
void allow_unnamed_temporaries(bool allowed);

// Creates an empty file when nothing bears the name; never truncates, never follows a
// link. True when the name is, or now is, a regular file.
bool create_empty_if_missing(const QString& path);

// A folder of the program directory held open, for files that are created, locked and
// removed in it (the in-use flags): they are found in that very folder even if its name
// is replaced by a link meanwhile.
class Folder {
public:
    // Opens the folder at path; a link there is refused (not_a_file).
    static Folder open(const QString& path, FileProblem* problem = nullptr);
    bool is_open() const { return dir_.is_open(); }

    // As open_file, for the file of that name in this folder.
    FileHandle open_file(const QString& name, Access access, FileProblem* problem = nullptr) const;
    // Whether the name in this folder is the open file fd (a link never is).
    bool holds(const QString& name, int fd) const;
    // Removes the name (never what a link leads to); false when it could not be.
    bool remove(const QString& name) const;

private:
    FileHandle dir_;
};

// dir ends with "/" (one is added when missing); the result is dir + name, or, when a
// file of that name exists only in another letter case, that file's path (the first in
// sorted order when several differ only by case). name may hold "/"-separated folders,
// each matched the same way; the part that matches nothing is kept as given.
QString resolve(const QString& dir, const QString& name);

// Names of the regular files of dir matching a pattern such as "*.txt", ignoring case,
// sorted. Links, FIFOs, devices and folders are not listed.
QStringList list_matching(const QString& dir, const QString& pattern);

// Whether anything bears the name, a link (even one that leads nowhere) included.
bool exists(const QString& path);
// A folder itself: a link to a folder is not one.
bool is_dir(const QString& path);
// A regular file itself: a link to one is not one.
bool is_file(const QString& path);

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

// A name as the system stores it: UTF-8, or, for a part of the path that exists on disk
// only in that form, the Windows-1252 bytes that a listing decoded it from.
QByteArray native_name(const QString& path);
// A name read from the system: UTF-8 when valid, Windows-1252 otherwise.
QString decode_name(QByteArrayView bytes);

} // namespace dorvel::files
