/*
 * Works out a game without a window or stored state: positions for the faulty words are picked
 * first, then a faulty spelling is made for a word at such a position, and at the end clicks and
 * time become a score and a speed sample for the pupil's record. Random values come in from the
 * caller, so a test can script the outcome. The start check runs the same placement as the game
 * itself.
 */
#include "games/error_hunt/error_hunt.h"

#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// A faulty version that would not be seen as one.
QString visible_fault(const QString& word, QString faulty)
{
    // The filler is cut to the word's length, so "elle" gives "lisl". A word that is itself the
    // start of the filler comes out equal again, and "l" then becomes "m".
    if (faulty == word) {
        faulty = u"lislnldldl"_s.left(std::min<qsizetype>(word.size(), 10));
        if (faulty == word)
            faulty = u"m"_s + faulty.left(faulty.size() - 1);
    }
    if (faulty == u"lIs"_s)
        faulty = u"slI"_s;
    return faulty;
}

} // namespace

ErrorPlacement place_errors(const TokenList& tokens, qsizetype token_count, double r)
{
    ErrorPlacement placement;
    const qsizetype count = std::clamp<qsizetype>(token_count, 0, tokens.count());
    const qsizetype first_word = tokens.first_word_index();
    // r = 0 gives floor(-1) = -1 and start 0; r = 0.99 gives floor(3.95) = 3 and start 8. The
    // doubling keeps the start on a word, as words and separators alternate.
    placement.pick_start = static_cast<qsizetype>((1 + int_floor(5 * r - 1)) * 2) + first_word;
    // No token at all would give floor(-0.05) x 2 = -2; the maximum turns that into 0.
    placement.pick_step = std::max<qsizetype>(
        0, static_cast<qsizetype>(int_floor(static_cast<double>(count - 1) / 20.0)) * 2);
    placement.last_error = count > error_hunt_long_text_tokens ? 9 : 4;
    qsizetype index = placement.pick_start < count ? placement.pick_start : first_word;
    while (index < count && placement.faults.size() <= placement.last_error) {
        if (tokens.at(index).isEmpty()) {
            index += 2;
            continue;
        }
        placement.faults.append(index);
        // With a step of 0 the loop would add the same index again until the list was full.
        if (placement.pick_step == 0)
            break;
        index += placement.pick_step;
    }
    return placement;
}

QString anagram_of(const QString& word, Random& random)
{
    QString left = word;
    QString result;
    result.reserve(word.size());
    while (!left.isEmpty()) {
        const auto n = static_cast<double>(left.size());
        const auto p = std::clamp<qsizetype>(
            static_cast<qsizetype>(int_floor(random.next() * (n - 1))), 0, left.size() - 1);
        result.append(left.at(p));
        left.remove(p, 1);
    }
    if (result == word)
        std::reverse(result.begin(), result.end());
    return result;
}

QString wrong_letter_of(const QString& word, double r)
{
    if (word == u"le"_s || word == u"Le"_s)
        return u"la"_s;
    if (word == u"la"_s || word == u"La"_s)
        return u"le"_s;
    static const QString vowels = u"aeoiuéàAEIOU"_s;
    static const QString replacements = u"aeiou"_s;
    QString result = word;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (vowels.contains(result.at(i))) {
            const auto k = std::clamp<qsizetype>(
                static_cast<qsizetype>(int_floor(r * 5 + 1)), 1, replacements.size());
            result[i] = replacements.at(k - 1);
            break;
        }
    }
    return result;
}

QString faulty_version(const QString& word, ErrorKind kind, Random& random)
{
    // The draw for a wrong letter is made here, before the word is looked at, so "le" and "la" use
    // one up too.
    return visible_fault(word,
        kind == ErrorKind::anagram ? anagram_of(word, random)
                                   : wrong_letter_of(word, random.next()));
}

int error_hunt_score(int found, int tries, bool five)
{
    // An odd miss is free: 10 found in 13 tries loses floor(1.5) = 1 point and scores 9.
    const double raw = round_half_even(found - int_floor((tries - found) / 2.0));
    const int score = std::max(0, static_cast<int>(raw));
    return five ? score * 2 : score;
}

bool error_hunt_has_result(std::int32_t elapsed_seconds, int tries)
{
    return elapsed_seconds > 0 && tries > 7;
}

std::int32_t error_hunt_speed_sample(qsizetype token_count, std::int32_t elapsed_seconds)
{
    if (elapsed_seconds <= 0)
        return 0;
    // Floored before the multiplication, so the sample moves in steps of 3700: 120 tokens in 20
    // seconds give 3 x 3700, in 61 seconds 0.
    const double words_a_second
        = int_floor(static_cast<double>(token_count) / 2.0 / static_cast<double>(elapsed_seconds));
    return static_cast<std::int32_t>(
        std::min(words_a_second * 3700.0, static_cast<double>(INT32_MAX)));
}

void fold_error_hunt_result(PupilRecord& pupil, int score, std::int32_t speed_sample,
    std::int16_t& exercises_done, int readability)
{
    fold_slot_score(pupil, ResultSlot::error_hunt, score, SlotRounding::truncate);
    // Speed and comprehension are folded with the count as it stood before this game, so the count
    // goes up after them.
    fold_speed(pupil, speed_sample, exercises_done);
    fold_comprehension(pupil, score, exercises_done);
    exercises_done = one_more(exercises_done);
    fold_readability(pupil, readability, ReadabilityTest::on_average);
}

std::optional<StartRefusal> error_hunt_start_check(const StartRequest& request)
{
    const ProgramState& s = request.state;
    // A draw of 0 starts at the first word and steps over empty ones, so the list stays empty only
    // when no word has a letter.
    if (!place_errors(s.tokens, s.token_count, 0).faults.isEmpty())
        return std::nullopt;
    return StartRefusal {request.strings[Str::pas_de_mot_a_corriger], Icon::Exclamation};
}

} // namespace dorvel
