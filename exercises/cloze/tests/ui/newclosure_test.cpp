// The cloze played in its window, offscreen, with a scripted random source: the text for
// reading, the boxes at "Commencer", typing, the verdicts, the two tutor hints, the clock's
// limit, the end steps with what they fold into the record, and the printed sheet.

#include "exercises/cloze/ui/newclosure.h"

#include "core/ui/reading_font.h"
#include "core/ui/window_look.h"

#include "exercises/frame/ui/text_canvas.h"
#include "exercises/hints/ui/aide_exo.h"
#include "pupils/result_slots.h"
#include "testsupport/layout_check.h"
#include "testsupport/modal.h"
#include "testsupport/window_test.h"
#include "text/text_display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// A mark drawn in a shade of its palette colour that reads on the white box: red and olive
// are darkened to 4.5:1.
bool drawn_as(const QColor& drawn, const QColor& mark)
{
    // Hue alone identifies the mark, since darkening a colour keeps its HSV hue and lowers its
    // value. Pure red on white has a contrast of about 4.0, so it has to be darkened to pass,
    // while (0, 128, 0) already passes at about 5.1 and can be compared directly, as the typing
    // test does.
    return drawn.hsvHue() == mark.hsvHue() && drawn.value() <= mark.value()
        && contrast_ratio(drawn, Qt::white) >= readable_contrast;
}

// Comparing std::string values makes gtest print readable UTF-8 text when a check fails, and lets
// accented literals be compared directly.
std::string str(const QString& s)
{
    return s.toStdString();
}

// A text of exactly n characters as stored, CR LF counted, with sentences.
QString text_of_length(qsizetype n)
{
    // 56 characters with the CR LF. For n = 299 six copies give 336, the cut leaves 298, which
    // ends on "Le petit chat gris", and the full stop makes 299.
    const QString line = u"Le petit chat gris dort sur le mur du jardin. Il rêve.\r\n"_s;
    QString out;
    while (out.size() < n)
        out += line;
    // The cut leaves room for the closing full stop, so the length is exact even when a word is
    // cut short. n has to be at least 1.
    out.truncate(n - 1);
    return out + u'.';
}

// 150 words "a", 300 tokens, 300 characters.
QString three_hundred_tokens()
{
    // 150 words, 149 spaces and the full stop make 300. Words and separators alternate, starting
    // with a word, and since each word is "a", a test can give a wrong answer by typing any other
    // letter.
    QString out;
    for (int i = 0; i < 150; ++i)
        out += (i > 0 ? u" "_s : QString()) + u"a"_s;
    return out + u"."_s;
}

// Fixture for the tests below. It gives each test a fresh pupil named Paul with two exercises done
// and a 320-character text, long enough for ten boxes; a test that needs another text calls load()
// again before opening the window.
class ClozeWindow : public test::ExerciseWindowTest<newclosure> {
protected:
    ClozeWindow()
        : ExerciseWindowTest(open_cloze)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        state.exercises_done = 2;
        load(text_of_length(320));
    }

    newclosure* open_and_start(bool tutor = false)
    {
        // The order matters: opening the window sets the tutor's tick from the pupil's cloze
        // average, so a choice made earlier would be overwritten. The tick then has to be in place
        // before "commencer" starts the run.
        newclosure* w = open();
        host.menu_action(u"tuteur"_s)->setChecked(tutor);
        click(u"commencer"_s);
        return w;
    }

    // Typed at the window, which sees every key first, as a pupil types.
    void type(const QString& text) { type_into(window, text); }

    // Valid only once "commencer" has been clicked, because run() is null until then.
    QString word(int box) const { return window->run()->choice().boxes.at(box).word; }
    int visible_boxes() const
    {
        // Goes through the full cloze_max_boxes widgets rather than the run's slots, so a box left
        // visible beyond the last slot is counted too. It also works before a run exists.
        int n = 0;
        for (int k = 0; k < cloze_max_boxes; ++k)
            n += window->box(k)->isVisibleTo(window) ? 1 : 0;
        return n;
    }

    // Types the word of the current box (or the given answer) and presses "Mot suivant".
    void answer(const QString& typed)
    {
        // In tutor mode a wrong answer opens a modal hint window and the click returns after it is
        // closed, so a test must register its on_next_modal handler before calling this.
        type(typed);
        click(u"Commande2"_s);
    }
    // Reads the word from the run's own choice, so it fits whatever words the random source led
    // to. The run must not be complete yet.
    void answer_right() { answer(word(window->run()->current_slot())); }
};

