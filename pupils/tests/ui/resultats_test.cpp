// The results window: a fixture pupil beside a fixture group, the row highlight and its
// hover texts, a row click that starts its exercise or is refused, and printing the
// window as drawn.
#include "pupils/ui/resultats.h"

#include "pupils/group_averages.h"
#include "pupils/result_slots.h"
#include "pupils/tests/fixtures/group_fixtures.h"

#include "testsupport/accessibility_walk.h"
#include "testsupport/modal.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using namespace test::fixtures;
using test::TempProgramDir;

// gtest prints std::string as readable text and compares it with the UTF-8 literals of the tests.
std::string str(const QString& s)
{
    return s.toStdString();
}

// Each test starts from a fresh copy of this state: Aurélie is the current pupil, and the group
// averages are computed from a group file in a temporary directory. Tests that need another state
// change it before they build the window.
class ResultsWindow : public test::WindowTest<> {
protected:
    ResultsWindow()
    {
        state.program_dir = dir.path();
        state.group_file = u"cm1.lec"_s;
        // The file has to be on disk first, because the averages below are computed by reading it
        // back through its path.
        dir.write(state.group_file, cp1252_names_lec());
        state.group_averages
            = compute_group_averages(GroupFile(dir.file(state.group_file))).averages;
        state.pupil = aurelie();
        state.pupil_name = aurelie().name;
        host.tooltips_switch()->setChecked(true);
        // The text really holds two sentences, in step with sentence_count below. Rows that look
        // at the text and rows that look at the count therefore both accept it.
        host.set_display_text(u"Le chat dort. Il rêve de souris!"_s);
        state.sentence_count = 2;
    }

    QString label_text(QWidget& w, const QString& name) const
    {
        const auto* l = w.findChild<QLabel*>(name);
        return l == nullptr ? u"<none>"_s : l->text();
    }
    int width_of(QWidget& w, const QString& name) const
    {
        // No widget is -1 wide, so a missing bar can't pass for an empty bar of width 0.
        const auto* c = w.findChild<QWidget*>(name);
        return c == nullptr ? -1 : c->width();
    }
    static QColor colour_of(QWidget& w, const QString& name)
    {
        return w.findChild<QLabel*>(name)->palette().color(QPalette::WindowText);
    }
    // sendEvent delivers the move before it returns, so the colours can be checked on the next
    // line. The real mouse pointer plays no part.
    static void move_over(QWidget* target)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    // Shows the window modally and clicks the label of the given row; returns the
    // exercises asked for.
    QList<int> click_row(int row)
    {
        QList<int> started;
        // The handler has to be registered before show_results(), which doesn't return until the
        // window has closed.
        test::on_next_modal([row](QWidget* w) {
            ASSERT_EQ(str(w->objectName()), "resultats");
            // The row labels are told apart by the index in their object names: row 3 is
            // "Etiquette1(3)".
            QWidget* label = w->findChild<QLabel*>(u"Etiquette1("_s + QString::number(row) + u')');
            ASSERT_NE(label, nullptr);
            QTest::mouseClick(label, Qt::LeftButton);
        });
        show_results(ctx, host, [&started](int exercise) { started.append(exercise); });
        return started;
    }

    TempProgramDir dir;
    test::FakeMainWindow host;
};

