// Fuzz target: the odd-one-out lists (.itr) read from any bytes. A file is taken only with
// 4 to 42 lists, each ending in a blank and holding the theme name and ten more words, and
// the file read from the program directory gives what its bytes give.

#include "formats/theme_file.h"
#include "fuzz/fuzz_support.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dorvel;
    const QByteArrayView bytes = fuzz::bytes_of(data, size);
    const std::optional<QStringList> lists = read_theme_lists(bytes);
    if (lists) {
        FUZZ_CHECK(lists->size() >= theme_file_minimum_lists);
        FUZZ_CHECK(lists->size() <= theme_file_maximum_lists);
        for (const QString& list : *lists) {
            FUZZ_CHECK(list.endsWith(u' '));
            FUZZ_CHECK(cut_theme_list(list).size() >= theme_list_minimum_words);
        }
    }

    const QString dir = fuzz::scratch_dir();
    const QString path = dir + (size % 2 ? u"LISTEA.ITR"_s : u"listea.itr"_s);
    fuzz::put_file(path, bytes);
    FUZZ_CHECK(read_theme_file(dir, u"listea.itr"_s) == lists);
    fuzz::remove_file(path);
    FUZZ_CHECK(!read_theme_file(dir, u"listea.itr"_s));
    return 0;
}
