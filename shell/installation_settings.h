#pragma once
// The settings of this installation of the program, kept in installation.dat of the
// program directory: the default teacher password (in force while pw.dat gives none) and
// the site number and name that enter every pupil code.
//
// installation.dat: Windows-1252 text, CR LF lines. Lines starting with ";" are comments;
// other lines are key=value, spaces around the key and the value ignored, keys in any
// letter case; unknown keys, empty lines and lines without "=" are ignored; when a key comes
// twice its last good value counts.
//   mot_de_passe_maitre=$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>
//                        the default password, as a hash exactly as pw.dat keeps one
//                        (password.h); a new installation gets a hash of "maitre" with a
//                        salt of its own
//   site_number=1        site number, a 32-bit integer
//   site_name=ECOLE      site name, not empty (a pupil code uses its last character)
// A value that breaks its rule keeps that key's default; a file without a good
// mot_de_passe_maitre (an older installation's, whose code_maitre line is no longer read)
// leaves the default password "maitre". A missing file is created with the defaults; an
// existing file is never rewritten by the program, even when damaged, so the values an
// administrator typed are never lost. A file past installation_file_max_bytes, or that is
// not a regular file, gives the defaults.

#include "core/program_state.h"
#include "shell/password.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace dorvel {

inline constexpr QStringView installation_file_name = u"installation.dat";
// The longest installation.dat that is read (its own lines and an administrator's
// comments); a longer file, or one that is not a regular file, gives the defaults.
inline constexpr qint64 installation_file_max_bytes = 64 * 1024;
// The teacher password of a new installation, which the teacher changes at once.
inline constexpr QStringView installation_default_password = u"maitre";

struct InstallationSettings {
    QByteArray default_password_hash; // empty: the file holds none
    std::int32_t site_number = 1;
    QString site_name = QStringLiteral("ECOLE");

    bool operator==(const InstallationSettings&) const = default;
};

InstallationSettings decode_installation_settings(QByteArrayView bytes);
QByteArray encode_installation_settings(const InstallationSettings& settings);
// The settings of program_dir's installation.dat; a missing file is created first, with a
// new hash of "maitre" (which read_installation_settings then gives).
InstallationSettings read_installation_settings(const QString& program_dir);

// The teacher password in force while pw.dat gives none: the installation's hash, or, when
// installation.dat holds none, a hash of "maitre" made now.
TeacherPassword installation_password(const InstallationSettings& settings);

// Copies the site number and name into the program state, where pupil codes read them.
void apply_installation_settings(const InstallationSettings& settings, ProgramState& state);

} // namespace dorvel
