/*
 * Starts the whole program against a temporary folder and checks what a user would then find:
 * settings files, enabled menu items, the displayed text, running timers and messages. A test
 * writes its files into dir, calls start(), then reads the result through intro, that is its
 * state(), main window and frame. Files must be in place before start(), because the start is what
 * reads them. The prompter records messages and hands out scripted answers, so an answer is queued
 * before the action that asks for it. In the same way, a handler for a modal window is registered
 * before the call that opens the window, since that call blocks.
 */
#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"

#include "platform/le_bytes.h"
#include "shell/password.h"
#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::TempProgramDir;

// Comparisons go through std::string because gtest prints it as readable text when an expectation
// fails.
std::string text(const QString& s)
{
    return s.toStdString();
}

// Joins the list into one string, so a failed comparison shows both lists whole. The order of the
// items therefore counts as much as their presence.
std::string text(const QStringList& list)
{
    return list.join(u" | "_s).toStdString();
}

// A text of exactly n characters with sentences, CR LF line breaks counted.
QString text_of_length(qsizetype n)
{
    // One line is 51 characters with its CR LF. For n = 300 the loop stops at 6 lines, 306
    // characters; the cut to 299 and the final full stop give 300. n must be at least 1, and a
    // multiple of 51 would cut between CR and LF, leaving a lone CR before the full stop.
    const QString line = u"Le petit chat dort sur le mur du jardin. Il rêve.\r\n"_s;
    QString out;
    while (out.size() < n)
        out += line;
    // Leaves room for the full stop added below, so the text ends as a sentence wherever the cut
    // falls.
    out.truncate(n - 1);
    return out + u'.';
}

class Startup : public test::StartedProgram {
protected:
    // The items that are enabled, among the menus whose state changes with a text.
    QStringList enabled_items() const
    {
        // The result follows the order of this loop, not the order in the menus. Expected lists
        // are compared as joined strings, so they must name their items in the same order.
        QStringList out;
        for (const QString& name : {u"file"_s, u"nouveau"_s, u"open"_s, u"modifier"_s,
                 u"enregistrer"_s, u"imprimer"_s, u"bib"_s, u"edition"_s, u"exo"_s, u"eleve"_s,
                 u"groupe"_s, u"infos"_s, u"imp_exo"_s, u"nom_texte"_s, u"dico"_s}) {
            if (item(name)->isEnabled())
                out.append(name);
        }
        return out;
    }

    // What stays enabled when no text is loaded; tests of refused or missing texts compare against
    // it as well.
    const QStringList no_text_items = {u"file"_s, u"nouveau"_s, u"open"_s, u"bib"_s, u"infos"_s};
    // What a usable start text enables: the names asked for in enabled_items() except enregistrer
    // and edition, which stay disabled right after the start.
    const QStringList text_items
        = {u"file"_s, u"nouveau"_s, u"open"_s, u"modifier"_s, u"imprimer"_s, u"bib"_s, u"exo"_s,
            u"eleve"_s, u"groupe"_s, u"infos"_s, u"imp_exo"_s, u"nom_texte"_s, u"dico"_s};
};

