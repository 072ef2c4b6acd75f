// The pipeline a text goes through when it becomes current, on the largest text file
// the program reads (1700 bytes of French prose with its line breaks).

#include "text/text_file.h"
#include "text/token_list.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The text is returned with its raw spacing, so that whole_pipeline_1700 can time the normalising
// too.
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
    return text;
}

// Times build_token_list alone: the spacing and the sentence count are prepared before the loop.
// The same list and counts are passed to each iteration.
void build_token_list_1700(benchmark::State& state)
{
    const QString text = dorvel::normalise_spacing(largest_text());
    dorvel::TokenList list;
    dorvel::TextCounts counts;
    counts.sentence_count = dorvel::count_sentences(text).count;
    for (auto _ : state) {
        dorvel::build_token_list(text, list, counts);
        benchmark::DoNotOptimize(list.count());
    }
    // The size is in UTF-16 units, one for each character of this text.
    state.SetBytesProcessed(state.iterations() * text.size());
    // Read after the loop, so it gives the token count of the last build.
    state.counters["tokens"] = static_cast<double>(list.count());
}
BENCHMARK(build_token_list_1700);

// Times all three steps in the order they depend on each other: the sentences are counted in the
// normalised text, and that count is in place before the token list is built from the same text.
void whole_pipeline_1700(benchmark::State& state)
{
    const QString text = largest_text();
    dorvel::TokenList list;
    dorvel::TextCounts counts;
    for (auto _ : state) {
        const QString shown = dorvel::normalise_spacing(text);
        counts.sentence_count = dorvel::count_sentences(shown).count;
        dorvel::build_token_list(shown, list, counts);
        benchmark::DoNotOptimize(counts.readability);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(whole_pipeline_1700);

} // namespace
