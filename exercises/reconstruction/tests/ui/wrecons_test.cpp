// The reconstruction played in its window, offscreen, with a scripted random source and a
// fake clock: the reading countdown, the masking, proposals and what they write back, two
// pupils taking turns, the tutor's hints and the joker, the score at "Fin" and the sheet.

#include "exercises/reconstruction/ui/wrecons.h"

#include "exercises/hints/ui/aide_exo.h"
#include "pupils/result_slots.h"
#include "testsupport/layout_check.h"
#include "testsupport/modal.h"
#include "testsupport/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Gives UTF-8, so that a window text can be compared with a plain literal and a failed comparison
// prints readable text.
std::string str(const QString& s)
{
    return s.toStdString();
}

// 20 words, 40 tokens, 2 sentences: 30 seconds of reading.
const QString reading_text = u"Le petit chat gris dort sur le mur du jardin. Il rêve de souris "
                             u"grises qui courent dans les herbes."_s;
// Twelve different words to find, none inside another.
const QString twelve_words = u"Le alpha, bravo, charlie, delta, hotel, india, juliet, kilo, lima, "
                             u"oscar, papa, romeo."_s;

// Opens the window through the program's own opener and drives it by widget names. The pupil, the
// loaded text and the tutor's average have to be set before open(), because the window takes them
// up as it loads.
class ReconstructionWindow : public test::ExerciseWindowTest<Wrecons> {
protected:
    ReconstructionWindow()
        : ExerciseWindowTest(open_reconstruction)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        state.pupil_name = padded_pupil_name(u"Paul"_s);
        // A value other than zero, so that tests can show the exercise leaves this counter as it
        // was.
        state.exercises_done = 2;
        load(reading_text);
    }

    // Skips the reading time by clicking "commencer". The average is 5 or 9, on either side of the
    // tutor's limit of 8, and replaces whatever the test had set. The returned pointer is good
    // only until "fin" has been clicked and the events have settled.
    Wrecons* open_and_start(bool tutor = false)
    {
        // The tutor's mark follows the pupil's reconstruction average at load.
        average_of(state.pupil, ResultSlot::reconstruction) = tutor ? 5 : 9;
        Wrecons* w = open();
        click(u"commencer"_s);
        return w;
    }

    // Reads what the pupil sees, which is the whole text while reading and the masked text
    // afterwards.
    QString texte() const { return child<QPlainTextEdit>(u"Texte"_s)->toPlainText(); }

    // Typed into "reponse" and submitted with Enter, as a pupil does.
    void propose(const QString& word)
    {
        auto* reponse = child<QLineEdit>(u"reponse"_s);
        type_into(reponse, word);
        QTest::keyClick(reponse, Qt::Key_Return);
    }
};

