// The text document in the running program: typing, opening, modifying and saving a
// text with the menu states after each step, the library, the edition menu, the
// protected text, the information and dictionary windows, and printing the text.

#include "platform/cp1252.h"
#include "platform/le_bytes.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"
#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Both overloads turn Qt strings into std::string so that a failed comparison prints readable
// text.
std::string text(const QString& s)
{
    return s.toStdString();
}

// An empty list gives "", which is how the tests state that no message was shown. A list of one
// gives that string alone, and longer lists read as "a | b", so order counts in a comparison.
std::string text(const QStringList& list)
{
    return list.join(u" | "_s).toStdString();
}

// A text of exactly n characters (CR LF counted as two) with sentences, that the
// pipeline leaves as it is.
QString text_of_length(
    qsizetype n, const QString& line = u"Le petit chat dort sur le mur du jardin. Il rêve. \r\n"_s)
{
    // Whole lines are added until there is enough, then the excess is cut and a full stop takes
    // the last place. With the default line of 52 characters and n = 99, two lines give 104, cut
    // to 98, plus the stop makes 99. n must be at least 1 and the line must not be empty, or the
    // loop would not end. An n that is a multiple of the line's length, such as 52, would split a
    // CR LF and leave a lone CR.
    QString out;
    while (out.size() < n)
        out += line;
    out.truncate(n - 1);
    return out + u'.';
}

// The box reports its line ends as a single LF, while stored texts hold CR LF. Expected box
// contents go through here before they are compared. The copy is needed because replace() changes
// the string it is called on.
QString box_form(const QString& stored)
{
    return QString(stored).replace(u"\r\n"_s, u"\n"_s);
}

// 300 characters lies well between the limits of 100 and 1700, so this text opens without a remark
// about its length. The paste test also counts on its size.
const QString intro_text = text_of_length(300);
// Different wording and length from intro_text, so that a replaced text cannot be mistaken for the
// one shown at the start.
const QString loup_text
    = text_of_length(400, u"Le loup court dans la forêt sombre. Il a faim. \r\n"_s);

// The base of the tests in this file. Its constructor writes the starting text but does not start
// the program, so a test can add or replace files first and then call start(). Until then window
// and box are null.
class TextDocumentUi : public test::StartedProgram {
protected:
    TextDocumentUi() { dir.write_text(u"intro.txt"_s, intro_text); }

    // Starts the program and forgets what it said at the start.
    void start()
    {
        // The qualified name is needed because this start() hides the inherited one, and a plain
        // call would recurse. Clearing the prompter afterwards lets a test compare the messages
        // with those of its own steps.
        StartedProgram::start();
        prompter.clear();
        window = intro->main_window();
        box = window->findChild<QPlainTextEdit*>(u"Texte1"_s);
    }

    // The items whose state the text document changes, those enabled.
    QStringList enabled_items() const
    {
        // The names come out in the fixed order of this list, not in the order of the menus.
        // Expected lists have to be written in the same order, since they are compared as one
        // joined string.
        QStringList out;
        for (const QString& name : {u"nouveau"_s, u"open"_s, u"modifier"_s, u"enregistrer"_s,
                 u"imprimer"_s, u"bib"_s, u"edition"_s, u"exo"_s, u"eleve"_s, u"groupe"_s,
                 u"imp_exo"_s, u"nom_texte"_s, u"dico"_s}) {
            if (item(name)->isEnabled())
                out.append(name);
        }
        return out;
    }

    // Types the whole text into the box, as the teacher would after nouveau or modifier.
    void type(const QString& stored)
    {
        // Selecting everything first makes the insertion replace the old contents instead of
        // adding to them. The text is given in its stored form, with CR LF, and converted here.
        box->selectAll();
        box->insertPlainText(box_form(stored));
    }

    // Opens a file through "Afficher un texte enregistré".
    void open(const QString& path)
    {
        // The answer is queued first because the file dialog is asked for while trigger() is
        // running. If the box holds unsaved typing, a test must also queue an answer to the
        // question that comes before the dialog.
        prompter.choose_file(path);
        item(u"open"_s)->trigger();
    }

    // Saves the typed text through "Enregistrer le texte".
    void save(const QString& path)
    {
        // The chosen path is used up only if the text passes the checks made before the dialog.
        // Tests of refused texts therefore trigger the item directly, with no path queued.
        prompter.choose_file(path);
        item(u"enregistrer"_s)->trigger();
    }

    // Both the box's read-only flag and the window's key filter must agree. The two helpers are
    // not plain opposites: if just one of the two had changed, both would return false, so a
    // half-made switch fails whichever one a test expects.
    bool displayed() const { return box->isReadOnly() && window->swallows_keys(); }
    bool being_edited() const { return !box->isReadOnly() && !window->swallows_keys(); }

    // The state with a text on display: all the names checked by enabled_items() except
    // enregistrer and edition, which belong to editing. The order is that of enabled_items().
    const QStringList loaded = {u"nouveau"_s, u"open"_s, u"modifier"_s, u"imprimer"_s, u"bib"_s,
        u"exo"_s, u"eleve"_s, u"groupe"_s, u"imp_exo"_s, u"nom_texte"_s, u"dico"_s};

    // Both pointers belong to the running program. They are set by start() and must not be used
    // before it.
    Feuille1* window = nullptr;
    QPlainTextEdit* box = nullptr;
};

