/*
 * Turns one sentence into a gap exercise and scores the answers. The sentence is scanned into
 * words with their start positions, one draw picks the word to blank out, and further draws pick
 * distractors from the word places of the whole text's token list. Words sit at every second token
 * from the first word index, so places are numbered 0, 1, 2 and turned into token indices only
 * when read. The gap takes the first draw and the distractors the following ones, so the order of
 * draws decides the result for a given random sequence.
 */
#include "exercises/incomplete_sentence/incomplete_sentence.h"

#include "exercises/frame/sentence_choice.h"
#include "exercises/frame/start_checks.h"
#include "text/french_order.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace dorvel {

namespace {

// Redraws of one distractor before the next free place is taken.
constexpr int max_redraws = 64;

// The word places of the list: first word index + 2k below the count.
qsizetype word_places(const TokenList& tokens, qsizetype token_count)
{
    // The caller's count is capped by the list's real size, so each place stays inside the list.
    // With first index 0 and 10 tokens the words are at 0, 2, 4, 6 and 8: (10 - 0 + 1) / 2 = 5.
    const qsizetype count = std::min(token_count, tokens.count());
    const qsizetype first = tokens.first_word_index();
    return count > first ? (count - first + 1) / 2 : 0;
}

} // namespace

std::optional<StartRefusal> incomplete_sentence_start_check(const StartRequest& request)
{
    return sentence_mark_check(request);
}

bool suits_incomplete_sentence(const QString& sentence)
{
    return sentence_words(sentence).size() >= incomplete_sentence_min_words;
}

std::optional<IncompleteSentence> prepare_incomplete_sentence(const QString& sentence,
    const TokenList& tokens, qsizetype token_count, int distractors, Random& random)
{
    // The words with their places in the sentence.
    QStringList words;
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        if (!is_word_letter(sentence.at(i)))
            continue;
        qsizetype end = i;
        while (end < sentence.size() && is_word_letter(sentence.at(end)))
            ++end;
        words.append(sentence.mid(i, end - i));
        starts.append(i);
        i = end;
    }
    // The clamp below also needs this check: with fewer than two words its upper bound would be
    // negative.
    if (words.size() < incomplete_sentence_min_words)
        return std::nullopt;

    IncompleteSentence s;
    s.sentence = sentence;
    // Five words and a draw of 0.999 give floor(4 x 0.999) = 3, the fourth word; the last index,
    // 4, is out of reach.
    const auto gap = std::clamp<qsizetype>(
        static_cast<qsizetype>(std::floor(static_cast<double>(words.size() - 1) * random.next())),
        0, words.size() - 2);
    s.hidden = words.at(gap);
    s.with_gap = sentence;
    // Replacing by position rather than by searching keeps a short word from being blanked inside
    // a longer one.
    s.with_gap.replace(starts.at(gap), s.hidden.size(), QString(s.hidden.size(), u'_'));

    s.candidates.append(s.hidden);
    const qsizetype places = word_places(tokens, token_count);
    const qsizetype first = tokens.first_word_index();
    // Never more than the places there are, otherwise the loop below could not find enough
    // distinct ones.
    const auto wanted = std::min<qsizetype>(std::max(distractors, 0), places);
    std::set<qsizetype> drawn;
    const double half = static_cast<double>(std::min(token_count, tokens.count()) - 1) / 2.0;
    while (static_cast<qsizetype>(drawn.size()) < wanted) {
        qsizetype place = 0;
        for (int draw = 0; draw < max_redraws; ++draw) {
            place = std::clamp<qsizetype>(
                static_cast<qsizetype>(std::floor(half * random.next())), 0, places - 1);
            if (!drawn.contains(place))
                break;
        }
        // When the redraws are used up, walk on to the next free place, wrapping at the end. One
        // is free because fewer than wanted, and so fewer than places, are drawn.
        while (drawn.contains(place))
            place = (place + 1) % places;
        drawn.insert(place);
        s.candidates.append(tokens.value(first + 2 * place));
    }
    // Sorting also hides which candidate is the answer, since the hidden word was appended first.
    sort_french(s.candidates);
    return s;
}

int incomplete_sentence_score(int right, int shown, int tries)
{
    if (shown <= 0)
        return 0;
    const double share = std::floor(static_cast<double>(right) / shown * 10.0);
    return static_cast<int>(std::max(0.0, share - (tries - shown)));
}

} // namespace dorvel