// With an empty folder the start must neither fail nor ask anything: it writes its own settings
// files and falls back on defaults. The expectations below are thus the baseline from which the
// other tests depart by adding files.
TEST_F(Startup, AnEmptyFolderStartsWithNoTextAndItsSettingsFilesCreated)
{
    start();
    EXPECT_TRUE(prompter.texts().isEmpty()) << text(prompter.texts());
    for (const QString& name : {u"inconnue.lec"_s, u"defaut.dat"_s, u"consigne.dat"_s,
             u"traduc.dat"_s, u"installation.dat"_s}) {
        EXPECT_TRUE(dir.exists(name)) << text(name);
    }
    EXPECT_TRUE(QFileInfo(dir.file(u"flags"_s)).isDir());

    const ProgramState& state = intro->state();
    EXPECT_EQ(text(state.program_dir), text(dir.path()));
    EXPECT_EQ(text(state.version_text), "1.02.0015");
    EXPECT_EQ(state.password_code, 0);
    EXPECT_TRUE(is_password_hash(state.password_hash)) << "the installation's default, hashed";
    EXPECT_TRUE(state.network_mode);
    EXPECT_EQ(state.launch_mode, 1);

    EXPECT_EQ(text(enabled_items()), text(no_text_items));
    EXPECT_TRUE(item(u"tuteur"_s)->isChecked());
    EXPECT_FALSE(item(u"menu_consigne"_s)->isEnabled());
    EXPECT_TRUE(intro->main_window()->background_shown());
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents;
    // isVisible() would also be false merely because a parent is not shown.
    EXPECT_TRUE(intro->main_window()->findChild<QPlainTextEdit*>(u"Texte1"_s)->isHidden());
    EXPECT_TRUE(intro->frame()->findChild<QWidget*>(u"Image1"_s)->isHidden());
    // The blank at the end belongs to the title; the title with a text is built on it.
    EXPECT_EQ(text(intro->frame()->windowTitle()), "DORVEL 32 bits ");
    EXPECT_EQ(intro->frame()->size(), QSize(634, 472));
    EXPECT_TRUE(intro->frame()->isVisible());
    EXPECT_TRUE(intro->main_window()->isVisible());
}

TEST_F(Startup, TheAboutWindowShowsVersionAndLanguageBeforeTheMainWindows)
{
    // Built here rather than through start(), so that the test's own handler sees the about window
    // while run() is still waiting in it.
    Intro program(parameters(), services());
    // Proves that the handler ran. Without this flag a start that shows no window at all would
    // skip the expectations inside the handler and pass.
    bool seen = false;
    // Must be registered before run(), which does not return while the modal window is open; the
    // accept() at the end of the handler lets the start go on.
    test::on_next_modal([&](QWidget* w) {
        seen = true;
        EXPECT_EQ(text(w->objectName()), "apropos");
        EXPECT_EQ(text(w->findChild<QLabel*>(u"Label2"_s)->text()), "1.02.0015");
        EXPECT_EQ(text(w->findChild<QLabel*>(u"Label3"_s)->text()), text(u"Français"_s));
        bool line_shown = false;
        for (const QLabel* label : w->findChildren<QLabel*>())
            line_shown |= label->text() == u"Version 32 bits for Windows 95-98-XP"_s;
        EXPECT_TRUE(line_shown);
        // Only pw.dat is read before it; the other settings wait for "Ok".
        EXPECT_TRUE(dir.exists(u"installation.dat"_s));
        EXPECT_FALSE(dir.exists(u"consigne.dat"_s));
        // topLevelWidgets() also lists hidden windows, so this shows that the frame has not even
        // been created yet, not just that it is not shown.
        for (const QWidget* top : QApplication::topLevelWidgets())
            EXPECT_NE(text(top->objectName()), "MDI1");
        static_cast<QDialog*>(w)->accept();
    });
    ASSERT_TRUE(program.run());
    EXPECT_TRUE(seen);
}