// Walks through one session, new text, save, modify, open, library, and compares the whole set of
// enabled items after each step, so an item wrongly left on is caught as well as one wrongly left
// off.
TEST_F(TextDocumentUi, MenuStatesAfterEachStep)
{
    dir.write_text(u"loup.txt"_s, loup_text);
    // This test writes no defaut.dat, so no group is named. The library window opened at the end
    // is expected to list the single file placed in this folder.
    QDir(dir.path()).mkdir(u"inconnue"_s);
    dir.write_text(u"inconnue/pluie.txt"_s, text_of_length(200));
    start();
    // An ASSERT, because the later steps make no sense if the program did not start with a text
    // loaded.
    ASSERT_EQ(text(enabled_items()), text(loaded));

    item(u"nouveau"_s)->trigger();
    // modifier goes off since there is no finished text to modify, and enregistrer and edition
    // come on. bib stays available here, unlike after modifier below.
    EXPECT_EQ(text(enabled_items()),
        text({u"nouveau"_s, u"open"_s, u"enregistrer"_s, u"bib"_s, u"edition"_s, u"imp_exo"_s}));
    EXPECT_TRUE(being_edited());
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->font().pointSize(), 12);
    EXPECT_FALSE(window->strip_shown());
    EXPECT_FALSE(window->background_shown());
    // The new text has no name yet, so the places for it are empty. That is why the frame's title
    // has two blanks in a row before the second dash.
    EXPECT_EQ(text(window->windowTitle()), "Dorvel - ");
    EXPECT_EQ(text(frame()->windowTitle()), "Dorvel -  - [Dorvel - ]");
    // Keys now reach the box.
    QTest::keyClicks(box, u"Oui"_s);
    EXPECT_EQ(text(box->toPlainText()), "Oui");

    type(text_of_length(150));
    // 150 characters is above the minimum of 100, so the save is expected to pass without any
    // message.
    save(dir.file(u"neuf.txt"_s));
    EXPECT_EQ(text(prompter.texts()), "");
    EXPECT_EQ(text(enabled_items()), text(loaded));
    EXPECT_TRUE(displayed());
    EXPECT_TRUE(window->strip_shown());

    item(u"modifier"_s)->trigger();
    // The same set as after nouveau but without bib: the library cannot be opened while an
    // existing text is being modified.
    EXPECT_EQ(text(enabled_items()),
        text({u"nouveau"_s, u"open"_s, u"enregistrer"_s, u"edition"_s, u"imp_exo"_s}));
    EXPECT_TRUE(being_edited());
    EXPECT_FALSE(window->strip_shown());
    // The CR LF that saving adds at the end of the file must not turn up in the box, which shows
    // the text exactly as it was typed.
    EXPECT_EQ(text(box->toPlainText()), text(box_form(text_of_length(150))));

    // Opening a text while another is being modified shows it with the loaded menus.
    open(dir.file(u"loup.txt"_s));
    EXPECT_EQ(text(enabled_items()), text(loaded));
    EXPECT_TRUE(displayed());
    EXPECT_TRUE(window->strip_shown());

    test::on_next_modal([](QWidget* w) {
        auto* list = w->findChild<QListWidget*>(u"File1"_s);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1);
        // The signal is emitted directly, which picks the file without depending on where its row
        // is drawn. Other tests in this file use a real mouse click for the same choice.
        Q_EMIT list->itemClicked(list->item(0));
    });
    item(u"bib"_s)->trigger();
    EXPECT_EQ(text(prompter.texts()), "");
    EXPECT_EQ(text(enabled_items()), text(loaded));
    EXPECT_TRUE(displayed());
    EXPECT_EQ(text(intro->state().text_name), "pluie.txt");
}

TEST_F(TextDocumentUi, ProtectedModificationKeepsModifierDisabledAfterSaving)
{
    // A record of zeros with two 16-bit values set. It has to be on disk before start(), because
    // the state of modifier is checked right after the start.
    QByteArray passe(604, '\0');
    le::put_i16(passe, 100, 2);
    le::put_i16(passe, 102, 1);
    dir.write(u"passe.dat"_s, passe);
    start();
    // Confirms that the file had its effect. Without this check the test could not tell protection
    // from a fault in saving.
    ASSERT_FALSE(item(u"modifier"_s)->isEnabled());

    item(u"nouveau"_s)->trigger();
    type(text_of_length(150));
    save(dir.file(u"neuf.txt"_s));
    EXPECT_TRUE(displayed());
    // Saving normally brings back the whole loaded set, modifier included. Here the protection
    // must win over that, while the other items, such as exo, come back as usual.
    EXPECT_FALSE(item(u"modifier"_s)->isEnabled());
    EXPECT_TRUE(item(u"exo"_s)->isEnabled());

    // A right click on a protected text shows nothing.
    box->selectAll();
    // Without the protection file the same press on a displayed text brings up a message, as a
    // later test shows.
    QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(text(prompter.texts()), "");
}

// Every file the open dialog gives either becomes the current text or leaves the
// current one exactly as it was: text, counts, token list, name, titles and box.
TEST_F(TextDocumentUi, OpeningReadsOrRefusesAndKeepsTheCurrentText)
{
    // One row per file. The expected messages are compared as a joined string, so an empty list
    // means that the file must be handled in silence, whether it is accepted or not.
    struct Case {
        const char* what;
        QString file_name;
        QByteArray bytes; // empty: no such file
        QStringList messages;
        bool accepted;
    };
    const QByteArray sentence = cp1252::encode(u"Le chat dort."_s);
    // Windows-1252 uses one byte per character, so the lengths given to text_of_length() are file
    // sizes too. 1700 and 1701 stand on either side of the upper limit. The files with an invalid
    // byte are under 30 bytes long yet expect just the message about the byte, so that check must
    // come before the remark on short texts. The last two rows hold 150 and 144 bytes, enough to
    // avoid that remark.
    const Case cases[] = {
        {"1700 bytes", u"long.txt"_s, cp1252::encode(text_of_length(1700)), {}, true},
        {"1701 bytes", u"trop.txt"_s, cp1252::encode(text_of_length(1701)),
            {u"Ce texte est trop long ! (taille maxi=1700 octets)"_s}, false},
        {"99 bytes with a sentence", u"court.txt"_s, cp1252::encode(text_of_length(99)),
            {u"Ce texte est très court ! (taille <100 octets), certains exercices risquent un "
             "disfonctionnement"_s},
            true},
        {"missing file", u"absent.txt"_s, {},
            {u"Erreur lors d'une tentative d'ouverture de fichier."_s}, false},
        {"missing intro.txt in another case", u"INTRO.TXT"_s, {}, {}, false},
        {"NUL bytes", u"nul.txt"_s, sentence + QByteArray(3, '\0') + sentence,
            {u"Ce fichier n'est pas un texte : il contient un caractère invalide (octet de "
             "code 0)."_s},
            false},
        {"undefined Windows-1252 byte", u"indefini.txt"_s, sentence + "\x81" + sentence,
            {u"Ce fichier n'est pas un texte : il contient un caractère invalide (octet de "
             "code 129)."_s},
            false},
        {"no punctuation", u"sans.txt"_s, QByteArray(150, 'a'),
            {u"La ponctuation de ce texte est absente !"_s}, false},
        {"no sentence", u"minuscules.txt"_s, cp1252::encode(u"il dort. il rêve. "_s.repeated(8)),
            {u"Ce texte n'est pas correct. Il faut des majuscules en début de phrase. etc..."_s},
            false},
    };
    // A folder of its own keeps these files apart from the intro.txt beside it. INTRO.TXT is thus
    // really missing here, even where file names ignore letter case.
    QDir(dir.path()).mkdir(u"textes"_s);
    start();
    // A reference to the live state, so it changes when a file is opened. The values to compare
    // later are copied out of it before each opening.
    ProgramState& state = intro->state();
    // All cases run in one program, so the current text is the one left by the last accepted case.
    // The refusals after court.txt, for instance, must leave court.txt in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.clear();
        const QString path = dir.file(u"textes/"_s + c.file_name);
        // An empty byte array means the file is not created, so a case cannot use one to describe
        // an existing file of zero bytes.
        if (!c.bytes.isEmpty())
            dir.write(u"textes/"_s + c.file_name, c.bytes);
        // A snapshot of what a refusal must leave alone. It has to be taken before open(), as
        // nothing else keeps the old values.
        const QString content = state.text_content;
        const QString display = window->display_text();
        const QStringList tokens = state.tokens.tokens();
        const auto sentences = state.sentence_count;
        const auto words = state.word_count;
        const QString name = state.text_name;
        const QString title = frame()->windowTitle();

        open(path);
        EXPECT_EQ(text(prompter.texts()), text(c.messages));
        // These checks hold for both outcomes: after a refusal the earlier text is still on
        // display, with its menus and with sentences counted.
        EXPECT_TRUE(displayed());
        EXPECT_EQ(text(enabled_items()), text(loaded));
        EXPECT_TRUE(state.sentence_count > 0);
        if (c.accepted) {
            // The content is compared with the decoded bytes of the file, so nothing may be added,
            // trimmed or converted on the way in.
            EXPECT_EQ(state.text_content, cp1252::decode(c.bytes));
            EXPECT_EQ(text(state.text_name), text(c.file_name));
            EXPECT_EQ(text(frame()->windowTitle()),
                text(u"Dorvel - "_s + c.file_name + u" - [Dorvel: "_s + c.file_name + u"]"_s));
            // The box is compared with display_text(), not with the stored content, because that
            // is what the window gives it to show.
            EXPECT_EQ(text(box->toPlainText()), text(box_form(window->display_text())));
        } else {
            EXPECT_EQ(text(state.text_content), text(content));
            EXPECT_EQ(text(window->display_text()), text(display));
            EXPECT_EQ(text(box->toPlainText()), text(box_form(display)));
            // Tokens and counts are checked as well as the text, since a file analysed and then
            // refused could leave its own figures behind while the old text stayed visible.
            EXPECT_EQ(state.tokens.tokens(), tokens);
            EXPECT_EQ(state.sentence_count, sentences);
            EXPECT_EQ(state.word_count, words);
            EXPECT_EQ(text(state.text_name), text(name));
            EXPECT_EQ(text(frame()->windowTitle()), text(title));
        }
    }

    // A cancelled dialog does nothing.
    prompter.clear();
    // An empty optional plays the cancelled dialog. all_used() then proves that the dialog was
    // really asked for: a menu entry that did nothing would leave the answer in the queue.
    prompter.choose_file(std::nullopt);
    item(u"open"_s)->trigger();
    EXPECT_TRUE(prompter.all_used());
}