// The clock moves by 12, 18 and 1 seconds. At 30 the countdown shows 0 but the text is still
// readable, because the reading ends only when the allowed time is passed; the last second starts
// the exercise without a click.
TEST_F(ReconstructionWindow, LoadShowsTheTextForItsReadingTimeThenMasksItByItself)
{
    // The expected 30 seconds rest on these two counts: 20 words + 20 / 2 sentences. If the text
    // changes, the ticks below must change with it.
    ASSERT_EQ(state.token_count, 40);
    ASSERT_EQ(state.sentence_count, 2);
    average_of(state.pupil, ResultSlot::reconstruction) = 9; // no tutor: the joker shows
    Wrecons* w = open();
    EXPECT_EQ(str(w->objectName()), "Wrecons");
    EXPECT_EQ(str(w->windowTitle()), "Reconstitution: conte.txt");
    EXPECT_EQ(texte(), reading_text);
    EXPECT_EQ(child<QPlainTextEdit>(u"Texte"_s)->font().pointSize(), 14);
    EXPECT_TRUE(shown(u"commencer"_s));
    // These belong to the proposals, to the score and to the two-pupils game, and must not show
    // before the text is masked.
    for (const QString& hidden : {u"reponse"_s, u"quest"_s, u"joker"_s, u"SSPanel1"_s, u"just"_s,
             u"faux"_s, u"Label4"_s, u"Label2"_s, u"Label5"_s, u"Label3"_s})
        EXPECT_FALSE(shown(hidden)) << str(hidden);
    EXPECT_EQ(str(label(u"tessais"_s)), "nombre d'essais:");
    EXPECT_EQ(str(label(u"Etiq_score"_s)), "réponses justes:");
    EXPECT_EQ(str(child<QAbstractButton>(u"fin"_s)->text()), "Fin");
    EXPECT_TRUE(child<QAbstractButton>(u"fin"_s)->font().bold());
    EXPECT_TRUE(shown(u"Etiquette1"_s)) << "the grey band";
    EXPECT_EQ(child<QListWidget>(u"listemot"_s)->count(), 57);
    EXPECT_FALSE(shown(u"listemot"_s));
    EXPECT_DOUBLE_EQ(w->reading_seconds(), 30);
    EXPECT_EQ(str(label(u"chrono"_s)), "30");

    tick_after(12);
    EXPECT_EQ(str(label(u"chrono"_s)), "18");
    tick_after(18);
    EXPECT_EQ(str(label(u"chrono"_s)), "0");
    EXPECT_FALSE(w->started());
    EXPECT_EQ(texte(), reading_text);
    tick_after(1);
    ASSERT_TRUE(w->started()) << "31 seconds: past the reading time";
    EXPECT_FALSE(shown(u"chrono"_s));
    // The clock has to stop with the reading, since nothing is timed once the words are masked.
    EXPECT_FALSE(w->clock().running());
    EXPECT_EQ(str(texte()),
        "Le _____ ____ ____ ____ sur le mur du ______. Il ____ de ______ ______ qui _______ ____ "
        "les ______.");
    // Eleven places are masked and eleven words counted: "gris" comes before "grises", so neither
    // is a part of a hidden word standing earlier.
    EXPECT_EQ(w->run()->words_to_find(), 11);
    for (const QString& name : {u"reponse"_s, u"quest"_s, u"joker"_s, u"SSPanel1"_s, u"tessais"_s,
             u"nessais"_s, u"Etiq_score"_s, u"score"_s})
        EXPECT_TRUE(shown(name)) << str(name);
    EXPECT_FALSE(shown(u"commencer"_s));
    EXPECT_EQ(str(label(u"quest"_s)), "Propose un mot");
    EXPECT_EQ(str(label(u"nessais"_s)), "0");
}

// The first click hides "commencer" and shows the joker at the same place, where the second click
// then lands. Were it accepted, the pupil would lose the joker, and the next word found would not
// count.
TEST_F(ReconstructionWindow, ADoubleClickOnCommencerDoesNotUseTheJokerThatTakesItsPlace)
{
    average_of(state.pupil, ResultSlot::reconstruction) = 9; // no tutor: the joker shows
    Wrecons* w = open();
    double_click(u"commencer"_s);
    ASSERT_TRUE(w->started());
    ASSERT_TRUE(shown(u"joker"_s));
    EXPECT_TRUE(child<QLineEdit>(u"reponse"_s)->text().isEmpty());
    EXPECT_FALSE(w->run()->joker_used());

    // After the double-click interval the joker answers the pupil's own click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    mouse_click(u"joker"_s);
    EXPECT_FALSE(child<QLineEdit>(u"reponse"_s)->text().isEmpty());
    EXPECT_TRUE(w->run()->joker_used());
}

