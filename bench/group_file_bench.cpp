// The group file at the sizes a school may give it (a class of 30, a school of 1,000, a
// town's 10,000 and 100,000 pupils), each operation beside a plain read of the same bytes
// in the same run:
//   plain_read_and_fold   open, one read(2), close, then the averages folded from the bytes
//   plain_locked_update   open, the whole-file lock, one read, the name compared in memory,
//                         one pwrite(2) of a record, close: the least a save does
//   plain_locked_append   the same, the record written after the last: the least an add
//                         does (the file put back between runs, as for the additions)
//   plain_rewrite         the locked read, the records kept, a temporary file written and
//                         synced, renamed over the group: the least a removal does
// and the program's own: the group's averages (start-up and the results window), loading
// the chosen pupil, saving the last pupil's record, "Ajouter" and "Supprimer" as the pupil
// list runs them (prompts answered at once, the file put back between runs, untimed).

#include "bench/group_fixture.h"
#include "core/program_state.h"
#include "platform/prompter.h"
#include "pupils/group_averages.h"
#include "pupils/group_file.h"
#include "pupils/pupil_choice.h"
#include "pupils/pupil_io.h"
#include "pupils/ui/pupil_desk.h"

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;
using dorvel::bench::Group;
using dorvel::bench::pupil_number;

// Answers every question at once: Yes, and the name of the pupil being added.
class AnsweringPrompter : public Prompter {
public:
    Answer ask(const Message&) override { return Answer::Yes; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return typed;
    }
    std::optional<QString> open_file(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> save_file(const FileRequest&) override { return std::nullopt; }

    QString typed = u"Nouvelle eleve"_s;
};

PupilTexts texts()
{
    PupilTexts t;
    t.nouveau = u"nouveau"_s;
    t.name_taken = u"ce nom est déjà enregistré !"_s;
    return t;
}

QByteArray read_plainly(int fd)
{
    struct stat st = {};
    ::fstat(fd, &st);
    QByteArray bytes(st.st_size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n
            = ::pread(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got), got);
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

std::int32_t i32_at(const char* p)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p, 4); // little-endian, as the machine
    return static_cast<std::int32_t>(v);
}

std::int16_t i16_at(const char* p)
{
    std::uint16_t v = 0;
    std::memcpy(&v, p, 2);
    return static_cast<std::int16_t>(v);
}

// The sums behind the group's averages, as plainly as they can be made.
double fold_plainly(const QByteArray& bytes)
{
    double speed = 0, comprehension = 0, measured = 0;
    std::array<double, 14> slot_sum {}, slot_pupils {};
    for (qsizetype at = 0; at + pupil_record_size <= bytes.size(); at += pupil_record_size) {
        const char* r = bytes.constData() + at;
        if (r[0] == '\0')
            continue;
        const std::int32_t s = std::min(i32_at(r + 20), 30000);
        if (s > 0) {
            speed += s;
            comprehension += i32_at(r + 24);
            measured += 1;
        }
        for (int i = 0; i < 14; ++i) {
            if (i16_at(r + 62 + 2 * i) > 0) {
                slot_sum[static_cast<std::size_t>(i)]
                    += std::max<std::int16_t>(i16_at(r + 32 + 2 * i), 0);
                slot_pupils[static_cast<std::size_t>(i)] += 1;
            }
        }
    }
    return speed / std::max(measured, 1.0) + comprehension + slot_sum[0] + slot_pupils[13];
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {30, 1000, 10000, 100000})
        b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

void plain_read_and_fold(benchmark::State& state)
{
    const Group group(static_cast<int>(state.range(0)));
    const QByteArray path = group.native_path();
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        const QByteArray bytes = read_plainly(fd);
        ::close(fd);
        benchmark::DoNotOptimize(fold_plainly(bytes));
    }
}
BENCHMARK(plain_read_and_fold)->Apply(sizes);