// A text refused while another is being typed gives back what was typed, still
// unlocked, with the editing menus.
TEST_F(TextDocumentUi, ARefusedTextWhileTypingGivesBackTheTypedText)
{
    // 150 letters with no punctuation: long enough to pass the length check and refused for its
    // missing punctuation.
    dir.write(u"sans.txt"_s, QByteArray(150, 'a'));
    start();
    item(u"modifier"_s)->trigger();
    const QString typed = text_of_length(250, u"Une souris verte qui courait dans l'herbe. \r\n"_s);
    type(typed);
    // Taken while typing, so that the refusal can be checked against the actual editing state
    // instead of a second written list.
    const QStringList editing_items = enabled_items();

    prompter.answer(Answer::Yes); // the typed text may go
    open(dir.file(u"sans.txt"_s));
    // The first message is the question about losing the typed text. mid(1) skips it and leaves
    // the reason for the refusal.
    EXPECT_EQ(text(prompter.texts().mid(1)), "La ponctuation de ce texte est absente !");
    EXPECT_TRUE(being_edited());
    EXPECT_EQ(text(enabled_items()), text(editing_items));
    // The user agreed to lose the text, but the file could not take its place, so the typed text
    // has to be back in full.
    EXPECT_EQ(text(box->toPlainText()), text(box_form(typed)));
    EXPECT_GT(intro->state().sentence_count, 0);
}

// Typed at the keyboard, a new or modified text is never replaced without a question
// (Oui / Non, Non the default), and its length shows under it while it is typed.
TEST_F(TextDocumentUi, ATypedTextIsNeverReplacedWithoutAQuestion)
{
    // Names the group cm1, whose folder then serves as the library for the Oui case below.
    dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
    dir.write(u"cm1.lec"_s, QByteArray());
    dir.write_text(u"cm1/b.txt"_s, loup_text);
    dir.write_text(u"loup.txt"_s, loup_text);
    start();
    auto* length = window->findChild<QLabel*>(u"longueur_texte"_s);
    ASSERT_NE(length, nullptr);
    // isVisibleTo() asks whether the label would show if the window itself did, so the answer does
    // not depend on the window being on screen.
    EXPECT_FALSE(length->isVisibleTo(window));

    item(u"nouveau"_s)->trigger();
    EXPECT_TRUE(prompter.texts().isEmpty()) << "nothing typed yet: nothing to lose";
    ASSERT_TRUE(length->isVisibleTo(window));
    // An empty box already counts 2, for the CR LF that saving adds at the end of the file. The
    // figure is thus the size of the file to come, not the number of characters typed.
    EXPECT_EQ(text(length->text()), "Longueur du texte : 2 octets sur 1700");
    const QString line = u"Le loup court dans la foret. Il a faim."_s;
    QString typed;
    // Each pass types 39 characters and a Return, stored as 41. The loop stops after 42 passes at
    // 1722 characters, past the limit of 1700, and the label must then read 1724. The Return is
    // counted as CR LF in typed although the box holds one character for it.
    while (typed.size() + line.size() < 1750) {
        QTest::keyClicks(box, line);
        QTest::keyClick(box, Qt::Key_Return);
        typed += line + u"\r\n"_s;
    }
    ASSERT_GT(typed.size(), 1700);
    EXPECT_EQ(text(length->text()),
        text(u"Longueur du texte : %1 octets sur 1700"_s.arg(typed.size() + 2)));
    EXPECT_EQ(length->palette().color(QPalette::WindowText), QColor(Qt::red)) << "past 1700";

    // Checks that exactly one question was put, with its wording, buttons and default, and then
    // clears the record so that the next step starts from none. The early return avoids reading
    // the last message of an empty list.
    const auto asked = [&]() {
        EXPECT_EQ(prompter.messages().size(), 1);
        if (prompter.messages().isEmpty())
            return;
        const Message& m = prompter.messages().last();
        EXPECT_EQ(text(m.text),
            "Le texte tapé n'est pas enregistré : il sera perdu. Voulez-vous l'abandonner ?");
        EXPECT_EQ(m.buttons, Buttons::YesNo);
        EXPECT_EQ(m.default_answer, Answer::No);
        prompter.clear();
    };
    // Non keeps the text: no library, no file dialog, no new text. (A library window that
    // opened all the same is closed, so that the test fails instead of waiting.)
    for (const QString& command : {u"bib"_s, u"open"_s, u"nouveau"_s}) {
        SCOPED_TRACE(text(command));
        prompter.answer(Answer::No);
        // trigger() would block for as long as a window stayed open, but the timer still fires
        // inside that window's own event loop. When nothing opens, trigger() returns at once and
        // the guard is stopped before its second is up.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a window opened over the typed text";
                modal->close();
            }
        });
        guard.start(1000);
        item(command)->trigger();
        guard.stop();
        asked();
        EXPECT_TRUE(being_edited());
        EXPECT_EQ(text(box->toPlainText()), text(box_form(typed)));
    }
    // Three answers were queued and three must be gone, so none of the commands skipped its
    // question.
    EXPECT_TRUE(prompter.all_used());

    // Oui lets the text go: the library's text replaces it.
    prompter.answer(Answer::Yes);
    // Armed before the trigger, but reached only once the question has been answered, because the
    // library opens after the Oui.
    test::on_next_modal([](QWidget* w) {
        auto* list = w->findChild<QListWidget*>(u"File1"_s);
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->count(), 1);
        // The click goes to the viewport, the widget that receives the mouse inside a list, at the
        // centre of the first row.
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    });
    item(u"bib"_s)->trigger();
    asked();
    EXPECT_TRUE(displayed());
    // Leaving the edited text also has to hide the length label, which belongs to editing.
    EXPECT_EQ(text(intro->state().text_content), text(loup_text));
    EXPECT_FALSE(length->isVisibleTo(window));

    // A modified text is asked about once it differs from the text shown.
    item(u"modifier"_s)->trigger();
    // No answer is queued here. Entering modification alone must not count as a change, otherwise
    // this opening would bring up the question.
    open(dir.file(u"loup.txt"_s));
    EXPECT_TRUE(prompter.texts().isEmpty()) << "unchanged: nothing to lose";
    item(u"modifier"_s)->trigger();
    QTest::keyClicks(box, u"Fin."_s);
    prompter.answer(Answer::No);
    item(u"open"_s)->trigger();
    asked();
    EXPECT_TRUE(being_edited());
    // The typed letters are looked for anywhere in the box, so the check does not depend on where
    // the cursor stood when modification began.
    EXPECT_TRUE(box->toPlainText().contains(u"Fin."_s));
}

