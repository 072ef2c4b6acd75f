/*
 * Tests the picture strip as used without a mouse: first with the keyboard, then through the
 * accessibility interface a screen reader would query. The fixture shows a real strip in a small
 * frame and records its signals in chosen and lists. Tests send keys or accessible actions and
 * compare what was recorded with what a click is expected to cause. Icons are numbered 1 to 19
 * with a gap at 17, whereas accessible children count from 0 without the gap: children 0 to 15 are
 * icons 1 to 16, and children 16 and 17 are icons 18 and 19.
 */
#include "shell/ui/strip_accessible.h"

#include "shell/launcher.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/picture_strip.h"

#include "testsupport/fakes.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The strip alone at the bottom of a frame of the program's size, with the keyboard on it.
class StripKeys : public ::testing::Test {
protected:
    StripKeys()
        : context {state, strings, {prompter, clock, random, printers}}
    {
        frame.resize(MDI1::frame_width, 100);
        strip = new PictureStrip(context, &frame, &frame);
        strip->setGeometry(0, 56, MDI1::frame_width, MDI1::strip_height);
        frame.show();
        // A widget has the keyboard focus only while its window is active, so this comes before
        // setFocus().
        QApplication::setActiveWindow(&frame);
        strip->setFocus(Qt::TabFocusReason);
        QObject::connect(
            strip, &PictureStrip::exercise_chosen, strip, [this](int n) { chosen.append(n); });
        // The inverted icon is noted at the moment of the signal, because the strip has set it
        // back to 0 by the time the key press returns.
        QObject::connect(strip, &PictureStrip::pupil_list_requested, strip, [this]() {
            lists.append({u"élèves"_s, strip->inverted_icon()});
        });
        QObject::connect(strip, &PictureStrip::group_list_requested, strip, [this]() {
            lists.append({u"groupes"_s, strip->inverted_icon()});
        });
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(strip, key, modifiers);
    }

    ProgramState state;
    const InterfaceStrings strings = fill_interface_strings();
    test::ScriptedPrompter prompter;
    test::FakeClock clock;
    test::ScriptedRandom random;
    test::RecordingPrinters printers;
    // Members are built in the order of declaration and destroyed in reverse. The context
    // therefore stands after the members it is built from and before the frame, which takes the
    // strip down with it while the context still exists.
    AppContext context;
    QWidget frame;
    PictureStrip* strip = nullptr;
    QList<int> chosen;
    QList<std::pair<QString, int>> lists;
};

// Right and Down move forward, Left and Up backward. Fifteen steps from icon 1 reach 16, the next
// one jumps to 18, and a step beyond either end changes nothing.
TEST_F(StripKeys, TheArrowsGoFromIconToIconOverTheGapAndStopAtBothEnds)
{
    ASSERT_TRUE(strip->hasFocus());
    EXPECT_EQ(strip->current_icon(), 1);
    press(Qt::Key_Left);
    EXPECT_EQ(strip->current_icon(), 1);
    for (int i = 0; i < 15; ++i)
        press(Qt::Key_Right);
    EXPECT_EQ(strip->current_icon(), 16);
    press(Qt::Key_Right);
    EXPECT_EQ(strip->current_icon(), 18) << "the gap is no icon";
    press(Qt::Key_Down);
    EXPECT_EQ(strip->current_icon(), 19);
    press(Qt::Key_Right);
    EXPECT_EQ(strip->current_icon(), 19);
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(strip->current_icon(), 16);
    press(Qt::Key_Home);
    EXPECT_EQ(strip->current_icon(), 1);
    press(Qt::Key_End);
    EXPECT_EQ(strip->current_icon(), 19);
    EXPECT_TRUE(chosen.isEmpty()) << "moving starts nothing";
}

TEST_F(StripKeys, EnterAndSpaceDoWhatAClickDoes)
{
    // Each move is followed by a different activating key: Right and Return give 2, Right and
    // Space give 3. Further down, Enter on the last icon and Space on the one before it request
    // the two lists.
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    EXPECT_EQ(chosen, (QList<int> {2, 3}));
    press(Qt::Key_End);
    press(Qt::Key_Enter);
    press(Qt::Key_Left);
    press(Qt::Key_Space);
    // The list icons ask for their chooser with their box inverted, as under a click.
    const QList<std::pair<QString, int>> expected = {{u"groupes"_s, 19}, {u"élèves"_s, 18}};
    EXPECT_EQ(lists, expected);
    EXPECT_EQ(strip->inverted_icon(), 0);
}

