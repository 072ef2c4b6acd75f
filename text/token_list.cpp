#include "text/token_list.h"

#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace dorvel {

using namespace Qt::Literals::StringLiterals;

namespace {

// Membership of the characters themselves (the set holds Latin-1 letters only, so
// anything past U+00FF is a separator character).
const std::array<bool, 256>& word_letter_table()
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t {};
        for (const QChar c : word_letters()) {
            if (c.unicode() < 256)
                t[c.unicode()] = true;
        }
        return t;
    }();
    return table;
}

bool is_terminator(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!' || c == u';';
}

bool is_spacing_mark(QChar c)
{
    return c == u',' || c == u';' || c == u'.' || c == u'!' || c == u':' || c == u'?';
}

// A lower-case start continues the previous sentence: a-z and the accented small
// letters of the code page (0xE0..0xFE).
bool starts_lower_case(QChar c)
{
    const int code = cp1252::code_of(c);
    return (code >= 97 && code <= 122) || (code >= 224 && code <= 254);
}

// "aujourd'hui" and "quelqu'un" keep their apostrophe inside the word; any other
// apostrophe ends an elided word ("l'", "qu'"). A dialogue dash glued to the word
// ("-Aujourd'hui") is not part of it: it moves to the separator once the word is read.
bool apostrophe_ends_word(QStringView acc)
{
    while (acc.startsWith(u'-'))
        acc = acc.sliced(1);
    const QString lower = cp1252::to_lower(acc);
    return lower != u"aujourd'"_s && lower != u"quelqu'"_s;
}

// The word read by build_token_list, possibly split into several words around the
// hyphens of inverted pronouns; appends them, the last one included.
void append_word(QString acc, TokenList& list)
{
    if (acc.size() > max_word_length)
        acc.truncate(max_word_length);

    // "D'abord" is one word: join the elided "D'" read just before.
    if (acc == u"abord"_s && list.count() >= 2
        && cp1252::to_upper(list.at(list.count() - 2)) == u"D'"_s) {
        acc = list.at(list.count() - 2) + acc;
        list.remove_last();
        list.remove_last();
    }

    // "dit-il", "est-ce": the pronoun is split off. A hyphen alone gives the empty word,
    // the separator "-" and another empty word, since "-" occurs in the clitic string.
    const qsizetype hyphen = acc.indexOf(u'-');
    if (hyphen >= 0 && clitic_string().contains(acc.mid(hyphen, max_word_length))) {
        list.append(acc.left(hyphen));
        list.append(u"-"_s);
        acc = acc.mid(hyphen + 1);
    }

    // "a-t-il": the euphonic t becomes a word of its own.
    const qsizetype euphonic = acc.indexOf(u"-t-"_s);
    if (euphonic >= 0) {
        list.append(acc.left(euphonic));
        list.append(u"-"_s);
        list.append(u"t"_s);
        list.append(u"-"_s);
        acc = acc.mid(euphonic + 3);
    }

    // A dialogue dash glued to a word ("-Bonjour") belongs to the separator before it.
    // The very first token of the text has no separator before it: it keeps its dash.
    if (acc.size() > 2 && acc.startsWith(u'-') && list.count() > 0) {
        list.last() += u'-';
        acc.remove(0, 1);
    }

    list.append(acc);
}

// Carriage returns vanish from separators (line feeds stay); a tab widens to 4 spaces.
void append_separator_characters(QStringView characters, QString& separator)
{
    separator.reserve(separator.size() + characters.size());
    for (const QChar c : characters) {
        if (c == u'\t')
            separator += u"    "_s;
        else if (c != u'\r')
            separator += c;
    }
}

} // namespace

const QString& word_letters()
{
    static const QString letters
        = u"0123456789AZERTYUIOPMLKJHGFDSQWXCVBNazertyuiopmlkjhgfdsqwxcvbn"
          u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝßàáâãäæçèéêëìíîïðñòóôõöùúûüýþÿŒœŸ'-"_s;
    return letters;
}

QString written_token(const TokenList& tokens, qsizetype index)
{
    const QString token = tokens.value(index);
    if (index > 0 && !tokens.is_word(index) && tokens.is_word(index - 1)
        && tokens.at(index - 1).endsWith(u'\'') && token.startsWith(u' '))
        return token.mid(1);
    return token;
}

bool is_word_letter(QChar c)
{
    // Œ, œ and Ÿ (Windows-1252 0x8C, 0x9C, 0x9F) stand outside Latin-1; the table holds
    // the letters below U+0100.
    const char16_t u = c.unicode();
    if (u < 256)
        return word_letter_table()[u];
    return u == u'Œ' || u == u'œ' || u == u'Ÿ';
}

const QString& clitic_string()
{
    static const QString clitics
        = u"-je-tu-toi-moi-elle-il-nous-vous-ils-elles-la-là-le-les-en-ce"_s;
    return clitics;
}

void TokenList::clear(int first_word_index)
{
    tokens_.clear();
    first_word_index_ = first_word_index;
}