// Follows a key through the three states of the text box: dropped while reading, passed on to the
// proposal after the start, and in neither state written into the text.
TEST_F(ReconstructionWindow, KeysAreLockedWhileReadingAndTheTextSendsThemToTheProposal)
{
    Wrecons* w = open();
    auto* reponse = child<QLineEdit>(u"reponse"_s);
    auto* text_box = child<QPlainTextEdit>(u"Texte"_s);
    QTest::keyClick(text_box, Qt::Key_A);
    EXPECT_EQ(texte(), reading_text);
    click(u"commencer"_s);
    // Focus only moves inside an active window, so the frame is made active before the text box
    // asks for the focus; the focus check below depends on it.
    QApplication::setActiveWindow(&host.frame());
    text_box->setFocus();
    QTest::keyClick(text_box, Qt::Key_B);
    EXPECT_EQ(str(texte()), str(w->run()->masked_text())) << "the text takes no key";
    EXPECT_EQ(str(reponse->text()), "b") << "the key goes to the proposal";
    EXPECT_EQ(QApplication::focusWidget(), reponse);
    // Removes the "b" sent over from the text, so that the next typing starts from an empty box.
    reponse->clear();
    QTest::keyClicks(reponse, u"ch at"_s);
    EXPECT_EQ(str(reponse->text()), "chat") << "no space in a proposal";
    // The on-screen key adds its letter at the cursor and leaves the cursor behind it, so that
    // typing can go on from there. Backspace then takes the letter away and "chat" is proposed.
    child<QAbstractButton>(u"clavier1"_s)->click();
    EXPECT_EQ(str(reponse->text()), "chatê");
    EXPECT_EQ(reponse->cursorPosition(), 5);
    QTest::keyClick(reponse, Qt::Key_Backspace);
    QTest::keyClick(reponse, Qt::Key_Return);
    EXPECT_EQ(w->run()->right_count(), 1);
    // The proposal before has emptied the box, so this Enter finds nothing to propose and must not
    // cost the pupil a try.
    QTest::keyClick(reponse, Qt::Key_Return);
    EXPECT_EQ(w->run()->tries(), 1) << "Enter with nothing typed proposes nothing";
}

// A pupil clicks in the text to read it better, then types a word: every key of it goes
// into the proposal, the first one too.
TEST_F(ReconstructionWindow, AWordTypedAfterAClickInTheTextIsTypedWhole)
{
    Wrecons* w = open_and_start();
    auto* reponse = child<QLineEdit>(u"reponse"_s);
    auto* text_box = child<QPlainTextEdit>(u"Texte"_s);
    QWidget* top = w->window();
    QApplication::setActiveWindow(top);
    // Mouse and keys go to the top-level window here, not straight to a widget, so that Qt chooses
    // the receiver as it does for a pupil. The point therefore has to be given in the window's
    // coordinates.
    const QPoint in_text = text_box->viewport()->mapTo(top, QPoint(40, 10));
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, in_text);
    ASSERT_EQ(QApplication::focusWidget(), text_box) << "the click took the focus";
    // The first letter arrives while the text box has the focus and the others after it has moved
    // to the proposal. A handler that moved the focus but dropped the key would leave "ris".
    for (const char c : std::string("gris"))
        QTest::keyClick(top->windowHandle(), c);
    EXPECT_EQ(str(reponse->text()), "gris");
    QTest::keyClick(top->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(w->run()->right_count(), 1);
    EXPECT_TRUE(texte().contains(u"gris"_s));
}

// Each search for "Pierre" ends at the first character, inside "Pierrette", so both later places
// stay readable. "mais" is masked at its own place because "maison" was turned into underscores
// before it.
TEST_F(ReconstructionWindow, AWordAtTheVeryStartIsNeverMaskedNorOneItBeginsWith)
{
    load(u"Pierrette joue avec Pierre. Pierre rit et la maison tremble, mais elle tient."_s);
    open_and_start();
    EXPECT_EQ(str(texte()),
        "Pierrette ____ ____ Pierre. Pierre rit et la ______ _______, ____ ____ _____.");
}

