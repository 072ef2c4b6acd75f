/*
 * Holds the series lines in memory and converts between a line and its six boxes. Each move,
 * addition or save first goes through store, which refuses boxes with missing words and otherwise
 * writes them into the current line. Only then does the action change the position or the list.
 * The list keeps at least one entry, so the current number, counted from 1, points at a line.
 */
#include "authoring/identical_series.h"

#include "formats/series_file.h"
#include "text/token_list.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

namespace {

bool is_blank(QChar c)
{
    return c == u' ';
}

QString without_outer_blanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // The second loop stops at start, so a text of blanks gives an empty slice.
    while (start < end && is_blank(text[start]))
        ++start;
    while (end > start && is_blank(text[end - 1]))
        --end;
    return text.sliced(start, end - start).toString();
}

} // namespace

bool series_box_accepts(QChar c)
{
    return is_blank(c) || is_word_letter(c);
}

bool series_box_text_valid(QStringView text)
{
    // An empty text passes here; missing_words catches it when the boxes are stored.
    return text.size() <= series_word_max_length
        && std::all_of(text.begin(), text.end(), series_box_accepts);
}

SeriesBoxes series_box_words(QStringView series)
{
    SeriesBoxes words;
    std::size_t n = 0;
    qsizetype start = -1;
    for (qsizetype i = 0; i < series.size() && n < words.size(); ++i) {
        // A run is written only when a refused character ends it, so "/a/b" gives "a" alone. Two
        // separators in a row make no word, but "/ /" uses up a box with an empty one.
        if (series_box_accepts(series[i])) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            // A word longer than a box takes is shown as far as the box goes.
            words[n++] = without_outer_blanks(series.sliced(start, i - start))
                             .left(series_word_max_length);
            start = -1;
        }
    }
    return words;
}

QString series_from_boxes(const SeriesBoxes& boxes)
{
    QString line = u"/"_s;
    for (const QString& box : boxes)
        line += without_outer_blanks(box) + u'/';
    return line;
}

int missing_words(const SeriesBoxes& boxes)
{
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(),
        [](const QString& box) { return without_outer_blanks(box).isEmpty(); }));
}

SeriesEditorState::SeriesEditorState(QStringList series)
    : texts_(std::move(series))
{
    // The cut to the maximum does not count as a change: modified_ stays false.
    if (texts_.size() > identical_series_maximum)
        texts_.resize(identical_series_maximum);
    if (texts_.isEmpty())
        texts_.append(QString());
}

SeriesResult SeriesEditorState::store(const SeriesBoxes& boxes)
{
    const int missing = missing_words(boxes);
    if (missing > 0)
        return {SeriesOutcome::words_missing, missing};
    // A reference, so the assignment below changes the list itself.
    QString& stored = texts_[current_ - 1];
    // Boxes left as the series showed them keep its line as read, byte for byte.
    if (series_from_boxes(series_box_words(stored)) == series_from_boxes(boxes))
        return {};
    const QString line = series_from_boxes(boxes);
    // Only a line that really differs sets modified_.
    if (stored != line) {
        stored = line;
        modified_ = true;
    }
    return {};
}

SeriesResult SeriesEditorState::move(SeriesMove where, const SeriesBoxes& boxes)
{
    // An empty series cannot be left this way: its boxes are refused until all six are filled, or
    // the series is removed.
    const SeriesResult stored = store(boxes);
    if (stored.outcome != SeriesOutcome::done)
        return stored;
    switch (where) {
    case SeriesMove::first:
        current_ = 1;
        break;
    case SeriesMove::previous:
        // The ends do not wrap: previous on 1 stays on 1.
        current_ = std::max(1, current_ - 1);
        break;
    case SeriesMove::next:
        current_ = std::min(count(), current_ + 1);
        break;
    case SeriesMove::last:
        current_ = count();
        break;
    }
    return {};
}

SeriesResult SeriesEditorState::add(const SeriesBoxes& boxes)
{
    const SeriesResult stored = store(boxes);
    if (stored.outcome != SeriesOutcome::done)
        return stored;
    // At 400 a new series would take the place of the last one.
    if (count() >= identical_series_maximum)
        return {SeriesOutcome::full, 0};
    texts_.append(QString());
    current_ = count();
    modified_ = true;
    return {};
}

// The boxes are not stored first, so a series with missing words can go. Removing 3 of 7 shows 2;
// removing 1 shows the former 2, now numbered 1.
void SeriesEditorState::remove_current()
{
    texts_.removeAt(current_ - 1);
    if (texts_.isEmpty())
        texts_.append(QString());
    current_ = std::max(1, current_ - 1);
    modified_ = true;
}

SeriesResult SeriesEditorState::store_for_saving(const SeriesBoxes& boxes)
{
    const SeriesResult stored = store(boxes);
    if (stored.outcome != SeriesOutcome::done)
        return stored;
    // The boxes are already stored when this refuses, and modified_ is left for mark_saved to
    // clear.
    if (count() < identical_series_minimum)
        return {SeriesOutcome::too_few, 0};
    return {};
}

void SeriesEditorState::restore(const QStringList& texts, int current)
{
    // At least one entry must exist before the clamp, whose upper bound may not fall below 1.
    texts_ = texts.isEmpty() ? QStringList {QString()} : texts;
    current_ = std::clamp(current, 1, count());
    // Going back counts as a change, even when the texts equal those last saved.
    modified_ = true;
}

} // namespace dorvel::authoring