QString normalise_spacing(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == u' ') {
            if (i > 0 && text.at(i - 1) == u' ')
                continue;
            out += c;
            continue;
        }
        out += c;
        if (is_spacing_mark(c) && i + 1 < length) {
            const QChar next = text.at(i + 1);
            if (!is_spacing_mark(next) && next != u' ')
                out += u' ';
        }
    }
    return out;
}

SentenceCount count_sentences(const QString& text)
{
    SentenceCount result;
    if (std::none_of(text.begin(), text.end(), is_terminator)) {
        result.problem = SentenceProblem::no_punctuation;
        return result;
    }

    // previous is the sentence being built; it goes into the list once the next one
    // starts, so a long run of continued sentences is joined in place.
    QString current;
    QString previous;
    bool previous_counted = false;
    qint64 count = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (is_terminator(c) || i == length - 1) {
            if (current.size() > 1) {
                current += c;
                qsizetype start = 0;
                while (start < current.size() && current.at(start) == u' ')
                    ++start;
                current.remove(0, start);
                // Spaces alone (a text whose last lines hold a space each) are no sentence:
                // there is no first character to look at.
                if (current.isEmpty())
                    continue;
                // An empty previous counts as ended, so a text starting in lower case
                // loses its first sentence.
                const bool previous_ended = previous.isEmpty() || previous.endsWith(u'!')
                    || previous.endsWith(u'?') || previous.endsWith(u'.');
                if (previous_ended && starts_lower_case(current.at(0))) {
                    previous += u' ';
                    previous += current;
                } else {
                    if (previous_counted)
                        result.sentences.append(previous);
                    previous = current;
                    previous_counted = true;
                    ++count;
                }
            }
            current.clear();
        } else if (c != u'\n' && c != u'\r') {
            current += c;
        }
    }
    if (previous_counted)
        result.sentences.append(previous);

    result.count = saturate_i16(static_cast<double>(count));
    if (count == 0)
        result.problem = SentenceProblem::no_sentence;
    return result;
}

void build_token_list(const QString& text, TokenList& list, TextCounts& counts)
{
    const qsizetype length = text.size();
    const bool starts_with_word = length > 0 && is_word_letter(text.at(0));
    list.clear(starts_with_word ? 0 : 1);
    counts.dictionary_built = 0;
    counts.first_token_kind = starts_with_word ? u"mot"_s : u"sep"_s;

    const QStringView view(text);
    qsizetype pos = 0;
    while (pos < length) {
        bool elided = false;
        if (is_word_letter(text.at(pos))) {
            const qsizetype start = pos;
            for (;;) {
                if (text.at(pos) == u'\''
                    && apostrophe_ends_word(view.sliced(start, pos + 1 - start))) {
                    elided = true; // pos stays on the apostrophe
                    break;
                }
                if (++pos >= length || !is_word_letter(text.at(pos)))
                    break;
            }
            append_word(text.mid(start, (elided ? pos + 1 : pos) - start), list);
        }
        // The elided word's apostrophe is read again as the space that starts the
        // following separator.
        if (elided || (pos < length && !is_word_letter(text.at(pos)))) {
            QString separator;
            if (elided) {
                separator += u' ';
                ++pos;
            }
            const qsizetype start = pos;
            while (pos < length && !is_word_letter(text.at(pos)))
                ++pos;
            append_separator_characters(view.sliced(start, pos - start), separator);
            // A lone carriage return between two words leaves an empty separator, kept
            // so that words and separators still alternate.
            if (!separator.isEmpty() || pos < length)
                list.append(separator);
        }
    }
    list.truncate(max_tokens);

    const qsizetype token_count = list.count();
    counts.token_count = saturate_i16(static_cast<double>(token_count));
    // One less than the words of most texts; the text information window adds it back.
    const double word_count
        = token_count > 0 ? int_floor(static_cast<double>(token_count - 1) / 2.0) : 0.0;
    counts.word_count = saturate_i16(word_count);

    QSet<QString> seen;
    for (qsizetype i = list.first_word_index(); i < token_count; i += 2)
        seen.insert(cp1252::to_lower(list.at(i)));
    counts.distinct_word_count = saturate_i16(static_cast<double>(seen.size()));

    if (word_count > 0 && counts.sentence_count > 0) {
        const auto letters
            = static_cast<double>(std::count_if(text.begin(), text.end(), is_word_letter));
        // A syllable is counted as 2.8 letters.
        const double syllables = int_floor(100.0 * ((letters / 2.8) / word_count));
        const auto words_per_sentence = static_cast<float>(word_count / counts.sentence_count);
        counts.readability = saturate_i16(
            int_floor(206.84 - 0.85 * syllables - 1.02 * static_cast<double>(words_per_sentence)));
    }
}

SentenceItems split_sentence_items(const QString& sentence)
{
    static const QString marks = u",;.!?:¡¿"_s;
    SentenceItems result;
    QString word;
    for (const QChar c : sentence) {
        if (is_word_letter(c)) {
            word += c;
            continue;
        }
        if (!word.isEmpty()) {
            result.items.append(word);
            result.words.append(word);
            word.clear();
        }
        if (c != u'\r' && marks.contains(c))
            result.items.append(QString(c));
    }
    result.item_count = saturate_i16(static_cast<double>(result.items.size()));
    return result;
}

} // namespace dorvel
