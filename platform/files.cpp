#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::files {

namespace {

QString with_slash(const QString& dir)
{
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')))
        return dir;
    return dir + QLatin1Char('/');
}

bool less_ignoring_case(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// The entry of dir whose name equals name ignoring case: the exact one when it exists,
// otherwise the first in sorted order, so the choice does not depend on the listing.
QString find_entry(const QString& dir, const QString& name)
{
    if (QFileInfo::exists(dir + name))
        return name;
    const QDir d(dir.isEmpty() ? u"."_s : dir);
    QStringList matches;
    const QStringList entries
        = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            matches.append(entry);
    }
    if (matches.isEmpty())
        return {};
    std::sort(matches.begin(), matches.end(), less_ignoring_case);
    return matches.front();
}

QString reason_of(const QFileDevice& file, const QString& path)
{
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
            return u"le dossier n'existe pas"_s;
        if (QFileInfo(path).isDir())
            return u"un dossier porte ce nom"_s;
        return u"accès refusé"_s;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return u"écriture impossible (disque plein ?)"_s;
    case QFileDevice::RenameError:
        return u"remplacement de l'ancien fichier impossible"_s;
    default:
        return u"erreur du système de fichiers"_s;
    }
}

} // namespace

QString resolve(const QString& dir, const QString& name)
{
    QString current = with_slash(dir);
    const QStringList parts = name.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString found = part.isEmpty() || part == u"."_s || part == u".."_s
            ? QString()
            : find_entry(current, part);
        if (found.isEmpty()) {
            // Nothing to match: the rest of the name is kept as given.
            return current + parts.mid(i).join(QLatin1Char('/'));
        }
        current += found;
        if (i + 1 < parts.size())
            current += QLatin1Char('/');
    }
    return current;
}

QStringList list_matching(const QString& dir, const QString& pattern)
{
    QDir d(dir.isEmpty() ? u"."_s : dir);
    // Without QDir::CaseSensitive the name filter ignores letter case.
    d.setNameFilters({pattern});
    d.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    QStringList names = d.entryList();
    std::sort(names.begin(), names.end(), less_ignoring_case);
    return names;
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool is_dir(const QString& path)
{
    return QFileInfo(path).isDir();
}

std::optional<QByteArray> read_all(const QString& path)
{
    if (QFileInfo(path).isDir())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool write_atomically(const QString& path, QByteArrayView bytes, QString* error)
{
    const QString shown = QFileInfo(path).fileName();
    auto fail = [&](const QString& reason) {
        if (error)
            *error = u"Impossible d'enregistrer "_s + shown + u" : "_s + reason + u"."_s;
        return false;
    };
    if (QFileInfo(path).isDir())
        return fail(u"un dossier porte ce nom"_s);
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile commits a file cut short when the disk fills up
    // or the file size limit is reached half-way (the short write is not reported).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(reason_of(file, path));
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.error() == QFileDevice::NoError
                ? u"écriture impossible (disque plein ?)"_s
                : reason_of(file, path);
            file.cancelWriting();
            return fail(reason);
        }
        written += n;
    }
    if (!file.commit())
        return fail(reason_of(file, path));
    return true;
}

bool create_empty_if_missing(const QString& path)
{
    QFile file(path);
    // NewOnly opens with O_EXCL: an existing file is never touched, let alone truncated.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    return QFileInfo(path).isFile();
}

bool create_new(const QString& path, QByteArrayView bytes, QString* error)
{
    const QString shown = QFileInfo(path).fileName();
    auto fail = [&](const QString& reason) {
        if (error)
            *error = u"Impossible de créer "_s + shown + u" : "_s + reason + u"."_s;
        return false;
    };
    QFile file(path);
    // NewOnly is O_EXCL: an existing name, even a dangling link, is never opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            return fail(u"ce nom existe déjà"_s);
        return fail(reason_of(file, path));
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.error() == QFileDevice::NoError
                ? u"écriture impossible (disque plein ?)"_s
                : reason_of(file, path);
            file.close();
            QFile::remove(path);
            return fail(reason);
        }
        written += n;
    }
    return true;
}

void set_hidden(const QString& path)
{
    Q_UNUSED(path);
}

void clear_attributes(const QString& path)
{
    Q_UNUSED(path);
}

bool is_plain_file_name(const QString& name)
{
    if (name.isEmpty())
        return false;
    bool only_dots_and_spaces = true;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return false;
        if (c != QLatin1Char('.') && c != QLatin1Char(' '))
            only_dots_and_spaces = false;
    }
    return !only_dots_and_spaces;
}

} // namespace dorvel::files
