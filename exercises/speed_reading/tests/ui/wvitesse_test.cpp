// Speed reading played in its window, offscreen, with a scripted random source and a fake
// clock: the words asked, clicks on the text judged on the stored text, the clock and its
// 600-second limit, what "Fin" records, and the refusal of a text with no long word.

#include "exercises/speed_reading/ui/wvitesse.h"

#include "pupils/result_slots.h"
#include "testsupport/layout_check.h"
#include "testsupport/window_test.h"
#include "text/text_display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

const QString story = u"« Le petit chat gris dort sur le mur du jardin.\r\nMaintenant il rêve "
                      u"d'une souris grise qui court dans l'herbe haute du pré. »"_s;

// 70 words: "Le", then "le" up to word 60, which is "pomme", then "le" again; 600 words
// before the asked ones when "pomme" is asked ten times.
QString seventy_words()
{
    QStringList words(70, u"le"_s);
    words[0] = u"Le"_s;
    words[60] = u"pomme"_s;
    return words.join(u' ') + u'.';
}

class SpeedReadingWindow : public test::ExerciseWindowTest<Wvitesse> {
protected:
    SpeedReadingWindow()
        : ExerciseWindowTest(open_speed_reading)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        state.exercises_done = 2;
        load(story);
    }

    // The r that asks the word at this token index.
    double r_for(qsizetype index) const
    {
        const qsizetype words = word_token_count(state.tokens, state.token_count);
        const qsizetype k = (index - state.tokens.first_word_index()) / 2;
        return (static_cast<double>(k) + 0.5) / static_cast<double>(words);
    }
    qsizetype index_of(const QString& word) const { return state.tokens.tokens().indexOf(word); }

    // Where the character at shown_offset of the text box is drawn.
    QPoint place_of(qsizetype shown_offset) const
    {
        QPlainTextEdit* box = window->text_box();
        QTextCursor cursor(box->document());
        cursor.setPosition(static_cast<int>(shown_offset));
        return box->cursorRect(cursor).center() + QPoint(1, 0);
    }
    // A pupil's click on the text, on the character at shown_offset.
    void click_text(qsizetype shown_offset, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window->text_box()->viewport(), button, {}, place_of(shown_offset));
    }
    qsizetype shown_offset_of(const QString& word) const
    {
        return display_form(state.text_content).indexOf(word);
    }
};

TEST_F(SpeedReadingWindow, LoadShowsTheTextAWordToFindAndRunsTheClock)
{
    random.push(r_for(index_of(u"jardin"_s)));
    Wvitesse* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(str(w->objectName()), "Wvitesse");
    EXPECT_EQ(str(w->windowTitle()), "Lecture rapide: conte.txt");
    auto* texte = child<QPlainTextEdit>(u"Texte1"_s);
    EXPECT_EQ(texte->toPlainText(), display_form(story));
    EXPECT_EQ(texte->font().pointSize(), 14);
    EXPECT_EQ(str(label(u"quest"_s)), "jardin");
    EXPECT_TRUE(child(u"quest"_s)->isVisibleTo(w));
    EXPECT_EQ(state.pick_start, index_of(u"jardin"_s));
    EXPECT_EQ(state.exercise_score, 0);
    EXPECT_EQ(str(label(u"Etiquette1"_s)), "réponses justes:");
    EXPECT_EQ(str(label(u"score"_s)), "0");
    EXPECT_EQ(str(label(u"Etiquette3"_s)), "temps");
    EXPECT_EQ(str(label(u"duree"_s)), "0");
    EXPECT_EQ(str(label(u"Etiquette2"_s)), "s");
    EXPECT_EQ(str(child<QAbstractButton>(u"Commande1"_s)->text()), "Fin");
    EXPECT_TRUE(child<QAbstractButton>(u"Commande1"_s)->font().bold());
    EXPECT_TRUE(child(u"Label1"_s)->isVisibleTo(w)) << "the grey band";
    EXPECT_EQ(w->findChild<QWidget*>(u"commencer"_s), nullptr) << "no start button";
    EXPECT_FALSE(w->print_icon()->isVisibleTo(w)) << "no sheet";
    EXPECT_TRUE(w->clock().running());
    EXPECT_TRUE(w->keys_locked()) << "nothing is typed in this exercise";

    clock.advance(7);
    w->clock().tick();
    EXPECT_EQ(str(label(u"duree"_s)), "7");
}

