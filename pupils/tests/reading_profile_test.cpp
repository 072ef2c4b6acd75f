// A reading speed against the grade norms, the group results' two extra columns, and the
// class chart's geometry from a small group.
#include "pupils/reading_profile.h"

#include "pupils/result_slots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Builds small records and checks what is derived from their speed and comprehension: the norm
// band with its French texts, the aligned lines of a group, and the class chart. The pupil helper
// sets the efficiency from the other two figures, as the group lines print it; its remaining
// figures stay those of a new record. The chart tests first check the geometry of a chart, then
// hand that same chart to dots_under and class_chart_note, which turn it into text.
PupilRecord pupil(const QString& name, std::int32_t speed, std::int32_t comprehension)
{
    PupilRecord r = new_pupil_record(name);
    r.speed = speed;
    r.comprehension = comprehension;
    r.efficiency = efficiency_of(speed, comprehension);
    return r;
}

TEST(ReadingProfile, TheBandOfASpeedWithItsBoundaries)
{
    // shown_wph is what the profile keeps of words_per_hour: 0 for a negative speed, 30000 for
    // anything higher.
    struct Case {
        const char* name;
        std::int32_t words_per_hour;
        ReadingBand band;
        std::int32_t shown_wph, wpm;
        QString level;
        QString sentence;
    };
    const QString at = u"lit à la vitesse d'un élève de fin de "_s;
    const QString cm2 = u"lit au moins à la vitesse d'un élève de fin de CM2"_s;
    const QString below = u"lit moins vite qu'un élève de fin de CP"_s;
    const QString none = u"pas encore de vitesse mesurée : un exercice chronométré la donne"_s;
    const QString skipped
        = u" (plus de 30000 mots/heure : des lignes ont sans doute été sautées)"_s;
    // Each band includes its lower limit: 3000, 4200, 5400, 6600 and 7200 words an hour are 50,
    // 70, 90, 110 and 120 a minute. Words a minute are cut, not rounded, so that 2999 / 60 = 49.98
    // shows 49 and a pupil just short of a band does not show its figure.
    const Case cases[] = {
        {"no speed yet", 0, ReadingBand::not_measured, 0, 0, u"-"_s, none},
        {"a damaged negative speed", -400, ReadingBand::not_measured, 0, 0, u"-"_s, none},
        {"one word a minute", 60, ReadingBand::below_cp, 60, 1, u"avant CP"_s, below},
        {"a word per hour short of CP", 2999, ReadingBand::below_cp, 2999, 49, u"avant CP"_s,
            below},
        {"CP reached", 3000, ReadingBand::cp, 3000, 50, u"CP"_s, at + u"CP"_s},
        {"just short of CE1", 4199, ReadingBand::cp, 4199, 69, u"CP"_s, at + u"CP"_s},
        {"CE1 reached", 4200, ReadingBand::ce1, 4200, 70, u"CE1"_s, at + u"CE1"_s},
        {"CE2 reached", 5400, ReadingBand::ce2, 5400, 90, u"CE2"_s, at + u"CE2"_s},
        {"just short of CM1", 6599, ReadingBand::ce2, 6599, 109, u"CE2"_s, at + u"CE2"_s},
        {"CM1 reached", 6600, ReadingBand::cm1, 6600, 110, u"CM1"_s, at + u"CM1"_s},
        {"just short of CM2", 7199, ReadingBand::cm1, 7199, 119, u"CM1"_s, at + u"CM1"_s},
        {"CM2 reached", 7200, ReadingBand::cm2, 7200, 120, u"CM2 ou +"_s, cm2},
        {"the highest stored speed", 30000, ReadingBand::cm2, 30000, 500, u"CM2 ou +"_s, cm2},
        {"past 30000 counts as 30000", 30001, ReadingBand::cm2, 30000, 500, u"CM2 ou +"_s,
            cm2 + skipped},
        {"the largest number", std::numeric_limits<std::int32_t>::max(), ReadingBand::cm2, 30000,
            500, u"CM2 ou +"_s, cm2 + skipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadingProfile p = reading_profile(c.words_per_hour);
        EXPECT_EQ(p.band, c.band);
        EXPECT_EQ(p.words_per_hour, c.shown_wph);
        EXPECT_EQ(p.words_per_minute, c.wpm);
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.sentence, c.sentence);
        // The bar's fraction has to stay within 0 and 1 from an unmeasured speed up to the 500 a
        // minute of the cap.
        EXPECT_GE(speed_bar_fraction(p.words_per_minute), 0.0);
        EXPECT_LE(speed_bar_fraction(p.words_per_minute), 1.0);
    }
    EXPECT_EQ(speed_text(reading_profile(6000)), u"6000 mots/heure, soit 100 mots/minute"_s);
    // Past the cap both figures are given as limits; 40000 / 60 = 666 must not appear.
    EXPECT_EQ(
        speed_text(reading_profile(40000)), u">30000 mots/heure, soit plus de 500 mots/minute"_s);
    EXPECT_EQ(speed_text(reading_profile(0)), u"Vitesse : pas encore mesurée"_s);
    // The stored padding is trimmed before the name goes into the sentence.
    EXPECT_EQ(profile_sentence(u"Aurélie             "_s, reading_profile(5400)),
        u"Aurélie lit à la vitesse d'un élève de fin de CE2."_s);
    // The default name is no pupil's name, so the sentence speaks of "L'élève" instead.
    EXPECT_EQ(profile_sentence(u"nouveau"_s, reading_profile(2000)),
        u"L'élève lit moins vite qu'un élève de fin de CP."_s);
    EXPECT_EQ(profile_sentence(u"Aurélie"_s, reading_profile(0)),
        u"Sa vitesse sera mesurée au premier exercice chronométré."_s);
    EXPECT_EQ(comprehension_text(85), u"Compréhension : 85 %"_s);
    // Percentages outside 0..100 are shown as the nearer limit.
    EXPECT_EQ(comprehension_text(-3), u"Compréhension : 0 %"_s);
    EXPECT_EQ(comprehension_text(250), u"Compréhension : 100 %"_s);
}

