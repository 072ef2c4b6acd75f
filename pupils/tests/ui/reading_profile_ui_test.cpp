// The reading profile in the windows: the bar, the speed and the sentence with the
// comprehension in the results and progression windows, the two columns and the class
// chart of the group results (its dots under the pointer and the keys, its note, its
// printing), laid out offscreen with no control over another.
#include "pupils/ui/reading_profile_view.h"
#include "pupils/ui/resultats.h"
#include "pupils/ui/resultats_groupe.h"
#include "pupils/ui/w_progression.h"

#include "pupils/result_slots.h"
#include "pupils/tests/fixtures/group_fixtures.h"
#include "testsupport/layout_check.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

PupilRecord pupil(const QString& name, std::int32_t speed, std::int32_t comprehension)
{
    PupilRecord r = new_pupil_record(name);
    r.speed = speed;
    r.comprehension = comprehension;
    r.efficiency = efficiency_of(speed, comprehension);
    return r;
}

QString label(const QWidget& w, const QString& name)
{
    const auto* l = w.findChild<QLabel*>(name);
    return l == nullptr ? u"<none>"_s : l->text();
}

// With DORVEL_LAYOUT_GRABS set to a folder, the window as drawn is saved there to be looked at.
void save_grab(QWidget& w, const QString& name)
{
    const QByteArray folder = qgetenv("DORVEL_LAYOUT_GRABS");
    if (!folder.isEmpty())
        w.grab().save(QString::fromLocal8Bit(folder) + u'/' + name + u".png"_s);
}

class ReadingProfileWindows : public test::WindowTest<> {
protected:
    ReadingProfileWindows()
    {
        state.program_dir = dir.path();
        state.group_file = u"cm1.lec"_s;
    }

    void write_group(const QList<PupilRecord>& records)
    {
        QByteArray bytes;
        for (const PupilRecord& r : records)
            bytes += encode_pupil_record(r);
        dir.write(state.group_file, bytes);
    }

    // A shown window with its profile panel: no control of the window over another or past
    // its edges and no caption cut, the panel present, and its own controls apart and uncut.
    static void expect_profile_laid_out(QWidget& w)
    {
        w.show();
        QApplication::processEvents();
        const QStringList faults = test::layout_faults(&w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n"_s).toStdString();
        auto* panel = w.findChild<QWidget*>(u"profil_lecture"_s);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(test::layout_faults(panel).isEmpty())
            << test::layout_faults(panel).join(u"\n"_s).toStdString();
        auto* bar = w.findChild<ReadingProfileBar*>(u"profil_barre"_s);
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->accessibleName().isEmpty());
        EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus);
    }

    test::TempProgramDir dir;
    test::FakeMainWindow host;
};

