// Fuzz target: the odd-one-out lists (.itr) read from any bytes. A file is taken only with
// 4 to 42 lists, each ending in a blank and holding the theme name and ten more words, and
// the file read from the program directory gives what its bytes give. The editor reads any
// bytes: at most 49 lists, each closed by a blank, and its lists written again in the line form
// read back as the same words (unless they read as UTF-8, see below).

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

    const ThemeTexts texts = decode_theme_texts(bytes);
    FUZZ_CHECK(texts.lists.size() <= theme_file_editor_lists);
    if (texts.status != ThemeTextsStatus::ok)
        FUZZ_CHECK(texts.lists.isEmpty());
    QStringList lines;
    for (const QString& list : texts.lists) {
        FUZZ_CHECK(list.endsWith(u' '));
        lines.append(theme_line(cut_theme_list(list)));
    }
    const ThemeTexts again = decode_theme_texts(encode_theme_file(lines));
    FUZZ_CHECK(again.status == ThemeTextsStatus::ok);
    // Word letters whose every pair forms UTF-8 for letters the code page holds ("Ãœ" reads
    // as "Ü") are read as UTF-8: no French list is written so.
    for (qsizetype i = 0, j = 0; i < lines.size() && !again.utf8; ++i) {
        // A list without a word is an empty line, which holds no field.
        if (lines.at(i).isEmpty())
            continue;
        FUZZ_CHECK(j < again.lists.size());
        FUZZ_CHECK(cut_theme_list(again.lists.at(j)) == cut_theme_list(lines.at(i)));
        ++j;
    }

    const QString dir = fuzz::scratch_dir();
    const QString path = dir + (size % 2 ? u"LISTEA.ITR"_s : u"listea.itr"_s);
    fuzz::put_file(path, bytes);
    FUZZ_CHECK(read_theme_file(dir, u"listea.itr"_s) == lists);
    fuzz::remove_file(path);
    FUZZ_CHECK(!read_theme_file(dir, u"listea.itr"_s));
    return 0;
}
