// The group's spreadsheet, read back by a real reader of the format (openpyxl), never by
// comparing it with bytes of our own.
#include "pupils/group_workbook.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Writes workbooks into a temporary folder, then has a Python process load them with openpyxl and
// report the contents as JSON, which the tests compare with the records they passed in. The header
// has 4 leading texts and 14 exercise names; in the sheet an exercise takes two columns, its
// average and its count headed "fr", which makes 4 + 2 x 14 = 32. Where no Python with openpyxl is
// found, the tests that read back are skipped after the write itself has been checked. The test of
// a refused write needs no reader.
ExportHeader header()
{
    return ExportHeader {{u"NOM:"_s, u"Vitesse"_s, u"Compréhension"_s, u"Efficacité"_s},
        {u"Closure"_s, u"Reconstitution"_s, u"Mots outils"_s, u"Mots éclairs"_s,
            u"Phrase mélangée"_s, u"Phrase incomplète"_s, u"Phrase sans espaces"_s,
            u"Lecture rapide"_s, u"Mots identiques"_s, u"L'intrus"_s, u"Ordre alphabétique"_s,
            u"Memory"_s, u"Texte mélangé"_s, u"Texte à corriger"_s}};
}

// What openpyxl finds in the workbook: the sheet's name, its frozen cell, every cell of
// every row with its type, the header's boldness and the columns' widths.
constexpr auto reader = R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = [[{"v": c.value, "t": type(c.value).__name__} for c in row] for row in sheet.iter_rows()]
print(json.dumps({
    "sheets": len(book.worksheets),
    "title": sheet.title,
    "frozen": sheet.freeze_panes,
    "rows": rows,
    "bold": [c.font.b for c in sheet[1]],
    "body_bold": [bool(c.font.b) for c in sheet[2]],
    "widths": [sheet.column_dimensions[get_column_letter(i + 1)].width
               for i in range(sheet.max_column)],
}))
)";

// The reader's answer, or a reason to skip where python3-openpyxl is missing. Debian's
// package serves Debian's python3, which may stand behind another one on the path.
std::optional<QJsonObject> read_back(const QString& path, QString* missing)
{
    // Candidates are tried in order, and the first that can really import openpyxl wins; being
    // executable is not enough.
    QString python;
    for (const QString& candidate :
        {u"/usr/bin/python3"_s, QStandardPaths::findExecutable(u"python3"_s)}) {
        // findExecutable gives an empty string when python3 is not on the path.
        if (candidate.isEmpty() || !QFileInfo(candidate).isExecutable())
            continue;
        QProcess probe;
        probe.start(candidate, {u"-c"_s, u"import openpyxl"_s});
        // The exit code means something only after a normal exit, so a crashed probe is ruled out
        // first. A probe that cannot start or takes over a minute makes the wait return false.
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0) {
            python = candidate;
            break;
        }
    }
    if (python.isEmpty()) {
        *missing = u"python3-openpyxl is not installed (scripts/test.sh installs it): the "
                   u"workbook is not read back"_s;
        return std::nullopt;
    }
    QProcess run;
    run.start(python, {u"-c"_s, QString::fromUtf8(reader), path});
    // These are EXPECT checks because ASSERT cannot be used in a function that returns a value.
    // After a failure the output may not parse, and the caller then gets an empty object, not
    // nullopt: the test fails instead of being skipped.
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(run.readAllStandardOutput()).object();
}