// Runs a full start for each case, in a folder of its own. The first two cases sit on both sides
// of the font limit: 599 characters are shown at 14 points, 600 at 12.
TEST_F(Startup, TheStartTextIsShownWithItsSizeMenusAndTitles)
{
    struct Case {
        const char* what;
        QString file_name;
        qsizetype length;
        std::int16_t modification_protected;
        int font_size;
    };
    const Case cases[] = {
        {"599 characters", u"intro.txt"_s, 599, 0, 14},
        {"600 characters", u"intro.txt"_s, 600, 0, 12},
        {"another letter case", u"Intro.TXT"_s, 300, 0, 14},
        {"modification protected", u"intro.txt"_s, 300, 1, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramDir fresh;
        // After the swap dir is the new empty folder and fresh holds the previous one, which goes
        // away at the end of this round. No file of an earlier case can then influence the next.
        std::swap(dir, fresh);
        dir.write_text(c.file_name, text_of_length(c.length));
        if (c.modification_protected == 1) {
            // A passe.dat of 604 zero bytes except for two neighbouring 16-bit values, 2 at offset
            // 100 and 1 at offset 102. With this file the item modifier is expected to stay
            // disabled although a text is loaded.
            QByteArray passe(604, '\0');
            le::put_i16(passe, 100, 2);
            le::put_i16(passe, 102, 1);
            dir.write(u"passe.dat"_s, passe);
        }
        start();
        const ProgramState& state = intro->state();
        ASSERT_TRUE(prompter.texts().isEmpty()) << text(prompter.texts());
        EXPECT_EQ(state.text_content.size(), c.length);

        const Feuille1* window = intro->main_window();
        auto* box = window->findChild<QPlainTextEdit*>(u"Texte1"_s);
        EXPECT_FALSE(box->isHidden());
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->font().pointSize(), c.font_size);
        // The box returns its line breaks as a single LF while display_text() keeps CR LF, so the
        // breaks are made equal before comparing.
        EXPECT_EQ(text(box->toPlainText()),
            text(QString(window->display_text()).replace(u"\r\n"_s, u"\n"_s)));
        EXPECT_FALSE(window->background_shown());
        EXPECT_FALSE(intro->frame()->findChild<QWidget*>(u"Image1"_s)->isHidden());

        QStringList expected = text_items;
        if (c.modification_protected == 1)
            expected.removeOne(u"modifier"_s);
        EXPECT_EQ(text(enabled_items()), text(expected));
        EXPECT_GT(state.sentence_count, 0);
        EXPECT_GT(state.tokens.count(), 0);
        // The name keeps the spelling found in the folder: Intro.TXT is recognised as the start
        // text, yet appears in the state and in both titles as Intro.TXT.
        EXPECT_EQ(text(state.text_name), text(c.file_name));
        EXPECT_EQ(text(window->windowTitle()), text(u"Dorvel: "_s + c.file_name));
        // Two blanks precede the dash: the first ends the plain title, the second belongs to the
        // part added for the text.
        EXPECT_EQ(text(intro->frame()->windowTitle()),
            text(u"DORVEL 32 bits  - [Dorvel: "_s + c.file_name + u"]"_s));
        // Ends this case's program while its folder still exists; the next round swaps the folder
        // and starts again.
        intro.reset();
    }
}

// A text given on the command line wins over intro.txt. The items nouveau, open, modifier,
// imprimer, bib and infos, enabled with an ordinary start text, are then disabled.
TEST_F(Startup, ACommandLineTextDisablesTheTeachersMenus)
{
    dir.write_text(u"textes/mon texte.txt"_s, text_of_length(400));
    dir.write_text(u"intro.txt"_s, u"Ceci est le texte de départ. Il ne doit pas venir."_s);
    const QString whole = dir.file(u"textes/mon texte.txt"_s);
    // The file name contains a blank, so the path arrives in pieces, ending in "mon" and
    // "texte.txt", as an unquoted command line would deliver it. The program has to join the
    // arguments with blanks again, and text_name must equal the whole path.
    start(whole.split(u' '));

    EXPECT_TRUE(prompter.texts().isEmpty());
    const ProgramState& state = intro->state();
    EXPECT_TRUE(state.command_line_mode);
    EXPECT_EQ(state.text_content.size(), 400);
    EXPECT_EQ(text(state.text_name), text(whole));
    EXPECT_EQ(text(intro->main_window()->windowTitle()), text(u"Dorvel: "_s + whole));
    EXPECT_EQ(text(enabled_items()),
        text(QStringList {u"file"_s, u"exo"_s, u"eleve"_s, u"groupe"_s, u"imp_exo"_s,
            u"nom_texte"_s, u"dico"_s}));
}

