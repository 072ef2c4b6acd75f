/*
 * Cuts a sentence into items and prepares it for having its words put back in place. Punctuation
 * is set in its slot from the start, while each word becomes a sorted label and leaves an empty
 * slot to fill. fills_slot judges a single drop, and mixed_sentence_score turns the counts of
 * drops into a mark that can be averaged with an earlier one.
 */
#include "exercises/mixed_sentence/mixed_sentence.h"

#include "exercises/frame/start_checks.h"
#include "platform/numbers.h"
#include "text/french_order.h"
#include "text/token_list.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

std::optional<StartRefusal> mixed_sentence_start_check(const StartRequest& request)
{
    return sentence_mark_check(request);
}

bool counts_as_punctuation(const QString& item)
{
    // This is a substring test, so an empty string counts as punctuation as well; the label loop
    // below relies on that.
    static const QString marks = u",.;!?:¡¿-"_s;
    return marks.contains(item);
}

std::optional<MixedSentence> prepare_mixed_sentence(const QString& sentence)
{
    const SentenceItems cut = split_sentence_items(sentence);
    const qsizetype count = cut.items.size();
    // Four items is the least accepted, with punctuation counted among them.
    if (count <= 3 || count > mixed_sentence_max_items)
        return std::nullopt;
    MixedSentence m;
    m.items = cut.items;
    QStringList sorted = cut.words;
    sort_french(sorted);
    for (qsizetype i = 0; i < count; ++i) {
        // The loop runs over all items, of which there may be more than words; past the end value
        // gives an empty string, which yields no label.
        const QString word = sorted.value(i);
        if (!counts_as_punctuation(word))
            m.labels.append(u" "_s + word + u" "_s);
    }
    for (const QString& item : std::as_const(m.items)) {
        if (counts_as_punctuation(item)) {
            m.slots.append(item);
        } else {
            m.slots.append(mixed_sentence_empty_slot.toString());
            ++m.to_place;
        }
    }
    if (m.to_place == 0)
        return std::nullopt;
    return m;
}

bool fills_slot(
    const MixedSentence& sentence, const QString& slot_text, qsizetype slot, const QString& caption)
{
    // A slot already filled, or holding punctuation, takes nothing more.
    if (slot < 0 || slot >= sentence.items.size() || slot_text != mixed_sentence_empty_slot)
        return false;
    // Compared by text, so either of two identical words fits either slot.
    return caption == u" "_s + sentence.items.at(slot) + u" "_s;
}

int mixed_sentence_score(int placed, int to_place, int drops, int running_score)
{
    // Placing 4 of 5 in 6 drops gives 8 - 2 = 6. With a running score of 7 the mean is 6.5, which
    // rounds half to even to 6.
    const double share = to_place > 0 ? static_cast<double>(placed) / to_place * 10.0 : 10.0;
    double s = std::max(0.0, round_half_even(share - (drops - placed)));
    if (running_score != mixed_sentence_no_score)
        s = round_half_even((running_score + s) / 2.0);
    return static_cast<int>(s);
}

} // namespace dorvel
