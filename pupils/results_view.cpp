/*
 * Prepares what the results window shows of a pupil beside the group, and decides whether a click
 * on a row may start its exercise. prepare_results_view first corrects the record itself, then
 * takes the bars and figures from the corrected values, so the order of its steps matters. The
 * rows and row_start both ask exercise_of_row, so the exercise shown and the one started agree.
 * row_start starts nothing itself: it returns the exercise, a possible refusal and the settings to
 * make first, for its caller to act on.
 */
#include "pupils/results_view.h"

#include "formats/series_file.h"
#include "platform/files.h"
#include "pupils/result_slots.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr int max_figure_speed = 30000;
constexpr int max_figure_efficiency = 300;

// A figure as shown: a damaged record's negative value shows 0, as its bar does.
QString capped(std::int32_t value, std::int32_t cap)
{
    // The cap itself shows as a plain number: with a cap of 300, 300 shows "300" and 301 shows
    // ">300".
    return value > cap ? u">"_s + QString::number(cap) : QString::number(std::max(value, 0));
}

QString not_negative(std::int32_t value)
{
    return QString::number(std::max(value, 0));
}

double bar_twips(double average)
{
    return std::clamp(average, 0.0, 10.0) * bar_twips_per_point;
}

QString trailing_spaces_removed(const QString& name)
{
    // Only the space character is removed; a name made of spaces alone comes back empty.
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1) == u' ')
        --end;
    return name.left(end);
}

bool has_sentence_mark(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c == u'.' || c == u'?' || c == u'!' || c == u';'; });
}

} // namespace

ResultsView prepare_results_view(
    PupilRecord& pupil, const QString& pupil_name, const GroupAverages& group)
{
    // Must come before compute_efficiency: a stored 45000 at 50 % would give an efficiency of 120,
    // the capped 30000 gives 80. A negative speed stays in the record and is only shown as 0.
    pupil.speed = std::min(pupil.speed, max_speed);
    ResultsView view;
    for (int i = 0; i < exercise_slot_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::int16_t& average = pupil.averages[at];
        // average is a reference, so the correction is written into the pupil's record. The loop
        // ends before slot 15, whose readability may rightly be negative.
        average = std::max<std::int16_t>(average, 0);
        ResultsRow& row = view.rows[at];
        row.slot = i + 1;
        row.exercise = exercise_of_row(i);
        row.pupil_average = average;
        // Corrected for display only: the record keeps its negative count, which the folds already
        // read as no value.
        row.pupil_count = std::max<std::int16_t>(pupil.counts[at], 0);
        row.group_average = group.slot_average[at];
        row.group_pupils = group.slot_pupils[at];
        row.pupil_bar_twips = bar_twips(average);
        row.group_bar_twips = bar_twips(group.slot_average[at]);
    }
    compute_efficiency(pupil);

    view.pupil_name = trailing_spaces_removed(pupil_name);
    view.readability = QString::number(average_of(pupil, ResultSlot::readability));
    view.speed = capped(pupil.speed, max_figure_speed);
    // The record's own comprehension, whatever the speed: a pupil without a measured
    // speed has none either, and any other value would be someone else's.
    view.comprehension = not_negative(pupil.comprehension);
    view.efficiency = capped(pupil.efficiency, max_figure_efficiency);
    view.group_speed = capped(group.speed, max_figure_speed);
    view.group_comprehension = not_negative(group.comprehension);
    view.group_efficiency = not_negative(group_efficiency_shown(group));
    return view;
}

int exercise_of_row(int row)
{
    if (row < 0 || row >= exercise_slot_count)
        return 0;
    // From slot 12 on, slot and exercise numbers part: slots 12, 13 and 14 start exercises 14, 15
    // and 16. Exercises 12 and 13 are never returned, as slot 12 can start only one of the
    // exercises that share it.
    switch (row) {
    case 11:
        return 14; // the quiz
    case 12:
        return 15; // the mixed text
    case 13:
        return 16; // the error hunt
    default:
        return row + 1;
    }
}

QString row_hover_text(const ResultsRow& row, const QString& exercise_name)
{
    QString pupil;
    // The count tells a score of 0 from no score: an average of 0 over 1 value shows "0 sur 10",
    // not "pas encore fait".
    if (row.pupil_count > 0) {
        pupil = u"Toi : "_s + QString::number(row.pupil_average) + u" sur 10 ("_s
            + QString::number(row.pupil_count) + u" fois)"_s;
    } else {
        pupil = u"Toi : pas encore fait"_s;
    }
    const QString group = row.group_pupils > 0
        ? u"Groupe : "_s + QString::number(row.group_average) + u" sur 10"_s
        : u"Groupe : pas encore fait"_s;
    return pupil + u"\n"_s + group + u"\n"_s + u"Clique pour commencer : "_s + exercise_name;
}

int RowHighlight::over_row(int row)
{
    // Moving within the same row gives -1, so the row just lit is not painted black. From the
    // start, over_row(3) returns 0, a second over_row(3) returns -1, and over_background() then
    // returns 3.
    const int previous = last_ == row ? -1 : last_;
    last_ = row;
    lit_ = row;
    return previous;
}

int RowHighlight::over_background()
{
    // last_ is kept, so further moves over the background return the same row again, and so does
    // the next move onto a different row.
    lit_ = -1;
    return last_;
}

RowStart row_start(int row, const RowStartInput& input)
{
    RowStart start;
    // Stays set when a check below refuses the start, so the caller must look at refusal before
    // starting the exercise.
    start.exercise = exercise_of_row(row);
    switch (row) {
    case 1:
        start.reconstruction_alone = true;
        break;
    case 4:
    case 5:
        if (!has_sentence_mark(input.text))
            start.refusal = RowRefusal::no_sentence;
        break;
    case 8:
        start.sets_launch_mode = true;
        if (input.identical_external_list) {
            // Counted as the launcher and the game count it.
            const std::optional<int> series = count_series_file_items(input.program_dir);
            // No count at all means there is no list to use; a list that was counted but holds 0
            // series falls under too_few_series.
            if (!series)
                start.refusal = RowRefusal::no_external_list;
            else if (*series < identical_series_minimum)
                start.refusal = RowRefusal::too_few_series;
        }
        break;
    case 9:
        start.sets_launch_mode = true;
        break;
    case 12:
        if (input.sentence_count < 2)
            start.refusal = RowRefusal::fewer_than_2_sentences;
        break;
    default:
        break;
    }
    return start;
}

} // namespace dorvel