TEST_F(ClozeWindow, LoadShowsTheTextForReadingWithKeysLocked)
{
    // Set before open(), since the tutor's tick is decided while the window loads: 7 is below the
    // threshold of 8 and ticks it.
    average_of(state.pupil, ResultSlot::cloze) = 7;
    newclosure* w = open();
    EXPECT_EQ(str(w->objectName()), "newclosure");
    EXPECT_EQ(str(w->windowTitle()), "Closure: conte.txt");
    auto* texte = child<QPlainTextEdit>(u"Texte1"_s);
    EXPECT_EQ(texte->toPlainText(), display_form(state.text_content));
    EXPECT_EQ(texte->font().pointSize(), 14);
    EXPECT_TRUE(texte->isVisibleTo(w));
    EXPECT_TRUE(child(u"commencer"_s)->isVisibleTo(w));
    EXPECT_FALSE(child(u"Commande2"_s)->isVisibleTo(w));
    EXPECT_FALSE(child(u"SSPanel1"_s)->isVisibleTo(w));
    EXPECT_EQ(visible_boxes(), 0);
    EXPECT_EQ(str(child<QAbstractButton>(u"commande1"_s)->text()), "Fin");
    EXPECT_TRUE(child<QAbstractButton>(u"commande1"_s)->font().bold());
    EXPECT_EQ(str(child<QLabel>(u"Etiquette4"_s)->text()), "réponse(s)exacte(s):");
    EXPECT_EQ(str(child<QLabel>(u"Etiquette3"_s)->text()), "s");
    EXPECT_TRUE(child(u"newclosure_sc"_s)->isVisibleTo(w));
    EXPECT_TRUE(child(u"duree"_s)->isVisibleTo(w));
    EXPECT_TRUE(child(u"Etiquette2"_s)->isVisibleTo(w));
    EXPECT_TRUE(host.menu_action(u"tuteur"_s)->isChecked()) << "cloze average 7 is below 8";
    EXPECT_TRUE(w->help_action()->isEnabled());

    // Keys pressed during reading must neither start the run nor be kept for the first box; Enter
    // must not act as "commencer".
    type(u"abc"_s);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(w->run(), nullptr);
    EXPECT_FALSE(w->started());

    click(u"commencer"_s);
    EXPECT_FALSE(texte->isVisibleTo(w));
    EXPECT_FALSE(w->help_action()->isEnabled());
    EXPECT_FALSE(child(u"commencer"_s)->isVisibleTo(w));
    EXPECT_TRUE(child(u"Commande2"_s)->isVisibleTo(w));
    EXPECT_TRUE(child(u"SSPanel1"_s)->isVisibleTo(w));
}

// The text to read before "Commencer" fits the window at the frame's design size, the
// last line too: nothing hides under a scroll bar. A text that fits at its design size
// keeps it.
TEST_F(ClozeWindow, TheTextForReadingFitsTheWindowAtTheDesignSize)
{
    // A size of 0 marks a text that has to be shrunk to fit, for which the test checks the allowed
    // range instead of an exact size.
    struct Case {
        const char* file;
        double points; // the size it is shown at when it fits (12 or 14 points)
    };
    for (const Case c : {Case {"chaton.txt", 14}, Case {"dragon.txt", 12}, Case {"intro.txt", 12},
             Case {"cabane.txt", 0}, Case {"cm1/phare.txt", 0}, Case {"volcan.txt", 0}}) {
        SCOPED_TRACE(c.file);
        load(sample_text(QString::fromLatin1(c.file)));
        newclosure* w = open();
        // Lets pending layout and resize events run first; the scroll bar's range read below
        // depends on the final geometry.
        QCoreApplication::processEvents();
        auto* texte = child<QPlainTextEdit>(u"Texte1"_s);
        // A maximum of 0 means there is nothing to scroll to, so the last line is in view.
        EXPECT_EQ(texte->verticalScrollBar()->maximum(), 0) << "the whole text in sight";
        if (c.points > 0)
            EXPECT_EQ(texte->font().pointSizeF(), c.points);
        else
            EXPECT_GE(texte->font().pointSizeF(), ExerciseFrame::smallest_fitted_points);
        // Fitting may shrink the text but must not enlarge it beyond the size chosen from its
        // length.
        EXPECT_LE(texte->font().pointSizeF(), w->text_size());
        click(u"commande1"_s);
        // Lets the closed window go away before the next turn of the loop opens another.
        settle();
    }
}

TEST_F(ClozeWindow, TheTutorsCheckMarkGoesWithAGoodClozeAverage)
{
    // Ticked beforehand so that the check proves opening the window removes the tick; an average
    // of exactly 8 is already good enough.
    host.menu_action(u"tuteur"_s)->setChecked(true);
    average_of(state.pupil, ResultSlot::cloze) = 8;
    open();
    EXPECT_FALSE(host.menu_action(u"tuteur"_s)->isChecked());
}

