// Fuzz target: the group's instructions (<group>.cns) read from any bytes, and the name of
// the file from any group file name. The low half of the first byte is the length of the
// group name that follows it; the rest is the file. When the high half is all ones, the
// next byte chooses a length from 2 bytes under the 256 KiB the window shows to 5 over it,
// and the file is the rest at the end of a file of that length, letters before it: the
// limit falls inside the fuzzed bytes, and the letters bring the search nothing new, so
// such inputs, which take a thousand times longer to read, stay few.

#include "formats/instructions_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

bool is_shown_as_is(char16_t u)
{
    return u == u'\r' || u == u'\n' || u == u'\t';
}

// A character a text box would hide or stop at.
bool is_control(char16_t u)
{
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0);
}

void check_name(const QString& group, const QString& name)
{
    if (!files::is_plain_file_name(group) || group.size() <= 4) {
        FUZZ_CHECK(name.isEmpty());
        return;
    }
    FUZZ_CHECK(files::is_plain_file_name(name));
    FUZZ_CHECK(name.size() == group.size());
    FUZZ_CHECK(name.endsWith(u".cns"_s));
    FUZZ_CHECK(name.startsWith(group.left(group.size() - 4)));
}

void check_shown(QByteArrayView bytes, const GroupInstructions& shown)
{
    FUZZ_CHECK(shown.present == !bytes.isEmpty());
    FUZZ_CHECK(shown.cut == (bytes.size() > instructions_shown_bytes));
    const qsizetype kept = std::min<qsizetype>(bytes.size(), instructions_shown_bytes);
    // One character per byte kept, then the note of a cut file and nothing else.
    FUZZ_CHECK(shown.text.size() == kept + (shown.cut ? instructions_cut_note.size() : 0));
    FUZZ_CHECK(shown.text.endsWith(instructions_cut_note) == shown.cut);
    const QString decoded = cp1252::decode(bytes.first(kept));
    for (qsizetype i = 0; i < kept; ++i) {
        const char16_t read = decoded[i].unicode();
        const char16_t u = shown.text[i].unicode();
        // Line breaks and tabs stay where the file has them; no other control is left to
        // hide part of the file; every other character is the byte's own.
        FUZZ_CHECK(is_shown_as_is(u) == is_shown_as_is(read));
        FUZZ_CHECK(is_shown_as_is(u) || !is_control(u));
        if (!is_control(read))
            FUZZ_CHECK(u == read);
    }
}

QByteArray file_bytes(fuzz::Input& input, std::uint8_t control)
{
    if ((control >> 4) != 15)
        return input.rest().toByteArray();
    const qsizetype length = instructions_shown_bytes - 2 + input.byte() % 8;
    const QByteArrayView rest = input.rest();
    QByteArray bytes(std::max<qsizetype>(length - rest.size(), 0), 'a');
    bytes.append(rest);
    bytes.truncate(length);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t control = input.byte();
    const QString group = cp1252::decode(input.bytes(control & 15));
    const QByteArray bytes = file_bytes(input, control);

    const QString name = group_instructions_file_name(group);
    check_name(group, name);
    const GroupInstructions shown = decode_group_instructions(bytes);
    check_shown(bytes, shown);

    // Through the program directory: the same text, and the file left as it was. A group
    // name that gives no file name reads nothing.
    const QString dir = fuzz::scratch_dir();
    if (name.isEmpty()) {
        FUZZ_CHECK(!read_group_instructions(dir, group).present);
        return 0;
    }
    const QString path = dir + name;
    fuzz::put_file(path, bytes);
    const GroupInstructions read = read_group_instructions(dir, group);
    FUZZ_CHECK(read.present == shown.present && read.cut == shown.cut && read.text == shown.text);
    FUZZ_CHECK(*files::read_all(path, 1 << 30) == bytes);
    fuzz::remove_file(path);
    FUZZ_CHECK(!read_group_instructions(dir, group).present);
    return 0;
}
