/*
 * Drives the started program through its menu items, picture strip and launch signal, and checks
 * which exercise opens, in what state, and what the pupil is told when none does. Launcher::SetUp
 * registers openers that append an Opened record and return a bare widget or null, so the tests
 * compare those records, the prompter's messages and the hidden flags of the strip and text box. A
 * started exercise leaves both hidden, so close_exercise() must run before the strip can be
 * clicked again. The Strip tests leave the program out and watch the signals and pixels of a lone
 * PictureStrip.
 */
#include "shell/ui/exercise_launcher.h"
#include "shell/ui/features.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/picture_strip.h"

#include "exercises/ui/text_exercises.h"
#include "games/ui/word_games.h"
#include "testsupport/fakes.h"
#include "testsupport/modal.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"
#include "testsupport/started_program.h"
#include "testsupport/temp_program_dir.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::FakeClock;
using test::RecordingPrinters;
using test::ScriptedPrompter;
using test::ScriptedRandom;
using test::TempProgramDir;

// Gives gtest a UTF-8 std::string, which it prints as characters when a comparison fails.
std::string text(const QString& s)
{
    return s.toStdString();
}

// Joining keeps order and count in the comparison: two entries become "seul | à deux", and an
// empty list becomes an empty string.
std::string text(const QStringList& list)
{
    return list.join(u" | "_s).toStdString();
}

// Long enough to pass the start checks tried below: two sentences, no underscore, words of five
// letters such as "petit", and more than ten distinct words. A shorter text would make unrelated
// tests fail with a refusal.
const QString two_sentences
    = u"Le petit chat gris dort sur le mur du jardin. Il rêve d'une "
      u"souris blanche qui danse dans la cuisine avec un grand chien.\r\n"_s;

// A mouse move without a button, sent straight to the widget (and its event filters).
void move_over(QWidget* widget, const QPoint& at)
{
    QMouseEvent move(
        QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so a test can check the bubble on its very next line.
    QApplication::sendEvent(widget, &move);
}

// Runs act on the next pop-up menu once it shows (the program waits in its exec()).
void on_next_popup(std::function<void(QMenu*)> act)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // The function object holds a shared pointer to itself so that it can reschedule itself. That
    // cycle would keep it alive for good, which is why both ways out set *poll to null.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, clock, poll]() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // This runs inside the menu's own event loop, so act has to choose an item or close
            // the menu before the code that opened it can go on.
            act(menu);
            *poll = nullptr;
            return;
        }
        // After five seconds the wait ends with a test failure instead of polling for ever.
        if (clock->elapsed() > 5000) {
            ADD_FAILURE() << "no pop-up menu appeared";
            *poll = nullptr;
            return;
        }
        // The timer takes a copy of the function, so clearing *poll during a call does not destroy
        // the closure that is running.
        QTimer::singleShot(5, *poll);
    };
    QTimer::singleShot(0, *poll);
}

// What an exercise window saw when the launcher opened it.
struct Opened {
    // The fields are copied at the moment of opening because the state moves on: strip_popup_open,
    // for one, is true in the record of a pop-up start and false again afterwards.
    int exercise;
    bool text_shown;
    bool strip_shown;
    std::int16_t two_pupils;
    bool strip_popup_open;
    std::int16_t memory_mode;
    std::int16_t memory_level;
};