// One row of the length table: the stored length in characters, CR included, with the box count
// and point size it must lead to.
struct SizeCase {
    qsizetype length;
    int boxes;
    int points;
};

TEST_F(ClozeWindow, TheStoredTextsLengthGivesFiveOrTenBoxesAndTheFontSize)
{
    // The rows sit on both sides of the two limits: 300 characters switch from five boxes to ten,
    // and 600 from 14 points to 12.
    for (const SizeCase c : {SizeCase {299, 5, 14}, SizeCase {300, 10, 14}, SizeCase {599, 10, 14},
             SizeCase {600, 10, 12}}) {
        SCOPED_TRACE(c.length);
        const QString text = text_of_length(c.length);
        ASSERT_EQ(text.size(), c.length);
        // A text box holds fewer characters: its line breaks lose their CR.
        load(text);
        // The 300-character text holds five CR LF pairs, so the text box shows 295 characters.
        // Counting those would give five boxes instead of ten, which is how this row catches a
        // length taken from the widget.
        newclosure* w = open_and_start();
        EXPECT_EQ(w->run()->slot_last() + 1, c.boxes);
        EXPECT_EQ(visible_boxes(), c.boxes);
        EXPECT_EQ(w->text_size(), c.points);
        EXPECT_EQ(w->box(0)->font().pointSize(), c.points);
        click(u"commande1"_s);
        settle();
    }
}

TEST_F(ClozeWindow, CoveredIndicesFollowTheFirstTokensKind)
{
    // Tokens alternate between words and separators. A text that opens with a word has its words
    // at even indices, hence start 4; one that opens with a quotation mark or spaces has them at
    // odd indices, hence 5 for the same draw and 1 for the lowest draw.
    const struct {
        QString text;
        double r;
        int start;
    } cases[] = {
        {text_of_length(400), 0.5, 4},
        {u"« "_s + text_of_length(400), 0.5, 5},
        {u"  "_s + text_of_length(400), 0.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.text.left(3)));
        load(c.text);
        // Queued before the window starts, because the draw that fixes the first covered word is
        // made when the run begins.
        random.push(c.r);
        newclosure* w = open_and_start();
        const ClozeChoice& choice = w->run()->choice();
        EXPECT_EQ(choice.pick_start, c.start);
        EXPECT_EQ(state.pick_start, c.start);
        EXPECT_EQ(state.pick_step, choice.pick_step);
        // The kind of the first token decides which parity the covered indices must have. A start
        // or a step of the wrong parity would cover a separator.
        const bool sep = state.first_token_kind == u"sep"_s;
        for (const ClozeBox& box : choice.boxes) {
            EXPECT_EQ(box.token_index % 2, sep ? 1 : 0);
            EXPECT_TRUE(state.tokens.is_word(box.token_index));
        }
        // Each box stands where the layout put its word, and its word is not drawn.
        const double scale = w->logicalDpiY() / 72.0;
        // The layout is in points and widgets are placed in pixels: at 96 dpi the factor is 96 /
        // 72, so a left edge of 90 points lands at 120 pixels. The tolerance of one pixel below
        // absorbs rounding.
        for (int k = 0; k <= w->run()->slot_last(); ++k) {
            const QRectF r = w->layout().boxes.at(k);
            EXPECT_NEAR(w->box(k)->x(), r.left() * scale, 1.0);
            EXPECT_TRUE(w->box(k)->text().isEmpty());
        }
        click(u"commande1"_s);
        settle();
    }
}

