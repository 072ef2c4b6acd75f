// The memory games played in their windows, offscreen, with real clicks, a fake clock and
// scripted draws: alone with words to the score, against the computer with pictures to the
// one end window, the computer's turn, presses held during a wait, the text's .fsh, and the
// windows' controls at their design size.

#include "games/memory/ui/memory_window.h"

#include "core/ui/speak_button.h"

#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"
#include "testsupport/modal.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QDialog>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Fourteen distinct short words, each once.
const QString text = u"Le chat voit un rat. Paul lit sa note. Ma mère fait du pain."_s;

// The common ground of both games: a pupil, a temporary program folder and a loaded text, all in
// place before a test calls open(). The base depends on the template parameter, hence the "this->"
// before its members.
template <class W> class MemoryWindowTest : public test::ExerciseWindowTest<W> {
protected:
    explicit MemoryWindowTest(typename test::ExerciseWindowTest<W>::Opener opener)
        : test::ExerciseWindowTest<W>(opener)
    {
        this->state.pupil = new_pupil_record(u"Paul"_s);
        // The member dir is already built when this body runs, so its path is valid here, and the
        // folder lasts as long as the fixture.
        this->state.program_dir = dir.path();
        this->load(text);
    }

    // Draws that choose the items 0..9 of the candidates, then deal card g the pair item g:
    // card k and card k + 10 make a pair.
    void script_ordered_deal(int candidates)
    {
        // The half keeps each draw in the middle of its item, away from a rounding edge. With 14
        // candidates g = 9 gives 9.5 / 13; scaled by 13 and truncated, that is item 9.
        for (int g = 0; g < 10; ++g)
            this->random.push((g + 0.5) / (candidates - 1));
        // Over twenty items, v = 12 gives 12.5 / 20, which picks item 12: the identity deal.
        for (int v = 0; v < 20; ++v)
            this->random.push((v + 0.5) / 20);
    }

    // A real click is a press and a release, so it goes through both card_down() and card_up():
    // the first turns the card, the second counts it.
    void press(int k) { QTest::mouseClick(this->window->card(k), Qt::LeftButton); }
    // The pupil's two cards, and the wait played out.
    void play(int a, int b)
    {
        // Both cards must be on the table and it must be the pupil's turn, or no wait begins and
        // the expectation below fails.
        press(a);
        press(b);
        EXPECT_TRUE(this->window->waiting());
        // The clock moves only when told to. A wait lasts at most its nominal time, so 1.5 s
        // covers the words' 1.5 and the pictures' 1.0, whatever part of the second has gone by.
        this->clock.advance(1.5);
        // Called directly, so the tests need not let the real wait timer run.
        this->window->wait_tick();
    }

    test::TempProgramDir dir;
};

// Mode 1 is the pupil alone. The window reads the mode in its constructor, so it has to be set
// before open().
class WordMemory : public MemoryWindowTest<Wmemory> {
protected:
    WordMemory()
        : MemoryWindowTest(open_word_memory)
    {
        state.memory_mode = 1;
    }
};

// Mode 2 is against the computer and level 2 is the expert, shown as "confirmé". Both are read
// once, when the window is built.
class PictureMemory : public MemoryWindowTest<mem_ico> {
protected:
    PictureMemory()
        : MemoryWindowTest(open_picture_memory)
    {
        state.memory_mode = 2;
        state.memory_level = 2;
    }
};