TEST(GroupWorkbook, AnOfficeReaderFindsNumbersABoldFrozenHeaderAndWideColumns)
{
    // Slots 0 and 13 are the first and last exported ones. The average of slot i lands in column 4
    // + 2i and its count in the next, counted from 0: columns 4 and 5, then 30 and 31.
    PupilRecord zoe = new_pupil_record(u"Zoé"_s);
    zoe.speed = 12000;
    zoe.comprehension = 85;
    zoe.efficiency = 54;
    zoe.averages[0] = 7;
    zoe.counts[0] = 3;
    zoe.averages[13] = -1;
    zoe.counts[13] = 2;
    zoe.averages[14] = 99; // slot 15 (readability) is not exported
    PupilRecord long_name = new_pupil_record(u"Jean-François Dupont"_s);
    long_name.speed = 9500;

    test::TempProgramDir dir;
    QString error;
    ASSERT_TRUE(
        write_workbook(dir.file(u"cm1.xlsx"_s), header(), {zoe, long_name}, u"cm1"_s, &error))
        << error.toStdString();
    QString missing;
    const std::optional<QJsonObject> book = read_back(dir.file(u"cm1.xlsx"_s), &missing);
    // The skip comes after the write was asserted, so a failing write is reported even without
    // openpyxl.
    if (!book)
        GTEST_SKIP() << missing.toStdString();

    EXPECT_EQ((*book)[u"sheets"_s].toInt(), 1);
    EXPECT_EQ((*book)[u"title"_s].toString(), u"cm1"_s);
    // Freezing at B2 keeps row 1 and column A, the header and the names, in view while scrolling.
    EXPECT_EQ((*book)[u"frozen"_s].toString(), u"B2"_s);

    const QJsonArray rows = (*book)[u"rows"_s].toArray();
    ASSERT_EQ(rows.size(), 3);
    const QJsonArray head = rows[0].toArray();
    // Exactly 32 columns: the 99 put in averages[14] would need a 33rd.
    ASSERT_EQ(head.size(), 32);
    QStringList head_texts;
    for (const QJsonValue& cell : head)
        head_texts.append(cell[u"v"_s].toString());
    EXPECT_EQ(head_texts.mid(0, 6),
        QStringList(
            {u"NOM:"_s, u"Vitesse"_s, u"Compréhension"_s, u"Efficacité"_s, u"Closure"_s, u"fr"_s}));
    EXPECT_EQ(head_texts[30], u"Texte à corriger"_s);
    EXPECT_EQ(head_texts[31], u"fr"_s);
    for (const QJsonValue& b : (*book)[u"bold"_s].toArray())
        EXPECT_TRUE(b.toBool());
    for (const QJsonValue& b : (*book)[u"body_bold"_s].toArray())
        EXPECT_FALSE(b.toBool());

    // Zoé comes before Jean-François, as passed in: the writer keeps the caller's order and does
    // not sort.
    const QJsonArray first = rows[1].toArray();
    ASSERT_EQ(first.size(), 32);
    EXPECT_EQ(first[0][u"v"_s].toString(), u"Zoé"_s); // the padding is not kept
    const int expected[] = {12000, 85, 54, 7, 3};
    for (int c = 1; c <= 5; ++c) {
        // The type is checked as well as the value, because a figure stored as text would come
        // back as "str" and could not be summed in a spreadsheet.
        EXPECT_EQ(first[c][u"t"_s].toString(), u"int"_s) << c;
        EXPECT_EQ(first[c][u"v"_s].toInt(), expected[c - 1]) << c;
    }
    EXPECT_EQ(first[30][u"v"_s].toInt(), -1);
    EXPECT_EQ(first[31][u"v"_s].toInt(), 2);
    EXPECT_EQ(rows[2].toArray()[0][u"v"_s].toString(), u"Jean-François Dupont"_s);
    EXPECT_EQ(rows[2].toArray()[1][u"v"_s].toInt(), 9500);

    // Every column holds its widest text: the 20-letter name, "Compréhension".
    const QJsonArray widths = (*book)[u"widths"_s].toArray();
    ASSERT_EQ(widths.size(), 32);
    EXPECT_GE(widths[0].toDouble(), 20.0);
    EXPECT_GE(widths[2].toDouble(), 13.0);
    // head_texts is used again here: no column may be narrower than its own heading.
    for (int c = 0; c < 32; ++c)
        EXPECT_GE(widths[c].toDouble(), head_texts[c].size()) << c;
}

TEST(GroupWorkbook, AnEmptyGroupHasTheHeaderOnlyAndAnOddSheetNameIsReplaced)
{
    test::TempProgramDir dir;
    QString error;
    // Square brackets are not allowed in a sheet name, so "a[b]" gives way to the name
    // "Résultats". With no records the one remaining row is the header.
    ASSERT_TRUE(write_workbook(dir.file(u"g.xlsx"_s), header(), {}, u"a[b]"_s, &error));
    QString missing;
    const std::optional<QJsonObject> book = read_back(dir.file(u"g.xlsx"_s), &missing);
    if (!book)
        GTEST_SKIP() << missing.toStdString();
    EXPECT_EQ((*book)[u"title"_s].toString(), u"Résultats"_s);
    EXPECT_EQ((*book)[u"rows"_s].toArray().size(), 1);
}

TEST(GroupWorkbook, AFailedWriteLeavesTheOldWorkbookWhole)
{
    test::TempProgramDir dir;
    dir.write(u"cm1.xlsx"_s, "old");
    // A directory at the target path makes the write fail whatever rights the user running the
    // tests has.
    QDir(dir.path()).mkdir(u"ro"_s);
    QString error;
    // A folder where the file should be: refused with a French reason, nothing lost.
    EXPECT_FALSE(write_workbook(dir.file(u"ro"_s), header(), {}, u"cm1"_s, &error));
    EXPECT_FALSE(error.isEmpty());
    // The neighbouring workbook in the same folder must keep its bytes after the refusal.
    EXPECT_EQ(dir.read(u"cm1.xlsx"_s), QByteArray("old"));
}

} // namespace
} // namespace dorvel