TEST_F(Startup, AStartTextWithoutPunctuationIsRefusedAndNothingIsEnabled)
{
    // At 141 characters the text is above the limit of 100 for the warning about short texts, so
    // the missing punctuation is the sole message to expect.
    dir.write_text(u"intro.txt"_s,
        u"il était une fois un petit lutin qui vivait dans une boîte à crayons au fond de la "
        "classe de madame Martin et qui lisait toutes les histoires"_s);
    start();
    EXPECT_EQ(text(prompter.texts()), "La ponctuation de ce texte est absente !");
    const ProgramState& state = intro->state();
    // A refused text must leave nothing behind: content, tokens, sentence count, box and title are
    // as they would be without a start text.
    EXPECT_TRUE(state.text_content.isEmpty());
    EXPECT_EQ(state.tokens.count(), 0);
    EXPECT_EQ(state.sentence_count, 0);
    EXPECT_FALSE(state.command_line_mode);
    EXPECT_EQ(text(enabled_items()), text(no_text_items));
    EXPECT_TRUE(intro->main_window()->findChild<QPlainTextEdit*>(u"Texte1"_s)->isHidden());
    EXPECT_TRUE(
        intro->main_window()->findChild<QPlainTextEdit*>(u"Texte1"_s)->toPlainText().isEmpty());
    EXPECT_TRUE(intro->main_window()->windowTitle().isEmpty());
    EXPECT_TRUE(intro->main_window()->background_shown());
}

TEST_F(Startup, AStartTextThatCannotBeUsedLeavesNoText)
{
    struct Case {
        const char* what;
        QByteArray intro_bytes; // empty: no intro.txt
        QStringList arguments;
        QStringList messages;
    };
    // 1701 bytes is one more than the limit of 1700. A missing intro.txt is normal and raises no
    // message, whereas a missing file named on the command line is reported and does not leave the
    // program in command-line mode.
    const Case cases[] = {
        {"intro.txt of 1701 bytes", QByteArray(1701, 'a'), {},
            {u"Ce texte est trop long ! (taille maxi=1700 octets)"_s}},
        {"missing intro.txt", {}, {}, {}},
        {"missing command-line text", {}, {u"/nulle/part/conte.txt"_s},
            {u"Erreur lors d'une tentative d'ouverture de fichier."_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramDir fresh;
        std::swap(dir, fresh);
        // The prompter outlives the rounds of the loop, so messages of the previous case would
        // otherwise be compared with those of this one.
        prompter.clear();
        if (!c.intro_bytes.isEmpty())
            dir.write(u"intro.txt"_s, c.intro_bytes);
        start(c.arguments);
        EXPECT_EQ(text(prompter.texts()), text(c.messages));
        EXPECT_TRUE(intro->state().text_content.isEmpty());
        EXPECT_FALSE(intro->state().command_line_mode);
        EXPECT_EQ(text(enabled_items()), text(no_text_items));
        EXPECT_TRUE(intro->main_window()->background_shown());
        intro.reset();
    }
}

TEST_F(Startup, AShortStartTextIsLoadedAfterItsWarning)
{
    // 22 characters, well under 100. Unlike the refusal for missing punctuation, this message is a
    // mere warning: the text is loaded and its menus are enabled.
    dir.write_text(u"intro.txt"_s, u"Le chat dort. Il rêve."_s);
    start();
    EXPECT_EQ(text(prompter.texts()),
        text(u"Ce texte est très court ! (taille <100 octets), certains exercices risquent un "
             "disfonctionnement"_s));
    EXPECT_EQ(text(enabled_items()), text(text_items));
}

TEST_F(Startup, MenuCaptionsFollowTheInterfaceTextsInMenuOrder)
{
    start();
    QStringList shown;
    // Goes depth first: an action's caption is recorded, then those of its submenu, before the
    // next action. It is a std::function because the lambda calls itself by name. A separator
    // would appear as an empty caption.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            shown.append(a->text());
            if (a->menu() != nullptr)
                walk(a->menu()->actions());
        }
    };
    walk(intro->frame()->menuBar()->actions());

    QStringList expected;
    // Relies on the enumerators from texte to a_propos being consecutive and in menu order. A
    // caption inserted into that range must take the same place in the menus; an item whose
    // caption is not in the range needs an extra entry here, like those appended below.
    for (int i = static_cast<int>(Str::texte); i <= static_cast<int>(Str::a_propos); ++i) {
        const auto id = static_cast<Str>(i);
        // These two captions carry the current choice and so differ from the plain interface text.
        // Here they show the state of a start in an empty folder.
        if (id == Str::eleve)
            expected.append(u"Elève:nouveau"_s);
        else if (id == Str::groupe)
            expected.append(u"Groupe: inconnue.lec"_s);
        else
            expected.append(strings[id]);
        if (id == Str::gestion_groupes)
            expected.append(u"?"_s);
        if (id == Str::imprimer_texte) // the reading aloud of the text
            expected.append(u"Lire à voix haute"_s);
        if (id == Str::info_bulles) // the station's display size, reading display and voice
            expected.append({u"Taille d'affichage"_s, u"100\u00a0%"_s, u"125\u00a0%"_s,
                u"150\u00a0%"_s, u"200\u00a0%"_s, u"Affichage"_s, u"Voix"_s});
    }
    EXPECT_EQ(text(shown), text(expected));

    const std::pair<QString, QString> shortcuts[]
        = {{u"changer"_s, u"Ctrl+L"_s}, {u"resul"_s, u"Ctrl+R"_s}, {u"progression"_s, u"Ctrl+P"_s}};
    for (const auto& [name, keys] : shortcuts)
        EXPECT_EQ(item(name)->shortcut(), QKeySequence(keys)) << text(name);
    EXPECT_FALSE(item(u"progression"_s)->isEnabled());
    EXPECT_TRUE(item(u"imp_exo"_s)->isCheckable());
    EXPECT_TRUE(item(u"bulleaide"_s)->isCheckable());
    EXPECT_FALSE(item(u"bulleaide"_s)->isChecked());
}

