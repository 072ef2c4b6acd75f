#pragma once
// The current text cut into alternating word and separator tokens, with its counts
// and readability. Rebuilt from scratch each time a text becomes current; the
// exercises only read it.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace dorvel {

// The characters that make up words (125 Windows-1252 letters, digits, ' and -): the
// Latin-1 letters of French and the ligatures Œ, œ and the Ÿ of "L'Haÿ", so that "sœur",
// "cœur", "œil" and "bœuf" are one word each.
const QString& word_letters();
bool is_word_letter(QChar c);

// Hyphenated pronouns split off a verb ("dit-il"), matched as a substring of this.
const QString& clitic_string();

// The longest word kept; longer words are cut. Only the merged "d'abord" is longer
// than its parts.
inline constexpr qsizetype max_word_length = 25;

// The counts are 16-bit, so a list never holds more tokens than a count can say;
// the rest of a longer text is not cut.
inline constexpr qsizetype max_tokens = 32767;

// The counts of the current text, kept in the program state.
struct TextCounts {
    std::int16_t token_count = 0;
    QString first_token_kind; // "mot" or "sep"
    std::int16_t word_count = 0;
    std::int16_t sentence_count = 0;
    std::int16_t distinct_word_count = 0;
    std::int16_t readability = 0;
    std::int16_t dictionary_built = 0;
};

// Words sit at first_word_index() + 2k, separators in between; a word may be empty
// (a hyphen standing alone) and a separator may be empty (a lone carriage return
// between two words), so the alternation always holds.
class TokenList {
public:
    qsizetype count() const { return tokens_.size(); }
    const QString& at(qsizetype index) const { return tokens_.at(index); }
    // Safe access: an empty string for an index outside the list.
    QString value(qsizetype index) const { return tokens_.value(index); }
    // 0 when token 0 is a word, 1 when it is a separator.
    int first_word_index() const { return first_word_index_; }
    bool is_word(qsizetype index) const
    {
        return index >= first_word_index_ && (index - first_word_index_) % 2 == 0;
    }
    const QStringList& tokens() const { return tokens_; }

    void clear(int first_word_index);
    void append(const QString& token) { tokens_.append(token); }
    QString& last() { return tokens_.last(); }
    void remove_last() { tokens_.removeLast(); }
    void truncate(qsizetype count) { tokens_.resize(std::min(count, tokens_.size())); }

private:
    QStringList tokens_;
    int first_word_index_ = 0;
};

// Token index as the text writes it, for drawing and printing: the space the list puts
// in the separator after an elided word ("l'" of "l'école", "s'" of "s'appelle") stands
// for the apostrophe and is left out, so "l'école" is shown and printed as written, never
// "l' école".
QString written_token(const TokenList& tokens, qsizetype index);

// Runs of spaces shrink to one; a space is added after ",;.!:?" when the next
// character is not one of ",;.!:? " and the text goes on.
QString normalise_spacing(const QString& text);

enum class SentenceProblem { none, no_punctuation, no_sentence };

struct SentenceCount {
    std::int16_t count = 0;
    SentenceProblem problem = SentenceProblem::none;
    // The sentences counted, in order, leading spaces removed; a sentence continued
    // after a lower-case start is one entry. Holds count entries (unless the count
    // saturated).
    QStringList sentences;
};

// Counts the sentences (terminators ".?!;"); the caller shows the message that goes
// with a problem and stores the count.
SentenceCount count_sentences(const QString& text);

// Rebuilds list and sets token_count, first_token_kind, word_count,
// distinct_word_count, readability (only when words and sentences exist; it uses
// counts.sentence_count) and dictionary_built = 0.
void build_token_list(const QString& text, TokenList& list, TextCounts& counts);

// One sentence cut into items (words and the marks ",;.!?:¡¿") and words, for the
// mixed-sentence exercise. words keeps the order of the sentence; the exercise sorts
// it. A word still open when the sentence ends is not taken.
struct SentenceItems {
    QStringList items;
    QStringList words;
    std::int16_t item_count = 0;
};
SentenceItems split_sentence_items(const QString& sentence);

} // namespace dorvel
