#pragma once
// The rules of the mixed sentence (exercise 5): which sentences suit it, what the pupil is
// given to place (the words in French order) and where (one slot per item, the marks
// already in theirs), and the score. The window (ui/wph_melangee.h) turns drops into these
// calls.

#include "core/exercise_start.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel {

// The most items a sentence may have; one of 3 or fewer is too short.
inline constexpr int mixed_sentence_max_items = 32;
// What an empty slot shows: 8 spaces.
inline constexpr QStringView mixed_sentence_empty_slot = u"        ";
// No score yet.
inline constexpr int mixed_sentence_no_score = 999;

// Refused from the menu on a text without a sentence mark.
std::optional<StartRefusal> mixed_sentence_start_check(const StartRequest& request);

// An item counts as punctuation when it occurs in ",.;!?:¡¿-" (a substring test, so the
// empty item and a hyphen standing alone count too).
bool counts_as_punctuation(const QString& item);

// One sentence ready to be placed.
struct MixedSentence {
    QStringList items;  // the sentence's items in order: one slot each
    QStringList labels; // the words to place in French order, each as " " + word + " "
    QStringList slots;  // each slot's start: its mark, or the empty slot
    int to_place = 0;   // items that are no punctuation
};

// The sentence cut into its items, or none when it does not suit: fewer than 4 or more
// than 32 items, or nothing to place. The sorted words are read up to the item count,
// past their end as "" (which counts as punctuation and gives no label).
std::optional<MixedSentence> prepare_mixed_sentence(const QString& sentence);

// Whether a word label dropped on slot i fills it: the slot is empty and the caption is
// " " + item i + " ", exactly.
bool fills_slot(const MixedSentence& sentence, const QString& slot_text, qsizetype slot,
    const QString& caption);

// The score of a sentence: placed / to_place x 10 - (drops - placed), nearest with halves
// to even, at least 0; averaged with the running score (halves to even) when there is one.
// A sentence with nothing to place scores as complete.
int mixed_sentence_score(int placed, int to_place, int drops, int running_score);

} // namespace dorvel
