// Fuzz target: the teacher's settings files (passe.dat, consigne.dat and traduc.dat,
// defaut.dat) read from any bytes, and what the program writes back. The first byte
// chooses the starting state and the file that is also read and written through the
// program directory; the next bytes are a typed group name, the rest the file.

#include "core/program_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "pupils/group_library.h"
#include "shell/settings_files.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

bool is_zero_or_one(std::int16_t value)
{
    return value == 0 || value == 1;
}

struct Preferences {
    std::int16_t saving = 0, modification = 0, correction = 0, error_type = 0, two_pupils = 0,
                 intrus = 0;
    bool operator==(const Preferences&) const = default;
};

Preferences preferences_of(const ProgramState& state)
{
    return {state.results_saving_protected, state.text_modification_protected,
        state.error_correction, state.error_type, state.two_pupils, state.intrus_list};
}

// What the stored layout says, read straight from the bytes: the 16-bit value of record n
// when its tag is 2, bytes past the end being zeros.
std::int16_t stored_value(QByteArrayView bytes, int record_no)
{
    auto byte_at = [&](qsizetype at) {
        return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : std::uint8_t {0};
    };
    const qsizetype at = qsizetype(record_no - 1) * 100;
    if (byte_at(at) != 2 || byte_at(at + 1) != 0)
        return 0;
    return static_cast<std::int16_t>(byte_at(at + 2) | (byte_at(at + 3) << 8));
}

QStringList folder_entries()
{
    return QDir(fuzz::scratch_dir())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void check_first_item(QByteArrayView bytes)
{
    const QString item = first_item(bytes);
    FUZZ_CHECK(!item.contains(u'\r') && !item.contains(u'\n'));
    FUZZ_CHECK(item == item.trimmed());
    if (!cp1252::decode(bytes).trimmed().startsWith(QLatin1Char('"')))
        FUZZ_CHECK(!item.contains(QLatin1Char(',')));
}

void check_preferences(QByteArrayView bytes, std::uint8_t mode, bool through_files)
{
    ProgramState state;
    state.intrus_list = static_cast<std::int16_t>(mode >> 4);
    decode_preferences(bytes, state);
    const Preferences read = preferences_of(state);
    FUZZ_CHECK(is_zero_or_one(read.saving) && is_zero_or_one(read.modification)
        && is_zero_or_one(read.correction) && is_zero_or_one(read.error_type)
        && is_zero_or_one(read.two_pupils));
    FUZZ_CHECK(read.intrus >= 1 && read.intrus <= 4);
    FUZZ_CHECK(read.saving == (stored_value(bytes, 1) == 1 ? 1 : 0));
    FUZZ_CHECK(read.two_pupils == (stored_value(bytes, 5) == 1 ? 1 : 0));
    const std::int16_t list = stored_value(bytes, 7);
    FUZZ_CHECK(read.intrus == (list >= 1 && list <= 4 ? list : 1));

    // What is written reads back as itself.
    const QByteArray written = encode_preferences(state);
    FUZZ_CHECK(written.size() == 604);
    ProgramState again;
    decode_preferences(written, again);
    FUZZ_CHECK(preferences_of(again) == read);

    if (!through_files)
        return;
    const QString path = fuzz::scratch_dir() + u"passe.dat"_s;
    fuzz::put_file(path, bytes);
    ProgramState from_file;
    from_file.intrus_list = static_cast<std::int16_t>(mode >> 4);
    const SettingsSource source = read_preferences(fuzz::scratch_dir(), from_file);
    // A file past the cap is damaged: never read, the defaults instead.
    if (bytes.isEmpty() || bytes.size() > settings_file_max_bytes) {
        FUZZ_CHECK(source == SettingsSource::defaults);
        FUZZ_CHECK(from_file.error_correction == 1 && from_file.results_saving_protected == 0);
        FUZZ_CHECK(from_file.intrus_list == mode >> 4);
    } else {
        FUZZ_CHECK(source == SettingsSource::file);
        FUZZ_CHECK(preferences_of(from_file) == read);
    }
    FUZZ_CHECK(write_preferences(fuzz::scratch_dir(), state));
    FUZZ_CHECK(*files::read_all(path, 1 << 30) == written);
    FUZZ_CHECK(folder_entries() == QStringList {u"passe.dat"_s});
    fuzz::remove_file(path);
}

void check_one_number(QByteArrayView bytes, bool through_files)
{
    const std::int16_t value = decode_one_number(bytes);
    FUZZ_CHECK(is_zero_or_one(value));
    bool ok = false;
    FUZZ_CHECK((value == 1) == (first_item(bytes).toInt(&ok) == 1 && ok));
    FUZZ_CHECK(decode_one_number(encode_one_number(value)) == value);

    if (!through_files)
        return;
    const QString path = fuzz::scratch_dir() + u"consigne.dat"_s;
    fuzz::put_file(path, bytes);
    FUZZ_CHECK(read_one_number_file(path) == (bytes.size() <= settings_file_max_bytes ? value : 0));
    const auto flipped = static_cast<std::int16_t>(1 - value);
    FUZZ_CHECK(write_one_number_file(path, flipped));
    FUZZ_CHECK(read_one_number_file(path) == flipped);
    FUZZ_CHECK(folder_entries() == QStringList {u"consigne.dat"_s});
    fuzz::remove_file(path);
}

void check_default_group(QByteArrayView bytes, const QString& typed, bool through_files)
{
    const QString name = decode_default_group(bytes);
    // The name becomes part of a path: never a folder, never out of the program directory,
    // always a group file whose flag names fit.
    FUZZ_CHECK(files::is_plain_file_name(name));
    FUZZ_CHECK(is_group_file_name(name));
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    if (name != unknown_group)
        FUZZ_CHECK(name == first_item(bytes));
    if (can_store_default_group(name))
        FUZZ_CHECK(decode_default_group(encode_default_group(name)) == name);

    // A typed name is either refused or read back as itself.
    if (can_store_default_group(typed))
        FUZZ_CHECK(decode_default_group(encode_default_group(typed)) == typed);

    if (!through_files)
        return;
    const QString path = fuzz::scratch_dir() + u"defaut.dat"_s;
    fuzz::put_file(path, bytes);
    ProgramState state;
    read_default_group(fuzz::scratch_dir(), state);
    const QString from_file
        = bytes.size() <= settings_file_max_bytes ? name : unknown_group.toString();
    FUZZ_CHECK(state.default_group == from_file);
    const bool stored = write_default_group(fuzz::scratch_dir(), typed);
    FUZZ_CHECK(stored == can_store_default_group(typed));
    read_default_group(fuzz::scratch_dir(), state);
    FUZZ_CHECK(state.default_group == (stored ? typed : from_file));
    FUZZ_CHECK(folder_entries() == QStringList {u"defaut.dat"_s});
    fuzz::remove_file(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const QString typed = fuzz::utf16_of(input.bytes(2 * (input.byte() % 24)));
    const QByteArrayView bytes = input.rest();

    check_first_item(bytes);
    const int file = mode % 4; // 3: no file is read or written this time
    check_preferences(bytes, mode, file == 0);
    check_one_number(bytes, file == 1);
    check_default_group(bytes, typed, file == 2);
    return 0;
}