TEST_F(StripKeys, TheMenuKeyAndShiftF10PopUpTheIconsMenuAsARightClickDoes)
{
    QStringList asked;
    QMenu menu;
    menu.addAction(u"Seul"_s);
    // Stands in for the program's menus: it notes the name the strip asks for and always returns
    // the same small menu.
    strip->set_menu_finder([&](const QString& name) -> QMenu* {
        asked.append(name);
        return &menu;
    });
    std::int16_t open_meanwhile = 0;
    // The popup holds up the key press until it is closed, so the closing has to be scheduled
    // beforehand. The timer fires inside the popup's own event loop, where the open flag can be
    // read while it is set.
    const auto close_when_shown = [&]() {
        QTimer::singleShot(20, &menu, [&]() {
            open_meanwhile = state.strip_popup_open;
            menu.close();
        });
    };
    press(Qt::Key_Right);
    close_when_shown();
    press(Qt::Key_Menu);
    EXPECT_EQ(open_meanwhile, 1);
    press(Qt::Key_End);
    close_when_shown();
    press(Qt::Key_F10, Qt::ShiftModifier);
    press(Qt::Key_Home);
    press(Qt::Key_Menu); // the cloze has no menu: nothing is asked
    // Icon 2 asked for recons and icon 19 for groupe. Icon 1 added no name, which is also why no
    // closing was scheduled for the last press.
    EXPECT_EQ(asked, (QStringList {u"recons"_s, u"groupe"_s}));
    EXPECT_EQ(state.strip_popup_open, 0);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(StripKeys, AScreenReaderSeesEighteenNamedButtonsWhereTheIconsAre)
{
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(strip);
    // The cast ensures that the strip's own interface was found and not the generic one Qt
    // supplies for a plain widget.
    ASSERT_NE(dynamic_cast<StripAccessible*>(bar), nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ToolBar);
    EXPECT_EQ(bar->text(QAccessible::Name), u"Bande d'images"_s);
    ASSERT_EQ(bar->childCount(), 18);

    QSet<QString> names;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* icon = bar->child(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(bar->child(i), icon) << "one interface per icon";
        EXPECT_EQ(bar->indexOfChild(icon), i);
        EXPECT_EQ(icon->parent(), bar);
        EXPECT_EQ(icon->role(), QAccessible::Button);
        names.insert(icon->text(QAccessible::Name));
        const QRect box = strip_icon_box(strip_icons().at(i));
        // Accessible rectangles are in screen coordinates while the icon boxes are relative to the
        // strip, hence the mapping. The lookup at the rectangle's centre then checks the way back,
        // from a point to its child.
        EXPECT_EQ(icon->rect(), QRect(strip->mapToGlobal(box.topLeft()), box.size())) << i;
        EXPECT_EQ(bar->childAt(icon->rect().center().x(), icon->rect().center().y()), icon);
        EXPECT_TRUE(icon->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(names.size(), 18) << "no two icons share a name";
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), u"Closure"_s);
    EXPECT_EQ(bar->child(15)->text(QAccessible::Name), u"Texte à corriger"_s);
    EXPECT_EQ(bar->child(16)->text(QAccessible::Name), u"Liste des élèves"_s);
    EXPECT_EQ(bar->child(17)->text(QAccessible::Name), u"Liste des groupes"_s);
    EXPECT_TRUE(bar->child(1)->state().hasPopup) << "the reconstruction's menu";
    EXPECT_FALSE(bar->child(0)->state().hasPopup);
    EXPECT_EQ(bar->childAt(strip->mapToGlobal(QPoint(540, 20)).x(), 0), nullptr) << "the gap";
}

TEST_F(StripKeys, TheReaderFollowsTheKeyboardAndPressesIconsAsAClickWould)
{
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(strip);
    // Two steps from icon 1 lead to icon 3, which is child 2 in the loop below.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_NE(bar->focusChild(), nullptr);
    EXPECT_EQ(bar->focusChild()->text(QAccessible::Name), u"Mots outils"_s);
    for (int i = 0; i < bar->childCount(); ++i)
        EXPECT_EQ(bar->child(i)->state().focused, i == 2) << i;

    bar->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(chosen.isEmpty()) << "the reader's call returns first";
    // The press is queued rather than carried out within doAction(), so it takes effect when
    // events are processed. Child 3 then yields exercise 4.
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen, QList<int> {4});

    strip->clearFocus();
    EXPECT_EQ(bar->focusChild(), nullptr);
    strip->hide();
    EXPECT_TRUE(bar->child(0)->state().invisible);
    bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Events are processed here too, otherwise the unchanged list would only show that a queued
    // press had not run yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen, QList<int> {4}) << "a hidden strip starts nothing";
}

} // namespace
} // namespace dorvel