TEST_F(Startup, TheGroupsOwnLibraryNamesTheLibraryMenu)
{
    dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
    // The number of pupils follows from the file size at 92 bytes a pupil: 276 bytes give 3.
    dir.write(u"cm1.lec"_s, QByteArray(3 * 92, 'x'));
    // The folder has the name of the group file without its extension, which is the name the
    // library menu then shows.
    QDir(dir.path()).mkdir(u"cm1"_s);
    start();
    EXPECT_EQ(text(item(u"bib"_s)->text()), text(u"Bibliothèque: cm1"_s));
    EXPECT_EQ(text(item(u"groupe"_s)->text()), "Groupe: cm1.lec");
    EXPECT_EQ(intro->state().pupil_count, 3);
}

TEST_F(Startup, InstructionsOnHoldTheTexteMenuUntilTheirTimerShowsThem)
{
    // The blanks and the line break around the 1 check that the setting is still read as on when
    // padded.
    dir.write(u"consigne.dat"_s, " 1 \r\n");
    dir.write_text(u"intro.txt"_s, text_of_length(300));
    start();
    auto* timer1 = intro->main_window()->findChild<QTimer*>(u"Timer1"_s);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 600);
    EXPECT_FALSE(item(u"file"_s)->isEnabled());
    EXPECT_TRUE(item(u"menu_consigne"_s)->isEnabled());

    // The timer needs a running event loop to fire. wait() provides one and returns as soon as the
    // signal arrives; 2000 ms leave ample room for the interval of 600.
    QSignalSpy instructions(intro->main_window(), &Feuille1::instructions_window_requested);
    EXPECT_TRUE(instructions.wait(2000));
    EXPECT_FALSE(item(u"tuteur"_s)->isChecked());
}

