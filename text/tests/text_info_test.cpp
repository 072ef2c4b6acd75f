// The information window's figures and the dictionary of the text's words.

#include "platform/recording_printer.h"
#include "testsupport/printing.h"
#include "text/text_info.h"
#include "text/token_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The three inputs of text_information, kept together so that they come from one and the same
// text.
struct CutText {
    QString shown;
    TokenList tokens;
    TextCounts counts;
};

CutText cut(const QString& text)
{
    CutText c;
    // Sentences and tokens are both taken from the normalised text, because the spacing affects
    // how it is cut and text_information receives this same string.
    c.shown = normalise_spacing(text);
    c.counts.sentence_count = count_sentences(c.shown).count;
    build_token_list(c.shown, c.tokens, c.counts);
    return c;
}

// Builds a list directly from its tokens, without build_token_list, so that a test can choose an
// exact number of tokens or put in empty ones.
TokenList list_of(const QStringList& tokens)
{
    TokenList list;
    list.clear(0);
    for (const QString& t : tokens)
        list.append(t);
    return list;
}

// Words separated by single spaces, ending with a dot.
TokenList words_list(const QStringList& words)
{
    // Each word brings a space after it, so n words make 2n tokens. The last space is then
    // overwritten by the dot, which requires at least one word: last() on an empty list is
    // invalid.
    QStringList tokens;
    for (const QString& w : words) {
        tokens.append(w);
        tokens.append(u" "_s);
    }
    tokens.last() = u"."_s;
    return list_of(tokens);
}

TEST(TextInformation, FiguresOfASmallText)
{
    // 10 tokens: 5 words for this window (one more than the pupils' count), 16 letters.
    const CutText c = cut(u"Le chat dort. Il rêve."_s);
    ASSERT_EQ(c.tokens.count(), 10);
    const TextInformation info = text_information(c.tokens, c.shown, c.counts);
    // The words are half the tokens, 10 / 2 = 5. The displayed average starts from (10 - 1) / 2 =
    // 4.5 instead, while the readability divides the full 5 words by the 2 sentences, so the two
    // figures do not share one average.
    EXPECT_EQ(info.words, 5);
    EXPECT_EQ(info.distinct_words, 5);
    EXPECT_EQ(info.sentences, 2);
    // 4.5 words per sentence / 2 = 2.25: the half goes up.
    EXPECT_EQ(info.words_per_sentence, u"2,3"_s);
    // S = Int(100 x (16 / 2.8) / 5) = 114, W = 2.5: Int(206.84 - 96.9 - 2.55) = 107.
    EXPECT_EQ(info.readability, 107);
}

TEST(TextInformation, NegativeReadabilityIsShownAsZero)
{
    // 43 letters in 2 words give S = Int(100 x (43 / 2.8) / 2) = 767. The formula then takes away
    // 0.85 x 767 = 651.95 from 206.84, far below zero.
    const CutText c = cut(u"Anticonstitutionnellement extraordinairement."_s);
    EXPECT_EQ(text_information(c.tokens, c.shown, c.counts).readability, 0);
}

TEST(TextInformation, WordsPerSentenceHasOneDecimal)
{
    struct Case {
        int tokens;
        int sentences;
        QString shown;
    };
    // The average is (tokens - 1) / 2 divided by the sentences, so an even number of tokens leaves
    // a half word: 22 tokens give 10.5. Halves are rounded up, 1.75 to 1,8 and 5.25 to 5,3, and
    // the decimal sign is the French comma.
    const std::vector<Case> cases {
        {8, 2, u"1,8"_s},   // 3.5 / 2 = 1.75
        {7, 3, u"1,0"_s},   // 3 / 3
        {22, 2, u"5,3"_s},  // 10.5 / 2 = 5.25
        {61, 3, u"10,0"_s}, // 30 / 3
        {12, 7, u"0,8"_s},  // 5.5 / 7 = 0.7857
    };
    for (const Case& c : cases) {
        TextCounts counts;
        counts.sentence_count = static_cast<std::int16_t>(c.sentences);
        // This average depends on how many tokens there are and not on what they say, so the same
        // letter fills the list.
        const TokenList tokens = list_of(QStringList(c.tokens, u"a"_s));
        EXPECT_EQ(text_information(tokens, QString(), counts).words_per_sentence, c.shown)
            << c.tokens << " tokens, " << c.sentences << " sentences";
    }
}

// A text without sentence (or without token) has figures of 0 instead of a division
// by zero.
TEST(TextInformation, ZeroDivisorGivesZero)
{
    // Without a terminator the text has no sentence, yet its words are still counted. Only the two
    // figures that divide by the sentences fall to 0.
    const CutText c = cut(u"pas de phrase"_s);
    ASSERT_EQ(c.counts.sentence_count, 0);
    const TextInformation info = text_information(c.tokens, c.shown, c.counts);
    EXPECT_EQ(info.words, 3);
    EXPECT_EQ(info.words_per_sentence, u"0,0"_s);
    EXPECT_EQ(info.readability, 0);

    // The opposite case: there is a sentence but no word, and the readability also divides by the
    // number of words.
    TextCounts one_sentence;
    one_sentence.sentence_count = 1;
    const TextInformation empty = text_information(TokenList(), QString(), one_sentence);
    EXPECT_EQ(empty.words, 0);
    EXPECT_EQ(empty.words_per_sentence, u"0,0"_s);
    EXPECT_EQ(empty.readability, 0);
}

