#pragma once
// The rules of the alphabetical-order game (exercise 11): the words drawn from the text,
// the order they belong in, the drop of a word on a slot, the hint of the tutor and the
// score. The window (ui/wranger.h) turns drags and keys into these calls.

#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel {

inline constexpr int alphabetical_word_count = 12;
inline constexpr int alphabetical_redraws = 300;
inline constexpr int alphabetical_time_limit = 600;

// The candidate words of the text, in text order with repeats: every run of word letters,
// a leading hyphen dropped, in capitals by the Windows-1252 table (é gives É; ß and ÿ keep
// their length, ÿ giving Ÿ).
QStringList alphabetical_candidates(QStringView text);

// The twelve labels: the word each one shows, none for a label left hidden. For each label
// k = Int(r x (n - 1)) + 1 (the text's first word never comes out); a word with a hyphen or
// an apostrophe, a one-letter word, or one whose mark (the word and "/") occurs anywhere in
// the marks already used ("LE/" inside "TABLE/") is drawn again, at most 300 times, after
// which the label stays hidden. Fewer than two candidates: every label hidden, nothing drawn.
QList<std::optional<QString>> draw_alphabetical_words(
    const QStringList& candidates, Random& random);

// The words shown, in the one French order of sorted lists: item i belongs in slot i.
QStringList alphabetical_order_of(const QList<std::optional<QString>>& labels);

// Whether word belongs in slot (0-based) of order; a slot past the end is never right.
bool alphabetical_drop_right(const QStringList& order, int slot, const QString& word);

// The tutor's hint: whether word comes before dropped, compared character by character by
// Windows-1252 code (not the French order: "É" comes after "Z" here).
bool alphabetical_hint_before(const QString& word, const QString& dropped);

// round-half-even(round-half-even(placed / shown x 10) - penalties), at least 0.
int alphabetical_score(int placed, int shown, int penalties);

} // namespace dorvel
