// Fuzz target: the in-use flag's file name of any pupil name and group file name. The first
// byte chooses, the next a typed name's length, then the name (UTF-16, as typed), the rest
// the group file name (Windows-1252, as read from defaut.dat). The name is always a plain
// file name of the flags folder made only of its own letters; it decodes back to the stored
// name and group, in whatever letter case a shared folder gives it back, so two pupils or
// groups never share a flag; every group the program takes gives a name a file system
// accepts; and a flag taken in the program directory is that very file, removed on release.

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "pupils/group_library.h"
#include "pupils/pupil_flags.h"
#include "pupils/pupil_record.h"

#include <QDir>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

int hex_value(QChar c)
{
    const char16_t u = c.toLower().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The bytes a part of a flag name stands for, read as the encoding writes it; empty when
// the text is not such a part. Letter case is ignored, as a shared folder may.
std::optional<QByteArray> decode_part(QStringView part)
{
    QByteArray out;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const char16_t c = part[i].toLower().unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u' ' || c == u'-'
            || c == u'_') {
            out.append(static_cast<char>(c));
        } else if (c == u'^' && i + 1 < part.size()) {
            const char16_t letter = part[++i].toLower().unicode();
            if (letter < u'a' || letter > u'z')
                return std::nullopt;
            out.append(static_cast<char>(letter - u'a' + 'A'));
        } else if (c == u'%' && i + 2 < part.size()) {
            const int high = hex_value(part[i + 1]);
            const int low = hex_value(part[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out.append(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

void check_name(const QString& pupil, const QString& group)
{
    const QString flag = flag_file_name(pupil, group);
    FUZZ_CHECK(files::is_plain_file_name(flag));
    FUZZ_CHECK(flag.endsWith(u".flg"_s));
    for (const QChar c : flag)
        FUZZ_CHECK(c.unicode() < 0x80 && c.unicode() >= 0x20);

    // name "." group ".flg": neither part holds a "." of its own.
    const QStringView body = QStringView(flag).chopped(4);
    const qsizetype dot = body.indexOf(u'.');
    FUZZ_CHECK(dot >= 0 && body.indexOf(u'.', dot + 1) < 0);
    QByteArray stored = encode_pupil_name(pupil);
    while (stored.endsWith(' '))
        stored.chop(1);
    const QByteArray base = cp1252::encode(group.left(std::max<qsizetype>(group.size() - 4, 0)));
    for (const QString& seen : {flag, flag.toLower(), flag.toUpper()}) {
        const QStringView seen_body = QStringView(seen).chopped(4);
        FUZZ_CHECK(decode_part(seen_body.first(dot)) == stored);
        FUZZ_CHECK(decode_part(seen_body.sliced(dot + 1)) == base);
    }

    // A group the program takes gives flag names of at most 255 bytes, whatever the pupil.
    if (is_group_file_name(group))
        FUZZ_CHECK(flag.toUtf8().size() <= 255);

    const QString path = flag_file_path(u"/ecole/"_s, pupil, group);
    FUZZ_CHECK(path == u"/ecole/flags/"_s + flag);
}

// Through the program directory: taken, held, found at its path, and removed on release.
void check_take(const QString& pupil, const QString& group)
{
    const QString dir = fuzz::scratch_dir();
    std::shared_ptr<PupilFlag> held;
    std::int32_t flag_file_no = 0;
    bool pending = false;
    const FlagHolder holder {held, flag_file_no, pending};
    QString error;
    const FlagOutcome outcome = take_pupil_flag(holder, dir, pupil, group, &error);
    const QString path = flag_file_path(dir, pupil, group);
    if (flag_file_name(pupil, group).toUtf8().size() > 255) {
        FUZZ_CHECK(outcome == FlagOutcome::failed);
        FUZZ_CHECK(error.contains(u"trop long"_s));
        FUZZ_CHECK(!held);
    } else {
        FUZZ_CHECK(outcome == FlagOutcome::free);
        FUZZ_CHECK(held && flag_file_no == held->descriptor());
        FUZZ_CHECK(files::is_file(path));
        FUZZ_CHECK(files::read_all(path, 40) == flag_file_content());
        FUZZ_CHECK(flag_is_held(path));
        FUZZ_CHECK(QDir(dir + u"flags"_s).entryList(QDir::Files | QDir::Hidden)
            == QStringList {flag_file_name(pupil, group)});
    }
    release_pupil_flag(holder, dir, pupil, group);
    FUZZ_CHECK(!held && flag_file_no == 0);
    FUZZ_CHECK(!files::exists(path));
    FUZZ_CHECK(QDir(dir + u"flags"_s)
                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                   .isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const QString pupil = fuzz::utf16_of(input.bytes(2 * (input.byte() % 32)));
    const QString group = cp1252::decode(input.rest());
    check_name(pupil, group);
    if (mode % 4 == 0)
        check_take(pupil, group);
    return 0;
}