TEST_F(ResultsWindow, ShowsTheFixturePupilBesideItsGroup)
{
    // Set before the window is built, since the checks on slot 6 below look at what the
    // constructor makes of it.
    state.pupil.averages[6] = -3; // a negative average stored in a record
    state.pupil.counts[6] = 2;
    resultats w(ctx, host);

    // The title keeps the blanks that follow the name, while Etiquette23 below shows the name
    // without them.
    EXPECT_EQ(str(w.windowTitle()), "Résultats de: Aurélie             ");
    EXPECT_EQ(str(label_text(w, u"Etiquette14"_s)), "Moyenne des résultats:");
    EXPECT_EQ(str(label_text(w, u"Etiquette21"_s)), "Groupe");
    EXPECT_EQ(str(label_text(w, u"Etiquette23"_s)), "Aurélie");
    EXPECT_EQ(str(label_text(w, u"Etiquette18"_s)), "Lisibilité moyenne des textes:");
    EXPECT_EQ(str(label_text(w, u"lisibilité"_s)), "-12");

    // Aurélie: 29000 words per hour, 87 %; the group: Aurélie and Cœur, 29500 and 94 %.
    const std::pair<const char*, const char*> figures[] = {
        {"VITESSE", "29000"},
        {"COMPREHENSION", "87"},
        {"EFFICACITE", "135"},
        {"vitesse_gr", "29500"},
        {"compreh_gr", "94"},
        {"eff_gr", "149"}, // 29500 x 0.94 / 186 = 149.1
        {"Etiquette13", "Vitesse"},
        {"Etiquette24", "Compréhension"},
        {"Etiquette16", "Efficacité"},
        {"Etiquette19", "mots/heure"},
        {"Etiquette20", "%"},
    };
    // The pupil's efficiency follows the same formula as the group's: 29000 x 0.87 / 186 = 135.6,
    // shown as 135, so the fraction is dropped and not rounded up.
    for (const auto& [name, shown] : figures)
        EXPECT_EQ(str(label_text(w, QString::fromUtf8(name))), shown) << name;

    const char* rows[] = {"Closure", "Reconstitution", "Mots outils", "Mots éclairs",
        "Phrase mélangée", "Phrase incomplète", "Phrase sans espaces", "Lecture rapide",
        "Mots identiques", "L'intrus", "Ordre alphabétique", "Mémory (images), Quiz...",
        "Texte mélangé", "Texte à corriger"};
    // The row number is also the index into counts, so the order of the captions above has to
    // match the order of the slots.
    for (int i = 0; i < 14; ++i) {
        const QString n = QString::number(i) + u')';
        EXPECT_EQ(str(label_text(w, u"Etiquette1("_s + n)), rows[i]) << i;
        EXPECT_EQ(str(label_text(w, u"FREQ("_s + n)), str(QString::number(state.pupil.counts[i])));
    }

    // Bars at 2 pixels per 15 twips: a 10 is 1815 twips, 242 pixels, as wide as the chart.
    const int chart = width_of(w, u"Forme12"_s);
    EXPECT_EQ(width_of(w, u"Forme1(1)"_s), 242); // Aurélie's 10 in the reconstruction
    EXPECT_GE(chart, 242);
    // 1270.5 twips / 15 x 2 = 169.4 pixels, drawn as 169.
    EXPECT_EQ(width_of(w, u"Forme1(0)"_s), 169); // 7 x 181.5 twips
    EXPECT_EQ(width_of(w, u"moy_graph(0)"_s), 169);
    // The bar exists but has no width; a missing one would give -1.
    EXPECT_EQ(width_of(w, u"moy_graph(2)"_s), 0);   // nobody did the tool words
    // 6 x 181.5 = 1089 twips, or 145.2 pixels. Pupils without a result in this slot don't pull the
    // average down.
    EXPECT_EQ(width_of(w, u"moy_graph(8)"_s), 145); // Jean-François's 6 alone
    EXPECT_EQ(width_of(w, u"Forme1(6)"_s), 0);      // the negative average shows as 0
    // The window is never shown in this test, so it is the constructor that writes the corrected
    // value back to the shared state.
    EXPECT_EQ(state.pupil.averages[6], 0);          // and is 0 in memory
    EXPECT_EQ(state.pupil.efficiency, 135);

    // isVisible() would be false for every child of a window that isn't shown. isVisibleTo() asks
    // whether the label would appear if the window were.
    EXPECT_FALSE(w.findChild<QLabel*>(u"Etiquette17"_s)->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QLabel*>(u"Etiquette15"_s)->isVisibleTo(&w));
    EXPECT_EQ(str(w.findChild<QPushButton*>(u"Commande2"_s)->text()), "Imprimer");
    EXPECT_EQ(str(w.findChild<QPushButton*>(u"Commande1"_s)->text()), "Ok");
}

TEST_F(ResultsWindow, NoPupilChosenShowsTheResultsOfNouveau)
{
    state.pupil = new_pupil_record(u"nouveau"_s);
    state.pupil_name = state.pupil.name;
    // The first score in an empty record becomes its average, 8, with a count of 1.
    fold_slot_score(state.pupil, ResultSlot::cloze, 8);
    resultats w(ctx, host);
    EXPECT_EQ(str(label_text(w, u"Etiquette23"_s)), "nouveau");
    EXPECT_EQ(str(label_text(w, u"FREQ(0)"_s)), "1");
    // This is 193.6 pixels, drawn as 194, so widths are rounded to the nearest pixel, unlike the
    // efficiency.
    EXPECT_EQ(width_of(w, u"Forme1(0)"_s), 194); // 8 x 181.5 twips
    EXPECT_EQ(str(label_text(w, u"VITESSE"_s)), "0");
    // The group's figures come from state.group_averages and don't depend on which pupil is
    // current.
    EXPECT_EQ(str(label_text(w, u"vitesse_gr"_s)), "29500");
}

