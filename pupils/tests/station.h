#pragma once
// Another station on the same program directory, played by a child process: it takes a
// pupil's flag with the program's own code and holds it until it is released (the child
// removes its flag and ends) or killed (the child stops without removing anything, as a
// station that crashed or lost power).

#include "pupils/pupil_flags.h"

#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace dorvel::test {

class Station {
public:
    Station(const QString& program_dir, const QString& pupil, const QString& group)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            ADD_FAILURE() << "pipe";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            std::shared_ptr<PupilFlag> held;
            std::int32_t flag_file_no = 0;
            std::int16_t pending = 0;
            const FlagOutcome outcome = take_pupil_flag(
                FlagHolder {held, flag_file_no, pending}, program_dir, pupil, group);
            const char answer = outcome == FlagOutcome::free ? 'f'
                : outcome == FlagOutcome::in_use             ? 'u'
                                                             : 'e';
            (void)!::write(ready[1], &answer, 1);
            char c;
            (void)!::read(release[0], &c, 1); // returns when the parent closes its end
            release_pupil_flag(FlagHolder {held, flag_file_no, pending}, program_dir, pupil, group);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_fd_ = release[1];
        char answer = 0;
        if (::read(ready[0], &answer, 1) != 1)
            answer = 'e';
        ::close(ready[0]);
        outcome_ = answer == 'f' ? FlagOutcome::free
            : answer == 'u'      ? FlagOutcome::in_use
                                 : FlagOutcome::failed;
    }
    ~Station() { release(); }
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    // What the station's take_pupil_flag gave.
    FlagOutcome outcome() const { return outcome_; }
    bool holds() const { return pid_ > 0 && outcome_ == FlagOutcome::free; }

    // The station lets the pupil go: its flag is removed, and it ends.
    void release()
    {
        if (pid_ <= 0)
            return;
        ::close(release_fd_);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    // The station stops at once, leaving its flag file behind.
    void kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        ::close(release_fd_);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int release_fd_ = -1;
    FlagOutcome outcome_ = FlagOutcome::failed;
};

} // namespace dorvel::test
