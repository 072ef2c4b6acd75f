// Every window of Dorvel32 as a screen reader and a keyboard find it: one line per window
// in the table below opens it in the started program and walks it (the rules are in
// testsupport/accessibility_walk.h). A new window adds its line here.
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/hints/ui/aide_exo.h"
#include "pupils/pupil_record.h"
#include "shell/ui/aide_windows.h"
#include "shell/ui/conseil.h"
#include "shell/ui/consignes.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/help_window.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/tuteur.h"

#include "testsupport/accessibility_walk.h"
#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::WalkRules;

const QString story = u"Ce matin, Zoé arrive la première à l'école. La classe est calme et le "
                      u"soleil entre par la fenêtre. Sur l'étagère des livres, quelque chose "
                      u"bouge. Assis sur une gomme, un lutin vert lit un album plus grand que "
                      u"lui.\r\n-Qui es-tu ? demande-t-elle tout bas.\r\n"_s;

// The program started on a text, in a group of two pupils.
class EveryWindow : public test::StartedProgram {
public:
    // The files are written in the constructor because gtest builds the fixture before it calls
    // SetUp, where start() runs: the text and the group are on disk when the program starts.
    EveryWindow()
    {
        dir.write_text(u"intro.txt"_s, story);
        // Two encoded records, one straight after the other, make the group file.
        dir.write(u"inconnue.lec"_s,
            encode_pupil_record(new_pupil_record(u"Anne"_s))
                + encode_pupil_record(new_pupil_record(u"Paul"_s)));
    }
    void SetUp() override
    {
        start();
        // Whatever the start itself told the user is dropped, so a case begins with an empty
        // record of messages.
        prompter.clear();
    }

    using StartedProgram::context;
    using StartedProgram::frame;
    using StartedProgram::item;
    using StartedProgram::main;
    using StartedProgram::prompter;
    using StartedProgram::state;

    // A modal window that open shows, walked as it shows, then closed.
    QStringList modal(const std::function<void()>& open, WalkRules rules)
    {
        QStringList faults;
        // The walk is armed before open() runs, because a modal window keeps open() from returning
        // until it is closed. The list is filled through the reference in the meantime, so it is
        // complete when open() comes back.
        test::walk_next_modal(faults, rules);
        open();
        return faults;
    }

    // An exercise started as from the strip, walked before and, when started, after its
    // start, then ended.
    QStringList exercise(int number, bool press_start = false)
    {
        // The signal is emitted directly, without going through the strip, and the window is
        // looked for at once: the launch has to be finished when the emit returns.
        Q_EMIT main().exercise_launch_requested(number);
        ExerciseFrame* window = nullptr;
        // The area also holds windows that are not exercises; the cast gives null for those. If
        // several exercises were open, the last one in the list would be walked.
        for (QMdiSubWindow* sub : frame()->area()->subWindowList()) {
            if (auto* e = qobject_cast<ExerciseFrame*>(sub->widget()))
                window = e;
        }
        // A failure is handed back as a fault and not asserted, since gtest's ASSERT macros cannot
        // be used in a function that returns a value.
        if (window == nullptr)
            return {u"the exercise did not open"_s};
        QStringList faults = test::accessibility_faults(*window, pupils);
        if (press_start) {
            auto* start = window->findChild<QPushButton*>(u"commencer"_s);
            if (start == nullptr)
                return faults << u"no \"commencer\" button"_s;
            start->click();
            // The second walk sees the controls as they stand after the start. Its prefix tells
            // its faults from those of the first walk, which may name the same control.
            for (const QString& f : test::accessibility_faults(*window, pupils))
                faults.append(u"started > "_s + f);
        }
        window->end_exercise();
        // No event loop runs here, so a deletion that was put off would stay pending; it is
        // carried out by hand, and the window must not be touched afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return faults;
    }

    // A window the teacher password opens: the password typed, then the window walked.
    QStringList behind_password(QAction* item, const QString& window, WalkRules rules)
    {
        QStringList faults;
        QString walked;
        // Two handlers, one inside the other: the outer one takes the password window, and arms
        // the inner one before clicking, because the click is what opens the next window. Both run
        // inside item->trigger(), which is why they may hold the locals by reference.
        test::on_next_modal([&](QWidget* password) {
            auto* box = password->findChild<QLineEdit*>(u"saisie_mp"_s);
            if (box == nullptr) {
                faults << u"no password window"_s;
                // The window is closed even on failure, otherwise trigger() would go on waiting
                // for it. The name walked stays empty, so the check after trigger() adds its own
                // fault too.
                password->close();
                return;
            }
            box->setText(u"maitre"_s);
            test::on_next_modal([&](QWidget* w) {
                walked = w->objectName();
                for (const QString& f : test::accessibility_faults(*w, rules))
                    faults.append(walked + u" > "_s + f);
                w->close();
            });
            password->findChild<QPushButton*>(u"Commande1"_s)->click();
        });
        item->trigger();
        // Catches a password that was refused or another window that came up instead. With nothing
        // walked, the first fault reads: the window walked is "", not creer_groupe.
        if (walked != window)
            faults.prepend(u"the window walked is \""_s + walked + u"\", not "_s + window);
        return faults;
    }

