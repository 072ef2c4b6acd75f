/*
 * Turns stored speeds into what a teacher reads: a profile with its French wording, text lines for
 * a group, and a chart of speed against comprehension. reading_profile is the common step: the
 * group lines and the chart both pass each record's speed through it, so they agree on the cap,
 * the rounding and who counts as not measured. class_chart fixes its scale before it places a
 * point, and the note and dot texts read the finished chart.
 */
#include "pupils/reading_profile.h"

#include "pupils/group_export.h"
#include "pupils/result_slots.h"
#include "text/french_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Speed x comprehension, in words per minute and percent, of an efficiency of 42:
// 42 x 18600 / 60.
constexpr double threshold_product_wpm = efficient_reader_threshold * 18600.0 / 60.0;
// 41 points make 40 equal steps, with a point on each end of the curve.
constexpr int threshold_points = 41;

QString grade_of(std::size_t i)
{
    return QString::fromUtf16(grade_norms[i].grade);
}

// Needs chart.plot and chart.max_wpm set beforehand: 0 falls on the left edge, max_wpm on the
// right one.
double x_of(const ClassChart& chart, double wpm)
{
    return chart.plot.left() + wpm / chart.max_wpm * chart.plot.width();
}

// Vertical coordinates grow downwards, so the value is subtracted from the bottom: 100 % lies on
// the top edge.
double y_of(const ClassChart& chart, double comprehension)
{
    return chart.plot.bottom() - comprehension / 100.0 * chart.plot.height();
}

} // namespace

ReadingProfile reading_profile(std::int32_t stored_words_per_hour)
{
    ReadingProfile p;
    // Compared before the clamp below, which hides that the stored speed was higher.
    p.capped = stored_words_per_hour > profile_speed_cap;
    p.words_per_hour = std::clamp(stored_words_per_hour, 0, profile_speed_cap);
    // Whole minutes, rounded down: 7199 words per hour give 119.
    p.words_per_minute = p.words_per_hour / 60;
    // Negative stored speeds end here too, as the clamp made them 0. The band keeps its default.
    if (p.words_per_hour == 0) {
        p.sentence = u"pas encore de vitesse mesurée : un exercice chronométré la donne"_s;
        p.level = u"-"_s;
        return p;
    }
    if (p.words_per_minute < grade_norms[0].words_per_minute) {
        p.band = ReadingBand::below_cp;
        p.sentence = u"lit moins vite qu'un élève de fin de CP"_s;
        p.level = u"avant CP"_s;
        return p;
    }
    // The return above guarantees that the first norm is met, so 0 is a valid start. The loop
    // keeps the last norm met, which is the highest one as long as grade_norms is in ascending
    // order.
    std::size_t reached = 0;
    for (std::size_t i = 0; i < grade_norms.size(); ++i) {
        if (p.words_per_minute >= grade_norms[i].words_per_minute)
            reached = i;
    }
    // The bands from cp onwards must follow the order of grade_norms, since the index is simply
    // added to cp.
    p.band
        = static_cast<ReadingBand>(static_cast<int>(ReadingBand::cp) + static_cast<int>(reached));
    p.level = grade_of(reached);
    if (reached + 1 == grade_norms.size()) {
        p.sentence = u"lit au moins à la vitesse d'un élève de fin de CM2"_s;
        p.level = u"CM2 ou +"_s;
    } else {
        p.sentence = u"lit à la vitesse d'un élève de fin de "_s + grade_of(reached);
    }
    if (p.capped)
        p.sentence += u" (plus de 30000 mots/heure : des lignes ont sans doute été sautées)"_s;
    return p;
}

QString speed_text(const ReadingProfile& profile)
{
    if (profile.band == ReadingBand::not_measured)
        return u"Vitesse : pas encore mesurée"_s;
    return (profile.capped ? u">"_s : QString()) + QString::number(profile.words_per_hour)
        + (profile.capped ? u" mots/heure, soit plus de "_s : u" mots/heure, soit "_s)
        + QString::number(profile.words_per_minute) + u" mots/minute"_s;
}

QString profile_sentence(const QString& pupil_name, const ReadingProfile& profile)
{
    if (profile.band == ReadingBand::not_measured)
        return u"Sa vitesse sera mesurée au premier exercice chronométré."_s;
    // Stored names are padded with spaces. A blank name, or "nouveau", gives way to a general
    // subject so that the sentence still reads well.
    QString name = pupil_name.trimmed();
    if (name.isEmpty() || name == u"nouveau"_s)
        name = u"L'élève"_s;
    return name + u' ' + profile.sentence + u'.';
}

QString comprehension_text(std::int32_t comprehension)
{
    return u"Compréhension : "_s + QString::number(std::clamp(comprehension, 0, 100)) + u" %"_s;
}

double speed_bar_fraction(int words_per_minute)
{
    // Clamped to the bar's range first, so the result stays between 0 and 1; the double divisor
    // avoids an integer division.
    return std::clamp(words_per_minute, 0, speed_bar_max_wpm) / double(speed_bar_max_wpm);
}

