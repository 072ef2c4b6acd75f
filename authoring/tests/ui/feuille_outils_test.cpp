/*
 * Drives the editor that opens a short Windows-1252 text, lets words be picked from it and saves
 * the picked words as a sorted list. The fixture writes a text into the test directory, opens the
 * editor from the start window and loads the text through the Command2 button. Dialogs are
 * answered by a prompter, so an answer has to be queued before the click that asks for it. The
 * checks then read the widgets, the editor's picked words and the messages the prompter recorded.
 */
#include "authoring/tests/ui/fabrimot_test.h"

#include "authoring/ui/feuille_outils.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring::test {
namespace {

// A text of the right size: these words, then dots up to size bytes.
QByteArray text_of(const QByteArray& words, int size)
{
    // Padding ends at size, and left() cuts words that are longer than size. The story is 59 bytes
    // long, so size 99 adds 40 dots and size 200 adds 141. The story ends in a blank, which keeps
    // the dots a separate run from its last word.
    QByteArray bytes = words;
    while (bytes.size() < size)
        bytes += '.';
    return bytes.left(size);
}

// Windows-1252, as a text of the program directory is: \xE9 is "é".
const QByteArray story = "Le chat, l'\xE9"
                         "cole et aujourd'hui.\r\nEnsuite, \"le\" loup dort. ";

class FeuilleOutils : public FabrimotTest {
protected:
    // Leaves the editor open with text loaded, the state the helpers below rely on. A failing
    // ASSERT ends this helper but not the test that called it.
    void open_editor(const QByteArray& text = text_of(story, 200))
    {
        dir.write(u"conte.txt"_s, text);
        open();
        click(u"SSCommand2"_s);
        ASSERT_NE(frame->editor(), nullptr);
        frame->editor()->resize(800, 560);
        // Queued before the click, because the file dialog is answered while the click is being
        // handled.
        prompter.choose_file(dir.file(u"conte.txt"_s));
        click(u"Command2"_s);
    }
    // Null when no editor is open or when the open one is of another class.
    feuille_outils* editor() const { return qobject_cast<feuille_outils*>(frame->editor()); }
    QPlainTextEdit* texte() const { return child<QPlainTextEdit>(u"texte"_s); }
    // Double-clicks the character at position of the shown text.
    void double_click(int position)
    {
        // A cursor of its own on the document: placing it leaves the widget's cursor and selection
        // as they were. The rectangle it gives is a thin bar at the left edge of the character, so
        // two pixels to the right land inside the character. Both the rectangle and the click are
        // in viewport coordinates.
        QTextCursor cursor(texte()->document());
        cursor.setPosition(position);
        const QPoint at = texte()->cursorRect(cursor).center() + QPoint(2, 0);
        QTest::mouseDClick(texte()->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    // Gives the first match, or -1 when there is none. A bare "le" would match inside "école"
    // first, so the tests look for the quoted form and add 1.
    int position_of(const QString& what) const { return int(texte()->toPlainText().indexOf(what)); }
};

TEST_F(FeuilleOutils, TheOpenedTextIsShownAndItsNameTitlesTheWindow)
{
    open_editor();
    EXPECT_TRUE(texte()->toPlainText().startsWith(u"Le chat, l'école"_s));
    EXPECT_EQ(child<QLabel>(u"Label4"_s)->text(), u"conte.txt"_s);
    // windowTitle() returns the text with Qt's [*] placeholder still in it; the placeholder is
    // replaced by the modified mark only on display.
    EXPECT_EQ(editor()->windowTitle(), u"Mots outils - conte.txt[*]"_s);
    EXPECT_EQ(child<QLabel>(u"nbmot_label"_s)->text(), u"0"_s);
    EXPECT_FALSE(child<QWidget>(u"enr_mot"_s)->isEnabled());
    // Both helpers return a list of the controls at fault, so an empty list is a pass and a
    // failure prints the culprits.
    EXPECT_EQ(dorvel::test::overlapping_controls(editor()), QStringList());
    EXPECT_EQ(dorvel::test::unnamed_controls(editor()), QStringList());
}

TEST_F(FeuilleOutils, TextsOutsideOneHundredToSeventeenHundredBytesAreRefused)
{
    struct Case {
        int size;
        QString message; // empty: opened
    };
    // Both limits are inclusive: 100 and 1700 open, 99 and 1701 are refused. Each refused size
    // follows a text that did open, so the check for an emptied view has something to empty.
    const Case cases[] = {
        {1700, {}},
        {1701, u"Ce texte est trop long ! (taille maxi=1700 octets)"_s},
        {99, u"Ce texte est trop court ! (taille mini=100 octets) "_s},
        {100, {}},
    };
    open_editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        dir.write(u"essai.txt"_s, text_of(story, c.size));
        // Drops the messages of the previous case, so that an opened text can be checked to have
        // said nothing.
        prompter.clear();
        prompter.choose_file(dir.file(u"essai.txt"_s));
        click(u"Command2"_s);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.messages().isEmpty());
            // The story holds one CR LF, so 1700 bytes show as 1699 characters and 100 as 99.
            EXPECT_EQ(texte()->toPlainText().size(), c.size - 1); // CR LF shown as one break
        } else {
            EXPECT_EQ(prompter.last_text(), c.message);
            // A refused text also clears the one shown before it.
            EXPECT_TRUE(texte()->toPlainText().isEmpty());
        }
    }
    prompter.clear();
    prompter.choose_file(dir.file(u"absent.txt"_s));
    click(u"Command2"_s);
    EXPECT_EQ(
        prompter.last_text(), u"Erreur lors d'une tentative d'ouverture de fichier, réessayez."_s);
    EXPECT_EQ(prompter.messages().last().title, u"Editeur de texte"_s);
}

