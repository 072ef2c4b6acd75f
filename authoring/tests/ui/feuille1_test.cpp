/*
 * Drives the question series editor through its own window, from the start window's button to the
 * bytes of the saved file. A test writes a series into the temporary program directory, queues the
 * answers and file names the dialogs will want, presses buttons by object name, and then compares
 * labels, text boxes, stored texts, messages and files. The queueing has to come before the click,
 * because the click runs the whole action, dialogs included, before it returns. Tests with a table
 * of cases build a new frame for each row, while the directory and the prompter live on from row
 * to row and are put back by hand.
 */
#include "authoring/tests/ui/fabrimot_test.h"

#include "authoring/ui/feuille1.h"
#include "formats/quiz_file.h"
#include "platform/files.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring::test {
namespace {

// Five questions about a short tale, with the characters of the code page that matter.
const char* const five_questions[5][5] = {
    {"Qui est monté sur le toit?", "le chat", "le chien", "la souris", "Lucie"},
    {"Où dort le chat?", "dans le panier", "sous la table", "au grenier", "dehors"},
    {"Que mange-t-il, à midi?", "du poisson", "du pain", "des pâtes", "rien"},
    {"Combien coûte le lait?", "1 €", "2 €", "3 €", "5 €"},
    {"Qui a dit « chut »?", "Lucie", "le chat", "Paul", "personne"},
};

// The same series as its file holds it: 25 lines in Windows-1252, each ended by CR LF.
const QByteArray five_questions_file = "Qui est mont\xe9 sur le toit?\r\n"
                                       "le chat\r\n"
                                       "le chien\r\n"
                                       "la souris\r\n"
                                       "Lucie\r\n"
                                       "O\xf9 dort le chat?\r\n"
                                       "dans le panier\r\n"
                                       "sous la table\r\n"
                                       "au grenier\r\n"
                                       "dehors\r\n"
                                       "Que mange-t-il, \xe0 midi?\r\n"
                                       "du poisson\r\n"
                                       "du pain\r\n"
                                       "des p\xe2tes\r\n"
                                       "rien\r\n"
                                       "Combien co\xfbte le lait?\r\n"
                                       "1 \x80\r\n"
                                       "2 \x80\r\n"
                                       "3 \x80\r\n"
                                       "5 \x80\r\n"
                                       "Qui a dit \xab chut \xbb?\r\n"
                                       "Lucie\r\n"
                                       "le chat\r\n"
                                       "Paul\r\n"
                                       "personne\r\n";

// A file of n questions, question k reading "Qk", "Rk", "Ak", "Bk", "Ck".
QByteArray series_file(int n)
{
    // series_file(1) gives "Q1", "R1", "A1", "B1", "C1", each followed by CR LF, which makes 20
    // bytes. Tests rely on this exact form: one blanks "A3", one cuts off the first four bytes,
    // and several compare whole files with it.
    QByteArray out;
    for (int k = 1; k <= n; ++k) {
        const QByteArray s = QByteArray::number(k);
        out += "Q" + s + "\r\nR" + s + "\r\nA" + s + "\r\nB" + s + "\r\nC" + s + "\r\n";
    }
    return out;
}

// Adds to the frame fixture the steps a teacher takes in this editor. Boxes are numbered from 1 as
// in their object names, whereas stored_texts() takes a question number from 1 and gives texts
// indexed from 0, so box 3 of question 1 is stored_texts(1)[2].
class Quiz : public FabrimotTest {
protected:
    // Can be called again in the same test once the frame is reset. A failed ASSERT in here leaves
    // only this helper, not the test that called it.
    void open_editor()
    {
        open();
        click(u"SSCommand1"_s);
        ASSERT_NE(frame->editor(), nullptr);
    }
    // Null while the start window is showing, and also if the frame's editor is of another class.
    // Ask again after each action that may close the window rather than keep the pointer.
    Feuille1* editor() const { return qobject_cast<Feuille1*>(frame->editor()); }
    QLineEdit* box(int i) const { return child<QLineEdit>(u"Texte"_s + QString::number(i)); }
    QString label(const QString& name) const { return child<QLabel>(name)->text(); }
    bool enabled(const QString& name) const { return child<QWidget>(name)->isEnabled(); }
    // Types into box i as the teacher does: a click, then the keys (an input method's text
    // for what the test keyboard has no key for).
    void type(int i, const QString& text)
    {
        // The order matters: the click gives the box the focus but also drops any selection, so
        // everything is selected after it, and the new text then replaces the old instead of being
        // inserted into it. An empty text is typed as Delete on the selection. The question is
        // left in editing; storing it or cancelling is up to the caller.
        QLineEdit* b = box(i);
        QTest::mouseClick(b, Qt::LeftButton);
        b->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(b, Qt::Key_Delete);
            return;
        }
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(b, &event);
    }
    void type_question(const char* const (&texts)[5])
    {
        // The question goes into Texte1 and its four answers into Texte2 to Texte5. The texts are
        // UTF-8 in the source, hence fromUtf8.
        for (int i = 0; i < 5; ++i)
            type(i + 1, QString::fromUtf8(texts[i]));
    }
    // A series opened from the program directory.
    void open_file(const QString& name)
    {
        // The click consumes this choice, so any choice queued earlier and not yet used would be
        // in its way.
        prompter.choose_file(dir.file(name));
        click(u"Commande6"_s);
    }
    // Saving under a name chosen in the save dialog.
    void save_as(const QString& name)
    {
        // The name may come without an extension: "serie1" ends up as serie1.qcm, while
        // "copie.QCM" keeps its capitals.
        prompter.choose_file(dir.file(name));
        click(u"Commande7"_s);
    }
};

