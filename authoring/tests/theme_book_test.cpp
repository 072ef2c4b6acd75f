/*
 * Checks how ThemeBook edits lists of words, one list to a theme, and how those lists reach a file
 * and a printer. The main test runs rows of small closures on a book and compares both words() and
 * file_lists(), because the list on show is only stored by an accepted move or save. The other
 * tests load raw lines to see them brought to one form, write a book to a file and read it back,
 * and print lists on a recording printer whose pages can be read as text.
 */
#include "authoring/theme_book.h"

#include "formats/theme_file.h"
#include "platform/recording_printer.h"
#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {
namespace {

// The words of a theme: its name, then w1, w2 ... up to count words in all.
QStringList words_of(const QString& name, int count)
{
    // The name is itself the first word and counts: words_of("t1", 3) gives t1, t1m1, t1m2.
    QStringList words {name};
    for (int i = 1; i < count; ++i)
        words.append(name + u'm' + QString::number(i));
    return words;
}

// A book of themes t1, t2 ... of twelve words each, as a file opens it.
ThemeBook book_of(int themes)
{
    // Twelve words is the shortest list the book lets go of, as the rows with 11 and 12 show, so
    // moves in these books are not refused until a row removes a word.
    QStringList lists;
    for (int k = 1; k <= themes; ++k)
        lists.append(theme_line(words_of(u"t"_s + QString::number(k), 12)));
    ThemeBook book;
    book.load(lists);
    return book;
}

// With the default count this is the very line book_of() loads for that name, so rows can compare
// it with file_lists(). Rows that add a word chop the closing blank and append " neuf ", which
// gives the line with one word more.
QString line_of(const QString& name, int count = 12)
{
    return theme_line(words_of(name, count));
}

TEST(ThemeBook, ActionsGiveTheStoredThemesOfTheRules)
{
    using Step = std::function<ThemeCheck(ThemeBook&)>;
    auto add = [](QString typed) {
        // The text is captured by copy, because the step runs long after this call has returned.
        // add() gives no check to pass on, so the step reports ok and a row ending with it can
        // only expect ok.
        return Step([typed](ThemeBook& b) {
            b.add(typed);
            return ThemeCheck::ok;
        });
    };
    auto replace = [](int index, QString typed) {
        return Step([index, typed](ThemeBook& b) {
            b.replace(index, typed);
            return ThemeCheck::ok;
        });
    };
    auto remove = [](int index) {
        return Step([index](ThemeBook& b) {
            b.remove(index);
            return ThemeCheck::ok;
        });
    };
    const Step next = [](ThemeBook& b) { return b.next(); };
    const Step previous = [](ThemeBook& b) { return b.previous(); };
    const Step new_theme = [](ThemeBook& b) { return b.new_theme(); };
    const Step remove_theme = [](ThemeBook& b) {
        b.remove_theme();
        return ThemeCheck::ok;
    };
    const Step save = [](ThemeBook& b) { return b.check_save(); };
    // One add() for each word, so typed_words(11) is eleven steps and leaves a list one word too
    // short.
    auto typed_words = [&](int count) {
        QList<Step> steps;
        for (const QString& w : words_of(u"fruit"_s, count))
            steps.append(add(w));
        return steps;
    };
    // Lets a row join a computed list of steps with a few written in braces, which become a
    // QList<Step> through the parameter type.
    auto then = [](QList<Step> steps, const QList<Step>& more) { return steps + more; };
    // Both ends are included: lines(3, 5) gives three lines.
    auto lines = [](int from, int to) {
        QStringList l;
        for (int k = from; k <= to; ++k)
            l.append(line_of(u"t"_s + QString::number(k)));
        return l;
    };

    struct Case {
        const char* name;
        ThemeBook start;
        QList<Step> steps;
        ThemeCheck last; // what the last step said
        int current;
        // The list on show, which can be ahead of the stored one: after add("seul") it holds one
        // word while stored still has a single empty line.
        QStringList words;
        QStringList stored; // file_lists() afterwards
    };
    // The replacing row, step by step: "a b c" becomes a x y c when word 1 is replaced by "x, y",
    // then nom x y c. Index 9 is past the end and ";" holds no word, so the last two steps change
    // nothing. Deleting theme 2 keeps the number 2 and shows the old theme 3, but deleting the
    // last theme goes to theme 1.
    const Case cases[] = {
        {"a list of 11 words cannot be left", ThemeBook(), then(typed_words(11), {new_theme}),
            ThemeCheck::too_short, 1, words_of(u"fruit"_s, 11), {QString()}},
        {"with 12 it can", ThemeBook(), then(typed_words(12), {new_theme}), ThemeCheck::ok, 2, {},
            {line_of(u"fruit"_s), QString()}},
        {"a short list stays where it is", book_of(3), {remove(0), next}, ThemeCheck::too_short, 1,
            words_of(u"t1"_s, 12).mid(1), lines(1, 3)},
        {"the next after the last is the first", book_of(3), {previous, next}, ThemeCheck::ok, 1,
            words_of(u"t1"_s, 12), lines(1, 3)},
        {"the previous before the first is the last", book_of(3), {previous}, ThemeCheck::ok, 3,
            words_of(u"t3"_s, 12), lines(1, 3)},
        {"new theme while on theme 2 of 5 stores theme 2 in place and shows theme 6, empty",
            book_of(5), {next, add(u"neuf"_s), new_theme}, ThemeCheck::ok, 6, {},
            lines(1, 1) + QStringList {line_of(u"t2"_s).chopped(1) + u" neuf "_s} + lines(3, 5)
                + QStringList {QString()}},
        {"new theme with 49 themes does nothing", book_of(49), {previous, new_theme},
            ThemeCheck::full, 49, words_of(u"t49"_s, 12), lines(1, 49)},
        {"with 49 themes no word is added", book_of(49), {add(u"neuf"_s)}, ThemeCheck::ok, 1,
            words_of(u"t1"_s, 12), lines(1, 49)},
        {"deleting the last theme shows theme 1", book_of(5), {previous, remove_theme},
            ThemeCheck::ok, 1, words_of(u"t1"_s, 12), lines(1, 4)},
        {"deleting theme 2 moves the next ones up", book_of(5), {next, remove_theme},
            ThemeCheck::ok, 2, words_of(u"t3"_s, 12), lines(1, 1) + lines(3, 5)},
        {"deleting the only theme does nothing", ThemeBook(), {add(u"seul"_s), remove_theme},
            ThemeCheck::ok, 1, {u"seul"_s}, {QString()}},
        {"typed separators cut words: a comma or a quote never reaches a list", ThemeBook(),
            {add(u"pomme, poire"_s), add(u"\"cerise\";noix"_s), add(u",,, ."_s), add(u""_s)},
            ThemeCheck::ok, 1, {u"pomme"_s, u"poire"_s, u"cerise"_s, u"noix"_s}, {QString()}},
        {"apostrophes and hyphens stay in words", ThemeBook(), {add(u"grand-père l'été"_s)},
            ThemeCheck::ok, 1, {u"grand-père"_s, u"l'été"_s}, {QString()}},
        {"replacing puts the typed words in the word's place", ThemeBook(),
            {add(u"a b c"_s), replace(1, u"x, y"_s), replace(0, u"nom"_s), replace(9, u"z"_s),
                replace(2, u";"_s)},
            ThemeCheck::ok, 1, {u"nom"_s, u"x"_s, u"y"_s, u"c"_s}, {QString()}},
        {"removing a word", ThemeBook(), {add(u"a b c"_s), remove(1), remove(5)}, ThemeCheck::ok, 1,
            {u"a"_s, u"c"_s}, {QString()}},
        {"a file of 3 themes is not saved", book_of(3), {save}, ThemeCheck::too_few_themes, 1,
            words_of(u"t1"_s, 12), lines(1, 3)},
        {"nor one whose current list is short", book_of(4), {remove(0), save},
            ThemeCheck::too_short, 1, words_of(u"t1"_s, 12).mid(1), lines(1, 4)},
        {"a save stores the list first", book_of(4), {add(u"neuf"_s), save}, ThemeCheck::ok, 1,
            words_of(u"t1"_s, 12) + QStringList {u"neuf"_s},
            QStringList {line_of(u"t1"_s).chopped(1) + u" neuf "_s} + lines(2, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are const and the steps change the book, so each row works on its own copy.
        ThemeBook book = c.start;
        ThemeCheck last = ThemeCheck::ok;
        for (const Step& step : c.steps)
            last = step(book);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(book.current_theme(), c.current);
        EXPECT_EQ(book.words(), c.words);
        // The name is not kept apart: it is the first word of the list, so replacing or removing
        // word 0 renames the theme.
        EXPECT_EQ(book.theme_name(), c.words.isEmpty() ? QString() : c.words.first());
        EXPECT_EQ(book.file_lists(), c.stored);
        // A theme just opened and still empty counts too; it appears in file_lists() as an empty
        // line.
        EXPECT_EQ(book.theme_count(), c.stored.size());
    }
}

TEST(ThemeBook, AFileReadIsKeptInTheLineFormAndBoundedTo49Themes)
{
    ThemeBook book;
    book.load({u"\"x\" y ,z "_s, u""_s, u"fruit pomme "_s});
    // A stored line starts with two blanks, has one between words and one at the end, whatever
    // separators came in. The empty line stays as an empty theme, so the themes after it keep
    // their numbers.
    EXPECT_EQ(book.file_lists(), (QStringList {u"  x y z "_s, QString(), u"  fruit pomme "_s}));
    EXPECT_EQ(book.words(), (QStringList {u"x"_s, u"y"_s, u"z"_s}));

    QStringList thousand;
    for (int k = 0; k < 1000; ++k)
        thousand.append(line_of(u"t"_s + QString::number(k)));
    book.load(thousand);
    EXPECT_EQ(book.theme_count(), 49);

    book.load({});
    // A book is never without a theme: loading nothing leaves one empty theme to type in, and that
    // alone is not work to save.
    EXPECT_EQ(book.theme_count(), 1);
    EXPECT_FALSE(book.has_work());
    book.add(u"a"_s);
    EXPECT_TRUE(book.has_work());
}

TEST(ThemeBook, WhatTheEditorWritesTheGameReadsBack)
{
    ThemeBook book;
    // Four themes are the fewest that pass check_save(), as the rows with three and four show.
    const QStringList names {u"fruit"_s, u"habit"_s, u"famille"_s, u"météo"_s};
    for (const QString& name : names) {
        QStringList words = words_of(name, 12);
        words[3] = u"grand-père"_s;
        words[4] = u"l'été"_s;
        book.add(words.join(u", "_s));
        // new_theme() stores the list and opens the next one. After the last name it would leave a
        // fifth, empty theme in the file, so that list is left to check_save(), which stores it
        // too.
        if (name != names.last()) {
            ASSERT_EQ(book.new_theme(), ThemeCheck::ok);
        }
    }
    ASSERT_EQ(book.check_save(), ThemeCheck::ok);
    dorvel::test::TempProgramDir dir;
    ASSERT_TRUE(write_theme_file(dir.file(u"listea.itr"_s), book.file_lists()));
    const std::optional<QStringList> read = read_theme_file(dir.path(), u"listea.itr"_s);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), names.size());
    // Compares the words and not the raw lines. theme_text() counts themes from 1, the list read
    // from 0.
    for (int k = 0; k < names.size(); ++k)
        EXPECT_EQ(cut_theme_list(read->at(k)), cut_theme_list(book.theme_text(k + 1)));
    // Checked against a written text as well, since the loop would also pass if both sides had
    // lost the accent or the hyphen in the same way.
    EXPECT_EQ(cut_theme_list(read->at(0)).at(3), u"grand-père"_s);
}

TEST(ThemeBookPrint, ThemesAreNumberedAndBrokenAtABlankBeforeTheWidthLess25)
{
    // The width is 45, as the rule of 45 underscores below shows, so the words of a theme get 20
    // at most and the first list needs three lines.
    RecordingPrinter printer(45, 12);
    const QStringList lists {u"  fruit pomme poire cerise banane "_s, u"  mer "_s, u"  lac "_s};
    EXPECT_TRUE(print_theme_file(printer, u"/ecole/listea.itr"_s, lists));
    const QList<QStringList> pages = printer.pages_text();
    // The last empty line ends the page: no page is begun for nothing.
    ASSERT_EQ(pages.size(), 1);
    // The first line of the page is left out. Continued lines are indented by five blanks, which
    // puts their words under the first word after the number.
    EXPECT_EQ(pages[0].mid(1),
        (QStringList {u" Mots du fichier Intrus /ecole/listea.itr"_s, QString(45, u'_'),
            u" 1   fruit pomme"_s, u"     poire cerise"_s, u"     banane"_s, QString(),
            u" 2   mer"_s, QString(), u" 3   lac"_s}));
    EXPECT_EQ(printer.items().first().font_size, 10);

    // The same three lists twice make six themes. The fourth opens the second page, so the
    // numbering has to run on across pages.
    RecordingPrinter two_pages(45, 12);
    EXPECT_TRUE(print_theme_file(two_pages, {}, lists + lists));
    ASSERT_EQ(two_pages.page_count(), 2);
    EXPECT_EQ(two_pages.page_text(2).mid(1, 3),
        (QStringList {u" 4   fruit pomme"_s, u"     poire cerise"_s, u"     banane"_s}));
}

} // namespace
} // namespace dorvel::authoring