// The program as it starts, on a text of two sentences, with every exercise window and
// instructions window replaced by one that records what it was shown with.
class Launcher : public test::StartedProgram {
protected:
    void SetUp() override
    {
        // The text has to be on disk before start(), since the checks below expect a text box that
        // is already showing.
        dir.write_text(u"intro.txt"_s, two_sentences);
        start();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_NE(intro, nullptr);
        feuille1 = intro->main_window();
        mdi1 = intro->frame();
        strip = mdi1->strip();
        texte1 = feuille1->text_box();
        features = feuille1->findChild<Features*>();
        ASSERT_NE(features, nullptr);
        ASSERT_FALSE(texte1->isHidden());
        ASSERT_FALSE(strip->isHidden());
        // Drops whatever was said during the start, so each test counts only its own messages.
        prompter.clear();

        // Every exercise opens a window of the test's, after the program's own start check.
        ExerciseList program = text_exercises();
        // With the word games added to the text exercises, one search by number finds the
        // descriptor of either kind.
        for (const ExerciseDescriptor& game : word_games())
            program.push_back(game);
        for (int n = 1; n <= exercise_count; ++n) {
            const auto own = std::find_if(program.begin(), program.end(),
                [n](const ExerciseDescriptor& d) { return d.number == n; });
            const auto open = [this, n](AppContext& ctx, MainWindowHost& host) {
                // Recorded before the window is made or refused, so a refused opening also leaves
                // its record.
                opened.push_back(
                    {n, !host.text_box()->isHidden(), host.strip_shown(), ctx.state.two_pupils,
                        ctx.state.strip_popup_open, ctx.state.memory_mode, ctx.state.memory_level});
                // Null stands for a window that would not open; otherwise the widget is a child of
                // the MDI area, which deletes it.
                QWidget* window = refusing.contains(n) ? nullptr : new QWidget(host.mdi_area());
                return window;
            };
            // The program's own start check is copied into the new entry, so refusals are the real
            // ones. A number with no descriptor gets an empty check. The iterator is used only
            // here, while the local list still exists.
            features->registry().add(
                {n, open, own == program.end() ? StartCheck() : own->start_check});
        }
        features->registry().set_instructions(
            [this](AppContext&, MainWindowHost&, const QString& name) {
                instructions.append(name);
                // Read at the moment the instructions appear: it stays false only if no window was
                // recorded before them.
                instructions_saw_opened = !opened.empty();
            });
    }

    // Makes another text current, as the text windows do.
    void load(const QString& content)
    {
        // load_text() works from the state's text_content, so the content is set first. The
        // messages are cleared last, so that any from loading do not mix with those of the start
        // under test.
        intro->state().text_content = content;
        ASSERT_TRUE(feuille1->load_text());
        prompter.clear();
    }

    // What the exercise window does when it closes.
    void close_exercise()
    {
        // Undoes the two hidings a start performs; without this the next click would go to a
        // hidden strip.
        texte1->show();
        feuille1->show_strip(true);
    }

    void click_strip(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        // Height 20 falls within the icon boxes, which span 11 to 42, so x alone decides which
        // icon is hit.
        QTest::mouseClick(strip, button, Qt::NoModifier, QPoint(x, 20));
    }

    QAction* item(const QString& name) const { return feuille1->menu_action(name); }

    std::vector<int> opened_numbers() const
    {
        std::vector<int> out;
        for (const Opened& o : opened)
            out.push_back(o.exercise);
        return out;
    }

    Feuille1* feuille1 = nullptr;
    MDI1* mdi1 = nullptr;
    PictureStrip* strip = nullptr;
    QPlainTextEdit* texte1 = nullptr;
    Features* features = nullptr;

    std::vector<Opened> opened;
    QList<int> refusing; // exercises whose window refuses to open
    QStringList instructions;
    bool instructions_saw_opened = false;
};

TEST_F(Launcher, AClickOpensTheExerciseOfItsZoneWithoutInstructions)
{
    struct Case {
        int x;
        int exercise; // 0: nothing opens
    };
    // Icon n covers x from 13 + 32 * (n - 1) to 12 + 32 * n. Icon 1 is thus 13 to 44, icon 9 is
    // 269 to 300 and icon 16 ends at 524. The cases sit on both sides of these edges. 525 to 556
    // is a gap, and 621 is just past the last icon.
    const Case cases[] = {
        {12, 0},
        {13, 1},
        {44, 1},
        {45, 2},
        {269, 9},
        {300, 9},
        {524, 16},
        {525, 0},
        {556, 0},
        {621, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Each case starts from an empty record, so the size check below counts this click alone.
        opened.clear();
        click_strip(c.x);
        if (c.exercise == 0) {
            EXPECT_TRUE(opened.empty());
            EXPECT_FALSE(strip->isHidden());
            EXPECT_FALSE(texte1->isHidden());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].exercise, c.exercise);
        EXPECT_FALSE(opened[0].text_shown) << "the text is hidden before the window opens";
        EXPECT_FALSE(opened[0].strip_shown);
        EXPECT_TRUE(strip->isHidden()) << "the strip stays hidden while the exercise runs";
        EXPECT_TRUE(texte1->isHidden());
        close_exercise();
    }
    EXPECT_TRUE(instructions.isEmpty()) << text(instructions);
    EXPECT_TRUE(prompter.texts().isEmpty()) << text(prompter.texts());
}

