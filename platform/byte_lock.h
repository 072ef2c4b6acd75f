#pragma once
// Exclusive byte-range lock on an open file, shared between processes and stations.
// Uses Linux open-file-description locks (F_OFD_SETLK): unlike classic F_SETLK locks
// they belong to the descriptor, so closing another descriptor of the same file in
// this process does not drop them. Locks are advisory: code that must not read a
// locked record or delete a held file asks for the lock first.

#include <QtGlobal>

namespace dorvel {

class ByteRangeLock {
public:
    ByteRangeLock() = default;
    ByteRangeLock(const ByteRangeLock&) = delete;
    ByteRangeLock& operator=(const ByteRangeLock&) = delete;
    ByteRangeLock(ByteRangeLock&& other) noexcept;
    ByteRangeLock& operator=(ByteRangeLock&& other) noexcept;
    ~ByteRangeLock();

    // Takes the lock on [start, start + length) of fd without waiting.
    // Returns an unheld lock when another holder has it (or on error).
    static ByteRangeLock try_acquire(int fd, qint64 start, qint64 length);

    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
    qint64 start_ = 0;
    qint64 length_ = 0;
};

} // namespace dorvel