TEST_F(SpeedReadingWindow, ClicksAreJudgedTenTimesThenTheClockStops)
{
    // jardin, then "Maintenant" on the second line, then "haute" for the rest.
    random.push(r_for(index_of(u"jardin"_s)));
    random.push(r_for(index_of(u"Maintenant"_s)));
    random.push(r_for(index_of(u"haute"_s)));
    Wvitesse* w = open();
    click_text(shown_offset_of(u"jardin"_s) + 2);
    EXPECT_EQ(w->run().clicks(), 1);
    EXPECT_EQ(str(label(u"score"_s)), "1");
    EXPECT_EQ(str(label(u"quest"_s)), "Maintenant");

    // After the line break the box's place is two characters short of the stored text's.
    const qsizetype shown = shown_offset_of(u"Maintenant"_s) + 9;
    const qsizetype stored = state.text_content.indexOf(u"Maintenant"_s) + 9;
    ASSERT_EQ(stored, shown + 1) << "one CR LF before it";
    click_text(shown);
    EXPECT_EQ(str(label(u"selection"_s)), str(state.text_content.mid(stored - 10, 20)));
    EXPECT_EQ(state.exercise_score, 2);
    EXPECT_EQ(str(label(u"quest"_s)), "haute");

    click_text(3); // far from "haute"
    EXPECT_EQ(state.exercise_score, 2);
    for (int k = 3; k < 10; ++k) {
        EXPECT_TRUE(w->clock().running());
        click_text(shown_offset_of(u"haute"_s));
    }
    EXPECT_EQ(w->run().clicks(), 10);
    EXPECT_EQ(state.exercise_score, 9);
    EXPECT_FALSE(w->clock().running());
    EXPECT_FALSE(child(u"quest"_s)->isVisibleTo(w));

    click_text(shown_offset_of(u"haute"_s));
    EXPECT_EQ(state.exercise_score, 9) << "nothing after the tenth click";
    EXPECT_EQ(str(label(u"score"_s)), "9");
}

TEST_F(SpeedReadingWindow, TheLastWordOfATextInGuillemetsCanBeAskedAndFound)
{
    // r just below 1 names the last word, "pré", too short: the next draw names "haute".
    random.push(0.999999);
    random.push(r_for(index_of(u"haute"_s)));
    Wvitesse* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(random.draws(), 2);
    EXPECT_EQ(str(label(u"quest"_s)), "haute");

    child<QAbstractButton>(u"Commande1"_s)->click();
    settle();
    load(u"« Le chat dort sous la grande armoire. »"_s);
    random.push(0.999999); // "armoire", the last word
    w = open();
    EXPECT_EQ(str(label(u"quest"_s)), "armoire");
    click_text(display_form(state.text_content).size()); // past the last character
    EXPECT_EQ(state.exercise_score, 1);
}

TEST_F(SpeedReadingWindow, ADoubleClickIsRefusedAndOtherButtonsProtectTheText)
{
    Wvitesse* w = open();
    QPlainTextEdit* texte = w->text_box();
    // A double click comes to a widget as a press and a release, then the double click
    // in place of the second press.
    click_text(5);
    QTest::mouseDClick(texte->viewport(), Qt::LeftButton, {}, place_of(5));
    EXPECT_EQ(
        prompter.texts(), QStringList {u"Il faut faire un clic simple! Pas de double-clic!"_s});
    EXPECT_FALSE(texte->textCursor().hasSelection());
    prompter.clear();
    click_text(5, Qt::RightButton);
    EXPECT_EQ(prompter.texts(), QStringList {u"Texte protégé!"_s});
    EXPECT_EQ(w->run().clicks(), 1) << "the first press counted as a click, the double click not";

    for (int k = 1; k < 10; ++k)
        click_text(5);
    prompter.clear();
    QTest::mouseDClick(texte->viewport(), Qt::LeftButton, {}, place_of(5));
    EXPECT_TRUE(prompter.texts().isEmpty()) << "no message once ten words are answered";
}

