#include "pupils/group_file.h"

#include "platform/byte_lock.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/record_file.h"

#include <QThread>

#include <limits>
#include <memory>

namespace dorvel {

namespace {

// The whole file, however long it grows while the lock is held.
constexpr qint64 whole_file = std::numeric_limits<qint64>::max();

// Records a scan reads: every whole record, and a cut-short last one.
qint64 records_held(qint64 length)
{
    return (length + pupil_record_size - 1) / pupil_record_size;
}

bool opened(RecordFile& file)
{
    return file.open() || file.open_read_only();
}

// Why an update could not open the group file.
GroupOutcome open_failure(const RecordFile& file)
{
    return file.problem() == files::FileProblem::too_large ? GroupOutcome::too_large
                                                           : GroupOutcome::file_error;
}

bool is_nameless(const PupilRecord& record)
{
    return record.name.trimmed().isEmpty() || record.name.startsWith(QChar(u'\0'));
}

// The lock an update holds on the whole group file. The lock is taken on a descriptor
// of the file, then the path is checked to still lead to that same file: a rewrite by
// another station renames a new file over the path, and a lock won on the old, now
// nameless file would guard nothing. The file is opened as the platform opens every file
// of the shared folder: never through a link, only a regular file.
class GroupLock {
public:
    explicit GroupLock(const QString& path)
        : path_(path)
    {
    }

    // False when the file cannot be opened at all.
    bool open()
    {
        file_ = files::open_file(path_, files::Access::create);
        return file_.is_open();
    }

