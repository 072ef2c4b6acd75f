#pragma once
// A group: one file of 92-byte pupil records in the program directory, numbered from 1.
//
// Every operation opens the file, does its work and closes it; a missing file is
// created empty by the first operation that opens it. Readers scan every record the
// file holds, the last one included when the file is cut short (its missing bytes read
// as zeros), and never write. Updates (write, append, remove, and saving a pupil) hold
// an exclusive lock on the whole file while they find and write, so two stations never
// interleave a rewrite with a write at a position that has moved; an update that cannot
// get the lock within a few short waits gives up without writing.

#include "platform/files.h"
#include "pupils/group_records.h"
#include "pupils/pupil_record.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace dorvel {

// The most pupils a group holds: the program counts them in 16 bits. A longer group file
// (a damaged one, or one made to stall the stations) is refused before anything of it is
// read, and a full group takes no more pupils.
inline constexpr qint64 max_group_records = 32767;
inline constexpr qint64 max_group_bytes = max_group_records * pupil_record_size;

// What stands in the way of the group file at path being used at all, seen without opening
// it: not_a_file (a link, a FIFO, a device), folder, too_large (past max_group_bytes), or
// none (a regular file of a group's size, or no file yet).
files::FileProblem group_file_problem(const QString& path);

// Opens the group file (created empty when missing, never truncated) and returns its
// pupil count: file length / 92 rounded to the nearest integer, halves to even.
// -1 when the file can neither be opened nor created, or is too large to be a group.
std::int32_t count_group_records(const QString& path);

enum class GroupOutcome {
    done,
    not_found,  // no record bears that name; nothing was written
    empty_name, // a record without a name is never appended; nothing was written
    locked,     // another station kept the group file locked; nothing was written
    too_large,  // the file holds more than max_group_records (not read), or an append would
                // make it so; nothing was written
    file_error, // the file could not be opened, read or written; nothing was changed
    torn,       // an append was cut short and could not be undone: the file ends with part
                // of a record
};

// How long an update waits for another station's lock on the group file.
struct LockRetry {
    int tries = 20;
    std::chrono::milliseconds interval {50};
    // Waits between tries; empty: the thread sleeps. Tests pass their own.
    std::function<void(std::chrono::milliseconds)> sleep;
};

class GroupFile {
public:
    explicit GroupFile(QString path, LockRetry retry = {});

    const QString& path() const { return path_; }

    // count_records: file length / 92 rounded to the nearest integer; -1 on error.
    std::int32_t count() const;

    // Every record, in one read of the file. Empty on a file error.
    std::optional<GroupRecords> scan() const;

    // Record n (from 1); a record past the end reads as zeros. Empty on a file error.
    std::optional<PupilRecord> read(qint64 record_no) const;
    // Every record the file holds, in order, empty records included.
    std::optional<QList<PupilRecord>> read_all() const;

    // First record whose 20 name bytes equal those of the padded name (exact: letter
    // case and trailing spaces count).
    std::optional<qint64> find_by_name(const QString& name) const;
    // Whether any record of the file bears the name.
    bool name_exists(const QString& name) const;

    // The names of all records (20 characters, padded), skipping empty records.
    QStringList list_names() const;

    // Overwrites record n; n may be the count plus one, which extends the file.
    GroupOutcome write(qint64 record_no, const PupilRecord& record);
    // Writes the record after every record the file holds, a cut-short last one
    // included. A record without a name (all spaces, or beginning with NUL) is not
    // appended. A write cut short (a full disk) is undone: the file is cut back to its
    // old length, and file_error means nothing changed.
    GroupOutcome append(const PupilRecord& record);
    // Writes the whole record over the first record that bears its name; not_found when
    // there is none, unless append_when_missing, which appends it instead (under the
    // same lock, so no other station can append the same name in between).
    GroupOutcome update(const PupilRecord& record, bool append_when_missing = false);
    // Rewrites the file without the records bearing that name and without empty
    // records, in order. The new content replaces the file in one step: a crash leaves
    // the old group or the new one. not_found when no record bore the name (empty
    // records are still dropped). When given, after receives the group as the removal
    // left it (done and not_found).
    GroupOutcome remove_record(const QString& name, GroupRecords* after = nullptr);
    // Rewrites the file with only the names of its pupils, in order, every figure 0 and
    // empty records dropped, holding the lock while it reads and replaces the file in one
    // rename.
    GroupOutcome reset_results();

private:
    QString path_;
    LockRetry retry_;
};

} // namespace dorvel