// A text refused on saving is handled differently from one refused on opening: it stays in the
// box, still editable. The 99-character text shows this, since the same message is a mere warning
// when such a file is opened.
TEST_F(TextDocumentUi, SavingRefusesWhatCannotBeSavedAndKeepsTheTextInTheBox)
{
    struct Case {
        const char* what;
        QString typed;
        QString message;
    };
    // The two limits are measured differently. 99 characters is refused although the file would
    // hold 101 bytes with its final CR LF, so the minimum applies to the text alone. 1699
    // characters is refused because the file would hold 1701, so the maximum includes the CR LF.
    // The underscore and « ā » are put in an added sentence after a valid text of 200, so that
    // nothing else can be the cause.
    const Case cases[] = {
        {"99 characters", text_of_length(99),
            u"Ce texte est très court ! (taille <100 octets), certains exercices risquent un "
            "disfonctionnement"_s},
        {"file over 1700 bytes", text_of_length(1699),
            u"Ce texte est trop long ! (taille maxi=1700 octets)"_s},
        {"underscore", text_of_length(200) + u" Le _ final."_s,
            u"Attention! Votre texte contient le caractère (_) qui est réservé pour la mise en "
            "forme de cet exercice!"_s},
        {"character outside Windows-1252", text_of_length(200) + u" Le ā final."_s,
            u"Ce texte ne peut pas être enregistré : il contient le caractère « ā » (U+0101) "
            "que les fichiers de texte ne savent pas garder. Remplacez-le, puis enregistrez à "
            "nouveau."_s},
        {"no punctuation", QString(150, u'a'), u"La ponctuation de ce texte est absente !"_s},
    };
    start();
    // Editing is entered once for all the cases. This works because each refusal must leave the
    // box unlocked for the next type().
    item(u"nouveau"_s)->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.clear();
        type(c.typed);
        item(u"enregistrer"_s)->trigger(); // no save dialog: ScriptedPrompter would fail
        EXPECT_EQ(text(prompter.texts()), text(QStringList {c.message}));
        EXPECT_TRUE(being_edited());
        EXPECT_TRUE(item(u"enregistrer"_s)->isEnabled());
        EXPECT_EQ(text(box->toPlainText()), text(box_form(c.typed)));
    }
    // The starting text is still the sole text file, so no refused save created one, not even an
    // empty one.
    EXPECT_EQ(QDir(dir.path()).entryList({u"*.txt"_s}, QDir::Files), QStringList {u"intro.txt"_s});
}

TEST_F(TextDocumentUi, SavedFileHoldsTheTextThenCrLfInWindows1252)
{
    start();
    ProgramState& state = intro->state();
    item(u"nouveau"_s)->trigger();
    // 100 characters once the leading dash is gone: the shortest text saved.
    const QString hundred = text_of_length(100, u"L'été, un œuf coûte 5€ à Noël. Il dort. \r\n"_s);
    // The dash makes 101 characters. It has to be removed before the text is stored, which leaves
    // exactly 100, and the comparisons below are made with the text without it.
    type(u"-"_s + hundred);
    // The path is given without an extension, and the file is expected under fete.txt.
    save(dir.file(u"fete"_s));
    EXPECT_EQ(text(prompter.texts()), "");
    // 100 bytes of text and the two of the final line end, 102 in all.
    EXPECT_EQ(dir.read(u"fete.txt"_s), cp1252::encode(hundred) + "\r\n");
    // Right after a save the current text does not include the final CR LF. Once reopened from the
    // file it does, as the last check shows. Code that compares the two has to allow for this.
    EXPECT_EQ(text(state.text_content), text(hundred));
    EXPECT_EQ(text(state.text_name), "fete.txt");
    EXPECT_GT(state.sentence_count, 0);
    EXPECT_FALSE(state.tokens.at(0).startsWith(u'-'));
    // The box must be refreshed as well, or it would go on showing the dash that was dropped.
    EXPECT_EQ(text(box->toPlainText()), text(box_form(hundred)));

    // What was saved opens again as the same text.
    open(dir.file(u"fete.txt"_s));
    EXPECT_EQ(text(prompter.texts()), "");
    EXPECT_EQ(text(state.text_content), text(hundred + u"\r\n"_s));
}

