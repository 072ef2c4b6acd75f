#pragma once
// The settings of this installation of the program, kept in installation.dat of the
// program directory: the code of the default teacher password (used while pw.dat does not
// exist) and the site number and name that enter every pupil code.
//
// installation.dat: Windows-1252 text, CR LF lines. Lines starting with ";" are comments;
// other lines are key=value, spaces around the key and the value ignored, keys in any
// letter case; unknown keys, empty lines and lines without "=" are ignored; when a key comes
// twice its last good value counts.
//   code_maitre=15806    default password code, a positive 32-bit integer (15806 is the
//                        code of "maitre": 7 x (109 + 194 + 315 + 464 + 570 + 606))
//   site_number=1        site number, a 32-bit integer
//   site_name=ECOLE      site name, not empty (a pupil code uses its last character)
// A value that breaks its rule keeps that key's default. A missing file is created with the
// defaults; an existing file is never rewritten by the program, even when damaged, so the
// values an administrator typed are never lost.

#include "core/program_state.h"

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

struct InstallationSettings {
    std::int32_t default_password_code = 15806;
    std::int32_t site_number = 1;
    QString site_name = QStringLiteral("ECOLE");

    bool operator==(const InstallationSettings&) const = default;
};

InstallationSettings decode_installation_settings(QByteArrayView bytes);
QByteArray encode_installation_settings(const InstallationSettings& settings);
InstallationSettings read_installation_settings(const QString& program_dir);

// Copies the site number and name into the program state, where pupil codes read them.
void apply_installation_settings(const InstallationSettings& settings, ProgramState& state);

} // namespace dorvel
