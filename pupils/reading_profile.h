#pragma once
// A pupil's reading speed placed against the end-of-year fluency norms of the French
// primary grades, in words per minute: CP 50, CE1 70, CE2 90, CM1 110, CM2 120. These are
// norms of reading aloud; the program measures silent reading, so the place is a landmark
// for the teacher, not a grade (the help says so, with the source of the figures).
//
// The speed is the record's, in words per hour; words per minute is words per hour / 60,
// floored, so the minute figure shown always agrees with the band. A norm reached counts:
// 3000 words per hour (50 a minute) is the end of CP, 2999 is below it.
//   - 0 (or a damaged negative speed) is no speed measured yet: no band, and the sentence
//     says a timed exercise gives one;
//   - below 50 a minute: "lit moins vite qu'un élève de fin de CP";
//   - from a norm to the next: "lit à la vitesse d'un élève de fin de <grade>";
//   - 120 a minute and more: "lit au moins à la vitesse d'un élève de fin de CM2";
//   - above 30000 words per hour (500 a minute) the speed counts as 30000, as the results
//     window shows it (">30000"), and the sentence adds that lines were likely skipped.
//
// The class chart of the group results: one dot per pupil, speed in words per minute
// across, comprehension (0..100 %) up, and the efficiency threshold: a reader is
// efficient from an efficiency (efficiency_of) of 42, that is speed x comprehension of
// 42 x 18600 words per hour and percent, the curve comprehension = 13020 / words per
// minute.

#include "pupils/pupil_record.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>

namespace dorvel {

inline constexpr std::int32_t efficient_reader_threshold = 42;
inline constexpr std::int32_t profile_speed_cap = 30000; // words per hour

struct GradeNorm {
    const char16_t* grade;
    int words_per_minute;
};

inline constexpr std::array<GradeNorm, 5> grade_norms
    = {{{u"CP", 50}, {u"CE1", 70}, {u"CE2", 90}, {u"CM1", 110}, {u"CM2", 120}}};

enum class ReadingBand { not_measured, below_cp, cp, ce1, ce2, cm1, cm2 };

struct ReadingProfile {
    std::int32_t words_per_hour = 0; // within 0..30000
    std::int32_t words_per_minute = 0;
    bool capped = false; // the stored speed was above 30000
    ReadingBand band = ReadingBand::not_measured;
    QString sentence; // "lit à la vitesse d'un élève de fin de CE2"
    QString level;    // the band in a word or two, for a column: "CE2", "avant CP", "-"
};

ReadingProfile reading_profile(std::int32_t stored_words_per_hour);

// "6000 mots/heure, soit 100 mots/minute" (">30000 mots/heure, soit plus de 500
// mots/minute" past the cap), or the text of no speed measured.
QString speed_text(const ReadingProfile& profile);
// The sentence about the pupil: "Aurélie lit à la vitesse d'un élève de fin de CE2.";
// "L'élève" for no name or "nouveau"; "Sa vitesse sera mesurée au premier exercice chronométré."
// without a speed.
QString profile_sentence(const QString& pupil_name, const ReadingProfile& profile);
// "Compréhension : 85 %"; a damaged figure outside 0..100 shows within it.
QString comprehension_text(std::int32_t comprehension);

// The speed bar runs from 0 to 150 words per minute: past the CM2 norm with room to show
// a faster reader; a faster speed stands at its end.
inline constexpr int speed_bar_max_wpm = 150;
// Where words_per_minute stands along the bar, 0..1.
double speed_bar_fraction(int words_per_minute);

// The group results line followed by two columns: words per minute (padded to 10) and the
// level; one per record, sorted in French order of the group results line.
QStringList group_profile_lines(const QList<PupilRecord>& records);
inline constexpr int profile_wpm_column_width = 10;

struct ClassDot {
    QString name; // without its trailing spaces
    QPointF at;   // in the plot's coordinates, y growing downwards
    std::int32_t words_per_minute = 0;
    std::int32_t comprehension = 0; // within 0..100
    bool efficient = false;         // efficiency_of(speed, comprehension) >= 42
};

struct ClassChart {
    QRectF plot;
    int max_wpm = speed_bar_max_wpm; // the right edge: 150, or the fastest pupil rounded up to 50
    QList<ClassDot> dots;            // in French order of the names
    QList<QPointF> threshold;        // the curve, from the top edge to the right edge
    std::array<double, grade_norms.size()> norm_x {}; // the vertical line of each norm
    int not_measured = 0;                             // pupils without a speed: no dot
    int pupils = 0;
};

// The chart of records in plot: x = plot.left + wpm / max_wpm x width, y = plot.bottom -
// comprehension / 100 x height. max_wpm is 150, or the fastest pupil's speed rounded up
// to a multiple of 50 (at most 500, for 30000 words per hour). The threshold has 41
// points evenly spaced in words per minute from 13020 / 100 to max_wpm.
ClassChart class_chart(const QList<PupilRecord>& records, const QRectF& plot);

// What the chart says under itself: nothing, "Aucun élève dans ce groupe : le graphique
// est vide.", or how many pupils have no speed yet and stand nowhere.
QString class_chart_note(const ClassChart& chart);

// The pupils whose dot lies within radius of point, one line each, with
// their figures: the text the pointer resting there shows.
QString dots_under(const ClassChart& chart, QPointF point, double radius);
QString dot_text(const ClassDot& dot);

} // namespace dorvel
