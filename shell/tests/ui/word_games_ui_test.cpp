// The three word games started by the whole program, from the picture strip and by the
// tutor (neither shows the instructions first), each opening its own window, which "Fin"
// closes to give the text and the strip back.

#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/picture_strip.h"
#include "testsupport/started_program.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Fixture for a station with a text of two sentences already on disk when the program starts.
class WordGamesStarted : public test::StartedProgram {
protected:
    void SetUp() override
    {
        dir.write_text(u"intro.txt"_s,
            u"Le petit chat de la voisine monte sur le toit. Il saute dans le jardin fleuri."_s);
        start();
        ASSERT_NE(intro, nullptr);
        // Drops whatever was said during the start, so the check at the end of the test counts
        // just what the games say.
        prompter.clear();
    }

    QWidget* game(const QString& name) const { return frame()->findChild<QWidget*>(name); }

    // Its ASSERT leaves this helper alone, not the test that called it, which goes on with the
    // next launch.
    void finish(const QString& name)
    {
        QWidget* window = game(name);
        ASSERT_NE(window, nullptr) << name.toStdString();
        window->findChild<QAbstractButton*>(u"Commande1"_s)->click();
        QCoreApplication::processEvents();
        // A deferred deletion is not carried out by a plain processEvents() call here, so it is
        // sent by hand; without it the closed window could still be found below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(game(name), nullptr) << name.toStdString();
        EXPECT_FALSE(main().text_box()->isHidden()) << name.toStdString();
        EXPECT_FALSE(frame()->strip()->isHidden()) << name.toStdString();
    }
};

TEST_F(WordGamesStarted, OpenFromTheStripAndTheTutorAndCloseWithFin)
{
    const std::pair<int, QString> games[]
        = {{9, u"Wdiscriminer"_s}, {10, u"Wintrus"_s}, {11, u"Wranger"_s}};
    for (const auto& [number, name] : games) {
        // Games count from 1 and strip places from 0: game 9 is place 8, clicked at x = 13 + 256 +
        // 10 = 279.
        QTest::mouseClick(frame()->strip(), Qt::LeftButton, Qt::NoModifier,
            QPoint(13 + 32 * (number - 1) + 10, 20));
        ASSERT_NE(game(name), nullptr) << "strip: " << name.toStdString();
        EXPECT_TRUE(main().text_box()->isHidden());
        finish(name);

        // The signal takes the game's number as it is, without the shift used for the strip.
        Q_EMIT main().exercise_launch_requested(number);
        ASSERT_NE(game(name), nullptr) << "tutor: " << name.toStdString();
        finish(name);
    }
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u" | "_s).toStdString();
}

} // namespace
} // namespace dorvel