TEST_F(FeuilleOutils, ADoubleClickPicksTheRunBetweenBlanksCutByTheRules)
{
    open_editor();
    // Lands on the "c" of "école". The selection covers the whole run "l'école", but the word
    // picked from it is "école": the elided article is cut off, while the apostrophe inside
    // "aujourd'hui" is kept.
    double_click(position_of(u"école"_s) + 1);
    EXPECT_EQ(texte()->textCursor().selectedText(), u"l'école"_s);
    double_click(position_of(u"chat"_s));
    double_click(position_of(u"aujourd"_s) + 2);
    double_click(position_of(u"Ensuite"_s) + 2);
    double_click(position_of(u"\"le\""_s) + 1);
    // The list is sorted, not in the order of picking. Case and accents do not decide the order:
    // "école" comes before "Ensuite", though a plain comparison of codes would put the capital
    // first. The comma after "chat" and the quotes around "le" are gone.
    EXPECT_EQ(editor()->picked_words(),
        QStringList({u"aujourd'hui"_s, u"chat"_s, u"école"_s, u"Ensuite"_s, u"le"_s}));
    EXPECT_EQ(child<QLabel>(u"nbmot_label"_s)->text(), u"5"_s);
    EXPECT_TRUE(editor()->isWindowModified());
    // A double-click on a blank adds nothing.
    double_click(position_of(u" et"_s));
    EXPECT_EQ(editor()->picked_words().size(), 5);
}