    // Static, so that the table can name the two sets of rules without having a fixture at hand.
    static constexpr WalkRules pupils {true};
    static constexpr WalkRules teacher {false};
};

// One row of the table. The walk gets the running fixture as its argument and returns the faults
// found; an empty list is a pass. It is called from outside the class, hence the members made
// public above.
struct WindowCase {
    // Ends up in the gtest name of the case, so it must be unique and hold nothing but ASCII
    // letters, digits and underscores.
    QString name;
    std::function<QStringList(EveryWindow&)> walk;
};

// gtest finds this by the argument's type and prints the name in place of the raw bytes of the
// structure.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name.toStdString();
}

// Found from the place of this source file: up three folders from shell/tests/ui to the root, then
// down into sample/files/aide. Moving the file to another depth breaks the path.
QString shipped_help()
{
    return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath()
        + u"/../../../sample/files/aide/index.html"_s;
}

// Runs when gtest registers the cases, before a fixture exists. The rows therefore just store what
// to do, and nothing here may need the started program.
std::vector<WindowCase> every_window()
{
    using W = EveryWindow;
    std::vector<WindowCase> cases = {
        {u"apropos"_s,
            [](W& w) { return w.modal([&]() { w.item(u"about"_s)->trigger(); }, W::teacher); }},
        {u"MDI1"_s, [](W& w) { return test::accessibility_faults(*w.frame(), W::pupils); }},
        {u"motpasse"_s,
            [](W& w) { return w.modal([&]() { w.item(u"creer_g"_s)->trigger(); }, W::teacher); }},
        {u"affichage"_s,
            [](W& w) { return w.modal([&]() { w.item(u"affichage"_s)->trigger(); }, W::pupils); }},
        {u"mp"_s,
            [](W& w) { return w.modal([&]() { w.item(u"passwrd"_s)->trigger(); }, W::teacher); }},
        {u"conseil"_s,
            [](W& w) { return w.modal([&]() { show_advice(w.context(), w.main()); }, W::pupils); }},
        {u"tuteur"_s,
            [](W& w) {
                return w.modal([&]() { show_tutor_verdict(w.context(), &w.main()); }, W::pupils);
            }},
        {u"consignes"_s,
            [](W& w) {
                // A disabled action ignores trigger(), so it is enabled by hand first. This window
                // is not modal: it is looked up under the frame once trigger() has returned, and
                // its parent widget is closed after the walk.
                w.item(u"menu_consigne"_s)->setEnabled(true);
                w.item(u"menu_consigne"_s)->trigger();
                consignes* window = w.frame()->findChild<consignes*>();
                if (window == nullptr)
                    return QStringList {u"no window"_s};
                const QStringList faults = test::accessibility_faults(*window, W::pupils);
                window->parentWidget()->close();
                return faults;
            }},
        {u"fenetre_aide"_s,
            [](W&) {
                // Built directly on the shipped page, without the fixture, and destroyed on
                // return.
                HelpWindow window(shipped_help());
                window.show();
                return test::accessibility_faults(window, W::pupils);
            }},
        {u"eleves"_s,
            [](W& w) {
                return w.modal([&]() { Q_EMIT w.main().pupil_list_requested(); }, W::pupils);
            }},
        {u"changer_eleve"_s,
            [](W& w) { return w.modal([&]() { w.item(u"changer"_s)->trigger(); }, W::pupils); }},
        {u"resultats"_s,
            [](W& w) { return w.modal([&]() { w.item(u"resul"_s)->trigger(); }, W::pupils); }},
        {u"resultats_groupe"_s,
            [](W& w) {
                return w.modal([&]() { w.item(u"res_groupe"_s)->trigger(); }, W::teacher);
            }},
        {u"w_progression"_s,
            [](W& w) {
                // The pupil and the figures are put straight into the state before the action is
                // triggered, which spares the case from playing exercises first.
                w.state().pupil_name = u"Anne"_s;
                w.state().pupil = new_pupil_record(u"Anne"_s);
                w.state().pupil.speed = 5400;
                w.state().pupil.comprehension = 80;
                w.item(u"progression"_s)->setEnabled(true);
                return w.modal([&]() { w.item(u"progression"_s)->trigger(); }, W::teacher);
            }},
        {u"bibliotheque"_s,
            [](W& w) { return w.modal([&]() { w.item(u"bib"_s)->trigger(); }, W::pupils); }},
        {u"dictionn"_s,
            [](W& w) { return w.modal([&]() { w.item(u"dico"_s)->trigger(); }, W::teacher); }},
        {u"voix"_s,
            [](W& w) { return w.modal([&]() { w.item(u"voix"_s)->trigger(); }, W::teacher); }},
        {u"Wanalyse"_s,
            [](W& w) { return w.modal([&]() { w.item(u"nom_texte"_s)->trigger(); }, W::teacher); }},
        {u"aide_exo"_s,
            [](W& w) {
                // The hint is made by hand with three words, so the list shows without an exercise
                // and a wrong answer to bring it up.
                AppContext ctx = w.context();
                const WordListHint hint {{u"chat"_s, u"lutin"_s, u"gomme"_s}, {}, -1, 0};
                return w.modal([&]() { offer_word_list(ctx, hint, &w.main(), {}); }, W::pupils);
            }},
        {u"newclosure"_s, [](W& w) { return w.exercise(1, true); }},
        {u"Wrecons"_s, [](W& w) { return w.exercise(2, true); }},
        {u"Wrecons_a_deux"_s,
            [](W& w) {
                // The mode and both typed names must be in place before the launch, which is when
                // they are used.
                w.state().two_pupils = 1;
                w.prompter.type(u"Léa"_s);
                w.prompter.type(u"Paul"_s);
                return w.exercise(2, true);
            }},
        {u"newoutils"_s, [](W& w) { return w.exercise(3); }},
        {u"Wvitesse"_s, [](W& w) { return w.exercise(8); }},
        {u"Wflash"_s, [](W& w) { return w.exercise(4); }},
        {u"Wph_melangee"_s, [](W& w) { return w.exercise(5); }},
        {u"Wph_incompl"_s, [](W& w) { return w.exercise(6); }},
        {u"Wespaces"_s, [](W& w) { return w.exercise(7); }},
        {u"texte_melange"_s, [](W& w) { return w.exercise(15); }},
        {u"Wdiscriminer"_s, [](W& w) { return w.exercise(9); }},
        {u"Wintrus"_s, [](W& w) { return w.exercise(10); }},
        {u"Wranger"_s, [](W& w) { return w.exercise(11); }},
        {u"Wmemory"_s, [](W& w) { return w.exercise(12); }},
        {u"mem_ico"_s, [](W& w) { return w.exercise(13); }},
        {u"qcm"_s, [](W& w) { return w.exercise(14); }},
        {u"glouton"_s, [](W& w) { return w.exercise(16); }},
        {u"options"_s,
            [](W& w) { return w.modal([&]() { w.item(u"pref"_s)->trigger(); }, W::teacher); }},
        {u"classes"_s,
            [](W& w) {
                return w.modal([&]() { Q_EMIT w.main().group_list_requested(); }, W::teacher);
            }},
        {u"changer_classe"_s,
            [](W& w) { return w.modal([&]() { w.item(u"changer_c"_s)->trigger(); }, W::teacher); }},
        {u"creer_groupe"_s,
            [](W& w) {
                // The same action as in the "motpasse" row: there the password window itself is
                // walked and closed, here it is answered so that the window behind it opens.
                return w.behind_password(w.item(u"creer_g"_s), u"creer_groupe"_s, W::teacher);
            }},
    };
    // One more case for each entry of aide_windows(), so a new instruction window is walked
    // without a new row here. The name is captured by value because the case outlives the loop.
    for (const AideTexts& aide : aide_windows()) {
        const QString name = aide.window;
        cases.push_back(
            {name, [name](W& w) {
                 return w.modal([&]() { show_exercise_instructions(w.context(), &w.main(), name); },
                     W::pupils);
             }});
    }
    return cases;
}

class Accessibility : public EveryWindow, public ::testing::WithParamInterface<WindowCase> { };

TEST_P(Accessibility, EveryControlHasAFrenchNameAKeyboardPathAndReadableText)
{
    const QStringList faults = GetParam().walk(*this);
    // The joined list puts one fault on a line, so a single run shows all that is wrong with the
    // window.
    EXPECT_EQ(faults, QStringList {}) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Accessibility, ::testing::ValuesIn(every_window()),
    [](const ::testing::TestParamInfo<WindowCase>& p) { return p.param.name.toStdString(); });

} // namespace
} // namespace dorvel
