#include "platform/files.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::files {

namespace {

std::atomic<bool> unnamed_temporaries {true};

// How many fresh names a new temporary file, or a file created by another station at the
// same moment, gets before the write gives up.
constexpr int create_tries = 16;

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

FileProblem problem_of(int error)
{
    switch (error) {
    case 0:
        return FileProblem::none;
    case ENOENT:
        return FileProblem::missing;
    case ELOOP: // O_NOFOLLOW met a link
    case ENXIO: // a FIFO without a writer, a device without its hardware
    case ENODEV:
        return FileProblem::not_a_file;
    case EISDIR:
        return FileProblem::folder;
    case ENAMETOOLONG:
        return FileProblem::name_too_long;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileProblem::access_denied;
    case ENOTDIR:
        return FileProblem::no_folder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileProblem::disk_full;
    default:
        return FileProblem::other;
    }
}

void tell(FileProblem* out, FileProblem problem)
{
    if (out)
        *out = problem;
}

// The problem of what lstat or fstat found, for a file we are to use.
FileProblem problem_of_kind(const struct stat& st, bool for_writing)
{
    if (S_ISDIR(st.st_mode))
        return FileProblem::folder;
    if (!S_ISREG(st.st_mode))
        return FileProblem::not_a_file;
    if (for_writing && st.st_nlink > 1)
        return FileProblem::not_a_file;
    return FileProblem::none;
}

bool is_valid_utf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

bool has_non_ascii(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
}

bool lstat_ok(const QByteArray& native, struct stat& st)
{
    return ::lstat(native.constData(), &st) == 0;
}

// One part of a name as stored on disk inside the folder dir (native, ending in "/" or
// empty): its UTF-8 form, or its Windows-1252 form when only that one exists there.
QByteArray native_part(const QByteArray& dir, const QString& part)
{
    const QByteArray utf8 = part.toUtf8();
    if (!has_non_ascii(part) || !cp1252::can_encode(part))
        return utf8;
    const QByteArray legacy = cp1252::encode(part);
    if (is_valid_utf8(legacy))
        return utf8; // such a name would have been listed as UTF-8
    struct stat st = {};
    if (lstat_ok(dir + utf8, st) || !lstat_ok(dir + legacy, st))
        return utf8;
    return legacy;
}

// The entries of a folder with their names as the program reads them.
struct Entry {
    QString name;
    unsigned char type = DT_UNKNOWN;
};

std::vector<Entry> entries_of(const QString& dir)
{
    std::vector<Entry> out;
    const QByteArray native = native_name(dir.isEmpty() ? u"."_s : dir);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return out;
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return out;
    }
    while (const struct dirent* entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st = {};
            if (::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_LNK;
        }
        out.push_back({decode_name(name), type});
    }
    ::closedir(listing);
    return out;
}

// The entry of dir whose name equals name ignoring case: the exact one when it exists,
// otherwise the first in sorted order, so the choice does not depend on the listing.
QString find_entry(const QString& dir, const QString& name)
{
    if (exists(dir + name))
        return name;
    QStringList matches;
    for (const Entry& entry : entries_of(dir)) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            matches.append(entry.name);
    }
    if (matches.isEmpty())
        return {};
    std::sort(matches.begin(), matches.end(), less_ignoring_case);
    return matches.front();
}

int open_flags(Access access)
{
    return O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (access == Access::read ? O_RDONLY : O_RDWR);
}

// Opens name (native) relative to dirfd (AT_FDCWD for a whole path) as open_file says.
FileHandle open_at(int dirfd, const QByteArray& name, Access access, FileProblem* problem)
{
    const bool writing = access != Access::read;
    for (int attempt = 0; attempt < create_tries; ++attempt) {
        // Looked at first, so that a FIFO or a device is not even opened.
        struct stat before = {};
        const bool found = ::fstatat(dirfd, name.constData(), &before, AT_SYMLINK_NOFOLLOW) == 0;
        if (!found && errno != ENOENT) {
            tell(problem, problem_of(errno));
            return {};
        }
        if (found) {
            const FileProblem kind = problem_of_kind(before, writing);
            if (kind != FileProblem::none) {
                tell(problem, kind);
                return {};
            }
        } else if (access != Access::create) {
            tell(problem, FileProblem::missing);
            return {};
        }
        int flags = open_flags(access);
        if (!found)
            flags |= O_CREAT | O_EXCL;
        const int fd = ::openat(dirfd, name.constData(), flags, 0666);
        if (fd < 0) {
            // Created or removed by another station between the look and the open.
            if ((!found && errno == EEXIST) || (found && errno == ENOENT))
                continue;
            tell(problem, problem_of(errno));
            return {};
        }
        FileHandle handle(fd);
        struct stat st = {};
        if (::fstat(fd, &st) != 0) {
            tell(problem, problem_of(errno));
            return {};
        }
        const FileProblem kind = problem_of_kind(st, writing);
        if (kind != FileProblem::none) {
            tell(problem, kind);
            return {};
        }
        if (found && (st.st_dev != before.st_dev || st.st_ino != before.st_ino))
            continue; // replaced between the look and the open: look again
        // A regular file never blocks; the flag is taken off so that it means nothing later.
        const int status = ::fcntl(fd, F_GETFL);
        if (status >= 0)
            ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
        tell(problem, FileProblem::none);
        return handle;
    }
    tell(problem, FileProblem::other);
    return {};
}