// Follows the labels along with the run: tries grow with each proposal, the score only with right
// ones, and the marks "just" and "faux" replace each other.
TEST_F(ReconstructionWindow, AProposalWritesBackEveryPlaceAndCountsOnce)
{
    load(u"Le chat noir voit un chat gris et un chat blanc."_s);
    Wrecons* w = open_and_start();
    propose(u"chat"_s);
    EXPECT_EQ(str(texte()), "Le chat ____ ____ un chat ____ et un chat _____.");
    EXPECT_EQ(str(label(u"nessais"_s)), "1");
    EXPECT_EQ(str(label(u"score"_s)), "1");
    EXPECT_TRUE(shown(u"just"_s));
    EXPECT_FALSE(shown(u"faux"_s));
    // The box is emptied after a proposal, so the next word can be typed at once.
    EXPECT_EQ(str(child<QLineEdit>(u"reponse"_s)->text()), "");
    EXPECT_EQ(str(w->run()->hidden_words()), " noir voit gris blanc ");

    propose(u"chien"_s);
    EXPECT_FALSE(shown(u"just"_s));
    EXPECT_TRUE(shown(u"faux"_s));
    EXPECT_EQ(str(label(u"nessais"_s)), "2");
    EXPECT_EQ(str(label(u"score"_s)), "1");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no hint without the tutor";

    // The last of these words ends the search. The text is then whole again, and the widgets for
    // proposing go away since there is nothing left to propose.
    for (const QString& word : {u"noir"_s, u"voit"_s, u"gris"_s, u"blanc"_s})
        propose(word);
    EXPECT_EQ(texte(), state.text_content);
    EXPECT_FALSE(shown(u"reponse"_s)) << "every word found";
    EXPECT_FALSE(shown(u"quest"_s));
    EXPECT_FALSE(shown(u"joker"_s));
}

// The same rule as in the test of the run, seen through the window: the "o" after "mais" keeps
// "maison" masked.
TEST_F(ReconstructionWindow, AWordInsideALongerOneIsWrittenBackOnlyWhereItStandsAlone)
{
    load(u"La maison est grande mais vide."_s);
    open_and_start();
    EXPECT_EQ(str(texte()), "La ______ est ______ ____ ____.");
    propose(u"mais"_s);
    EXPECT_EQ(str(texte()), "La ______ est ______ mais ____.");
}

// The tries are not stored: they are found + wrong, so 9 + 8 = 17 and 1 + 29 = 30.
struct ScoreCase {
    const char* name;
    int found;
    int wrong;
    int score;
};

// The pupil starts from a new record each time, so after one result the average equals the score
// itself: 7 - 2 = 5 for the first case, and 0 - 7 kept at 0 for the second.
TEST_F(ReconstructionWindow, FinScoresTheRunIntoSlotTwoAndTheReadabilityAndClosesTheWindow)
{
    const QStringList words = {u"alpha"_s, u"bravo"_s, u"charlie"_s, u"delta"_s, u"hotel"_s,
        u"india"_s, u"juliet"_s, u"kilo"_s, u"lima"_s};
    for (const ScoreCase c : {ScoreCase {"12 to find, 9 found, 17 tries", 9, 8, 5},
             ScoreCase {"12 to find, 1 found, 30 tries", 1, 29, 0}}) {
        SCOPED_TRACE(c.name);
        state.pupil = new_pupil_record(u"Paul"_s);
        state.results_dirty = false;
        // The first round leaves the timer running and the results marked as changed. Without
        // these resets the checks after "fin" would pass in the second round even if nothing had
        // happened.
        host.advice_timer()->stop();
        load(twelve_words);
        Wrecons* w = open_and_start();
        ASSERT_EQ(w->run()->words_to_find(), 12);
        for (int k = 0; k < c.found; ++k)
            propose(words.at(k));
        // "zut" has three letters and can never be hidden, so each of these is a miss. The tutor
        // is off, hence no hint window opens to block the loop.
        for (int k = 0; k < c.wrong; ++k)
            propose(u"zut"_s);
        EXPECT_EQ(w->run()->tries(), 17 + (c.found == 1 ? 13 : 0));
        click(u"fin"_s);
        EXPECT_TRUE(state.results_dirty);
        EXPECT_EQ(average_of(state.pupil, ResultSlot::reconstruction), c.score);
        EXPECT_EQ(count_of(state.pupil, ResultSlot::reconstruction), 1);
        // "Fin" folds a second result, the readability, in the same step as the score, so its
        // count goes up by one too.
        EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), 42);
        EXPECT_EQ(count_of(state.pupil, ResultSlot::readability), 1);
        EXPECT_EQ(state.exercises_done, 2) << "no speed and comprehension here";
        EXPECT_TRUE(host.advice_timer()->isActive());
        EXPECT_TRUE(host.text_box()->isVisibleTo(host.main_widget()));
        EXPECT_TRUE(host.strip_shown());
        // The window goes away only once pending events have run. From here on w must not be used,
        // and the next round opens a new window.
        settle();
        EXPECT_EQ(window, nullptr);
    }
}

