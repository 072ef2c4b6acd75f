#pragma once
// In-use flags: a pupil at work is held by the station that keeps the pupil's flag file
// in the folder "flags" open with a lock on its second record, so that the other stations
// that share the program directory refuse the same pupil.
//
// Flag file: "flags/" + flag_file_name(pupil, group), a file of two 20-byte records:
//
// | offset | width | content                                                    |
// |--------|-------|------------------------------------------------------------|
// |      0 |     2 | 15, unsigned 16-bit little-endian                          |
// |      2 |    15 | "drapeau fichier"                                          |
// |     17 |     3 | zeros                                                      |
// |     20 |    20 | the same again: record 2, the bytes 20..39 that are locked |
//
// The lock is an open-file-description lock on bytes 20..39, held from the open file for
// as long as the pupil works. A flag file is stale exactly when that lock can be taken
// (its station stopped without removing it), and a stale flag is taken over. Locks are
// advisory and Linux deletes an open file, so a flag file is deleted only by whoever
// holds its lock: no station ever deletes the flag of a pupil working elsewhere.
//
// The folder "flags" is one that every station writes. A flag is created with O_CREAT |
// O_EXCL, and every flag is opened, checked, written, locked and deleted through the
// folder opened without following a link (platform/files.h, Folder): only a regular file
// of that very folder with no other name is ever written or deleted. A link, a FIFO or a
// device planted under a flag's name, or a link in place of the folder itself, is refused
// with a message and left as it is.

#include "platform/byte_lock.h"
#include "platform/files.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace dorvel {

inline constexpr QStringView flags_folder_name = u"flags";
inline constexpr int flag_record_size = 20;
inline constexpr qint64 flag_lock_start = 20; // record 2
inline constexpr qint64 flag_lock_length = 20;

// The 40 bytes a flag file holds.
QByteArray flag_file_content();

// The file name of a pupil's flag in a group: the stored name (cut and padded to 20 as in
// the group file) without its trailing spaces, ".", the group's base name (group_file
// without its last four characters), ".flg". Both parts are written so that any name
// gives a plain file name and two different names, or groups, never share a flag, even
// on a shared folder that ignores letter case: small letters a-z, digits, space, "-" and
// "_" stay as they are; a capital A-Z becomes "^" and its small letter; every other
// character becomes "%" and the two hexadecimal digits (0-9, A-F) of its Windows-1252
// code. "Anne" in cm1.lec gives "^anne.cm1.flg"; "Léa" gives "^l%E9a.cm1.flg".
QString flag_file_name(const QString& pupil_name, const QString& group_file);
// program_dir + "flags/" + flag_file_name.
QString flag_file_path(
    const QString& program_dir, const QString& pupil_name, const QString& group_file);

enum class FlagOutcome {
    free,   // the flag is held now, or none was needed
    in_use, // another station holds the pupil
    failed, // the flag file could not be created or written (error says why)
};

// The flag this station holds: the open flag file and the lock on its record 2.
class PupilFlag {
public:
    PupilFlag(const PupilFlag&) = delete;
    PupilFlag& operator=(const PupilFlag&) = delete;
    ~PupilFlag(); // releases the lock and closes the file; the file stays

    const QString& path() const { return path_; }
    int descriptor() const { return file_.fd(); }

    // Deletes the flag file while its lock is still held (unless the path no longer leads
    // to this file), then releases the lock and closes it.
    void remove();

    // Opens (creating it when missing) the flag file at path and takes its lock: null with
    // in_use when another holder has the lock, or failed when the file cannot be opened or
    // written, or is not a regular file of the flags folder (error says which). The
    // content is written again, which mends a damaged stale flag.
    static std::shared_ptr<PupilFlag> take(
        const QString& path, FlagOutcome& outcome, QString* error = nullptr);

private:
    explicit PupilFlag(const QString& path);

    QString path_;
    QString folder_; // the flags folder
    QString name_;   // the flag's file name in it
    files::FileHandle file_;
    ByteRangeLock lock_;
};

// Where the station's flag and the fields that go with it live (the program state).
struct FlagHolder {
    std::shared_ptr<PupilFlag>& held; // null while no flag is held
    std::int32_t& flag_file_no;       // the held file's descriptor, 0 when none
    bool& flag_check_pending;         // set by the delete button: the next check creates nothing
};

// Takes the flag of that pupil in that group for this station. A flag held for another
// pupil is released first (a station holds one flag). When flag_check_pending is set it
// is cleared, and a missing flag file is then not created (free, nothing held).
FlagOutcome take_pupil_flag(FlagHolder holder, const QString& program_dir,
    const QString& pupil_name, const QString& group_file, QString* error = nullptr);

// Releases the station's flag (its file is deleted). A flag file of that pupil that
// nobody holds (a stale one) is deleted too; one held elsewhere is left alone.
void release_pupil_flag(FlagHolder holder, const QString& program_dir, const QString& pupil_name,
    const QString& group_file);

// Whether a station (this one included) holds the flag at that path.
bool flag_is_held(const QString& path);

} // namespace dorvel
