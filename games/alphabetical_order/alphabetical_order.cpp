/*
 * Turns a text into words in capitals, draws up to twelve of them and judges where each belongs.
 * The candidates feed the draw, the drawn labels feed the sort, and the sorted list is what a drop
 * is checked against. No state is kept between calls: what varies from game to game comes from the
 * caller's random source.
 */
#include "games/alphabetical_order/alphabetical_order.h"

#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "text/french_order.h"
#include "text/token_list.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QStringList alphabetical_candidates(QStringView text)
{
    QStringList words;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!is_word_letter(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && is_word_letter(text[i]))
            ++i;
        QStringView word = text.mid(start, i - start);
        // One hyphen goes, no more: "-dit-il" gives "dit-il", and a lone "-" becomes empty and is
        // skipped below.
        if (word.startsWith(u'-'))
            word = word.mid(1);
        if (!word.isEmpty())
            words.append(cp1252::to_upper(word));
    }
    return words;
}

QList<std::optional<QString>> draw_alphabetical_words(const QStringList& candidates, Random& random)
{
    QList<std::optional<QString>> labels(alphabetical_word_count);
    const qsizetype n = candidates.size();
    if (n < 2)
        return labels;
    QString used = u" "_s;
    auto refused = [&used](const QString& word) {
        const QString mark = word + u'/';
        return word.contains(u'-') || word.contains(u'\'') || mark.size() < 3
            || used.contains(mark);
    };
    auto draw = [&]() {
        // With n = 4 and r = 0.4, 0.4 x 3 = 1.2 truncates to 1, so k = 2. The min below matters if
        // r reaches 1, which would give k = n.
        const qsizetype k = static_cast<qsizetype>(random.next() * static_cast<double>(n - 1)) + 1;
        return candidates.at(std::min(k, n - 1));
    };
    for (std::optional<QString>& label : labels) {
        QString word = draw();
        int redraws = 0;
        while (refused(word) && redraws < alphabetical_redraws) {
            word = draw();
            ++redraws;
        }
        // The loop also ends when the redraws run out, so the last word must be tested again.
        if (refused(word))
            continue;
        used += word + u'/';
        label = word;
    }
    return labels;
}

QStringList alphabetical_order_of(const QList<std::optional<QString>>& labels)
{
    QStringList order;
    for (const std::optional<QString>& label : labels)
        if (label)
            order.append(*label);
    sort_french(order);
    return order;
}

bool alphabetical_drop_right(const QStringList& order, int slot, const QString& word)
{
    return slot >= 0 && slot < order.size() && order.at(slot) == word;
}

bool alphabetical_hint_before(const QString& word, const QString& dropped)
{
    return cp1252::encode(word) < cp1252::encode(dropped);
}

int alphabetical_score(int placed, int shown, int penalties)
{
    if (shown <= 0)
        return 0;
    // 7 placed of 12 is 5.83, rounded to 6; two penalties leave 4.
    const double share = round_half_even(static_cast<double>(placed) / shown * 10);
    return std::max(0, static_cast<int>(round_half_even(share - penalties)));
}

} // namespace dorvel