// Four words found for three counted would give 13; the stored average has to be 10.
TEST_F(ReconstructionWindow, ASubstringWordFoundTooScoresTenNotMore)
{
    load(u"La maison est grande mais vide."_s);
    open_and_start();
    for (const QString& word : {u"maison"_s, u"grande"_s, u"mais"_s, u"vide"_s})
        propose(word);
    click(u"fin"_s);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::reconstruction), 10);
}

// "Fin" is tried once during the reading and once after the start, both without a proposal. The
// whole record is compared, so a change to any slot would show, yet the main window must still
// come back as usual.
TEST_F(ReconstructionWindow, FinWithNothingProposedFoldsNothing)
{
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started);
        const PupilRecord before = state.pupil;
        open();
        if (started)
            click(u"commencer"_s);
        click(u"fin"_s);
        EXPECT_EQ(state.pupil, before);
        EXPECT_FALSE(state.results_dirty);
        EXPECT_FALSE(host.advice_timer()->isActive());
        EXPECT_TRUE(host.text_box()->isVisibleTo(host.main_widget()));
        EXPECT_TRUE(prompter.texts().isEmpty());
        settle();
        EXPECT_EQ(window, nullptr);
    }
}

// With the name "nouveau" no pupil is chosen, so both names are asked for. Points go to the pupil
// whose turn it was, and the pupil's record must be left alone at the end.
TEST_F(ReconstructionWindow, TwoPupilsTakeTurnsAndTheWinnerIsAnnouncedWithoutARecord)
{
    state.two_pupils = 1;
    state.pupil_name = padded_pupil_name(u"nouveau"_s);
    load(u"Le chat noir voit un chat gris et un chat blanc."_s);
    // Checked on purpose before the window opens, so that the test shows the window switching it
    // off.
    host.menu_action(u"tuteur"_s)->setChecked(true);
    // Answers are used in the order they are queued, the first pupil's name and then the second's.
    prompter.type(u"Paul"_s);
    prompter.type(QString()); // nothing typed: "Elève: 2"
    Wrecons* w = open();
    // The three messages are read by position below, so a shorter list has to stop the test here.
    ASSERT_GE(prompter.messages().size(), 3);
    EXPECT_EQ(str(prompter.messages().at(0).text),
        "L'option 2 joueurs est activée: les résultats de l'exercice ne seront pas enregistrés!");
    EXPECT_EQ(str(prompter.messages().at(1).text), "nom de l'élève: 1?");
    EXPECT_EQ(str(prompter.messages().at(2).text), "nom de l'élève: 2?");
    EXPECT_FALSE(host.menu_action(u"tuteur"_s)->isChecked()) << "no tutor for two pupils";
    EXPECT_EQ(str(label(u"Label4"_s)), "Paul");
    EXPECT_EQ(str(label(u"Label5"_s)), "Elève: 2");
    for (const QString& name : {u"Label4"_s, u"Label2"_s, u"Label5"_s, u"Label3"_s})
        EXPECT_TRUE(shown(name)) << str(name);
    for (const QString& name : {u"tessais"_s, u"nessais"_s, u"Etiq_score"_s, u"score"_s})
        EXPECT_FALSE(shown(name)) << str(name);

    click(u"commencer"_s);
    EXPECT_FALSE(shown(u"joker"_s));
    EXPECT_FALSE(shown(u"nessais"_s));
    // In this mode the prompt shows the name of the pupil whose turn it is, in place of "Propose
    // un mot".
    EXPECT_EQ(str(label(u"quest"_s)), "Elève: 2") << "the second pupil proposes first";
    propose(u"chat"_s); // Elève: 2, right
    EXPECT_EQ(str(label(u"Label3"_s)), "1");
    EXPECT_EQ(str(label(u"quest"_s)), "Paul");
    propose(u"loup"_s); // Paul, wrong
    EXPECT_EQ(str(label(u"Label2"_s)), "0");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Right again for the second pupil, then for the first: the points end at 2 to 1.
    propose(u"noir"_s); // Elève: 2
    propose(u"gris"_s); // Paul
    EXPECT_EQ(str(label(u"Label2"_s)), "1");
    EXPECT_EQ(str(label(u"Label3"_s)), "2");

    // Forgets the messages from the opening, so that the last text can only come from "fin".
    prompter.clear();
    click(u"fin"_s);
    EXPECT_EQ(str(prompter.last_text()), "Bravo  Elève: 2! Tu as gagné !");
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::reconstruction), 0);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::readability), 0);
    EXPECT_EQ(state.exercises_done, 2);
    EXPECT_FALSE(host.advice_timer()->isActive());
    settle();
    EXPECT_EQ(window, nullptr);
    Q_UNUSED(w);
}