TEST_F(TextDocumentUi, ALongNameIsKeptWholeAndTheTitleShowsItsLastTwelveCharacters)
{
    start();
    ProgramState& state = intro->state();
    item(u"nouveau"_s)->trigger();
    type(text_of_length(200));
    save(dir.file(u"ma_belle_histoire.txt"_s));
    EXPECT_EQ(text(state.text_name), "ma_belle_histoire.txt");
    // "histoire.txt" is exactly twelve characters. The shortening touches the inner window's title
    // alone: the state and the first part of the frame's title keep the whole name.
    EXPECT_EQ(text(window->windowTitle()), "Dorvel: histoire.txt");
    EXPECT_EQ(
        text(frame()->windowTitle()), "Dorvel - ma_belle_histoire.txt - [Dorvel: histoire.txt]");

    open(dir.file(u"ma_belle_histoire.txt"_s));
    EXPECT_EQ(text(state.text_name), "ma_belle_histoire.txt");
    // Opening, unlike saving, puts the whole name in the inner title too, so the two paths must
    // not be assumed to give the same title.
    EXPECT_EQ(text(frame()->windowTitle()),
        "Dorvel - ma_belle_histoire.txt - [Dorvel: ma_belle_histoire.txt]");
}

TEST_F(TextDocumentUi, AnsweringNoToOverwriteKeepsTheFileButTheTextBecomesCurrent)
{
    // The bytes differ from the text typed later, so an overwrite that should not have happened
    // can be seen.
    const QByteArray old_bytes = cp1252::encode(loup_text) + "\r\n";
    dir.write(u"Loup.TXT"_s, old_bytes);
    start();
    ProgramState& state = intro->state();
    item(u"modifier"_s)->trigger();
    const QString typed = text_of_length(300, u"Le renard rusé guette la poule. \r\n"_s);
    type(typed);

    // Queued ahead of save(), because the question comes up during the trigger, after the file has
    // been chosen.
    prompter.answer(Answer::No);
    // The file is found in any letter case.
    save(dir.file(u"loup.txt"_s));
    EXPECT_EQ(text(prompter.texts()), text(u"Ecraser le fichier existant ?"_s));
    ASSERT_FALSE(prompter.messages().isEmpty());
    EXPECT_EQ(prompter.messages().at(0).buttons, Buttons::YesNo);
    EXPECT_EQ(prompter.messages().at(0).default_answer, Answer::No);
    EXPECT_EQ(dir.read(u"Loup.TXT"_s), old_bytes);
    // QDir's name filter ignores letter case by default, so a second file named loup.txt would be
    // listed here beside Loup.TXT.
    EXPECT_EQ(text(QDir(dir.path()).entryList({u"*.txt"_s}, QDir::Files)), "intro.txt | Loup.TXT");
    // Non protects the file, not the old current text. The typed text takes over in memory under
    // the name of the file on disk, in that file's own spelling, so the name and the contents of
    // the file no longer match.
    EXPECT_EQ(text(state.text_content), text(typed));
    EXPECT_EQ(text(state.text_name), "Loup.TXT");
    EXPECT_TRUE(displayed());

    // Yes replaces it.
    item(u"modifier"_s)->trigger();
    // Clears the first question before the second save, so that what is recorded belongs to this
    // step.
    prompter.clear();
    prompter.answer(Answer::Yes);
    save(dir.file(u"loup.txt"_s));
    EXPECT_EQ(dir.read(u"Loup.TXT"_s), cp1252::encode(typed) + "\r\n");
    // The count proves that the text went into the existing file in spite of the different
    // spelling, and not into a third one.
    EXPECT_EQ(QDir(dir.path()).entryList({u"*.txt"_s}, QDir::Files).size(), 2);
}

TEST_F(TextDocumentUi, AFailedSaveShowsItsNumberAndKeepsTheTextBeingEdited)
{
    start();
    item(u"nouveau"_s)->trigger();
    const QString typed = text_of_length(200);
    type(typed);
    // The folder absent does not exist, so the failure comes from the disk after the text has
    // passed every check on its contents.
    save(dir.file(u"absent/neuf.txt"_s));
    EXPECT_EQ(text(prompter.texts()), "Erreur= 76 : chemin introuvable.");
    // The program must not switch to display before the file is written, or the user would lose
    // the chance to save elsewhere.
    EXPECT_TRUE(being_edited());
    EXPECT_TRUE(item(u"enregistrer"_s)->isEnabled());
    EXPECT_FALSE(item(u"exo"_s)->isEnabled());
    EXPECT_EQ(text(box->toPlainText()), text(box_form(typed)));

    // Saved elsewhere, it becomes the current text.
    prompter.clear();
    // Nothing is typed again: this save works from what the failed one left in the box.
    save(dir.file(u"neuf.txt"_s));
    EXPECT_EQ(text(prompter.texts()), "");
    EXPECT_TRUE(displayed());
    EXPECT_EQ(text(intro->state().text_name), "neuf.txt");
}

TEST_F(TextDocumentUi, TheGroupLibraryListsItsTextsAndOpensTheOneClicked)
{
    // The group file is empty: the library needs the group's name, not pupils. The folder holds
    // the extension in three spellings, a .doc that must be left out, and there is a text outside
    // the folder that must not be listed.
    dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
    dir.write(u"cm1.lec"_s, QByteArray());
    dir.write_text(u"cm1/b.txt"_s, loup_text);
    dir.write_text(u"cm1/A.TXT"_s, text_of_length(200));
    dir.write_text(u"cm1/c.Txt"_s, text_of_length(200));
    dir.write_text(u"cm1/notes.doc"_s, text_of_length(200));
    dir.write_text(u"ailleurs.txt"_s, text_of_length(200));
    start();
    ProgramState& state = intro->state();
    ASSERT_EQ(text(item(u"bib"_s)->text()), text(u"Bibliothèque: cm1"_s));

    // "Annuler" chooses nothing.
    test::on_next_modal([&](QWidget* w) {
        EXPECT_EQ(text(w->objectName()), "bibliotheque");
        EXPECT_EQ(w->size(), QSize(284, 209));
        // The window is placed relative to the frame's corner, so the check holds wherever the
        // frame happens to be.
        EXPECT_EQ(w->pos(), frame()->frameGeometry().topLeft() + QPoint(47, 47));
        EXPECT_EQ(text(w->windowTitle()), text(u"Bibliothèque: cm1"_s));
        auto* list = w->findChild<QListWidget*>(u"File1"_s);
        ASSERT_NE(list, nullptr);
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
        // The order ignores letter case: by character codes b.txt would still follow A.TXT, but
        // the listing must also accept .TXT and .Txt alike.
        EXPECT_EQ(text(names), "A.TXT | b.txt | c.Txt");
        EXPECT_EQ(list->palette().color(QPalette::Base), QColor(255, 255, 0));
        EXPECT_EQ(text(list->font().family()), "Arial");
        EXPECT_EQ(list->font().pointSize(), 12);
        auto* cancel = w->findChild<QPushButton*>(u"Command1"_s);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(text(cancel->text()), "Annuler");
        cancel->click();
    });
    item(u"bib"_s)->trigger();
    EXPECT_EQ(text(state.text_name), "intro.txt");
    // What the state holds after a cancelled choice: the extension with no name before it. The
    // current text must be untouched.
    EXPECT_EQ(text(state.library_choice), ".txt");

    // A click on a file opens it.
    test::on_next_modal([](QWidget* w) {
        auto* list = w->findChild<QListWidget*>(u"File1"_s);
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->count(), 2);
        // Row 1 is the second one, b.txt. It is the one file of the folder holding loup_text, so
        // the content checked below shows that the row clicked is the one opened.
        const QRect row = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    });
    item(u"bib"_s)->trigger();
    EXPECT_EQ(text(prompter.texts()), "");
    EXPECT_EQ(text(state.text_name), "b.txt");
    EXPECT_EQ(text(state.text_content), text(loup_text));
    EXPECT_EQ(text(frame()->windowTitle()), "Dorvel - b.txt - [Dorvel: b.txt]");
    EXPECT_TRUE(displayed());
}

