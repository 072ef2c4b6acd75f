// The pupil commands of the main window: the pupil list from the menu and from the strip,
// quitting and closing the frame with unsaved results, unloading the main window, the
// teacher password commands.
#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"

#include "pupils/pupil_flags.h"
#include "pupils/result_slots.h"
#include "shell/password.h"
#include "testsupport/forked_station.h"
#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

std::string text(const QString& s)
{
    return s.toStdString();
}

void double_click_name(QWidget* window, const QString& name)
{
    auto* list = window->findChild<QListView*>(u"listenoms"_s);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        const QModelIndex item = list->model()->index(i, 0);
        // Names can be padded with blanks in the list, so they are trimmed before comparing.
        if (item.data().toString().trimmed() == name) {
            // An item's rectangle is only useful when the item is in view, so the list scrolls
            // first.
            list->scrollTo(item);
            const QPoint at = list->visualRect(item).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            // The double click can close the window that owns the list, so the loop must not touch
            // the list again.
            return;
        }
    }
    ADD_FAILURE() << "no " << text(name) << " in the list";
}

void type_password(QWidget* w, const QString& typed)
{
    auto* box = w->findChild<QLineEdit*>(u"saisie_mp"_s);
    ASSERT_NE(box, nullptr) << text(w->objectName());
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    w->findChild<QPushButton*>(u"Commande1"_s)->click();
}

// The group cm1.lec starts with Anne as record 1 and Léa as record 2, and defaut.dat makes it the
// group opened at start. The intro text is long enough for the program to start without a message,
// which start() checks.
class PupilCommands : public test::StartedProgram {
protected:
    PupilCommands()
    {
        dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
        dir.write(u"cm1.lec"_s,
            encode_pupil_record(new_pupil_record(u"Anne"_s))
                + encode_pupil_record(new_pupil_record(u"Léa"_s)));
        dir.write_text(u"intro.txt"_s,
            u"Le chat dort sur le mur du jardin. Il rêve de souris grises et de lait chaud. "
            u"Le soleil brille sur les tuiles rouges."_s);
    }

    // The program started silently.
    void start()
    {
        StartedProgram::start();
        EXPECT_TRUE(prompter.messages().isEmpty()) << text(prompter.texts().join(u" | "_s));
    }
    QString flag(const QString& name) const
    {
        return flag_file_path(dir.path(), name, u"cm1.lec"_s);
    }
    // Anne chosen through the menu's pupil list, with a new cloze score.
    void anne_works()
    {
        // The choice is arranged first, because triggering the item opens the list and returns
        // only after it closes.
        test::on_next_modal([](QWidget* w) { double_click_name(w, u"Anne"_s); });
        item(u"changer"_s)->trigger();
        ASSERT_EQ(text(state().pupil_name.trimmed()), "Anne");
        fold_slot_score(state().pupil, ResultSlot::cloze, 8);
        // No exercise is played here: the score is put in the state by hand, so the mark that asks
        // for saving must be set by hand too.
        state().results_dirty = true;
    }
};

TEST_F(PupilCommands, TheMenusPupilListChoosesAPupilWhoseFlagIsHeld)
{
    start();
    QString title;
    test::on_next_modal([&](QWidget* w) {
        title = w->windowTitle();
        double_click_name(w, u"Léa"_s);
    });
    item(u"changer"_s)->trigger();
    EXPECT_EQ(text(title), "Elèves du groupe cm1.lec");
    // The caption keeps the blanks that pad the name.
    EXPECT_EQ(text(item(u"eleve"_s)->text()), "Elève:Léa                 ");
    EXPECT_TRUE(item(u"progression"_s)->isEnabled());
    EXPECT_TRUE(flag_is_held(flag(u"Léa"_s)));
    EXPECT_EQ(item(u"changer"_s)->shortcut(), QKeySequence(u"Ctrl+L"_s));

    // The strip's pupil icon opens the quick chooser; Léa is let go first.
    QString chooser;
    test::on_next_modal([&](QWidget* w) {
        chooser = w->objectName();
        // This runs while the chooser is open, so it shows that Léa's flag goes before a new pupil
        // is picked and not when the chooser closes.
        EXPECT_FALSE(QFile::exists(flag(u"Léa"_s)));
        w->findChild<QPushButton*>(u"Commande2"_s)->click();
    });
    // The signal is emitted directly in place of a click on the strip's icon.
    Q_EMIT intro->main_window()->pupil_list_requested();
    EXPECT_EQ(text(chooser), "eleves");
    // Leaving the chooser this way picks nobody, so the state goes back to "nouveau" and the
    // pupil's progress can't be opened.
    EXPECT_EQ(text(state().pupil_name), "nouveau");
    EXPECT_EQ(text(item(u"eleve"_s)->text()), "Elève:nouveau");
    EXPECT_FALSE(item(u"progression"_s)->isEnabled());
}

