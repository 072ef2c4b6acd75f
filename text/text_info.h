#pragma once
// The teacher's two descriptions of the current text: the figures of the information
// window and the dictionary of its words (counts, lengths, three sort orders, the saved
// list and its printout).

#include "platform/char_printer.h"
#include "text/token_list.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace dorvel {

// The information window's figures. They count one word more than the counts kept with
// the pupils' results (words = Int((token_count - 1) / 2) + 1), so they may differ by
// one word and slightly in readability. A figure whose divisor is 0 (no sentence, no
// word) is 0 instead of failing.
struct TextInformation {
    int words = 0;              // nmots
    int distinct_words = 0;     // ttr_l, as counted with the token list
    int sentences = 0;          // nph
    QString words_per_sentence; // mp, one decimal with the French comma: "2,5"
    int readability = 0;        // fl; a negative score is shown as 0
};

// display_text is the text as shown (its letters give the syllable estimate); counts are
// those of the same token list.
TextInformation text_information(
    const TokenList& tokens, const QString& display_text, const TextCounts& counts);

// One distinct word of the text, as the dictionary window keeps it.
struct DictionaryEntry {
    QString word;   // in capitals when asked, else as written
    QString count;  // " 1" for the first occurrence, then "2", "3", ...
    QString length; // the number of characters with a leading space: " 5"

    friend bool operator==(const DictionaryEntry&, const DictionaryEntry&) = default;
};

// The entries in the order the words first occur. With upper, words are compared in
// capitals (Windows-1252 case mapping), so "Le" and "le" are one entry. The word "T"
// (the "t" of "a-t-il", once in capitals) is left out, and so are empty words (a hyphen
// standing alone gives one): they are not words a pupil reads.
QList<DictionaryEntry> build_dictionary(const TokenList& tokens, bool upper);

// The three display orders, the window's modes "alpha", "frequence" and "long".
enum class DictionaryMode { alpha, frequence, longueur };

// One display line: "alpha" the word padded with spaces to 25 characters, then the count
// text; "frequence" the count on 2 digits, a space, the word; "long" the length on 2
// digits, a space, the word.
QString dictionary_line(const DictionaryEntry& entry, DictionaryMode mode);

// Every entry's line, sorted ascending in French order (accents after their letter,
// small letters before capitals, digits and spaces before letters).
QStringList dictionary_lines(const QList<DictionaryEntry>& entries, DictionaryMode mode);
void sort_dictionary_lines(QStringList& lines);

// The saved word list: every line followed by CR LF, in Windows-1252.
QByteArray dictionary_file_bytes(const QStringList& lines);

struct DictionaryPrintHeader {
    QString text_name;
    QString sort_caption; // the caption of the selected sort option
    bool alphabetical = true;
    qsizetype token_count = 0;
    // The window's interface texts.
    QString list_title = QStringLiteral("Liste des mots de ");
    QString total_words = QStringLiteral("Nombre total de mots: ");
    QString distinct_words = QStringLiteral(" Mots différents: ");
};

// Prints the list in 12 points: the title at row 1, column 5, a rule of "_" as wide as
// the page, the word counts, then the lines in columns from row 5, column 5. A column
// holds the rows down to page_height() - 5; the next one stands further right by the
// second line's length + 25; a column that would not fit the width starts a new page.
// Sends the document; true when the job succeeded.
bool print_dictionary(
    const QStringList& lines, const DictionaryPrintHeader& header, CharPrinter& printer);

} // namespace dorvel
