#include "shell/ui/help_window.h"

#include "testsupport/fakes.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

std::string text(const QString& s)
{
    return s.toStdString();
}

QString shipped_help()
{
    return QDir::cleanPath(
        QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + u"/../../../sample/files/aide"_s);
}

class Help : public ::testing::Test {
protected:
    // The shipped document copied into the program directory.
    void install_help()
    {
        const QDir from(shipped_help());
        QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << text(file);
            dir.write(u"aide/"_s + from.relativeFilePath(file), f.readAll());
        }
    }
    AppContext context()
    {
        return AppContext {state, strings, Services {prompter, clock, random, printers}};
    }

    const InterfaceStrings strings = fill_interface_strings();
    ProgramState state;
    test::TempProgramDir dir;
    test::ScriptedPrompter prompter;
    test::FakeClock clock;
    test::ScriptedRandom random;
    test::RecordingPrinters printers;
};

TEST_F(Help, TheHelpOpensAtItsContentsAndComesBackToThem)
{
    install_help();
    state.program_dir = dir.path();
    QPointer<HelpWindow> help;
    show_help(context(), nullptr, help);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QTextBrowser* browser = help->browser();
    EXPECT_EQ(text(browser->source().toLocalFile()), text(dir.file(u"aide/index.html"_s)));
    EXPECT_EQ(text(browser->documentTitle()), "Aide de Dorvel : sommaire");
    EXPECT_TRUE(browser->toPlainText().contains(u"Pour les enseignants"_s));

    // Following a link, then "Sommaire".
    browser->setSource(QUrl(u"exercices.html#rapide"_s));
    EXPECT_EQ(text(browser->documentTitle()), "Les seize exercices");
    auto* back = help->findChild<QPushButton*>(u"precedent"_s);
    EXPECT_TRUE(back->isEnabled());
    help->findChild<QPushButton*>(u"sommaire"_s)->click();
    EXPECT_EQ(text(browser->documentTitle()), "Aide de Dorvel : sommaire");

    // Asked again while open: the same window, at its contents.
    browser->setSource(QUrl(u"postes.html"_s));
    QPointer<HelpWindow> first = help;
    show_help(context(), nullptr, help);
    EXPECT_EQ(help, first);
    EXPECT_EQ(text(browser->documentTitle()), "Aide de Dorvel : sommaire");
    EXPECT_TRUE(prompter.texts().isEmpty());

    help->close();
    QTest::qWait(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(help, nullptr);
}

TEST_F(Help, TheContentsPageIsFoundInAnyLetterCase)
{
    dir.write(u"AIDE/Index.HTML"_s, "<html><head><title>x</title></head></html>");
    EXPECT_EQ(text(help_contents_path(dir.path())), text(dir.file(u"AIDE/Index.HTML"_s)));
}

TEST_F(Help, AMissingHelpDocumentIsToldInFrench)
{
    state.program_dir = dir.path();
    QPointer<HelpWindow> help;
    show_help(context(), nullptr, help);
    EXPECT_EQ(help, nullptr);
    EXPECT_EQ(text(prompter.last_text()),
        "Le document d'aide est introuvable : il devrait se trouver dans le dossier du "
        "programme, sous le nom \"aide/index.html\".");
}

} // namespace
} // namespace dorvel
