/*
 * Chooses which words of a text to cover, follows the pupil's answers and turns them into hints, a
 * score and changes to the record. choose_cloze_words() builds the ClozeChoice that the layout,
 * the run, the hint lists and the printed gaps read. The layout and ClozeRun rely on the boxes
 * that cover a word standing first in it: ClozeRun counts them once and is complete at that count.
 * Typing and hint words change the text of the current box, while answer() alone closes it and
 * moves on.
 */
#include "exercises/cloze/cloze.h"

#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

int cloze_slot_last(qsizetype stored_text_length)
{
    return stored_text_length > cloze_ten_boxes_above ? 9 : 4;
}

bool cloze_tutor_wanted(const PupilRecord& pupil)
{
    return average_of(pupil, ResultSlot::cloze) < 8;
}

ClozeChoice choose_cloze_words(const TokenList& tokens, qsizetype token_count,
    const QString& first_token_kind, int slot_last, Random& random)
{
    ClozeChoice choice;
    // Keeps the choice between 1 and 10 boxes; even a slot_last of -1 gives one box, which
    // current_box() needs.
    choice.slot_last = std::clamp(slot_last, 0, cloze_max_boxes - 1);
    const double r = random.next();
    // For r = 0.5 the floor of 1.5 is 1, so the start is 4; for r = 0 the floor is -1 and the
    // start 0.
    choice.pick_start = static_cast<int>((1 + int_floor(5 * r - 1)) * 2);
    if (first_token_kind == u"sep"_s)
        choice.pick_start += 1;
    // An empty list would give a negative step.
    choice.pick_step
        = std::max(0, static_cast<int>(int_floor(static_cast<double>(token_count - 1) / 20) * 2));

    // The smaller of the two counts bounds the indices, so a token_count larger than the list
    // cannot lead to a read past its end.
    const qsizetype end = std::min(token_count, tokens.count());
    // A text shorter than the drawn start: its last word, keeping the start on a word.
    while (choice.pick_start >= end && choice.pick_start >= 2)
        choice.pick_start -= 2;
    for (int k = 0; k <= choice.slot_last; ++k) {
        ClozeBox box;
        box.token_index = choice.pick_start + qsizetype {k} * choice.pick_step;
        box.covers_word = box.token_index < end && tokens.is_word(box.token_index)
            && (k == 0 || choice.pick_step > 0);
        if (box.covers_word) {
            box.word = tokens.at(box.token_index);
            box.slot_length = static_cast<int>(box.word.size());
        }
        choice.boxes.append(box);
    }
    return choice;
}

BoxedText lay_out_cloze(const TokenList& tokens, qsizetype token_count, const ClozeChoice& choice,
    const BoxLayoutMetrics& metrics)
{
    // The boxes that cover a word come first, at increasing indices; they are the ones
    // placed, and every later box keeps an empty rectangle.
    QList<qsizetype> covered;
    for (const ClozeBox& box : choice.boxes) {
        if (!box.covers_word)
            break;
        covered.append(box.token_index);
    }
    BoxedText layout = lay_out_with_boxes(tokens, token_count, covered, metrics);
    // Adds empty rectangles for the boxes without a word, so that index k means the same box in
    // the layout and in the choice.
    layout.boxes.resize(choice.boxes.size());
    return layout;
}

ClozeRun::ClozeRun(ClozeChoice choice)
    : choice_(std::move(choice))
{
    // Sized for all the boxes, not just the answered ones, so box_text() and box_mark() accept
    // every index of the choice.
    texts_.resize(choice_.boxes.size());
    marks_.resize(choice_.boxes.size());
    // The boxes that cover a word come first; the pupil answers those and no other.
    while (answered_ < choice_.boxes.size() && choice_.boxes.at(answered_).covers_word)
        ++answered_;
}

const ClozeBox& ClozeRun::current_box() const
{
    // Once ten of ten boxes are closed, current_slot_ is 10, one past the list; the minimum then
    // gives the last box.
    return choice_.boxes.at(std::min<qsizetype>(current_slot_, choice_.boxes.size() - 1));
}

const QString& ClozeRun::box_text(int box) const
{
    return texts_.at(box);
}

std::optional<MarkColour> ClozeRun::box_mark(int box) const
{
    return marks_.at(box);
}

bool ClozeRun::type_character(QChar c)
{
    if (complete() || !is_word_letter(c))
        return false;
    QString& text = texts_[current_slot_];
    // Compares with >= because an accent key or a clicked hint word can leave more characters than
    // the word has.
    if (text.size() >= current_box().slot_length)
        return false;
    text.append(c);
    return true;
}

void ClozeRun::type_accent(QChar letter)
{
    if (!complete())
        texts_[current_slot_].append(letter);
}

void ClozeRun::erase_last()
{
    if (!complete())
        texts_[current_slot_].chop(1);
}

