/*
 * Reads and writes the teacher's settings as bytes and as program state fields. Decoders turn
 * damaged or short input into usable values instead of reporting an error, and the readers add the
 * handling of missing files. Each writer encodes its value and hands the bytes to
 * write_settings_file, which does the replacing and the hiding. The one-line files share
 * first_item for reading, so what the encoders write must come back unchanged through its
 * trimming, comma and quote rules.
 */
#include "shell/settings_files.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "platform/numbers.h"
#include "pupils/group_library.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr int preference_record_size = 100;
constexpr int preference_records = 7;
// The last record stops after its tag and value: 6 x 100 + 4 = 604 bytes.
constexpr qsizetype preferences_length = (preference_records - 1) * preference_record_size + 4;
constexpr std::int16_t integer_tag = 2;

const QByteArray line_end = QByteArrayLiteral("\r\n");

// Record n of passe.dat as a number: 0 unless it carries the integer tag.
std::int16_t preference_record(const QByteArray& padded, int record_no)
{
    // padded must hold at least preferences_length bytes. Record 7 starts at 600, with its tag in
    // bytes 600 and 601 and its value in 602 and 603, the last two of that length.
    const qsizetype at = qsizetype(record_no - 1) * preference_record_size;
    if (le::get_i16(padded, at) != integer_tag)
        return 0;
    return le::get_i16(padded, at + 2);
}

std::int16_t one_if_one(std::int16_t value)
{
    return value == 1 ? 1 : 0;
}

// Clear the attributes, replace the file whole, hide it again: each settings file is
// written the same way.
bool write_settings_file(const QString& path, const QByteArray& bytes, QString* error)
{
    files::clear_attributes(path);
    // The result is kept until the file is hidden again, because that step also runs after a
    // failed write, when the old file may still be in place.
    const bool written = files::write_atomically(path, bytes, error);
    files::set_hidden(path);
    return written;
}

} // namespace

QString settings_file_path(const QString& program_dir, QStringView name)
{
    return files::resolve(program_dir, name.toString());
}

// Decodes the bytes, cuts at the first CR or LF, trims, then takes either a quoted item or the
// text before the first comma. For example " 1 \r\n" gives "1", and empty input gives an empty
// string.
QString first_item(QByteArrayView bytes)
{
    QString line = cp1252::decode(bytes);
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\r') || line[i] == QLatin1Char('\n')) {
            line.truncate(i);
            break;
        }
    }
    const QString text = line.trimmed();
    if (text.startsWith(QLatin1Char('"'))) {
        const qsizetype closing = text.indexOf(QLatin1Char('"'), 1);
        // The length is closing - 1 because the item starts at index 1: in "a,b.lec" with its
        // quotes, the closing quote is at 8 and 7 characters are taken. Without a closing quote,
        // -1 takes the rest of the line.
        return text.mid(1, closing < 0 ? -1 : closing - 1).trimmed();
    }
    return text.section(QLatin1Char(','), 0, 0).trimmed();
}

void apply_default_preferences(ProgramState& state)
{
    state.results_saving_protected = 0;
    state.text_modification_protected = 0;
    state.error_correction = 1;
    state.error_type = 0;
    state.two_pupils = 0;
}

void decode_preferences(QByteArrayView bytes, ProgramState& state)
{
    // Works on a copy padded with zeros, so every record offset is valid. A 300-byte file still
    // gives records 1 to 3; the later ones have tag 0 and read as 0, which turns the list option
    // into 1.
    QByteArray padded = bytes.toByteArray();
    if (padded.size() < preferences_length)
        padded.append(QByteArray(preferences_length - padded.size(), '\0'));

    state.results_saving_protected = one_if_one(preference_record(padded, 1));
    state.text_modification_protected = one_if_one(preference_record(padded, 2));
    state.error_correction = one_if_one(preference_record(padded, 3));
    state.error_type = one_if_one(preference_record(padded, 4));
    state.two_pupils = one_if_one(preference_record(padded, 5));
    const std::int16_t list = preference_record(padded, 7);
    state.intrus_list = list >= 1 && list <= 4 ? list : std::int16_t {1};
}

SettingsSource read_preferences(const QString& program_dir, ProgramState& state)
{
    const std::optional<QByteArray> bytes = files::read_all(
        settings_file_path(program_dir, preferences_file_name), settings_file_max_bytes);
    // An empty file is treated like an unreadable one. Decoding it would give error_correction 0,
    // whereas the default is 1. Any other content counts as a file, even when it is too short.
    if (!bytes || bytes->isEmpty()) {
        apply_default_preferences(state);
        return SettingsSource::defaults;
    }
    decode_preferences(*bytes, state);
    return SettingsSource::file;
}