TEST_F(WordMemory, AloneTenPairsInElevenMovesScoreNine)
{
    // Fourteen is the number of words in the text above: another count would shift the draws and
    // choose other words.
    script_ordered_deal(14);
    Wmemory* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Mémory (mots): conte.txt"_s);
    EXPECT_EQ(w->chosen_words(),
        (QStringList {u" LE "_s, u" CHAT "_s, u" VOIT "_s, u" UN "_s, u" RAT "_s, u" PAUL "_s,
            u" LIT "_s, u" SA "_s, u" NOTE "_s, u" MA "_s}));
    // Checks the scripted deal itself first: every later step of the test counts on k and k + 10
    // being a pair.
    for (int k = 0; k < 10; ++k)
        ASSERT_EQ(w->face_of(k), w->face_of(k + 10)) << k;
    EXPECT_TRUE(shown(u"affncoup"_s));
    EXPECT_FALSE(shown(u"scordi"_s));
    EXPECT_FALSE(shown(u"niveau_jeu"_s));
    EXPECT_TRUE(test::overlapping_controls(w).isEmpty())
        << test::overlapping_controls(w).join(u", ").toStdString();
    EXPECT_TRUE(test::unnamed_controls(w).isEmpty())
        << test::unnamed_controls(w).join(u", ").toStdString();
    EXPECT_EQ(w->card(3)->accessibleName(), u"Carte 4, face cachée"_s);

    // One card is half a move, written with a decimal comma. The accessible name gives the word
    // only once the card is up.
    press(0);
    EXPECT_EQ(label(u"affncoup"_s), u"0,5"_s);
    EXPECT_EQ(w->card(0)->accessibleName(), u"Carte 1: LE"_s);
    press(0); // the first card again: nothing
    EXPECT_EQ(w->moves(), 0.5);
    press(1);
    ASSERT_TRUE(w->waiting());
    // Both halves of the click are put in the queue, so card 5 stays face down and the count stays
    // at 1 until the wait ends.
    press(5); // held during the wait, delivered after it
    EXPECT_TRUE(w->card(1)->face_up());
    clock.advance(1.4);
    w->wait_tick();
    EXPECT_TRUE(w->waiting()) << "1.5 s past the whole second";
    clock.advance(0.1);
    w->wait_tick();
    EXPECT_FALSE(w->waiting());
    EXPECT_FALSE(w->card(0)->face_up());
    EXPECT_FALSE(w->card(1)->face_up());
    EXPECT_TRUE(w->table().seen[0] && w->table().seen[1]);
    EXPECT_TRUE(w->card(5)->face_up()) << "the held press turned card 6";
    // One full move for the miss on cards 0 and 1, and half a move for the card delivered from the
    // queue.
    EXPECT_EQ(w->moves(), 1.5);
    const QByteArray shot = qgetenv("DORVEL_SHOT"); // where to save the window, to look at it
    if (!shot.isEmpty()) {
        // Longer than the 180 ms a card takes to turn, so the picture shows finished faces.
        QTest::qWait(250);
        w->grab().save(QString::fromLocal8Bit(shot) + u"-words.png"_s);
    }
    // Completes the pair begun by the held press on card 5: the half move taken after the wait
    // counts as its first card.
    press(15);
    clock.advance(1.5);
    w->wait_tick();
    EXPECT_FALSE(w->card(5)->isVisibleTo(w)) << "a pair is taken";
    EXPECT_EQ(label(u"scorjoueur"_s), u"1"_s);
    // The nine pairs left. With the miss and the pair 5 and 15 this makes 1 + 1 + 9 = 11 moves.
    for (const int k : {0, 1, 2, 3, 4, 6, 7, 8, 9})
        play(k, k + 10);
    EXPECT_EQ(label(u"affncoup"_s), u"11"_s);
    EXPECT_EQ(label(u"scorjoueur"_s), u"10"_s);
    // An empty table opens the end window only against the computer, so this tick must change
    // nothing.
    w->turn_tick(); // alone, the pupil ends with "Fin"
    EXPECT_EQ(w->end_windows_shown(), 0);

    click(u"Fin"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    // The result is written when the exercise ends, not when the last pair is taken.
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(state.exercise_score, 9) << "10 - Int(11 / 10)";
    EXPECT_EQ(average_of(state.pupil, ResultSlot::memory_and_quiz), 9);
    EXPECT_TRUE(host.strip_shown());
    EXPECT_FALSE(host.advice_timer()->isActive()) << "the word game leaves the advice timer";
}

TEST_F(WordMemory, WithTheTeachersLeaveTheWordsOfTheCardsFaceUpAreHeard)
{
    // Set before open(), because the button is made only while the window builds its band.
    state.card_words_aloud = true;
    script_ordered_deal(14);
    Wmemory* w = open();
    ASSERT_NE(w, nullptr);
    auto* speak = w->findChild<SpeakButton*>(u"voix_haute"_s);
    ASSERT_NE(speak, nullptr);
    test::expect_sound_layout(w);
    EXPECT_TRUE(test::overlapping_controls(w).isEmpty())
        << test::overlapping_controls(w).join(u", ").toStdString();
    EXPECT_TRUE(test::unnamed_controls(w).isEmpty())
        << test::unnamed_controls(w).join(u", ").toStdString();

    speak->click();
    EXPECT_TRUE(speaker.spoken.isEmpty()) << "every card face down";
    // The cards 0 and 1 do not match, but they stay up while the wait lasts, and that is when the
    // button is used. The words are spoken in card order, in small letters, with a comma between
    // them.
    press(0);
    press(1);
    speak->click();
    ASSERT_EQ(speaker.spoken.size(), 1);
    EXPECT_EQ(speaker.spoken[0].text, u"le, chat"_s);
}

TEST_F(WordMemory, FinAfterOneCardRecordsNothingAndTheKeysPlay)
{
    script_ordered_deal(14);
    Wmemory* w = open();
    ASSERT_NE(w, nullptr);
    // Cards are numbered down the columns, four to each, so Right adds 4 and Down adds 1: 0, then
    // 4, then 5.
    w->card(0)->setFocus();
    QTest::keyClick(w->card(0), Qt::Key_Right);
    EXPECT_EQ(w->focusWidget(), w->card(4)) << "the next column";
    QTest::keyClick(w->card(4), Qt::Key_Down);
    EXPECT_EQ(w->focusWidget(), w->card(5));
    // Return must act like a click: the card turns and half a move is counted.
    QTest::keyClick(w->card(5), Qt::Key_Return);
    EXPECT_TRUE(w->card(5)->face_up());
    EXPECT_EQ(w->moves(), 0.5);
    click(u"Fin"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    // Half a move is below what memory_has_result() asks for, so the pupil's record stays
    // untouched.
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::memory_and_quiz), 0);
}

