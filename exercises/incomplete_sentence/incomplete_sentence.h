#pragma once
// The rules of the incomplete sentence (exercise 6): which sentences suit it (5 words or
// more), the word hidden (any but the last), the candidates (the hidden word and words drawn
// from distinct places of the whole text, in French order) and the score. The window
// (ui/wph_incompl.h) turns clicks into these calls.

#include "core/exercise_start.h"
#include "platform/random.h"
#include "text/token_list.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel {

inline constexpr int incomplete_sentence_min_words = 5;
inline constexpr int incomplete_sentence_distractors = 7;
inline constexpr int incomplete_sentence_easy_distractors = 3;

// Refused from the menu on a text without a sentence mark.
std::optional<StartRefusal> incomplete_sentence_start_check(const StartRequest& request);

// One sentence with its gap.
struct IncompleteSentence {
    QString sentence;       // as cut from the text
    QString with_gap;       // the hidden word's letters as "_"
    QString hidden;         // the hidden word
    QStringList candidates; // the hidden word and the words drawn, in French order
};

// Whether a sentence suits: 5 words or more.
bool suits_incomplete_sentence(const QString& sentence);

// The sentence with its gap: the word Int((words - 1) x r) of one draw r is hidden at its
// own place (never inside a longer word); then `distractors` words of the text, each drawn
// at first word index + 2 x Int((token_count - 1) / 2 x r), drawn again while the place was
// already drawn for this sentence. A text with fewer word places than distractors gives one
// word per place; each redraw is bounded. None when the sentence does not suit.
std::optional<IncompleteSentence> prepare_incomplete_sentence(const QString& sentence,
    const TokenList& tokens, qsizetype token_count, int distractors, Random& random);

// The score: Int(right / shown x 10) - (tries - shown), at least 0; 0 when nothing was shown.
int incomplete_sentence_score(int right, int shown, int tries);

} // namespace dorvel
