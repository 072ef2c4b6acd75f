// A screen of each word game built in its window, as a pupil sees it after "Suivant" or a
// level change (the draw, the cutting of the lists and the layout of the cells with the
// window's fonts), and the teacher's lists read from their bytes: a 400-line discrim.lim and
// a 42-list .itr. One frame is 16 ms.

#include "core/app_context.h"
#include "core/interface_strings.h"
#include "core/program_state.h"
#include "formats/series_file.h"
#include "formats/theme_file.h"
#include "games/alphabetical_order/ui/wranger.h"
#include "games/identical_words/ui/wdiscriminer.h"
#include "games/odd_one_out/ui/wintrus.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/random.h"
#include "pupils/pupil_record.h"
#include "testsupport/fake_main_window.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

void ensure_app()
{
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "word_games_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

// What a window receives: the real clock and generator, a prompter that answers nothing.
struct Bench {
    Bench()
    {
        state.pupil = new_pupil_record(u"Banc"_s);
        state.text_name = u"conte.txt"_s;
        QString text;
        while (text.size() < 1650)
            text += u"Le petit chat de la voisine monte sur le toit de l'école, puis saute "
                    u"tranquillement dans le jardin où l'attend un bol de lait. "_s;
        host.set_display_text(text);
    }
    // The application before any widget.
    const bool app = (ensure_app(), true);
    const InterfaceStrings strings = fill_interface_strings();
    ProgramState state;
    test::ScriptedPrompter prompter;
    SystemClock clock;
    SystemRandom random {clock_seed()};
    test::RecordingPrinters printers;
    AppContext ctx {state, strings, Services {prompter, clock, random, printers}};
    test::FakeMainWindow host;
};

void BM_identical_words_screen(benchmark::State& bench_state)
{
    Bench b;
    Wdiscriminer window(b.ctx, b.host);
    window.resize(634, 472);
    int level = 0;
    for (auto _ : bench_state) {
        window.select_level(level % 3 + 1);
        ++level;
    }
}
BENCHMARK(BM_identical_words_screen)->Unit(benchmark::kMicrosecond);

void BM_odd_one_out_screen(benchmark::State& bench_state)
{
    Bench b;
    Wintrus window(b.ctx, b.host);
    window.resize(634, 472);
    for (auto _ : bench_state)
        window.next_screen();
}
BENCHMARK(BM_odd_one_out_screen)->Unit(benchmark::kMicrosecond);

// The alphabetical order has one screen: the window itself, its twelve words drawn from a
// text of 1650 characters.
void BM_alphabetical_order_window(benchmark::State& bench_state)
{
    Bench b;
    for (auto _ : bench_state) {
        Wranger window(b.ctx, b.host);
        benchmark::DoNotOptimize(window.order().size());
    }
}
BENCHMARK(BM_alphabetical_order_window)->Unit(benchmark::kMicrosecond);

void BM_read_series_400_lines(benchmark::State& bench_state)
{
    QByteArray bytes;
    for (int i = 0; i < 400; ++i)
        bytes += cp1252::encode(builtin_series().at(i)) + "\r\n";
    for (auto _ : bench_state)
        benchmark::DoNotOptimize(read_series(bytes).size());
    bench_state.SetBytesProcessed(bench_state.iterations() * bytes.size());
}
BENCHMARK(BM_read_series_400_lines)->Unit(benchmark::kMicrosecond);

void BM_read_theme_42_lists(benchmark::State& bench_state)
{
    QByteArray bytes;
    for (int i = 0; i < 42; ++i)
        bytes += "  " + cp1252::encode(builtin_theme_lists().at(i % 41).trimmed()) + " \r\n";
    for (auto _ : bench_state)
        benchmark::DoNotOptimize(read_theme_lists(bytes));
    bench_state.SetBytesProcessed(bench_state.iterations() * bytes.size());
}
BENCHMARK(BM_read_theme_42_lists)->Unit(benchmark::kMicrosecond);

} // namespace