// Once every word is found only "Fin" keeps the score (alone) or names the winner (two
// pupils): the window says so where the proposal was and "Fin" stands out in yellow.
TEST_F(ReconstructionWindow, TheLastWordFoundShowsTheEndAndHighlightsFin)
{
    load(u"Le chat noir dort."_s);
    Wrecons* w = open_and_start();
    // The button's usual colour is measured, not assumed, so the later checks hold whatever the
    // style draws, provided it is not already yellow.
    const QColor plain_fin = drawn_colour(u"fin"_s);
    EXPECT_NE(plain_fin, QColor(255, 255, 0));
    propose(u"chat"_s);
    EXPECT_FALSE(shown(u"fin_exercice"_s));
    EXPECT_EQ(drawn_colour(u"fin"_s), plain_fin);
    propose(u"noir"_s);
    propose(u"dort"_s);
    ASSERT_TRUE(w->run()->all_found());
    EXPECT_TRUE(shown(u"fin_exercice"_s));
    EXPECT_EQ(str(label(u"fin_exercice"_s)), "Bravo ! Clique sur Fin pour garder tes résultats.");
    EXPECT_EQ(drawn_colour(u"fin"_s), QColor(255, 255, 0));
    EXPECT_FALSE(shown(u"reponse"_s));
    // The window of the single pupil has to be closed and gone before the same text is opened
    // again for two.
    click(u"fin"_s);
    settle();

    state.two_pupils = 1;
    // One answer is enough: the chosen pupil is the first player, and only the second name is
    // asked for.
    prompter.type(u"Léa"_s);
    open();
    click(u"commencer"_s);
    for (const QString& word : {u"chat"_s, u"noir"_s, u"dort"_s})
        propose(word);
    EXPECT_EQ(str(label(u"fin_exercice"_s)),
        "Tous les mots sont trouvés ! Clique sur Fin pour voir qui a gagné.");
    EXPECT_EQ(drawn_colour(u"fin"_s), QColor(255, 255, 0));
}

// One right word each gives 1 to 1. "dort" is still hidden, which shows that "fin" announces the
// result even before every word is found.
TEST_F(ReconstructionWindow, TwoPupilsWithEqualPointsIsADrawAndAChosenPupilIsNotAskedForAName)
{
    state.two_pupils = 1;
    load(u"Le chat noir dort."_s);
    prompter.type(u"Léa"_s);
    open();
    EXPECT_EQ(prompter.messages().size(), 2) << "the message and the second name only";
    EXPECT_EQ(str(label(u"Label4"_s)), "Paul");
    EXPECT_EQ(str(label(u"Label5"_s)), "Léa");
    click(u"commencer"_s);
    propose(u"chat"_s); // Léa
    propose(u"noir"_s); // Paul
    prompter.clear();
    click(u"fin"_s);
    EXPECT_EQ(prompter.texts(), QStringList {u"Match nul!"_s});
    EXPECT_FALSE(state.results_dirty);
}