void group_averages(benchmark::State& state)
{
    const Group group(static_cast<int>(state.range(0)));
    const GroupFile file(group.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(compute_group_averages(file).averages.speed);
}
BENCHMARK(group_averages)->Apply(sizes);

void plain_locked_update(benchmark::State& state)
{
    const Group group(static_cast<int>(state.range(0)));
    const QByteArray path = group.native_path();
    const QByteArray last = encode_pupil_record(pupil_number(static_cast<int>(state.range(0)) - 1));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDWR);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(fd, F_OFD_SETLK, &lock);
        const QByteArray bytes = read_plainly(fd);
        qsizetype at = 0;
        while (at + pupil_record_size <= bytes.size()
            && std::memcmp(bytes.constData() + at, last.constData(), pupil_name_width) != 0)
            at += pupil_record_size;
        benchmark::DoNotOptimize(::pwrite(fd, last.constData(), pupil_record_size, at));
        ::close(fd);
    }
}
BENCHMARK(plain_locked_update)->Apply(sizes);

void save_last_pupil(benchmark::State& state)
{
    const Group group(static_cast<int>(state.range(0)));
    GroupFile file(group.path());
    const PupilRecord last = pupil_number(static_cast<int>(state.range(0)) - 1);
    for (auto _ : state) {
        if (save_pupil(file, last) != GroupOutcome::done)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(save_last_pupil)->Apply(sizes);

void load_last_pupil(benchmark::State& state)
{
    const Group group(static_cast<int>(state.range(0)));
    const GroupFile file(group.path());
    const QString last = pupil_number(static_cast<int>(state.range(0)) - 1).name;
    for (auto _ : state) {
        if (load_pupil(file, last).outcome != LoadOutcome::loaded)
            state.SkipWithError("not found");
    }
}
BENCHMARK(load_last_pupil)->Apply(sizes);

// As plain_locked_update, the record written after the last one, the file put back
// between runs as for the additions.
void plain_locked_append(benchmark::State& state)
{
    const Group group(static_cast<int>(state.range(0)));
    const QByteArray path = group.native_path();
    const QByteArray added = encode_pupil_record(new_pupil_record(u"Nouvelle eleve"_s));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDWR);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(fd, F_OFD_SETLK, &lock);
        const QByteArray bytes = read_plainly(fd);
        qsizetype at = 0;
        while (at + pupil_record_size <= bytes.size()
            && std::memcmp(bytes.constData() + at, added.constData(), pupil_name_width) != 0)
            at += pupil_record_size;
        benchmark::DoNotOptimize(::pwrite(fd, added.constData(), pupil_record_size, at));
        ::close(fd);
        state.PauseTiming();
        group.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(plain_locked_append)->Apply(sizes);

void add_pupil_to_list(benchmark::State& state)
{
    Group group(static_cast<int>(state.range(0)));
    AnsweringPrompter prompter;
    const PupilTexts t = texts();
    for (auto _ : state) {
        PupilSession session = pupil_session(group.state);
        PupilPrompts prompts {prompter, {}, {}, {}};
        if (add_pupil(session, t, prompts).outcome != ListChange::done)
            state.SkipWithError("not added");
        state.PauseTiming();
        group.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(add_pupil_to_list)->Apply(sizes);

void plain_rewrite(benchmark::State& state)
{
    const Group group(static_cast<int>(state.range(0)));
    const QByteArray path = group.native_path();
    const QByteArray temporary = path + ".tmp";
    const QByteArray first = encode_pupil_record(pupil_number(0));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDWR);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(fd, F_OFD_SETLK, &lock);
        const QByteArray bytes = read_plainly(fd);
        QByteArray kept;
        kept.reserve(bytes.size());
        for (qsizetype at = 0; at + pupil_record_size <= bytes.size(); at += pupil_record_size) {
            if (std::memcmp(bytes.constData() + at, first.constData(), pupil_name_width) != 0)
                kept.append(bytes.constData() + at, pupil_record_size);
        }
        const int out = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(out, kept.constData(), static_cast<size_t>(kept.size())));
        ::fsync(out);
        ::close(out);
        ::rename(temporary.constData(), path.constData());
        ::close(fd);
        state.PauseTiming();
        group.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(plain_rewrite)->Apply(sizes);

void delete_first_pupil(benchmark::State& state)
{
    Group group(static_cast<int>(state.range(0)));
    AnsweringPrompter prompter;
    const PupilTexts t = texts();
    const QString first = pupil_number(0).name;
    for (auto _ : state) {
        PupilSession session = pupil_session(group.state);
        PupilPrompts prompts {prompter, {}, [] { return true; }, {}};
        if (delete_pupil(session, t, prompts, first) != ListChange::done)
            state.SkipWithError("not deleted");
        state.PauseTiming();
        group.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(delete_first_pupil)->Apply(sizes);

} // namespace