// Follows one series the whole way: typed into the boxes, saved, read by the quiz's reader, opened
// again and saved under a second name. Comparing with bytes written out by hand, and not only with
// what is read back, catches a writer and a reader that are wrong in the same way.
TEST_F(Quiz, FiveTypedQuestionsAreWrittenAsTwentyFiveLinesAndReadBackAsTyped)
{
    open_editor();
    // "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it as it was set, so
    // it is part of the expected text.
    EXPECT_EQ(editor()->windowTitle(), u"Quizz[*]"_s);
    EXPECT_FALSE(frame->fichier_shown());
    EXPECT_FALSE(box(1)->isEnabled());
    // This button alone is spelled with a small c, and findChild compares names exactly. It starts
    // a series whose first question is already there to be filled, so the loop below presses
    // Commande4 only for questions two to five.
    click(u"commande5"_s);
    type_question(five_questions[0]);
    click(u"Commande9"_s);
    for (int q = 1; q < 5; ++q) {
        click(u"Commande4"_s);
        type_question(five_questions[q]);
        click(u"Commande9"_s);
    }
    EXPECT_EQ(label(u"etiq_nq"_s), u"5"_s);
    EXPECT_TRUE(editor()->isWindowModified());
    save_as(u"serie1"_s);
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.texts().join(u"|"_s).toStdString();
    ASSERT_TRUE(dir.exists(u"serie1.qcm"_s));
    const QByteArray written = dir.read(u"serie1.qcm"_s);
    EXPECT_EQ(written, five_questions_file);
    EXPECT_EQ(written.count("\r\n"), 25);
    EXPECT_EQ(editor()->windowTitle(), u"Quizz - "_s + dir.file(u"serie1.qcm"_s) + u"[*]"_s);
    EXPECT_FALSE(editor()->isWindowModified());

    // The quiz of the main program reads the series through the same reader.
    const std::optional<QuizSeries> read
        = read_quiz_file(files::resolve(dir.path(), *quiz_series_name(u"serie1.txt"_s)));
    // The name was asked for as serie1.txt, which the test never writes. Finding the questions
    // therefore also shows that the lookup ends at serie1.qcm.
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->usable());
    EXPECT_FALSE(read->cut());
    ASSERT_EQ(read->questions.size(), 5);
    for (int q = 0; q < 5; ++q)
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(
                read->questions[q].texts[std::size_t(t)], QString::fromUtf8(five_questions[q][t]));

    // What was read is written again byte for byte.
    open_file(u"serie1.qcm"_s);
    save_as(u"copie.QCM"_s);
    EXPECT_EQ(dir.read(u"copie.QCM"_s), five_questions_file);
}

