// Fuzz target: the 36-byte progression record and the append to a group's progression
// file of any content. The first byte and the next 20 choose the point (its efficiency and
// its name), the next 12 its group file, the rest is the file already there. Every record
// re-encodes to its own bytes but for the efficiency, clamped to 0..300; a point reads back
// as itself; an append keeps every whole record of the file and writes its point over a
// cut-short last one, leaving nothing else in the folder.

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "pupils/progression_record.h"
#include "pupils/pupil_record.h"

#include <QDir>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

void check_record(QByteArrayView bytes)
{
    const ProgressionPoint point = decode_progression_record(bytes);
    QByteArray padded
        = bytes.first(std::min<qsizetype>(bytes.size(), progression_record_size)).toByteArray();
    padded.append(progression_record_size - padded.size(), '\0');
    FUZZ_CHECK(point.pupil_name.size() == pupil_name_width);
    FUZZ_CHECK(point.group_file.size() == progression_group_width);
    FUZZ_CHECK(point.efficiency == le::get_i32(padded, 20));

    const QByteArray again = encode_progression_record(point);
    FUZZ_CHECK(again.size() == progression_record_size);
    FUZZ_CHECK(again.left(20) == padded.left(20));
    FUZZ_CHECK(again.mid(24) == padded.mid(24));
    FUZZ_CHECK(le::get_i32(again, 20)
        == std::clamp<std::int32_t>(point.efficiency, 0, progression_max_efficiency));
}

void check_point(const QString& name, std::int32_t efficiency, const QString& group)
{
    const ProgressionPoint point = progression_point(name, efficiency, group);
    FUZZ_CHECK(point.pupil_name == padded_pupil_name(name));
    FUZZ_CHECK(point.efficiency >= 0 && point.efficiency <= progression_max_efficiency);
    FUZZ_CHECK(point.group_file.size() == progression_group_width);
    FUZZ_CHECK(decode_progression_record(encode_progression_record(point)) == point);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const QByteArray efficiency_bytes = input.bytes(4).toByteArray().leftJustified(4, '\0');
    const std::int32_t efficiency = le::get_i32(efficiency_bytes, 0);
    const QString name = cp1252::decode(input.bytes(20));
    const QString group = cp1252::decode(input.bytes(12));
    const QByteArrayView file = input.rest();

    for (qsizetype at = 0; at < file.size(); at += progression_record_size)
        check_record(file.sliced(at));
    check_point(name, efficiency, group);
    if (mode % 2 != 0)
        return 0;

    // Appended to the file of a group, found in any letter case.
    const QString dir = fuzz::scratch_dir();
    const QString stored_name = mode % 4 == 0 ? u"cm1.pro"_s : u"CM1.PRO"_s;
    fuzz::put_file(dir + stored_name, file);
    const QString path = progression_file_path(dir, u"cm1.lec"_s);
    FUZZ_CHECK(files::resolve(dir, u"cm1.pro"_s) == dir + stored_name);
    const ProgressionPoint point = progression_point(name, efficiency, group);
    FUZZ_CHECK(append_progression_point(path, point) == GroupOutcome::done);
    const qsizetype kept = file.size() / progression_record_size * progression_record_size;
    const std::optional<QByteArray> after = files::read_all(dir + stored_name, 1 << 30);
    FUZZ_CHECK(after.has_value());
    FUZZ_CHECK(after->size() == kept + progression_record_size);
    FUZZ_CHECK(after->left(kept) == file.first(kept));
    FUZZ_CHECK(decode_progression_record(after->mid(kept)) == point);
    FUZZ_CHECK(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        == QStringList {stored_name});
    fuzz::remove_file(dir + stored_name);
    return 0;
}