// Counterpart of the test above: no consigne.dat is written, so Timer1 stays idle and the tutor's
// timer runs from the start.
TEST_F(Startup, WithInstructionsOffOnlyTheTutorsTimerRuns)
{
    dir.write_text(u"intro.txt"_s, text_of_length(300));
    start();
    EXPECT_FALSE(intro->main_window()->findChild<QTimer*>(u"Timer1"_s)->isActive());
    auto* minuterie1 = intro->main_window()->findChild<QTimer*>(u"Minuterie1"_s);
    EXPECT_TRUE(minuterie1->isActive());
    EXPECT_EQ(minuterie1->interval(), 500);
}

TEST_F(Startup, TheTutorNeverAdvisesWhileNoPupilIsChosen)
{
    dir.write_text(u"intro.txt"_s, text_of_length(300));
    start();
    Feuille1* window = intro->main_window();
    QSignalSpy advice(window, &Feuille1::advice_window_requested);
    QSignalSpy launches(window, &Feuille1::exercise_launch_requested);
    // Long enough for the tutor's 500 ms timer to fire twice, so a count of zero means that it
    // held back, not that it had no chance yet.
    QTest::qWait(1300);
    EXPECT_EQ(advice.count(), 0);

    // A chosen pupil gets the advice; the advised exercise is then started.
    ProgramState& state = intro->state();
    // Plays the part of the advice window: it leaves 13 as the advised exercise and puts the pupil
    // back to "nouveau", so that later ticks of the timer ask nothing more.
    QObject::connect(window, &Feuille1::advice_window_requested, window, [&state]() {
        state.advised_exercise = 13;
        state.pupil_name = u"nouveau"_s; // asked once only
    });
    state.pupil_name = u"Paul"_s;
    // Registered before waiting, because the modal window opens inside the wait and would block
    // it.
    test::close_next_modal(); // the advice window
    ASSERT_TRUE(advice.wait(2000));
    EXPECT_EQ(advice.count(), 1);
    ASSERT_EQ(launches.count(), 1);
    // The launch request does not carry the advised number itself: 13 is advised and 15 is sent.
    EXPECT_EQ(launches.at(0).at(0).toInt(), 15);
}

// A click flips the check mark and the timer separately, each from its own current state. They
// normally agree, and the last part shows what happens once they do not.
TEST_F(Startup, TheTutorItemTogglesItsTimer)
{
    start();
    QAction* tuteur = item(u"tuteur"_s);
    auto* minuterie1 = intro->main_window()->findChild<QTimer*>(u"Minuterie1"_s);
    ProgramState& state = intro->state();
    ASSERT_TRUE(minuterie1->isActive());

    state.advice_suppressed = true;
    tuteur->trigger();
    EXPECT_FALSE(tuteur->isChecked());
    EXPECT_FALSE(minuterie1->isActive());
    // Stopping the tutor leaves this flag alone; starting it again is what clears it.
    EXPECT_TRUE(state.advice_suppressed);

    tuteur->trigger();
    EXPECT_TRUE(tuteur->isChecked());
    EXPECT_TRUE(minuterie1->isActive());
    EXPECT_FALSE(state.advice_suppressed);

    // Unchecked by the instructions timer, the next click checks it and stops the timer.
    tuteur->setChecked(false);
    tuteur->trigger();
    EXPECT_TRUE(tuteur->isChecked());
    EXPECT_FALSE(minuterie1->isActive());
}