TEST_F(ResultsWindow, RowLabelsLightUpUnderTheMouseAndSayWhatTheyStart)
{
    resultats w(ctx, host);
    auto row = [](int i) -> QString { return u"Etiquette1("_s + QString::number(i) + u')'; };
    // Gives the rows drawn in white and also checks that the others are black, so a row left in
    // some third colour fails too.
    auto lit_rows = [&]() {
        QList<int> lit;
        for (int i = 0; i < 14; ++i) {
            if (colour_of(w, row(i)) == Qt::white)
                lit.append(i);
            else
                EXPECT_EQ(colour_of(w, row(i)), Qt::black) << i;
        }
        return lit;
    };
    EXPECT_EQ(lit_rows(), QList<int> {});
    move_over(w.findChild<QLabel*>(row(3)));
    EXPECT_EQ(lit_rows(), QList<int> {3});
    move_over(w.findChild<QLabel*>(row(5)));
    EXPECT_EQ(lit_rows(), QList<int> {5});
    move_over(w.findChild<QWidget*>(u"Forme12"_s)); // the chart is background
    EXPECT_EQ(lit_rows(), QList<int> {});
    // Lights a row again first, so that the move over the bare window has something to put out.
    move_over(w.findChild<QLabel*>(row(0)));
    move_over(&w);
    EXPECT_EQ(lit_rows(), QList<int> {});

    EXPECT_EQ(str(w.findChild<QLabel*>(row(0))->toolTip()),
        "Toi : 7 sur 10 (3 fois)\nGroupe : 7 sur 10\nClique pour commencer : Closure");
    // The last line names the exercise that starts, which can differ from the caption: row 11
    // reads "Mémory (images), Quiz..." but starts Quiz.
    EXPECT_EQ(str(w.findChild<QLabel*>(row(11))->toolTip()),
        "Toi : 8 sur 10 (4 fois)\nGroupe : 8 sur 10\nClique pour commencer : Quiz");
    // A bar carries the same text as the label of its row. A slot without results says so in
    // words, where an average of 0 would look like a bad score.
    EXPECT_EQ(str(w.findChild<QWidget*>(u"moy_graph(2)"_s)->toolTip()),
        "Toi : pas encore fait\nGroupe : pas encore fait\nClique pour commencer : Mots outils");

    // "Info-bulles" unchecked: no hover texts, as over the picture strip.
    host.tooltips_switch()->setChecked(false);
    // A second window is built after the switch changes, so this covers the switch as it stands at
    // construction, not a change while a window is open.
    resultats quiet(ctx, host);
    EXPECT_TRUE(quiet.findChild<QLabel*>(row(0))->toolTip().isEmpty());
}

TEST_F(ResultsWindow, TheKeyboardLightsARowReadablyAndEnterStartsIt)
{
    QList<int> started;
    // The values are gathered inside the handler and checked after it, because the row is lit only
    // while the window is open.
    double lit_contrast = 0;
    QList<int> lit;
    test::on_next_modal([&](QWidget* w) {
        // focusWidget() reports a widget only when the application has an active window, so the
        // window is made active by hand.
        QApplication::setActiveWindow(w);
        auto* ok = w->findChild<QPushButton*>(u"Commande1"_s);
        EXPECT_EQ(QApplication::focusWidget(), ok) << "no row looks lit at first";
        // Tab goes from "Ok" to row 0, and the two Down keys then lead to row 2.
        QTest::keyClick(ok, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int i = 0; i < 14; ++i) {
            auto* row = w->findChild<QLabel*>(u"Etiquette1("_s + QString::number(i) + u')');
            if (row->palette().color(QPalette::WindowText) == Qt::white)
                lit.append(i);
        }
        auto* third = w->findChild<QLabel*>(u"Etiquette1(2)"_s);
        EXPECT_EQ(QApplication::focusWidget(), third);
        // Measured before Return is sent, since that key closes the window.
        lit_contrast = test::drawn_contrast(*third);
        QTest::keyClick(third, Qt::Key_Return);
    });
    show_results(ctx, host, [&started](int exercise) { started.append(exercise); });
    EXPECT_EQ(lit, QList<int> {2});
    EXPECT_GE(lit_contrast, 4.5) << "white on the window's grey read at 1.8:1";
    // Row 2 starts exercise 3: rows count from 0 and exercises from 1.
    EXPECT_EQ(started, QList<int> {3});
}

