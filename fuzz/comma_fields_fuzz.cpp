// Fuzz target: the comma-delimited field form of the word lists, read from any bytes and
// small bounds taken from the input. The bounds hold, a field never holds a line end nor,
// unless it was quoted, a comma, what was cut is said, and the file read from the program
// directory gives what its bytes give.

#include "formats/comma_fields.h"
#include "fuzz/fuzz_support.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dorvel;
    fuzz::Input input(data, size);
    CommaFieldLimits limits;
    limits.max_bytes = 1 + input.byte() * 16;
    limits.max_fields = input.byte();
    limits.max_field_length = input.byte();
    const QByteArrayView bytes = input.rest();

    const CommaFields read = read_comma_fields(bytes, limits);
    FUZZ_CHECK(read.fields.size() <= limits.max_fields);
    FUZZ_CHECK(read.bytes_cut == (bytes.size() > limits.max_bytes));
    for (const QString& field : read.fields) {
        FUZZ_CHECK(field.size() <= limits.max_field_length);
        FUZZ_CHECK(!field.contains(u'\r') && !field.contains(u'\n'));
    }
    FUZZ_CHECK(cut_note(read, limits).isEmpty() == !read.cut());

    // Unbounded but for the size, the same bytes give at least as many fields.
    const CommaFields whole = read_comma_fields(bytes);
    if (!whole.cut()) {
        FUZZ_CHECK(whole.fields.size() >= read.fields.size());
        qsizetype lines_and_commas = 1;
        for (const char c : bytes)
            lines_and_commas += (c == ',' || c == '\n' || c == '\r') ? 1 : 0;
        FUZZ_CHECK(whole.fields.size() <= lines_and_commas);
    }

    const QString path = fuzz::scratch_dir() + u"liste.fsh"_s;
    fuzz::put_file(path, bytes);
    const std::optional<CommaFields> from_file = read_comma_field_file(path, limits);
    FUZZ_CHECK(from_file && from_file->fields == read.fields);
    fuzz::remove_file(path);
    FUZZ_CHECK(!read_comma_field_file(path, limits));
    return 0;
}
