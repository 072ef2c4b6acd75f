// Reading a word list of 1 MB (the reader's byte bound) in the comma-delimited field form:
// one word per line, a few lines of several fields and quoted fields among them.

#include "formats/comma_fields.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray one_megabyte_list()
{
    const QByteArray lines
        = "maison\r\n\xE9t\xE9\r\nrouge, vert ,bleu\r\n\"le chat, la souris\"\r\n";
    QByteArray out;
    while (out.size() + lines.size() <= 1024 * 1024)
        out += lines;
    return out;
}

void comma_fields_1mb(benchmark::State& state)
{
    const QByteArray bytes = one_megabyte_list();
    dorvel::CommaFieldLimits limits;
    limits.max_fields = 1 << 20;
    qsizetype fields = 0;
    for (auto _ : state) {
        const dorvel::CommaFields read = dorvel::read_comma_fields(bytes, limits);
        fields = read.fields.size();
        benchmark::DoNotOptimize(fields);
    }
    state.counters["fields"] = static_cast<double>(fields);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(comma_fields_1mb)->Unit(benchmark::kMillisecond);

} // namespace
