// Fuzz target: the teacher's tool-word lists (.da1-.da3) read from any bytes, and written
// again. The list in force opens and ends with a space, is in small letters and holds no
// line end; the file found for the text in the program directory, in either letter case,
// gives what its bytes give. The words of that list that the maker could have picked (no
// blank, comma or double quote in them, not white space alone, which a line of the file
// cannot hold), written as the maker writes them, read back as the same list.

#include "formats/comma_fields.h"
#include "formats/tool_word_list_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dorvel;
    const QByteArrayView bytes = fuzz::bytes_of(data, size);
    const QString list = decode_tool_word_list(bytes);
    FUZZ_CHECK(list.startsWith(u' ') && list.endsWith(u' '));
    FUZZ_CHECK(cp1252::to_lower(list) == list);
    FUZZ_CHECK(!list.contains(u'\r') && !list.contains(u'\n'));

    QStringList words;
    for (const QString& entry : list.split(u' ', Qt::SkipEmptyParts)) {
        if (!entry.contains(u'\t') && !entry.contains(u',') && !entry.contains(u'"')
            && !entry.trimmed().isEmpty())
            words.append(entry);
    }
    const QByteArray written = encode_tool_word_list(words);
    const CommaFieldLimits bounds;
    if (words.size() <= bounds.max_fields && written.size() <= bounds.max_bytes) {
        const QString expected = words.isEmpty() ? u" "_s : u" "_s + words.join(u' ') + u" "_s;
        FUZZ_CHECK(decode_tool_word_list(written) == expected);
    }

    const QString dir = fuzz::scratch_dir();
    const QString file = dir + (size % 2 ? u"CONTE.DA2"_s : u"conte.da2"_s);
    fuzz::put_file(file, bytes);
    const std::optional<QString> path = tool_word_list_path(dir, u"conte.txt"_s, 2);
    FUZZ_CHECK(path && *path == file);
    FUZZ_CHECK(read_tool_word_list(*path) == list);
    fuzz::remove_file(file);
    FUZZ_CHECK(!read_tool_word_list(*path));
    return 0;
}
