#pragma once
// Another station on the same files, played by a child process. A holding station takes
// something (a lock, a pupil's flag), tells the test through a pipe that it is ready and
// how it went, and keeps what it took until it is released (it lets go and ends) or killed
// (it ends at once and leaves everything behind, as a station that crashed). A working
// station runs to its own end. Every wait is bounded: a child that does not answer or end
// in time fails the test and is killed, instead of blocking the test run.

#include <QDeadlineTimer>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace dorvel::test {

class ForkedStation {
public:
    static constexpr int default_timeout_ms = 10000;

    // A holding station: take runs in the child and its byte is the answer the parent
    // reads; on_release runs in the child when the test releases it. The constructor
    // returns with the answer, or after timeout_ms with none and a failed test.
    explicit ForkedStation(const std::function<char()>& take,
        const std::function<void()>& on_release = {}, int timeout_ms = default_timeout_ms);
    // A working station: work runs in the child, whose exit status is its verdict.
    static ForkedStation working(const std::function<bool()>& work);

    ~ForkedStation();
    ForkedStation(ForkedStation&& other) noexcept;
    ForkedStation& operator=(ForkedStation&&) = delete;
    ForkedStation(const ForkedStation&) = delete;
    ForkedStation& operator=(const ForkedStation&) = delete;

    // The byte take returned; 0 when none came in time.
    char answer() const { return answer_; }
    bool running() const { return pid_ > 0; }

    // The station lets go of what it holds (on_release) and ends.
    void release();
    // The station stops at once, leaving what it holds behind.
    void kill();
    // Waits for a working station to end: true when its work went well. A station still
    // at work at the deadline fails the test and is killed.
    bool ended_well(const QDeadlineTimer& deadline);

private:
    ForkedStation() = default;
    // Waits for the child until the deadline; kills it (and fails the test) past it.
    int wait_for_end(const QDeadlineTimer& deadline, const char* what);

    pid_t pid_ = -1;
    int release_fd_ = -1;
    char answer_ = 0;
    int timeout_ms_ = default_timeout_ms;
};

// A station holding a write lock on the whole of a file (to its end, however long it
// grows) until it is released.
class LockHolder : public ForkedStation {
public:
    explicit LockHolder(const QString& path);
    bool held() const { return running() && answer() == 'k'; }
};

} // namespace dorvel::test