TEST(ReadingProfile, GroupLinesAddWordsPerMinuteAndTheLevelInTheListsOrder)
{
    // Given out of order on purpose: the lines come back sorted by name.
    const QStringList lines = group_profile_lines(
        {pupil(u"Zoé"_s, 9500, 80), pupil(u"Anne"_s, 0, 0), pupil(u"Léo"_s, 4200, 90)});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], u"Anne                 0       0       0       -         -"_s);
    // 4200 x 90 / 18600 = 20.3 gives efficiency 20, and 4200 / 60 = 70 words a minute. Names are
    // padded by characters, so an accent does not shift the columns.
    EXPECT_EQ(lines[1], u"Léo                  4200    90      20      70        CE1"_s);
    EXPECT_EQ(lines[2], u"Zoé                  9500    80      40      158       CM2 ou +"_s);
    EXPECT_TRUE(group_profile_lines({}).isEmpty());
}

TEST(ClassChart, DotsAndTheThresholdFromASmallGroup)
{
    // Plot 300 x 200 from (40, 10): at 150 words a minute across, 2 units a word a minute,
    // 2 units a percent up.
    const QList<PupilRecord> group = {
        pupil(u"Anne"_s, 6000, 85),  // 100 a minute, efficiency 27
        pupil(u"Léo"_s, 9000, 100),  // 150 a minute, efficiency 48
        pupil(u"Marc"_s, 7812, 100), // 130.2 a minute: efficiency 42 exactly
        pupil(u"Nina"_s, 7811, 100), // one word an hour slower: 41
        pupil(u"Zoé"_s, 0, 0),       // no speed yet
        pupil(u"Paul"_s, 3000, 140), // a damaged comprehension stands at 100
    };
    const ClassChart chart = class_chart(group, QRectF(40, 10, 300, 200));
    // Léo stands exactly at 150, which does not widen the scale yet.
    EXPECT_EQ(chart.max_wpm, 150);
    // The total includes Zoé, who has no dot.
    EXPECT_EQ(chart.pupils, 6);
    EXPECT_EQ(chart.not_measured, 1);
    struct Expected {
        QString name;
        QPointF at;
        bool efficient;
    };
    // x = 40 + 2 x words a minute and y = 210 - 2 x comprehension: Anne gets 40 + 200 = 240 and
    // 210 - 170 = 40. The speed is not cut to whole words here: Nina's 7811 / 60 = 130.183 gives
    // 300.3667. Zoé is left out.
    const Expected expected[] = {
        {u"Anne"_s, {240, 40}, false},
        {u"Léo"_s, {340, 10}, true},
        {u"Marc"_s, {300.4, 10}, true},
        {u"Nina"_s, {300.3667, 10}, false},
        {u"Paul"_s, {140, 10}, false},
    };
    ASSERT_EQ(chart.dots.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ClassDot& dot = chart.dots[static_cast<qsizetype>(i)];
        SCOPED_TRACE(dot.name.toStdString());
        EXPECT_EQ(dot.name, expected[i].name);
        // Looser than for y, because Nina's expected x is written with four decimals only.
        EXPECT_NEAR(dot.at.x(), expected[i].at.x(), 1e-3);
        EXPECT_NEAR(dot.at.y(), expected[i].at.y(), 1e-9);
        // The limit of 42 is inclusive: Marc reaches it exactly, while Nina's 41.99 is floored to
        // 41.
        EXPECT_EQ(dot.efficient, expected[i].efficient);
    }

    // The threshold runs from the top edge (100 % at 130.2 a minute, Marc's dot) to the
    // right edge (86.8 % at 150), every point on speed x comprehension = 42 x 18600.
    ASSERT_GE(chart.threshold.size(), 2);
    EXPECT_NEAR(chart.threshold.first().x(), 300.4, 1e-9);
    EXPECT_NEAR(chart.threshold.first().y(), 10, 1e-9);
    EXPECT_NEAR(chart.threshold.last().x(), 340, 1e-9);
    // At 150 words a minute, 42 x 18600 / (150 x 60) = 86.8 percent is needed.
    EXPECT_NEAR(chart.threshold.last().y(), 210 - 86.8 * 2, 1e-9);
    // Undoes the plot's mapping for each point. The threshold is a curve, so right end points
    // alone would not show that the points between them are right.
    for (const QPointF& p : chart.threshold) {
        const double wpm = (p.x() - 40) / 2;
        const double comprehension = (210 - p.y()) / 2;
        EXPECT_NEAR(wpm * 60 * comprehension, 42.0 * 18600, 1e-6);
    }
    // The norms stand at 50, 70, 90, 110 and 120 a minute.
    EXPECT_EQ(chart.norm_x[0], 140);
    // 40 + 120 x 2 = 280, the CM2 norm.
    EXPECT_EQ(chart.norm_x[4], 280);

    // The mouse is 1.4 units from Anne's dot, inside the radius of 4.
    EXPECT_EQ(dots_under(chart, {241, 41}, 4), u"Anne : 100 mots/minute, 85 %"_s);
    // These two dots are 0.03 apart and cannot be pointed at singly, so the text has a line for
    // each.
    EXPECT_EQ(dots_under(chart, {300.4, 10}, 1),
        u"Marc : 130 mots/minute, 100 %\nNina : 130 mots/minute, 100 %"_s);
    EXPECT_EQ(dots_under(chart, {60, 200}, 4), QString());
    EXPECT_EQ(class_chart_note(chart),
        u"1 élève n'a pas encore de vitesse mesurée : il n'est pas placé."_s);
}