    bool try_take()
    {
        lock_ = ByteRangeLock::try_acquire(file_.fd(), 0, whole_file);
        if (lock_.held() && files::same_file(file_.fd(), path_))
            return true;
        lock_.release();
        return false;
    }

private:
    QString path_;
    files::FileHandle file_;
    ByteRangeLock lock_; // released before file_ closes
};

// Takes the lock within the retry budget; null with the reason when it cannot.
std::unique_ptr<GroupLock> lock_group(
    const QString& path, const LockRetry& retry, GroupOutcome& failure)
{
    for (int attempt = 1; attempt <= std::max(retry.tries, 1); ++attempt) {
        if (attempt > 1) {
            if (retry.sleep)
                retry.sleep(retry.interval);
            else
                QThread::msleep(static_cast<unsigned long>(retry.interval.count()));
        }
        // A fresh descriptor each time: a file renamed over the path meanwhile is the
        // one to lock now.
        auto lock = std::make_unique<GroupLock>(path);
        if (!lock->open()) {
            failure = GroupOutcome::file_error;
            return nullptr;
        }
        if (lock->try_take())
            return lock;
    }
    failure = GroupOutcome::locked;
    return nullptr;
}

// Every record of an open file, in one read.
std::optional<GroupRecords> scan_of(RecordFile& file)
{
    std::optional<QByteArray> bytes = file.read_all_bytes();
    if (!bytes)
        return std::nullopt;
    return GroupRecords(std::move(*bytes));
}

GroupOutcome write_at(RecordFile& file, qint64 record_no, const PupilRecord& record)
{
    if (!file.write(record_no, encode_pupil_record(record)) || !file.flush())
        return GroupOutcome::file_error;
    return GroupOutcome::done;
}

// Writes the record after every record the file holds. A write cut short (a full disk)
// would leave part of a record, its name included, at the end: the file is cut back to its
// old length, so that nothing was changed when the caller says so.
GroupOutcome append_to(RecordFile& file, const PupilRecord& record)
{
    const qint64 length = file.length();
    if (records_held(length) >= max_group_records)
        return GroupOutcome::too_large;
    const GroupOutcome written = write_at(file, records_held(length) + 1, record);
    if (written != GroupOutcome::done && !file.truncate(length))
        return GroupOutcome::torn;
    return written;
}

} // namespace

files::FileProblem group_file_problem(const QString& path)
{
    if (!files::exists(path))
        return files::FileProblem::none;
    if (files::is_dir(path))
        return files::FileProblem::folder;
    if (!files::is_file(path))
        return files::FileProblem::not_a_file;
    RecordFile file(path, pupil_record_size, max_group_bytes);
    return file.length() > max_group_bytes ? files::FileProblem::too_large
                                           : files::FileProblem::none;
}

std::int32_t count_group_records(const QString& path)
{
    RecordFile file(path, pupil_record_size, max_group_bytes);
    if (!file.open())
        return -1;
    const double records = static_cast<double>(file.length()) / pupil_record_size;
    file.close();
    return saturate_i32(round_half_even(records));
}

GroupFile::GroupFile(QString path, LockRetry retry)
    : path_(std::move(path))
    , retry_(std::move(retry))
{
}

std::int32_t GroupFile::count() const
{
    return count_group_records(path_);
}

std::optional<GroupRecords> GroupFile::scan() const
{
    RecordFile file(path_, pupil_record_size, max_group_bytes);
    if (!opened(file))
        return std::nullopt;
    return scan_of(file);
}

std::optional<PupilRecord> GroupFile::read(qint64 record_no) const
{
    RecordFile file(path_, pupil_record_size, max_group_bytes);
    if (!opened(file))
        return std::nullopt;
    return decode_pupil_record(file.read(record_no));
}

std::optional<QList<PupilRecord>> GroupFile::read_all() const
{
    const std::optional<GroupRecords> scanned = scan();
    if (!scanned)
        return std::nullopt;
    QList<PupilRecord> records;
    records.reserve(scanned->size());
    for (qint64 i = 1; i <= scanned->size(); ++i)
        records.append(scanned->decoded(i));
    return records;
}

std::optional<qint64> GroupFile::find_by_name(const QString& name) const
{
    const std::optional<GroupRecords> scanned = scan();
    if (!scanned)
        return std::nullopt;
    return scanned->find(encode_pupil_name(name));
}

bool GroupFile::name_exists(const QString& name) const
{
    return find_by_name(name).has_value();
}

QStringList GroupFile::list_names() const
{
    const std::optional<GroupRecords> scanned = scan();
    return scanned ? scanned->names() : QStringList();
}

GroupOutcome GroupFile::write(qint64 record_no, const PupilRecord& record)
{
    if (record_no < 1)
        return GroupOutcome::file_error;
    if (record_no > max_group_records)
        return GroupOutcome::too_large;
    GroupOutcome failure = GroupOutcome::done;
    const auto lock = lock_group(path_, retry_, failure);
    if (!lock)
        return failure;
    RecordFile file(path_, pupil_record_size, max_group_bytes);
    if (!file.open())
        return open_failure(file);
    return write_at(file, record_no, record);
}

GroupOutcome GroupFile::append(const PupilRecord& record)
{
    if (is_nameless(record))
        return GroupOutcome::empty_name;
    GroupOutcome failure = GroupOutcome::done;
    const auto lock = lock_group(path_, retry_, failure);
    if (!lock)
        return failure;
    RecordFile file(path_, pupil_record_size, max_group_bytes);
    if (!file.open())
        return open_failure(file);
    return append_to(file, record);
}

GroupOutcome GroupFile::update(const PupilRecord& record, bool append_when_missing)
{
    GroupOutcome failure = GroupOutcome::done;
    const auto lock = lock_group(path_, retry_, failure);
    if (!lock)
        return failure;
    RecordFile file(path_, pupil_record_size, max_group_bytes);
    if (!file.open())
        return open_failure(file);
    const std::optional<GroupRecords> scanned = scan_of(file);
    if (!scanned)
        return GroupOutcome::file_error;
    if (const auto at = scanned->find(encode_pupil_name(record.name)))
        return write_at(file, *at, record);
    if (!append_when_missing)
        return GroupOutcome::not_found;
    if (is_nameless(record))
        return GroupOutcome::empty_name;
    return append_to(file, record);
}

GroupOutcome GroupFile::remove_record(const QString& name, GroupRecords* after)
{
    GroupOutcome failure = GroupOutcome::done;
    const auto lock = lock_group(path_, retry_, failure);
    if (!lock)
        return failure;
    RecordFile file(path_, pupil_record_size, max_group_bytes);
    if (!file.open())
        return open_failure(file);
    std::optional<GroupRecords> scanned = scan_of(file);
    if (!scanned)
        return GroupOutcome::file_error;
    file.close();
    bool removed = false;
    bool dropped_empty = false;
    QByteArray kept = scanned->without(encode_pupil_name(name), removed, dropped_empty);
    // The new group is built in memory and replaces the old one in one rename, so no
    // temporary file of an earlier run is ever read back. A file with nothing to drop
    // is left as it is.
    if (removed || dropped_empty) {
        if (!files::write_atomically(path_, kept))
            return GroupOutcome::file_error;
        scanned = GroupRecords(std::move(kept));
    }
    if (after != nullptr)
        *after = std::move(*scanned);
    return removed ? GroupOutcome::done : GroupOutcome::not_found;
}

GroupOutcome GroupFile::reset_results()
{
    GroupOutcome failure = GroupOutcome::done;
    const auto lock = lock_group(path_, retry_, failure);
    if (!lock)
        return failure;
    RecordFile file(path_, pupil_record_size, max_group_bytes);
    if (!file.open())
        return open_failure(file);
    const qint64 n = records_held(file.length());
    QByteArray kept;
    for (qint64 i = 1; i <= n; ++i) {
        const QByteArray record = file.read(i);
        if (is_empty_record(record))
            continue;
        // The name bytes as they are, every figure 0.
        kept.append(record.left(pupil_name_width));
        kept.append(QByteArray(pupil_record_size - pupil_name_width, '\0'));
    }
    file.close();
    return files::write_atomically(path_, kept) ? GroupOutcome::done : GroupOutcome::file_error;
}

} // namespace dorvel
