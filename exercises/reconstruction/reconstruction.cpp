/*
 * Keeps the rules of an exercise in which words hidden in a text are found again. mask_text covers
 * the words and lists them, and a ReconstructionRun takes over that result: propose removes a
 * found word from the list and uncovers it through write_back, while joker and sheet_gap read the
 * same list. This relies on the masked text keeping the length of the plain one, so that a
 * position means the same in both. Free functions beside it time the reading, mix the words to
 * show, work out the score and settle a game of two.
 */
#include "exercises/reconstruction/reconstruction.h"

#include "exercises/frame/exercise_sheet.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

// Each part ends with a space, so the last word of one theme does not run into the first of the
// next.
const QString& reconstruction_theme_words()
{
    static const QString words
        = u" famille grand petit neveu vieillard anniversaire papa bébé mariage oncle parent "
          u"père garçon cousin fils mari frère filleul enfant grand-mère époux maman femme fille "
          u"mère soeur tante marraine nièce "_s
        + u"mobilier rideau fauteuil tapis lit tabouret meuble siège canapé chaise étagère "
          u"armoire commode "_s
        + u"sport football vélo patin match boxe cyclisme rugby ski tennis athlète piscine "
          u"course lutte gymnastique "_s;
    return words;
}

// Collects runs of word letters; several separators in a row give no empty entry, and repeated
// words are kept.
QStringList cut_theme_words(const QString& text)
{
    QStringList entries;
    QString run;
    for (const QChar c : text) {
        if (is_word_letter(c)) {
            run += c;
        } else if (!run.isEmpty()) {
            entries.append(run);
            run.clear();
        }
    }
    // A text that ends in a letter has no separator to close its last word.
    if (!run.isEmpty())
        entries.append(run);
    return entries;
}

bool reconstruction_tutor_wanted(const PupilRecord& pupil)
{
    return average_of(pupil, ResultSlot::reconstruction) < 8;
}

// One second per word, half the tokens, plus the average length of a sentence: 200 tokens in 10
// sentences give 100 + 10 = 110 seconds.
double reconstruction_reading_seconds(qsizetype token_count, int sentence_count)
{
    // Exercises are only offered for a text with a sentence; a count of 0 reads as 1.
    const double words = static_cast<double>(token_count) / 2;
    return words + words / std::max(1, sentence_count);
}

// Rounded down: with 12.5 seconds allowed it shows 0 after 12 and -1 after 13, the first second at
// which reconstruction_reading_over is true.
int reconstruction_countdown(double allowed_seconds, int elapsed_seconds)
{
    return static_cast<int>(int_floor(allowed_seconds - elapsed_seconds));
}

bool reconstruction_reading_over(double allowed_seconds, int elapsed_seconds)
{
    return elapsed_seconds > allowed_seconds;
}

// Goes through every second token, the words, and looks each one up in the text as masked so far.
// A word that comes twice is therefore found at its next place, the first being covered already.
Masking mask_text(const QString& text, const TokenList& tokens, qsizetype token_count)
{
    Masking m;
    m.masked_text = text;
    QString hidden_text;
    const qsizetype end = std::min(token_count, tokens.count());
    for (qsizetype i = tokens.first_word_index(); i < end; i += 2) {
        const QString& word = tokens.at(i);
        if (word.size() < reconstruction_shortest_masked || word.endsWith(u'\''))
            continue;
        const qsizetype pos = m.masked_text.indexOf(word);
        // Not found, or found at the very first character: never hidden.
        if (pos <= 0)
            continue;
        // A word that already stands in the hidden text adds nothing to the count: a second "chat"
        // is masked and listed, but is still one word to find.
        if (!hidden_text.contains(word))
            ++m.words_to_find;
        // One mask character per letter keeps the length, which write_back checks before it uses
        // positions of one text in the other.
        for (qsizetype k = 0; k < word.size(); ++k)
            m.masked_text[pos + k] = reconstruction_mask;
        hidden_text += u' ' + word;
        m.hidden.append(word);
    }
    return m;
}

// Uncovers a word wherever it stands on its own in the plain text, and passes over places where it
// is part of a longer one.
void write_back(const QString& text, QString& masked, const QString& word)
{
    if (word.isEmpty() || masked.size() != text.size())
        return;
    qsizetype from = 0;
    while (true) {
        const qsizetype pos = text.indexOf(word, from);
        if (pos < 0)
            return;
        // Moved on before the tests below, so that a place passed over is not found again without
        // end.
        from = pos + 1;
        const qsizetype after = pos + word.size();
        // "chat" in "chaton" is followed by a letter and is passed over. A hyphen does not count
        // as one here.
        if (after < text.size() && is_word_letter(text.at(after)) && text.at(after) != u'-')
            continue;
        // A mask just before means the end of a longer hidden word: "port" must not uncover part
        // of "sport". The next test does the same for its beginning.
        if (pos > 0 && masked.at(pos - 1) == reconstruction_mask)
            continue;
        if (after < masked.size() && masked.at(after) == reconstruction_mask)
            continue;
        masked.replace(pos, word.size(), word);
    }
}

ReconstructionRun::ReconstructionRun(QString text, Masking masking)
    : text_(std::move(text))
    , masked_(std::move(masking.masked_text))
    , hidden_(std::move(masking.hidden))
    , words_to_find_(masking.words_to_find)
{
}

// The spaces at both ends let a word be looked up as a whole, with a space on each side, even the
// first and the last.
QString ReconstructionRun::hidden_words() const
{
    if (hidden_.isEmpty())
        return u" "_s;
    return u' ' + hidden_.join(u' ') + u' ';
}