TEST_F(FeuilleOutils, TheTextCannotBeChangedByKeysMiddleClickOrRightClick)
{
    open_editor();
    const QString before = texte()->toPlainText();
    // The Selection clipboard is what a middle click pastes on platforms that have one, so it
    // needs a text for the click below to be a real attempt.
    QGuiApplication::clipboard()->setText(u"collé"_s, QClipboard::Selection);
    texte()->setFocus();
    QTest::keyClicks(texte(), u"abc"_s);
    QTest::keyClick(texte(), Qt::Key_V, Qt::ControlModifier);
    // Mouse events go to the viewport, the child widget that receives them in a scrolling text
    // view.
    QTest::mouseClick(texte()->viewport(), Qt::MiddleButton, {}, QPoint(20, 10));
    EXPECT_EQ(texte()->toPlainText(), before);
    QTest::mouseClick(texte()->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(prompter.last_text(), u"Bouton droit interdit!"_s);
}

TEST_F(FeuilleOutils, ReturnPicksTheWordAtTheCursor)
{
    open_editor();
    // textCursor() returns a copy, so moving it does nothing until setTextCursor() hands it back.
    QTextCursor cursor = texte()->textCursor();
    cursor.setPosition(position_of(u"loup"_s) + 1);
    texte()->setTextCursor(cursor);
    QTest::keyClick(texte(), Qt::Key_Return);
    EXPECT_EQ(editor()->picked_words(), QStringList({u"loup"_s}));
}

TEST_F(FeuilleOutils, TheFortiethPickIsRefused)
{
    open_editor();
    // Picks the same word 39 times: repeats are kept and count towards the limit. Calling pick_at
    // directly spares 39 double-clicks.
    for (int i = 0; i < 39; ++i)
        editor()->pick_at(position_of(u"chat"_s));
    EXPECT_TRUE(prompter.messages().isEmpty());
    // The 40th pick uses a different word, so that its absence from the list can be checked as
    // well as the size.
    editor()->pick_at(position_of(u"loup"_s));
    EXPECT_EQ(prompter.last_text(), u"39 mots au maximum!"_s);
    EXPECT_EQ(editor()->picked_words().size(), 39);
    EXPECT_FALSE(editor()->picked_words().contains(u"loup"_s));
}

TEST_F(FeuilleOutils, SauverFichierWritesTheSortedWordsAndAnEmptyLine)
{
    // In "les le la " the words start at positions 0, 4 and 7, the places picked below.
    open_editor(text_of("les le la ", 150));
    for (const int at : {0, 4, 7})
        editor()->pick_at(at);
    prompter.choose_file(dir.file(u"conte.da1"_s));
    click(u"enr_mot"_s);
    // Each word ends in CR LF, and one more CR LF closes the file. The picks were made as les, le,
    // la, so the order shows the sorting.
    EXPECT_EQ(dir.read(u"conte.da1"_s), QByteArray("la\r\nle\r\nles\r\n\r\n"));
    EXPECT_FALSE(editor()->isWindowModified());
    EXPECT_EQ(prompter.messages().size(), 0);
}

TEST_F(FeuilleOutils, AFailedSaveSaysSoKeepsTheListAndFinKeepsTheWindow)
{
    open_editor();
    editor()->pick_at(position_of(u"chat"_s));
    // A directory that bears the file's name makes the write fail.
    QDir(dir.path()).mkdir(u"conte.da1"_s);
    // Answers for both steps of the close: Yes to the question, then the name for the save dialog.
    prompter.answer(Answer::Yes);
    prompter.choose_file(dir.file(u"conte.da1"_s));
    click(u"Command1"_s);
    EXPECT_EQ(prompter.messages().first().text, u"Enregistrer les mots ?"_s);
    EXPECT_TRUE(prompter.last_text().startsWith(u"erreur à l'enregistrement"_s));
    // Checked before editor() is used again, since a closed editor would give a null pointer
    // below.
    ASSERT_NE(frame->editor(), nullptr);
    EXPECT_EQ(editor()->picked_words(), QStringList({u"chat"_s}));
    EXPECT_FALSE(frame->fichier_shown());

    // The second try answers No, which drops the list and lets the window close.
    prompter.answer(Answer::No);
    click(u"Command1"_s);
    EXPECT_EQ(frame->editor(), nullptr);
    EXPECT_TRUE(frame->fichier_shown());
}

TEST_F(FeuilleOutils, AnEmptyListIsNotSaved)
{
    open_editor();
    click(u"enr_mot"_s); // disabled: nothing happens
    editor()->pick_at(position_of(u"chat"_s));
    // With no row selected, the button leaves the single word in place.
    click(u"supp_mot"_s); // nothing selected
    EXPECT_EQ(editor()->picked_words().size(), 1);
}

TEST_F(FeuilleOutils, WordsAreRemovedByButtonOrDoubleClickAndEveryEditUndoes)
{
    open_editor();
    editor()->pick_at(position_of(u"chat"_s));
    editor()->pick_at(position_of(u"loup"_s));
    auto* mots = child<QListWidget>(u"mots"_s);
    mots->setCurrentRow(0);
    click(u"supp_mot"_s);
    EXPECT_EQ(editor()->picked_words(), QStringList({u"loup"_s}));
    // After the first removal "loup" has moved up to row 0.
    mots->setCurrentRow(0);
    // Emits the list's signal directly, so this covers what is connected to it and not the mouse
    // handling.
    Q_EMIT mots->itemDoubleClicked(mots->item(0));
    EXPECT_TRUE(editor()->picked_words().isEmpty());
    EXPECT_FALSE(child<QWidget>(u"supp_mot"_s)->isEnabled());
    texte()->setFocus();
    // Four edits are on the stack: two picks and two removals. Two undos take back the removals
    // and restore both words; one redo removes "chat" again, so "loup" is left.
    QTest::keyClick(texte(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(texte(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor()->picked_words(), QStringList({u"chat"_s, u"loup"_s}));
    QTest::keyClick(texte(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor()->picked_words(), QStringList({u"loup"_s}));
}

TEST_F(FeuilleOutils, OpeningAnotherTextOffersToSaveTheList)
{
    open_editor();
    editor()->pick_at(position_of(u"chat"_s));
    prompter.answer(Answer::No);
    // The same file again still counts as opening a text: the list is offered for saving, then
    // emptied, and the modified mark goes.
    prompter.choose_file(dir.file(u"conte.txt"_s));
    click(u"Command2"_s);
    EXPECT_EQ(prompter.messages().first().text, u"Enregistrer les mots ?"_s);
    EXPECT_TRUE(editor()->picked_words().isEmpty());
    EXPECT_FALSE(editor()->isWindowModified());
}

} // namespace
} // namespace dorvel::authoring::test

namespace dorvel::authoring::test {
namespace {

TEST_F(FeuilleOutils, HintsShowOverTheirControlOnlyWhileTheHelpSwitchIsOn)
{
    open_editor();
    // One event object serves several calls, which works because sendEvent delivers at once and
    // does not take ownership, unlike postEvent.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(child<QWidget>(u"mots"_s), &enter);
    EXPECT_TRUE(shown(u"Label3"_s));
    EXPECT_FALSE(shown(u"Label1"_s));
    QCoreApplication::sendEvent(texte(), &enter);
    EXPECT_TRUE(shown(u"Label1"_s));
    EXPECT_FALSE(shown(u"Label3"_s));
    // Checked while a hint is showing, since a hint takes up room that the earlier layout check
    // saw free.
    EXPECT_EQ(dorvel::test::overlapping_controls(editor()), QStringList());

    // The switch belongs to the start window, yet it takes effect in an editor that is already
    // open.
    frame->start_window()->aide_activer()->setChecked(false);
    QCoreApplication::sendEvent(child<QWidget>(u"enr_mot"_s), &enter);
    for (const QString& name : {u"Label1"_s, u"Label2"_s, u"Label3"_s, u"Label5"_s})
        EXPECT_FALSE(shown(name)) << name.toStdString();
}

} // namespace
} // namespace dorvel::authoring::test
