/*
 * Drives the editor for files of themes, where each theme is a list of words whose first word
 * names it. Helpers build word lists and encoded files, type into the edit box and open files; the
 * checks read the labels, the editor's ThemeBook, the messages and the directory. A file needs at
 * least 4 themes of at least 12 words to be saved, and at most 49 themes are read. Many tests are
 * built around these limits, around the offer to save before work is lost, and around undo.
 * Answers must be queued before the click that opens a dialog.
 */
#include "authoring/tests/ui/fabrimot_test.h"

#include "authoring/ui/form_intrus.h"
#include "formats/theme_file.h"
#include "platform/cp1252.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring::test {
namespace {

// A theme's words: its name, then name1, name2 ... up to count words in all.
QStringList words_of(const QString& name, int count = 12)
{
    // The name itself counts as a word, so words_of("t1", 3) gives t1, t11, t12, and the default
    // of 12 ends at t111.
    QStringList words {name};
    for (int i = 1; i < count; ++i)
        words.append(name + QString::number(i));
    return words;
}

// A file of themes t1, t2 ... of twelve words each.
QByteArray file_of(int themes)
{
    // Built with the format's own functions, so the files have the layout that the reader expects.
    QStringList lists;
    for (int k = 1; k <= themes; ++k)
        lists.append(theme_line(words_of(u"t"_s + QString::number(k))));
    return encode_theme_file(lists);
}

class FormIntrus : public FabrimotTest {
protected:
    // The ASSERT goes through the cast in editor(), so it fails when no editor opened and also
    // when the wrong one did.
    void open_editor()
    {
        open();
        click(u"SSCommand3"_s);
        ASSERT_NE(editor(), nullptr);
        editor()->resize(800, 560);
        settle();
    }
    Form_intrus* editor() const { return qobject_cast<Form_intrus*>(frame->editor()); }
    QLineEdit* box() const { return child<QLineEdit>(u"mot_saisi"_s); }
    QListWidget* list() const { return child<QListWidget>(u"listmot"_s); }
    QString label(const QString& name) const { return child<QLabel>(name)->text(); }
    // Types text in the box, one key a character, and presses Enter, which adds it.
    void type(const QString& text)
    {
        box()->setFocus();
        for (const QChar c : text) {
            // The character travels as the event's text with an unknown key code, so letters such
            // as "é" or "Ж" need no key of their own.
            QTest::sendKeyEvent(QTest::Press, box(), Qt::Key_unknown, QString(c), {});
            QTest::sendKeyEvent(QTest::Release, box(), Qt::Key_unknown, QString(c), {});
        }
        QTest::keyClick(box(), Qt::Key_Return);
        settle();
    }
    // A new file of n themes t1 ... tn of twelve words, each typed at once with commas.
    void make_themes(int n, int last_words = 12)
    {
        // last_words shortens just the last theme: make_themes(4, 11) gives three themes of 12
        // words and a fourth of 11. No new theme is started after the last one, which therefore
        // stays the current theme.
        click(u"créer"_s);
        for (int k = 1; k <= n; ++k) {
            type(words_of(u"t"_s + QString::number(k), k == n ? last_words : 12).join(u", "_s));
            if (k < n)
                click(u"nouveau_theme"_s);
        }
    }
    void open_file(const QString& name)
    {
        // The dialog's answer has to be waiting before the click.
        prompter.choose_file(dir.file(name));
        click(u"ouvrir"_s);
    }
    // Lists files and leaves directories out, so a folder such as dossier.itr does not appear in
    // it.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files); }
};

TEST_F(FormIntrus, ATeacherWritesFourThemesSavesThemAndLeaves)
{
    open_editor();
    EXPECT_FALSE(frame->fichier_shown());
    EXPECT_EQ(editor()->windowTitle(), u"Intrus[*]"_s);
    EXPECT_FALSE(child<QWidget>(u"sauver"_s)->isEnabled());
    EXPECT_EQ(dorvel::test::overlapping_controls(editor()), QStringList());
    EXPECT_EQ(dorvel::test::unnamed_controls(editor()), QStringList());

    click(u"créer"_s);
    // Comma, semicolon and blank separate words, and the quotes are dropped. The first word
    // becomes the theme's name.
    type(u"fruit, pomme; \"poire\""_s);
    EXPECT_EQ(editor()->book().words(), (QStringList {u"fruit"_s, u"pomme"_s, u"poire"_s}));
    EXPECT_EQ(label(u"theme"_s), u"fruit"_s);
    EXPECT_EQ(label(u"nombre_mots"_s), u"3"_s);
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_FALSE(child<QWidget>(u"ajouter"_s)->isEnabled());
    EXPECT_TRUE(editor()->isWindowModified());
    // Refused with 3 words, so the theme stays current and can be completed.
    click(u"nouveau_theme"_s);
    EXPECT_EQ(prompter.last_text(), u"Il faut au moins 12 mots par thème!"_s);
    // mid(3) leaves out the first three of twelve, giving fruit3 to fruit11: nine words that bring
    // the theme to exactly 12.
    type(words_of(u"fruit"_s).mid(3).join(u' '));
    click(u"nouveau_theme"_s);
    EXPECT_EQ(label(u"lig_courante"_s), u"2"_s);
    EXPECT_EQ(label(u"nombre_lig"_s), u"2"_s);
    // Theme 2 is already open from the click above, so a new one is asked for only after t2 and
    // t3.
    for (int k = 2; k <= 4; ++k) {
        type(words_of(u"t"_s + QString::number(k)).join(u' '));
        if (k < 4)
            click(u"nouveau_theme"_s);
    }
    dorvel::test::expect_sound_layout(editor(), {{800, 600}, {1280, 1024}});
    // Choosing a word changes the state of the controls, so the layout is checked again with a
    // selection.
    list()->setCurrentRow(2);
    dorvel::test::expect_sound_layout(editor(), {{800, 600}});

    prompter.choose_file(dir.file(u"listea.itr"_s));
    click(u"sauver"_s);
    ASSERT_TRUE(dir.exists(u"listea.itr"_s));
    // A line is two blanks, then the words with a blank after each one, then CR LF.
    EXPECT_TRUE(
        dir.read(u"listea.itr"_s)
            .startsWith("  fruit pomme poire fruit3 fruit4 fruit5 fruit6 fruit7 fruit8 fruit9 "
                        "fruit10 fruit11 \r\n  t2 t21 "));
    EXPECT_EQ(entries(), QStringList {u"listea.itr"_s}); // no temporary file left
    EXPECT_EQ(editor()->windowTitle(), u"Intrus - listea.itr[*]"_s);
    EXPECT_FALSE(editor()->isWindowModified());
    // The game plays with it.
    const std::optional<QStringList> lists = read_theme_file(dir.path(), u"listea.itr"_s);
    // The reader returns an optional; the ASSERT guards the dereference below it.
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->size(), 4);

