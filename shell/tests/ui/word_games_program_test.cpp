// The memory games and the quiz started from the picture strip of the whole program, with
// the program's own windows: each opens over the text, and "Fin" brings the text and the
// strip back.

#include "games/memory/ui/memory_window.h"
#include "games/quiz/ui/qcm.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/picture_strip.h"
#include "testsupport/started_program.h"
#include "testsupport/temp_program_dir.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

class WordGamesInTheProgram : public test::StartedProgram {
protected:
    void SetUp() override
    {
        dir.write_text(
            u"intro.txt"_s, u"Le chat voit un rat. Paul lit sa note. Ma mère fait du pain."_s);
        start();
        ASSERT_NE(intro, nullptr);
    }

    template <class W> void plays_from_the_strip(int icon, const QString& name)
    {
        MDI1* mdi1 = intro->frame();
        QPlainTextEdit* texte1 = intro->main_window()->text_box();
        QTest::mouseClick(
            mdi1->strip(), Qt::LeftButton, Qt::NoModifier, QPoint(13 + 32 * icon + 8, 20));
        W* w = mdi1->findChild<W*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_TRUE(texte1->isHidden());
        EXPECT_TRUE(mdi1->strip()->isHidden());
        w->template findChild<QAbstractButton*>(name == u"qcm"_s ? u"Commande1"_s : u"Fin"_s)
            ->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(mdi1->findChild<W*>(name), nullptr);
        EXPECT_FALSE(texte1->isHidden());
        EXPECT_FALSE(mdi1->strip()->isHidden());
    }
};

TEST_F(WordGamesInTheProgram, TheMemoryGamesAndTheQuizOpenFromTheStrip)
{
    plays_from_the_strip<Wmemory>(11, u"Wmemory"_s);
    plays_from_the_strip<mem_ico>(12, u"mem_ico"_s);
    plays_from_the_strip<qcm>(13, u"qcm"_s);
}

} // namespace
} // namespace dorvel
