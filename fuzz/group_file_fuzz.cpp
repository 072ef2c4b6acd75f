// Fuzz target: the 92-byte pupil record codec and the group file operations on a group
// file of any content (cut short, empty records, any name bytes). The first byte chooses
// the record the updates work on; the rest is the group file.

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "pupils/group_file.h"
#include "pupils/pupil_io.h"
#include "pupils/pupil_record.h"
#include "pupils/result_slots.h"

#include <QDir>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

// The records of a file as a reader sees them: every whole record, and the cut-short
// last one padded with zeros.
QList<QByteArray> records_of(QByteArrayView file)
{
    QList<QByteArray> records;
    for (qsizetype at = 0; at < file.size(); at += pupil_record_size) {
        QByteArray record
            = file.sliced(at, std::min<qsizetype>(pupil_record_size, file.size() - at))
                  .toByteArray();
        record.append(pupil_record_size - record.size(), '\0');
        records.append(record);
    }
    return records;
}

void check_codec(const QList<QByteArray>& records)
{
    for (const QByteArray& bytes : records) {
        const PupilRecord record = decode_pupil_record(bytes);
        FUZZ_CHECK(record.name.size() == pupil_name_width);
        FUZZ_CHECK(encode_pupil_record(record) == bytes);
        FUZZ_CHECK(decode_pupil_record(encode_pupil_record(record)) == record);
        FUZZ_CHECK(encode_pupil_name(record.name) == bytes.left(pupil_name_width));
        FUZZ_CHECK(padded_pupil_name(record.name) == record.name);
        FUZZ_CHECK(is_empty_record(bytes) == (bytes.at(0) == '\0'));
    }
}

// A name typed by a user: any UTF-16, cut or padded to the 20 bytes of the record.
void check_typed_name(const QString& name)
{
    const QByteArray bytes = encode_pupil_name(name);
    FUZZ_CHECK(bytes.size() == pupil_name_width);
    const QString padded = padded_pupil_name(name);
    FUZZ_CHECK(padded.size() == pupil_name_width);
    FUZZ_CHECK(encode_pupil_name(padded) == bytes);
    const PupilRecord fresh = new_pupil_record(name);
    FUZZ_CHECK(fresh.name == padded);
    FUZZ_CHECK(encode_pupil_record(fresh).size() == pupil_record_size);
}

qint64 first_with_name(const QList<QByteArray>& records, const QByteArray& name_bytes)
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].left(pupil_name_width) == name_bytes)
            return i + 1;
    }
    return 0;
}

