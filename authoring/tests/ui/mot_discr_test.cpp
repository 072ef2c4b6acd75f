/*
 * Drives the editor for discrim.lim, a file of series of six words that is read when the editor
 * opens. The tests write the file first, open the editor, type in its six boxes and compare the
 * boxes, the stored series, the messages and the bytes on disk. What is typed stays in the boxes
 * until an action such as moving or adding stores it in the state. At least 6 series are needed to
 * save and at most 400 are held. Several tests check that the file stays untouched unless a save
 * is asked for and succeeds.
 */
#include "authoring/tests/ui/fabrimot_test.h"

#include "authoring/ui/mot_discr.h"
#include "formats/series_file.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring::test {
namespace {

// Seven series as the game has them, in Windows-1252.
const QByteArray seven = "/face/race/caf\xe9/sage/cage/rage/\r\n"
                         "/laid/haie/rail/faim/pain/sain/\r\n"
                         "/bal/bol/bil/bul/bel/bla/\r\n"
                         "/mot/mat/mit/mut/met/mot/\r\n"
                         "/lac/sac/bac/mac/tac/pac/\r\n"
                         "/rue/rua/rie/rud/rus/rux/\r\n"
                         "/pot/pou/pol/poc/pos/pop/\r\n";

class MotDiscr : public FabrimotTest {
protected:
    // The editor reads discrim.lim while it opens, so a test that needs the file must write it
    // before this call.
    void open_editor()
    {
        open();
        click(u"SSCommand4"_s);
        ASSERT_NE(frame->editor(), nullptr);
    }
    mot_discr* editor() const { return qobject_cast<mot_discr*>(frame->editor()); }
    // Boxes are numbered from 0, as in Text1(0) to Text1(5).
    QLineEdit* box(int i) const { return child<QLineEdit>(u"Text1(%1)"_s.arg(i)); }
    QString compteur() const { return child<QLabel>(u"compteur"_s)->text(); }
    QStringList words() const
    {
        QStringList out;
        for (int i = 0; i < series_boxes; ++i)
            out.append(box(i)->text());
        return out;
    }
    // Types into box i from the keyboard, replacing what it held; characters the test's
    // keyboard lacks come as an input method's.
    void type(int i, const QString& text)
    {
        // Selecting everything and pressing Backspace empties the box through key events. An empty
        // text therefore leaves the box empty.
        QLineEdit* b = box(i);
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QString ascii;
        // Types the ASCII characters gathered so far. It runs before each other character and once
        // at the end, which keeps the order: "café" is typed as "caf" by keys, then "é" is
        // committed.
        auto flush = [&] {
            if (!ascii.isEmpty())
                QTest::keyClicks(b, ascii);
            ascii.clear();
        };
        for (const QChar ch : text) {
            // Printable ASCII goes by keys. A tab lies below 0x20, so it takes the input method's
            // way, like an accented letter.
            if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
                ascii += ch;
                continue;
            }
            flush();
            QInputMethodEvent event;
            event.setCommitString(QString(ch));
            QCoreApplication::sendEvent(b, &event);
        }
        flush();
    }
    void type_series(const QString& series)
    {
        // The slashes at both ends would give empty parts, which are skipped. value(i) yields an
        // empty string when a series has fewer words than boxes.
        const QStringList w = series.split(u'/', Qt::SkipEmptyParts);
        for (int i = 0; i < series_boxes; ++i)
            type(i, w.value(i));
    }
};

