// The teacher's group views for groups of 30, 1,000 and 10,000 pupils: filling the group
// results list as resultats_groupe fills it (the group file read, one line a pupil, the
// French sort, the list's model set), and the export (the .xls text and the .xlsx
// workbook), each written through its temporary file renamed over the old one.

#include "pupils/group_export.h"
#include "pupils/group_file.h"
#include "pupils/group_results.h"
#include "pupils/group_workbook.h"

#include <QFile>
#include <QStringListModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

QList<PupilRecord> group_of(int pupils)
{
    QList<PupilRecord> records;
    records.reserve(pupils);
    for (int i = 0; i < pupils; ++i) {
        // Names in no order, as a class list typed over the years.
        PupilRecord r
            = new_pupil_record(u"Élève "_s + QString::number((i * 7919) % 100003) + u" Dupré"_s);
        r.speed = 5000 + (i * 37) % 20000;
        r.comprehension = i % 101;
        r.efficiency = (i * 13) % 300;
        for (int slot = 0; slot < 14; ++slot) {
            r.averages[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>((i + slot) % 11);
            r.counts[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(slot + i % 5);
        }
        records.append(r);
    }
    return records;
}

ExportHeader header()
{
    return ExportHeader {{u"NOM:"_s, u"Vitesse"_s, u"Compréhension"_s, u"Efficacité"_s},
        {u"Closure"_s, u"Reconstitution"_s, u"Mots outils"_s, u"Mots éclairs"_s,
            u"Phrase mélangée"_s, u"Phrase incomplète"_s, u"Phrase sans espaces"_s,
            u"Lecture rapide"_s, u"Mots identiques"_s, u"L'intrus"_s, u"Ordre alphabétique"_s,
            u"Memory"_s, u"Texte mélangé"_s, u"Texte à corriger"_s}};
}

void fill_group_results(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"cm1.lec"_s);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("no group file");
        for (const PupilRecord& r : group_of(static_cast<int>(state.range(0))))
            file.write(encode_pupil_record(r));
    }
    QStringListModel model;
    for (auto _ : state) {
        const GroupFile group(path);
        const std::optional<QList<PupilRecord>> records = group.read_all();
        const QStringList lines = group_results_lines(records.value_or(QList<PupilRecord> {}));
        model.setStringList(lines);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(fill_group_results)
    ->Arg(30)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void export_xls(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QList<PupilRecord> records = group_of(static_cast<int>(state.range(0)));
    QString error;
    for (auto _ : state) {
        if (!write_export(dir.filePath(u"cm1.xls"_s), export_bytes(header(), records), &error))
            state.SkipWithError("write failed");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(export_xls)->Arg(30)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void export_xlsx(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QList<PupilRecord> records = group_of(static_cast<int>(state.range(0)));
    QString error;
    for (auto _ : state) {
        if (!write_workbook(dir.filePath(u"cm1.xlsx"_s), header(), records, u"cm1"_s, &error))
            state.SkipWithError("write failed");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(export_xlsx)->Arg(30)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