TEST_F(SpeedReadingWindow, FinAfterTenWordsFoldsScoreSpeedComprehensionAndReadability)
{
    load(seventy_words());
    random.push(r_for(120));
    host.menu_action(u"tuteur"_s)->setChecked(true);
    Wvitesse* w = open();
    ASSERT_EQ(str(label(u"quest"_s)), "pomme");
    const qsizetype pomme = shown_offset_of(u"pomme"_s);
    for (int k = 0; k < 10; ++k) {
        if (k == 9)
            clock.advance(200);
        click_text(k < 7 ? pomme + 2 : 20);
    }
    ASSERT_EQ(w->run().position_sum(), 600);
    std::int32_t speed = 0;
    std::int16_t percent = 0;
    bool covered = false;
    QObject::connect(w, &ExerciseFrame::tutor_verdict_requested, w, [&]() {
        speed = state.exercise_speed;
        percent = state.exercise_percent;
        covered = w->cover()->isVisible();
    });
    clock.advance(30); // the clock stopped at the tenth click
    child<QAbstractButton>(u"Commande1"_s)->click();
    EXPECT_EQ(speed, 7500);
    EXPECT_EQ(percent, 70);
    EXPECT_TRUE(covered);
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::speed_reading), 7);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::speed_reading), 1);
    EXPECT_EQ(state.pupil.speed, 5400);
    EXPECT_EQ(state.pupil.comprehension, 70);
    EXPECT_EQ(state.exercises_done, 3);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), 42);
    EXPECT_TRUE(host.advice_timer()->isActive());
    EXPECT_TRUE(host.text_box()->isVisibleTo(host.main_widget()));
    EXPECT_TRUE(host.strip_shown());
    settle();
    EXPECT_EQ(window, nullptr);
}

struct AnsweredCase {
    int clicks;
    double seconds;
    bool recorded;
};

TEST_F(SpeedReadingWindow, FinRecordsFromEightAnsweredWordsWhenTimeHasPassed)
{
    for (const AnsweredCase c :
        {AnsweredCase {8, 50, true}, AnsweredCase {7, 50, false}, AnsweredCase {10, 0.2, false}}) {
        SCOPED_TRACE(testing::Message() << c.clicks << " clicks in " << c.seconds << " s");
        state.pupil = new_pupil_record(u"Paul"_s);
        state.results_dirty = false;
        state.exercises_done = 2;
        host.menu_action(u"tuteur"_s)->setChecked(false);
        open();
        for (int k = 0; k < c.clicks; ++k)
            click_text(5);
        clock.advance(c.seconds);
        QSignalSpy tutor(window.data(), &ExerciseFrame::tutor_verdict_requested);
        child<QAbstractButton>(u"Commande1"_s)->click();
        EXPECT_EQ(tutor.count(), 0);
        EXPECT_EQ(state.results_dirty, c.recorded);
        EXPECT_EQ(count_of(state.pupil, ResultSlot::speed_reading), c.recorded ? 1 : 0);
        EXPECT_EQ(count_of(state.pupil, ResultSlot::readability), c.recorded ? 1 : 0);
        EXPECT_EQ(state.exercises_done, c.recorded ? 3 : 2);
        EXPECT_FALSE(host.advice_timer()->isActive()) << "without the tutor";
        settle();
        EXPECT_EQ(window, nullptr);
    }
}

// The whole text is in sight at the frame's design size, the last line too, since a word
// to find may stand there; a text that fits at its design size keeps it.
TEST_F(SpeedReadingWindow, TheWholeTextFitsTheWindowAtTheDesignSize)
{
    for (const char* file :
        {"pluie.txt", "dragon.txt", "intro.txt", "cabane.txt", "cm1/phare.txt", "volcan.txt"}) {
        SCOPED_TRACE(file);
        load(sample_text(QString::fromLatin1(file)));
        Wvitesse* w = open();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->text_box()->verticalScrollBar()->maximum(), 0) << "the whole text in sight";
        EXPECT_GE(w->text_box()->font().pointSizeF(), ExerciseFrame::smallest_fitted_points);
        EXPECT_LE(w->text_box()->font().pointSizeF(), w->text_size());
        click(u"Commande1"_s);
        settle();
    }
    for (const QString& file : {u"dragon.txt"_s, u"intro.txt"_s}) {
        load(sample_text(file));
        EXPECT_EQ(open()->text_box()->font().pointSizeF(), 12) << "fits at 12 points";
        click(u"Commande1"_s);
        settle();
    }
}