TEST_F(MotDiscr, OpensOnSeriesOneLaidOutAndNamed)
{
    dir.write(u"discrim.lim"_s, seven);
    open_editor();
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(compteur(), u"1"_s);
    EXPECT_EQ(
        words(), QStringList({u"face"_s, u"race"_s, u"café"_s, u"sage"_s, u"cage"_s, u"rage"_s}));
    EXPECT_EQ(child<QLabel>(u"Label1"_s)->text(), u"Série:"_s);
    EXPECT_EQ(child<QLabel>(u"Label3"_s)->text(), u"fichier externe:"_s);
    EXPECT_EQ(child<QLabel>(u"Label2"_s)->text(), u"discrim.lim"_s);
    EXPECT_EQ(editor()->windowTitle(), u"Mots identiques - discrim.lim[*]"_s);
    EXPECT_FALSE(editor()->isWindowModified());
    const QStringList captions = {
        u"I<"_s, u"<"_s, u">"_s, u">I"_s, u"Ajouter"_s, u"Supprimer"_s, u"Enregistrer"_s, u"Fin"_s};
    // In the order of the captions above, with which they are paired by index.
    const QStringList names = {u"Command4"_s, u"Command3"_s, u"Command2"_s, u"Command5"_s,
        u"Command6"_s, u"Command8"_s, u"Command7"_s, u"Command1"_s};
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(child<QAbstractButton>(names[i])->text(), captions[i]);

    dorvel::test::expect_sound_layout(editor(), {{800, 600}, {1280, 1024}});
    // Repeats the check with the editor laid out inside the frame at its small size. settle()
    // comes first so that the new layout is in place.
    frame->resize(800, 600);
    settle();
    EXPECT_EQ(dorvel::test::overlapping_controls(editor()), QStringList());
    EXPECT_EQ(dorvel::test::unnamed_controls(editor()), QStringList());
    EXPECT_EQ(dorvel::test::accessibility_faults(*editor()), QStringList());
    EXPECT_EQ(child<QAbstractButton>(u"Command3"_s)->accessibleName(), u"série précédente"_s);
    // The spoken number counts from 1, so box 2 is word 3.
    EXPECT_EQ(box(2)->accessibleName(), u"mot 3"_s);
}

// The byte-exact file of six typed series, read back by the game's reader.
TEST_F(MotDiscr, SixTypedSeriesAreWrittenAsSixLinesTheGameReadsBack)
{
    // No file was written, so the editor says so and starts on one blank series.
    open_editor();
    EXPECT_EQ(prompter.last_text(), u"Le fichier <discrim.lim> n'existe pas!"_s);
    const QStringList series
        = {u"/face/race/café/sage/cage/rage/"_s, u"/laid/haie/rail/faim/pain/sain/"_s,
            u"/bébé/réel/idée/béni/déjà/zèle/"_s, u"/sœur/cœur/œuf/bœuf/nœud/vœux/"_s,
            u"/pomme de terre/b/c/d/e/f/"_s, u"/aujourd'hui/arc-en-ciel/x/y/z/w/"_s};
    for (qsizetype i = 0; i < series.size(); ++i) {
        // The first series goes into the blank one that is already open. Ajouter is needed only
        // for the five that follow, and it also stores the series just typed.
        if (i > 0)
            click(u"Command6"_s);
        EXPECT_EQ(compteur(), QString::number(i + 1));
        EXPECT_EQ(words(), QStringList(6, QString()));
        type_series(series[i]);
    }
    // Drops the message about the absent file, so the next check concerns the save alone.
    prompter.clear();
    click(u"Command7"_s);
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.last_text().toStdString();
    // Literals are split where the letter after an escape is a hexadecimal digit, as in "bébé".
    // The "œ" is the single byte 9C.
    EXPECT_EQ(dir.read(u"discrim.lim"_s),
        QByteArray("/face/race/caf\xe9/sage/cage/rage/\r\n"
                   "/laid/haie/rail/faim/pain/sain/\r\n"
                   "/b\xe9"
                   "b\xe9/r\xe9"
                   "el/id\xe9"
                   "e/b\xe9ni/d\xe9j\xe0/z\xe8le/\r\n"
                   "/s\x9cur/c\x9cur/\x9cuf/b\x9cuf/n\x9cud/v\x9cux/\r\n"
                   "/pomme de terre/b/c/d/e/f/\r\n"
                   "/aujourd'hui/arc-en-ciel/x/y/z/w/\r\n"));
    // An empty optional does not equal a list, so this also fails when the file cannot be read.
    EXPECT_EQ(read_series_file(dir.path()), series);
    EXPECT_EQ(count_series_file_items(dir.path()), 6);
    EXPECT_FALSE(editor()->isWindowModified());
    // The title's mark and the state's own flag are separate, and a save must clear both.
    EXPECT_FALSE(editor()->state().modified());
    // Nothing left to save: Fin closes without a question.
    click(u"Command1"_s);
    EXPECT_EQ(frame->editor(), nullptr);
    EXPECT_TRUE(prompter.all_used());
}

