#pragma once
// The rules of the mixed text (exercise 15): the fragments of the text (its sentences and
// lines), the groups of five shown in a mixed order with the group's last fragment kept
// last, the correction, the score, the speed sample and the printed sheet on which the pupil
// numbers the fragments. The window (ui/texte_melange.h) turns drags into these calls.

#include "core/exercise_start.h"
#include "platform/char_printer.h"
#include "platform/random.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace dorvel {

inline constexpr int mixed_text_group = 5;
inline constexpr std::int32_t mixed_text_time_limit_seconds = 600;

// The pupil puts the text's sentences back in order: a text of one sentence is refused.
std::optional<StartRefusal> mixed_text_start_check(const StartRequest& request);

// The fragments: one ends at ".", "?", "!", ";", at a carriage return (a space in its place)
// and at the end of the text; line feeds are dropped and leading spaces removed; a segment
// of one character or less is none; one that begins with a small letter is joined, with one
// space, to the fragment before it when that one ended at a mark or a line end. The first
// segment stands alone.
QStringList mixed_text_fragments(const QString& text);

// The order in which the bars show a group of n fragments (offsets in the group): each
// bar draws k = Int(1 + (m - 1) x r) among the m letters left, so the last fragment is
// always drawn last and a group of two is never mixed.
QList<int> mixed_order(int n, Random& random);

// The size of the group after the one that starts at first (0 when none is left).
struct GroupStep {
    int size = 0;
    int left = 0; // fragments after it
};
GroupStep first_group(qsizetype fragment_total);
// The next group when left fragments follow the current one: 5 of them, or all when fewer.
GroupStep next_group(int left);

// Bar i is right when it holds fragment first + i; a bar past the text's end is right when
// empty. bars: the captions of bars 0..4.
QList<bool> mixed_text_check(const QStringList& fragments, int first, const QStringList& bars);

// 10 - failed corrections, at least 0.
int mixed_text_score(int failed_corrections);

// The speed sample: Int(token_count / 2 / elapsed) x 1800, elapsed 0 taken as 1.
double mixed_text_speed(qsizetype token_count, std::int32_t elapsed_seconds);

// The sheet: a rule, the header in 8 points, the rule again; then for each bar a circle of
// radius 1.5 at column 2 for its number and its fragment from column 5, single spaced, then
// three empty lines. False when the job failed.
bool print_mixed_text_sheet(CharPrinter& printer, const QString& header, const QStringList& bars);

} // namespace dorvel