TEST_F(WordMemory, AWordTakenTwiceAfterTheRedrawsMakesCardsOfOneFace)
{
    // The same draw every time: after 500 redraws the words come as drawn, with repeats.
    Wmemory* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_LT(QSet<QString>(w->chosen_words().begin(), w->chosen_words().end()).size(), 10);
    // Comparing all 400 pairs of cards checks both directions: cards with the same word must
    // match, and cards with different words must not. A child who sees two equal words has to be
    // given the pair.
    for (int a = 0; a < 20; ++a)
        for (int b = 0; b < 20; ++b)
            EXPECT_EQ(
                w->face_of(a) == w->face_of(b), w->card(a)->face_text() == w->card(b)->face_text())
                << a << " " << b;
}

TEST_F(WordMemory, TheTextsFshDealsAgainFromItsTenWords)
{
    // Eleven entries, of which the first ten are used: ZOO must not turn up. The file is named
    // after the loaded text and has to exist before the window opens.
    dir.write(u"conte.fsh"_s, "or,ami,bol,cou,feu,jeu,lit,mur,nez,roi,zoo\r\n");
    // The window first chooses and deals from the text and then again from the list, so two
    // scripts are pushed in that order.
    script_ordered_deal(14);
    script_ordered_deal(10); // the second choice and deal start afresh and end
    Wmemory* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->chosen_words(),
        (QStringList {u" OR "_s, u" AMI "_s, u" BOL "_s, u" COU "_s, u" FEU "_s, u" JEU "_s,
            u" LIT "_s, u" MUR "_s, u" NEZ "_s, u" ROI "_s}));
    // Card 12 holds pair item 12, which is face 2: the third word of the list.
    EXPECT_EQ(w->card(12)->face_text(), u"BOL"_s);
}