TEST_F(Launcher, TheMemoryIconsPlayAgainstTheConfirmedComputer)
{
    // Both start at 1, so the 2s checked below must have been set by the launch and not left over.
    intro->state().memory_mode = 1;
    intro->state().memory_level = 1;
    click_strip(13 + 32 * 11);
    close_exercise();
    click_strip(13 + 32 * 12);
    ASSERT_EQ(opened_numbers(), (std::vector<int> {12, 13}));
    for (const Opened& o : opened) {
        EXPECT_EQ(o.memory_mode, 2);
        EXPECT_EQ(o.memory_level, 2);
    }
}

TEST_F(Launcher, ARefusedStartSaysTheSameSentenceFromMenuStripAndTutorAndShowsTheTextAgain)
{
    struct Case {
        const char* what;
        QString content;
        std::optional<std::int16_t> distinct_words;
        QString menu_item;
        int exercise;
        QString message;
    };
    // Each text fails one check. The first has a single sentence, and the last has no word longer
    // than four letters ("chat", "dort"). The third keeps a good text and only lowers the count to
    // 9. Its message has two spaces before the 9, and the comparison is exact.
    const Case cases[] = {
        {"one sentence", u"Le petit chat gris dort sur le mur du jardin de la maison.\r\n"_s,
            std::nullopt, u"texte_mel"_s, 15, u"Il faut au moins deux phrases!"_s},
        {"an underscore", u"Le petit chat _ dort. Il rêve."_s, std::nullopt, u"a_deux"_s, 2,
            u"Attention! Votre texte contient le caractère (_) qui est réservé pour la mise en "
            u"forme de cet exercice!"_s},
        {"9 distinct words", two_sentences, 9, u"n2_confirmé"_s, 12,
            u"Ce texte ne contient que  9 mots différents!"_s},
        // Refused before its instructions, not by the window after them.
        {"no word of five characters", u"« Le chat dort sur le mur. Il a un ami. »"_s, std::nullopt,
            u"vitesse"_s, 8,
            u"La lecture rapide demande un texte qui a au moins un mot de 5 lettres ou plus. Ce "
            u"texte n'en a pas : choisis un autre texte."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.content);
        if (c.distinct_words)
            intro->state().distinct_word_count = *c.distinct_words;
        // The "à deux" item would set this to 1 if it started, so the value is kept to show that a
        // refusal changes nothing.
        const std::int16_t two_pupils = intro->state().two_pupils;

        // Three ways to the same exercise: the menu item, the strip icon and the launch signal.
        // For exercise 15 the click falls at x = 13 + 32 * 14 = 461. No close_exercise() is needed
        // between them, because a refusal leaves the strip showing.
        item(c.menu_item)->trigger();
        click_strip(13 + 32 * (c.exercise - 1));
        Q_EMIT feuille1->exercise_launch_requested(c.exercise);

        EXPECT_EQ(text(prompter.texts()), text(QStringList {c.message, c.message, c.message}));
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(instructions.isEmpty()) << text(instructions);
        EXPECT_FALSE(texte1->isHidden());
        EXPECT_FALSE(strip->isHidden());
        EXPECT_EQ(intro->state().two_pupils, two_pupils);
        prompter.clear();
    }

    // With ten distinct words the word memory starts.
    load(two_sentences);
    // Ten is the lowest count accepted, next to the 9 refused above. It is set after load() so
    // that this is the value the check reads.
    intro->state().distinct_word_count = 10;
    click_strip(13 + 32 * 11);
    EXPECT_EQ(opened_numbers(), (std::vector<int> {12}));
}

TEST_F(Launcher, IdenticalWordsFromTheStripAndTheTutorCheckTheExternalList)
{
    // With this setting the words come from discrim.lim, which does not exist yet. The click at x
    // = 269 is the left edge of icon 9.
    intro->state().identical_external_list = 1;
    click_strip(13 + 32 * 8);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(text(prompter.last_text()), "Pas de fichier externe disponible!");
    EXPECT_EQ(prompter.messages()[0].icon, Icon::Exclamation);

    // Each row holds six words: five rows make 30 and are refused, and the six rows written
    // further down make 36 and are accepted. The file is rewritten between starts with no reload,
    // so each start has to read it afresh.
    dir.write_text(u"discrim.lim"_s, u"/face/race/café/sage/cage/rage/\r\n"_s.repeated(5));
    Q_EMIT feuille1->exercise_launch_requested(9);
    EXPECT_EQ(text(prompter.last_text()), "Le fichier ne contient pas assez de mots!");
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(texte1->isHidden());
    EXPECT_FALSE(strip->isHidden());

    dir.write_text(u"discrim.lim"_s, u"/face/race/café/sage/cage/rage/\r\n"_s.repeated(6));
    Q_EMIT feuille1->exercise_launch_requested(9);
    EXPECT_EQ(opened_numbers(), (std::vector<int> {9}));
}

