// The memory games and the quiz started from the picture strip of the whole program, with
// the program's own windows: each opens over the text, and "Fin" brings the text and the
// strip back; the quiz's "Aide" opens the help document.

#include "games/memory/ui/memory_window.h"
#include "games/quiz/ui/qcm.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/help_window.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/picture_strip.h"
#include "testsupport/started_program.h"
#include "testsupport/temp_program_dir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>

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

// The quiz has no instruction window: its "Aide" opens the help document at its contents,
// as the main window's "Aide" does, and says so in French when the document is missing.
TEST_F(WordGamesInTheProgram, TheQuizsHelpOpensTheHelpDocument)
{
    const auto quiz_help = [this]() {
        QTest::mouseClick(
            frame()->strip(), Qt::LeftButton, Qt::NoModifier, QPoint(13 + 32 * 13 + 8, 20));
        auto* w = frame()->findChild<qcm*>(u"qcm"_s);
        EXPECT_NE(w, nullptr);
        if (w != nullptr)
            w->findChild<QAction*>(u"aide"_s)->trigger();
        return w;
    };
    const auto help_window = []() -> HelpWindow* {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"fenetre_aide"_s && w->isVisible())
                return qobject_cast<HelpWindow*>(w);
        }
        return nullptr;
    };

    const qsizetype said = prompter.texts().size();
    qcm* w = quiz_help();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(help_window(), nullptr);
    ASSERT_EQ(prompter.texts().size(), said + 1);
    EXPECT_TRUE(prompter.texts().last().startsWith(u"Le document d'aide est introuvable"_s));
    w->findChild<QAbstractButton*>(u"Commande1"_s)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    dir.write_text(u"aide/index.html"_s,
        u"<html><head><meta charset=\"utf-8\"></head><body>Sommaire</body></html>"_s);
    w = quiz_help();
    ASSERT_NE(w, nullptr);
    HelpWindow* help = help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(QFileInfo(help->browser()->source().toLocalFile()).canonicalFilePath(),
        QFileInfo(dir.file(u"aide/index.html"_s)).canonicalFilePath());
    // The quiz goes on behind the help.
    EXPECT_NE(frame()->findChild<qcm*>(u"qcm"_s), nullptr);
    help->close();
    w->findChild<QAbstractButton*>(u"Commande1"_s)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace dorvel