void ClozeRun::show_first_letter()
{
    if (!complete())
        texts_[current_slot_] = current_box().word.left(1);
}

void ClozeRun::take_hint_word(const QString& word)
{
    if (!complete())
        texts_[current_slot_] = word;
}

std::optional<qsizetype> ClozeRun::expected_index() const
{
    if (complete() || !current_box().covers_word)
        return std::nullopt;
    return current_box().token_index;
}

ClozeRun::Next ClozeRun::answer(MarkColour verdict, bool tutor_on)
{
    if (complete())
        return Next::nothing;
    const ClozeBox& box = current_box();
    const MarkColour mark = box.covers_word ? verdict : MarkColour::red;
    // With the tutor on, three wrong answers in a row on one box give the first hint, the second
    // hint, then the closing; the two hints leave the box open and its text as typed.
    if (mark == MarkColour::red && tutor_on && box.covers_word && hint_level_ < 2) {
        ++hint_level_;
        return hint_level_ == 1 ? Next::first_hint : Next::second_hint;
    }
    // Olive scores as much as green, and hints given before cost nothing.
    if (mark == MarkColour::green || mark == MarkColour::olive)
        ++right_count_;
    marks_[current_slot_] = mark;
    texts_[current_slot_] = box.word;
    hint_level_ = 0;
    ++current_slot_;
    return complete() ? Next::complete : Next::closed;
}

int ClozeRun::score() const
{
    if (answered_ == 0)
        return 0;
    // A double, so that the division keeps its fraction: 5 right of 6 gives 8.33, scored 8, and 1
    // of 4 gives 2.5, which goes to the even 2.
    const double boxes = answered_;
    return static_cast<int>(round_half_even(right_count_ / boxes * 10));
}

namespace {

// Draws the given words in random order: each draw takes one of those left with equal
// chances; the last one left needs no draw.
QStringList shuffled(QStringList words, Random& random)
{
    QStringList out;
    while (words.size() > 1)
        out.append(words.takeAt(random.below(static_cast<int>(words.size()))));
    out.append(words);
    return out;
}

QString first_word_of(const TokenList& tokens)
{
    return tokens.value(tokens.first_word_index());
}

} // namespace

QStringList first_hint_words(const ClozeChoice& choice, Random& random)
{
    QStringList words;
    for (const ClozeBox& box : choice.boxes) {
        if (box.covers_word)
            words.append(box.word);
    }
    return shuffled(words, random);
}

QStringList second_hint_words(
    const ClozeChoice& choice, int box, const TokenList& tokens, Random& random)
{
    const QString own = choice.boxes.value(box).word;
    // value() gives a default box, which covers no word, for an index past the list. That happens
    // when below(8) draws 5 to 7 on a choice of five boxes.
    const auto word_of = [&](int k) {
        const ClozeBox b = choice.boxes.value(k);
        return b.covers_word ? b.word : first_word_of(tokens);
    };
    QStringList words {own};
    for (int k = 0; k < 2; ++k) {
        QString other = word_of(k);
        // Words are compared, not box numbers, since two boxes may cover the same word. The limit
        // of 10 ends the loop when no different word turns up; the box's own word is then listed
        // twice.
        for (int draw = 0; other == own && draw < 10; ++draw)
            other = word_of(random.below(8));
        words.append(other);
    }
    return shuffled(words, random);
}

int cloze_hint_top_twips(double box_top_points)
{
    // A point is 20 twips: the two places are 5 and 150 points from the top.
    return box_top_points > 120 ? 100 : 3000;
}

std::int32_t cloze_speed_sample(qsizetype token_count, int elapsed_seconds)
{
    const double seconds = std::max(elapsed_seconds, 1);
    // Words and separators alternate, so half the tokens are words. The floor keeps whole words
    // per second: 300 tokens in 100 seconds give 1.5, taken as 1, and a sample of 10800.
    const double words_per_second = int_floor(static_cast<double>(token_count) / 2 / seconds);
    return saturate_i32(words_per_second * 3600 * 3);
}

void fold_cloze_result(PupilRecord& pupil, int score, std::int32_t speed_sample, int exercises_done)
{
    // The speed and the comprehension are weighted by exercises_done, so this must run before the
    // caller counts the exercise.
    fold_speed(pupil, speed_sample, exercises_done);
    fold_slot_score(pupil, ResultSlot::cloze, score, SlotRounding::truncate);
    fold_comprehension(pupil, score, exercises_done);
}

std::optional<QString> cloze_sheet_gap(const ClozeChoice& choice, qsizetype token_index)
{
    for (const ClozeBox& box : choice.boxes) {
        if (box.covers_word && box.token_index == token_index)
            return QString(box.slot_length, u'_');
    }
    return std::nullopt;
}

} // namespace dorvel