TEST(Dictionary, EntriesCountOccurrencesInTextOrder)
{
    const CutText c = cut(u"Le chien et le chat. Le chat dort."_s);
    // The fields are word, frequency and length, all as text, in the order of first appearance. A
    // word met once has the frequency " 1" with a leading space, but a repeated one has "2" or "3"
    // without it; one-digit lengths are padded. The alphabetical lines show this difference as it
    // is.
    const QList<DictionaryEntry> expected {
        {u"LE"_s, u"3"_s, u" 2"_s},
        {u"CHIEN"_s, u" 1"_s, u" 5"_s},
        {u"ET"_s, u" 1"_s, u" 2"_s},
        {u"CHAT"_s, u"2"_s, u" 4"_s},
        {u"DORT"_s, u" 1"_s, u" 4"_s},
    };
    EXPECT_EQ(build_dictionary(c.tokens, true), expected);
}

TEST(Dictionary, CapitalsMergeCaseAndDropTheTOfInvertedPronouns)
{
    // The flag of build_dictionary decides two things at once. With true, "Le" and "le" become one
    // entry counted twice and the "t" of "va-t-il" is left out; with false, the two spellings stay
    // apart and "t" is listed like a word.
    const CutText c = cut(u"Le loup va-t-il voir le renard ? Été."_s);
    const QStringList upper
        = dictionary_lines(build_dictionary(c.tokens, true), DictionaryMode::frequence);
    EXPECT_EQ(upper,
        (QStringList {u"01 ÉTÉ"_s, u"01 IL"_s, u"01 LOUP"_s, u"01 RENARD"_s, u"01 VA"_s,
            u"01 VOIR"_s, u"02 LE"_s}));

    const QStringList as_written
        = dictionary_lines(build_dictionary(c.tokens, false), DictionaryMode::frequence);
    EXPECT_EQ(as_written,
        (QStringList {u"01 Été"_s, u"01 il"_s, u"01 le"_s, u"01 Le"_s, u"01 loup"_s, u"01 renard"_s,
            u"01 t"_s, u"01 va"_s, u"01 voir"_s}));
}

// A hyphen standing alone gives empty words: they are no entry of the list.
TEST(Dictionary, EmptyWordsAreNotListed)
{
    // Ten tokens, three of them empty: one on each side of the hyphen and one between the last
    // space and the dot. Neither these nor the marks may become entries.
    const TokenList tokens = list_of({u"oui"_s, u" "_s, QString(), u"-"_s, QString(), u" "_s,
        u"non"_s, u" "_s, QString(), u"."_s});
    const QList<DictionaryEntry> entries = build_dictionary(tokens, true);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).word, u"OUI"_s);
    EXPECT_EQ(entries.at(1).word, u"NON"_s);
}

TEST(Dictionary, FrequenciesOnTwoDigitsSortAsNumbers)
{
    QStringList words;
    for (int i = 0; i < 12; ++i)
        words.append(u"le"_s);
    for (int i = 0; i < 9; ++i)
        words.append(u"un"_s);
    words.append(u"chat"_s);
    const QStringList lines
        = dictionary_lines(build_dictionary(words_list(words), true), DictionaryMode::frequence);
    // The leading zero makes the order of the text and of the numbers agree; without it "12" would
    // sort before "9".
    EXPECT_EQ(lines, (QStringList {u"01 CHAT"_s, u"09 UN"_s, u"12 LE"_s}));
}

TEST(Dictionary, LineFormatsOfTheThreeModes)
{
    const QString longest = u"anticonstitutionnellement"_s; // 25 letters, the longest word
    const TokenList tokens = words_list({longest, u"chat"_s, longest});
    const QList<DictionaryEntry> entries = build_dictionary(tokens, false);
    // The word is padded to 25 characters, here 4 letters and 21 spaces, and the frequency follows
    // as stored. The longest word fills that width, so its "2" touches the last letter.
    EXPECT_EQ(dictionary_lines(entries, DictionaryMode::alpha),
        (QStringList {longest + u"2"_s, u"chat"_s + QString(21, u' ') + u" 1"_s}));
    EXPECT_EQ(dictionary_lines(entries, DictionaryMode::frequence),
        (QStringList {u"01 chat"_s, u"02 "_s + longest}));
    EXPECT_EQ(dictionary_lines(entries, DictionaryMode::longueur),
        (QStringList {u"04 chat"_s, u"25 "_s + longest}));
}