TEST_F(ClozeWindow, TypingKeepsToTheWordsLengthButAccentKeysAddBeyondIt)
{
    newclosure* w = open_and_start();
    QLabel* box = w->box(0);
    const QString covered = word(0);
    // The steps below need at least two letters: one remains after the two deletions, and the
    // first letter followed by "é" must still fit.
    ASSERT_GE(covered.size(), 2);
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(255, 255, 0)) << "box 0 yellow";

    // Punctuation and spaces are dropped and letters stop at the word's length: for a four-letter
    // word the box ends up holding "zzzz".
    type(u"zz?! zzzzzzzzzzzzzzzzzzzzzzzzzzzz"_s);
    EXPECT_EQ(str(box->text()), str(QString(covered.size(), u'z')));
    // The on-screen accent key is not bound by that length: "zzzz" becomes "zzzzê", five
    // characters for a four-letter word.
    child<QAbstractButton>(u"clavier1"_s)->click();
    EXPECT_EQ(str(box->text()), str(QString(covered.size(), u'z') + u"ê"_s));
    // Two deletions take the five characters down to three, one short of the word, which shows
    // that the added accent is removed like any other letter.
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClick(w, Qt::Key_Backspace);
    EXPECT_EQ(box->text().size(), covered.size() - 1);
    // The star replaces whatever was typed with the word's first letter: for "chat", "zzz" becomes
    // "c".
    type(u"*"_s);
    EXPECT_EQ(str(box->text()), str(covered.left(1)));
    // Sent with an unknown key code and the text "é", so the window has to go by the event's text
    // rather than its key code.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, u"é"_s, Qt::NoModifier);
    EXPECT_EQ(str(box->text()), str(covered.left(1) + u"é"_s));

    // Tab answers as "Mot suivant" does; Enter too.
    QTest::keyClick(w, Qt::Key_Tab);
    // Qt normally uses Tab to move the focus between widgets; the window has to take the key first
    // for it to count as an answer.
    EXPECT_EQ(w->run()->current_slot(), 1);
    EXPECT_EQ(str(box->text()), str(covered)) << "the true word once closed";
    EXPECT_TRUE(drawn_as(box->palette().color(QPalette::WindowText), QColor(255, 0, 0)));
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_TRUE(box->font().underline());
    type(word(1));
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(w->run()->current_slot(), 2);
    // Compared exactly, without drawn_as, because this green reads on white without darkening.
    EXPECT_EQ(w->box(1)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // One right answer out of ten boxes is worth one point; the wrong answer in box 0 added
    // nothing.
    EXPECT_EQ(str(child<QLabel>(u"newclosure_sc"_s)->text()), "1");
}

// A pupil's double click: the second click lands on the button that took the first one's
// place, and nothing typed is ever judged.
TEST_F(ClozeWindow, ADoubleClickAnswersNoBoxAndAnEmptyBoxStaysOpen)
{
    newclosure* w = open();
    // With the tutor off, a box wrongly judged empty would close and move current_slot(), which
    // the checks below would see, instead of opening a modal hint.
    host.menu_action(u"tuteur"_s)->setChecked(false);
    double_click(u"commencer"_s);
    ASSERT_TRUE(w->started());
    EXPECT_TRUE(shown(u"Commande2"_s));
    EXPECT_EQ(w->run()->current_slot(), 0) << "box 0 was not answered empty";
    EXPECT_EQ(w->box(0)->palette().color(QPalette::Window), QColor(255, 255, 0));

    // Enter, Tab and "Mot suivant" with nothing typed leave the box open.
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Tab);
    click(u"Commande2"_s);
    EXPECT_EQ(w->run()->current_slot(), 0);
    EXPECT_EQ(state.exercise_score, 0);
    EXPECT_EQ(w->box(0)->palette().color(QPalette::Window), QColor(255, 255, 0)) << "still open";

    // Once the interval is over "Mot suivant" takes clicks; a double click on it answers
    // the box typed and leaves the next one open.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    type(word(0));
    // The first click judges box 0. The second finds box 1 empty and must leave it open, so the
    // score stays at 1.
    double_click(u"Commande2"_s);
    EXPECT_EQ(w->run()->current_slot(), 1);
    EXPECT_EQ(state.exercise_score, 1);
    EXPECT_EQ(w->box(1)->palette().color(QPalette::Window), QColor(255, 255, 0));
}

TEST_F(ClozeWindow, FiveBoxesThreeRightOneNearScoreEight)
{
    // 299 characters give five boxes, so each is worth two of the ten points.
    load(text_of_length(299));
    // Set before the window opens; the near verdict expected in box 3 belongs to this setting.
    state.error_correction = 1;
    newclosure* w = open_and_start();
    answer_right();
    answer_right();
    answer_right();
    // Near: all letters there, one doubled.
    const QString covered = word(3);
    // Capitalises the first letter and leaves the rest, so "chat" is typed as "Chat", with the
    // word's own length. It differs from the covered word only if that word starts with a small
    // letter.
    answer(covered.left(1).toUpper() + covered.mid(1));
    EXPECT_TRUE(drawn_as(w->box(3)->palette().color(QPalette::WindowText), QColor(128, 128, 0)));
    answer(u"x"_s);
    EXPECT_TRUE(w->run()->complete());
    // Three right answers give 6 and the near one counts in full for 2 more, while "x" gives
    // nothing. Comprehension is this score times ten, hence 80.
    EXPECT_EQ(state.exercise_score, 8);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::cloze), 8);
    EXPECT_EQ(state.pupil.comprehension, 80);
    EXPECT_FALSE(child(u"Commande2"_s)->isVisibleTo(w));
    EXPECT_FALSE(w->clock().running());
}

// One row of the score table: the time the run takes, how many boxes are answered right, and the
// score and speed the pupil's record must then hold.
struct SpeedCase {
    const char* name;
    double seconds;
    int right;
    int score;
    std::int32_t speed;
};

