// The progression chart from small progression files: which points are the pupil's, their
// place on the 600 x 480 scale, the figures, and the shapes the window draws.
#include "pupils/progression_chart.h"

#include "pupils/progression_record.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

QByteArray point(const QString& name, std::int32_t efficiency, const QString& group = u"cm1.lec"_s)
{
    return encode_progression_record(progression_point(name, efficiency, group));
}

QByteArray points(const QString& name, const QList<std::int32_t>& values)
{
    QByteArray file;
    for (const std::int32_t v : values)
        file += point(name, v);
    return file;
}

TEST(ProgressionChart, FiguresFromTheFile)
{
    struct Case {
        const char* name;
        QList<std::int32_t> values;
        std::int32_t in_memory;
        int step;
        QString start, current, gain;
    };
    const Case cases[] = {
        {"five points", {40, 50, 60, 70, 80}, 80, 100, u" 60"_s, u" 80"_s, u" 20"_s},
        {"four points keep the dashes", {40, 50, 60, 70}, 70, 125, u"-"_s, u" 70"_s, u"-"_s},
        {"no gain below the start", {80, 80, 80, 80, 80, 10}, 10, 83, u" 80"_s, u" 10"_s, u" 0"_s},
        {"results not yet saved", {40, 50, 60, 70, 80}, 95, 100, u" 60"_s, u" 95"_s, u" 35"_s},
        {"no point yet", {}, 12, 10, u"-"_s, u" 12"_s, u"-"_s},
        {"250 points", QList<std::int32_t>(250, 100), 100, 2, u" 100"_s, u" 100"_s, u" 0"_s},
        {"600 points", QList<std::int32_t>(600, 100), 100, 1, u" 100"_s, u" 100"_s, u" 0"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressionChart chart
            = progression_chart(points(u"Anne"_s, c.values), u"Anne"_s, u"cm1.lec"_s, c.in_memory);
        EXPECT_EQ(chart.count, c.values.size());
        EXPECT_EQ(chart.step, c.step);
        EXPECT_EQ(chart.start, c.start);
        EXPECT_EQ(chart.current, c.current);
        EXPECT_EQ(chart.gain, c.gain);
    }
}

TEST(ProgressionChart, OnlyThePupilsOwnPointsOfThisGroupCount)
{
    // Another pupil, the same name in another group, a name that only starts alike, and a
    // group name of more than 12 characters stored cut (it matches the cut name).
    const QByteArray file = point(u"Anne"_s, 40) + point(u"Paul"_s, 200)
        + point(u"Anne"_s, 250, u"ce2.lec"_s) + point(u"Annette"_s, 250) + point(u"Anne"_s, 50);
    const ProgressionChart chart = progression_chart(file, u"Anne"_s, u"cm1.lec"_s, 50);
    EXPECT_EQ(chart.points, QList<QPoint>({{30, 280}, {30 + 2 * 250, 270}}));

    const QString long_group = u"classe_de_cm2.lec"_s;
    const QByteArray cut_file = point(u"Léa"_s, 30, long_group) + point(u"Léa"_s, 60, long_group);
    const ProgressionChart cut = progression_chart(cut_file, u"Léa"_s, long_group, 60);
    EXPECT_EQ(cut.count, 2);
}

TEST(ProgressionChart, ACutShortFileAndDamagedValuesDrawWithinTheScale)
{
    QByteArray file = points(u"Anne"_s, {100, 120});
    QByteArray damaged = point(u"Anne"_s, 0);
    damaged[20] = '\xFF'; // efficiency -1 as stored bytes: below the scale
    damaged[21] = '\xFF';
    damaged[22] = '\xFF';
    damaged[23] = '\xFF';
    QByteArray huge = point(u"Anne"_s, 0);
    huge[23] = '\x7F'; // about two thousand million
    file += damaged + huge;
    file += point(u"Anne"_s, 200).left(30); // a save that never finished
    ASSERT_NE(file.size() % 36, 0);
    const ProgressionChart chart = progression_chart(file, u"Anne"_s, u"cm1.lec"_s, 0);
    EXPECT_EQ(chart.count, 4);
    for (const QPoint& p : chart.points) {
        EXPECT_GE(p.y(), 20);
        EXPECT_LE(p.y(), 320);
    }
    EXPECT_EQ(chart.points.last().y(), 20);
}

// The wide running sum: 5 values of 300 and hundreds more (a 16-bit sum overflows at 110).
TEST(ProgressionChart, ManyHighValuesKeepTheirMean)
{
    const ProgressionChart chart = progression_chart(
        points(u"Anne"_s, QList<std::int32_t>(5000, 300)), u"Anne"_s, u"cm1.lec"_s, 300);
    EXPECT_EQ(chart.start, u" 300"_s);
    EXPECT_EQ(chart.gain, u" 0"_s);
}

TEST(ProgressionDrawing, AxesDottedLinesScaleSegmentsAndTheFirstPointsCircle)
{
    const ProgressionChart chart
        = progression_chart(points(u"Anne"_s, {40, 50, 60, 70, 80}), u"Anne"_s, u"cm1.lec"_s, 80);
    using K = ChartShape::Kind;
    const QList<ChartShape> expected {
        {K::axis, {30, 20}, {30, 320}, 2, {}},
        {K::axis, {30, 320}, {532, 320}, 1, {}},
        {K::dotted, {32, 120}, {532, 120}, 1, {}},
        {K::dotted, {32, 220}, {532, 220}, 1, {}},
        {K::text, {26, 10}, {}, 1, u"300"_s},
        {K::text, {26, 110}, {}, 1, u"200"_s},
        {K::text, {26, 210}, {}, 1, u"100"_s},
        {K::segment, {30, 280}, {30, 280}, 1, {}},
        {K::segment, {30, 280}, {230, 270}, 1, {}},
        {K::segment, {230, 270}, {330, 260}, 1, {}},
        {K::segment, {330, 260}, {430, 250}, 1, {}},
        {K::segment, {430, 250}, {530, 240}, 1, {}},
        {K::circle, {30, 280}, {}, 2.5, {}},
    };
    EXPECT_EQ(progression_drawing(chart), expected);
    // No point: the frame only, no segment and no circle.
    EXPECT_EQ(progression_drawing(ProgressionChart {}).size(), 7);
}

} // namespace
} // namespace dorvel