TEST_F(MotDiscr, ABoxRefusesWhatIsNoWordLetterOrBlank)
{
    dir.write(u"discrim.lim"_s, seven);
    open_editor();
    // Typed characters are judged one by one: the slash, comma, quote, semicolon and tab are
    // dropped, and the letters and the blank remain.
    type(0, u"a/b,c\"d;e f\tg"_s);
    EXPECT_EQ(box(0)->text(), u"abcde fg"_s);
    // The euro sign is refused although Windows-1252 has it, because it is not a letter; "ł" is
    // outside that code page.
    type(1, u"x€ł"_s);
    EXPECT_EQ(box(1)->text(), u"x"_s);
    QApplication::clipboard()->setText(u"sa/ge"_s);
    box(2)->selectAll();
    // A paste is judged as a whole. One slash refuses all of "sa/ge", and the box keeps "café",
    // selected or not.
    box(2)->paste();
    EXPECT_EQ(box(2)->text(), u"café"_s);
    // Text beyond 40 characters is cut off.
    type(3, QString(60, u'a'));
    EXPECT_EQ(box(3)->text(), QString(40, u'a'));

    // A box left empty, or holding only blanks, is a missing word: nothing moves.
    type(4, u""_s);
    // Three blanks count as no word, so boxes 4 and 5 make the two missing words in the message.
    type(5, u"   "_s);
    click(u"Command2"_s);
    EXPECT_EQ(prompter.last_text(), u"mots manquants:  2"_s);
    EXPECT_EQ(compteur(), u"1"_s);
    // The refused move stored nothing: the changes above are still in the boxes and the state
    // holds the series as read.
    EXPECT_EQ(editor()->state().texts().at(0), u"/face/race/café/sage/cage/rage/"_s);
}

