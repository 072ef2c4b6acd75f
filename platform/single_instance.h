#pragma once
// One running copy of the program per user and station. The lock lives in the user's
// runtime folder, never in the shared program directory, so other stations still run.

#include <QString>

namespace dorvel {

class SingleInstance {
public:
    // folder: where the lock file lives (the user's runtime folder by default).
    explicit SingleInstance(const QString& name, QString folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process is the only one holding the instance lock.
    bool acquire();

private:
    QString path_;
    int fd_ = -1;
};

} // namespace dorvel
