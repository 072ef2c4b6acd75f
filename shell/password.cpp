/*
 * Checks, creates and stores the teacher's password, which exists in two forms: an Argon2id hash
 * made by libsodium, or a positive number kept by older installations. Reading pw.dat yields a
 * TeacherPassword holding one form or the caller's fallback; it is then copied into the program
 * state, against which typed text is checked. A hash takes precedence over a code wherever both
 * could apply. Hash strings pass one strict format check both when they are read and again before
 * they are used.
 */
#include "shell/password.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "shell/settings_files.h"

#include <sodium.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Tells a hash line from an old code. A line that starts this way is never tried as a number, even
// when the rest is damaged.
constexpr QByteArrayView hash_prefix = "$argon2id$";

// libsodium is set up once per process, whoever asks first.
bool sodium_ready()
{
    // The outcome is kept for the whole run, so a failed sodium_init is not tried again. It
    // returns 1 when the library was already set up, which counts as ready.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The first line without its surrounding spaces and tabs.
QByteArrayView first_line(QByteArrayView bytes)
{
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    qsizetype begin = 0;
    while (begin < end && (bytes[begin] == ' ' || bytes[begin] == '\t'))
        ++begin;
    while (end > begin && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t'))
        --end;
    // The result is a view into the caller's bytes and must not outlive them. A blank first line
    // gives an empty view.
    return bytes.sliced(begin, end - begin);
}

// What every hash this program writes starts with: the algorithm, its version, the
// interactive limits and one lane.
const QByteArray& our_parameters()
{
    // libsodium's memory limit is in bytes while the string counts KiB, hence the division by
    // 1024. Changing either limit changes this prefix, and hashes stored under the previous limits
    // would then fail is_our_hash and give way to the fallback.
    static const QByteArray prefix
        = "$argon2id$v=19$m=" + QByteArray::number(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024)
        + ",t=" + QByteArray::number(crypto_pwhash_OPSLIMIT_INTERACTIVE) + ",p=1$";
    return prefix;
}

// crypto_pwhash_str writes a 32-byte hash.
constexpr qsizetype pwhash_str_hash_bytes = 32;

// Unpadded base64 length of n bytes.
constexpr qsizetype base64_length(qsizetype n)
{
    // Rounds 4n / 3 up: 16 bytes give 66 / 3 = 22 letters and 32 bytes give 130 / 3 = 43.
    return (n * 4 + 2) / 3;
}

// A hash string exactly as this program writes it: our parameters, the 16-byte salt, "$",
// the 32-byte hash, in base64 letters only. libsodium also parses shorter hashes, so a line
// cut short could pass as a hash no password matches and lock the teacher out instead of
// giving the default. libsodium reads C strings, so a NUL inside would hide what follows it.
bool is_our_hash(QByteArrayView line)
{
    const auto base64_or_separator = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '+' || c == '/' || c == '$' || c == '=' || c == ',';
    };
    if (!std::all_of(line.begin(), line.end(), base64_or_separator))
        return false;
    const qsizetype salt_end = our_parameters().size() + base64_length(crypto_pwhash_SALTBYTES);
    const qsizetype length = salt_end + 1 + base64_length(pwhash_str_hash_bytes);
    // The order matters: the length is compared before at(salt_end) reads that position, and
    // libsodium is ready before it is called below.
    if (!line.startsWith(our_parameters()) || line.size() != length || line.at(salt_end) != '$'
        || line.contains('\0') || !sodium_ready())
        return false;
    // A view need not end with a NUL, so a QByteArray copy supplies the C string libsodium
    // expects.
    const QByteArray text = line.toByteArray();
    // Zero means the limits match; other results stand for different limits or a string libsodium
    // can't parse, and both are rejected.
    return crypto_pwhash_str_needs_rehash(text.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
               crypto_pwhash_MEMLIMIT_INTERACTIVE)
        == 0;
}

} // namespace

std::int32_t password_code_of(QStringView text)
{
    // Unsigned arithmetic wraps around without undefined behaviour; converting back to
    // int32 gives the two's-complement value.
    std::uint32_t sum = 0;
    // Positions count from 1 and weigh the characters, so their order matters: "ab" gives 7 * (1 *
    // 97 + 2 * 98) = 2051, "ba" gives 7 * (1 * 98 + 2 * 97) = 2044. Working on UCS-4 makes a
    // surrogate pair count as one position, and a character outside Windows-1252 counts as "?".
    std::uint32_t position = 0;
    for (const char32_t c : text.toUcs4()) {
        ++position;
        const int code = cp1252::code_of(c);
        sum += position * static_cast<std::uint32_t>(code < 0 ? '?' : code);
    }
    return static_cast<std::int32_t>(7u * sum);
}

std::int32_t decode_password_code(QByteArrayView bytes, std::int32_t default_code)
{
    bool ok = false;
    const int code = first_item(bytes).toInt(&ok);
    return ok && code > 0 ? code : default_code;
}