// Reads from fd until the end or max_bytes + 1 bytes; false on a read error.
bool read_capped(int fd, qint64 max_bytes, QByteArray& out, bool& whole)
{
    struct stat st = {};
    const qint64 expected = ::fstat(fd, &st) == 0 ? static_cast<qint64>(st.st_size) : 0;
    const qint64 wanted = max_bytes + 1;
    out.clear();
    out.reserve(static_cast<qsizetype>(std::clamp<qint64>(expected + 1, 1, wanted)));
    char buffer[16384];
    while (out.size() < wanted) {
        const qint64 room = std::min<qint64>(qint64(sizeof buffer), wanted - out.size());
        const ssize_t got = ::read(fd, buffer, static_cast<size_t>(room));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        out.append(buffer, static_cast<qsizetype>(got));
    }
    whole = out.size() <= max_bytes;
    if (!whole)
        out.truncate(static_cast<qsizetype>(max_bytes));
    return true;
}

bool write_fully(int fd, QByteArrayView bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

QString random_suffix()
{
    static constexpr char letters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::system()->bounded(62)]);
    return suffix;
}

// Writes bytes into a new file of the folder dirfd and gives it the name "<target>.XXXXXX"
// (in temporary). unnamed: the file is made without a name (O_TMPFILE) and gets it only once
// complete, so that a crash while writing leaves nothing behind; false with why none when
// the system cannot do that (a network share), for the caller to make it by name instead,
// with O_EXCL. old: the file being replaced, whose rights the new one takes.
bool write_temporary(int dirfd, const QByteArray& target, const struct stat* old,
    QByteArrayView bytes, bool unnamed, QByteArray& temporary, FileProblem& why)
{
    FileHandle file;
    if (unnamed) {
        if (unnamed_temporaries.load())
            file = FileHandle(::openat(dirfd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (!file.is_open()) {
            why = FileProblem::none;
            return false;
        }
    } else {
        for (int attempt = 0; attempt < create_tries && !file.is_open(); ++attempt) {
            temporary = target + '.' + random_suffix().toLatin1();
            file = FileHandle(::openat(dirfd, temporary.constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (!file.is_open() && errno != EEXIST) {
                why = problem_of(errno);
                return false;
            }
        }
        if (!file.is_open()) {
            why = FileProblem::other;
            return false;
        }
    }
    const auto give_up = [&](int error) {
        file.close();
        if (!unnamed)
            ::unlinkat(dirfd, temporary.constData(), 0);
        why = problem_of(error) == FileProblem::none ? FileProblem::other : problem_of(error);
        return false;
    };
    // The other stations keep the rights they had on the file, whoever replaces it.
    if (old != nullptr)
        ::fchmod(file.fd(), old->st_mode & 07777);
    if (!write_fully(file.fd(), bytes))
        return give_up(errno);
    if (::fsync(file.fd()) != 0)
        return give_up(errno);
    if (unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd());
        bool linked = false;
        for (int attempt = 0; attempt < create_tries && !linked; ++attempt) {
            temporary = target + '.' + random_suffix().toLatin1();
            linked = ::linkat(AT_FDCWD, self.constData(), dirfd, temporary.constData(),
                         AT_SYMLINK_FOLLOW)
                == 0;
            if (!linked && errno != EEXIST)
                break;
        }
        if (!linked) {
            // No /proc, or a file system that cannot name it: made by name instead.
            file.close();
            why = FileProblem::none;
            return false;
        }
    }
    // A network file system may tell a failed write only at the close.
    if (!file.close()) {
        const int error = errno;
        ::unlinkat(dirfd, temporary.constData(), 0);
        why = problem_of(error) == FileProblem::none ? FileProblem::other : problem_of(error);
        return false;
    }
    return true;
}

// The folder part of a path and its last part.
std::pair<QString, QString> split_path(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {u"."_s, path};
    return {slash == 0 ? u"/"_s : path.left(slash), path.mid(slash + 1)};
}

} // namespace

QString problem_text(FileProblem problem)
{
    switch (problem) {
    case FileProblem::none:
        return {};
    case FileProblem::missing:
        return u"le fichier n'existe pas"_s;
    case FileProblem::not_a_file:
        return u"ce n'est pas un fichier ordinaire (lien, tube ou périphérique)"_s;
    case FileProblem::folder:
        return u"un dossier porte ce nom"_s;
    case FileProblem::too_large:
        return u"le fichier est trop grand"_s;
    case FileProblem::name_too_long:
        return u"le nom du fichier est trop long"_s;
    case FileProblem::access_denied:
        return u"accès refusé"_s;
    case FileProblem::no_folder:
        return u"le dossier n'existe pas"_s;
    case FileProblem::disk_full:
        return u"écriture impossible (disque plein ?)"_s;
    case FileProblem::replace_failed:
        return u"remplacement de l'ancien fichier impossible"_s;
    case FileProblem::other:
        break;
    }
    return u"erreur du système de fichiers"_s;
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
{
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileHandle::~FileHandle()
{
    close();
}

bool FileHandle::close()
{
    return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0;
}

FileHandle open_file(const QString& path, Access access, FileProblem* problem)
{
    if (path.isEmpty()) {
        tell(problem, FileProblem::missing);
        return {};
    }
    return open_at(AT_FDCWD, native_name(path), access, problem);
}

bool same_file(int fd, const QString& path)
{
    struct stat held = {};
    struct stat named = {};
    if (fd < 0 || ::fstat(fd, &held) != 0)
        return false;
    if (::lstat(native_name(path).constData(), &named) != 0)
        return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

FileRead read_file(const QString& path, qint64 max_bytes)
{
    FileRead result;
    const FileHandle file = open_file(path, Access::read, &result.problem);
    if (!file.is_open())
        return result;
    if (!read_capped(file.fd(), std::max<qint64>(max_bytes, 0), result.bytes, result.whole)) {
        result.problem = problem_of(errno);
        if (result.problem == FileProblem::none || result.problem == FileProblem::folder)
            result.problem = FileProblem::other;
        result.bytes.clear();
        result.whole = false;
    }
    return result;
}

std::optional<QByteArray> read_all(const QString& path, qint64 max_bytes, FileProblem* problem)
{
    FileRead read = read_file(path, max_bytes);
    if (read.problem == FileProblem::none && !read.whole)
        read.problem = FileProblem::too_large;
    tell(problem, read.problem);
    if (read.problem != FileProblem::none)
        return std::nullopt;
    return std::move(read.bytes);
}

bool write_atomically(
    const QString& path, QByteArrayView bytes, QString* error, FileProblem* problem)
{
    const std::pair<QString, QString> parts = split_path(path);
    const QString& folder = parts.first;
    const QString& name = parts.second;
    auto fail = [&](FileProblem why) {
        tell(problem, why);
        if (error)
            *error = u"Impossible d'enregistrer "_s + name + u" : "_s + problem_text(why) + u"."_s;
        return false;
    };
    if (name.isEmpty())
        return fail(FileProblem::missing);

    // The folder is the one the caller named; what lies in it is looked at without
    // following links.
    const QByteArray native_folder = native_name(folder);
    const FileHandle dir(
        ::open(native_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    if (!dir.is_open())
        return fail(
            errno == ENOENT || errno == ENOTDIR ? FileProblem::no_folder : problem_of(errno));
    const QByteArray target = native_part(native_folder + '/', name);

    struct stat old = {};
    const bool replacing = ::fstatat(dir.fd(), target.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT)
        return fail(problem_of(errno));
    if (replacing) {
        const FileProblem kind = problem_of_kind(old, false);
        if (kind != FileProblem::none)
            return fail(kind);
    }

    // The new content, complete and flushed to disk, under a temporary name of its own.
    QByteArray temporary;
    FileProblem why = FileProblem::none;
    if (!write_temporary(dir.fd(), target, replacing ? &old : nullptr, bytes, true, temporary, why)
        && (why != FileProblem::none
            || !write_temporary(
                dir.fd(), target, replacing ? &old : nullptr, bytes, false, temporary, why)))
        return fail(why);
    if (::renameat(dir.fd(), temporary.constData(), dir.fd(), target.constData()) != 0) {
        const FileProblem refused = problem_of(errno);
        ::unlinkat(dir.fd(), temporary.constData(), 0);
        return fail(refused == FileProblem::access_denied || refused == FileProblem::folder
                ? refused
                : FileProblem::replace_failed);
    }
    tell(problem, FileProblem::none);
    return true;
}

void allow_unnamed_temporaries(bool allowed)
{
    unnamed_temporaries.store(allowed);
}

bool create_empty_if_missing(const QString& path)
{
    FileProblem problem = FileProblem::none;
    if (open_file(path, Access::create, &problem).is_open())
        return true;
    return is_file(path);
}

Folder Folder::open(const QString& path, FileProblem* problem)
{
    Folder folder;
    const int fd = ::open(native_name(path).constData(),
        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A link gives ELOOP, anything else than a folder ENOTDIR.
        tell(problem,
            errno == ELOOP || errno == ENOTDIR ? FileProblem::not_a_file : problem_of(errno));
        return folder;
    }
    folder.dir_ = FileHandle(fd);
    tell(problem, FileProblem::none);
    return folder;
}

FileHandle Folder::open_file(const QString& name, Access access, FileProblem* problem) const
{
    if (!is_open() || !is_plain_file_name(name)) {
        tell(problem, FileProblem::no_folder);
        return {};
    }
    return open_at(dir_.fd(), name.toUtf8(), access, problem);
}

bool Folder::holds(const QString& name, int fd) const
{
    struct stat held = {};
    struct stat named = {};
    if (!is_open() || fd < 0 || ::fstat(fd, &held) != 0)
        return false;
    if (::fstatat(dir_.fd(), name.toUtf8().constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool Folder::remove(const QString& name) const
{
    return is_open() && is_plain_file_name(name)
        && ::unlinkat(dir_.fd(), name.toUtf8().constData(), 0) == 0;
}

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
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const Entry& entry : entries_of(dir)) {
        if (entry.type == DT_REG && match.match(entry.name).hasMatch())
            names.append(entry.name);
    }
    std::sort(names.begin(), names.end(), less_ignoring_case);
    return names;
}

bool exists(const QString& path)
{
    struct stat st = {};
    return !path.isEmpty() && lstat_ok(native_name(path), st);
}

bool is_dir(const QString& path)
{
    struct stat st = {};
    return !path.isEmpty() && lstat_ok(native_name(path), st) && S_ISDIR(st.st_mode);
}

bool is_file(const QString& path)
{
    struct stat st = {};
    return !path.isEmpty() && lstat_ok(native_name(path), st) && S_ISREG(st.st_mode);
}

bool create_new(const QString& path, QByteArrayView bytes, QString* error)
{
    const QString shown = split_path(path).second;
    auto fail = [&](const QString& reason) {
        if (error)
            *error = u"Impossible de créer "_s + shown + u" : "_s + reason + u"."_s;
        return false;
    };
    const QByteArray native = native_name(path);
    // O_EXCL: an existing name, even a dangling link, is never opened; O_NOFOLLOW besides.
    const int fd = ::open(native.constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return fail(u"ce nom existe déjà"_s);
        return fail(problem_text(problem_of(errno)));
    }
    const bool written = write_fully(fd, bytes);
    const int write_error = errno;
    ::close(fd);
    if (!written) {
        ::unlink(native.constData());
        return fail(problem_text(problem_of(write_error == 0 ? ENOSPC : write_error)));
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

QByteArray native_name(const QString& path)
{
    const QByteArray utf8 = QFile::encodeName(path);
    struct stat st = {};
    if (!has_non_ascii(path) || lstat_ok(utf8, st) || errno != ENOENT)
        return utf8;
    // Not there as UTF-8: some part of it may be stored in Windows-1252.
    const QStringList parts = path.split(QLatin1Char('/'));
    QByteArray built;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            built += '/';
        built += native_part(built, parts[i]);
    }
    return built;
}

QString decode_name(QByteArrayView bytes)
{
    return is_valid_utf8(bytes) ? QString::fromUtf8(bytes) : cp1252::decode(bytes);
}

} // namespace dorvel::files