// French order: accented letters next to their plain letter, small letters before
// capitals, a padded word before a longer one that starts with it.
TEST(Dictionary, AlphabeticalOrderIsFrench)
{
    const TokenList tokens = words_list({u"zèbre"_s, u"été"_s, u"chaton"_s, u"Le"_s, u"chat"_s,
        u"arbre"_s, u"Élan"_s, u"le"_s, u"école"_s, u"l'"_s});
    QStringList words;
    // An alphabetical line starts with the word padded to 25 characters, so cutting there and
    // trimming gives the word back without its frequency.
    for (const QString& line :
        dictionary_lines(build_dictionary(tokens, false), DictionaryMode::alpha))
        words.append(line.left(25).trimmed());
    // Accents do not move a word away from its plain letter: "école", "Élan", "été" sort as ecole,
    // elan, ete. By character code the accented letters would all come after "zèbre".
    EXPECT_EQ(words,
        (QStringList {u"arbre"_s, u"chat"_s, u"chaton"_s, u"école"_s, u"Élan"_s, u"été"_s, u"l'"_s,
            u"le"_s, u"Le"_s, u"zèbre"_s}));
}

TEST(Dictionary, SavedFileIsWindows1252WithCrLf)
{
    // Each line is closed by CR LF, the last one included, so an empty list gives no bytes at all
    // rather than a lone line break.
    EXPECT_EQ(
        dictionary_file_bytes({u"01 été"_s, u"02 le"_s}), QByteArray("01 \xE9t\xE9\r\n02 le\r\n"));
    EXPECT_TRUE(dictionary_file_bytes({}).isEmpty());
}

TEST(Dictionary, PrintHeader)
{
    RecordingPrinter printer;
    DictionaryPrintHeader header;
    header.text_name = u"loup.txt"_s;
    header.sort_caption = u"par ordre alphabétique"_s;
    header.alphabetical = true;
    // Half of 23 rounded up gives the 12 words of the header line; the number of different words
    // is the number of lines passed in, here 2.
    header.token_count = 23;
    const QStringList lines {u"a"_s, u"b"_s};
    EXPECT_TRUE(print_dictionary(lines, header, printer));
    const QStringList page = printer.page_text(1);
    // Rows up to index 6 are read below, so a shorter page must stop the test here.
    ASSERT_GE(page.size(), 7);
    EXPECT_EQ(page.at(1), u"     Liste des mots de loup.txt par ordre alphabétique (+fréquence)"_s);
    EXPECT_EQ(page.at(2), QString(79, u'_'));
    EXPECT_EQ(page.at(3), u"Nombre total de mots:  12 Mots différents:  2"_s);
    EXPECT_EQ(page.at(5), u"     a"_s);
    EXPECT_EQ(page.at(6), u"     b"_s);

    RecordingPrinter other;
    // The mention of the frequency is tied to the alphabetical flag and not to the caption, so
    // both have to be changed together.
    header.sort_caption = u"par fréquence croissante"_s;
    header.alphabetical = false;
    print_dictionary(lines, header, other);
    EXPECT_EQ(
        other.page_text(1).at(1), u"     Liste des mots de loup.txt par fréquence croissante"_s);
}

// On a page of 14 rows a column holds rows 5 to 9; columns stand 25 + the second line's
// length apart; a fourth column would pass the width, so page 2 starts at column 5.
TEST(Dictionary, PrintColumnsAndPages)
{
    QStringList lines;
    // The second line alone gets the extra "x". Its 5 characters set the column distance to 25 + 5
    // = 30, where the 4 characters of the first line would give 29.
    for (int i = 0; i < 17; ++i)
        lines.append(
            u"%1 m%2"_s.arg(i + 1, 2, 10, QLatin1Char('0')).arg(i == 1 ? u"x"_s : QString()));
    // lines: "01 m" (4 characters), "02 mx" (5), "03 m", ...
    RecordingPrinter printer(79, 14);
    DictionaryPrintHeader header;
    print_dictionary(lines, header, printer);

    // The first three printed items are the title, the rule and the totals, so the list starts at
    // the fourth.
    QList<PrintedItem> listed = printer.items().mid(3);
    ASSERT_EQ(listed.size(), 17);
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        const int page = i < 15 ? 1 : 2;
        const int column = i < 15 ? 5 + (i / 5) * 30 : 5;
        const int row = 5 + (i < 15 ? i % 5 : i - 15);
        EXPECT_EQ(listed.at(i).page, page);
        EXPECT_EQ(listed.at(i).row, row);
        EXPECT_EQ(listed.at(i).column, column);
        EXPECT_EQ(listed.at(i).text, lines.at(i));
    }

    // A list that exactly fills its columns leaves no empty page behind.
    RecordingPrinter full(79, 14);
    // 15 lines are exactly three columns of five, so a page break made right after the last line,
    // rather than before a next one, would show up here as a second page.
    print_dictionary(lines.mid(0, 15), header, full);
    EXPECT_EQ(full.page_count(), 1);
}

} // namespace
} // namespace dorvel