// After the tenth click only "Fin" keeps the results: the window says so in the word's
// place and "Fin" stands out in yellow.
TEST_F(SpeedReadingWindow, TheTenthClickShowsTheEndAndHighlightsFin)
{
    Wvitesse* w = open();
    const QColor plain_fin = drawn_colour(u"Commande1"_s);
    EXPECT_NE(plain_fin, QColor(255, 255, 0));
    for (int k = 0; k < 9; ++k)
        click_text(5);
    EXPECT_FALSE(shown(u"fin_exercice"_s));
    EXPECT_EQ(drawn_colour(u"Commande1"_s), plain_fin);
    click_text(5);
    ASSERT_TRUE(w->run().complete());
    EXPECT_FALSE(shown(u"quest"_s));
    EXPECT_TRUE(shown(u"fin_exercice"_s));
    EXPECT_EQ(str(label(u"fin_exercice"_s)), "Bravo ! Clique sur Fin pour garder tes résultats.");
    EXPECT_EQ(drawn_colour(u"Commande1"_s), QColor(255, 255, 0));
}

TEST_F(SpeedReadingWindow, After600SecondsTheClockClosesTheWindowWithoutAResult)
{
    Wvitesse* w = open();
    for (int k = 0; k < 8; ++k)
        click_text(5);
    QSignalSpy closed(w, &ExerciseFrame::closed);
    clock.advance(600);
    w->clock().tick();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(str(label(u"duree"_s)), "600");
    clock.advance(1);
    w->clock().tick();
    EXPECT_EQ(prompter.texts(),
        QStringList {u"Le temps est écoulé : l'exercice s'arrête sans garder de résultat."_s})
        << "the pupil is told why the window closes";
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::speed_reading), 0);
    EXPECT_EQ(state.pupil.speed, 0) << "no speed from a time reset to 0";
    EXPECT_EQ(state.exercises_done, 2);
    EXPECT_TRUE(host.text_box()->isVisibleTo(host.main_widget()));
    EXPECT_TRUE(host.strip_shown());
    settle();
    EXPECT_EQ(window, nullptr);
}

// The launcher asks the descriptor's start check before anything is hidden, from the menu,
// the strip and the tutor alike; the window is never made.
// At the frame's design size and larger: with a short word and a very long one asked, and
// after the tenth click.
TEST_F(SpeedReadingWindow, NothingOverlapsOrIsCutAtTheDesignSizeAndLarger)
{
    load(u"Le petit chat dort. C'est anticonstitutionnellement vrai."_s);
    random.push(r_for(index_of(u"anticonstitutionnellement"_s)));
    Wvitesse* w = open();
    ASSERT_EQ(str(label(u"quest"_s)), "anticonstitutionnellement");
    test::expect_sound_layout(w);
    random.push(r_for(index_of(u"petit"_s)));
    w->click_at(0);
    ASSERT_EQ(str(label(u"quest"_s)), "petit");
    test::expect_sound_layout(w);
    for (int k = 0; k < 10; ++k)
        w->click_at(0);
    ASSERT_TRUE(w->run().complete());
    test::expect_sound_layout(w);
    click(u"Commande1"_s);
    settle();

    load(sample_text(u"volcan.txt"_s));
    test::expect_sound_layout(open());
}

TEST_F(SpeedReadingWindow, ATextWithoutAWordOfFiveCharactersIsRefusedByItsStartCheck)
{
    const ExerciseDescriptor descriptor = speed_reading_exercise();
    EXPECT_EQ(descriptor.number, 8);
    ASSERT_TRUE(descriptor.start_check);
    for (const bool from_menu : {true, false}) {
        load(u"« Le chat dort sur le mur. Il a un ami. »"_s);
        const std::optional<StartRefusal> refusal
            = descriptor.start_check(StartRequest {state, strings, from_menu});
        ASSERT_TRUE(refusal);
        EXPECT_EQ(str(refusal->message),
            "La lecture rapide demande un texte qui a au moins un mot de 5 lettres ou plus. Ce "
            "texte n'en a pas : choisis un autre texte.");
        EXPECT_EQ(refusal->icon, Icon::Exclamation);
        EXPECT_EQ(random.draws(), 0);

        load(u"Le chat dort sur le grand mur."_s);
        EXPECT_FALSE(descriptor.start_check(StartRequest {state, strings, from_menu}));
    }
}

} // namespace
} // namespace dorvel