TEST_F(TextDocumentUi, ALibraryFolderThatCannotBeReadGivesAMessage)
{
    dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
    dir.write(u"cm1.lec"_s, QByteArray());
    dir.write_text(u"cm1/b.txt"_s, loup_text);
    start();
    ASSERT_EQ(text(item(u"bib"_s)->text()), text(u"Bibliothèque: cm1"_s));
    // The folder has gone since the group was chosen; a file has its name.
    ASSERT_TRUE(QDir(dir.file(u"cm1"_s)).removeRecursively());
    // With a plain file under the folder's name, a test that merely asks whether the path exists
    // would succeed. The program has to find out that it cannot be read as a folder.
    dir.write(u"cm1"_s, "pas un dossier");

    item(u"bib"_s)->trigger(); // no window: on_next_modal is not armed
    EXPECT_EQ(text(prompter.texts()),
        "La bibliothèque ne peut pas être ouverte : le dossier cm1 est introuvable ou illisible.");
    EXPECT_EQ(text(intro->state().text_name), "intro.txt");
    EXPECT_TRUE(displayed());
}

TEST_F(TextDocumentUi, EditionMenuCutsCopiesAndPastesThroughTheClipboard)
{
    start();
    item(u"nouveau"_s)->trigger();
    type(u"Le chat dort."_s);
    QMenu* edition = item(u"edition"_s)->menu();
    ASSERT_NE(edition, nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();

    // Couper and Copier only with a selection.
    box->moveCursor(QTextCursor::End);
    // The entries are brought up to date when the menu is about to show. Emitting the signal does
    // this without opening a menu, and it must be repeated after a change of selection, as below.
    Q_EMIT edition->aboutToShow();
    EXPECT_FALSE(item(u"edititem0"_s)->isEnabled());
    EXPECT_FALSE(item(u"edititem1"_s)->isEnabled());
    EXPECT_TRUE(item(u"edititem2"_s)->isEnabled());

    // textCursor() returns a copy. Moving it changes nothing in the box until setTextCursor() puts
    // it back.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(7, QTextCursor::KeepAnchor); // "chat"
    box->setTextCursor(cursor);
    Q_EMIT edition->aboutToShow();
    EXPECT_TRUE(item(u"edititem0"_s)->isEnabled());
    EXPECT_TRUE(item(u"edititem1"_s)->isEnabled());

    item(u"edititem1"_s)->trigger();
    EXPECT_EQ(text(clipboard->text()), "chat");
    EXPECT_EQ(text(box->toPlainText()), "Le chat dort.");

    item(u"edititem0"_s)->trigger();
    EXPECT_EQ(text(clipboard->text()), "chat");
    // Cutting takes the four letters and leaves the blanks on both sides, hence two in a row. The
    // positions used for the paste below count them both.
    EXPECT_EQ(text(box->toPlainText()), "Le  dort.");

    // Coller replaces the selection.
    clipboard->setText(u"chien\r\nnoir"_s);
    cursor = box->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(8, QTextCursor::KeepAnchor); // "dort"
    box->setTextCursor(cursor);
    item(u"edititem2"_s)->trigger();
    EXPECT_EQ(text(box->toPlainText()), "Le  chien\nnoir.");
    EXPECT_EQ(text(prompter.texts()), "");
}

TEST_F(TextDocumentUi, APasteTheTextCannotHoldIsRefusedOrCut)
{
    start();
    item(u"modifier"_s)->trigger();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString before = box->toPlainText();

    // An image with no text beside it, so there is nothing the paste could fall back on.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
    item(u"edititem2"_s)->trigger();
    EXPECT_EQ(text(prompter.texts()),
        "Le presse-papiers contient une image : seul du texte peut être collé dans le texte.");
    EXPECT_EQ(text(box->toPlainText()), text(before));

    // 100 kB of text, pasted with the keyboard: cut to what a saved text may hold.
    prompter.clear();
    clipboard->setText(QString(100 * 1024, u'a'));
    // With the cursor at the end the paste adds to the text, so what was there must survive in
    // front of it.
    box->moveCursor(QTextCursor::End);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(prompter.texts()),
        "Le texte du presse-papiers était trop long : seul son début a été collé (taille "
        "maxi=1700 octets).");
    // 1698 characters and the final CR LF make the 1700 bytes allowed. With 300 already there,
    // 1398 letters fit. Line ends count as two although the box holds one character for each: the
    // five in intro_text leave 1693 characters in the box.
    const QString stored = intro_text + QString(1698 - intro_text.size(), u'a');
    EXPECT_EQ(text(box->toPlainText()), text(box_form(stored)));

    // Full: nothing more goes in.
    prompter.clear();
    // This time the paste comes from the menu, so both ways in are shown to respect the limit.
    item(u"edititem2"_s)->trigger();
    EXPECT_EQ(text(prompter.texts()),
        "Rien n'a été collé : le texte a déjà la taille maximale (1700 octets).");
    EXPECT_EQ(text(box->toPlainText()), text(box_form(stored)));
}

TEST_F(TextDocumentUi, ARightClickOnTheDisplayedTextSaysItIsProtected)
{
    start();
    // Gives the box a selection to lose: the right click must clear it, so that the displayed text
    // cannot be copied that way.
    box->selectAll();
    QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(text(prompter.texts()), text(u"Texte protégé!"_s));
    EXPECT_FALSE(box->textCursor().hasSelection());

    prompter.clear();
    // The left button must stay silent, which shows that the message is tied to the right button
    // and not to any click.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(text(prompter.texts()), "");
}

// A small fixture text whose figures are worked out by hand.
const QString fixture = u"Le chat dort. Le chien court, le chat rêve."_s;