TEST_F(Launcher, AMenuStartShowsItsInstructionsFirstThenTheWindow)
{
    // Set to 0 first, so the 1 checked after the start has to come from the menu start itself.
    intro->state().launch_mode = 0;
    item(u"mots_identiques"_s)->trigger();
    EXPECT_EQ(text(instructions), "motid_aide");
    // The order matters here, not just the presence: no window had been recorded when the
    // instructions appeared.
    EXPECT_FALSE(instructions_saw_opened);
    ASSERT_EQ(opened_numbers(), (std::vector<int> {9}));
    EXPECT_FALSE(opened[0].text_shown);
    EXPECT_FALSE(opened[0].strip_shown);
    EXPECT_EQ(intro->state().launch_mode, 1);

    close_exercise();
    // The names from the first start are removed, or the emptiness check below would fail on
    // "motid_aide".
    instructions.clear();
    item(u"seul"_s)->trigger();
    EXPECT_TRUE(instructions.isEmpty()) << "the lone reconstruction has no instructions";
    EXPECT_EQ(opened.back().two_pupils, 0);
}

TEST_F(Launcher, ADoubleClickLaunchesOnlyOnce)
{
    load(u"Le petit chat gris dort sur le mur du jardin de la maison.\r\n"_s);
    // Icon 15, five pixels in from its left edge: x = 466. Its one-sentence refusal leaves a
    // message that can be counted.
    const QPoint mixed_text(13 + 32 * 14 + 5, 20);
    // press, release, double click, release: the first release starts (and is
    // refused here, so the strip stays to receive the rest).
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, mixed_text);
    QTest::mouseDClick(strip, Qt::LeftButton, Qt::NoModifier, mixed_text);
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, mixed_text);
    // One message only: a launch on the second release would add the same sentence again.
    EXPECT_EQ(text(prompter.texts()), "Il faut au moins deux phrases!");
    EXPECT_EQ(strip->pressed_icon(), 0);
    EXPECT_EQ(strip->inverted_icon(), 0);
}

TEST_F(Launcher, AWindowThatRefusesToOpenBringsTheTextAndTheStripBack)
{
    // Exercise 4 is recorded and then gets a null window. The record shows that the launch got as
    // far as opening, so the text and strip had to be brought back rather than never hidden.
    refusing.append(4);
    click_strip(13 + 32 * 3);
    EXPECT_EQ(opened_numbers(), (std::vector<int> {4}));
    EXPECT_FALSE(texte1->isHidden());
    EXPECT_FALSE(strip->isHidden());
}

TEST_F(Launcher, ARightClickOnTheReconstructionOffersAloneAndTwoAndTwoSkipsTheInstructions)
{
    intro->state().two_pupils = 0;
    QStringList offered;
    // Must be set up before the press, which does not return until the menu closes. For the same
    // reason the lambda can hold offered by reference.
    on_next_popup([&](QMenu* menu) {
        EXPECT_EQ(text(menu->objectName()), "recons");
        for (const QAction* a : menu->actions())
            offered.append(a->text());
        QAction* two = menu->findChild<QAction*>(u"a_deux"_s);
        ASSERT_NE(two, nullptr);
        // A real click at the item's place in the menu both chooses it and closes the menu, which
        // lets the press below return.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(two).center());
    });
    // x = 50 is in icon 2, whose box runs from 45 to 76.
    QTest::mousePress(strip, Qt::RightButton, Qt::NoModifier, QPoint(50, 20));
    QTest::mouseRelease(strip, Qt::RightButton, Qt::NoModifier, QPoint(50, 20));

    EXPECT_EQ(text(offered), text(u"seul | à deux"_s));
    ASSERT_EQ(opened_numbers(), (std::vector<int> {2}));
    EXPECT_EQ(opened[0].two_pupils, 1);
    // The flag is still set while the window opens and is cleared by the time both mouse events
    // are done, so the record and the live state differ.
    EXPECT_TRUE(opened[0].strip_popup_open);
    EXPECT_TRUE(instructions.isEmpty()) << text(instructions);
    EXPECT_FALSE(intro->state().strip_popup_open);
    EXPECT_EQ(strip->pressed_icon(), 0);

    // The same item from the menu bar shows the instructions.
    close_exercise();
    // Same exercise, other route: the instructions skipped from the strip's pop-up are shown from
    // the menu bar.
    item(u"a_deux"_s)->trigger();
    EXPECT_EQ(text(instructions), "recons_aide");
}