// Typing in a box is what starts an edit; no button is pressed for it. While it lasts, a question
// can only be validated or cancelled, and both ways out are tried here with the mouse or the
// keyboard.
TEST_F(Quiz, EditingSwapsTheButtonsAndAnnulerPutsTheStoredQuestionBack)
{
    dir.write(u"cinq.qcm"_s, series_file(5));
    open_editor();
    open_file(u"cinq.qcm"_s);
    EXPECT_EQ(editor()->windowTitle(), u"Quizz - "_s + dir.file(u"cinq.qcm"_s) + u"[*]"_s);
    EXPECT_EQ(label(u"etiq_q"_s), u"1"_s);
    EXPECT_EQ(box(1)->text(), u"Q1"_s);
    // These either move to another question or act on the whole series, and both would leave a
    // half-typed question behind. They are disabled but stay in view, unlike Commande4 and
    // Commande8, which give way to Commande9 and Commande12.
    const QStringList locked {u"Commande10"_s, u"Commande3"_s, u"Commande2"_s, u"Commande11"_s,
        u"commande5"_s, u"Commande6"_s, u"Commande7"_s, u"Commande13"_s, u"Commande1"_s};

    type(1, u"changé"_s);
    for (const QString& name : locked)
        EXPECT_FALSE(enabled(name)) << name.toStdString();
    EXPECT_FALSE(shown(u"Commande4"_s));
    EXPECT_FALSE(shown(u"Commande8"_s));
    EXPECT_TRUE(shown(u"Commande9"_s));
    EXPECT_TRUE(shown(u"Commande12"_s));

    click(u"Commande12"_s);
    EXPECT_EQ(box(1)->text(), u"Q1"_s);
    for (const QString& name : locked)
        EXPECT_TRUE(enabled(name)) << name.toStdString();
    EXPECT_TRUE(shown(u"Commande4"_s));
    // Going to the next question and back fills the boxes from the series again, so this shows
    // that the cancelled text was not stored, and not merely that the box was reset.
    click(u"Commande2"_s);
    click(u"Commande3"_s);
    EXPECT_EQ(box(1)->text(), u"Q1"_s);
    EXPECT_EQ(editor()->series().stored_texts(1)[0], u"Q1"_s);
    EXPECT_TRUE(prompter.messages().isEmpty());

    // Return validates and Escape cancels from the keyboard.
    type(2, u"R1 bis"_s);
    QTest::keyClick(box(2), Qt::Key_Return);
    EXPECT_FALSE(editor()->series().editing());
    EXPECT_EQ(editor()->series().stored_texts(1)[1], u"R1 bis"_s);
    type(3, u"A1 bis"_s);
    QTest::keyClick(box(3), Qt::Key_Escape);
    EXPECT_EQ(editor()->series().stored_texts(1)[2], u"A1"_s);
    EXPECT_EQ(box(3)->text(), u"A1"_s);
}

