/*
 * Settles which folder the program works in and words in French what a start there cannot do.
 * program_dir_sources gathers the inputs from the process, and choose_program_dir decides from
 * that struct and the file system, so it can also be run on made-up sources. The chosen folder
 * then goes to flags_folder_problem or write_problem, which test write access without changing
 * anything on disk.
 */
#include "platform/program_location.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

QString with_slash(const QString& dir)
{
    QString d = QDir::cleanPath(QDir::fromNativeSeparators(dir));
    if (d.isEmpty() || d == u"."_s)
        d = QDir::currentPath();
    // cleanPath drops a trailing slash except on the root, so "/srv/x/" and "/srv/x" both give
    // "/srv/x/", while "/" stays as it is.
    if (!d.endsWith(u'/'))
        d += u'/';
    return d;
}

bool may_write(const QString& path)
{
    // Creating an entry in a folder takes search permission as well as write permission, hence
    // X_OK beside W_OK.
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// Why a named folder cannot be the program directory, or empty when it can.
QString refusal(const QString& named)
{
    if (!QDir::isAbsolutePath(named))
        return u"n'est pas un chemin complet (il doit commencer par « / »)"_s;
    const QFileInfo info(named);
    if (!info.exists())
        return u"n'existe pas"_s;
    if (!info.isDir())
        return u"n'est pas un dossier"_s;
    if (!info.isReadable() || !info.isExecutable())
        return u"ne peut pas être ouvert depuis ce compte"_s;
    return {};
}

} // namespace

QString system_settings_file()
{
    // The object is made only to ask Qt for the path; the file need not exist.
    const QSettings settings(
        QSettings::NativeFormat, QSettings::SystemScope, u"dorvel"_s, u"dorvel"_s);
    return settings.fileName();
}

ProgramDirSources program_dir_sources(const QString& executable_dir)
{
    ProgramDirSources sources;
    sources.executable_dir = executable_dir;
    sources.environment = qEnvironmentVariable(program_dir_variable);
    sources.settings_file = system_settings_file();
    return sources;
}

ProgramDirChoice choose_program_dir(const ProgramDirSources& sources)
{
    ProgramDirChoice choice;
    // Set first, so that the early returns below already carry a usable folder.
    choice.dir = with_slash(sources.executable_dir);

    QString named;
    QString origin;
    // A variable that is set wins outright: when its folder is refused, the settings file is not
    // tried and the executable's folder is used.
    if (!sources.environment.isEmpty()) {
        named = sources.environment;
        origin = u"la variable d'environnement "_s + QLatin1StringView(program_dir_variable);
    } else if (!sources.settings_file.isEmpty() && QFileInfo(sources.settings_file).isFile()) {
        const QSettings settings(sources.settings_file, QSettings::NativeFormat);
        named = settings.value(QLatin1StringView(program_dir_key)).toString();
        origin = u"le réglage "_s + QLatin1StringView(program_dir_key) + u" de "_s
            + sources.settings_file;
    }
    // A settings file without the key gives an empty string and falls back silently, unlike a
    // refused name, which also fills problem.
    if (named.isEmpty())
        return choice;

    const QString why = refusal(named);
    if (!why.isEmpty()) {
        choice.problem = u"Le dossier du programme donné par "_s + origin + u" "_s + why + u" :\n"_s
            + named + u"\n\nLe programme prend à la place le dossier où il est installé :\n"_s
            + choice.dir;
        return choice;
    }
    choice.dir = with_slash(named);
    choice.from_setting = true;
    return choice;
}

QString flags_folder_problem(const QString& dir)
{
    const QString flags = files::resolve(dir, u"flags"_s);
    // An existing flags folder is tested itself; a missing one would have to be created, so dir
    // must be writable instead.
    const bool writable
        = QFileInfo(flags).exists() ? !files::is_dir(flags) || may_write(flags) : may_write(dir);
    if (writable)
        return {};
    return u"Le dossier du programme ne peut pas être modifié depuis ce compte :\n"_s + dir
        + u"\n\nLes élèves ne pourront pas être choisis et leurs résultats ne seront pas "
          u"enregistrés. Demandez à l'administrateur le droit d'écrire dans son dossier "
          u"« flags » et dans les fichiers des groupes (.lec, .pro)."_s;
}

QString write_problem(const QString& dir)
{
    if (may_write(dir))
        return {};
    return u"Le dossier du programme ne peut pas être modifié depuis ce compte :\n"_s + dir
        + u"\n\nLes fichiers pourront être ouverts mais pas enregistrés."_s;
}

} // namespace dorvel
