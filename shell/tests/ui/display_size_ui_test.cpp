/*
 * Checks the choice of display size from the menu to the station's settings, then the frame's
 * layout and the reading of the scale factor. The menu tests trigger a size and look at three
 * results: the message given, the entry left checked and what was written on disk. A choice is
 * stored for the next start, so a second start() is what shows that it was kept. The screen's size
 * is supplied by the fixture, which lets a test make it too small. The last test needs no program
 * and works on the process environment alone.
 */
#include "shell/ui/display_size.h"

#include "shell/station_settings.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/picture_strip.h"

#include "testsupport/started_program.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

class DisplaySizeChoice : public test::StartedProgram {
protected:
    void SetUp() override
    {
        dir.write_text(u"intro.txt"_s, u"Le chat dort. Il rêve d'une souris.\r\n"_s);
        start();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use both
        // pointers without checking them.
        menu = main().findChild<QMenu*>(u"taille_affichage"_s);
        ASSERT_NE(menu, nullptr);
        sizes = main().findChild<DisplaySizeMenu*>();
        ASSERT_NE(sizes, nullptr);
        // The size is read each time it is asked for, so a test can change the member after the
        // start and the next choice sees it.
        sizes->set_screen_area([this]() { return screen; });
        prompter.clear();
    }

    // Gives the names of the checked entries, so comparing with a list of one name also proves
    // that no other entry is checked.
    QStringList checked() const
    {
        QStringList names;
        for (QAction* a : menu->actions()) {
            if (a->isChecked())
                names.append(a->objectName());
        }
        return names;
    }
    QString station_dir() const { return state().station_dir; }

    QMenu* menu = nullptr;
    DisplaySizeMenu* sizes = nullptr;
    QSize screen {1280, 1024};
};

TEST_F(DisplaySizeChoice, SitsInTheHelpMenuAfterTheBubblesWithOneHundredChecked)
{
    QMenu* infos = item(u"infos"_s)->menu();
    const QList<QAction*> items = infos->actions();
    const qsizetype at = items.indexOf(menu->menuAction());
    // indexOf gives -1 when the submenu is absent, and 0 would leave no entry before it for the
    // next line to read.
    ASSERT_GT(at, 0);
    EXPECT_EQ(items.at(at - 1)->objectName(), u"bulleaide"_s);
    // The station's reading display and voice follow, then the preferences.
    EXPECT_EQ(items.at(at + 1)->objectName(), u"affichage"_s);
    EXPECT_EQ(items.at(at + 2)->objectName(), u"voix"_s);
    EXPECT_EQ(items.at(at + 3)->objectName(), u"pref"_s);
    EXPECT_EQ(menu->title(), u"Taille d'affichage"_s);
    QStringList captions;
    for (QAction* a : menu->actions())
        captions.append(a->text());
    // The space before the percent sign is a no-break one; an ordinary space would fail the
    // comparison.
    EXPECT_EQ(captions,
        (QStringList {u"100\u00a0%"_s, u"125\u00a0%"_s, u"150\u00a0%"_s, u"200\u00a0%"_s}));
    EXPECT_EQ(checked(), QStringList {u"taille_100"_s});
}

TEST_F(DisplaySizeChoice, AChosenSizeIsKeptForTheNextStartInTheStationsOwnFile)
{
    main().findChild<QAction*>(u"taille_150"_s)->trigger();
    EXPECT_EQ(prompter.last_text(),
        u"La taille d'affichage de 150\u00a0% sera appliquée au prochain démarrage de Dorvel."_s);
    EXPECT_EQ(read_station_settings(station_dir()).display_size, 150);
    EXPECT_EQ(checked(), QStringList {u"taille_150"_s});
    EXPECT_FALSE(dir.exists(u"poste.dat"_s)) << "never in the shared program directory";

    // The next start shows the choice.
    start();
    // Looked up again from the new start, since the fixture's pointer dates from the first one.
    // Index 2 is the third entry of 100, 125, 150, 200.
    EXPECT_EQ(main().findChild<QMenu*>(u"taille_affichage"_s)->actions().at(2)->isChecked(), true);
}

