/*
 * Checks the frame and its start window: the five buttons that open the editors, the Fichier menu,
 * and how that menu hides and returns. Editors are opened by clicking a button by its object name
 * and are recognised by the object name of the frame's current editor. Three of the five hide the
 * menu until they are closed and two leave it shown; the last two tests cover both kinds. Nothing
 * is entered in the editors, so they close without an answer being queued.
 */
#include "authoring/tests/ui/fabrimot_test.h"

#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring::test {
namespace {

using StartWindow = FabrimotTest;

// StartWindow is an alias of the common fixture: it gives the suite its name and adds no helper.
TEST_F(StartWindow, ShowsTheFiveButtonsWithTheirLabelsTopToBottom)
{
    open();
    EXPECT_EQ(frame->windowTitle(), u"Util_dorvel"_s);
    EXPECT_EQ(frame->start_window()->windowTitle(), u"Utilitaire"_s);
    // In order from top to bottom, which is not the order of the numbers: SSCommand3 stands above
    // SSCommand2.
    const QStringList names {
        u"SSCommand1"_s, u"SSCommand3"_s, u"SSCommand2"_s, u"SSCommand4"_s, u"SSCommand5"_s};
    const QStringList labels {u"fichier de questions pour le Quiz"_s,
        u"fichier externe de mots pour l'exercice Intrus"_s,
        u"fichier de mots à supprimer pour l'exercice Mots outils"_s,
        u"fichier externe de mots pour l'exercice Mots identiques"_s, u"fichier de consignes"_s};
    // Starts below zero so that a first button at y = 0 passes. Each button must then lie strictly
    // lower than the one before it.
    int previous_y = -1;
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* button = child<QAbstractButton>(names[i]);
        // Guards the uses of the pointer below, which would crash if the name were not found.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibleName(), labels[i]);
        EXPECT_GT(button->y(), previous_y) << names[i].toStdString();
        previous_y = button->y();
    }
    auto* version = child<QLabel>(u"version"_s);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), u"Version 3.3 pour Windows 95-98"_s);
    auto* aide = child<QCheckBox>(u"aide_activer"_s);
    ASSERT_NE(aide, nullptr);
    // The help switch is on by default but not shown, so its state matters while the box itself
    // stays out of sight.
    EXPECT_TRUE(aide->isChecked());
    EXPECT_FALSE(aide->isVisible());
    EXPECT_EQ(dorvel::test::overlapping_controls(frame->start_window()), QStringList());
    EXPECT_EQ(dorvel::test::unnamed_controls(frame->start_window()), QStringList());
}

TEST_F(StartWindow, TheFichierMenuNamesTheEditorsAndQuitEndsAtOnce)
{
    open();
    // Separators have no text of their own, so they are noted as "-" to check their place too.
    QStringList items;
    for (QAction* a : frame->fichier_menu()->actions())
        items << (a->isSeparator() ? u"-"_s : a->text());
    EXPECT_EQ(items,
        QStringList({u"Quizz"_s, u"Intrus"_s, u"Mots outils"_s, u"Mots identiques"_s,
            u"Consignes"_s, u"-"_s, u"Quitter"_s}));
    EXPECT_EQ(frame->fichier_menu()->title(), u"Fichier"_s);
    // The last action is Quitter, as the list above has just shown.
    frame->fichier_menu()->actions().last()->trigger();
    EXPECT_TRUE(quit_called);
    // Quitting asks nothing when no editor is open.
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(StartWindow, TheToolWordMakerHidesTheMenuUntilItClosesTheInstructionsEditorDoesNot)
{
    open();
    click(u"SSCommand2"_s);
    ASSERT_NE(frame->editor(), nullptr);
    EXPECT_EQ(frame->editor()->objectName(), u"feuille_outils"_s);
    EXPECT_FALSE(frame->fichier_shown());
    // Command1 closes the editor in each of the three used in this test.
    click(u"Command1"_s);
    EXPECT_EQ(frame->editor(), nullptr);
    EXPECT_TRUE(frame->fichier_shown());

    // The menu stays shown beside this editor, unlike the one before.
    click(u"SSCommand5"_s);
    ASSERT_NE(frame->editor(), nullptr);
    EXPECT_EQ(frame->editor()->objectName(), u"consignes"_s);
    EXPECT_TRUE(frame->fichier_shown());
    click(u"Command1"_s);
    // The frame must be without an editor again before the next button is tried.
    EXPECT_EQ(frame->editor(), nullptr);

    click(u"SSCommand4"_s);
    ASSERT_NE(frame->editor(), nullptr);
    EXPECT_EQ(frame->editor()->objectName(), u"mot_discr"_s);
    EXPECT_TRUE(frame->fichier_shown());
    click(u"Command1"_s);
    EXPECT_EQ(frame->editor(), nullptr);
}

TEST_F(StartWindow, TheQuizAndOddOneOutEditorsHideTheMenuUntilTheirFin)
{
    open();
    struct Case {
        QString button, editor, fin;
    };
    // The two editors name their closing button differently, so each case carries the name along
    // with the button that opens the editor.
    for (const Case& c : {Case {u"SSCommand1"_s, u"Feuille1"_s, u"Commande1"_s},
             Case {u"SSCommand3"_s, u"Form_intrus"_s, u"fin"_s}}) {
        SCOPED_TRACE(c.button.toStdString());
        click(c.button);
        ASSERT_NE(frame->editor(), nullptr);
        EXPECT_EQ(frame->editor()->objectName(), c.editor);
        // Checked between opening and closing: the same call must give false here and true after
        // the closing click.
        EXPECT_FALSE(frame->fichier_shown());
        click(c.fin);
        EXPECT_EQ(frame->editor(), nullptr);
        EXPECT_TRUE(frame->fichier_shown());
    }
}

} // namespace
} // namespace dorvel::authoring::test
