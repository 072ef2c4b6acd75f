#pragma once
// What every fuzz target shares: a check that stops the run with the broken invariant, a
// reader that takes an input apart, and a scratch program directory for the readers that
// take their bytes from a file.

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace dorvel::fuzz {

[[noreturn]] inline void fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

// An invariant that must hold for any input; libFuzzer keeps the input that breaks it.
#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? static_cast<void>(0) : ::dorvel::fuzz::fail(__FILE__, __LINE__, #condition))

// Takes a fuzz input apart from the front: control bytes first, the data last.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool empty() const { return size_ == 0; }
    // The next byte, 0 once the input is used up.
    std::uint8_t byte()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    // Up to n bytes.
    QByteArrayView bytes(std::size_t n)
    {
        const std::size_t taken = n < size_ ? n : size_;
        const QByteArrayView view(data_, static_cast<qsizetype>(taken));
        data_ += taken;
        size_ -= taken;
        return view;
    }
    QByteArrayView rest() { return bytes(size_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

inline QByteArrayView bytes_of(const std::uint8_t* data, std::size_t size)
{
    return {data, static_cast<qsizetype>(size)};
}

// The input read as UTF-16 code units, lone surrogates and all: text typed or pasted
// into the program is not limited to what a Windows-1252 file can hold.
inline QString utf16_of(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto lo = static_cast<std::uint8_t>(bytes[2 * i]);
        const auto hi = static_cast<std::uint8_t>(bytes[2 * i + 1]);
        text[i] = QChar(static_cast<char16_t>(lo | (hi << 8)));
    }
    return text;
}

// One program directory for the whole run, ending in "/", removed when the run ends.
// In memory when the system offers it: the rewrites flush to disk, which would
// otherwise set the pace of the run.
inline const QString& scratch_dir()
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? QStringLiteral("/dev/shm/dorvel-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/dorvel-fuzz-XXXXXX"));
    static const QString path = []() -> QString {
        if (!dir.isValid())
            fail(__FILE__, __LINE__, "no temporary directory");
        return dir.path() + QLatin1Char('/');
    }();
    return path;
}

// Replaces the file's content with the bytes (a plain write: the readers are under test).
inline void put_file(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), bytes.size()) != bytes.size())
        fail(__FILE__, __LINE__, "cannot write the scratch file");
}

inline void remove_file(const QString& path)
{
    QFile::remove(path);
}

} // namespace dorvel::fuzz