TEST_F(ClozeWindow, ScoreAndSpeedOfACompleteRunGoIntoTheRecord)
{
    // 300 tokens; the pupil had a speed of 0 and no cloze yet.
    for (const SpeedCase c : {SpeedCase {"100 seconds, 7 right", 100, 7, 7, 10800},
             SpeedCase {"151 seconds, 10 right", 151, 10, 10, 0},
             SpeedCase {"at once: counted as 1 second", 0.2, 10, 10, 30000}}) {
        SCOPED_TRACE(c.name);
        // Folding adds to the record, so each row starts from a new one; otherwise the second row
        // would find a cloze count of 2 and an average mixed with the first row's score.
        state.pupil = new_pupil_record(u"Paul"_s);
        state.exercises_done = 0;
        state.results_dirty = false;
        load(three_hundred_tokens());
        newclosure* w = open_and_start();
        ASSERT_EQ(w->run()->slot_last(), 9);
        for (int k = 0; k < 10; ++k) {
            // The scripted clock moves just before the last answer, since that answer ends the run
            // and stops the clock. Time added later would not be measured.
            if (k == 9)
                clock.advance(c.seconds);
            // The right answers come first: with 7, boxes 0 to 6 are right and boxes 7 to 9 get
            // "b" where the word is "a".
            if (k < c.right)
                answer_right();
            else
                answer(u"b"_s);
        }
        EXPECT_EQ(state.exercise_score, c.score);
        EXPECT_EQ(state.pupil.speed, c.speed);
        EXPECT_EQ(average_of(state.pupil, ResultSlot::cloze), c.score);
        EXPECT_EQ(count_of(state.pupil, ResultSlot::cloze), 1);
        EXPECT_EQ(state.pupil.comprehension, c.score * 10);
        // The record is filled in two steps: the cloze score, speed and comprehension at the last
        // answer, then the exercise count, the readability and the dirty flag at "Fin".
        EXPECT_EQ(state.exercises_done, 0) << "counted at Fin";
        EXPECT_EQ(count_of(state.pupil, ResultSlot::readability), 0);

        click(u"commande1"_s);
        EXPECT_TRUE(state.results_dirty);
        EXPECT_EQ(state.exercises_done, 1);
        EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), 42);
        EXPECT_EQ(count_of(state.pupil, ResultSlot::readability), 1);
        settle();
        EXPECT_EQ(window, nullptr);
    }
}