std::int32_t read_password_code(const QString& program_dir, std::int32_t default_code)
{
    const std::optional<QByteArray> bytes = files::read_all(
        settings_file_path(program_dir, password_file_name), settings_file_max_bytes);
    return bytes ? decode_password_code(*bytes, default_code) : default_code;
}

QByteArray encode_password_code(std::int32_t code)
{
    return cp1252::encode(QString(number_text(code) + u" \r\n"_s));
}

bool write_password_code(const QString& program_dir, std::int32_t code, QString* error)
{
    // The wrapped sum can come out zero or negative. decode_password_code would reject such a
    // value and put the default back in force, so it is refused before the file is touched.
    if (code <= 0) {
        if (error)
            *error = u"Ce mot de passe ne peut pas être enregistré : choisissez-en un autre."_s;
        return false;
    }
    const QString path = settings_file_path(program_dir, password_file_name);
    files::clear_attributes(path);
    const bool written = files::write_atomically(path, encode_password_code(code), error);
    // Done whether or not the write succeeded, so a previous file left in place is hidden again
    // after clear_attributes.
    files::set_hidden(path);
    return written;
}

TeacherPassword decode_teacher_password(QByteArrayView bytes, const TeacherPassword& fallback)
{
    const QByteArrayView line = first_line(bytes);
    if (line.startsWith(hash_prefix)) {
        if (is_our_hash(line))
            return {0, line.toByteArray()};
        return fallback;
    }
    // An older installation's code, accepted only from pw.dat itself.
    bool ok = false;
    const int code = first_item(bytes).toInt(&ok);
    if (ok && code > 0)
        return {code, {}};
    return fallback;
}

TeacherPassword read_password_file(const QString& program_dir, const TeacherPassword& fallback)
{
    const std::optional<QByteArray> bytes = files::read_all(
        settings_file_path(program_dir, password_file_name), settings_file_max_bytes);
    return bytes ? decode_teacher_password(*bytes, fallback) : fallback;
}

void apply_teacher_password(const TeacherPassword& password, ProgramState& state)
{
    state.password_hash = password.hash;
    // Keeps at most one form in the state: a stored hash always goes with code 0.
    state.password_code = password.hash.isEmpty() ? password.code : 0;
}

bool password_accepts(const TeacherPassword& password, QStringView typed)
{
    if (typed.isEmpty())
        return false;
    // The code must be positive, so a TeacherPassword with neither form accepts nothing, even a
    // text whose sum happens to be 0.
    if (password.hash.isEmpty())
        return password.code > 0 && password_code_of(typed) == password.code;
    if (!is_our_hash(password.hash) || !sodium_ready())
        return false;
    // Has to be the same encoding as in hash_password, or accented passwords would stop matching.
    QByteArray bytes = cp1252::encode(typed);
    const bool match = crypto_pwhash_str_verify(password.hash.constData(), bytes.constData(),
                           static_cast<unsigned long long>(bytes.size()))
        == 0;
    // sodium_memzero is used because the compiler may drop an ordinary clearing of memory that is
    // not read again.
    sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    return match;
}

bool teacher_password_accepts(const ProgramState& state, const QString& typed)
{
    return password_accepts({state.password_code, state.password_hash}, typed);
}

bool is_password_hash(QByteArrayView line)
{
    return is_our_hash(line);
}

std::optional<QByteArray> hash_password(QStringView password)
{
    if (password.isEmpty() || !sodium_ready())
        return std::nullopt;
    QByteArray bytes = cp1252::encode(password);
    char hash[crypto_pwhash_STRBYTES] = {};
    // Each call draws a new random salt, so two hashes of one password differ; they can only be
    // checked through password_accepts, not compared.
    const bool hashed
        = crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        == 0;
    // Comes before the test of the result, so the encoded password is also wiped when hashing
    // fails for lack of memory.
    sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (!hashed)
        return std::nullopt;
    return QByteArray(hash);
}

QByteArray encode_password_hash(QByteArrayView hash)
{
    return hash.toByteArray() + "\r\n";
}

std::optional<QByteArray> write_password_hash(
    const QString& program_dir, QStringView password, QString* error)
{
    // Tested apart from hash_password, which also returns nothing for an empty password, so that
    // the message about memory is kept for real hashing failures.
    if (password.isEmpty()) {
        if (error)
            *error = u"Ce mot de passe ne peut pas être enregistré : choisissez-en un autre."_s;
        return std::nullopt;
    }
    const std::optional<QByteArray> hash = hash_password(password);
    if (!hash) {
        if (error)
            *error = u"Impossible d'enregistrer pw.dat : la mémoire manque pour protéger le "
                     u"mot de passe."_s;
        return std::nullopt;
    }
    const QString path = settings_file_path(program_dir, password_file_name);
    files::clear_attributes(path);
    const bool written = files::write_atomically(path, encode_password_hash(*hash), error);
    files::set_hidden(path);
    if (!written)
        return std::nullopt;
    // Returned only once the file is written, so the caller can put in force the very hash that
    // pw.dat now holds.
    return hash;
}

} // namespace dorvel