TEST_F(ReadingProfileWindows, TheResultsWindowShowsTheBarTheSentenceAndTheComprehension)
{
    struct Case {
        const char* name;
        std::int32_t speed;
        std::int32_t comprehension;
        QString speed_text, sentence, understood;
        bool marked;
    };
    const Case cases[] = {
        {"a CE2 reader", 5400, 80, u"5400 mots/heure, soit 90 mots/minute"_s,
            u"Aurélie lit à la vitesse d'un élève de fin de CE2."_s, u"Compréhension : 80 %"_s,
            true},
        {"no speed yet", 0, 0, u"Vitesse : pas encore mesurée"_s,
            u"Sa vitesse sera mesurée au premier exercice chronométré."_s, u"Compréhension : 0 %"_s,
            false},
        // The window caps the record at 30000; the profile still says it was past it.
        {"past 30000", 41000, 90, u">30000 mots/heure, soit plus de 500 mots/minute"_s,
            u"Aurélie lit au moins à la vitesse d'un élève de fin de CM2 (plus de 30000 "
            u"mots/heure : des lignes ont sans doute été sautées)."_s,
            u"Compréhension : 90 %"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.pupil = test::fixtures::aurelie();
        state.pupil_name = state.pupil.name;
        state.pupil.speed = c.speed;
        state.pupil.comprehension = c.comprehension;
        resultats w(ctx, host);
        expect_profile_laid_out(w);
        save_grab(w, u"resultats-"_s + QString::number(c.speed));
        EXPECT_EQ(label(w, u"profil_vitesse"_s), c.speed_text);
        EXPECT_EQ(label(w, u"profil_phrase"_s), c.sentence);
        EXPECT_EQ(label(w, u"profil_comprehension"_s), c.understood);
        const auto* bar = w.findChild<ReadingProfileBar*>(u"profil_barre"_s);
        ASSERT_NE(bar, nullptr);
        if (c.marked) {
            // The mark stands where the speed is on the bar's 0..150 words a minute.
            const int wpm = std::min(c.speed, 30000) / 60;
            EXPECT_NEAR(bar->mark_x(), std::min(wpm, 150) / 150.0 * (bar->width() - 1), 1);
        } else {
            EXPECT_EQ(bar->mark_x(), -1);
        }
        // The CE2 band starts at 90 words a minute, three fifths of the bar.
        EXPECT_NEAR(bar->norm_x(2), 0.6 * (bar->width() - 1), 1);
        EXPECT_TRUE(bar->accessibleDescription().contains(c.sentence));
        // The panel sits under the figures and above the buttons.
        const auto* panel = w.findChild<QWidget*>(u"profil_lecture"_s);
        EXPECT_GT(panel->y(), w.findChild<QWidget*>(u"Forme16"_s)->geometry().bottom());
        EXPECT_LT(panel->geometry().bottom(), w.findChild<QWidget*>(u"Commande1"_s)->y());
    }
}

TEST_F(ReadingProfileWindows, TheProgressionWindowShowsTheProfileUnderTheChart)
{
    state.pupil_name = u"Anne"_s;
    state.pupil = pupil(u"Anne"_s, 4200, 75);
    w_progression w(ctx, {});
    expect_profile_laid_out(w);
    save_grab(w, u"w_progression"_s);
    EXPECT_EQ(label(w, u"profil_phrase"_s), u"Anne lit à la vitesse d'un élève de fin de CE1."_s);
    EXPECT_EQ(label(w, u"profil_comprehension"_s), u"Compréhension : 75 %"_s);
    // The chart keeps its 600 x 480; the profile starts below its last figures.
    EXPECT_EQ(w.width(), 600);
    EXPECT_GE(w.findChild<QWidget*>(u"profil_lecture"_s)->y(),
        w.findChild<QWidget*>(u"Etiquette14"_s)->geometry().bottom());

    // "nouveau" shows no profile, as it shows no chart.
    state.pupil_name = u"nouveau"_s;
    w_progression none(ctx, {});
    EXPECT_EQ(none.findChild<QWidget*>(u"profil_lecture"_s), nullptr);
}

TEST_F(ReadingProfileWindows, TheGroupResultsShowTheLevelColumnAndTheClassChart)
{
    write_group({pupil(u"Léo"_s, 9000, 100), pupil(u"Anne"_s, 6000, 85), pupil(u"Zoé"_s, 0, 0)});
    resultats_groupe w(ctx);
    w.show();
    QApplication::processEvents();
    save_grab(w, u"resultats_groupe"_s);
    EXPECT_TRUE(test::layout_faults(&w).isEmpty())
        << test::layout_faults(&w).join(u"\n"_s).toStdString();
    EXPECT_EQ(w.shown_lines(),
        QStringList({u"Anne                 6000    85      27      100       CE2"_s,
            u"Léo                  9000    100     48      150       CM2 ou +"_s,
            u"Zoé                  0       0       0       -         -"_s}));
    // The printed list keeps the group results line.
    EXPECT_EQ(w.lines().first(), u"Anne                 6000    85      27"_s);

    auto* chart = w.findChild<ClassChartView*>(u"graphique_classe"_s);
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    ASSERT_EQ(chart->chart().dots.size(), 2);
    EXPECT_EQ(label(w, u"note_graphique"_s),
        u"1 élève n'a pas encore de vitesse mesurée : il n'est pas placé."_s);

    // The pointer resting on Anne's dot says her name; elsewhere nothing shows.
    const ClassDot& anne = chart->chart().dots[0];
    QHelpEvent over(QEvent::ToolTip, anne.at.toPoint(), chart->mapToGlobal(anne.at.toPoint()));
    QApplication::sendEvent(chart, &over);
    EXPECT_TRUE(over.isAccepted());
    QHelpEvent away(QEvent::ToolTip, QPoint(2, 2), chart->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(chart, &away);
    EXPECT_FALSE(away.isAccepted());

    // The keys go from dot to dot in the names' order, and say whose it is.
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(chart->current_dot(), 0);
    EXPECT_EQ(chart->accessibleDescription(), u"Anne : 100 mots/minute, 85 %"_s);
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(chart->current_dot(), 1);
    EXPECT_EQ(chart->accessibleDescription(), u"Léo : 150 mots/minute, 100 %"_s);
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_EQ(chart->current_dot(), 0);
    // Tab reaches the chart after "Ok", then "Imprimer le graphique".
    QWidget* ok = w.findChild<QWidget*>(u"Command1"_s);
    QWidget* next = ok->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, chart);

    // "Imprimer le graphique" prints a title and the chart as drawn.
    w.findChild<QAbstractButton*>(u"imprimer_graphique"_s)->click();
    ASSERT_EQ(printers.job_count(), 1);
    EXPECT_EQ(printers.last_job().images.size(), 1);
    EXPECT_TRUE(printers.last_job().page_text(1).join(u"\n"_s).contains(
        u"VITESSE ET COMPREHENSION DES ELEVES DU GROUPE cm1.lec"_s));
    EXPECT_TRUE(printers.last_job().ended);
}

TEST_F(ReadingProfileWindows, ANameThatLooksLikeMarkupIsShownAsWritten)
{
    // A group file may hold any name; "<b>Zoé</b>" read as markup would show a bold "Zoé".
    const QString name = u"<b>Zoé</b>"_s;
    state.pupil_name = name;
    state.pupil = pupil(name, 5400, 80);
    resultats results(ctx, host);
    w_progression progression(ctx, {});
    for (QWidget* w : {static_cast<QWidget*>(&results), static_cast<QWidget*>(&progression)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        int seen = 0;
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->text().contains(u"<b>"_s))
                continue;
            ++seen;
            // QLabel reads its text as markup when told so, or, by default, when it looks so.
            const bool markup = l->textFormat() == Qt::RichText
                || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            EXPECT_FALSE(markup) << l->objectName().toStdString();
        }
        EXPECT_GE(seen, 2) << "the name and the profile's sentence";
    }
}

TEST_F(ReadingProfileWindows, AnEmptyGroupSaysItsChartIsEmpty)
{
    write_group({});
    resultats_groupe w(ctx);
    w.show();
    QApplication::processEvents();
    save_grab(w, u"resultats_groupe-vide"_s);
    EXPECT_TRUE(test::layout_faults(&w).isEmpty())
        << test::layout_faults(&w).join(u"\n"_s).toStdString();
    EXPECT_TRUE(w.shown_lines().isEmpty());
    auto* chart = w.findChild<ClassChartView*>(u"graphique_classe"_s);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(
        label(w, u"note_graphique"_s), u"Aucun élève dans ce groupe : le graphique est vide."_s);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Right); // no dot to go to: nothing happens
    EXPECT_EQ(chart->current_dot(), -1);
}

} // namespace
} // namespace dorvel