TEST_F(TextDocumentUi, InformationWindowShowsTheFiguresOfTheText)
{
    // Replaces the text written by the fixture's constructor, which works because the program has
    // not started yet.
    dir.write_text(u"intro.txt"_s, fixture);
    start();
    // The checks sit in a handler that runs only if a window opens. Without this flag the test
    // would pass when the menu entry did nothing.
    bool seen = false;
    test::on_next_modal([&](QWidget* w) {
        seen = true;
        EXPECT_EQ(text(w->objectName()), "Wanalyse");
        EXPECT_EQ(text(w->windowTitle()), "Informations sur le texte intro.txt");
        // The fixture has nine words in two sentences. Six are different once capitals are
        // ignored: le three times, chat twice, and chien, court, dort and rêve once each.
        const std::pair<QString, QString> figures[] = {{u"nmots"_s, u"9"_s}, {u"ttr_l"_s, u"6"_s},
            {u"nph"_s, u"2"_s}, {u"mp"_s, u"4,3"_s}, {u"fl"_s, u"95"_s}};
        for (const auto& [name, value] : figures) {
            auto* label = w->findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr) << text(name);
            EXPECT_EQ(text(label->text()), text(value)) << text(name);
        }
        QStringList captions;
        for (int i = 1; i <= 5; ++i)
            captions.append(w->findChild<QLabel*>(u"Label"_s + QString::number(i))->text());
        EXPECT_EQ(text(captions),
            text(u"Nombre de mots: | Nombre de mots différents: | Nombre de phrase(s): | "
                 "Nombre de mots par phrase: | Lisibilité:"_s));
        auto* ok = w->findChild<QPushButton*>(u"Commande1"_s);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(text(ok->text()), "Ok");
        ok->click();
    });
    item(u"nom_texte"_s)->trigger();
    EXPECT_TRUE(seen);
}

// The dictionary window's controls.
struct Dictionary {
    // The pointers belong to the open window and are valid only until it closes, so a Dictionary
    // must not be kept beyond the check that receives it.
    QListWidget* list = nullptr;
    QLabel* md = nullptr; // the count of different words
    QCheckBox* capitals = nullptr;
    QRadioButton* by_letter = nullptr;
    QRadioButton* by_frequency = nullptr;
    QRadioButton* by_length = nullptr;
    QPushButton* print = nullptr;
    QPushButton* save = nullptr;

    // Reads the list afresh at each call, so it gives the new order after a click on a sort
    // button.
    QStringList shown() const
    {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }
};

// A line of the list sorted by letter: the word, then its count.
QString pad(const QString& word, const QString& count)
{
    // Pads the word to 25 columns. The count is passed with its own leading blank, because the
    // list shows " 1" for a single use but "2" without one. A longer word would not be cut.
    return word.leftJustified(25, u' ') + count;
}

// The dictionary of the fixture text, opened from the menu.
class DictionaryWindow : public TextDocumentUi {
protected:
    // The base constructor has already written intro_text to this file; this one replaces it
    // before the program starts.
    DictionaryWindow() { dir.write_text(u"intro.txt"_s, fixture); }

    // Starts the program and runs check on the dictionary window while it is open. The
    // window is closed with its own button afterwards, whatever check found, so a failed
    // ASSERT in check ends only that check.
    void with_dictionary(const std::function<void(QWidget* window, const Dictionary& d)>& check)
    {
        // The program starts here and not in the constructor, so a test that needs another file on
        // disk must write it before calling this method.
        start();
        bool seen = false;
        test::on_next_modal([&](QWidget* w) {
            seen = true;
            const Dictionary d {w->findChild<QListWidget*>(u"liste3"_s),
                w->findChild<QLabel*>(u"md"_s), w->findChild<QCheckBox*>(u"Check1"_s),
                w->findChild<QRadioButton*>(u"Option1"_s),
                w->findChild<QRadioButton*>(u"Option2"_s),
                w->findChild<QRadioButton*>(u"Option3"_s),
                w->findChild<QPushButton*>(u"Commande2"_s),
                w->findChild<QPushButton*>(u"Commande3"_s)};
            // All the controls are verified once, so the checks can use them without testing for
            // null.
            if (d.list && d.md && d.capitals && d.by_letter && d.by_frequency && d.by_length
                && d.print && d.save)
                check(w, d);
            else
                ADD_FAILURE() << "a control of the dictionary window is missing";
            if (auto* close = w->findChild<QPushButton*>(u"Commande1"_s))
                close->click();
            else
                w->close();
        });
        // Blocks until the handler above has closed the window, which keeps check and the locals
        // it captured alive throughout.
        item(u"dico"_s)->trigger();
        EXPECT_TRUE(seen);
    }
};

TEST_F(DictionaryWindow, ListsTheWordsInCapitalsByLetterWithTheirCounts)
{
    with_dictionary([this](QWidget* w, const Dictionary& d) {
        EXPECT_EQ(text(w->objectName()), "dictionn");
        EXPECT_EQ(text(w->windowTitle()), "Liste des mots de intro.txt");
        EXPECT_TRUE(d.capitals->isChecked());
        EXPECT_TRUE(d.by_letter->isChecked());
        EXPECT_EQ(text(d.capitals->text()), "Majuscules");
        EXPECT_EQ(
            text(w->findChild<QLabel*>(u"Etiquette1"_s)->text()), text(u"Mots différents:"_s));
        EXPECT_EQ(d.list->font().pointSizeF(), 9.75);
        EXPECT_EQ(text(d.md->text()), "6");
        // The counts add up to the nine words of the text, and « rêve » must keep its accent in
        // capitals.
        EXPECT_EQ(d.shown(),
            (QStringList {pad(u"CHAT"_s, u"2"_s), pad(u"CHIEN"_s, u" 1"_s),
                pad(u"COURT"_s, u" 1"_s), pad(u"DORT"_s, u" 1"_s), pad(u"LE"_s, u"3"_s),
                pad(u"RÊVE"_s, u" 1"_s)}));
        EXPECT_EQ(intro->state().dictionary_built, 1);
    });
}

TEST_F(DictionaryWindow, SortsByFrequencyAndByLength)
{
    with_dictionary([](QWidget*, const Dictionary& d) {
        // The number in front is now the count, in two digits. Rows go from the rarest word to the
        // most frequent, and equal counts fall back on the alphabet.
        d.by_frequency->click();
        EXPECT_EQ(d.shown(),
            (QStringList {u"01 CHIEN"_s, u"01 COURT"_s, u"01 DORT"_s, u"01 RÊVE"_s, u"02 CHAT"_s,
                u"03 LE"_s}));
        // The same two digits now give the word's length: LE moves from last place with 03 to
        // first place with 02.
        d.by_length->click();
        EXPECT_EQ(d.shown(),
            (QStringList {u"02 LE"_s, u"04 CHAT"_s, u"04 DORT"_s, u"04 RÊVE"_s, u"05 CHIEN"_s,
                u"05 COURT"_s}));
    });
}

