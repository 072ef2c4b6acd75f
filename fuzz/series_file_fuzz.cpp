// Fuzz target: the identical-words series file (discrim.lim) read from any bytes. The count
// is the comma-field reader's count of fields, never negative; the game's series are the
// first 400 of them; the file read from the program directory counts and reads as its bytes
// do, and a missing file is told apart from an empty one.

#include "formats/comma_fields.h"
#include "formats/series_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/files.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dorvel;
    const QByteArrayView bytes = fuzz::bytes_of(data, size);
    const QString text = cp1252::decode(bytes);
    const int items = count_series_items(text);
    FUZZ_CHECK(items >= 0);
    const QStringList series = read_series(bytes);
    FUZZ_CHECK(series.size() <= identical_series_maximum);
    FUZZ_CHECK(series.size() == std::min<qsizetype>(items, identical_series_maximum));
    for (const QString& s : series)
        FUZZ_CHECK(!s.contains(u'\n') && !s.contains(u'\r'));

    // Through the program directory, the file in another letter case now and then.
    const QString dir = fuzz::scratch_dir();
    const QString path = dir + (size % 2 ? u"DISCRIM.LIM"_s : identical_series_file.toString());
    fuzz::put_file(path, bytes);
    FUZZ_CHECK(count_series_file_items(dir) == items);
    FUZZ_CHECK(read_series_file(dir) == series);
    FUZZ_CHECK(*files::read_all(path, 1 << 30) == bytes);
    fuzz::remove_file(path);
    FUZZ_CHECK(!count_series_file_items(dir));
    FUZZ_CHECK(!read_series_file(dir));
    return 0;
}