QStringList group_profile_lines(const QList<PupilRecord>& records)
{
    QStringList lines;
    QStringList keys;
    for (const PupilRecord& r : records)
        keys.append(group_results_line(r));
    // Positions are sorted instead of the lines, so that keys[i] and records[i] still belong to
    // the same pupil afterwards. Equal lines keep the order of the records.
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&keys](qsizetype a, qsizetype b) { return french_less(keys[a], keys[b]); });
    // The group results line ends with the efficiency; the two columns start past the
    // efficiency's own 8 characters.
    constexpr int efficiency_end = pupil_name_width + 8 + 8 + 8;
    for (const qsizetype i : order) {
        const ReadingProfile p = reading_profile(records[i].speed);
        const QString wpm = p.band == ReadingBand::not_measured
            ? u" -"_s
            : u" "_s + QString::number(p.words_per_minute);
        // leftJustified pads but does not cut: a line longer than 44 characters is kept whole and
        // pushes its columns to the right.
        lines.append(keys[i].leftJustified(efficiency_end, u' ')
            + wpm.leftJustified(profile_wpm_column_width, u' ') + u' ' + p.level);
    }
    return lines;
}

ClassChart class_chart(const QList<PupilRecord>& records, const QRectF& plot)
{
    ClassChart chart;
    chart.plot = plot;
    chart.pupils = static_cast<int>(records.size());
    int fastest = 0;
    for (const PupilRecord& r : records)
        fastest = std::max(fastest, reading_profile(r.speed).words_per_minute);
    // Rounded up to the next multiple of 50, and never below the speed bar's maximum: a fastest
    // pupil at 212 gives 261 / 50 = 5, so 250. This must come before the first call of x_of.
    chart.max_wpm = std::max(speed_bar_max_wpm, (fastest + 49) / 50 * 50);

    for (const PupilRecord& r : records) {
        const ReadingProfile p = reading_profile(r.speed);
        // A pupil without a speed is counted but gets no dot, so the dots and not_measured add up
        // to pupils.
        if (p.band == ReadingBand::not_measured) {
            ++chart.not_measured;
            continue;
        }
        ClassDot dot;
        dot.name = r.name.trimmed();
        dot.words_per_minute = p.words_per_minute;
        dot.comprehension = std::clamp(r.comprehension, 0, 100);
        // Worked out from the capped speed and clamped comprehension that place the dot, not from
        // the record's stored efficiency.
        dot.efficient
            = efficiency_of(p.words_per_hour, dot.comprehension) >= efficient_reader_threshold;
        // The position keeps the fraction that the label drops: 7230 words per hour are placed at
        // 120.5 and shown as 120.
        dot.at = {x_of(chart, p.words_per_hour / 60.0), y_of(chart, dot.comprehension)};
        chart.dots.append(dot);
    }
    std::stable_sort(chart.dots.begin(), chart.dots.end(),
        [](const ClassDot& a, const ClassDot& b) { return french_less(a.name, b.name); });

    // The curve starts where it needs a comprehension of exactly 100 %: 13020 / 100 = 130.2 words
    // per minute. Further left it would leave the top of the plot. At 250 words per minute it is
    // down to about 52 %.
    const double from = threshold_product_wpm / 100.0;
    const double to = chart.max_wpm;
    for (int k = 0; k < threshold_points; ++k) {
        const double wpm = from + (to - from) * k / (threshold_points - 1);
        chart.threshold.append({x_of(chart, wpm), y_of(chart, threshold_product_wpm / wpm)});
    }
    for (std::size_t i = 0; i < grade_norms.size(); ++i)
        chart.norm_x[i] = x_of(chart, grade_norms[i].words_per_minute);
    return chart;
}

QString class_chart_note(const ClassChart& chart)
{
    // Tested first, because an empty group also has nobody unmeasured and would otherwise get no
    // note.
    if (chart.pupils == 0)
        return u"Aucun élève dans ce groupe : le graphique est vide."_s;
    if (chart.not_measured == 0)
        return {};
    if (chart.not_measured == 1)
        return u"1 élève n'a pas encore de vitesse mesurée : il n'est pas placé."_s;
    return QString::number(chart.not_measured)
        + u" élèves n'ont pas encore de vitesse mesurée : ils ne sont pas placés."_s;
}

QString dot_text(const ClassDot& dot)
{
    return dot.name + u" : "_s + QString::number(dot.words_per_minute) + u" mots/minute, "_s
        + QString::number(dot.comprehension) + u" %"_s;
}

QString dots_under(const ClassChart& chart, QPointF point, double radius)
{
    QStringList names;
    for (const ClassDot& dot : chart.dots) {
        const QPointF d = dot.at - point;
        // Squared distances are compared, which needs no square root; a dot exactly at the radius
        // counts. Overlapping dots are all listed, in the chart's name order, and no hit gives an
        // empty text.
        if (d.x() * d.x() + d.y() * d.y() <= radius * radius)
            names.append(dot_text(dot));
    }
    return names.join(u"\n"_s);
}

} // namespace dorvel