TEST_F(ClozeWindow, AWrongAnswerInTutorModeBringsTheListThenThreeWords)
{
    newclosure* w = open_and_start(true);
    const QString right = word(0);
    // Every covered word is noted, duplicates included, because the hint must list each as many
    // times as it is covered.
    QStringList covered;
    for (const ClozeBox& b : w->run()->choice().boxes)
        covered.append(b.word);

    // First hint: every covered word, in random order; the pupil clicks the right one.
    QStringList listed;
    QString first_message;
    // Registered before the answer, because answer() does not return until the hint window is
    // closed. An ASSERT inside the handler leaves only the handler, so the rest of the test still
    // runs.
    test::on_next_modal([&](QWidget* modal) {
        auto* list = qobject_cast<aide_exo*>(modal);
        ASSERT_NE(list, nullptr);
        first_message = list->message()->text();
        for (int i = 0; i < hint_word_labels; ++i) {
            if (list->word_label(i)->isVisibleTo(list))
                listed.append(hint_label_word(list->word_label(i)->text()));
        }
        const qsizetype at = listed.indexOf(right);
        ASSERT_GE(at, 0);
        QTest::mouseClick(list->word_label(int(at)), Qt::LeftButton);
    });
    answer(u"xy"_s);
    EXPECT_EQ(str(first_message), str(strings[Str::pas_bonne_reponse_liste]));
    // Sorting both lists makes the comparison independent of the random order while still noticing
    // a missing, extra or repeated word.
    QStringList sorted_listed = listed;
    sorted_listed.sort();
    covered.sort();
    EXPECT_EQ(sorted_listed, covered);
    EXPECT_EQ(w->run()->current_slot(), 0) << "the box stays current";
    EXPECT_EQ(str(w->box(0)->text()), str(right));
    EXPECT_EQ(str(state.transfert), str(right));
    // Clicking a word in the hint only fills the box; it is judged when "Mot suivant" is pressed,
    // and still earns its point.
    click(u"Commande2"_s);
    EXPECT_TRUE(drawn_as(
        w->box(0)->palette().color(QPalette::WindowText), palette_colour(MarkColour::green)));
    EXPECT_EQ(state.exercise_score, 1);

    // Box 1: wrong, the list left with "ok", wrong again: three words, the right one
    // among them; wrong a third time closes the box in red.
    test::on_next_modal([&](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    });
    answer(u"xy"_s);
    // Leaving the list without choosing empties the box, so the next answer starts from nothing
    // instead of being added to "xy".
    EXPECT_EQ(str(w->box(1)->text()), "");
    QStringList three;
    QString second_message;
    int second_height = 0;
    test::on_next_modal([&](QWidget* modal) {
        auto* list = qobject_cast<aide_exo*>(modal);
        second_message = list->message()->text();
        second_height = list->height();
        for (int i = 0; i < hint_word_labels; ++i) {
            if (list->word_label(i)->isVisibleTo(list))
                three.append(hint_label_word(list->word_label(i)->text()));
        }
        QTest::mouseClick(modal->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    });
    answer(u"xy"_s);
    EXPECT_EQ(str(second_message),
        "Non! Tu t'es encore trompé! Voici 3 mots, la réponse est parmi eux. Clique-la!");
    EXPECT_LT(second_height, aide_exo::window_height) << "3500 twips: a shorter window";
    EXPECT_EQ(three.size(), 3);
    EXPECT_TRUE(three.contains(word(1)));
    EXPECT_EQ(w->run()->current_slot(), 1);
    answer(u"xy"_s);
    EXPECT_EQ(w->run()->current_slot(), 2);
    EXPECT_TRUE(drawn_as(
        w->box(1)->palette().color(QPalette::WindowText), palette_colour(MarkColour::red)));
    // The hint level belongs to the current box: after box 1 closes, a first mistake in box 2
    // would bring the full list again.
    EXPECT_EQ(w->run()->hint_level(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// After the last box only "Fin" keeps the results: the window says so and "Fin" stands
// out in yellow; before it, neither.
TEST_F(ClozeWindow, TheLastAnswerShowsTheEndAndHighlightsFin)
{
    load(text_of_length(299));
    newclosure* w = open_and_start();
    // Taken from the window itself, so the later checks compare with the button's real ordinary
    // colour instead of assuming one.
    const QColor plain_fin = drawn_colour(u"commande1"_s);
    EXPECT_NE(plain_fin, QColor(255, 255, 0));
    for (int k = 0; k < 4; ++k)
        answer_right();
    EXPECT_FALSE(shown(u"fin_exercice"_s));
    EXPECT_EQ(drawn_colour(u"commande1"_s), plain_fin);
    answer_right();
    ASSERT_TRUE(w->run()->complete());
    EXPECT_TRUE(shown(u"fin_exercice"_s));
    EXPECT_EQ(str(label(u"fin_exercice"_s)), "Bravo ! Clique sur Fin pour garder tes résultats.");
    EXPECT_EQ(drawn_colour(u"commande1"_s), QColor(255, 255, 0));
    EXPECT_FALSE(shown(u"SSPanel1"_s)) << "nothing more to type";
    EXPECT_EQ(state.results_dirty, 0) << "kept at Fin";
    click(u"commande1"_s);
    EXPECT_EQ(state.results_dirty, 1);
}

TEST_F(ClozeWindow, TheTickAfter900SecondsEndsTheExerciseAsFinDoes)
{
    newclosure* w = open_and_start();
    answer_right();
    QSignalSpy closed(w, &ExerciseFrame::closed);
    // Exactly 900 seconds is still allowed; the exercise ends at the first tick past it, here at
    // 901.
    clock.advance(900);
    w->clock().tick();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(str(child<QLabel>(u"duree"_s)->text()), "900");
    clock.advance(1);
    w->clock().tick();
    EXPECT_EQ(prompter.texts(), QStringList {u"Le temps est écoulé : l'exercice est fini."_s})
        << "the pupil is told why the window closes";
    EXPECT_EQ(closed.count(), 1);
    // Leaving an unfinished run still marks the results as changed once a box was right, although
    // the cloze average takes nothing from it.
    EXPECT_TRUE(state.results_dirty) << "one right answer counted so far";
    EXPECT_EQ(count_of(state.pupil, ResultSlot::cloze), 0) << "the run was not complete";
    EXPECT_EQ(state.exercises_done, 3);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::readability), 1);
    EXPECT_TRUE(host.text_box()->isVisibleTo(host.main_widget()));
    EXPECT_TRUE(host.strip_shown());
    settle();
    EXPECT_EQ(window, nullptr);
}

TEST_F(ClozeWindow, ALimitTickUnderTheHintWindowWaitsForIt)
{
    newclosure* w = open_and_start(true);
    // Recorded inside the handler, since the tick arrives while the hint window is open and its
    // effect can only be seen there.
    bool alive_under_hint = false;
    test::on_next_modal([&](QWidget* modal) {
        clock.advance(950);
        w->clock().tick();
        alive_under_hint = w->started() && modal->isVisible();
        QTest::mouseClick(modal->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    });
    answer(u"xy"_s);
    EXPECT_TRUE(alive_under_hint);
    // The exercise has not ended when answer() returns, so the count is still the initial 2. The
    // ending comes once the event loop runs again, which the wait below allows.
    EXPECT_EQ(state.exercises_done, 2);
    QTest::qWait(50);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(state.exercises_done, 3);
}

TEST_F(ClozeWindow, FinBeforeCommencerFoldsOnlyTheReadabilityAndTheCount)
{
    open();
    // Ticked so that the missing verdict can only be due to the run never having started.
    host.menu_action(u"tuteur"_s)->setChecked(true);
    // Copied after opening, so that the comparison covers just what "Fin" changes.
    const PupilRecord before = state.pupil;
    QSignalSpy tutor(window.data(), &ExerciseFrame::tutor_verdict_requested);
    click(u"commande1"_s);
    EXPECT_EQ(tutor.count(), 0);
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(state.exercises_done, 3);
    // Comparing the whole record, not just two fields, catches any other value that leaving early
    // might alter.
    PupilRecord expected = before;
    average_of(expected, ResultSlot::readability) = 42;
    count_of(expected, ResultSlot::readability) = 1;
    EXPECT_EQ(state.pupil, expected);
    EXPECT_FALSE(host.advice_timer()->isActive());
    settle();
    EXPECT_EQ(window, nullptr);
}

TEST_F(ClozeWindow, TheTutorsVerdictFollowsACompleteRunAndStartsTheAdviceTimer)
{
    load(three_hundred_tokens());
    newclosure* w = open_and_start(true);
    for (int k = 0; k < 10; ++k) {
        if (k == 9)
            clock.advance(50);
        answer_right();
    }
    std::int32_t speed = 0;
    std::int16_t percent = 0;
    bool covered = false;
    // The values are read while the signal is being emitted, the moment a listener would use them.
    // Having w as context ends the connection with the window, so the handler cannot outlive the
    // local variables it refers to.
    QObject::connect(w, &ExerciseFrame::tutor_verdict_requested, w, [&]() {
        speed = state.exercise_speed;
        percent = state.exercise_percent;
        covered = w->cover()->isVisible();
    });
    click(u"commande1"_s);
    // 32400, the speed of this exercise as kept in the state, not the speed folded into the
    // pupil's record.
    EXPECT_EQ(speed, 3 * 10800);
    EXPECT_EQ(percent, 100);
    EXPECT_TRUE(covered);
    EXPECT_TRUE(host.advice_timer()->isActive());
}

TEST_F(ClozeWindow, WithoutTheTutorNoVerdictAndNoAdviceTimer)
{
    newclosure* w = open_and_start(false);
    for (int k = 0; k < 10; ++k)
        answer_right();
    // Created after the answers but before "Fin", the step that asks for the verdict in the
    // tutor's case.
    QSignalSpy tutor(w, &ExerciseFrame::tutor_verdict_requested);
    click(u"commande1"_s);
    EXPECT_EQ(tutor.count(), 0);
    EXPECT_FALSE(host.advice_timer()->isActive());
    EXPECT_EQ(count_of(state.pupil, ResultSlot::readability), 1);
}

TEST_F(ClozeWindow, AShortTextIsAnsweredInItsOneBoxAndAFlawlessRunScoresTen)
{
    load(u"Le chat dort sur le mur."_s); // 12 tokens: a step of 0, one word covered
    newclosure* w = open_and_start(true);
    EXPECT_EQ(visible_boxes(), 1);
    answer_right();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(w->run()->complete());
    EXPECT_FALSE(child(u"Commande2"_s)->isVisibleTo(w));
    // The score is relative to the number of boxes: one right answer out of one is worth the full
    // ten points.
    EXPECT_EQ(state.exercise_score, 10);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::cloze), 10);
    EXPECT_EQ(state.pupil.comprehension, 100);
}

TEST_F(ClozeWindow, TheSheetPrintsEachCoveredWordAsAGapOfItsLength)
{
    // The printing option is ticked before the window opens, yet the icon appears only after
    // "commencer", because the gaps to print exist only once the words have been chosen.
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    load(u"Le chat de la voisine dort sur le mur du jardin, au soleil. Il rêve d'une souris "
         u"grise qui court dans l'herbe haute du pré."_s);
    newclosure* w = open();
    EXPECT_FALSE(w->print_icon()->isVisibleTo(w));
    click(u"commencer"_s);
    ASSERT_TRUE(w->print_icon()->isVisibleTo(w));
    w->print_icon()->click();
    ASSERT_EQ(printers.job_count(), 1);
    EXPECT_FALSE(w->print_icon()->isVisibleTo(w)) << "one sheet per run";

    QString expected_flow;
    // Rebuilds the expected text token by token: a covered word gives its gap, and any other
    // token, for which cloze_sheet_gap returns nothing, is written as it stands.
    for (qsizetype i = 0; i < state.tokens.count(); ++i) {
        const std::optional<QString> gap = cloze_sheet_gap(w->run()->choice(), i);
        expected_flow += gap.value_or(written_token(state.tokens, i));
    }
    const QStringList page = printers.last_job().page_text(1);
    ASSERT_GE(page.size(), 8);
    EXPECT_EQ(str(page.at(1)), str(QString(78, u'_').prepend(u' ')));
    EXPECT_EQ(str(page.at(3)), " Trouve les mots qui manquent dans le texte.");
    EXPECT_EQ(str(page.at(4)), str(page.at(1)));
    // The flow from row 6, double-spaced, wrapped before column 74.
    QString printed;
    // Text stands on the even rows from 6 on, with blank rows between. The line wrap takes the
    // place of a space, so one is put back at each join before comparing with the unwrapped text.
    for (int row = 6; row < page.size(); row += 2) {
        EXPECT_LT(page.at(row).trimmed().size(), 79);
        printed += (row > 6 ? u" "_s : QString()) + page.at(row).trimmed();
        // The last line of text may end the page, so a blank row after it is not required.
        EXPECT_TRUE(row + 1 >= page.size() || page.at(row + 1).trimmed().isEmpty());
    }
    EXPECT_EQ(str(printed), str(expected_flow));
    EXPECT_TRUE(printed.contains(u"d'une souris"_s) && printed.contains(u"l'herbe"_s))
        << "printed as the cloze draws it, without a space after the apostrophe";
    EXPECT_EQ(str(page.at(0)), " Nom : ______________________________");
    EXPECT_GE(page.size(), 9) << "the text wraps onto a second line";
}

// At the frame's design size and larger: loaded, started, and once every box is answered.
TEST_F(ClozeWindow, NothingOverlapsOrIsCutAtTheDesignSizeAndLarger)
{
    // The texts cover five boxes at 14 points, a long text of ten boxes at 12, and a sample that
    // has to be shrunk for reading.
    for (const QString& text :
        {text_of_length(299), text_of_length(1650), sample_text(u"volcan.txt"_s)}) {
        SCOPED_TRACE(text.size());
        load(text);
        newclosure* w = open();
        test::expect_sound_layout(w);
        click(u"commencer"_s);
        test::expect_sound_layout(w);
        // Ends because each right answer closes one box; right answers bring no hint window, so
        // the loop also works if the tutor was ticked on opening.
        while (!w->run()->complete())
            answer_right();
        test::expect_sound_layout(w);
        click(u"commande1"_s);
        settle();
    }
}

TEST_F(ClozeWindow, TheReadingRulerLightsTheDrawnLineUnderThePointerOnlyWhileChosen)
{
    open_and_start();
    auto* canvas = window->findChild<TextCanvas*>();
    ASSERT_NE(canvas, nullptr);
    // Sends the move straight to the canvas, so the result does not depend on where the real
    // pointer is.
    const auto move_to = [canvas](int y) {
        const QPointF at(20, y);
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
    };
    // The first line is drawn 6 pixels under the canvas's top.
    const int first_line = 6 + 3;
    move_to(first_line);
    EXPECT_EQ(canvas->lit_line(), -1);

    set_reading_display({ReadingFace::usual, true});
    EXPECT_EQ(canvas->lit_line(), 0);
    // A point below the canvas lies on no line, so the light must go out rather than stay on the
    // nearest one.
    move_to(canvas->height() + 40);
    EXPECT_EQ(canvas->lit_line(), -1);
    move_to(first_line);
    EXPECT_EQ(canvas->lit_line(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(canvas, &leave);
    EXPECT_EQ(canvas->lit_line(), -1);
    // The reading display is set through a free function, not on this window, so it is put back to
    // its defaults for the tests that follow.
    set_reading_display({});
}

TEST_F(ClozeWindow, ARightClickOnTheTextForReadingSaysItIsProtected)
{
    open();
    auto* texte = child<QPlainTextEdit>(u"Texte1"_s);
    // Mouse events of a QPlainTextEdit arrive at its viewport, so the click goes there and not to
    // the widget itself.
    QTest::mouseClick(texte->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(prompter.texts(), QStringList {u"Texte protégé!"_s});
}

} // namespace
} // namespace dorvel
