/*
 * Cuts a text into sentences, reduces one to the string the pupil sees, applies the pupil's edits
 * and marks the result. No state is kept here: an edit takes text and caret and returns both anew,
 * for the caller to store. Edit positions outside the text are brought back into it first. The
 * correction compares words, not places.
 */
#include "exercises/sentence_without_spaces/sentence_without_spaces.h"

#include "exercises/frame/sentence_choice.h"
#include "platform/numbers.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

bool begins_small(const QString& segment)
{
    if (segment.isEmpty())
        return false;
    const QChar c = segment.front();
    // Accented letters count by their code, so "é" (233) is small.
    return (c >= u'a' && c <= u'z') || (c.unicode() >= 224 && c.unicode() <= 254);
}

bool ends_sentence(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!' || c == u';' || c == u'\r';
}

} // namespace

QStringList spaces_sentences(const QString& text)
{
    QStringList sentences;
    QString segment;
    auto close = [&sentences, &segment]() {
        qsizetype start = 0;
        while (start < segment.size() && segment.at(start) == u' ')
            ++start;
        const QString s = segment.mid(start);
        segment.clear();
        // The segment is already cleared here, so a dropped one, such as the second dot of
        // "dort..", leaves nothing behind for the next.
        if (s.size() <= 1)
            return;
        if (begins_small(s) && !sentences.isEmpty() && ends_sentence(sentences.last().back()))
            sentences.last() += u" "_s + s;
        else
            sentences.append(s);
    };
    for (const QChar c : text) {
        if (c == u'\n')
            continue;
        segment += c;
        if (ends_sentence(c))
            close();
    }
    // A text that stops without a mark still has its last segment pending.
    close();
    return sentences;
}

bool suits_spaces(const QString& sentence)
{
    return sentence_words(sentence).size() >= spaces_min_words;
}

QString without_spaces(const QString& sentence)
{
    QString shown;
    for (const QChar c : sentence)
        if (c != u' ' && c != u',' && c != u'\r')
            shown += c;
    return shown;
}

QString spaces_last_char(const QString& sentence)
{
    if (sentence.isEmpty() || sentence.back() == u'\r')
        return {};
    return QString(sentence.back());
}

SpacedText click_at(const QString& text, qsizetype p)
{
    p = std::clamp<qsizetype>(p, 0, text.size());
    QString t = text;
    if (p < t.size() && t.at(p) == u' ')
        t.remove(p, 1);
    else
        t.insert(p, u' ');
    // After a removal at the very end, p + 1 lies past the text: "Le " clicked at 2 becomes "Le"
    // with the caret at 2.
    return {t, std::min(p + 1, t.size())};
}

SpacedText insert_space(const QString& text, qsizetype caret)
{
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    QString t = text;
    t.insert(caret, u' ');
    return {t, caret + 1};
}

SpacedText remove_space_before(const QString& text, qsizetype caret)
{
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    // The test for 0 must come first, since at(caret - 1) needs a character before the caret.
    if (caret == 0 || text.at(caret - 1) != u' ')
        return {text, caret};
    QString t = text;
    t.remove(caret - 1, 1);
    return {t, caret - 1};
}

SpacesCorrection correct_spaces(const QString& sentence, const QString& pupil_text)
{
    SpacesCorrection c;
    c.true_words = sentence_words(sentence);
    c.pupil_words = sentence_words(pupil_text);
    for (const QString& word : std::as_const(c.pupil_words)) {
        // A match does not use the word up, so right_count can exceed the number of true words.
        const bool right = c.true_words.contains(word);
        c.right.append(right);
        c.right_count += right ? 1 : 0;
    }
    // Without true words the score stays 0 and nothing is divided. One word of four gives 2.5,
    // rounded to 2.
    if (!c.true_words.isEmpty())
        c.score = static_cast<int>(std::min(10.0,
            round_half_even(static_cast<double>(c.right_count) / c.true_words.size() * 10.0)));
    return c;
}

} // namespace dorvel
