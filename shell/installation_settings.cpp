/*
 * Turns the text of the settings file into an InstallationSettings and back, and passes the result
 * on in two separate ways. Decoding starts from the struct's defaults and lets a good line replace
 * one field, so a damaged line costs only the field it names. The site number and name are copied
 * into the program state, while the password hash leaves as a TeacherPassword.
 */
#include "shell/installation_settings.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

InstallationSettings decode_installation_settings(QByteArrayView bytes)
{
    InstallationSettings settings;
    const QStringList lines = cp1252::decode(bytes).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // The first "=" splits the line, so the value may hold more of them: a hash keeps its
        // "v=19", "m=" and "t=" parts whole.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char(';')) || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        bool ok = false;
        if (key.compare(u"mot_de_passe_maitre"_s, Qt::CaseInsensitive) == 0) {
            // A hash that fails the check leaves the field as it was, so an earlier good line
            // still counts.
            const QByteArray hash = cp1252::encode(value);
            if (is_password_hash(hash))
                settings.default_password_hash = hash;
        } else if (key.compare(u"site_number"_s, Qt::CaseInsensitive) == 0) {
            const int number = value.toInt(&ok);
            if (ok)
                settings.site_number = number;
        } else if (key.compare(u"site_name"_s, Qt::CaseInsensitive) == 0) {
            if (!value.isEmpty())
                settings.site_name = value;
        }
    }
    return settings;
}

QByteArray encode_installation_settings(const InstallationSettings& settings)
{
    QString text = u"; Réglages de cette installation de Dorvel, lus à chaque démarrage et jamais "
                   u"réécrits par le programme.\r\n"
                   u"; mot_de_passe_maitre : empreinte du mot de passe du maître tant que pw.dat "
                   u"n'existe pas (\"maitre\" à la création de ce fichier : le maître le change "
                   u"aussitôt) ; site_number et site_name : numéro et nom de l'école, qui entrent "
                   u"dans le code de chaque élève.\r\n"_s;
    if (!settings.default_password_hash.isEmpty())
        text += u"mot_de_passe_maitre="_s + cp1252::decode(settings.default_password_hash)
            + u"\r\n"_s;
    text += u"site_number="_s + QString::number(settings.site_number) + u"\r\n"_s + u"site_name="_s
        + settings.site_name + u"\r\n"_s;
    return cp1252::encode(text);
}

InstallationSettings read_installation_settings(const QString& program_dir)
{
    const QString path = files::resolve(program_dir, installation_file_name.toString());
    if (!files::exists(path)) {
        // Left visible, unlike the teacher's settings files: an administrator edits it.
        InstallationSettings defaults;
        defaults.default_password_hash
            = hash_password(installation_default_password).value_or(QByteArray());
        // The result of the write is not looked at: when the folder can't be written, the defaults
        // still serve this run and the next start hashes again with a new salt.
        files::write_atomically(path, encode_installation_settings(defaults));
        return defaults;
    }
    // An existing file that can't be read gives settings without a hash; installation_password
    // then makes one.
    const std::optional<QByteArray> bytes = files::read_all(path, installation_file_max_bytes);
    return bytes ? decode_installation_settings(*bytes) : InstallationSettings {};
}

TeacherPassword installation_password(const InstallationSettings& settings)
{
    if (!settings.default_password_hash.isEmpty())
        return {0, settings.default_password_hash};
    // If hashing fails here too, the result has neither code nor hash, and password_accepts
    // refuses whatever is typed.
    return {0, hash_password(installation_default_password).value_or(QByteArray())};
}

void apply_installation_settings(const InstallationSettings& settings, ProgramState& state)
{
    state.site_number = settings.site_number;
    state.site_name = settings.site_name;
}

} // namespace dorvel
