// The group results line and the export bytes of a small group, compared whole.
#include "pupils/group_export.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The first list holds the titles written once each. Each of the fourteen in the second list is
// followed by a "fr" title in the export, because an exercise takes two columns: its average and
// its count.
ExportHeader header()
{
    return ExportHeader {{u"NOM:"_s, u"Vitesse"_s, u"Compréhension"_s, u"Efficacité"_s},
        {u"Closure"_s, u"Reconstitution"_s, u"Mots outils"_s, u"Mots éclairs"_s,
            u"Phrase mélangée"_s, u"Phrase incomplète"_s, u"Phrase sans espaces"_s,
            u"Lecture rapide"_s, u"Mots identiques"_s, u"L'intrus"_s, u"Ordre alphabétique"_s,
            u"Memory"_s, u"Texte mélangé"_s, u"Texte à corriger"_s}};
}

TEST(GroupResultsLine, PadsEachFigureWithItsSignSpace)
{
    PupilRecord r = new_pupil_record(u"Anne"_s);
    r.speed = 9500;
    r.comprehension = 80;
    r.efficiency = 40;
    // The name fills 20 characters, then speed and comprehension take 8 each with the sign place
    // included. So " 9500" is followed by three spaces and "-3" by six, and the 80 stays in the
    // same column in both lines.
    EXPECT_EQ(group_results_line(r), u"Anne                 9500    80      40"_s);
    r.speed = -3;
    EXPECT_EQ(group_results_line(r), u"Anne                -3       80      40"_s);
}

TEST(GroupExport, WritesEveryFieldWithItsTabInWindows1252)
{
    PupilRecord zoe = new_pupil_record(u"Zoé"_s);
    zoe.speed = 12000;
    zoe.comprehension = 85;
    zoe.efficiency = 54;
    zoe.averages[0] = 7;
    zoe.counts[0] = 3;
    zoe.averages[13] = -1;
    zoe.counts[13] = 2;
    zoe.averages[14] = 99; // slot 15 (readability) is not exported
    const QByteArray bytes = export_bytes(header(), {zoe, new_pupil_record(u"Luc"_s)});

    // The literal is split after some \xE9 escapes because a hex escape takes in all the hex
    // digits that follow: without the break, the "c" of "clairs" or the last "e" of "mélangée"
    // would become part of the number.
    QByteArray expected = "NOM:\tVitesse\tCompr\xE9hension\tEfficacit\xE9\t"
                          "Closure\tfr\tReconstitution\tfr\tMots outils\tfr\tMots \xE9"
                          "clairs\tfr\t"
                          "Phrase m\xE9lang\xE9"
                          "e\tfr\tPhrase incompl\xE8te\tfr\t"
                          "Phrase sans espaces\tfr\tLecture rapide\tfr\tMots identiques\tfr\t"
                          "L'intrus\tfr\tOrdre alphab\xE9tique\tfr\tMemory\tfr\t"
                          "Texte m\xE9lang\xE9\tfr\tTexte \xE0 corriger\tfr\t\r\n";
    expected += "Zo\xE9                 \t 12000\t 85\t 54\t 7\t 3\t";
    for (int slot = 2; slot <= 13; ++slot)
        expected += " 0\t 0\t";
    // Slot 14 is index 13 of the arrays. A negative figure puts its minus sign where the others
    // have a space.
    expected += "-1\t 2\t\r\n";
    expected += "Luc                 \t 0\t 0\t 0\t";
    for (int slot = 1; slot <= 14; ++slot)
        expected += " 0\t 0\t";
    expected += "\r\n";
    EXPECT_EQ(bytes, expected);
    // Without pupils the title line is still written: 4 single titles and 14 pairs, so 4 + 28 = 32
    // tabs.
    EXPECT_EQ(export_bytes(header(), {}).count('\t'), 32);
}

TEST(GroupExport, AFailedWriteLeavesTheOldExportWhole)
{
    test::TempProgramDir dir;
    dir.write(u"cm1.xls"_s, "old");
    // A folder cannot be opened as a file to write, so the refusal below does not depend on access
    // rights.
    QDir(dir.path()).mkdir(u"ro"_s);
    QString error;
    EXPECT_TRUE(write_export(dir.file(u"cm1.xls"_s), "new", &error));
    EXPECT_EQ(dir.read(u"cm1.xls"_s), QByteArray("new"));
    // A folder where the file should be: refused with a French reason, nothing lost.
    EXPECT_FALSE(write_export(dir.file(u"ro"_s), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read(u"cm1.xls"_s), QByteArray("new"));
}

} // namespace
} // namespace dorvel
