/*
 * Holds the rules of the mixed text: cutting it into fragments, shuffling them, handing them out
 * in groups, checking and scoring the pupil's order, and printing the bars. Nothing is remembered
 * between calls, so the caller keeps the fragments, the order and the number left. The fragments
 * in text order are also the solution that mixed_text_check() compares the bars with, while
 * mixed_order() deals in indexes only.
 */
#include "exercises/mixed_text/mixed_text.h"

#include "text/token_list.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Besides a to z this takes the character codes 224 (à) to 254, the small accented letters of
// Latin-1.
bool begins_small(const QString& s)
{
    if (s.isEmpty())
        return false;
    const char16_t c = s.front().unicode();
    return (c >= u'a' && c <= u'z') || (c >= 224 && c <= 254);
}

bool is_mark(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!' || c == u';';
}

// The tokens of a fragment for the sheet: runs of word letters and of other characters;
// an apostrophe ends a word except in AUJOURD'; words cut at 25; a tab as four spaces, no
// carriage return; a word of more than 2 characters that begins with "-" gives it to the
// token before it.
QStringList sheet_tokens(const QString& fragment)
{
    QStringList tokens;
    QString current;
    bool in_word = false;
    // Closes the current run and appends it. An empty run adds nothing, so calling it twice in a
    // row does no harm.
    auto flush = [&]() {
        if (current.isEmpty())
            return;
        if (in_word) {
            current.truncate(max_word_length);
            // With " " as the last token, the run "-moi" leaves " -" and "moi", so the hyphen
            // stays on the row of the text before it.
            if (current.size() > 2 && current.front() == u'-' && !tokens.isEmpty()) {
                tokens.last() += u"-"_s;
                current.remove(0, 1);
            }
        }
        tokens.append(current);
        current.clear();
    };
    for (const QChar c : fragment) {
        if (c == u'\r')
            continue;
        const bool word = is_word_letter(c);
        if (word != in_word) {
            flush();
            in_word = word;
        }
        if (c == u'\t')
            current += u"    "_s;
        else
            current += c;
        if (word && c == u'\'' && current != u"AUJOURD'"_s) {
            // The apostrophe is already in the run, so "l'eau" gives "l'" and "eau". Clearing
            // in_word makes the next letter begin a new word.
            flush();
            in_word = false;
        }
    }
    flush();
    return tokens;
}

} // namespace

std::optional<StartRefusal> mixed_text_start_check(const StartRequest& request)
{
    if (request.state.sentence_count <= 1)
        return StartRefusal {request.strings[Str::deux_phrases_minimum]};
    return std::nullopt;
}

QStringList mixed_text_fragments(const QString& text)
{
    QStringList fragments;
    bool last_closed = false; // the last fragment ended at a mark or a line end
    QString segment;
    auto close = [&](bool closed) {
        qsizetype start = 0;
        while (start < segment.size() && segment.at(start) == u' ')
            ++start;
        const QString s = segment.mid(start);
        segment.clear();
        // Drops what is left of a blank line, and the second mark of "?!", which would otherwise
        // become a fragment of its own.
        if (s.size() <= 1)
            return;
        // A small letter after a mark continues the sentence: "Oui ! dit-il." is cut after "!" and
        // joined again into one fragment.
        if (begins_small(s) && !fragments.isEmpty() && last_closed) {
            fragments.last() += u" "_s + s;
        } else {
            fragments.append(s);
        }
        last_closed = closed;
    };
    for (const QChar c : text) {
        if (c == u'\n')
            continue;
        if (c == u'\r') {
            segment += u' ';
            close(true);
        } else {
            segment += c;
            if (is_mark(c))
                close(true);
        }
    }
    // Text after the last mark or line end still becomes a fragment.
    close(false);
    return fragments;
}

// Returns each index from 0 to n - 1 once, by taking them one at a time out of those that remain.
QList<int> mixed_order(int n, Random& random)
{
    QList<int> letters;
    for (int i = 0; i < n; ++i)
        letters.append(i);
    QList<int> order;
    while (!letters.isEmpty()) {
        const auto m = static_cast<double>(letters.size());
        // k counts from 1. With 3 left and a random 0.6, 1 + 2 x 0.6 = 2.2 gives k = 2, the middle
        // one. The clamp keeps takeAt() inside the list.
        const auto k = std::clamp<qsizetype>(
            static_cast<qsizetype>(std::floor(1 + (m - 1) * random.next())), 1, letters.size());
        order.append(letters.takeAt(k - 1));
    }
    return order;
}

GroupStep first_group(qsizetype fragment_total)
{
    // A text shorter than one group gives a smaller group and nothing left.
    const int size = static_cast<int>(std::clamp<qsizetype>(fragment_total, 0, mixed_text_group));
    return {size, static_cast<int>(std::max<qsizetype>(0, fragment_total - size))};
}

GroupStep next_group(int left)
{
    if (left >= mixed_text_group)
        return {mixed_text_group, left - mixed_text_group};
    // The last group takes what remains, and its size is 0 when nothing does.
    return {std::max(0, left), 0};
}

QList<bool> mixed_text_check(const QStringList& fragments, int first, const QStringList& bars)
{
    QList<bool> right;
    // value() gives an empty string past the end, so in a short group a place with neither
    // fragment nor bar counts as right. The result always has mixed_text_group entries.
    for (int i = 0; i < mixed_text_group; ++i)
        right.append(bars.value(i) == fragments.value(first + i));
    return right;
}

int mixed_text_score(int failed_corrections)
{
    return std::max(0, 10 - failed_corrections);
}

double mixed_text_speed(qsizetype token_count, std::int32_t elapsed_seconds)
{
    // A time of zero or less counts as one second, which keeps the division valid.
    const double elapsed = elapsed_seconds <= 0 ? 1.0 : elapsed_seconds;
    return std::floor(static_cast<double>(token_count) / 2.0 / elapsed) * 1800.0;
}

bool print_mixed_text_sheet(CharPrinter& printer, const QString& header, const QStringList& bars)
{
    const int w = printer.page_width();
    const QString rule(w, u'_');
    printer.set_font_size(12);
    printer.move_to(1, 0);
    printer.print_line(rule);
    printer.print_line();
    printer.set_column(1);
    printer.set_font_size(8);
    printer.print_line(header);
    printer.set_font_size(12);
    printer.set_column(1);
    printer.print_line(rule);
    int y = 6;
    for (const QString& bar : bars) {
        printer.circle(y + 1, 2, 1.5);
        printer.move_to(y, 5);
        for (const QString& t : sheet_tokens(bar)) {
            // A token with a line feed only moves to the next row and is not printed.
            if (t.contains(u'\n')) {
                ++y;
                printer.move_to(y, 1);
                continue;
            }
            static const QString marks = u"!:;.,?'"_s;
            const bool punctuation
                = std::any_of(t.begin(), t.end(), [](QChar c) { return marks.contains(c); });
            // On a page 80 wide, a token of 10 characters at column 65 reaches 75 and goes to the
            // next row. Single spaces and tokens with a mark stay, so no row begins with a lone
            // comma.
            if (!punctuation && t != u" "_s && printer.column() + t.size() >= w - 5) {
                ++y;
                printer.move_to(y, 5);
            }
            printer.print(t);
        }
        // Counted from the last row of this bar, so a long bar pushes the following ones down.
        y += 3;
        printer.move_to(y, 1);
    }
    return printer.end_document();
}

} // namespace dorvel
