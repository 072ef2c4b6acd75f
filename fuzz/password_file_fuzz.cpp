// Fuzz target: the teacher password code and pw.dat in both its forms, a code or a hash.
// The first four bytes are the default code (any 32-bit value), the next a typed
// password's length, then the password (UTF-16), the rest the file.

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "shell/password.h"
#include "shell/settings_files.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

std::int32_t int32_of(QByteArrayView b)
{
    std::uint32_t v = 0;
    for (qsizetype i = 0; i < b.size(); ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

// 7 x the sum of position x code, counted in 64 bits and cut to 32 at the end.
std::int32_t reference_code(const QString& text)
{
    std::uint64_t sum = 0;
    std::uint64_t position = 0;
    for (const char32_t c : text.toUcs4()) {
        const int code = cp1252::code_of(c);
        sum += ++position * static_cast<std::uint64_t>(code < 0 ? '?' : code);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(7u * sum));
}

// A hash as the program writes it, made once: hashing takes far too long for every input.
const QByteArray& written_hash()
{
    static const QByteArray hash = hash_password(u"tilleul").value_or(QByteArray());
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::int32_t default_code = int32_of(input.bytes(4));
    const QString typed = fuzz::utf16_of(input.bytes(2 * (input.byte() % 40)));
    const QByteArrayView bytes = input.rest();
    // What a missing or damaged pw.dat gives; a code here, the program's own being a hash.
    const TeacherPassword fallback {default_code, {}};

    // The code of a typed password, whatever it holds.
    const std::int32_t code = password_code_of(typed);
    FUZZ_CHECK(code == reference_code(typed));
    FUZZ_CHECK(code == password_code_of(cp1252::decode(cp1252::encode(typed))));

    // Reading: a positive code, or the default.
    const std::int32_t read = decode_password_code(bytes, default_code);
    bool ok = false;
    const int item = first_item(bytes).toInt(&ok);
    FUZZ_CHECK(read == (ok && item > 0 ? item : default_code));

    // Whatever is stored reads back as itself.
    if (read > 0)
        FUZZ_CHECK(decode_password_code(encode_password_code(read), -1) == read);

    // Both forms: a hash is one line of ours and reads back as itself; anything else is
    // the code form, whose reading is the one above. The empty password never passes.
    const TeacherPassword teacher = decode_teacher_password(bytes, fallback);
    if (teacher.hash.isEmpty()) {
        FUZZ_CHECK(teacher.code == read);
    } else {
        FUZZ_CHECK(teacher.code == 0);
        FUZZ_CHECK(teacher.hash.startsWith("$argon2id$v=19$m=65536,t=2,p=1$"));
        FUZZ_CHECK(!teacher.hash.contains('\r') && !teacher.hash.contains('\n')
            && !teacher.hash.contains('\0'));
        FUZZ_CHECK(
            decode_teacher_password(encode_password_hash(teacher.hash), TeacherPassword {-1, {}})
            == teacher);
    }
    FUZZ_CHECK(!password_accepts(teacher, u""));
    FUZZ_CHECK(!written_hash().isEmpty());
    FUZZ_CHECK(decode_teacher_password(encode_password_hash(written_hash()), fallback)
        == (TeacherPassword {0, written_hash()}));

    // Through the program directory: the file read, then the typed password stored.
    const QString dir = fuzz::scratch_dir();
    const QString path = dir + u"pw.dat"_s;
    fuzz::put_file(path, bytes);
    // A file past the cap is damaged: never read, the default instead.
    const bool fits = bytes.size() <= settings_file_max_bytes;
    const std::int32_t read_from_file = fits ? read : default_code;
    const TeacherPassword teacher_from_file = fits ? teacher : TeacherPassword {default_code, {}};
    FUZZ_CHECK(read_password_code(dir, default_code) == read_from_file);
    FUZZ_CHECK(read_password_file(dir, fallback) == teacher_from_file);
    const bool stored = write_password_code(dir, code);
    FUZZ_CHECK(stored == (code > 0));
    FUZZ_CHECK(read_password_code(dir, default_code) == (stored ? code : read_from_file));
    FUZZ_CHECK(read_password_file(dir, fallback)
        == (stored ? TeacherPassword {code, {}} : teacher_from_file));
    if (!stored)
        FUZZ_CHECK(*files::read_all(path, 1 << 30) == bytes);
    FUZZ_CHECK(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        == QStringList {u"pw.dat"_s});
    fuzz::remove_file(path);
    FUZZ_CHECK(read_password_code(dir, default_code) == default_code);
    FUZZ_CHECK(read_password_file(dir, fallback) == (TeacherPassword {default_code, {}}));
    return 0;
}