// Counts the try, right or wrong. With the tutor on, a first miss hints at the word list and the
// following ones at the joker, until a counted find, a joker or a miss without the tutor starts
// the series again.
ProposalResult ReconstructionRun::propose(const QString& word, bool tutor_on)
{
    ProposalResult result;
    ++tries_;
    // A proposal holding a space (a pasted one) would match two neighbouring hidden words
    // at once in the hidden words' text: it is no hidden word.
    const bool hidden = !word.isEmpty()
        && std::none_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); })
        && hidden_.contains(word);
    if (!hidden) {
        if (tutor_on && hint_level_ < 2) {
            result.hint = hint_level_ == 0 ? ProposalHint::word_list : ProposalHint::joker;
            hint_level_ = 1;
        } else {
            hint_level_ = 0;
        }
        return result;
    }
    // Every place, neighbours included: " chat chat noir " loses both.
    hidden_.removeAll(word);
    result.found = true;
    // Read before joker_used_ is cleared below: the first word found after a joker is uncovered
    // but earns no point, whichever word it is.
    result.counted = !joker_used_;
    write_back(text_, masked_, word);
    if (result.counted) {
        ++right_count_;
        hint_level_ = 0;
    }
    joker_used_ = false;
    return result;
}

// Gives the first hidden word away without removing it; it still has to be proposed to be
// uncovered.
std::optional<QString> ReconstructionRun::joker()
{
    if (hidden_.isEmpty())
        return std::nullopt;
    joker_used_ = true;
    hint_level_ = 0;
    return hidden_.first();
}

// The gap is wider than the word: 5 letters give 6.5, rounded to the even 6, and 15 give 19.5,
// rounded to 20.
std::optional<QString> ReconstructionRun::sheet_gap(const QString& token) const
{
    if (token.isEmpty() || !hidden_.contains(token))
        return std::nullopt;
    // length x 1.3 as length x 13 / 10: a half is then exactly a half.
    const double width = round_half_even(static_cast<double>(token.size()) * 13 / 10);
    return gap_of_width(static_cast<qsizetype>(width));
}

// Mixes eight theme words with up to two different hidden ones; a theme word stands in for a
// hidden one that is lacking.
QStringList reconstruction_decoys(
    const QStringList& theme, const QStringList& hidden, Random& random)
{
    const auto theme_entry = [&]() {
        const int k = static_cast<int>(int_floor(56 * random.next() + 1));
        // The empty list is sorted out first, because clamp must not get an upper bound of -1.
        // Numbers past the end of a short list fall on its last word.
        return theme.isEmpty() ? QString() : theme.value(std::clamp<int>(k, 0, theme.size() - 1));
    };
    QStringList ten;
    for (int i = 0; i < 8; ++i)
        ten.append(theme_entry());
    ten.append(hidden.isEmpty() ? theme_entry() : hidden.first());
    // A word hidden at several places stands more than once: the next different one.
    const auto second = std::find_if(hidden.begin(), hidden.end(),
        [&](const QString& w) { return !hidden.isEmpty() && w != hidden.first(); });
    ten.append(second != hidden.end() ? *second : theme_entry());

    QStringList shown;
    // Takes a random one of those left until none is, so each of the ten is shown once.
    while (!ten.isEmpty())
        shown.append(ten.takeAt(random.below(static_cast<int>(ten.size()))));
    return shown;
}

// Every four wasted tries cost a point: 7 words of 10 in 11 tries give 7 - 4 / 4 = 6.
int reconstruction_score(int right_count, int words_to_find, int tries)
{
    if (words_to_find <= 0)
        return 0;
    // In whole numbers, so no quotient falls a hair short of an integer.
    const qint64 found = qint64 {right_count} * 10 / words_to_find;
    const qint64 wasted = std::max<qint64>(0, qint64 {tries} - right_count) / 4;
    return static_cast<int>(std::clamp<qint64>(found - wasted, 0, 10));
}

bool reconstruction_scored(bool two_pupils, int words_to_find, int tries)
{
    return !two_pupils && words_to_find > 0 && tries > 0;
}

PupilTurns::PupilTurns(QString first, QString second)
    : names_ {std::move(first), std::move(second)}
{
}

// The point goes to the pupil who has just played, before the turn passes on; it passes after a
// wrong word too.
void PupilTurns::proposal_done(bool right)
{
    if (right)
        ++scores_.at(turn_);
    turn_ = 1 - turn_;
}

QString player_name(
    const std::optional<QString>& typed, int number, const InterfaceStrings& strings)
{
    // Spaces are trimmed before the cut, so they use up none of the width, and a name of spaces
    // alone falls back on the number.
    const QString name = typed.value_or(QString()).simplified().left(pupil_name_width);
    if (!name.isEmpty())
        return name;
    return strings[Str::eleve_deux_points] + u' ' + QString::number(number);
}

QString two_pupils_end_message(const PupilTurns& turns, const InterfaceStrings& strings)
{
    // Equal scores are sorted out first, as the line below would name the second pupil the winner.
    if (turns.score(0) == turns.score(1))
        return strings[Str::match_nul];
    const int winner = turns.score(0) > turns.score(1) ? 0 : 1;
    return strings[Str::bravo] + u' ' + turns.name(winner) + u'!' + strings[Str::tu_as_gagne];
}

std::optional<StartRefusal> reconstruction_start_check(const StartRequest& request)
{
    if (request.state.text_content.contains(u'_'))
        return StartRefusal {request.strings[Str::caractere_reserve]};
    return std::nullopt;
}

} // namespace dorvel
