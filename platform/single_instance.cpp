#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

QString lock_path(const QString& name, const QString& folder)
{
    if (!folder.isEmpty())
        return QDir(folder).filePath(name + u".lock"_s);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(name + u".lock"_s);
    // The temporary folder is shared by every user of the station: the user's number
    // in the name keeps one user's copy from refusing another's.
    return QDir(QDir::tempPath())
        .filePath(name + QLatin1Char('-') + QString::number(::getuid()) + u".lock"_s);
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QString folder)
    : path_(lock_path(name, folder))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::acquire()
{
    if (fd_ >= 0)
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QByteArray native = QFile::encodeName(path_);
    int fd = -1;
    do {
        // The temporary folder is shared by every user: a link or a FIFO planted under the
        // lock's name is neither followed nor waited on.
        fd = ::open(
            native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return true;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0; // the whole file, however long
    int rc = 0;
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &fl);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held_elsewhere = errno == EAGAIN || errno == EACCES;
        ::close(fd);
        return !held_elsewhere;
    }
    fd_ = fd;
    return true;
}

void SingleInstance::release()
{
    if (fd_ < 0)
        return;
    // The file stays: deleting it would let a third copy lock a new file while a
    // second still holds the old one. Closing the last descriptor drops the lock.
    ::close(fd_);
    fd_ = -1;
}

} // namespace dorvel
