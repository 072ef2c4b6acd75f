/*
 * Works out the figures of a text from its token list, and makes a dictionary of its distinct
 * words. build_dictionary merges repeated words into entries, and dictionary_lines turns these
 * into sorted lines, which dictionary_file_bytes and print_dictionary take as they are. The sort
 * sees only finished lines, so what dictionary_line puts first decides the order. Words are read
 * at every second token, which is why word counts come from half the token count.
 */
#include "text/text_info.h"

#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "text/french_order.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The figure with one decimal, halves rounded up, written with the French comma.
// Computed on whole numbers: numerator / denominator tenths exactly, no binary fraction.
QString one_decimal(qint64 numerator, qint64 denominator)
{
    if (numerator <= 0 || denominator <= 0)
        return u"0,0"_s;
    // Adding half the divisor before dividing rounds to the nearest tenth: 9 over 4 gives (180 +
    // 4) / 8 = 23, shown as "2,3".
    const qint64 tenths = (20 * numerator + denominator) / (2 * denominator);
    return QString::number(tenths / 10) + u',' + QString::number(tenths % 10);
}

QString two_digits(int n)
{
    // The leading zero makes text order agree with number order up to 99: "03" sorts before "12".
    return n < 10 && n >= 0 ? u'0' + QString::number(n) : QString::number(n);
}

int number_in(const QString& text)
{
    // Trimming removes the leading space of counts such as " 1"; a text that is no number gives 0.
    return text.trimmed().toInt();
}

} // namespace

TextInformation text_information(
    const TokenList& tokens, const QString& display_text, const TextCounts& counts)
{
    TextInformation info;
    const qint64 halves = static_cast<qint64>(tokens.count()) - 1; // words x 2, roughly
    // Nine tokens give 8 / 2 + 1 = 5 words.
    info.words = static_cast<int>(int_floor(static_cast<double>(halves) / 2.0)) + 1;
    info.distinct_words = counts.distinct_word_count;
    info.sentences = counts.sentence_count;
    // ((token_count - 1) / 2) / sentences, not rounded down first.
    info.words_per_sentence = one_decimal(halves, 2 * static_cast<qint64>(info.sentences));

    // Both values are divisors below; when either is 0, readability keeps its initial 0.
    if (info.words > 0 && info.sentences > 0) {
        const auto letters = static_cast<double>(
            std::count_if(display_text.begin(), display_text.end(), is_word_letter));
        // A syllable is counted as 2.8 letters.
        const double syllables = int_floor(100.0 * ((letters / 2.8) / info.words));
        // The ratio drops to float precision before it enters the score, which can matter when the
        // score lies close to a whole number, as it is then rounded down.
        const auto words_per_sentence
            = static_cast<float>(static_cast<double>(info.words) / info.sentences);
        // For 100 words, 5 sentences and 430 letters, syllables is 153 and the score 206.84 -
        // 130.05 - 20.4 = 56.39, kept as 56.
        const double score
            = int_floor(206.84 - 0.85 * syllables - 1.02 * static_cast<double>(words_per_sentence));
        info.readability = score > 0 ? saturate_i32(score) : 0;
    }
    return info;
}

QList<DictionaryEntry> build_dictionary(const TokenList& tokens, bool upper)
{
    QList<DictionaryEntry> entries;
    QHash<QString, qsizetype> seen;
    for (qsizetype i = tokens.first_word_index(); i < tokens.count(); i += 2) {
        const QString word = upper ? cp1252::to_upper(tokens.at(i)) : tokens.at(i);
        // The test follows the change to capitals, so with upper a written "t" is left out too;
        // without it, only a capital "T" is.
        if (word.isEmpty() || word == u"T"_s)
            continue;
        const auto found = seen.constFind(word);
        if (found != seen.cend()) {
            DictionaryEntry& entry = entries[*found];
            entry.count = QString::number(number_in(entry.count) + 1);
        } else {
            // The hash keeps positions, not references, because append may move the entries. The
            // size before the append is the position of the new entry.
            seen.insert(word, entries.size());
            entries.append(DictionaryEntry {word, u" 1"_s, number_text(word.size())});
        }
    }
    return entries;
}

QString dictionary_line(const DictionaryEntry& entry, DictionaryMode mode)
{
    switch (mode) {
    case DictionaryMode::alpha:
        // leftJustified does not shorten, so a word over 25 characters pushes its count to the
        // right.
        return entry.word.leftJustified(25, u' ') + entry.count;
    case DictionaryMode::frequence:
        return two_digits(number_in(entry.count)) + u' ' + entry.word;
    case DictionaryMode::longueur:
        return two_digits(number_in(entry.length)) + u' ' + entry.word;
    }
    return entry.word;
}

QStringList dictionary_lines(const QList<DictionaryEntry>& entries, DictionaryMode mode)
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const DictionaryEntry& entry : entries)
        lines.append(dictionary_line(entry, mode));
    // Lines with the same leading number fall in order of their words.
    sort_dictionary_lines(lines);
    return lines;
}

void sort_dictionary_lines(QStringList& lines)
{
    sort_french(lines);
}

QByteArray dictionary_file_bytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += cp1252::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool print_dictionary(
    const QStringList& lines, const DictionaryPrintHeader& header, CharPrinter& printer)
{
    printer.set_font_size(CharPrinter::grid_points);
    printer.set_bold(false);
    printer.move_to(1, 5);
    QString title = header.list_title + header.text_name + u' ' + header.sort_caption;
    if (header.alphabetical)
        title += u" (+fréquence)"_s;
    printer.print_line(title);
    printer.print_line(QString(printer.page_width(), u'_'));
    // The same word formula as in text_information, so the printed total agrees with the window
    // for the same token count.
    const double words = int_floor(static_cast<double>(header.token_count - 1) / 2.0) + 1.0;
    const QString totals = header.total_words + number_text(static_cast<qint64>(words))
        + header.distinct_words + number_text(lines.size());
    printer.print_line(totals);

    const int first_length = static_cast<int>(lines.value(0).size());
    // value() gives an empty string past the end, so lists of no or one line need no special case.
    const int second_length = static_cast<int>(lines.value(1).size());
    int column = 5;
    printer.move_to(5, column);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A new column (and a new page) only when a line is left for it.
        if (i > 0 && printer.row() > printer.page_height() - 5) {
            // With lines of 27 characters, the second column starts at 5 + 27 + 25 = 57. Whether
            // it fits is judged by the first line's length.
            column += second_length + 25;
            if (column + first_length > printer.page_width()) {
                printer.new_page();
                column = 5;
            }
            // Both a new column and a new page start again at row 5.
            printer.set_row(5);
        }
        printer.set_column(column);
        printer.print_line(lines.at(i));
    }
    return printer.end_document();
}

} // namespace dorvel