// Qt's rule for a caption: each "&" takes the next character as it is.
QString shown_caption(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The "&" is skipped and the character after it is kept, even another "&": "A&&&&B" gives
        // "A&&B". A lone "&" at the very end has nothing after it and is kept.
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        out += caption.at(i);
    }
    return out;
}

// A "&" in a name the teacher typed is shown as itself in the menu bar, never as the mark
// of a keyboard shortcut.
TEST_F(PupilCommands, AnAmpersandInANameIsShownInTheMenusAsItself)
{
    // The mark is tried in the middle, at the start, at the end and doubled, since each place can
    // go wrong in its own way when captions are escaped.
    const QStringList names {u"Léo&Zoé"_s, u"&Anne"_s, u"Zoé&"_s, u"A&&B"_s};
    QByteArray group;
    for (const QString& name : names)
        group += encode_pupil_record(new_pupil_record(name));
    // These files replace the ones from the constructor and have to be written before the start.
    dir.write(u"defaut.dat"_s, "L&G.lec\r\n");
    dir.write(u"L&G.lec"_s, group);
    start();
    QAction* groupe = item(u"groupe"_s);
    EXPECT_EQ(text(shown_caption(groupe->text())), "Groupe: L&G.lec");
    // A single "&" before the "G" would make Alt+G a shortcut for this menu.
    EXPECT_TRUE(QKeySequence::mnemonic(groupe->text()).isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(text(name));
        test::on_next_modal([&](QWidget* w) { double_click_name(w, name); });
        item(u"changer"_s)->trigger();
        ASSERT_EQ(text(state().pupil_name.trimmed()), text(name));
        QAction* eleve = item(u"eleve"_s);
        EXPECT_EQ(text(shown_caption(eleve->text()).trimmed()), text(u"Elève:"_s + name));
        EXPECT_TRUE(QKeySequence::mnemonic(eleve->text()).isEmpty());
    }
}

TEST_F(PupilCommands, QuittingSavesThenLetsThePupilGo)
{
    start();
    anne_works();
    QSignalSpy ending(intro->main_window(), &Feuille1::program_ending);
    // The answer is queued before the trigger, as the question about saving comes up during it.
    prompter.answer(Answer::Yes);
    item(u"quitter"_s)->trigger();
    EXPECT_EQ(ending.count(), 1);
    EXPECT_EQ(text(prompter.last_text()), "Tes résultats sont enregistrés!");
    // The record is read back from the file itself, so the check doesn't depend on what the state
    // says. Records are numbered from 1.
    const std::optional<PupilRecord> anne = GroupFile(dir.file(u"cm1.lec"_s)).read(1);
    ASSERT_TRUE(anne);
    EXPECT_EQ(text(anne->name.trimmed()), "Anne");
    EXPECT_EQ(count_of(*anne, ResultSlot::cloze), 1);
    EXPECT_FALSE(QFile::exists(flag(u"Anne"_s)));
}

