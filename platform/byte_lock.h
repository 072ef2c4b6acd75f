#pragma once
// Exclusive byte-range lock on an open file, shared between processes and stations.
// Uses Linux open-file-description locks (F_OFD_SETLK): unlike classic F_SETLK locks
// they belong to the descriptor, so closing another descriptor of the same file in
// this process does not drop them. Locks are advisory: code that must not read a
// locked record or delete a held file asks for the lock first.
// The lock keeps its own duplicate of the descriptor, so it stays held until release()
// or destruction even when the caller closes its file first. Two locks taken through
// the same open file do not exclude each other (they have the same owner, and
// releasing one frees the bytes they share); two separate opens of a file do, even in
// one process.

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

    // Takes a write lock on [start, start + length) of fd without waiting; fd must be
    // open for writing, start >= 0 and length > 0. Returns an unheld lock when another
    // holder has any of these bytes (or on error).
    static ByteRangeLock try_acquire(int fd, qint64 start, qint64 length);

    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
    qint64 start_ = 0;
    qint64 length_ = 0;
};

} // namespace dorvel