TEST(ClassChart, TheFastestPupilWidensTheScaleAndAnEmptyGroupSaysSo)
{
    const ClassChart fast
        = class_chart({pupil(u"Anne"_s, 30000, 26), pupil(u"Léo"_s, 12030, 50)}, {0, 0, 500, 100});
    // 30000 / 60 = 500 words a minute across 500 units, so x equals the speed here.
    EXPECT_EQ(fast.max_wpm, 500);
    EXPECT_NEAR(fast.dots[0].at.x(), 500, 1e-9); // 30000 an hour at the right edge
    EXPECT_NEAR(fast.dots[1].at.x(), 200.5, 1e-9);
    // At 30000 words an hour, 42 x 18600 / 30000 = 26.04 percent is enough.
    EXPECT_NEAR(fast.threshold.last().y(), 100 - 26.04, 1e-9);
    // 9060 / 60 = 151 just passes the default 150, and the scale goes to 200.
    EXPECT_EQ(class_chart({pupil(u"Léo"_s, 9060, 50)}, {0, 0, 100, 100}).max_wpm, 200);

    const ClassChart empty = class_chart({}, {0, 0, 300, 200});
    EXPECT_TRUE(empty.dots.isEmpty());
    // Without pupils the chart keeps its default scale, so there is still a range to draw.
    EXPECT_EQ(empty.max_wpm, 150);
    EXPECT_EQ(class_chart_note(empty), u"Aucun élève dans ce groupe : le graphique est vide."_s);
    // A negative speed counts as not measured, like 0. The group has pupils but no dots, and its
    // note must differ from that of an empty group.
    const ClassChart none
        = class_chart({pupil(u"Anne"_s, 0, 0), pupil(u"Léo"_s, -5, 80)}, {0, 0, 300, 200});
    EXPECT_TRUE(none.dots.isEmpty());
    EXPECT_EQ(class_chart_note(none),
        u"2 élèves n'ont pas encore de vitesse mesurée : ils ne sont pas placés."_s);
}

} // namespace
} // namespace dorvel