// The windows ask for the switches by what they switch; each must find its item of the
// main window, or the tutor, the printed sheets or the bubbles would stay off silently.
TEST_F(Startup, EverySwitchTheWindowsAskForIsAnItemOfTheMainWindow)
{
    start();
    MainWindowHost& host = *intro->main_window();
    const struct {
        const char* name;
        QAction* (MainWindowHost::*item)();
        bool (MainWindowHost::*on)();
        QString object_name;
    } switches[] = {
        {"tutor", &MainWindowHost::tutor_switch, &MainWindowHost::tutor_on, u"tuteur"_s},
        {"printed sheets", &MainWindowHost::print_exercises_switch,
            &MainWindowHost::print_exercises_on, u"imp_exo"_s},
        {"bubbles", &MainWindowHost::tooltips_switch, &MainWindowHost::tooltips_on, u"bulleaide"_s},
    };
    for (const auto& s : switches) {
        QAction* action = (host.*s.item)();
        ASSERT_NE(action, nullptr) << s.name;
        EXPECT_EQ(action, intro->main_window()->findChild<QAction*>(s.object_name)) << s.name;
        EXPECT_TRUE(action->isCheckable()) << s.name;
        // Both values are tried, so a query that gives a constant answer, or reads another item,
        // fails for at least one of them.
        for (const bool checked : {true, false}) {
            action->setChecked(checked);
            EXPECT_EQ((host.*s.on)(), checked) << s.name;
        }
    }
    // The opposite direction: the loop left the item unchecked, so the check mark seen next comes
    // from this call.
    host.set_tutor_on(true);
    EXPECT_TRUE(item(u"tuteur"_s)->isChecked());
}

TEST_F(Startup, ASecondCopyEndsSilently)
{
    start();
    {
        // The first program is still alive in intro, so run() must return false before it creates
        // a frame or opens a modal window.
        Intro second(parameters(), services());
        EXPECT_FALSE(second.run());
        EXPECT_EQ(second.frame(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(Startup, TheMainWindowDropsKeysWhileTheTextIsDisplayed)
{
    dir.write_text(u"intro.txt"_s, text_of_length(300));
    start();
    Feuille1* window = intro->main_window();
    auto* box = window->findChild<QPlainTextEdit*>(u"Texte1"_s);
    // A read-only box would ignore the key anyway. Making it editable ensures that the unchanged
    // text is due to the window swallowing keys.
    box->setReadOnly(false);
    box->moveCursor(QTextCursor::End);
    const QString before = box->toPlainText();
    QTest::keyClick(box, Qt::Key_Z);
    QTest::keyClick(window, Qt::Key_Z);
    EXPECT_EQ(box->toPlainText(), before);

    // The same key now gets through, which shows that the earlier clicks did reach the box. The
    // cursor is at the end, so the z is appended.
    window->set_swallow_keys(false);
    QTest::keyClick(box, Qt::Key_Z);
    EXPECT_EQ(box->toPlainText(), before + u"z"_s);
}

TEST_F(Startup, LeavingSavesAChangedPupilAndReleasesItsFlag)
{
    start();
    Feuille1* window = intro->main_window();
    QSignalSpy saves(window, &Feuille1::pupil_save_requested);
    QSignalSpy flags(window, &Feuille1::pupil_flag_release_requested);
    QSignalSpy ending(window, &Feuille1::program_ending);

    // The item can be triggered again later because leaving only hides the frame here and emits
    // signals; the program object lives on. The spies keep counting, hence two endings after the
    // second click.
    item(u"quitter"_s)->trigger();
    EXPECT_EQ(saves.count(), 0); // nothing changed
    EXPECT_EQ(flags.count(), 1);
    EXPECT_EQ(ending.count(), 1);
    EXPECT_FALSE(intro->frame()->isVisible());

    intro->state().results_dirty = true;
    // Changed results make leaving ask a question. With the answer No one save is still requested.
    prompter.answer(Answer::No);
    item(u"quitter"_s)->trigger();
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(ending.count(), 2);

    // Closing the frame asks first; once answered nothing is left to save.
    intro->state().results_dirty = true;
    prompter.answer(Answer::No);
    intro->frame()->close();
    EXPECT_FALSE(intro->state().results_dirty);
    // Shows that both queued answers were consumed, so closing the frame really asked its
    // question.
    EXPECT_TRUE(prompter.all_used());
}

} // namespace
} // namespace dorvel
