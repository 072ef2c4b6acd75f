// The pupil list ("Liste des élèves", Ctrl+L) at 30, 1,000, 10,000 and 100,000 names:
//   plain_read_names    open, one read(2), close, every name decoded: the least a list
//                       of the group costs, measured in the same run
//   pupil_list_shown    the group's names read, the window changer_eleve made with them,
//                       shown and painted (the offscreen platform)
//   pupil_list_memory   what the shown window holds on the heap, per name (one run)
// Run with QT_QPA_PLATFORM=offscreen, which main() sets when nothing else is asked.

#include "bench/group_fixture.h"
#include "core/interface_strings.h"
#include "platform/cp1252.h"
#include "pupils/group_file.h"
#include "pupils/ui/changer_eleve.h"
#include "pupils/ui/pupil_desk.h"
#include "testsupport/fake_main_window.h"
#include "testsupport/fakes.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

using namespace dorvel;
using dorvel::bench::Group;

// What the window needs around it: the interface texts, the services, a main window.
struct Desk {
    explicit Desk(ProgramState& state)
        : ctx {state, strings, Services {prompter, clock, random, printers}}
    {
    }

    const InterfaceStrings strings = fill_interface_strings();
    test::ScriptedPrompter prompter;
    test::FakeClock clock;
    test::ScriptedRandom random;
    test::RecordingPrinters printers;
    AppContext ctx;
    test::FakeMainWindow host;
    PupilDesk desk {ctx, host, PasswordWindows {}};
};

void sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {30, 1000, 10000, 100000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void plain_read_names(benchmark::State& state)
{
    const Group group(static_cast<int>(state.range(0)));
    const QByteArray path = group.native_path();
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        struct stat st = {};
        ::fstat(fd, &st);
        QByteArray bytes(st.st_size, Qt::Uninitialized);
        const ssize_t got = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
        ::close(fd);
        QStringList names;
        names.reserve(got / pupil_record_size);
        for (qsizetype at = 0; at + pupil_record_size <= got; at += pupil_record_size) {
            if (bytes.at(at) != '\0')
                names.append(cp1252::decode(QByteArrayView(bytes).sliced(at, pupil_name_width)));
        }
        benchmark::DoNotOptimize(names.size());
    }
}
BENCHMARK(plain_read_names)->Apply(sizes);

void pupil_list_shown(benchmark::State& state)
{
    Group group(static_cast<int>(state.range(0)));
    Desk desk(group.state);
    for (auto _ : state) {
        const QStringList names = GroupFile(group.path()).list_names();
        auto window = std::make_unique<changer_eleve>(desk.desk, names);
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(pupil_list_shown)->Apply(sizes);

void pupil_list_memory(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Group group(n);
    Desk desk(group.state);
    for (auto _ : state) {
        // A first window of the same size, so what Qt sets up once is not counted.
        {
            changer_eleve warm(desk.desk, GroupFile(group.path()).list_names());
            warm.show();
            QApplication::processEvents();
        }
        QApplication::processEvents();
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        auto window
            = std::make_unique<changer_eleve>(desk.desk, GroupFile(group.path()).list_names());
        window->show();
        QApplication::processEvents();
        const std::size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_name"]
            = (static_cast<double>(after) - static_cast<double>(before)) / n;
        window.reset();
        QApplication::processEvents();
    }
}
BENCHMARK(pupil_list_memory)->Apply(sizes)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
