/*
 * Works the editor of a group's instructions through its real widgets, by clicks and keys, and
 * checks both the window and the .cns file left on disk. The fixture lays out the group files,
 * opens the editor inside the frame and finds controls by their object names. Questions go to a
 * prompter that records the messages and gives answers queued beforehand, so an answer has to be
 * queued before the action that asks for it. Tests with a table share one folder between rows, so
 * they put the files they depend on back in order and drop the frame after each row.
 */
#include "authoring/tests/ui/fabrimot_test.h"

#include "authoring/ui/consignes.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring::test {
namespace {

class Consignes : public FabrimotTest {
protected:
    void SetUp() override
    {
        // Only cm1 gets a .cns file. The two other groups have none, so choosing one of them
        // starts on an empty text already open for editing.
        dir.write(u"cm1.lec"_s, {});
        dir.write(u"cm2.lec"_s, {});
        dir.write(u"inconnue.lec"_s, {});
        dir.write(u"cm1.cns"_s, "Lisez le texte.\r\n");
    }
    void open_editor()
    {
        open();
        click(u"SSCommand5"_s);
        ASSERT_NE(frame->editor(), nullptr);
        frame->editor()->resize(800, 560);
    }
    // Gives null when the frame holds no editor or one of another class.
    consignes* editor() const { return qobject_cast<consignes*>(frame->editor()); }
    QPlainTextEdit* text1() const { return child<QPlainTextEdit>(u"Text1"_s); }
    void choose(const QString& group)
    {
        auto* list = child<QListWidget>(u"File1"_s);
        // The exact match and the count of one make sure the intended group is picked. Setting the
        // current item stands for the user's choice, so it can raise the question about unsaved
        // work.
        const auto found = list->findItems(group, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << group.toStdString();
        list->setCurrentItem(found.first());
        settle();
    }
    void type(const QString& text)
    {
        // The text is appended wherever the cursor was, so a test can add to a text read from a
        // file.
        text1()->setFocus();
        text1()->moveCursor(QTextCursor::End);
        // The test's keyboard types only ASCII; other characters come as an input method's.
        bool ascii = true;
        // Takes only printable ASCII, 0x20 to 0x7E. A line feed is below that, so
        // "Lisez.\nRelisez." also goes in whole, as one commit.
        for (const QChar ch : text)
            ascii = ascii && ch.unicode() >= 0x20 && ch.unicode() < 0x7F;
        if (ascii) {
            QTest::keyClicks(text1(), text);
        } else {
            QInputMethodEvent event;
            event.setCommitString(text);
            // sendEvent delivers before it returns, which is why the event may live on the stack.
            QCoreApplication::sendEvent(text1(), &event);
        }
    }
    QString label(const QString& name) const { return child<QLabel>(name)->text(); }
};

TEST_F(Consignes, AGroupShowsItsInstructionsFileReadOnlyUntilModifier)
{
    open_editor();
    choose(u"cm1.lec"_s);
    EXPECT_EQ(label(u"etiquette1"_s), u"cm1.cns"_s);
    // The CR LF of the file is shown as a single line feed, and the line end after the last word
    // is kept in the text.
    EXPECT_EQ(text1()->toPlainText(), u"Lisez le texte.\n"_s);
    EXPECT_EQ(label(u"message"_s), u"Consigne proposée aux membres du groupe: "_s);
    EXPECT_TRUE(shown(u"Command3"_s));
    EXPECT_FALSE(shown(u"Command2"_s));
    EXPECT_TRUE(shown(u"copier"_s));
    EXPECT_FALSE(shown(u"couper"_s));
    // Before Command3 is clicked the box is read-only, so the key must leave the text as it was.
    type(u"x"_s);
    EXPECT_EQ(text1()->toPlainText(), u"Lisez le texte.\n"_s);
    // windowTitle() gives the raw title: [*] is the place where Qt shows the mark of unsaved
    // changes.
    EXPECT_EQ(editor()->windowTitle(), u"Consigne - cm1.cns[*]"_s);

    click(u"Command3"_s);
    EXPECT_TRUE(editor()->editing());
    for (const QString& name : {u"Command2"_s, u"Command4"_s, u"couper"_s, u"coller"_s})
        EXPECT_TRUE(shown(name)) << name.toStdString();
    // Comparing with an empty list makes a failure print the names of the controls at fault. This
    // is done in the editing state, once the additional buttons are shown.
    EXPECT_EQ(dorvel::test::overlapping_controls(editor()), QStringList());
    EXPECT_EQ(dorvel::test::unnamed_controls(editor()), QStringList());
}

TEST_F(Consignes, AGroupWithoutInstructionsStartsAnEmptyTextAndTheStartGroupSaysSo)
{
    open_editor();
    choose(u"inconnue.lec"_s);
    EXPECT_EQ(prompter.last_text(), u"Il n'y a pas de consignes pour ce groupe!"_s);
    // No click on Command3 is needed: with nothing to read, the editor goes straight to editing.
    EXPECT_TRUE(editor()->editing());
    EXPECT_TRUE(shown(u"Command2"_s));
    EXPECT_EQ(label(u"message"_s), u"Consigne proposée au lancement de Dorvel"_s);
}

TEST_F(Consignes, EnregistrerWritesTextsOfMoreThanFourCharacters)
{
    struct Case {
        const char* name;
        QString typed;
        QByteArray written; // empty: refused, nothing written
    };
    // The limit lies between "Lise", four characters and refused, and "Lisez", five and written. A
    // save puts CR LF after the text and turns each inner line feed into CR LF. The euro sign
    // becomes the single byte 0x80, as in Windows-1252.
    const Case cases[] = {
        {"four characters", u"Lise"_s, {}},
        {"three dots", u"..."_s, {}},
        {"five characters", u"Lisez"_s, "Lisez\r\n"},
        {"two lines", u"Lisez.\nRelisez."_s, "Lisez.\r\nRelisez.\r\n"},
        {"euro sign", u"Prix: 5 €"_s, "Prix: 5 \x80\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by an earlier row would be loaded and shown read-only, and would also upset
        // the check that a refused text writes nothing.
        QFile::remove(dir.file(u"cm2.cns"_s));
        open_editor();
        choose(u"cm2.lec"_s);
        // Choosing a group without instructions gives a message of its own; it is dropped here so
        // that the checks see only what the save says.
        prompter.clear();
        type(c.typed);
        click(u"Command2"_s);
        if (c.written.isEmpty()) {
            EXPECT_EQ(prompter.last_text(), u"Consigne absente ou incorrecte!"_s);
            EXPECT_FALSE(dir.exists(u"cm2.cns"_s));
        } else {
            EXPECT_TRUE(prompter.messages().isEmpty());
            EXPECT_EQ(dir.read(u"cm2.cns"_s), c.written);
            EXPECT_FALSE(editor()->isWindowModified());
        }
        // A refused text still counts as unsaved. Marking the stack clean leaves no pending work
        // when the frame goes.
        editor()->undo_stack().setClean();
        frame.reset();
    }
}

TEST_F(Consignes, ACharacterTheCodePageCannotHoldIsSaidAndNothingIsWritten)
{
    open_editor();
    choose(u"cm2.lec"_s);
    type(u"Lisez ✓ bien"_s);
    click(u"Command2"_s);
    // The message names the character, and the whole save is given up: no file appears with a
    // substitute in it.
    EXPECT_EQ(prompter.last_text(), u"Ce caractère ne peut pas être enregistré : ✓"_s);
    EXPECT_FALSE(dir.exists(u"cm2.cns"_s));
}

TEST_F(Consignes, SavingATextReadFromItsFileAddsOneMoreLineEnd)
{
    open_editor();
    choose(u"cm1.lec"_s);
    click(u"Command3"_s);
    click(u"Command2"_s);
    // The line end read from the file is part of the text, and the save adds its own after it,
    // hence two.
    EXPECT_EQ(dir.read(u"cm1.cns"_s), QByteArray("Lisez le texte.\r\n\r\n"));
}

// Switching group with "Enregistrer" shown asks; what each answer leaves.
TEST_F(Consignes, AnotherGroupWithUnsavedWorkAsksFirst)
{
    struct Case {
        const char* name;
        QString typed;
        Answer answer;
        QString group_after;
        QByteArray cm1_after;
    };
    const Case cases[] = {
        {"No discards", u" Bien."_s, Answer::No, u"cm2.cns"_s, "Lisez le texte.\r\n"},
        {"Yes saves", u" Bien."_s, Answer::Yes, u"cm2.cns"_s, "Lisez le texte. Bien.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Yes row changes this file, so it is written afresh for each row and their order does
        // not matter.
        dir.write(u"cm1.cns"_s, "Lisez le texte.\r\n");
        open_editor();
        choose(u"cm1.lec"_s);
        click(u"Command3"_s);
        text1()->setFocus();
        text1()->moveCursor(QTextCursor::End);
        // Removes the line end read from the file, so " Bien." continues the sentence: the saved
        // file is one line with one CR LF. The text also differs from the file before anything is
        // typed.
        QTest::keyClick(text1(), Qt::Key_Backspace);
        type(c.typed);
        prompter.clear();
        prompter.answer(c.answer);
        choose(u"cm2.lec"_s);
        EXPECT_EQ(prompter.messages().first().text, u"Enregistrer la consigne?"_s);
        EXPECT_EQ(prompter.messages().first().default_answer, Answer::No);
        // Both answers lead to the new group; they differ only in what cm1.cns holds afterwards.
        EXPECT_EQ(editor()->cns_name(), c.group_after);
        EXPECT_EQ(dir.read(u"cm1.cns"_s), c.cm1_after);
        EXPECT_TRUE(prompter.all_used());
        frame.reset();
    }
}

TEST_F(Consignes, AYesWhoseSaveIsRefusedKeepsTheGroupAndTheText)
{
    open_editor();
    choose(u"cm2.lec"_s);
    // Three characters are too few to save, so the Yes given below cannot be carried out.
    type(u"abc"_s);
    prompter.answer(Answer::Yes);
    choose(u"cm1.lec"_s);
    EXPECT_EQ(prompter.last_text(), u"Consigne absente ou incorrecte!"_s);
    EXPECT_EQ(editor()->cns_name(), u"cm2.cns"_s);
    // The list has to go back to cm2 as well; otherwise it would name one group while the text on
    // show belongs to another.
    EXPECT_EQ(child<QListWidget>(u"File1"_s)->currentItem()->text(), u"cm2.lec"_s);
    EXPECT_EQ(text1()->toPlainText(), u"abc"_s);
    EXPECT_FALSE(dir.exists(u"cm2.cns"_s));
}

TEST_F(Consignes, FinKeepsTheWindowWhenTheOfferedSaveDidNotHappen)
{
    struct Case {
        const char* name;
        QString typed;
        bool folder_in_the_way; // cm2.cns is a folder: the write fails
        bool kept;
    };
    const Case cases[] = {
        {"text refused", u"abc"_s, false, true},
        {"write failed", u"Lisez bien."_s, true, true},
        {"saved", u"Lisez bien."_s, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dir.file(u"cm2.cns"_s));
        // Both removals are needed, since the row before may have left either a file or a folder
        // under this name, and each call removes only one kind.
        QDir(dir.path()).rmdir(u"cm2.cns"_s);
        if (c.folder_in_the_way)
            QDir(dir.path()).mkdir(u"cm2.cns"_s);
        open_editor();
        choose(u"cm2.lec"_s);
        type(c.typed);
        prompter.clear();
        prompter.answer(Answer::Yes);
        click(u"Command1"_s);
        EXPECT_EQ(frame->editor() != nullptr, c.kept);
        if (c.kept) {
            EXPECT_EQ(text1()->toPlainText(), c.typed);
            // At least two messages: the question whether to save, then the one telling why
            // nothing was saved.
            EXPECT_GE(prompter.messages().size(), 2);
        } else {
            EXPECT_EQ(dir.read(u"cm2.cns"_s), QByteArray("Lisez bien.\r\n"));
        }
        frame.reset();
    }
    QDir(dir.path()).rmdir(u"cm2.cns"_s);
}

TEST_F(Consignes, UndoAndRedoFollowTheTypingAndTheTitleShowsUnsavedWork)
{
    open_editor();
    choose(u"cm2.lec"_s);
    EXPECT_FALSE(editor()->isWindowModified());
    type(u"Lisez"_s);
    EXPECT_TRUE(editor()->isWindowModified());
    // One undo takes back all five letters, so typing in a run is a single step. It also returns
    // to the clean state, which is why the mark of unsaved work goes away.
    QTest::keyClick(text1(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text1()->toPlainText(), QString());
    EXPECT_FALSE(editor()->isWindowModified());
    QTest::keyClick(text1(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text1()->toPlainText(), u"Lisez"_s);
    click(u"Command2"_s);
    EXPECT_FALSE(editor()->isWindowModified());
}

TEST_F(Consignes, SupprimerDeletesTheFileAndUndoBringsTheTextBack)
{
    open_editor();
    choose(u"cm1.lec"_s);
    click(u"Command3"_s);
    prompter.answer(Answer::Yes);
    click(u"Command4"_s);
    EXPECT_EQ(prompter.last_text(), u"Supprimer?:\n\rcm1.cns?"_s);
    EXPECT_FALSE(dir.exists(u"cm1.cns"_s));
    EXPECT_EQ(text1()->toPlainText(), QString());
    // The deletion empties the box through the undo stack, so one step back restores the text.
    // Only the text is checked here, not the file.
    editor()->undo_stack().undo();
    EXPECT_EQ(text1()->toPlainText(), u"Lisez le texte.\n"_s);
}

TEST_F(Consignes, ClosingTheFrameWithUnsavedWorkAsks)
{
    open_editor();
    choose(u"cm2.lec"_s);
    type(u"Lisez bien."_s);
    prompter.answer(Answer::Yes);
    // close() returns true only when the window accepted it. The save takes place during the call,
    // so the file can be read straight after.
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(dir.read(u"cm2.cns"_s), QByteArray("Lisez bien.\r\n"));
    EXPECT_TRUE(prompter.all_used());
}

TEST_F(Consignes, TheRightButtonIsRefusedAndPasteAddsASpace)
{
    open_editor();
    choose(u"cm2.lec"_s);
    // Sent to the viewport, because a scroll area such as QPlainTextEdit gets its mouse events
    // there.
    QTest::mouseClick(text1()->viewport(), Qt::RightButton);
    EXPECT_EQ(prompter.last_text(), u"Bouton droit interdit!"_s);
    type(u"Lisez"_s);
    text1()->selectAll();
    click(u"copier"_s);
    // Moving to the end also drops the selection. Without it the paste would replace "Lisez"
    // instead of following it, and the result would hold the word once.
    text1()->moveCursor(QTextCursor::End);
    click(u"coller"_s);
    EXPECT_EQ(text1()->toPlainText(), u"LisezLisez "_s);
}

} // namespace
} // namespace dorvel::authoring::test

namespace dorvel::authoring::test {
namespace {

TEST_F(Consignes, AFileTooLongToShowWholeIsOnlyShownSoSavingNeverCutsIt)
{
    // 300 KiB of one letter, more than the editor agrees to change. Saving a text shown only in
    // part would cut the file, so the window has to offer neither Command3 nor Command2.
    const QByteArray big(300 * 1024, 'a');
    dir.write(u"cm2.cns"_s, big);
    open_editor();
    choose(u"cm2.lec"_s);
    EXPECT_EQ(prompter.last_text(),
        u"Ce fichier de consignes est trop long pour être modifié : il est seulement affiché."_s);
    EXPECT_FALSE(shown(u"Command3"_s));
    EXPECT_FALSE(shown(u"Command2"_s));
    EXPECT_FALSE(editor()->editing());
    // No answer is queued: a text that is only shown holds no unsaved work, so leaving closes the
    // editor at once and the file keeps every byte.
    click(u"Command1"_s);
    EXPECT_EQ(frame->editor(), nullptr);
    EXPECT_EQ(dir.read(u"cm2.cns"_s), big);
}

} // namespace
} // namespace dorvel::authoring::test
