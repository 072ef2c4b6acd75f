// Fuzz target: the identical-words series file (discrim.lim) read from any bytes. The count
// is never negative, a file without any line that holds more than white space counts none,
// lines are counted one by one, and the file read from the program directory counts as its
// bytes do.

#include "formats/series_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

// The non-blank lines and the commas outside double quotes give bounds of the count: each
// such line holds one item and one more per comma outside quotes at most.
void check_count(const QString& text, int items)
{
    FUZZ_CHECK(items >= 0);
    int lines = 0;
    int summed = 0;
    qsizetype commas = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int own = count_series_items(line);
        FUZZ_CHECK(own >= 0);
        summed += own;
        if (line.trimmed().isEmpty()) {
            FUZZ_CHECK(own == 0);
            continue;
        }
        ++lines;
        FUZZ_CHECK(own >= 1);
        commas += line.count(u',');
        FUZZ_CHECK(own <= line.count(u',') + 1);
    }
    // A file is its lines: the count of the whole is the sum of the counts of its lines.
    FUZZ_CHECK(items == summed);
    FUZZ_CHECK(items >= lines);
    FUZZ_CHECK(items <= lines + commas);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = fuzz::bytes_of(data, size);
    const QString text = cp1252::decode(bytes);
    const int items = count_series_items(text);
    check_count(text, items);

    // Through the program directory, the file in another letter case now and then.
    const QString dir = fuzz::scratch_dir();
    const QString path = dir + (size % 2 ? u"DISCRIM.LIM"_s : identical_series_file.toString());
    fuzz::put_file(path, bytes);
    FUZZ_CHECK(count_series_file_items(dir)
        == (bytes.size() <= identical_series_max_bytes ? std::optional<int>(items) : std::nullopt));
    FUZZ_CHECK(*files::read_all(path, 1 << 30) == bytes);
    fuzz::remove_file(path);
    FUZZ_CHECK(!count_series_file_items(dir));
    return 0;
}