TEST_F(DictionaryWindow, PrintsTheListInTheOrderShownUnderItsHeader)
{
    with_dictionary([this](QWidget*, const Dictionary& d) {
        // A sort other than the starting one, so that the header and the first printed word prove
        // that the page follows the list on screen.
        d.by_length->click();
        d.print->click();
        ASSERT_EQ(printers.job_count(), 1);
        const QStringList page = printers.last_job().page_text(1);
        // Guards the reads that follow, the furthest being index 5, where the list begins after
        // the header.
        ASSERT_GE(page.size(), 6);
        EXPECT_EQ(text(page.at(1)),
            text(u"     Liste des mots de intro.txt par longueur de mot croissante"_s));
        EXPECT_EQ(text(page.at(2)), text(QString(79, u'_')));
        EXPECT_EQ(text(page.at(3)), text(u"Nombre total de mots:  9 Mots différents:  6"_s));
        EXPECT_EQ(text(page.at(5)), "     02 LE");
        EXPECT_TRUE(printers.last_job().ended);
    });
}

// Capitals off: "Le" and "le" are two entries; the list goes back to letters.
TEST_F(DictionaryWindow, WithoutCapitalsTwoSpellingsAreTwoEntriesSortedByLetter)
{
    with_dictionary([this](QWidget*, const Dictionary& d) {
        // Leaves the letter order first; otherwise the return to it, checked below, would prove
        // nothing.
        d.by_length->click();
        d.capitals->click();
        EXPECT_FALSE(intro->state().dictionary_upper);
        EXPECT_TRUE(d.by_letter->isChecked());
        // One more than with capitals: the three uses of LE split into "Le" twice and "le" once,
        // and "le" is listed first.
        EXPECT_EQ(text(d.md->text()), "7");
        EXPECT_EQ(d.shown(),
            (QStringList {pad(u"chat"_s, u"2"_s), pad(u"chien"_s, u" 1"_s),
                pad(u"court"_s, u" 1"_s), pad(u"dort"_s, u" 1"_s), pad(u"le"_s, u" 1"_s),
                pad(u"Le"_s, u"2"_s), pad(u"rêve"_s, u" 1"_s)}));
    });
}

// No to the overwrite question keeps the file; Yes writes the list as shown.
TEST_F(DictionaryWindow, SavesTheListShownAfterAskingBeforeAnOverwrite)
{
    // Written before the window opens, with contents no word list could match, so that a kept file
    // can be told from a replaced one.
    dir.write(u"mots.txt"_s, "ancien");
    with_dictionary([this](QWidget*, const Dictionary& d) {
        // Turning capitals off changes the list from its opening state, so the file has to follow
        // the list shown and not the one first built.
        d.capitals->click();
        EXPECT_EQ(text(d.save->text()), "Enregistrer");
        prompter.choose_file(dir.file(u"mots.txt"_s));
        prompter.answer(Answer::No);
        d.save->click();
        EXPECT_EQ(dir.read(u"mots.txt"_s), QByteArray("ancien"));
        // The path is queued again because each click on the button asks for the file anew.
        prompter.choose_file(dir.file(u"mots.txt"_s));
        prompter.answer(Answer::Yes);
        d.save->click();
        QByteArray expected;
        for (const QString& line : d.shown())
            expected += cp1252::encode(line) + "\r\n";
        EXPECT_EQ(dir.read(u"mots.txt"_s), expected);
        // 0xEA is ê in Windows-1252. This guards against an expected value that is itself wrong,
        // being built with the same encoder. The escape ends before the v, which is not a
        // hexadecimal digit.
        EXPECT_TRUE(expected.contains("r\xeave"));
    });
}

TEST_F(DictionaryWindow, AListThatCannotBeWrittenSaysSo)
{
    with_dictionary([this](QWidget*, const Dictionary& d) {
        prompter.clear();
        // The folder does not exist, so the list cannot be written. No overwrite question is
        // expected, and none is answered.
        prompter.choose_file(dir.file(u"absent/mots.txt"_s));
        d.save->click();
        EXPECT_EQ(text(prompter.texts()),
            text(u"Erreur lors d'une tentative de fermeture de fichier, réessayez."_s));
    });
}

TEST_F(TextDocumentUi, PrintingTheTextAsksFirstAndPrintsItsFlow)
{
    dir.write_text(u"intro.txt"_s, fixture);
    start();

    // Three attempts follow: refused at the question, refused at the print dialog, then accepted.
    // The job count stays at zero until the last.
    prompter.answer(Answer::Cancel);
    item(u"imprimer"_s)->trigger();
    ASSERT_EQ(prompter.messages().size(), 1);
    const Message& question = prompter.messages().at(0);
    EXPECT_EQ(text(question.text), "    Impression du texte  ");
    EXPECT_EQ(text(question.title), "intro.txt");
    EXPECT_EQ(question.buttons, Buttons::OkCancel);
    EXPECT_EQ(printers.job_count(), 0);
    EXPECT_TRUE(printers.document_names().isEmpty());

    // The print dialog cancelled: nothing either.
    prompter.answer(Answer::Ok);
    // Ok to the question is not enough to print: the print dialog comes next and can still stop
    // it.
    printers.cancel_next();
    item(u"imprimer"_s)->trigger();
    EXPECT_EQ(printers.job_count(), 0);

    prompter.answer(Answer::Ok);
    item(u"imprimer"_s)->trigger();
    // Exactly one, so neither of the cancelled attempts left a job behind.
    ASSERT_EQ(printers.job_count(), 1);
    EXPECT_TRUE(printers.last_job().ended);
    const QStringList page = printers.last_job().page_text(1);
    ASSERT_GE(page.size(), 6);
    EXPECT_EQ(text(page.at(1)), "     intro.txt");
    EXPECT_EQ(text(page.at(2)), text(QString(79, u'_')));
    EXPECT_EQ(text(page.at(5)), text(u" "_s + fixture));
    // A null pointer means that no override cursor is set, so any waiting cursor put up for the
    // printing has been taken down again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TextDocumentUi, ExerciseSheetItemTogglesItsCheckMark)
{
    start();
    QAction* sheets = item(u"imp_exo"_s);
    ASSERT_TRUE(sheets->isEnabled());
    EXPECT_FALSE(sheets->isChecked());
    // Triggering a second time must bring the mark back to its starting state, so both directions
    // are covered.
    sheets->trigger();
    EXPECT_TRUE(sheets->isChecked());
    sheets->trigger();
    EXPECT_FALSE(sheets->isChecked());
}

} // namespace
} // namespace dorvel
