#pragma once
// The rules of the reconstruction: the reading time before the words are masked, which
// words of the text are masked, what a proposal finds and writes back, the tutor's two
// hints and the joker, the turn of two pupils, the score and the printed sheet. The
// window (ui/wrecons.h) turns events into these calls and shows what they say.

#include "core/exercise_start.h"
#include "core/interface_strings.h"
#include "platform/random.h"
#include "pupils/pupil_record.h"
#include "text/token_list.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace dorvel {

// The built-in theme words the word-list hint takes its decoys from: 57 words of the
// family, the furniture and sport, each preceded and followed by a space.
const QString& reconstruction_theme_words();
// The entries of the theme list: every maximal run of word letters is one entry, so
// "grand-mère" is one.
QStringList cut_theme_words(const QString& text);

// The masked words are written as runs of "_": a text that holds "_" itself is refused.
std::optional<StartRefusal> reconstruction_start_check(const StartRequest& request);

// The tutor helps in this exercise while the pupil's reconstruction average is below 8.
bool reconstruction_tutor_wanted(const PupilRecord& pupil);

// Seconds of reading before the words are masked: the words plus the average sentence
// length, token_count / 2 + (token_count / 2) / sentence_count.
double reconstruction_reading_seconds(qsizetype token_count, int sentence_count);
// What the countdown shows after elapsed seconds: Int(allowed - elapsed).
int reconstruction_countdown(double allowed_seconds, int elapsed_seconds);
// The reading is over once the elapsed time passes the allowed time.
bool reconstruction_reading_over(double allowed_seconds, int elapsed_seconds);

// A masked word is longer than three characters and does not end with an apostrophe.
inline constexpr qsizetype reconstruction_shortest_masked = 4;
inline constexpr QChar reconstruction_mask = u'_';

struct Masking {
    QString masked_text;   // the text with every masked word's characters turned into "_"
    QStringList hidden;    // the masked words, in text order, once per masked place
    int words_to_find = 0; // words not already contained in the hidden words before them
};

// Masks the text (the text shown, CR LF kept) word by word: each word token longer than
// three characters and not ending with "'" masks its first occurrence in the text as
// masked so far (a plain substring, so it may lie inside a longer word), unless that
// occurrence is at the very first character. A word that is a substring of the hidden
// words before it is not counted in words_to_find.
Masking mask_text(const QString& text, const TokenList& tokens, qsizetype token_count);

// Writes a found word back into masked at every place it occurs in text where the
// character after it in text is not a letter of words (a hyphen may follow) and neither
// neighbour of the place in masked is "_".
void write_back(const QString& text, QString& masked, const QString& word);

// What the window does after a proposal.
enum class ProposalHint {
    none,
    word_list, // ten words to choose from, the first two hidden words among them
    joker,     // "Ce mot n'est pas dans le texte", then the joker is offered
};

struct ProposalResult {
    bool found = false;   // the proposal was a hidden word and is written back
    bool counted = false; // found without the joker: a right proposal
    ProposalHint hint = ProposalHint::none;
};

// One run: the masked text, the hidden words still to find and the counters.
class ReconstructionRun {
public:
    ReconstructionRun(QString text, Masking masking);

    const QString& text() const { return text_; }
    const QString& masked_text() const { return masked_; }
    // The hidden words still to find, as one text: each preceded by a space and the whole
    // ended by one; " " when every word is found.
    QString hidden_words() const;
    const QStringList& hidden() const { return hidden_; }
    bool all_found() const { return hidden_.isEmpty(); }

    int words_to_find() const { return words_to_find_; }
    int tries() const { return tries_; }
    int right_count() const { return right_count_; }
    bool joker_used() const { return joker_used_; }
    int hint_level() const { return hint_level_; }

    // A proposal counts as a try. A hidden word is removed from the hidden words at
    // every place it stands (three places found at once count one right proposal) and
    // written back; one given by the joker is found but not counted. A word that is not
    // hidden brings, in tutor mode, the word list first and then the joker's message
    // at every later miss, until a right proposal or the joker.
    ProposalResult propose(const QString& word, bool tutor_on);

    // The first hidden word, which the next proposal finds without counting it; none
    // once every word is found.
    std::optional<QString> joker();

    // The gap printed for a token: underscores, as many as its length x 1.3 rounded
    // (halves to even), for the words not yet found; none for the others.
    std::optional<QString> sheet_gap(const QString& token) const;

private:
    QString text_;
    QString masked_;
    QStringList hidden_;
    int words_to_find_ = 0;
    int tries_ = 0;
    int right_count_ = 0;
    bool joker_used_ = false;
    int hint_level_ = 0;
};

// The ten words of the word-list hint, in random order: eight theme entries drawn among
// entries 1 to 56 (repeats possible), the first hidden word and the next different one
// (another theme entry when there is none).
QStringList reconstruction_decoys(
    const QStringList& theme, const QStringList& hidden, Random& random);

// Int(right / words_to_find x 10) - Int((tries - right) / 4), kept within 0..10: a word
// that is a substring of an earlier hidden word is not counted in words_to_find but can
// be found, so the first term alone can pass 10.
int reconstruction_score(int right_count, int words_to_find, int tries);

// Alone, a run is scored when something was hidden and something was proposed.
bool reconstruction_scored(bool two_pupils, int words_to_find, int tries);

// Two pupils taking turns; the second one proposes first. A right proposal gives a point
// to the pupil whose turn it was.
class PupilTurns {
public:
    PupilTurns(QString first, QString second);
    const QString& name(int pupil) const { return names_.at(pupil); }
    int score(int pupil) const { return scores_.at(pupil); }
    // 0 or 1: whose turn it is.
    int turn() const { return turn_; }
    void proposal_done(bool right);

private:
    std::array<QString, 2> names_;
    std::array<int, 2> scores_ {};
    int turn_ = 1;
};

// The name a pupil typed, cut to a record's 20 characters, or "Elève: 1" / "Elève: 2"
// when nothing was typed.
QString player_name(
    const std::optional<QString>& typed, int number, const InterfaceStrings& strings);

// "Match nul!" when the scores are equal, else "Bravo " + " " + the winner + "!" +
// " Tu as gagné !".
QString two_pupils_end_message(const PupilTurns& turns, const InterfaceStrings& strings);

} // namespace dorvel
