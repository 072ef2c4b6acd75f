#pragma once
// One running copy of the program per user and station. The lock lives in the user's
// runtime folder, never in the shared program directory, so other stations still run.

#include <QString>

namespace dorvel {

class SingleInstance {
public:
    // folder: where the lock file lives; when empty, the user's runtime folder, or the
    // temporary folder with the user's number in the file name when there is none.
    explicit SingleInstance(const QString& name, QString folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another copy holds the instance lock. Otherwise true: the lock
    // file "<name>.lock" is locked whole (F_OFD_SETLK) for the life of this object
    // (held() tells), or, when the lock file cannot be made or locked at all, the
    // program runs unguarded rather than being refused for a fault that is not
    // another copy. A second call while held returns true.
    bool acquire();
    // Gives the instance up; the destructor does it too. The lock file stays.
    void release();
    bool held() const { return fd_ >= 0; }
    const QString& path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};

} // namespace dorvel
