// Opening each sentence exercise on the largest text the program reads (1700 bytes of French
// prose with its line breaks): the window made, its sentences cut, the first one prepared
// and laid out with the real fonts, placed in the frame and drawn once, as after the click
// on the strip. The window is ended and deleted outside the measured time.

#include "exercises/incomplete_sentence/ui/wph_incompl.h"
#include "exercises/mixed_sentence/ui/wph_melangee.h"
#include "exercises/mixed_text/ui/texte_melange.h"
#include "exercises/sentence_without_spaces/ui/wespaces.h"
#include "testsupport/fake_main_window.h"
#include "testsupport/fakes.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"
#include "text/text_file.h"
#include "text/token_list.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The application object is made on the first call and kept until the process ends, since Qt
// allows only one at a time. It must exist before any widget or pixmap.
QApplication& application()
{
    // QApplication keeps a reference to argc and pointers into argv for its whole life, so all
    // three variables are static. The platform is set first because the constructor reads it, and
    // this replaces any value from the environment.
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "sentence_exercises_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

QString largest_text()
{
    const QString paragraph
        = u"Aujourd'hui, le petit chat de la voisine est monté sur le toit de l'école. "
          u"« Descends-tu ? » lui demande-t-on. Il ne répond pas ; peut-être a-t-il peur. "
          u"D'abord, Lucie appelle son frère, puis quelqu'un apporte une échelle.\r\n"
          u"-Ne bouge pas ! crie-t-elle. Le chat la regarde, s'étire et saute "
          u"tranquillement dans le jardin, où l'attendait un bol de lait.\r\n"_s;
    QString text;
    // Whole paragraphs are added until the limit is reached, then the surplus is cut. A paragraph
    // has about 350 characters, so a limit of 1700 takes five copies, and the fifth loses its end.
    while (text.size() < dorvel::max_text_bytes)
        text += paragraph;
    text.truncate(dorvel::max_text_bytes);
    return dorvel::normalise_spacing(text);
}

using Opener = QWidget* (*)(dorvel::AppContext&, dorvel::MainWindowHost&);

// Everything up to the loop is set up once and left out of the timing. The locals must outlive the
// windows, because ctx refers to them.
void open_on_1700_bytes(benchmark::State& bench, Opener opener)
{
    application();
    const dorvel::InterfaceStrings strings = dorvel::fill_interface_strings();
    dorvel::ProgramState state;
    dorvel::test::ScriptedPrompter prompter;
    dorvel::test::FakeClock clock;
    dorvel::test::ScriptedRandom random {0.37};
    dorvel::test::RecordingPrinters printers;
    dorvel::AppContext ctx {state, strings, dorvel::Services {prompter, clock, random, printers}};
    dorvel::test::FakeMainWindow host;
    const QString text = largest_text();
    state.text_name = u"conte.txt"_s;
    state.text_content = text;
    // The sentence count is stored before the token list is built, because build_token_list
    // receives this same state as its counts.
    state.sentence_count = dorvel::count_sentences(text).count;
    dorvel::build_token_list(text, state.tokens, state);
    host.set_display_text(text);
    host.hide_for_exercise();
    // Events left over from the setup are handled here, so that the first iteration does not pay
    // for them.
    QApplication::processEvents();

    for (auto _ : bench) {
        // The cast is unchecked, so each opener passed in must return an ExerciseFrame, and never
        // null.
        auto* w = static_cast<dorvel::ExerciseFrame*>(opener(ctx, host));
        // grab() lays out and paints the widget into a pixmap at once, without waiting for a paint
        // event.
        const QPixmap drawn = w->grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
        bench.PauseTiming();
        w->end_exercise();
        // No event loop runs here to carry out deferred deletions, so they are sent by hand.
        // Otherwise closed windows could pile up from one iteration to the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The host is hidden again so that each iteration starts as the first one did.
        host.hide_for_exercise();
        bench.ResumeTiming();
    }
    bench.SetLabel("window made, prepared, laid out and drawn");
}

// BENCHMARK takes a function whose one parameter is the state and reports it under its name, hence
// one small wrapper for each opener.
void mixed_sentence_1700(benchmark::State& s)
{
    open_on_1700_bytes(s, dorvel::open_mixed_sentence);
}
void incomplete_sentence_1700(benchmark::State& s)
{
    open_on_1700_bytes(s, dorvel::open_incomplete_sentence);
}
void sentence_without_spaces_1700(benchmark::State& s)
{
    open_on_1700_bytes(s, dorvel::open_sentence_without_spaces);
}
void mixed_text_1700(benchmark::State& s)
{
    open_on_1700_bytes(s, dorvel::open_mixed_text);
}

} // namespace

BENCHMARK(mixed_sentence_1700)->Unit(benchmark::kMillisecond);
BENCHMARK(incomplete_sentence_1700)->Unit(benchmark::kMillisecond);
BENCHMARK(sentence_without_spaces_1700)->Unit(benchmark::kMillisecond);
BENCHMARK(mixed_text_1700)->Unit(benchmark::kMillisecond);