TEST_F(DisplaySizeChoice, ASizeTheScreenCannotHoldIsRefusedAndChangesNothing)
{
    screen = QSize(1024, 768);
    main().findChild<QAction*>(u"taille_200"_s)->trigger();
    EXPECT_EQ(prompter.last_text(),
        u"L'écran de ce poste est trop petit pour une taille d'affichage de 200\u00a0%."_s);
    // Triggering a checkable entry checks it, so a refusal has to put the mark back on the size
    // that was kept.
    EXPECT_EQ(checked(), QStringList {u"taille_100"_s});
    EXPECT_FALSE(QDir(station_dir()).exists()) << "nothing written";
}

TEST_F(DisplaySizeChoice, AFileThatCannotBeWrittenIsSaidAndChangesNothing)
{
    // A plain file stands where a parent folder is needed, so the station's folder cannot be
    // created, whatever rights the account running the test has.
    dir.write(u"occupé"_s, "un fichier, pas un dossier");
    state().station_dir = dir.file(u"occupé/dorvel"_s);
    main().findChild<QAction*>(u"taille_125"_s)->trigger();
    EXPECT_TRUE(prompter.last_text().startsWith(u"La taille d'affichage n'a pas pu être "
                                                u"enregistrée"_s))
        << prompter.last_text().toStdString();
    EXPECT_EQ(checked(), QStringList {u"taille_100"_s});
}

TEST_F(DisplaySizeChoice, AMaximisedFrameKeepsTheAreaAndTheStripAtTheirDesignSizeInItsMiddle)
{
    QMdiArea* area = frame()->area();
    PictureStrip* strip = frame()->strip();
    // Both sizes are taken before the frame grows, as the reference for what must not change.
    const QSize area_size = area->size();
    const QSize strip_size = strip->size();
    EXPECT_EQ(strip_size.width(), MDI1::frame_width) << "at its design size the frame is filled";

    frame()->resize(1000, 800);
    // Posted events and the layout are run by hand, so the new geometry is in place without
    // waiting for an event loop.
    QCoreApplication::sendPostedEvents();
    frame()->layout()->activate();
    EXPECT_EQ(area->size(), area_size);
    EXPECT_EQ(strip->size(), strip_size);
    // The area and the strip beneath it taken as one rectangle in the frame's coordinates: the
    // area's width, the two heights added.
    const QRect block(area->mapTo(frame(), QPoint(0, 0)),
        QSize(area_size.width(), area_size.height() + strip_size.height()));
    const QRect around = frame()->centralWidget()->geometry();
    // One pixel of difference is allowed because an odd remainder cannot be halved: 201 spare
    // pixels give 100 on one side and 101 on the other.
    EXPECT_LE(std::abs(block.left() - (around.right() - block.right())), 1) << "centred across";
    EXPECT_LE(std::abs((block.top() - around.top()) - (around.bottom() - block.bottom())), 1)
        << "centred down";
    EXPECT_EQ(main().geometry(), area->viewport()->rect()) << "the text fills the area";
}

TEST(DisplaySizeInForce, IsQtsScaleFactorInPercent)
{
    // The variable belongs to the whole process, so it is saved here and put back at the end for
    // the tests that follow.
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    EXPECT_EQ(display_size_in_force(), 100);
    qputenv("QT_SCALE_FACTOR", "1.25");
    EXPECT_EQ(display_size_in_force(), 125);
    // A value that is not a number counts as no scaling, as when the variable is unset.
    qputenv("QT_SCALE_FACTOR", "plein écran");
    EXPECT_EQ(display_size_in_force(), 100);
    // A null array means the variable was not set, which differs from set but empty; each state is
    // restored as it was.
    if (before.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", before);
}

} // namespace
} // namespace dorvel