TEST_F(PupilCommands, QuittingWithResultsThatCannotBeSavedKeepsTheProgramRunning)
{
    start();
    fold_slot_score(state().pupil, ResultSlot::cloze, 8); // nobody chosen
    state().results_dirty = true;
    QSignalSpy ending(intro->main_window(), &Feuille1::program_ending);
    prompter.answer(Answer::Yes);
    prompter.type(u""_s);
    item(u"quitter"_s)->trigger();
    // The save didn't happen, so quitting is given up: no ending signal, the results still marked
    // as unsaved and the frame still open.
    EXPECT_EQ(ending.count(), 0);
    EXPECT_TRUE(state().results_dirty);
    EXPECT_TRUE(intro->frame()->isVisible());

    prompter.answer(Answer::Yes);
    prompter.type(u"Zoé"_s);
    item(u"quitter"_s)->trigger();
    EXPECT_EQ(ending.count(), 1);
    // Zoé wasn't in the group, so the results go to a new record after Anne and Léa, which makes
    // three.
    EXPECT_EQ(GroupFile(dir.file(u"cm1.lec"_s)).count(), 3);
}

TEST_F(PupilCommands, ClosingTheFrameWhileTheGroupIsBusyKeepsItOpenWithTheResults)
{
    start();
    anne_works();
    {
        // The group file stays locked until the end of this block, so the first close can't save
        // and the second can.
        test::LockHolder other(dir.file(u"cm1.lec"_s));
        prompter.answer(Answer::Yes);
        // close() gives false when the window refuses to close.
        EXPECT_FALSE(intro->frame()->close());
        EXPECT_TRUE(intro->frame()->isVisible());
        EXPECT_TRUE(state().results_dirty);
        EXPECT_TRUE(flag_is_held(flag(u"Anne"_s))) << "Anne is still at work here";
    }
    prompter.answer(Answer::Yes);
    EXPECT_TRUE(intro->frame()->close());
    EXPECT_FALSE(state().results_dirty);
    // Both answers were used, so the question about saving was asked again at the second attempt.
    EXPECT_TRUE(prompter.all_used());
}

TEST_F(PupilCommands, UnloadingTheMainWindowLetsThePupilGo)
{
    start();
    anne_works();
    // With nothing to save, no question comes up while the windows are destroyed.
    state().results_dirty = false;
    ASSERT_TRUE(flag_is_held(flag(u"Anne"_s)));
    // The program's windows are destroyed without the menu or a close, so letting the pupil go
    // can't depend on either of those paths.
    intro.reset();
    EXPECT_FALSE(QFile::exists(flag(u"Anne"_s)));
}

TEST_F(PupilCommands, GroupManagementAsksTheTeacherPassword)
{
    start();
    test::on_next_modal([](QWidget* w) { type_password(w, u"maitr"_s); });
    item(u"creer_g"_s)->trigger();
    ASSERT_EQ(prompter.messages().size(), 1) << text(prompter.texts().join(u" | "_s));
    EXPECT_EQ(text(prompter.last_text()), "Mot de passe incorrect!");
    EXPECT_EQ(prompter.messages().last().icon, Icon::Exclamation);

    // The wrong attempt's message is dropped so that the check after the second attempt covers
    // that attempt alone.
    prompter.clear();
    QString opened;
    // The management window once the password window has gone.
    std::function<void(QWidget*)> close_management = [&](QWidget* w) {
        if (w->objectName() != u"creer_groupe"_s) {
            test::on_next_modal(close_management);
            return;
        }
        opened = w->objectName();
        w->close();
    };
    test::on_next_modal([&](QWidget* w) {
        type_password(w, u"maitre"_s);
        // This is arranged after the password is confirmed. The password window may still be the
        // modal one at that moment, hence the check of the window's name.
        test::on_next_modal(close_management);
    });
    item(u"creer_g"_s)->trigger();
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(text(opened), "creer_groupe");
}

TEST_F(PupilCommands, TheProfesseurItemOpensThePasswordChange)
{
    start();
    QString opened;
    test::on_next_modal([&](QWidget* w) {
        opened = w->objectName();
        w->close();
    });
    item(u"passwrd"_s)->trigger();
    // The first modal window is already the one for the change, with no password prompt before it.
    EXPECT_EQ(text(opened), "mp");
}

} // namespace
} // namespace dorvel