TEST_F(PictureMemory, AgainstTheComputerTheEndWindowShowsOnceAndTheScoreIsFolded)
{
    for (int g = 0; g < 10; ++g)
        random.push((g * 5 + 0.5) / 50); // pictures 0, 5, 10 ... 45
    for (int v = 0; v < 20; ++v)
        random.push((v + 0.5) / 20);
    // Picks 5 of 0..10, and one is added, so remark 6. The pupil does not miss here, so the
    // computer makes no draw between the deal and this one.
    random.push(5.5 / 11); // the remark: number 6
    mem_ico* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Mémory (images): conte.txt"_s);
    EXPECT_TRUE(shown(u"scordi"_s));
    EXPECT_TRUE(shown(u"Dessin1"_s));
    EXPECT_FALSE(shown(u"affncoup"_s));
    EXPECT_EQ(label(u"niveau_jeu"_s), u"confirmé"_s);
    EXPECT_TRUE(test::overlapping_controls(w).isEmpty())
        << test::overlapping_controls(w).join(u", ").toStdString();
    EXPECT_TRUE(test::unnamed_controls(w).isEmpty())
        << test::unnamed_controls(w).join(u", ").toStdString();
    press(2);
    // Card 2 holds the third picture drawn, number 10 in the table of pictures.
    EXPECT_EQ(w->card(2)->accessibleName(), u"Carte 3: singe"_s);
    press(12);
    const QByteArray shot = qgetenv("DORVEL_SHOT"); // where to save the window, to look at it
    if (!shot.isEmpty()) {
        QTest::qWait(250); // the cards' turn over
        w->grab().save(QString::fromLocal8Bit(shot) + u"-pictures.png"_s);
    }
    // Pictures wait 1.0 s, not the 1.5 s of the words.
    clock.advance(1.0);
    w->wait_tick();
    for (const int k : {0, 1, 3, 4, 5, 6, 7, 8, 9})
        play(k, k + 10);
    // The tenth pair starts the turn timer again, since it is turn_tick() that opens the end
    // window.
    EXPECT_TRUE(w->findChild<QTimer*>(u"Minuterie2"_s)->isActive());

    QStringList said;
    QString name;
    // Must be set up before the tick below: the end window runs its own event loop, so turn_tick()
    // does not return until the handler has clicked "Ok".
    test::on_next_modal([&](QWidget* m) {
        name = m->objectName();
        if (!shot.isEmpty())
            m->grab().save(QString::fromLocal8Bit(shot) + u"-end.png"_s);
        if (auto* end = qobject_cast<MemoryEndWindow*>(m))
            said = end->lines();
        w->turn_tick(); // the 500 ms timer would tick on under the end window
        if (auto* ok = m->findChild<QAbstractButton*>(u"Command1"_s))
            ok->click();
    });
    w->turn_tick();
    EXPECT_EQ(name, u"joueur_g"_s);
    EXPECT_EQ(said, (QStringList {u"Bravo Paul ! Tu as gagné !"_s, u"Tu n'aurais pas triché?"_s}));
    EXPECT_EQ(state.memory_over, 1);
    EXPECT_EQ(w->end_windows_shown(), 1);
    // A late tick after the end must neither open a second window nor fold the score again.
    w->turn_tick();
    EXPECT_EQ(w->end_windows_shown(), 1);
    settle();
    EXPECT_EQ(window, nullptr);
    // Against the computer the pairs are the score: nothing is taken off for moves.
    EXPECT_EQ(state.exercise_score, 10);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::memory_and_quiz), 10);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::memory_and_quiz), 1) << "folded once";
    EXPECT_TRUE(host.advice_timer()->isActive());
}