// Each way the save offer's Yes can fail keeps the window, its series and the unsaved mark.
TEST_F(MotDiscr, FinYesKeepsTheWindowWhenTheSaveIsRefusedOrFails)
{
    struct Case {
        const char* name;
        QByteArray file;
        bool folder_in_its_place; // the name is made a folder once the file is read
        QString said;
    };
    // The first case has a single series, below the minimum of 6. The second has seven, so it gets
    // past that check and fails at the write.
    const Case cases[] = {
        {"fewer than 6 series", "/a/b/c/d/e/f/\r\n", false,
            u"Vous devez saisir 6 séries (6x6 mots) minimum"_s},
        {"the write fails", seven, true, u"erreur à l'enregistrement\n"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(u"discrim.lim"_s, c.file);
        open_editor();
        if (c.folder_in_its_place) {
            // Done after the editor has read the file, so opening succeeds and just the later
            // write fails.
            QFile::remove(dir.file(u"discrim.lim"_s));
            ASSERT_TRUE(QDir(dir.path()).mkdir(u"discrim.lim"_s));
        }
        // Typed, never clicked: typing is a change to save.
        type(0, u"mur"_s);
        prompter.clear();
        prompter.answer(Answer::Yes);
        click(u"Command1"_s);
        // The question and the reason for the failure; the checks below read the first and the
        // last.
        ASSERT_GE(prompter.messages().size(), 2);
        EXPECT_EQ(prompter.messages().first().text, u"Enregistrer les mots ?"_s);
        EXPECT_EQ(prompter.messages().first().buttons, Buttons::YesNo);
        EXPECT_EQ(prompter.messages().first().icon, Icon::Exclamation);
        EXPECT_TRUE(prompter.last_text().startsWith(c.said)) << prompter.last_text().toStdString();
        ASSERT_NE(frame->editor(), nullptr);
        EXPECT_EQ(box(0)->text(), u"mur"_s);
        // The typed word is still unsaved, so the state and the title must both say so.
        EXPECT_TRUE(editor()->state().modified());
        EXPECT_TRUE(editor()->isWindowModified());

        // The frame's close asks the same way; No leaves without writing.
        prompter.answer(Answer::No);
        frame->close();
        settle();
        EXPECT_EQ(prompter.last_text(), u"Enregistrer les mots ?"_s);
        EXPECT_FALSE(frame->isVisible());
        // In the other case the file was replaced by a folder, so there are no bytes to compare.
        if (!c.folder_in_its_place) {
            EXPECT_EQ(dir.read(u"discrim.lim"_s), c.file);
        }
        // A case leaves either a folder or a file under this name. The first call removes the
        // folder, the second the file, and the one that does not apply does nothing.
        QDir(dir.file(u"discrim.lim"_s)).removeRecursively();
        QFile::remove(dir.file(u"discrim.lim"_s));
    }
}

TEST_F(MotDiscr, EveryEditUndoesAndRedoesAndMarksTheTitle)
{
    dir.write(u"discrim.lim"_s, seven);
    open_editor();
    type(0, u"mur"_s);
    EXPECT_TRUE(editor()->isWindowModified());
    // Moving on stores the boxes in the state. It makes a second undo step, after the typing.
    click(u"Command2"_s);
    EXPECT_EQ(compteur(), u"2"_s);
    EXPECT_EQ(editor()->state().texts().at(0), u"/mur/race/café/sage/cage/rage/"_s);

    // Takes back the move and the storing together: series 1 is shown with "mur" still in its box,
    // while the state holds "face" again.
    QTest::keyClick(box(0), Qt::Key_Z, Qt::ControlModifier); // back to series 1
    EXPECT_EQ(compteur(), u"1"_s);
    EXPECT_EQ(box(0)->text(), u"mur"_s);
    EXPECT_EQ(editor()->state().texts().at(0), u"/face/race/café/sage/cage/rage/"_s);
    QTest::keyClick(box(0), Qt::Key_Z, Qt::ControlModifier); // the typing, in one step
    EXPECT_EQ(box(0)->text(), u"face"_s);
    EXPECT_FALSE(editor()->isWindowModified());
    EXPECT_FALSE(editor()->state().modified()); // as the file is: Fin would not ask
    // Two redos repeat the typing and then the move, which stores "mur" again.
    QTest::keyClick(box(0), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(box(0), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(compteur(), u"2"_s);
    EXPECT_EQ(editor()->state().texts().at(0), u"/mur/race/café/sage/cage/rage/"_s);

    // A deletion undoes too; No deletes nothing.
    prompter.answer(Answer::No);
    click(u"Command8"_s);
    EXPECT_EQ(editor()->state().count(), 7);
    prompter.answer(Answer::Yes);
    click(u"Command8"_s);
    EXPECT_EQ(prompter.last_text(), u"Supprimer?"_s);
    EXPECT_EQ(editor()->state().count(), 6);
    // Series 2 was deleted, and the editor goes to the one before it.
    EXPECT_EQ(compteur(), u"1"_s);
    // Restores the series at its place and shows it again.
    editor()->undo_stack().undo();
    EXPECT_EQ(editor()->state().count(), 7);
    EXPECT_EQ(compteur(), u"2"_s);
    EXPECT_EQ(words().first(), u"laid"_s);

    click(u"Command7"_s);
    EXPECT_FALSE(editor()->isWindowModified());
    EXPECT_EQ(read_series_file(dir.path())->at(0), u"/mur/race/café/sage/cage/rage/"_s);
}

TEST_F(MotDiscr, AjouterAt400StoresTheShownSeriesAndAddsNone)
{
    dir.write(u"discrim.lim"_s, QByteArray("/a/b/c/d/e/f/\r\n").repeated(400));
    open_editor();
    // Goes to the last series, number 400, where adding has no room left.
    click(u"Command5"_s);
    EXPECT_EQ(compteur(), u"400"_s);
    type(0, u"zut"_s);
    // The boxes are stored before the limit is checked, so the refusal does not lose "zut".
    click(u"Command6"_s);
    EXPECT_EQ(prompter.last_text(), u"Vous pouvez saisir 400 séries de 6 mots maximum."_s);
    EXPECT_EQ(compteur(), u"400"_s);
    EXPECT_EQ(box(0)->text(), u"zut"_s);
    EXPECT_EQ(editor()->state().count(), 400);
    // Index 399 is series 400, as the state counts from 0.
    EXPECT_EQ(editor()->state().texts().at(399), u"/zut/b/c/d/e/f/"_s);
}

TEST_F(MotDiscr, AideSaysHowManySeriesTheFileHolds)
{
    dir.write(u"discrim.lim"_s, seven);
    open_editor();
    // The action is looked up inside the editor itself.
    editor()->findChild<QAction*>(u"aide"_s)->trigger();
    EXPECT_EQ(prompter.last_text(),
        u"Le fichier <discrim.lim> contient  7 séries !\n"
        "Vous pouvez saisir 400 séries de 6 mots maximum."_s);
}

// Whatever the file holds, the editor opens with at most 400 series, says what it left out,
// and writes nothing until asked.
TEST_F(MotDiscr, BadFilesOpenBoundedAndAreNeverWrittenUnasked)
{
    const QByteArray line = "/bal/bol/bil/bul/bel/bla/\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int count;
        QString said; // the start of the message, or empty for none
    };
    // A line of 27 bytes repeated 160,000 times makes 4,320,000 bytes, a little over 4 MiB. The
    // binary sample has its length given because it contains zero bytes. Its CR LF parts it into
    // two lines, which count as two series, and no message is expected for it.
    const Case cases[] = {
        {"a file of 1000 series", line.repeated(1000), 400,
            u"Le fichier <discrim.lim> contient plus de 400 séries"_s},
        {"a file of 4 MiB", line.repeated(160000), 400,
            u"Le fichier <discrim.lim> contient plus de 400 séries"_s},
        {"a line of 100,000 characters", QByteArray(100000, 'x') + "/\r\n" + line, 2,
            u"Le fichier <discrim.lim> a des lignes trop longues"_s},
        {"binary", QByteArray("\x00\xff\x01/\x1b\x7f\r\n\x00\x00", 10), 2, {}},
        {"UTF-8", "/caf\xc3\xa9/\xc5\x93uf/b/c/d/e/\r\n", 1,
            u"Le fichier <discrim.lim> a été écrit en UTF-8"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(u"discrim.lim"_s, c.bytes);
        // Before opening, because the messages of interest are given while the editor opens.
        prompter.clear();
        open_editor();
        EXPECT_EQ(editor()->state().count(), c.count);
        if (c.said.isEmpty()) {
            EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.last_text().toStdString();
        } else {
            EXPECT_TRUE(prompter.last_text().startsWith(c.said))
                << prompter.last_text().toStdString();
        }
        // Whatever bytes were read, the boxes must hold text that would also be accepted by
        // typing.
        for (const QString& w : words())
            EXPECT_TRUE(series_box_text_valid(w)) << w.toStdString();
        // Picks out the UTF-8 case by its first bytes. Its two-byte sequences must have become
        // single letters.
        if (c.bytes.startsWith("/caf")) {
            EXPECT_EQ(words().mid(0, 2), QStringList({u"café"_s, u"œuf"_s}));
        }
        // To the last series and back to the first, which passes through the boxes without editing
        // them.
        click(u"Command5"_s);
        click(u"Command4"_s);
        // Browsing is no change; the file is as it was.
        click(u"Command1"_s);
        // No answer was queued, so the editor has to close without a question.
        EXPECT_EQ(frame->editor(), nullptr);
        EXPECT_EQ(dir.read(u"discrim.lim"_s), c.bytes);
    }
}

} // namespace
} // namespace dorvel::authoring::test