// A refused question must change nothing: the message is given, editing goes on, and the stored
// text is the one from the file. In the first case box 3 is emptied, so stored_texts(1)[2] must
// still be "A1".
TEST_F(Quiz, AQuestionThatCannotBeStoredIsSaidAndTheEditGoesOn)
{
    struct Case {
        const char* name;
        int box;
        QString typed;
        QString said;
        QString stored;
    };
    const Case cases[] = {
        {"an empty answer", 3, u""_s, u"cette fiche n'est pas correcte!"_s, u"A1"_s},
        {"a character the code page cannot hold", 2, u"oui ✓"_s,
            u"Ce caractère ne peut pas être enregistré : ✓"_s, u"R1"_s},
    };
    dir.write(u"cinq.qcm"_s, series_file(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_editor();
        open_file(u"cinq.qcm"_s);
        type(c.box, c.typed);
        click(u"Commande9"_s);
        EXPECT_EQ(prompter.last_text(), c.said);
        EXPECT_TRUE(editor()->series().editing());
        EXPECT_EQ(editor()->series().stored_texts(1)[std::size_t(c.box - 1)], c.stored);
        click(u"Commande12"_s);
        frame.reset();
        prompter.clear();
    }
}

// Fifty is the limit, so adding is refused before any edit begins. Cancelling a change to the last
// question must then keep all fifty: only a question that was just added goes away when it is
// cancelled.
TEST_F(Quiz, TheFiftiethQuestionStaysAfterMaxiFiftyQuestions)
{
    dir.write(u"cinquante.qcm"_s, series_file(50));
    open_editor();
    open_file(u"cinquante.qcm"_s);
    click(u"Commande4"_s);
    EXPECT_EQ(prompter.last_text(), u"Maxi 50 questions!"_s);
    EXPECT_FALSE(editor()->series().editing());
    click(u"Commande11"_s);
    type(1, u"changée"_s);
    click(u"Commande12"_s);
    EXPECT_EQ(label(u"etiq_nq"_s), u"50"_s);
    EXPECT_EQ(label(u"etiq_q"_s), u"50"_s);
    EXPECT_EQ(box(1)->text(), u"Q50"_s);
}

// Two steps forward lead to question 3. Once it is deleted the window stays at place 3, where "Q4"
// has moved up. Cancelling the new question then leads to the last one, place 4, which holds "Q5",
// and not back to where the teacher was.
TEST_F(Quiz, EffacerAsksAndNouvelleCancelledLeavesTheCount)
{
    dir.write(u"cinq.qcm"_s, series_file(5));
    open_editor();
    open_file(u"cinq.qcm"_s);
    click(u"Commande2"_s);
    click(u"Commande2"_s);
    prompter.answer(Answer::No);
    click(u"Commande8"_s);
    EXPECT_EQ(prompter.last_text(), u"voulez-vous vraiment effacer cette question?"_s);
    EXPECT_EQ(label(u"etiq_nq"_s), u"5"_s);
    prompter.answer(Answer::Yes);
    click(u"Commande8"_s);
    EXPECT_EQ(label(u"etiq_nq"_s), u"4"_s);
    EXPECT_EQ(box(1)->text(), u"Q4"_s);
    click(u"Commande4"_s);
    EXPECT_EQ(label(u"etiq_nq"_s), u"5"_s);
    EXPECT_EQ(box(1)->text(), QString());
    click(u"Commande12"_s);
    EXPECT_EQ(label(u"etiq_nq"_s), u"4"_s);
    EXPECT_EQ(label(u"etiq_q"_s), u"4"_s);
    EXPECT_EQ(box(1)->text(), u"Q5"_s);
}

// Saving checks every question, needs five, and keeps the work when the file is not written.
TEST_F(Quiz, ASaveThatDidNotHappenSaysWhyAndKeepsTheWork)
{
    QByteArray faulty = series_file(5);
    // Only the text goes and its line end stays, so the file still has 25 lines and the later
    // answers keep their places. Without the line end every following text would move up by one.
    faulty.replace("A3\r\n", "\r\n");
    struct Case {
        const char* name;
        QByteArray file;
        bool folder_in_the_way; // the chosen name is a folder: the write fails
        // Compared as the beginning of the message, since the write error goes on after its line
        // break.
        QString said;
        // The question in the window after the refused save. A faulty question is brought up, so
        // the second case moves from 1 to 3; the others stay at 1.
        int shown;
    };
    const Case cases[] = {
        {"four questions", series_file(4), false, u"il faut au moins 5 questions!"_s, 1},
        {"question 3 lacks an answer", faulty, false,
            u"cette fiche n'est pas correcte!\nquestion n° 3"_s, 3},
        {"the file cannot be written", series_file(5), true, u"erreur à l'enregistrement\n"_s, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(u"lu.qcm"_s, c.file);
        // Takes away the folder an earlier case may have left; when there is none, rmdir just
        // returns false.
        QDir(dir.path()).rmdir(u"sortie.qcm"_s);
        if (c.folder_in_the_way)
            QDir(dir.path()).mkdir(u"sortie.qcm"_s);
        open_editor();
        open_file(u"lu.qcm"_s);
        prompter.clear();
        // Makes unsaved work in question 1, so that the checks below can see it survive, even
        // where the window has moved on to question 3.
        type(5, u"changé"_s);
        click(u"Commande9"_s);
        // Only this case gets as far as the save dialog. The other two are refused before it, and
        // a choice queued for them would be left over and fail the all_used() check.
        if (c.folder_in_the_way)
            prompter.choose_file(dir.file(u"sortie.qcm"_s));
        click(u"Commande7"_s);
        EXPECT_TRUE(prompter.last_text().startsWith(c.said)) << prompter.last_text().toStdString();
        EXPECT_EQ(label(u"etiq_q"_s), QString::number(c.shown));
        EXPECT_TRUE(editor()->isWindowModified());
        EXPECT_EQ(editor()->series().stored_texts(1)[4], u"changé"_s);
        EXPECT_TRUE(prompter.all_used());
        EXPECT_FALSE(QFileInfo(dir.file(u"sortie.qcm"_s)).isFile());
        editor()->undo_stack().setClean();
        frame.reset();
    }
    QDir(dir.path()).rmdir(u"sortie.qcm"_s);
}

// Before Créer, Ouvrir and Fin the unsaved series is offered to be saved, in a save dialog that
// takes a new name; a Yes whose save did not happen stops the action.
TEST_F(Quiz, TheSaveOfferTakesANewNameAndAFailedSaveStopsTheAction)
{
    struct Case {
        const char* name;
        QString button;
        Answer answer;
        // With Yes, no value means that the dialog is cancelled. With No, the dialog does not come
        // up and nothing is queued for it.
        std::optional<QString> chosen; // in the save dialog
        bool saved;
        // True when the action was stopped and the edited series is still in the window.
        bool series_kept;
    };
    const Case cases[] = {
        {"Fin, Yes, a new name", u"Commande1"_s, Answer::Yes, u"nouvelle"_s, true, false},
        {"Fin, No", u"Commande1"_s, Answer::No, std::nullopt, false, false},
        {"Fin, Yes, dialog cancelled", u"Commande1"_s, Answer::Yes, std::nullopt, false, true},
        {"Fin, Yes, the write fails", u"Commande1"_s, Answer::Yes, u"dossier"_s, false, true},
        {"Créer, Yes, a new name", u"commande5"_s, Answer::Yes, u"nouvelle"_s, true, false},
        {"Créer, Yes, dialog cancelled", u"commande5"_s, Answer::Yes, std::nullopt, false, true},
        {"Ouvrir, Yes, a new name", u"Commande6"_s, Answer::Yes, u"nouvelle"_s, true, false},
    };
    dir.write(u"cinq.qcm"_s, series_file(5));
    // A folder bears the name "dossier.qcm": nothing can be written there.
    QDir(dir.path()).mkdir(u"dossier.qcm"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The directory is shared by all cases, so a file saved by an earlier one would make the
        // exists() check below meaningless.
        QFile::remove(dir.file(u"nouvelle.qcm"_s));
        open_editor();
        open_file(u"cinq.qcm"_s);
        type(1, u"Q1 bis"_s);
        click(u"Commande9"_s);
        // Done before the answers are queued, so that messages().first() below is the offer to
        // save and not something said while opening.
        prompter.clear();
        prompter.answer(c.answer);
        if (c.answer == Answer::Yes)
            prompter.choose_file(c.chosen ? std::optional(dir.file(*c.chosen)) : std::nullopt);
        // Ouvrir goes on to its own dialog once the series is saved. Its choice is queued second,
        // after the one for the save dialog, and is a cancel, so no other file is needed.
        const bool opening = c.button == u"Commande6"_s;
        if (opening)
            prompter.choose_file(std::nullopt);
        // The index of the first dialog the click brings up. That one has to be the save dialog,
        // even for Ouvrir, where an open dialog follows it.
        const int dialogs_before = int(prompter.dialogs().size());
        click(c.button);
        EXPECT_EQ(
            prompter.messages().first().text, u"voulez-vous enregistrer la série actuelle?"_s);
        if (c.answer == Answer::Yes) {
            ASSERT_GT(prompter.dialogs().size(), dialogs_before);
            EXPECT_TRUE(prompter.dialogs().at(dialogs_before).save);
            EXPECT_EQ(prompter.dialogs().at(dialogs_before).request.filter,
                u"text files (*.qcm)|*.qcm"_s);
        }
        EXPECT_EQ(dir.exists(u"nouvelle.qcm"_s), c.saved);
        if (c.saved) {
            EXPECT_TRUE(dir.read(u"nouvelle.qcm"_s).startsWith("Q1 bis\r\nR1\r\n"));
        }
        // True only for the name "dossier". A cancelled dialog has no chosen name and gives no
        // error.
        if (c.chosen && !c.saved) {
            EXPECT_TRUE(prompter.last_text().startsWith(u"erreur à l'enregistrement\n"_s));
        }
        EXPECT_EQ(dir.read(u"cinq.qcm"_s), series_file(5));
        EXPECT_TRUE(prompter.all_used());
        // Only Fin closes the editor, and only if it was not stopped. After "Créer, Yes, a new
        // name" the old series is gone but the window remains, so closed is false there although
        // series_kept is false too.
        const bool closed = frame->editor() == nullptr;
        EXPECT_EQ(closed, c.button == u"Commande1"_s && !c.series_kept);
        if (!closed && c.series_kept) {
            EXPECT_EQ(editor()->series().stored_texts(1)[0], u"Q1 bis"_s);
        }
        if (closed) {
            EXPECT_TRUE(frame->fichier_shown());
        }
        frame.reset();
    }
}

// Moving between questions is not a change, so Fin asks nothing. In the second half the text is
// typed but never validated before the frame closes, and it must still reach the file: the line
// reads "R1 bis". The chosen name "cinq" leads back to cinq.qcm, which is overwritten.
TEST_F(Quiz, NothingChangedAsksNothingAndClosingTheFrameAsksAsFinDoes)
{
    dir.write(u"cinq.qcm"_s, series_file(5));
    open_editor();
    open_file(u"cinq.qcm"_s);
    click(u"Commande2"_s);
    click(u"Commande1"_s);
    EXPECT_EQ(frame->editor(), nullptr);
    EXPECT_TRUE(prompter.messages().isEmpty());

    click(u"SSCommand1"_s);
    open_file(u"cinq.qcm"_s);
    type(2, u"R1 bis"_s);
    prompter.answer(Answer::Yes);
    prompter.choose_file(dir.file(u"cinq"_s));
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(prompter.messages().first().text, u"voulez-vous enregistrer la série actuelle?"_s);
    EXPECT_TRUE(dir.read(u"cinq.qcm"_s).startsWith("Q1\r\nR1 bis\r\n"));
    EXPECT_TRUE(prompter.all_used());
}

// Opening files that are not sound series: a bounded read, a French note, no crash, and
// what was in the window stays when nothing can be opened.
TEST_F(Quiz, OpeningBadFilesSaysWhatWasReadAndNeverCrashes)
{
    QByteArray long_lines = series_file(5);
    // One whole question in front of the five, which gives the expected count of 6: the long line
    // is shortened, not dropped, and does not push the later lines out of step.
    long_lines.prepend(QByteArray(100000, 'x') + "\r\nR\r\nA\r\nB\r\nC\r\n");
    // Lines of 200 characters stay under the 300 allowed, so this case meets the limits on the
    // file and not the one on lines. It comes to 20,764 lines, over 4,000 questions, of which 50
    // are kept.
    QByteArray huge;
    while (huge.size() < 4 * 1024 * 1024)
        huge += QByteArray(200, 'a') + "\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        QString said; // the start of the last message; empty: none
        int count;    // -1: the previous series stays
    };
    // The binary case gives its length, 13, because the bytes include zeros, where a plain C
    // string would end. Its first byte is a literal of its own, since the E after it would
    // otherwise be read as another hexadecimal digit.
    const Case cases[] = {
        {"1,000 questions", series_file(1000),
            u"Série lue en partie, laissé de côté: les questions après la 50e."_s, 50},
        {"lines of 100,000 characters", long_lines,
            u"Série lue en partie, laissé de côté: la fin des lignes de plus de 300 caractères."_s,
            6},
        {"4 MiB", huge, u"Série lue en partie, laissé de côté: la fin du fichier"_s, 50},
        {"binary",
            QByteArray("\x7f"
                       "ELF\x02\x01\x01\0\0\0\0\r\n",
                13)
                + series_file(5),
            u"Ce fichier n'est pas une série de questions : rien n'a été ouvert."_s, -1},
        {"empty", {}, u"Ce fichier ne contient aucune question : la série est vide."_s, 0},
        {"one line", "Qui?", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound series is opened first in each case, so that a refused file has something to
        // leave in place: five questions and the path of cinq.qcm.
        dir.write(u"cinq.qcm"_s, series_file(5));
        dir.write(u"mauvais.qcm"_s, c.file);
        open_editor();
        open_file(u"cinq.qcm"_s);
        prompter.clear();
        open_file(u"mauvais.qcm"_s);
        if (c.said.isEmpty()) {
            EXPECT_TRUE(prompter.messages().isEmpty());
        } else {
            EXPECT_TRUE(prompter.last_text().startsWith(c.said))
                << prompter.last_text().toStdString();
        }
        EXPECT_EQ(editor()->series().question_count(), c.count < 0 ? 5 : c.count);
        // The path follows the file whenever something was opened, even an empty series; it stays
        // only when the file was refused.
        EXPECT_EQ(editor()->quiz_path(), dir.file(c.count < 0 ? u"cinq.qcm"_s : u"mauvais.qcm"_s));
        // Every button can be pressed on what was opened.
        for (const QString& name :
            {u"Commande10"_s, u"Commande3"_s, u"Commande2"_s, u"Commande11"_s})
            click(name);
        // An empty series has nothing to delete, so the button is left alone there. Elsewhere the
        // No keeps the count as it was for the last check.
        if (editor()->series().question_count() > 0) {
            prompter.answer(Answer::No);
            click(u"Commande8"_s);
        }
        prompter.clear();
        // Adding and cancelling must cancel out: 6 goes to 7 and back to 6. A full series refuses
        // the new question, so there is none to take away and 50 stays 50.
        click(u"Commande4"_s);
        click(u"Commande12"_s);
        EXPECT_EQ(editor()->series().question_count(), c.count < 0 ? 5 : std::min(50, c.count));
        frame.reset();
    }
    // A series in UTF-8 shows as the quiz would show it, and goes back to its file unchanged.
    const QByteArray utf8 = QByteArray("O\xc3\xb9 dort le chat?\r\n") + series_file(5).mid(4);
    // mid(4) cuts "Q1" and its CR LF from the generated series, and the UTF-8 line takes their
    // place, so the file still holds five whole questions.
    dir.write(u"utf8.qcm"_s, utf8);
    open_editor();
    open_file(u"utf8.qcm"_s);
    // The two bytes C3 B9 are one letter in UTF-8 but the two characters Ã and ¹ in Windows-1252.
    // Each goes back to its own byte on saving, which is why the file comes out the same.
    EXPECT_EQ(box(1)->text(), u"OÃ¹ dort le chat?"_s);
    save_as(u"utf8.qcm"_s);
    EXPECT_EQ(dir.read(u"utf8.qcm"_s), utf8);
    frame.reset();

    // A file that cannot be read, and a cancelled dialog, leave the series.
    open_editor();
    open_file(u"cinq.qcm"_s);
    QDir(dir.path()).mkdir(u"dossier.qcm"_s);
    open_file(u"dossier.qcm"_s);
    EXPECT_EQ(prompter.last_text(), u"Ce fichier ne peut pas être lu : rien n'a été ouvert."_s);
    prompter.choose_file(std::nullopt);
    click(u"Commande6"_s);
    EXPECT_EQ(editor()->series().question_count(), 5);
    EXPECT_EQ(box(1)->text(), u"Q1"_s);
}

// Undo covers typed text as well as whole questions, and the modified mark must follow it both
// ways: taking back the only change makes the window unmodified again.
TEST_F(Quiz, EveryEditIsUndoneAndRedoneAndTheTitleFollows)
{
    dir.write(u"cinq.qcm"_s, series_file(5));
    open_editor();
    open_file(u"cinq.qcm"_s);
    EXPECT_FALSE(editor()->isWindowModified());
    type(1, u"Q1 bis"_s);
    EXPECT_TRUE(editor()->isWindowModified());
    QTest::keyClick(box(1), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box(1)->text(), u"Q1"_s);
    EXPECT_FALSE(editor()->isWindowModified());
    QTest::keyClick(box(1), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box(1)->text(), u"Q1 bis"_s);
    click(u"Commande9"_s);
    EXPECT_EQ(editor()->series().stored_texts(1)[0], u"Q1 bis"_s);

    // Deleting and adding are undone from the buttons' keyboard too.
    prompter.answer(Answer::Yes);
    click(u"Commande8"_s);
    EXPECT_EQ(label(u"etiq_nq"_s), u"4"_s);
    // The focus is moved out of the text boxes on purpose: Ctrl+Z must reach the editor's undo
    // from a button too.
    child<QWidget>(u"Commande8"_s)->setFocus();
    QTest::keyClick(child<QWidget>(u"Commande8"_s), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(label(u"etiq_nq"_s), u"5"_s);
    EXPECT_EQ(box(1)->text(), u"Q1 bis"_s);
    // Ctrl+Z has already brought the question back. Two more undos return to the series as opened,
    // and three redos replay everything up to the deletion, so "Q2" is then the first of four.
    editor()->undo_stack().undo();
    editor()->undo_stack().undo();
    EXPECT_EQ(editor()->series().stored_texts(1)[0], u"Q1"_s);
    EXPECT_FALSE(editor()->isWindowModified());
    editor()->undo_stack().redo();
    editor()->undo_stack().redo();
    editor()->undo_stack().redo();
    EXPECT_EQ(label(u"etiq_nq"_s), u"4"_s);
    EXPECT_EQ(box(1)->text(), u"Q2"_s);
}

TEST_F(Quiz, ImprimerPrintsTheHeadingARuleAndEachQuestionWithItsAnswers)
{
    dir.write(u"cinq.qcm"_s, series_file(5));
    open_editor();
    open_file(u"cinq.qcm"_s);
    click(u"Commande13"_s);
    ASSERT_EQ(printers.job_count(), 1);
    const PrintRecord& job = printers.last_job();
    EXPECT_TRUE(job.ended);
    const QStringList page = job.page_text(1);
    // Guards the lines below, which read page[0], page[1] and six entries from index 2, eight in
    // all.
    ASSERT_GE(page.size(), 8);
    EXPECT_EQ(page[0], u"Questions de la série "_s + dir.file(u"cinq.qcm"_s));
    EXPECT_EQ(page[1], QString(79, u'_'));
    EXPECT_EQ(page.mid(2, 6), QStringList({u""_s, u"1 Q1"_s, u"R1"_s, u"A1"_s, u"B1"_s, u"C1"_s}));
    // Only the question lines begin with a number, so "1 Q1" must be bold while "R1", the heading
    // and the rule must not.
    const QRegularExpression numbered(u"^\\d+ Q"_s);
    for (const PrintedItem& item : job.items)
        EXPECT_EQ(item.bold, numbered.match(item.text).hasMatch()) << item.text.toStdString();
    EXPECT_EQ(job.page_count, 1);

    // A long series goes on to further pages, never past the page's last row.
    dir.write(u"cinquante.qcm"_s, series_file(50));
    open_file(u"cinquante.qcm"_s);
    click(u"Commande13"_s);
    const PrintRecord& long_job = printers.last_job();
    EXPECT_GT(long_job.page_count, 1);
    for (const PrintedItem& item : long_job.items)
        EXPECT_LT(item.row, RecordingPrinter::default_height);
    // The last answer on the last page shows that the page breaks lost nothing at the end.
    EXPECT_TRUE(long_job.pages_text().last().contains(u"C50"_s));
}

TEST_F(Quiz, TheWindowIsLaidOutNamedAndReachedFromTheKeyboard)
{
    dir.write(u"cinq.qcm"_s, series_file(5));
    open_editor();
    prompter.clear();
    child<QMenuBar>(u"menu"_s)->actions().first()->trigger();
    EXPECT_EQ(prompter.last_text(),
        u"il faut au moins 5 questions!. fichier de questions pour le Quiz"_s);
    // One window passes through the three states in this order, each built on the one before:
    // "editing" types into the series that "browsing" opened. The state is compared through
    // string_view, because == on two const char* compares addresses.
    for (const char* state : {"no series yet", "browsing", "editing"}) {
        SCOPED_TRACE(state);
        if (state == std::string_view("browsing"))
            open_file(u"cinq.qcm"_s);
        if (state == std::string_view("editing"))
            type(1, u"Q1 bis"_s);
        // Settling lets the layout take up the new size before positions are measured.
        editor()->resize(800, 560);
        settle();
        EXPECT_EQ(dorvel::test::overlapping_controls(editor()), QStringList());
        EXPECT_EQ(dorvel::test::unnamed_controls(editor()), QStringList());
        EXPECT_EQ(dorvel::test::accessibility_faults(*editor()), QStringList());
        dorvel::test::expect_sound_layout(editor());
    }
    // The focus policy is checked, not a walk with Tab, because the question is still being edited
    // here and Commande4 and Commande8 are hidden.
    for (const char* name : {"Commande10", "Commande3", "Commande2", "Commande11", "Commande9",
             "Commande12", "Commande4", "Commande8", "Texte1", "Texte5"})
        EXPECT_NE(child<QWidget>(QString::fromLatin1(name))->focusPolicy() & Qt::TabFocus, 0)
            << name;
    EXPECT_EQ(child<QWidget>(u"Commande9"_s)->accessibleName(), u"Valider la question"_s);
    EXPECT_EQ(child<QWidget>(u"Commande10"_s)->accessibleName(), u"première question"_s);
    editor()->undo_stack().setClean();
}

} // namespace
} // namespace dorvel::authoring::test
