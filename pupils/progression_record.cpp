/*
 * Builds, encodes and decodes the 36-byte points of a group's progression file, and appends one to
 * that file while other stations may be writing to it. The group name goes through one helper
 * whenever a point is built or encoded, so memory and disk hold the same cut text. Appending needs
 * a fixed order: open, lock, measure, write, flush.
 */
#include "pupils/progression_record.h"

#include "platform/byte_lock.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "platform/record_file.h"
#include "pupils/pupil_record.h"

#include <QThread>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr qsizetype efficiency_at = 20;
constexpr qsizetype group_at = 24;

// Cuts after encoding, so the width counts bytes: "cm2.grp" gets five spaces, a longer name loses
// its end.
QByteArray group_bytes(const QString& group_file)
{
    QByteArray bytes = cp1252::encode(group_file).left(progression_group_width);
    bytes.append(progression_group_width - bytes.size(), ' ');
    return bytes;
}

} // namespace

ProgressionPoint progression_point(
    const QString& pupil_name, std::int32_t efficiency, const QString& group_file)
{
    return ProgressionPoint {padded_pupil_name(pupil_name),
        std::clamp<std::int32_t>(efficiency, 0, progression_max_efficiency),
        cp1252::decode(group_bytes(group_file))};
}

QByteArray encode_progression_record(const ProgressionPoint& point)
{
    QByteArray b(progression_record_size, '\0');
    b.replace(0, pupil_name_width, encode_pupil_name(point.pupil_name));
    // Clamped again because a ProgressionPoint can be filled without progression_point: 450 is
    // stored as 300, -5 as 0.
    le::put_i32(b, efficiency_at,
        std::clamp<std::int32_t>(point.efficiency, 0, progression_max_efficiency));
    b.replace(group_at, progression_group_width, group_bytes(point.group_file));
    return b;
}

ProgressionPoint decode_progression_record(QByteArrayView bytes)
{
    // Padding to full size keeps the fixed offsets below within bounds on short input. The
    // efficiency is returned as stored, not clamped.
    QByteArray b
        = bytes.first(std::min<qsizetype>(bytes.size(), progression_record_size)).toByteArray();
    b.append(progression_record_size - b.size(), '\0');
    return ProgressionPoint {cp1252::decode(QByteArrayView(b).first(pupil_name_width)),
        le::get_i32(b, efficiency_at),
        cp1252::decode(QByteArrayView(b).sliced(group_at, progression_group_width))};
}

QString progression_file_path(const QString& program_dir, const QString& group_file)
{
    QString dir = program_dir;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    // Any last four characters go: "cm2.grp" gives "cm2.pro". A negative count would make left()
    // return the whole name.
    const QString base = group_file.left(std::max<qsizetype>(group_file.size() - 4, 0));
    return files::resolve(dir, base + u".pro"_s);
}

GroupOutcome append_progression_point(
    const QString& path, const ProgressionPoint& point, const LockRetry& retry)
{
    // Only ever appended to here, never read whole.
    RecordFile file(path, progression_record_size, RecordFile::no_cap);
    if (!file.open())
        return GroupOutcome::file_error;
    ByteRangeLock lock;
    for (int attempt = 1; attempt <= std::max(retry.tries, 1); ++attempt) {
        if (attempt > 1) {
            if (retry.sleep)
                retry.sleep(retry.interval);
            else
                QThread::msleep(static_cast<unsigned long>(retry.interval.count()));
        }
        // The range runs far past the present end, so it also covers the bytes about to be
        // appended.
        lock = file.try_lock(0, std::numeric_limits<qint64>::max());
        if (lock.held())
            break;
    }
    if (!lock.held())
        return GroupOutcome::locked;
    const qint64 length = file.length();
    // With 80 bytes there are two whole records, so record 3 starts at byte 72, over the 8 stray
    // bytes.
    if (!file.write(file.whole_records() + 1, encode_progression_record(point)) || !file.flush()) {
        // A point cut short by a full disk is not left behind.
        file.truncate(length);
        return GroupOutcome::file_error;
    }
    return GroupOutcome::done;
}

} // namespace dorvel