TEST_F(PictureMemory, TheComputerPlaysAfterAMissAndKeepsThePupilOut)
{
    for (int g = 0; g < 10; ++g)
        random.push((g * 5 + 0.5) / 50);
    for (int v = 0; v < 20; ++v)
        random.push((v + 0.5) / 20);
    // 0.99 of twenty cards is card 19. It comes after the deal's draws, so the computer's turn
    // gets it.
    random.push(0.99); // the computer's random card: 19
    mem_ico* w = open();
    ASSERT_NE(w, nullptr);
    // The pupil misses on 3 then 7; card 7's partner 17 is unseen, 3's partner 13 too.
    play(3, 7);
    EXPECT_TRUE(w->computer_turn());
    // The miss only hands the turn over; the first card is turned by this tick, which then begins
    // the computer's own wait.
    w->turn_tick();
    EXPECT_TRUE(w->computer_busy());
    EXPECT_EQ(w->computer_move().first, 3) << "the pupil's first card, its partner unknown";
    EXPECT_TRUE(w->card(3)->face_up());
    press(0); // held by the wait, then ignored: the computer is playing
    // When the wait ends, the second card turns and the queued click on card 0 is delivered, in
    // that order. The computer is still busy, so the click is dropped.
    clock.advance(0.5);
    w->wait_tick();
    const int second = w->computer_move().second;
    EXPECT_TRUE(w->card(second)->face_up());
    EXPECT_FALSE(w->card(0)->face_up());
    EXPECT_TRUE(w->findChild<QTimer*>(u"Minuterie1"_s)->isActive());
    // Covers both cards and gives the turn back after a miss.
    w->computer_tick();
    EXPECT_FALSE(w->computer_busy());
    EXPECT_FALSE(w->card(3)->face_up());
    // Only a miss marks cards as seen. Had the second card been 13, the partner of 3, the pair
    // would have been taken and scored instead, so both outcomes are covered.
    EXPECT_EQ(w->table().seen[static_cast<std::size_t>(second)], second != 13);
    EXPECT_EQ(label(u"scordi"_s), second == 13 ? u"1"_s : u"0"_s);
}

TEST_F(PictureMemory, NoWaitEndsUnderAModalWindow)
{
    mem_ico* w = open();
    ASSERT_NE(w, nullptr);
    press(0);
    // The second card begins the wait that the modal window then interrupts.
    press(1);
    bool waiting_under_modal = false;
    // Three seconds are well past the picture wait, so only the open modal window can be what
    // keeps it from ending.
    test::on_next_modal([&](QWidget* m) {
        clock.advance(3);
        w->wait_tick();
        w->turn_tick();
        waiting_under_modal = w->waiting();
        static_cast<QDialog*>(m)->accept();
    });
    QDialog other(w);
    other.setModal(true);
    other.exec();
    EXPECT_TRUE(waiting_under_modal);
    // The time ran out long ago, so a single tick is enough, and both cards are covered again.
    w->wait_tick();
    EXPECT_FALSE(w->waiting()) << "it ends once the modal window has closed";
    EXPECT_FALSE(w->card(1)->face_up());
}

TEST(MemoryEndWindows, EachSaysItsLinesVerbatim)
{
    const InterfaceStrings strings = fill_interface_strings();
    // The three outcomes with a remark number each. Only the computer's win has a third line; the
    // other two stop at the remark.
    struct Case {
        MemoryOutcome outcome;
        int remark;
        QString name;
        QStringList lines;
    };
    const Case cases[] = {
        {MemoryOutcome::computer_won, 9, u"ordi_gagne"_s,
            {u"J'ai gagné!"_s, u"Au niveau débutant, je me laisse battre plus facilement. "_s,
                u"Tu feras mieux la prochaine fois!"_s}},
        {MemoryOutcome::pupil_won, 7, u"joueur_g"_s,
            {u"Bravo Léa ! Tu as gagné !"_s,
                u"Tu sais qu'il est interdit de noter sur un papier, la position des cartes!"_s}},
        {MemoryOutcome::draw, 1, u"match_nul"_s,
            {u"Match nul!"_s, u"J'ai la mémoire qui faiblit! "_s}},
    };
    for (const Case& c : cases) {
        // The name comes padded with spaces, but the expected line reads "Bravo Léa !": the window
        // has to trim it.
        MemoryEndWindow window(strings, c.outcome, u"  Léa               "_s, c.remark, nullptr);
        EXPECT_EQ(window.objectName(), c.name);
        EXPECT_EQ(window.lines(), c.lines) << c.name.toStdString();
        // The layout places its controls only once the window has a size and is shown, and the
        // overlap check needs their final positions.
        window.resize(window.sizeHint());
        window.show();
        EXPECT_TRUE(test::overlapping_controls(&window).isEmpty()) << c.name.toStdString();
        EXPECT_TRUE(test::unnamed_controls(&window).isEmpty()) << c.name.toStdString();
    }
}

} // namespace
} // namespace dorvel
