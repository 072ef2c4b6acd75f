/*
 * Picks the words a pupil must find in a text, judges clicks against them and turns a finished run
 * into record values. Words and separators alternate in the token list, so the code steps through
 * words two tokens at a time from the first word index. A run draws its first word when built;
 * each click is then judged against the current word, counted, and followed by a new draw until
 * the run is complete.
 */
#include "exercises/speed_reading/speed_reading.h"

#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>

namespace dorvel {

namespace {

// Keeps a count that is negative or larger than the list from leading the callers outside it.
qsizetype list_end(const TokenList& tokens, qsizetype token_count)
{
    return std::clamp<qsizetype>(token_count, 0, tokens.count());
}

bool askable(const QString& word)
{
    return word.size() >= speed_reading_shortest_word;
}

} // namespace

qsizetype word_token_count(const TokenList& tokens, qsizetype token_count)
{
    const qsizetype end = list_end(tokens, token_count);
    const qsizetype first = tokens.first_word_index();
    // The + 1 rounds up so that a final word with no separator after it counts: words at 0, 2 and
    // 4 with end 5 give (5 + 1) / 2 = 3.
    return end > first ? (end - first + 1) / 2 : 0;
}

bool has_askable_word(const TokenList& tokens, qsizetype token_count)
{
    const qsizetype end = list_end(tokens, token_count);
    for (qsizetype i = tokens.first_word_index(); i < end; i += 2) {
        if (askable(tokens.at(i)))
            return true;
    }
    return false;
}

qsizetype speed_reading_draw(const TokenList& tokens, qsizetype token_count, double r)
{
    const qsizetype words = word_token_count(tokens, token_count);
    if (words == 0)
        return -1;
    const double drawn = int_floor(std::clamp(r, 0.0, 1.0) * static_cast<double>(words));
    // r = 1.0 would give k = words, one past the last word, hence the upper bound.
    const qsizetype k = std::clamp<qsizetype>(static_cast<qsizetype>(drawn), 0, words - 1);
    return tokens.first_word_index() + 2 * k;
}

qsizetype draw_asked_word(const TokenList& tokens, qsizetype token_count, Random& random)
{
    // With at least one word certain, the draws below cannot return -1, so their index is fit for
    // at().
    if (!has_askable_word(tokens, token_count))
        return -1;
    qsizetype index = -1;
    for (int n = 0; n < speed_reading_max_draws; ++n) {
        index = speed_reading_draw(tokens, token_count, random.next());
        if (askable(tokens.at(index)))
            return index;
    }
    // A text with one long word among hundreds of short ones could keep the draws going
    // for long: the next long word from the last draw on ends the search.
    const qsizetype words = word_token_count(tokens, token_count);
    const qsizetype first = tokens.first_word_index();
    // Back from token index to word number. With first 1, 7 words and a last draw at index 7, from
    // is 3 and the words are tried in the order 3, 4, 5, 6, 0, 1, 2.
    const qsizetype from = (index - first) / 2;
    for (qsizetype j = 0; j < words; ++j) {
        const qsizetype candidate = first + 2 * ((from + j) % words);
        if (askable(tokens.at(candidate)))
            return candidate;
    }
    return -1;
}

qsizetype stored_offset(const QString& stored, qsizetype shown_offset)
{
    qsizetype i = 0;
    for (qsizetype shown = 0; shown < shown_offset && i < stored.size(); ++shown) {
        // Only the pair counts as two; a lone CR or LF is one character in both texts.
        if (stored.at(i) == u'\r' && i + 1 < stored.size() && stored.at(i + 1) == u'\n')
            i += 2;
        else
            i += 1;
    }
    return i;
}

QString click_window(const QString& stored, qsizetype p)
{
    const qsizetype place = std::clamp<qsizetype>(p, 0, stored.size());
    const qsizetype start = std::max<qsizetype>(0, place - speed_reading_click_span / 2);
    return stored.mid(start, speed_reading_click_span);
}

bool click_is_right(const QString& window, const QString& word)
{
    // contains() is true for an empty string, so without the first test a run with no word would
    // score every click.
    return !word.isEmpty() && window.contains(word, Qt::CaseSensitive);
}

int words_before(qsizetype index)
{
    return static_cast<int>(round_half_even(static_cast<double>(index) / 2));
}

std::int32_t speed_reading_sample(int position_sum, int elapsed_seconds, int factor)
{
    if (elapsed_seconds <= 0 || position_sum <= 0)
        return 0;
    // The integer division drops the fraction before the factor applies: 599 / 200 is 2, giving
    // 3600 with factor 1800. Multiplying as double avoids int overflow before the saturation.
    return saturate_i32(static_cast<double>(position_sum / elapsed_seconds) * factor);
}

// The token list and the random source are kept by reference and must outlive the run.
SpeedReadingRun::SpeedReadingRun(const TokenList& tokens, qsizetype token_count, Random& random)
    : tokens_(tokens)
    , token_count_(token_count)
    , random_(random)
{
    draw();
}

void SpeedReadingRun::draw()
{
    target_ = draw_asked_word(tokens_, token_count_, random_);
    // The position is added when the word is drawn, so the sum includes a word still waiting for
    // its click.
    if (target_ >= 0)
        position_sum_ += words_before(target_);
}

bool SpeedReadingRun::click(const QString& window)
{
    if (complete())
        return false;
    // Judged first, since draw() replaces the target.
    const bool right = click_is_right(window, target_word());
    if (right)
        ++right_;
    // Counted before the test below, so the last click draws no further word.
    ++clicks_;
    if (!complete())
        draw();
    return right;
}

bool SpeedReadingRun::recorded(int elapsed_seconds) const
{
    return elapsed_seconds != 0 && clicks_ >= speed_reading_recorded_from;
}

void fold_speed_reading_result(
    PupilRecord& pupil, int score, std::int32_t speed_sample, int exercises_done, int readability)
{
    fold_slot_score(pupil, ResultSlot::speed_reading, score, SlotRounding::truncate);
    fold_speed(pupil, speed_sample, exercises_done);
    fold_comprehension(pupil, score, exercises_done);
    fold_readability(pupil, readability, ReadabilityTest::on_average);
}

std::optional<StartRefusal> speed_reading_start_check(const StartRequest& request)
{
    // The same test guards draw_asked_word, so a text accepted here gives a run a word to ask.
    if (has_askable_word(request.state.tokens, request.state.token_count))
        return std::nullopt;
    return StartRefusal {speed_reading_no_long_word.toString(), Icon::Exclamation};
}

} // namespace dorvel
