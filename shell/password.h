#pragma once
// The teacher password. The password itself is never stored: pw.dat of the program
// directory keeps one line, either an Argon2id hash of the password (what this program
// writes) or the password's code (what an older installation wrote, still accepted until
// the next change).
//
// Code of a text of n characters: 7 x (sum over i = 1..n of i x c_i), c_i the
// Windows-1252 code of the i-th character (a character the code page cannot hold counts
// as "?", 63; a character outside the 16-bit range counts once). The sum is kept in 32
// bits and wraps around as a 32-bit two's-complement sum would. The empty text has code 0.
//
// pw.dat: Windows-1252 text, one line, then CR LF. Either
//   - a hash: libsodium's crypto_pwhash_str of the password's Windows-1252 bytes with the
//     interactive limits ("$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>\r\n"), read as the
//     first line with surrounding spaces removed; a line starting with "$argon2id$" that is
//     not such a string (damaged, or with other limits, which could make a check take any
//     time and memory) is damaged; or
//   - a code: the number with a leading space for its sign and a trailing space
//     (" 15806 \r\n"), read as the first item of the file (to the end of the line or a
//     comma, surrounding spaces removed) taken as a decimal integer.
// A missing, unreadable or damaged file, an item that is not a 32-bit integer, or a code
// that is not positive gives the installation's default password: a hash kept in
// installation.dat (installation_settings.h), never a code, so the code form is accepted
// only from a pw.dat that holds it. The empty password is never accepted, whatever the
// file holds.

#include "core/program_state.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace dorvel {

inline constexpr QStringView password_file_name = u"pw.dat";

std::int32_t password_code_of(QStringView text);

// The code form only: a hash line reads as the default here.
std::int32_t decode_password_code(QByteArrayView bytes, std::int32_t default_code);
std::int32_t read_password_code(const QString& program_dir, std::int32_t default_code);

QByteArray encode_password_code(std::int32_t code);
// A code that is not positive (the empty password, or a very long one whose sum wrapped
// around) could not be read back, so it is refused with a French explanation in *error.
// Writes an older installation's form; the program itself writes hashes.
bool write_password_code(const QString& program_dir, std::int32_t code, QString* error = nullptr);

// The teacher password in force: the hash of pw.dat, or else a code (pw.dat of an older
// installation, or the installation's default).
struct TeacherPassword {
    std::int32_t code = 0; // counts only while hash is empty
    QByteArray hash;       // "$argon2id$...", without the line end; empty for a code

    bool operator==(const TeacherPassword&) const = default;
};

// fallback: what a missing, unreadable or damaged pw.dat gives.
TeacherPassword decode_teacher_password(QByteArrayView bytes, const TeacherPassword& fallback);
TeacherPassword read_password_file(const QString& program_dir, const TeacherPassword& fallback);
void apply_teacher_password(const TeacherPassword& password, ProgramState& state);

// The one check of a typed teacher password, for every prompt: the empty text never
// passes; a hash is verified; a code passes when it is positive and equals the code of
// the typed text.
bool password_accepts(const TeacherPassword& password, QStringView typed);
bool teacher_password_accepts(const ProgramState& state, const QString& typed);

// Whether a line is a hash exactly as this program writes it (see pw.dat above).
bool is_password_hash(QByteArrayView line);

// A new salted hash of a password (of its Windows-1252 bytes); empty when the password is
// empty or the hash cannot be computed (too little memory).
std::optional<QByteArray> hash_password(QStringView password);
QByteArray encode_password_hash(QByteArrayView hash);
// Replaces pw.dat by a new hash of the password and gives that hash. On failure pw.dat is
// untouched and *error says why in French.
std::optional<QByteArray> write_password_hash(
    const QString& program_dir, QStringView password, QString* error = nullptr);

} // namespace dorvel