TEST_F(Launcher, ARightClickOnAPlainExerciseIconDoesNothing)
{
    // x = 20 is in icon 1, which has no pop-up of its own, unlike icon 2 in the test above.
    QTest::mousePress(strip, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(strip, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(intro->state().strip_popup_open);
}

TEST_F(Launcher, TheBubbleShowsOnlyWithInfoBullesAndHidesOverTheText)
{
    QLabel* bulle = mdi1->findChild<QLabel*>(u"bulle"_s);
    ASSERT_NE(bulle, nullptr);
    QAction* bulleaide = item(u"bulleaide"_s);
    ASSERT_FALSE(bulleaide->isChecked());
    // Sweeps the whole strip with the switch off. Steps of 3 reach every icon, since each is 32
    // wide.
    for (int x = 0; x < strip->width(); x += 3) {
        move_over(strip, QPoint(x, 20));
        ASSERT_TRUE(bulle->isHidden()) << x;
    }

    bulleaide->setChecked(true);
    move_over(strip, QPoint(20, 20));
    ASSERT_FALSE(bulle->isHidden());
    EXPECT_EQ(text(bulle->text()), " Closure ");
    const QPoint strip_top = strip->mapTo(mdi1, QPoint(0, 0));
    // The bubble stands 15 to the right of the pointer (20 + 15 = 35), level with the top of the
    // strip in the frame's coordinates.
    EXPECT_EQ(bulle->pos(), QPoint(35, strip_top.y()));

    move_over(strip, QPoint(540, 20)); // the gap
    EXPECT_TRUE(bulle->isHidden());

    // Near the right edge the usual place, 610 + 15 = 625, gives way to one left of the pointer.
    // QRect::right() is the last column inside, hence the comparison with width - 1.
    move_over(strip, QPoint(610, 20));
    ASSERT_FALSE(bulle->isHidden());
    EXPECT_EQ(text(bulle->text()), text(u" Liste des groupes "_s));
    EXPECT_LE(bulle->geometry().right(), mdi1->width() - 1) << "inside the frame";
    EXPECT_LT(bulle->geometry().right(), 610) << "not under the pointer";

    // Over the bubble itself the text empties but the label stays shown, a different result from
    // the gap, where it is hidden.
    move_over(bulle, QPoint(2, 2));
    EXPECT_FALSE(bulle->isHidden());
    EXPECT_TRUE(bulle->text().isEmpty());

    move_over(strip, QPoint(20, 20));
    ASSERT_FALSE(bulle->isHidden());
    // Mouse moves over a text box reach its viewport, not the box, so the event goes there. The
    // bubble is shown again before each hiding check, so that each one proves its own widget.
    move_over(texte1->viewport(), QPoint(30, 30));
    EXPECT_TRUE(bulle->isHidden());
    move_over(strip, QPoint(20, 20));
    ASSERT_FALSE(bulle->isHidden());
    move_over(feuille1, QPoint(3, 3));
    EXPECT_TRUE(bulle->isHidden());
}

TEST_F(Launcher, TheBubbleGoesWithTheStrip)
{
    item(u"bulleaide"_s)->setChecked(true);
    move_over(strip, QPoint(20, 20));
    QLabel* bulle = strip->bubble();
    ASSERT_FALSE(bulle->isHidden());
    click_strip(20);
    EXPECT_TRUE(strip->isHidden());
    // isHidden() reports the widget's own flag, not its parent's, so this holds only if the bubble
    // was hidden explicitly.
    EXPECT_TRUE(bulle->isHidden());
}

TEST_F(Launcher, AnExerciseNobodyRegisteredIsNotYetAvailable)
{
    // A launcher over an empty registry, beside the program's own. It is tried by menu item and by
    // number, and each try returns false and gives one message.
    const ExerciseRegistry empty;
    ExerciseLauncher launcher(context(), *feuille1, empty);
    intro->state().two_pupils = 0;
    EXPECT_FALSE(launcher.start_from_menu(u"a_deux"_s));
    EXPECT_FALSE(launcher.launch_exercise(16));
    EXPECT_EQ(text(prompter.texts()),
        text(QStringList {
            u"Exercice pas encore disponible"_s, u"Exercice pas encore disponible"_s}));
    EXPECT_EQ(intro->state().two_pupils, 0) << "nothing is set for a start that does not happen";
    EXPECT_FALSE(texte1->isHidden());
    EXPECT_FALSE(strip->isHidden());
}

// The strip alone, in a frame of the program's size.
class Strip : public ::testing::Test {
protected:
    Strip()
        : context {state, strings, {prompter, clock, random, printers}}
    {
        // The strip is placed at y = 56 inside a frame 100 high. Tests use the strip's own
        // coordinates, so this offset does not enter their points.
        frame.resize(MDI1::frame_width, 100);
        strip = new PictureStrip(context, &frame, &frame);
        strip->setGeometry(0, 56, MDI1::frame_width, MDI1::strip_height);
        frame.show();
    }

    ProgramState state;
    const InterfaceStrings strings = fill_interface_strings();
    ScriptedPrompter prompter;
    FakeClock clock;
    ScriptedRandom random;
    RecordingPrinters printers;
    // Built from references to the members above, so it has to be declared after them. The frame
    // comes later still and is destroyed first, while the context exists.
    AppContext context;
    QWidget frame;
    PictureStrip* strip = nullptr;
};

TEST_F(Strip, APressInvertsTheIconsBoxUntilTheRelease)
{
    // The centre is (28, 26), away from the press at (20, 20), so a change there shows that more
    // than the pressed spot is inverted.
    const QPoint centre = QRect(13, 11, 32, 32).center();
    const QColor before = strip->grab().toImage().pixelColor(centre);
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(strip->pressed_icon(), 1);
    EXPECT_EQ(strip->inverted_icon(), 1);
    const QColor pressed = strip->grab().toImage().pixelColor(centre);
    // Inversion takes each channel to 255 minus its value: 200 would become 55. The release has to
    // restore the exact first colour.
    EXPECT_EQ(pressed.red(), 255 - before.red());
    EXPECT_EQ(pressed.green(), 255 - before.green());
    EXPECT_EQ(pressed.blue(), 255 - before.blue());
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(strip->inverted_icon(), 0);
    EXPECT_EQ(strip->grab().toImage().pixelColor(centre), before);
}

TEST_F(Strip, ThePupilAndGroupIconsAskForTheirChooserWhileTheirBoxIsInverted)
{
    QList<int> chosen;
    QObject::connect(
        strip, &PictureStrip::exercise_chosen, strip, [&](int n) { chosen.append(n); });
    QList<std::pair<QString, int>> asked;
    // The slots run during the click, before the strip finishes the release, so inverted_icon() is
    // read while the chooser would be open.
    QObject::connect(strip, &PictureStrip::pupil_list_requested, strip, [&]() {
        asked.append({u"pupils"_s, strip->inverted_icon()});
    });
    QObject::connect(strip, &PictureStrip::group_list_requested, strip, [&]() {
        asked.append({u"groups"_s, strip->inverted_icon()});
    });

    // Both edges of each box: 557 to 588 is icon 18 and 589 to 620 is icon 19.
    for (const int x : {557, 588, 589, 620}) {
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(x, 20));
        EXPECT_EQ(strip->inverted_icon(), 0);
    }
    const QList<std::pair<QString, int>> expected
        = {{u"pupils"_s, 18}, {u"pupils"_s, 18}, {u"groups"_s, 19}, {u"groups"_s, 19}};
    EXPECT_EQ(asked, expected);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(Strip, TheSecondReleaseOfADoubleClickLaunchesNothing)
{
    QList<int> chosen;
    QObject::connect(
        strip, &PictureStrip::exercise_chosen, strip, [&](int n) { chosen.append(n); });
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    QTest::mouseDClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    // One entry for the three calls: the click's release gives 2, and the release after the double
    // click adds nothing.
    EXPECT_EQ(chosen, QList<int> {2});
}

TEST_F(Strip, MovingTheMouseNeverChangesWhatTheReleaseLaunches)
{
    QList<int> chosen;
    QObject::connect(
        strip, &PictureStrip::exercise_chosen, strip, [&](int n) { chosen.append(n); });
    QAction bulleaide;
    bulleaide.setCheckable(true);
    bulleaide.setChecked(true);
    strip->set_tooltip_switch(&bulleaide);
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The pointer goes from icon 1 to x = 300, the last column of icon 9. The bubble follows it,
    // yet the release there still gives 1, the icon that was pressed.
    move_over(strip, QPoint(300, 20));
    EXPECT_EQ(text(strip->bubble()->text()), text(u" Mots identiques "_s));
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    EXPECT_EQ(chosen, QList<int> {1});
}

} // namespace
} // namespace dorvel
