// Preparing the cloze on the largest text the program reads (1700 bytes of French prose
// with its line breaks): choosing the covered words and laying the text out around the
// boxes, with the window's own font metrics and with a table of widths.

#include "exercises/cloze/cloze.h"
#include "text/text_file.h"
#include "text/token_list.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QString largest_text()
{
    const QString paragraph
        = u"Aujourd'hui, le petit chat de la voisine est monté sur le toit de l'école. "
          u"« Descends-tu ? » lui demande-t-on. Il ne répond pas ; peut-être a-t-il peur. "
          u"D'abord, Lucie appelle son frère, puis quelqu'un apporte une échelle.\r\n"
          u"-Ne bouge pas ! crie-t-elle. Le chat la regarde, s'étire et saute "
          u"tranquillement dans le jardin, où l'attendait un bol de lait.\r\n"_s;
    QString text;
    while (text.size() < dorvel::max_text_bytes)
        text += paragraph;
    text.truncate(dorvel::max_text_bytes);
    return dorvel::normalise_spacing(text);
}

struct Material {
    dorvel::TokenList tokens;
    dorvel::TextCounts counts;
};

const Material& material()
{
    static const Material m = [] {
        Material out;
        const QString text = largest_text();
        out.counts.sentence_count = dorvel::count_sentences(text).count;
        dorvel::build_token_list(text, out.tokens, out.counts);
        return out;
    }();
    return m;
}

// The same draw every time: a fixed r.
class FixedRandom final : public dorvel::Random {
public:
    double next() override { return 0.5; }
    void seed(std::uint64_t) override { }
};

void prepare_and_lay_out(benchmark::State& state, const dorvel::BoxLayoutMetrics& metrics)
{
    const Material& m = material();
    FixedRandom random;
    for (auto _ : state) {
        const dorvel::ClozeChoice choice = dorvel::choose_cloze_words(
            m.tokens, m.counts.token_count, m.counts.first_token_kind, 9, random);
        const dorvel::BoxedText layout
            = dorvel::lay_out_cloze(m.tokens, m.counts.token_count, choice, metrics);
        benchmark::DoNotOptimize(layout.height);
    }
    state.counters["tokens"] = static_cast<double>(m.tokens.count());
}

// The window measures every token with its drawing font (12 points for a long text).
void cloze_1700_window_font(benchmark::State& state)
{
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "cloze_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    QFont font(u"Arial"_s);
    font.setPointSize(12);
    const QFontMetricsF fm(font);
    const double scale = 96.0 / 72.0;
    const dorvel::BoxLayoutMetrics metrics {
        [&fm, scale](const QString& t) { return fm.horizontalAdvance(t) / scale; },
        fm.height() / scale, 0};
    prepare_and_lay_out(state, metrics);
}
BENCHMARK(cloze_1700_window_font);

// The rules alone: a width of 6 points per character.
void cloze_1700_rules_only(benchmark::State& state)
{
    const dorvel::BoxLayoutMetrics metrics {
        [](const QString& t) { return 6.0 * static_cast<double>(t.size()); }, 14, 0};
    prepare_and_lay_out(state, metrics);
}
BENCHMARK(cloze_1700_rules_only);

} // namespace
