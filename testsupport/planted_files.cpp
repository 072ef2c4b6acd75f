/*
 * Creates links, FIFOs and sparse files with direct POSIX calls and detects or bounds what a
 * program does with them. OutsideFolder notes its file's modification time once written, and
 * unchanged() later compares names, content and that time. FifoWatch and FileSizeLimit work from
 * construction to destruction: the first runs a polling thread, the second alters a process-wide
 * limit and signal handler and then puts both back. Failed file calls during setup are reported as
 * test failures.
 */
#include "testsupport/planted_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvel::test {

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

void make_folder_of(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

// One integer for the modification time: 2 s and 5 ns give 2000000005. A failed stat gives -1.
qint64 changed_at_ns(const QString& path)
{
    struct stat st = {};
    if (::stat(native(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

OutsideFolder::OutsideFolder()
{
    if (!dir_.isValid()) {
        ADD_FAILURE() << "cannot create the outside folder";
        return;
    }
    QFile file(target());
    if (!file.open(QIODevice::WriteOnly) || file.write(content()) != content().size())
        ADD_FAILURE() << "cannot write " << target().toStdString();
    file.close();
    // Read after close(), which flushes the buffered write; an earlier reading could miss that
    // change.
    made_at_ns_ = changed_at_ns(target());
}

QByteArray OutsideFolder::content()
{
    return QByteArrayLiteral("Ce fichier est hors du dossier du programme : personne ne doit "
                             "le lire, l'écrire ni l'effacer.\n");
}

::testing::AssertionResult OutsideFolder::unchanged() const
{
    // Hidden and System bring in dot files, FIFOs and broken links, so these count as additions
    // too.
    const QStringList names = QDir(path()).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (names != QStringList {QStringLiteral("cible.txt")})
        return ::testing::AssertionFailure()
            << "the outside folder holds " << names.join(QLatin1Char(' ')).toStdString();
    QFile file(target());
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "the outside file cannot be read";
    const QByteArray now = file.readAll();
    if (now != content())
        return ::testing::AssertionFailure()
            << "the outside file now holds \"" << now.toStdString() << "\"";
    // Catches a rewrite with the very same bytes, which the content check lets through.
    if (changed_at_ns(target()) != made_at_ns_)
        return ::testing::AssertionFailure() << "the outside file was written";
    return ::testing::AssertionSuccess();
}

void plant_link(const QString& path, const QString& target)
{
    make_folder_of(path);
    // symlink() does not look at the target, so a link to a file that does not exist can be
    // planted; an existing path is an error.
    if (::symlink(native(target).constData(), native(path).constData()) != 0)
        ADD_FAILURE() << "cannot plant a link at " << path.toStdString();
}

void plant_hard_link(const QString& path, const QString& target)
{
    make_folder_of(path);
    if (::link(native(target).constData(), native(path).constData()) != 0)
        ADD_FAILURE() << "cannot plant a hard link at " << path.toStdString();
}

void plant_fifo(const QString& path)
{
    make_folder_of(path);
    if (::mkfifo(native(path).constData(), 0666) != 0)
        ADD_FAILURE() << "cannot plant a FIFO at " << path.toStdString();
}

void plant_sparse_file(const QString& path, qint64 size)
{
    make_folder_of(path);
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0)
        ADD_FAILURE() << "cannot plant a file of " << size << " bytes at " << path.toStdString();
    if (fd >= 0)
        ::close(fd);
}

FifoWatch::FifoWatch(const QStringList& fifos)
    : fifos_(fifos)
{
    QList<QByteArray> paths;
    for (const QString& fifo : fifos_)
        paths.append(native(fifo));
    // The thread works on its own copy of the encoded paths and shares only the two atomics, so no
    // lock is needed.
    thread_ = std::thread([this, paths]() {
        while (!stop_.load()) {
            for (const QByteArray& path : paths) {
                // Opening the writing end without waiting succeeds only while a reader
                // has the FIFO open; the close then gives that reader its end of file.
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ++met_;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
}

FifoWatch::~FifoWatch()
{
    // The flag has to come before join(), which then waits for the current round, with its 100 ms
    // pause, to finish.
    stop_.store(true);
    thread_.join();
}

FileSizeLimit::FileSizeLimit(qint64 max_bytes)
{
    rlimit saved {};
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0)
        ADD_FAILURE() << "cannot read the file size limit";
    saved_current_ = static_cast<qint64>(saved.rlim_cur);
    saved_max_ = static_cast<qint64>(saved.rlim_max);
    // Past the limit the system sends SIGXFSZ, which would end the test.
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered: an unprivileged process could not raise the hard one again.
    rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(max_bytes);
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
        ADD_FAILURE() << "cannot set the file size limit";
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit saved {};
    saved.rlim_cur = static_cast<rlim_t>(saved_current_);
    saved.rlim_max = static_cast<rlim_t>(saved_max_);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Restored after the limit, so no write can meet the small limit with SIGXFSZ no longer
    // ignored.
    std::signal(SIGXFSZ, saved_handler_);
}

} // namespace dorvel::test
