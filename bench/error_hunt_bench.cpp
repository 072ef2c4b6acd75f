// Preparing the error hunt on the largest text the program reads (1700 bytes of French prose
// with its line breaks): the ten faulty words placed and made, and the text laid out around
// their labels with the window's own font metrics, as the cloze's figure does it.

#include "exercises/frame/box_layout.h"
#include "games/error_hunt/error_hunt.h"
#include "text/text_file.h"
#include "text/token_list.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The limit is named in bytes but applied to UTF-16 units; each character of this text takes one
// unit, and one byte in a single-byte Western encoding.
QString largest_text()
{
    const QString paragraph
        = u"Aujourd'hui, le petit chat de la voisine est monté sur le toit de l'école. "
          u"« Descends-tu ? » lui demande-t-on. Il ne répond pas ; peut-être a-t-il peur. "
          u"D'abord, Lucie appelle son frère, puis quelqu'un apporte une échelle.\r\n"
          u"-Ne bouge pas ! crie-t-elle. Le chat la regarde, s'étire et saute "
          u"tranquillement dans le jardin, où l'attendait un bol de lait.\r\n"_s;
    QString text;
    // Overshoots, then cuts: with the limit at 1700, five copies of 353 units make 1765, and the
    // cut falls inside "saute".
    while (text.size() < dorvel::max_text_bytes)
        text += paragraph;
    text.truncate(dorvel::max_text_bytes);
    return dorvel::normalise_spacing(text);
}

void error_hunt_1700_window_font(benchmark::State& state)
{
    // Font metrics need a living application object, so it comes before the QFont. It keeps
    // references to argc and argv, hence their static storage.
    static std::unique_ptr<QGuiApplication> app = [] {
        // Has to precede the constructor, which picks the platform plugin; offscreen needs no
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "error_hunt_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    dorvel::TokenList tokens;
    dorvel::TextCounts counts;
    const QString text = largest_text();
    dorvel::build_token_list(text, tokens, counts);
    QFont font(u"Arial"_s);
    font.setPointSize(12);
    const QFontMetricsF fm(font);
    // Pixels to points at 96 dpi: an advance of 16 pixels becomes 12 points.
    const double scale = 96.0 / 72.0;
    // The lambda holds fm by reference, so fm must outlive metrics.
    const dorvel::BoxLayoutMetrics metrics {
        [&fm, scale](const QString& t) { return fm.horizontalAdvance(t) / scale; },
        fm.height() / scale, 0};
    dorvel::SystemRandom random;
    qsizetype faults = 0;
    // Setup above stays untimed; each pass draws a new placement, so the work can vary between
    // passes.
    for (auto _ : state) {
        const dorvel::ErrorPlacement placement
            = dorvel::place_errors(tokens, counts.token_count, random.next());
        QStringList faulty;
        for (const qsizetype index : placement.faults) {
            // Reseeding is timed too, once per fault, and the next pass's placement draws from the
            // last seed.
            random.seed(dorvel::clock_seed());
            faulty.append(
                dorvel::faulty_version(tokens.at(index), dorvel::ErrorKind::anagram, random));
        }
        // Boxes are laid out from the original tokens; the altered words are only built and kept
        // from being optimised away.
        const dorvel::BoxedText layout
            = dorvel::lay_out_with_boxes(tokens, counts.token_count, placement.faults, metrics);
        faults = placement.faults.size();
        benchmark::DoNotOptimize(layout.height);
        benchmark::DoNotOptimize(faulty);
    }
    state.counters["tokens"] = static_cast<double>(tokens.count());
    // Count from the last pass, not an average.
    state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(error_hunt_1700_window_font)->Unit(benchmark::kMicrosecond);

} // namespace
