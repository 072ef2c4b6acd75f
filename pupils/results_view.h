#pragma once
// What the results window shows of the current pupil beside the group: one row per
// exercise slot with its two bars and the pupil's count, the readability of the texts
// read, the three reading figures, the texts shown when the mouse rests on a row, and
// which exercise a click on a row starts, with the checks that may refuse it.

#include "pupils/group_averages.h"
#include "pupils/pupil_record.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace dorvel {

// The chart in twips: 1812 wide with a vertical line every 180 (one per point of the
// 0..10 scale); a bar is 181.5 per point, so a 10 reaches 1815.
inline constexpr double chart_width_twips = 1812;
inline constexpr double chart_step_twips = 180;
inline constexpr double bar_twips_per_point = 181.5;

struct ResultsRow {
    int slot = 0;                   // 1..14
    int exercise = 0;               // exercise number a click starts (1..16)
    std::int16_t pupil_average = 0; // as stored (after negatives became 0)
    std::int16_t pupil_count = 0;   // values folded into the slot; a negative count shows 0
    std::int32_t group_average = 0;
    std::int32_t group_pupils = 0; // pupils of the group with a value in the slot
    // Bar widths; the average is taken within 0..10 so no bar leaves the chart.
    double pupil_bar_twips = 0;
    double group_bar_twips = 0;
};

struct ResultsView {
    QString pupil_name; // without its trailing spaces
    std::array<ResultsRow, exercise_slot_count> rows {};
    QString readability; // average readability of the texts the pupil worked on
    // The figures of a damaged record are shown within their range: a negative one as 0.
    QString speed; // ">30000" above 30000
    QString comprehension;
    QString efficiency;  // ">300" above 300
    QString group_speed; // ">30000" above 30000
    QString group_comprehension;
    QString group_efficiency; // computed from the group's speed and comprehension
};

// The record as the window shows it: speed capped at 30000, the negative averages of
// slots 1..14 set to 0, the efficiency computed; the record keeps these changes.
ResultsView prepare_results_view(
    PupilRecord& pupil, const QString& pupil_name, const GroupAverages& group);

// The exercise a click on row 0..13 starts: the row's slot, but the three last rows
// start the quiz (slot 12, shared with the memory games), the mixed text and the error
// hunt. 0 for a row outside 0..13.
int exercise_of_row(int row);

// What the mouse resting on a row says: the pupil's and the group's averages and the
// exercise a click starts (exercise_name).
QString row_hover_text(const ResultsRow& row, const QString& exercise_name);

// Which row label is lit (drawn white) while the mouse moves over the window: moving
// over a row lights it and puts the one lit before back to black; moving over the
// window's background puts the last lit one back to black.
class RowHighlight {
public:
    int lit() const { return lit_; } // -1 when none
    // The row to paint black again (-1 for none).
    int over_row(int row);
    int over_background();

private:
    int last_ = 0; // the highlighted row starts at row 0
    int lit_ = -1;
};

enum class RowRefusal {
    none,
    no_sentence,           // "Ce texte ne comporte pas de phrase!"
    no_external_list,      // "Pas de fichier externe disponible!"
    too_few_series,        // "Le fichier ne contient pas assez de mots!"
    fewer_than_2_sentences // "Il faut au moins 2 phrases!"
};

struct RowStartInput {
    QString text; // the displayed text
    int sentence_count = 0;
    bool identical_external_list = false; // identical words use "discrim.lim"
    QString program_dir;
};

struct RowStart {
    int exercise = 0; // 0 when the row starts nothing
    RowRefusal refusal = RowRefusal::none;
    bool sets_launch_mode = false;     // launch_mode = 1 before the start
    bool reconstruction_alone = false; // two_pupils = 0 and the main window normal first
};

// The start a click on the row asks for, with the checks of this window: the mixed and
// incomplete sentences need a ".", "?", "!" or ";" in the text; identical words with the
// external list need "discrim.lim" with at least 6 series, counted as the launcher
// counts them (formats/series_file.h); the mixed text needs 2
// sentences.
RowStart row_start(int row, const RowStartInput& input);

} // namespace dorvel