    // Fin asks here although the file was just saved and the title bears no mark. The check that
    // all answers were used shows that this No was taken.
    prompter.answer(Answer::No);
    click(u"fin"_s);
    EXPECT_EQ(prompter.last_text(), u"Enregistrer les mots ?"_s);
    EXPECT_EQ(frame->editor(), nullptr);
    EXPECT_TRUE(frame->fichier_shown());
    EXPECT_TRUE(prompter.all_used());
}

TEST_F(FormIntrus, FinYesKeepsTheWindowWhenTheSaveDidNotHappen)
{
    struct Case {
        const char* name;
        int themes;
        int last_words;
        std::optional<QString> file; // the save dialog's answer
        QString message;             // empty: saved, the window closes
    };
    // The first two cases are stopped by the minimum counts, before a save dialog opens. A
    // cancelled dialog adds no message, so the last one recorded is still the question itself.
    const Case cases[] = {
        {"too few themes", 3, 12, {}, u"Il faut au moins 4 thèmes par fichier!"_s},
        {"a short list", 4, 11, {}, u"Il faut au moins 12 mots par thème!"_s},
        {"the dialog cancelled", 4, 12, std::nullopt, u"Enregistrer les mots ?"_s},
        {"a failed write", 4, 12, u"dossier.itr"_s, u"erreur à l'enregistrement"_s},
        {"saved", 4, 12, u"listeb.itr"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing a file below dossier.itr makes that name a directory, so the case that saves
        // under it fails.
        dir.write(u"dossier.itr/x"_s, "");
        open_editor();
        make_themes(c.themes, c.last_words);
        // A copy, to compare with the editor's book after the attempt.
        const ThemeBook before = editor()->book();
        prompter.clear();
        prompter.answer(Answer::Yes);
        // The save dialog is reached only when the counts are sufficient. Queuing a name in the
        // other cases would leave it unused and fail the all_used check.
        if (c.themes >= 4 && c.last_words >= 12)
            prompter.choose_file(c.file ? std::optional(dir.file(*c.file)) : std::nullopt);
        click(u"fin"_s);
        EXPECT_TRUE(prompter.all_used());
        if (c.message.isEmpty()) {
            EXPECT_EQ(frame->editor(), nullptr);
            EXPECT_TRUE(frame->fichier_shown());
            EXPECT_TRUE(dir.exists(*c.file));
        } else {
            // Comes before the uses of editor() below, which would go through a null pointer if
            // the window had closed.
            ASSERT_NE(editor(), nullptr);
            EXPECT_TRUE(prompter.last_text().startsWith(c.message))
                << prompter.last_text().toStdString();
            EXPECT_EQ(editor()->book().file_lists().size(), before.file_lists().size());
            EXPECT_EQ(editor()->book().words(), before.words());
            EXPECT_FALSE(frame->fichier_shown());
            // Nothing was written, not even a temporary file; the directory dossier.itr is not
            // counted by entries().
            EXPECT_EQ(entries(), QStringList());
        }
        // Each case opens a fresh frame, so the old one is torn down by hand and the directory
        // emptied and made again. The test framework calls TearDown once more at the end, so it
        // must bear repeated calls.
        TearDown();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }
}

TEST_F(FormIntrus, OpeningAnyFileIsBoundedSaidInFrenchAndWritesNothing)
{
    // One theme with a field of 100,000 characters, followed by four ordinary ones: the five
    // themes expected below.
    QByteArray long_line = "  long " + QByteArray(100000, 'a') + " \r\n" + file_of(4);
    dir.write(u"mille.itr"_s, file_of(1000));
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once.
    dir.write(u"binaire.itr"_s, QByteArray("\x00\x01\x02\xff", 4));
    // The literal is split before "che" because "c" is a hexadecimal digit and would be read as
    // part of the escape.
    dir.write(u"utf8.itr"_s,
        "  fruit p\xC3\xAA"
        "che \r\n");
    dir.write(u"longue.itr"_s, long_line);
    dir.write(u"dossier.itr/x"_s, "");
    struct Case {
        QString file;
        QString message; // what the first line of the message says; empty: none
        int themes;      // the themes then held; 0: the work before kept
    };
    // The order matters at the end: the last case leaves its five themes in the editor, and the
    // check after the loop reads the name of the first. A directory is reported in the same words
    // as an absent file.
    const Case cases[] = {
        {u"absent.itr"_s, u"Le fichier "_s + dir.file(u"absent.itr"_s) + u" n'existe pas!"_s, 0},
        {u"dossier.itr"_s, u"Le fichier "_s + dir.file(u"dossier.itr"_s) + u" n'existe pas!"_s, 0},
        {u"binaire.itr"_s,
            u"Le fichier "_s + dir.file(u"binaire.itr"_s)
                + u" n'est pas un fichier de mots : il contient des octets qui ne sont pas du "
                  u"texte (fichier binaire ou autre codage). Il n'a pas été ouvert."_s,
            0},
        {u"mille.itr"_s,
            u"Ce fichier contient plus de 49 thèmes : seuls les 49 premiers ont été lus."_s, 49},
        {u"utf8.itr"_s,
            u"Ce fichier était enregistré en UTF-8 : il sera enregistré en Windows-1252."_s, 1},
        {u"longue.itr"_s,
            u"Liste lue en partie, laissé de côté: la fin des champs de plus de 4096 caractères."_s,
            5},
    };
    open_editor();
    // Taken once the sample files exist, so a later difference can only come from the editor.
    const QStringList before = entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // From the second case on the editor may hold work, and starting a new file then asks
        // about it first.
        if (editor()->book().has_work())
            prompter.answer(Answer::No);
        // Gives unsaved work, the words t1, t11 and t12, so that opening has something to keep or
        // replace.
        make_themes(1, 3);
        prompter.clear();
        prompter.answer(Answer::No);
        open_file(c.file);
        // Message 0 is the offer to save and message 1 is what opening had to say, so both must be
        // there before at(1) is read.
        ASSERT_FALSE(prompter.messages().size() < 2);
        EXPECT_EQ(prompter.messages().at(1).text.split(u'\n').first(), c.message);
        if (c.themes == 0) {
            // A file that cannot be opened leaves the work as it was, even though its saving was
            // declined.
            EXPECT_EQ(editor()->book().words(), words_of(u"t1"_s, 3));
        } else {
            EXPECT_EQ(editor()->book().theme_count(), c.themes);
            EXPECT_EQ(editor()->book().current_theme(), 1);
            EXPECT_TRUE(child<QWidget>(u"sauver"_s)->isEnabled());
        }
        EXPECT_EQ(entries(), before);
    }
    EXPECT_EQ(editor()->book().theme_name(), u"long"_s);
    prompter.answer(Answer::No);
    open_file(u"utf8.itr"_s);
    // The two UTF-8 bytes were decoded as one letter, so the word reads "pêche".
    EXPECT_EQ(editor()->book().words(), (QStringList {u"fruit"_s, u"pêche"_s}));

    // With 49 themes, "Nouveau thème" does nothing and no word is added.
    prompter.answer(Answer::No);
    open_file(u"mille.itr"_s);
    prompter.clear();
    // A copy of the whole book, so the comparison also covers the number of themes and not just
    // the words.
    const ThemeBook full = editor()->book();
    click(u"nouveau_theme"_s);
    type(u"neuf"_s);
    EXPECT_EQ(editor()->book(), full);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(FormIntrus, ACharacterTheFileCannotHoldIsRefused)
{
    open_editor();
    click(u"créer"_s);
    type(u"Жук"_s);
    // Names the first character that was refused. The box keeps its text so that it can be
    // corrected.
    EXPECT_EQ(prompter.last_text(), u"Ce caractère ne peut pas être enregistré : Ж"_s);
    EXPECT_TRUE(editor()->book().words().isEmpty());
    EXPECT_EQ(box()->text(), u"Жук"_s);
    box()->clear();
    // "œ" is accepted because Windows-1252 has it, although Latin-1 does not.
    type(u"sœur œil"_s);
    EXPECT_EQ(editor()->book().words(), (QStringList {u"sœur"_s, u"œil"_s}));
}

TEST_F(FormIntrus, WordsAreChosenReplacedAndRemovedFromTheKeyboardAndEveryEditUndoes)
{
    open_editor();
    click(u"créer"_s);
    type(u"fruit pomme poire cerise"_s);
    // The keyboard reaching the list chooses its first word; the arrows choose the others.
    list()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box()->text(), u"fruit"_s);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(box()->text(), u"pomme"_s);
    EXPECT_TRUE(child<QWidget>(u"modifier"_s)->isEnabled());
    // Two words in the box replace one: "pomme" gives way to "prune" and "pêche" at the same
    // place, and the list grows from four words to five.
    box()->setText(u"prune, pêche"_s);
    click(u"modifier"_s);
    EXPECT_EQ(editor()->book().words(),
        (QStringList {u"fruit"_s, u"prune"_s, u"pêche"_s, u"poire"_s, u"cerise"_s}));
    EXPECT_FALSE(child<QWidget>(u"modifier"_s)->isEnabled());
    // Row 0 holds the theme's name, so replacing that word renames the theme.
    list()->setCurrentRow(0);
    box()->setText(u"fruits"_s);
    click(u"modifier"_s);
    EXPECT_EQ(label(u"theme"_s), u"fruits"_s);
    list()->setFocus();
    // Row 3 of fruits, prune, pêche, poire, cerise is "poire".
    list()->setCurrentRow(3);
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(
        editor()->book().words(), (QStringList {u"fruits"_s, u"prune"_s, u"pêche"_s, u"cerise"_s}));
    // A double-click removes a word too.
    settle();
    // With "poire" gone, row 3 is "cerise", the last of four words.
    QListWidgetItem* last = list()->item(3);
    // A double-click is a click, then the double-click event.
    const QPoint at = list()->visualItemRect(last).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    settle();
    EXPECT_EQ(editor()->book().words().size(), 3);

    // Takes back the double-click and then the Delete key, so "cerise" and "poire" return to their
    // places. A third undo reverts the renaming, and the redo brings it back.
    QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor()->book().words(),
        (QStringList {u"fruits"_s, u"prune"_s, u"pêche"_s, u"poire"_s, u"cerise"_s}));
    QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(label(u"theme"_s), u"fruit"_s);
    // Pressed in the list this time: the shortcut works from there as well as from the box.
    QTest::keyClick(list(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(label(u"theme"_s), u"fruits"_s);
    // Going back to the start also takes back the first typing, which leaves an empty book and no
    // modified mark.
    while (editor()->undo_stack().canUndo())
        editor()->undo_stack().undo();
    EXPECT_TRUE(editor()->book().words().isEmpty());
    EXPECT_FALSE(editor()->isWindowModified());
}

TEST_F(FormIntrus, ThemesAreDeletedAfterTheQuestionAndTheDeletionUndoes)
{
    open_editor();
    make_themes(3);
    click(u"suivante"_s); // after the last, the first
    EXPECT_EQ(label(u"theme"_s), u"t1"_s);
    click(u"suivante"_s);
    // The second theme is current here. No keeps the three themes.
    prompter.answer(Answer::No);
    click(u"sup_theme"_s);
    EXPECT_EQ(prompter.last_text(), u"Supprimer?"_s);
    EXPECT_EQ(prompter.messages().last().icon, Icon::Exclamation);
    EXPECT_EQ(label(u"nombre_lig"_s), u"3"_s);
    prompter.answer(Answer::Yes);
    click(u"sup_theme"_s);
    EXPECT_EQ(label(u"nombre_lig"_s), u"2"_s);
    // The theme after the deleted one takes its place, so t3 is now the second.
    EXPECT_EQ(label(u"theme"_s), u"t3"_s);
    click(u"precedente"_s);
    EXPECT_EQ(label(u"theme"_s), u"t1"_s);
    // The deleted theme comes back between the other two and becomes the current one.
    editor()->undo_stack().undo();
    EXPECT_EQ(label(u"nombre_lig"_s), u"3"_s);
    EXPECT_EQ(label(u"theme"_s), u"t2"_s);
}

TEST_F(FormIntrus, ClosingTheFrameWithWorkAsksAsFinDoes)
{
    open_editor();
    click(u"créer"_s);
    type(u"fruit"_s);
    prompter.answer(Answer::Yes);
    // close() returns false when the window refuses the close event. One theme is too few to save,
    // so Yes cannot be carried out and the frame stays open.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompter.messages().at(0).text, u"Enregistrer les mots ?"_s);
    EXPECT_EQ(prompter.last_text(), u"Il faut au moins 4 thèmes par fichier!"_s);
    EXPECT_NE(frame->editor(), nullptr);
    prompter.answer(Answer::No);
    EXPECT_TRUE(frame->close());
}

TEST_F(FormIntrus, OpeningAfterWorkOffersToSaveAndAFailedSaveKeepsTheWork)
{
    dir.write(u"listec.itr"_s, file_of(5));
    open_editor();
    make_themes(1, 5);
    // No file name is queued, because the refused save stops the opening before its dialog.
    prompter.answer(Answer::Yes);
    click(u"ouvrir"_s); // "Il faut au moins 4 thèmes": nothing is opened
    EXPECT_EQ(editor()->book().words(), words_of(u"t1"_s, 5));
    prompter.answer(Answer::No);
    open_file(u"listec.itr"_s);
    EXPECT_EQ(editor()->book().theme_count(), 5);
    EXPECT_EQ(editor()->windowTitle(), u"Intrus - listec.itr[*]"_s);
    EXPECT_TRUE(prompter.all_used());
}

TEST_F(FormIntrus, PrintingGivesTheThemesOfTheFileAndHintsFollowTheSwitch)
{
    dir.write(u"listec.itr"_s, file_of(4));
    open_editor();
    open_file(u"listec.itr"_s);
    click(u"imprimer"_s);
    // Must hold before last_job() is read.
    ASSERT_EQ(printers.job_count(), 1);
    const QStringList page = printers.last_job().page_text(1);
    EXPECT_EQ(page.at(1), u" Mots du fichier Intrus "_s + dir.file(u"listec.itr"_s));
    EXPECT_TRUE(page.at(3).startsWith(u" 1   t1 t11"_s));

    // Reused for the calls below: sendEvent delivers at once and leaves the event with its owner.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(child<QWidget>(u"ajouter"_s), &enter);
    EXPECT_TRUE(shown(u"Label5"_s));
    EXPECT_EQ(label(u"Label5"_s), u"ajoute le mot  de la zone d'édition à la liste"_s);
    QCoreApplication::sendEvent(list(), &enter);
    EXPECT_TRUE(shown(u"Label3"_s));
    EXPECT_FALSE(shown(u"Label5"_s));
    // The layout is checked while a hint is visible, since the hint shares the space with the
    // controls.
    EXPECT_EQ(dorvel::test::overlapping_controls(editor()), QStringList());
    dorvel::test::expect_sound_layout(editor(), {{800, 600}});
    // A move over the editor's own surface, away from its controls, hides the hint.
    QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(editor(), &over);
    EXPECT_FALSE(shown(u"Label3"_s));
    child<QAction>(u"aide"_s)->trigger();
    EXPECT_EQ(prompter.last_text(),
        u"Il faut au moins 4 thèmes par fichier! Il faut au moins 12 mots par thème!"_s);

    // The switch silences the help entry as well as the hints, so triggering it gives no message.
    frame->start_window()->aide_activer()->setChecked(false);
    prompter.clear();
    QCoreApplication::sendEvent(child<QWidget>(u"theme"_s), &enter);
    EXPECT_FALSE(shown(u"Label8"_s));
    child<QAction>(u"aide"_s)->trigger();
    EXPECT_TRUE(prompter.messages().isEmpty());
}

} // namespace
} // namespace dorvel::authoring::test