void check_readers(const GroupFile& group, QByteArrayView file, const QList<QByteArray>& records)
{
    FUZZ_CHECK(group.count()
        == static_cast<std::int32_t>(
            std::nearbyint(static_cast<double>(file.size()) / pupil_record_size)));

    const auto all = group.read_all();
    FUZZ_CHECK(all.has_value());
    FUZZ_CHECK(all->size() == records.size());
    QStringList names;
    for (qsizetype i = 0; i < records.size(); ++i) {
        FUZZ_CHECK(all->at(i) == decode_pupil_record(records[i]));
        if (!is_empty_record(records[i]))
            names.append(all->at(i).name);
    }
    FUZZ_CHECK(group.list_names() == names);

    for (qsizetype i = 0; i < records.size(); ++i) {
        const PupilRecord& record = all->at(i);
        const qint64 first = first_with_name(records, records[i].left(pupil_name_width));
        FUZZ_CHECK(first >= 1 && first <= i + 1);
        FUZZ_CHECK(group.find_by_name(record.name) == first);
        const auto read = group.read(first);
        FUZZ_CHECK(read && read->name == record.name);
        const LoadedPupil loaded = load_pupil(group, record.name);
        FUZZ_CHECK(loaded.outcome == LoadOutcome::loaded);
        FUZZ_CHECK(loaded.record_no == first);
        FUZZ_CHECK(loaded.record.speed == std::min(all->at(first - 1).speed, max_speed));
        FUZZ_CHECK(loaded.record.name == record.name);
    }
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Nothing but the group file is left in the folder: no temporary file of a rewrite.
void check_folder_holds_only(const QString& name)
{
    const QStringList entries
        = QDir(fuzz::scratch_dir())
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    FUZZ_CHECK(entries == QStringList {name});
}

void check_updates(GroupFile& group, const QList<QByteArray>& records, std::uint8_t choice,
    const QString& typed_name)
{
    const QString& path = group.path();
    if (!records.isEmpty()) {
        // Removing the chosen record's name drops every record bearing it and every empty
        // record, keeps the others in order, and leaves no other file behind.
        const QByteArray& chosen = records[choice % records.size()];
        const QByteArray name_bytes = chosen.left(pupil_name_width);
        QByteArray expected;
        for (const QByteArray& record : records) {
            if (record.left(pupil_name_width) != name_bytes && !is_empty_record(record))
                expected.append(record);
        }
        const QString name = decode_pupil_record(chosen).name;
        FUZZ_CHECK(group.remove_record(name) == GroupOutcome::done);
        FUZZ_CHECK(file_bytes(path) == expected);
        FUZZ_CHECK(!group.name_exists(name));
        FUZZ_CHECK(group.remove_record(name) == GroupOutcome::not_found);
        FUZZ_CHECK(file_bytes(path) == expected);
        check_folder_holds_only(u"groupe.lec"_s);

        // Saving a remaining pupil writes over its own record only.
        const QList<QByteArray> left = records_of(expected);
        if (!left.isEmpty()) {
            PupilRecord changed = decode_pupil_record(left[choice % left.size()]);
            changed.speed = changed.speed ^ 0x5a5a;
            changed.counts[choice % result_slot_count] ^= 1;
            const qint64 at = first_with_name(left, encode_pupil_name(changed.name));
            FUZZ_CHECK(save_pupil(group, changed) == GroupOutcome::done);
            QByteArray after = expected;
            after.replace(
                (at - 1) * pupil_record_size, pupil_record_size, encode_pupil_record(changed));
            FUZZ_CHECK(file_bytes(path) == after);
        }
    }

    // A pupil who named themselves is appended after every record, unless the name is
    // empty or already taken.
    const QByteArray before = file_bytes(path);
    PupilRecord newcomer = new_pupil_record(typed_name);
    newcomer.efficiency = choice;
    const bool nameless
        = newcomer.name.trimmed().isEmpty() || newcomer.name.startsWith(QChar(u'\0'));
    const bool taken = first_with_name(records_of(before), encode_pupil_name(newcomer.name)) > 0;
    const GroupOutcome outcome = save_pupil(group, newcomer, true);
    if (taken) {
        FUZZ_CHECK(outcome == GroupOutcome::done);
        FUZZ_CHECK(file_bytes(path).size() == before.size());
    } else if (nameless) {
        FUZZ_CHECK(outcome == GroupOutcome::empty_name);
        FUZZ_CHECK(file_bytes(path) == before);
    } else {
        FUZZ_CHECK(outcome == GroupOutcome::done);
        FUZZ_CHECK(file_bytes(path) == before + encode_pupil_record(newcomer));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t choice = input.byte();
    const QString typed_name = cp1252::decode(input.bytes(input.byte() % 32));
    const QByteArrayView file = input.rest();

    const QList<QByteArray> records = records_of(file);
    check_codec(records);
    check_typed_name(typed_name);
    check_typed_name(fuzz::utf16_of(file.first(std::min<qsizetype>(file.size(), 64))));

    const QString path = fuzz::scratch_dir() + u"groupe.lec"_s;
    fuzz::put_file(path, file);
    LockRetry no_wait;
    no_wait.tries = 1;
    no_wait.sleep = [](std::chrono::milliseconds) {};
    GroupFile group(path, no_wait);
    check_readers(group, file, records);
    check_updates(group, records, choice, typed_name);
    fuzz::remove_file(path);
    return 0;
}
