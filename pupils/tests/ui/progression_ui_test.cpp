// The progression window end to end: the menu command on a small progression file, the
// figures beside the chart, printing the window on one page, and a file that cannot be had.
#include "pupils/ui/w_progression.h"

#include "pupils/progression_record.h"
#include "testsupport/modal.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Fixture whose state names the pupil Anne and the group cm1.lec; the tests look for that group's
// points in cm1.pro. The constructor writes neither file, so a test puts its own cm1.pro in the
// temporary folder or leaves it out.
class ProgressionWindow : public test::WindowTest<> {
protected:
    ProgressionWindow()
    {
        state.program_dir = dir.path();
        state.group_file = u"cm1.lec"_s;
        state.pupil_name = u"Anne"_s;
        state.pupil = new_pupil_record(u"Anne"_s);
        state.pupil.efficiency = 80;
    }

    // Encodes one point as the bytes of one record; appending several results gives the content of
    // a progression file.
    static QByteArray point(const QString& name, std::int32_t efficiency)
    {
        return encode_progression_record(progression_point(name, efficiency, u"cm1.lec"_s));
    }

    // Runs the command; act sees the window, which is closed after it.
    void show(const std::function<void(w_progression*)>& act)
    {
        bool shown = false;
        // The handler must be in place before the command runs, because show_progression does not
        // return until the window it opens is closed.
        test::on_next_modal([&](QWidget* w) {
            shown = true;
            auto* window = qobject_cast<w_progression*>(w);
            EXPECT_NE(window, nullptr);
            if (window)
                act(window);
            // act may have closed the window itself, as a click on Commande1 does; otherwise it is
            // closed here so that show_progression can return.
            if (w->isVisible())
                w->close();
        });
        show_progression(ctx, host);
        opened = shown;
    }

    static QString label(QWidget* w, const QString& name)
    {
        auto* l = w->findChild<QLabel*>(name);
        // A missing label gives "(none)", so a check for an empty text cannot pass merely because
        // the label is absent.
        return l ? l->text() : u"(none)"_s;
    }

    test::TempProgramDir dir;
    test::FakeMainWindow host;
    bool opened = false;
};

TEST_F(ProgressionWindow, ShowsThePupilsPointsAndFiguresAndPrintsOnOnePage)
{
    QByteArray file;
    for (const std::int32_t v : {40, 50})
        file += point(u"Anne"_s, v);
    // Paul's point sits between Anne's. Were it counted, there would be six points averaging about
    // 92 (550 / 6) instead of the five checked below.
    file += point(u"Paul"_s, 250);
    for (const std::int32_t v : {60, 70, 80})
        file += point(u"Anne"_s, v);
    dir.write(u"cm1.pro"_s, file);

    show([this](w_progression* w) {
        EXPECT_EQ(w->windowTitle(), u"Progression du taux d'efficacité"_s);
        // 600 wide, the chart's 600 x 480 with the reading profile under it.
        EXPECT_EQ(w->width(), 600);
        EXPECT_GT(w->height(), 480);
        EXPECT_EQ(label(w, u"Etiquette5"_s), u"Anne"_s);
        EXPECT_EQ(label(w, u"Etiquette6"_s), u"cm1.lec"_s);
        EXPECT_EQ(label(w, u"Etiquette8"_s), u"5"_s);
        // Anne's five points add up to 300, and 300 / 5 = 60; the last is 80, and 80 - 60 = 20.
        // These three texts carry a leading space, the count does not.
        EXPECT_EQ(label(w, u"Etiquette12"_s), u" 60"_s);
        EXPECT_EQ(label(w, u"Etiquette10"_s), u" 80"_s);
        EXPECT_EQ(label(w, u"Etiquette16"_s), u" 20"_s);
        EXPECT_EQ(w->chart().points.first(), QPoint(30, 280));
        EXPECT_EQ(w->shapes().last().kind, ChartShape::Kind::circle);
        for (const QString& name : {u"Etiquette8"_s, u"Etiquette12"_s, u"Etiquette10"_s,
                 u"Etiquette16"_s, u"Commande1"_s, u"Commande2"_s})
            EXPECT_FALSE(w->findChild<QWidget*>(name)->accessibleName().isEmpty())
                << name.toStdString();
        EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>(u"Commande1"_s));

        auto* print = w->findChild<QAbstractButton*>(u"Commande2"_s);
        print->click();
        EXPECT_TRUE(print->isVisible());
        w->findChild<QAbstractButton*>(u"Commande1"_s)->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(opened);
    // Fatal, because last_job is read next.
    ASSERT_EQ(printers.job_count(), 1);
    const PrintRecord& job = printers.last_job();
    ASSERT_EQ(job.images.size(), 1);
    EXPECT_EQ(job.page_count, 1);
    EXPECT_TRUE(job.ended);
}

TEST_F(ProgressionWindow, AMissingFileIsCreatedEmptyAndNouveauDrawsNothing)
{
    show([this](w_progression* w) {
        EXPECT_EQ(label(w, u"Etiquette8"_s), u"0"_s);
        EXPECT_EQ(label(w, u"Etiquette12"_s), u"-"_s);
        EXPECT_EQ(label(w, u"Etiquette16"_s), u"-"_s);
        EXPECT_TRUE(w->chart().points.isEmpty());
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(dir.exists(u"cm1.pro"_s));
    EXPECT_EQ(dir.read(u"cm1.pro"_s), QByteArray());

    // The file now holds a point under the name nouveau, so the blank figures come from the name
    // and not from a lack of points.
    dir.write(u"cm1.pro"_s, point(u"nouveau"_s, 100));
    state.pupil_name = u"nouveau"_s;
    state.pupil = new_pupil_record(u"nouveau"_s);
    show([this](w_progression* w) {
        EXPECT_EQ(label(w, u"Etiquette5"_s), QString());
        EXPECT_EQ(label(w, u"Etiquette8"_s), QString());
        EXPECT_EQ(w->shapes().size(), 7); // the frame of the chart only
    });
}

TEST_F(ProgressionWindow, AProgressionFileThatCannotBeHadIsSaidAndNoWindowOpens)
{
    // A folder bearing the file's name can be neither read nor created as a file, which brings out
    // the failure.
    QDir(dir.path()).mkdir(u"cm1.pro"_s);
    show_progression(ctx, host); // returns at once: no window to wait for
    EXPECT_EQ(prompter.last_text(), u"Il n'y a pas de fichier progression pour ce groupe!"_s);
}

} // namespace
} // namespace dorvel