QByteArray encode_preferences(const ProgramState& state)
{
    // The position in this array is the record number minus 1, so the 0 before intrus_list fills
    // reserved record 6 and must stay. Values are written as the state holds them; bringing them
    // into range is left to decode_preferences.
    const std::int16_t values[preference_records]
        = {state.results_saving_protected, state.text_modification_protected,
            state.error_correction, state.error_type, state.two_pupils, 0, state.intrus_list};
    QByteArray bytes(preferences_length, '\0');
    for (int i = 0; i < preference_records; ++i) {
        const qsizetype at = qsizetype(i) * preference_record_size;
        le::put_i16(bytes, at, integer_tag);
        le::put_i16(bytes, at + 2, values[i]);
    }
    return bytes;
}

bool write_preferences(const QString& program_dir, const ProgramState& state, QString* error)
{
    return write_settings_file(
        settings_file_path(program_dir, preferences_file_name), encode_preferences(state), error);
}

std::int16_t decode_one_number(QByteArrayView bytes)
{
    bool ok = false;
    // Text that is not a whole number, such as "1.0" or an empty item, clears ok and gives 0.
    const int value = first_item(bytes).toInt(&ok);
    return ok && value == 1 ? 1 : 0;
}

std::int16_t read_one_number_file(const QString& path)
{
    // Existence is tested apart from reading, so only a missing file is created; one that exists
    // but cannot be read gives 0 and is left as it is.
    if (!files::exists(path)) {
        files::create_empty_if_missing(path);
        return 0;
    }
    const std::optional<QByteArray> bytes = files::read_all(path, settings_file_max_bytes);
    return bytes ? decode_one_number(*bytes) : std::int16_t {0};
}

QByteArray encode_one_number(std::int16_t value)
{
    return cp1252::encode(QString(number_text(value) + QLatin1Char(' '))) + line_end;
}

// The value is not checked: a 3 would be written as 3 and read back as 0 by decode_one_number.
bool write_one_number_file(const QString& path, std::int16_t value, QString* error)
{
    return write_settings_file(path, encode_one_number(value), error);
}

void read_instructions_mode(const QString& program_dir, ProgramState& state)
{
    state.instructions_mode
        = read_one_number_file(settings_file_path(program_dir, instructions_file_name));
}

void read_identical_list_option(const QString& program_dir, ProgramState& state)
{
    state.identical_external_list
        = read_one_number_file(settings_file_path(program_dir, identical_list_file_name));
}

bool write_instructions_mode(const QString& program_dir, std::int16_t value, QString* error)
{
    return write_one_number_file(
        settings_file_path(program_dir, instructions_file_name), value, error);
}

bool write_identical_list_option(const QString& program_dir, std::int16_t value, QString* error)
{
    return write_one_number_file(
        settings_file_path(program_dir, identical_list_file_name), value, error);
}

QString decode_default_group(QByteArrayView bytes)
{
    const QString name = first_item(bytes);
    return is_group_file_name(name) ? name : unknown_group.toString();
}

void read_default_group(const QString& program_dir, ProgramState& state)
{
    const QString path = settings_file_path(program_dir, default_group_file_name);
    if (!files::exists(path)) {
        files::create_empty_if_missing(path);
        state.default_group = unknown_group.toString();
        return;
    }
    const std::optional<QByteArray> bytes = files::read_all(path, settings_file_max_bytes);
    state.default_group = bytes ? decode_default_group(*bytes) : unknown_group.toString();
    // An existing file is hidden again at each read, even when its content could not be used.
    files::set_hidden(path);
}

bool can_store_default_group(const QString& name)
{
    // Each test guards against a loss on reading back: first_item trims outer spaces and ends a
    // quoted item at the next double quote, and decode_default_group replaces a name that is not a
    // group file name.
    return is_group_file_name(name) && name == name.trimmed() && !name.contains(QLatin1Char('"'))
        && cp1252::can_encode(name);
}

// Expects a name that can_store_default_group accepts, since a double quote inside it is not
// escaped. The quotes keep first_item from cutting a,b.lec down to "a".
QByteArray encode_default_group(const QString& name)
{
    const QString stored
        = name.contains(QLatin1Char(',')) ? QLatin1Char('"') + name + QLatin1Char('"') : name;
    return cp1252::encode(stored) + line_end;
}

bool write_default_group(const QString& program_dir, const QString& name, QString* error)
{
    // The refusal comes before any file access, so the previous defaut.dat stays untouched.
    if (!can_store_default_group(name)) {
        if (error)
            *error = u"Nom de groupe impossible à enregistrer : "_s + name;
        return false;
    }
    return write_settings_file(settings_file_path(program_dir, default_group_file_name),
        encode_default_group(name), error);
}

} // namespace dorvel