TEST_F(ResultsWindow, ARowClickClosesTheWindowAndStartsItsExercise)
{
    // Starts at 1 so that the 0 checked below must come from a click.
    state.two_pupils = 1;
    EXPECT_EQ(click_row(12), QList<int> {15}); // the mixed text, 2 sentences
    EXPECT_EQ(click_row(1), QList<int> {2});
    EXPECT_EQ(state.two_pupils, 0); // the reconstruction for one pupil
    // Cleared first, so that the 1 checked below is set by the click on row 9.
    state.launch_mode = 0;
    EXPECT_EQ(click_row(9), QList<int> {10});
    EXPECT_EQ(state.launch_mode, 1);
    // Row and exercise numbers don't keep a fixed distance: row 9 starts 10, but row 11 starts 14
    // and row 12 starts 15.
    EXPECT_EQ(click_row(11), QList<int> {14});
    EXPECT_TRUE(prompter.messages().isEmpty());

    // "Ok" closes and starts nothing.
    QList<int> started;
    // A handler serves one modal window, so this showing needs its own.
    test::on_next_modal([](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>(u"Commande1"_s), Qt::LeftButton);
    });
    show_results(ctx, host, [&started](int exercise) { started.append(exercise); });
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(ResultsWindow, RefusedRowsSayWhyAndStartNothing)
{
    // One refusal: the text and settings that cause it, the row clicked, and the message and icon
    // expected.
    struct Case {
        const char* what;
        int row;
        QString text;
        int sentences;
        bool external_list;
        const char* message;
        Icon icon;
    };
    const Case cases[] = {
        {"one sentence for the mixed text", 12, u"Le chat dort."_s, 1, false,
            "Il faut au moins 2 phrases!", Icon::None},
        {"no sentence mark for the mixed sentence", 4, u"le chat dort"_s, 1, false,
            "Ce texte ne comporte pas de phrase!", Icon::None},
        {"no sentence mark for the incomplete sentence", 5, u"le chat dort"_s, 1, false,
            "Ce texte ne comporte pas de phrase!", Icon::None},
        {"identical words without discrim.lim", 8, u"Le chat dort."_s, 1, true,
            "Pas de fichier externe disponible!", Icon::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state and the prompter live on from case to case. Messages are cleared here and each
        // setting is written again, so the count of 1 below belongs to this case alone.
        prompter.clear();
        host.set_display_text(c.text);
        state.sentence_count = static_cast<std::int16_t>(c.sentences);
        state.identical_external_list = c.external_list ? 1 : 0;
        // The callback is never called, so the list stays empty.
        EXPECT_EQ(click_row(c.row), QList<int> {});
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_EQ(str(prompter.last_text()), c.message);
        EXPECT_EQ(prompter.messages().last().icon, c.icon);
    }

    // Five series are not enough; six are.
    prompter.clear();
    // Each line of six words is one series. The last case above left identical_external_list at 1,
    // so row 8 still takes its words from discrim.lim.
    dir.write(u"discrim.lim"_s, QByteArray("bal bol bil bul bel bla\r\n").repeated(5));
    // Called directly, without the window, so no modal handler is needed.
    start_results_row(ctx, host, 8, [](int) { FAIL() << "started with five series"; });
    EXPECT_EQ(str(prompter.last_text()), "Le fichier ne contient pas assez de mots!");
    dir.write(u"discrim.lim"_s, QByteArray("bal bol bil bul bel bla\r\n").repeated(6));
    QList<int> started;
    start_results_row(ctx, host, 8, [&started](int exercise) { started.append(exercise); });
    EXPECT_EQ(started, QList<int> {9});
}

TEST_F(ResultsWindow, PrintingPrintsAPictureOfTheWindowAndBringsTheButtonsBack)
{
    resultats w(ctx, host);
    // The window must be on screen, because isVisible() on the buttons below is true only inside a
    // shown window.
    w.show();
    auto* print = w.findChild<QPushButton*>(u"Commande2"_s);
    auto* ok = w.findChild<QPushButton*>(u"Commande1"_s);
    QTest::mouseClick(print, Qt::LeftButton);

    ASSERT_EQ(printers.job_count(), 1);
    EXPECT_EQ(str(printers.document_names().last()), "Résultats de: Aurélie");
    const PrintRecord& job = printers.last_job();
    EXPECT_TRUE(job.ended);
    // The whole page is one image with the pixel size of the window, and no text or line is sent
    // to the printer separately.
    ASSERT_EQ(job.images.size(), 1);
    EXPECT_EQ(job.images[0].width, w.width());
    EXPECT_EQ(job.images[0].height, w.height());
    EXPECT_TRUE(job.items.isEmpty());
    EXPECT_TRUE(print->isVisible());
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(prompter.messages().isEmpty());

    // A cancelled print dialog prints nothing and says nothing.
    printers.cancel_next();
    QTest::mouseClick(print, Qt::LeftButton);
    // Still the one job of the first click.
    EXPECT_EQ(printers.job_count(), 1);
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_TRUE(print->isVisible());
}

} // namespace
} // namespace dorvel