// Goes through the whole cycle of help in five tries: a miss with the list, "noir" right, a miss
// with the list again, a miss with the joker's message, then "chat" from the joker. The right word
// in between resets the level, which is why the second miss brings the list and not the joker.
TEST_F(ReconstructionWindow, TheTutorOffersTheWordListThenTheJoker)
{
    load(u"Le chat noir dort sur le canapé rouge."_s);
    Wrecons* w = open_and_start(true);
    ASSERT_TRUE(host.menu_action(u"tuteur"_s)->isChecked());
    EXPECT_FALSE(shown(u"joker"_s)) << "in tutor mode the joker waits for the second hint";
    const QStringList theme = w->theme();

    // First miss: ten words, the first two hidden words among eight theme words.
    random.push(0.5); // theme entries drawn as entry 29, "mobilier"
    QStringList listed;
    // The action is registered before the proposal, because the hint window is modal and propose()
    // returns only after it has closed. The same holds for the later hints.
    test::on_next_modal([&](QWidget* modal) {
        auto* list = qobject_cast<aide_exo*>(modal);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < hint_word_labels; ++i) {
            // Labels without a word are hidden and are passed over, so the list holds just the
            // words the pupil can see.
            if (list->word_label(i)->isVisibleTo(list))
                listed.append(hint_label_word(list->word_label(i)->text()));
        }
        // The ten words are shown in drawn order, so the label to click is looked up by its word
        // and not by a fixed position.
        const qsizetype at = listed.indexOf(u"noir"_s);
        ASSERT_GE(at, 0);
        QTest::mouseClick(list->word_label(int(at)), Qt::LeftButton);
    });
    propose(u"chien"_s);
    EXPECT_EQ(listed.size(), 10);
    EXPECT_EQ(listed.count(u"chat"_s), 1);
    EXPECT_EQ(listed.count(u"noir"_s), 1);
    EXPECT_EQ(listed.count(theme.at(29)), 8);
    // The clicked word is only put into the box; it is not a try until the pupil presses Enter.
    EXPECT_EQ(str(child<QLineEdit>(u"reponse"_s)->text()), "noir") << "the clicked word";
    EXPECT_FALSE(shown(u"just"_s));
    EXPECT_FALSE(shown(u"faux"_s));
    QTest::keyClick(child<QLineEdit>(u"reponse"_s), Qt::Key_Return);
    EXPECT_EQ(w->run()->right_count(), 1);
    EXPECT_EQ(w->run()->hint_level(), 0);

    // Two misses: the list, left with "ok", then the joker's message.
    test::on_next_modal([&](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    });
    propose(u"chien"_s);
    QString message;
    int message_points = 0;
    int words_shown = 0;
    int height = 0;
    test::on_next_modal([&](QWidget* modal) {
        auto* list = qobject_cast<aide_exo*>(modal);
        ASSERT_NE(list, nullptr);
        message = list->message()->text();
        message_points = list->message()->font().pointSize();
        height = list->height();
        // The joker's message uses the same window as the word list, so every word label must be
        // hidden this time.
        for (int i = 0; i < hint_word_labels; ++i)
            words_shown += list->word_label(i)->isVisibleTo(list) ? 1 : 0;
        QTest::mouseClick(modal->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    });
    propose(u"chien"_s);
    EXPECT_EQ(str(message), "Non! Ce mot n'est pas dans le texte. Tu peux utiliser le Joker.");
    EXPECT_EQ(message_points, 18);
    EXPECT_EQ(words_shown, 0);
    EXPECT_LE(height, aide_exo::window_height);
    // The joker appears only now and takes the focus.
    EXPECT_TRUE(shown(u"joker"_s));
    EXPECT_EQ(w->focusWidget(), child(u"joker"_s));

    // The joker gives the first hidden word; found, but not counted.
    click(u"joker"_s);
    EXPECT_EQ(str(child<QLineEdit>(u"reponse"_s)->text()), "chat");
    // Once used, the joker is hidden again until the tutor's next message.
    EXPECT_FALSE(shown(u"joker"_s));
    QTest::keyClick(child<QLineEdit>(u"reponse"_s), Qt::Key_Return);
    EXPECT_TRUE(shown(u"just"_s));
    // The count stays at the 1 earned with "noir", although the text gets "chat" back and the
    // "just" mark shows.
    EXPECT_EQ(w->run()->right_count(), 1);
    EXPECT_EQ(str(label(u"score"_s)), "1");
    EXPECT_EQ(str(label(u"nessais"_s)), "5");
    EXPECT_EQ(str(w->run()->hidden_words()), " dort canapé rouge ");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The sheet is a picture of the run at the moment of printing: "noir", found before, is printed as
// a word, and the words still hidden become gaps about a third longer, to leave room for
// handwriting.
TEST_F(ReconstructionWindow, TheSheetPrintsTheWordsNotYetFoundAsLongerGaps)
{
    // The printing option is set before the window opens. Even then the icon waits for the start,
    // so the sheet cannot be printed while the text is being read.
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    load(u"Le chat noir dort sur le canapé rouge de la grande maison."_s);
    Wrecons* w = open();
    EXPECT_FALSE(w->print_icon()->isVisibleTo(w));
    click(u"commencer"_s);
    ASSERT_TRUE(w->print_icon()->isVisibleTo(w));
    propose(u"noir"_s);
    w->print_icon()->click();
    ASSERT_EQ(printers.job_count(), 1);
    EXPECT_FALSE(w->print_icon()->isVisibleTo(w)) << "one sheet per run";
    const QStringList page = printers.last_job().page_text(1);
    ASSERT_GE(page.size(), 8);
    EXPECT_EQ(str(page.at(3)), " Reconstitution");
    EXPECT_EQ(str(page.at(4)), str(page.at(1)));
    EXPECT_TRUE(page.at(6).trimmed().isEmpty()) << "one more empty line before the text";
    // chat 4 -> 5, dort 4 -> 5, canapé 6 -> 8, rouge 5 -> 6 (6.5), grande 6 -> 8,
    // maison 6 -> 8; "noir" is found.
    EXPECT_EQ(str(page.at(7).trimmed()),
        "Le _____ noir _____ sur le ________ ______ de la ________ ________.");
}

// At the frame's design size and larger, alone (with the joker and without) and for two
// pupils with long names: reading, started, every word found.
TEST_F(ReconstructionWindow, NothingOverlapsOrIsCutAtTheDesignSizeAndLarger)
{
    // A short text, so that five proposals are enough to bring up the closing message as well.
    load(u"Le chat noir dort sur le canapé rouge."_s);
    for (const bool tutor : {false, true}) {
        SCOPED_TRACE(tutor ? "tutor" : "joker");
        average_of(state.pupil, ResultSlot::reconstruction) = tutor ? 5 : 9;
        open();
        // The layout is checked at each stage because different widgets share the space: the
        // countdown and "commencer" first, then the proposal with or without the joker, then the
        // end message.
        test::expect_sound_layout(window);
        click(u"commencer"_s);
        test::expect_sound_layout(window);
        for (const QString& word : {u"chat"_s, u"noir"_s, u"dort"_s, u"canapé"_s, u"rouge"_s})
            propose(word);
        ASSERT_TRUE(window->run()->all_found());
        test::expect_sound_layout(window);
        // Closes the window before the next round changes the average and opens another.
        click(u"fin"_s);
        settle();
    }

    state.two_pupils = 1;
    state.pupil_name = padded_pupil_name(u"nouveau"_s);
    // Both names are longer than the 20 characters a name is cut to, 22 and 23, so the labels have
    // to hold names of the greatest length.
    prompter.type(u"Marie-Charlotte Dupont"_s);
    prompter.type(u"Jean-Sébastien Lefebvre"_s);
    open();
    test::expect_sound_layout(window);
    click(u"commencer"_s);
    test::expect_sound_layout(window);
}

TEST_F(ReconstructionWindow, ARightClickOnTheTextSaysItIsProtected)
{
    open();
    auto* text_box = child<QPlainTextEdit>(u"Texte"_s);
    // The click goes to the viewport, which is the part of the text box that receives the mouse.
    // The whole list of messages is compared, so the notice must come exactly once.
    QTest::mouseClick(text_box->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(prompter.texts(), QStringList {u"Texte protégé!"_s});
}

} // namespace
} // namespace dorvel
