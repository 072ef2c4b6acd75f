#pragma once
// What someone who can write the shared program directory may plant there: a symbolic link
// to a file outside it, a hard link to such a file, a FIFO, a file far larger than its
// format allows. OutsideFolder is the outside they aim at, and says whether anything there
// changed.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace dorvel::test {

class OutsideFolder {
public:
    // A folder outside every program directory, holding one file, "cible.txt".
    OutsideFolder();
    // The folder, ending in "/".
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    // The file that is there, and a name that is not.
    QString target() const { return path() + QStringLiteral("cible.txt"); }
    QString missing_target() const { return path() + QStringLiteral("absent.txt"); }
    // The content the file was made with.
    static QByteArray content();

    // Success when the folder still holds its one file, with its content and its time of
    // last change as they were made.
    ::testing::AssertionResult unchanged() const;

private:
    QTemporaryDir dir_;
    qint64 made_at_ns_ = 0;
};

// Each plants its thing at path (its folder created when missing) and fails the test when
// it cannot.
void plant_link(const QString& path, const QString& target);
void plant_hard_link(const QString& path, const QString& target);
void plant_fifo(const QString& path);
// A sparse file of that size: no disk space is used, but its length is what a reader sees.
void plant_sparse_file(const QString& path, qint64 size);

// Stands for a writer at every FIFO planted: a program that opens a FIFO to read waits for
// one, so such a wait ends here instead of hanging the test, and is counted. A program that
// never opens the FIFOs meets none.
class FifoWatch {
public:
    explicit FifoWatch(const QStringList& fifos);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // How many times a reader was found waiting at one of the FIFOs.
    int readers_met() const { return met_.load(); }

private:
    QStringList fifos_;
    std::atomic<bool> stop_ {false};
    std::atomic<int> met_ {0};
    std::thread thread_;
};

// A full disk, as the writes of this process see it while the object lives: no file can
// grow past max_bytes (a write that would is cut short there, then fails).
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 max_bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    qint64 saved_current_ = 0;
    qint64 saved_max_ = 0;
    void (*saved_handler_)(int) = nullptr;
};

} // namespace dorvel::test
