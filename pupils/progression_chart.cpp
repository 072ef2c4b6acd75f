/*
 * Turns the progression file into the points and figures of one pupil's curve, then into shapes to
 * draw. progression_chart scans the file once, keeps the pupil's values in file order and places
 * them on a fixed pixel grid; progression_drawing adds the axes, the scale and the joining
 * segments. Both work in the same coordinates, with y growing downwards.
 */
#include "pupils/progression_chart.h"

#include "platform/numbers.h"
#include "pupils/progression_record.h"
#include "pupils/pupil_record.h"

#include <QByteArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr int origin_x = 30;
constexpr int base_y = 320;
constexpr int chart_width = 500;
constexpr int empty_step = 10;
constexpr int start_values = 5;

QString trailing_trimmed(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

} // namespace

ProgressionChart progression_chart(QByteArrayView file, const QString& pupil_name,
    const QString& group_file, std::int32_t memory_efficiency)
{
    ProgressionChart chart;
    const QString name = padded_pupil_name(pupil_name);
    const QString group = trailing_trimmed(group_file.left(progression_group_width));
    // Whole records only: the division leaves a cut-short tail unread.
    const qsizetype records = file.size() / progression_record_size;

    QList<std::int32_t> values;
    std::int32_t last_in_file = 0;
    for (qsizetype i = 0; i < records; ++i) {
        const ProgressionPoint p = decode_progression_record(
            file.sliced(i * progression_record_size, progression_record_size));
        // Taken from every record, whichever pupil it belongs to, and before clamping; after the
        // loop it holds the file's final value.
        last_in_file = p.efficiency;
        if (p.pupil_name == name && trailing_trimmed(p.group_file) == group)
            // A damaged value is drawn within the scale, as a save stores it.
            values.append(std::clamp<std::int32_t>(p.efficiency, 0, progression_max_efficiency));
    }

    chart.count = static_cast<int>(values.size());
    // Seven values give a step of 500 / 7 = 71. Beyond 500 values the division gives 0, and the
    // floor of 1 keeps the points advancing.
    if (chart.count > 0)
        chart.step = std::max(chart_width / chart.count, 1);
    else
        chart.step = empty_step;

    // The sum is kept wide: thousands of values of 300 fit.
    std::int64_t sum = 0;
    std::int64_t start = 0;
    std::int32_t current = memory_efficiency;
    for (qsizetype k = 1; k <= values.size(); ++k) {
        const std::int32_t value = values[k - 1];
        // The first point sits on the axis and the kth at k steps from it, so the first gap is two
        // steps wide: five values, with a step of 100, fall at x = 30, 230, 330, 430 and 530.
        const int x = k == 1 ? origin_x : chart.step * static_cast<int>(k) + origin_x;
        chart.points.append(QPoint(x, base_y - value));
        sum += value;
        current = value;
        // The starting level is the mean of the first five values, rounded down: 100, 110, 120,
        // 130 and 145 give 605 / 5 = 121.
        if (k == start_values) {
            start = sum / start_values;
            chart.start = number_text(start);
        }
    }
    // The value in memory wins when the file's last record does not match it: with 180 in memory
    // and 150 at the end of the file, the current figure is 180 although no point shows it.
    if (records == 0 || last_in_file != memory_efficiency)
        current = memory_efficiency;
    chart.current = number_text(current);
    // A fall shows as 0: from a start of 121, a current value of 150 gains 29 and one of 90 gains
    // 0. Below five values there is no start to compare with, and the gain is left unset.
    if (chart.count >= start_values)
        chart.gain = number_text(std::max<std::int64_t>(current - start, 0));
    return chart;
}

QList<ChartShape> progression_drawing(const ProgressionChart& chart)
{
    using K = ChartShape::Kind;
    // These coordinates repeat origin_x and base_y as plain numbers and must change with them. One
    // unit of efficiency is one pixel, so 200 lies at y = 320 - 200 = 120, and its label starts 10
    // pixels higher.
    QList<ChartShape> shapes {
        {K::axis, {30, 20}, {30, 320}, 2, {}},
        {K::axis, {30, 320}, {532, 320}, 1, {}},
        {K::dotted, {32, 120}, {532, 120}, 1, {}},
        {K::dotted, {32, 220}, {532, 220}, 1, {}},
        {K::text, {26, 10}, {}, 1, u"300"_s},
        {K::text, {26, 110}, {}, 1, u"200"_s},
        {K::text, {26, 210}, {}, 1, u"100"_s},
    };
    // The first segment is the first point alone; each later one joins the previous end.
    for (qsizetype i = 0; i < chart.points.size(); ++i) {
        const QPoint from = i == 0 ? chart.points[0] : chart.points[i - 1];
        shapes.append({K::segment, from, chart.points[i], 1, {}});
    }
    if (!chart.points.isEmpty())
        shapes.append({K::circle, chart.points.first(), {}, 2.5, {}});
    return shapes;
}

} // namespace dorvel
