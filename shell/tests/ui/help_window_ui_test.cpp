/*
 * Opens the help in a temporary program directory and checks what it shows, how it is reused and
 * what it refuses to read. A test copies the shipped document in, may then spoil part of it, sets
 * the program directory in the state and calls show_help, which leaves the window in the caller's
 * QPointer. That pointer stays null when the contents page is not accepted, and the scripted
 * prompter then holds the message. The parameterised part plants links and pipes, and asks the
 * browser for pages and pictures directly to see that they come back empty.
 */
#include "shell/ui/help_window.h"

#include "platform/files.h"
#include "testsupport/fakes.h"
#include "testsupport/planted_files.h"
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

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Comparing as std::string lets a failed check print readable text.
std::string text(const QString& s)
{
    return s.toStdString();
}

QString shipped_help()
{
    // cleanPath removes the "..", which gives relativeFilePath a plain folder to start from when
    // the files are copied.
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
            // The path below the shipped folder is kept, so images/hibou.png lands in
            // aide/images/hibou.png and the links between pages still work.
            dir.write(u"aide/"_s + from.relativeFilePath(file), f.readAll());
        }
    }
    AppContext context()
    {
        // Made at the time of the call, so a test fills in the state, the program directory above
        // all, before asking for it.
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
    // A QPointer becomes null by itself when the window is destroyed, which is how the end of the
    // test can see that closing deletes it.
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
    // The link just followed has left a page to go back to.
    EXPECT_TRUE(back->isEnabled());
    help->findChild<QPushButton*>(u"sommaire"_s)->click();
    EXPECT_EQ(text(browser->documentTitle()), "Aide de Dorvel : sommaire");

    // Asked again while open: the same window, at its contents.
    browser->setSource(QUrl(u"postes.html"_s));
    // Keeps the identity of the first window, so that the next call can be shown to reuse it and
    // not to open a second one.
    QPointer<HelpWindow> first = help;
    show_help(context(), nullptr, help);
    EXPECT_EQ(help, first);
    EXPECT_EQ(text(browser->documentTitle()), "Aide de Dorvel : sommaire");
    EXPECT_TRUE(prompter.texts().isEmpty());

    help->close();
    QTest::qWait(10);
    // The deletion that follows the close is a posted event; it is forced here so that the check
    // does not depend on timing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(help, nullptr);
}

TEST_F(Help, TheContentsPageIsFoundInAnyLetterCase)
{
    dir.write(u"AIDE/Index.HTML"_s, "<html><head><title>x</title></head></html>");
    // The path returned carries the letters as they are on disk, not those of the usual name,
    // because a file system that tells case apart would not find the other spelling.
    EXPECT_EQ(text(help_contents_path(dir.path())), text(dir.file(u"AIDE/Index.HTML"_s)));
}

TEST_F(Help, AMissingHelpDocumentIsToldInFrench)
{
    // The program directory exists but nothing was installed in it, so the contents page is
    // missing.
    state.program_dir = dir.path();
    QPointer<HelpWindow> help;
    show_help(context(), nullptr, help);
    EXPECT_EQ(help, nullptr);
    EXPECT_EQ(text(prompter.last_text()),
        "Le document d'aide est introuvable : il devrait se trouver dans le dossier du "
        "programme, sous le nom \"aide/index.html\".");
}

// The help document lies in the shared program directory: what a pupil's account plants in
// it never makes the help show, or wait on, anything outside the document's own folder.
struct PlantedHelp {
    // Also the gtest name of the case, so letters, digits and underscores, and unique.
    const char* label;
    // Run after the shipped document is installed and before the help opens: it spoils one thing
    // in a document that is otherwise complete.
    std::function<void(const test::TempProgramDir& dir, const test::OutsideFolder& outside)> plant;
    bool document_found; // the contents page still opens
};

void PrintTo(const PlantedHelp& planted, std::ostream* os)
{
    *os << planted.label;
}

class PlantedHelpTest : public Help, public ::testing::WithParamInterface<PlantedHelp> {
protected:
    // A new one for each case, made with the fixture; unchanged() is asked at the end to show that
    // opening the help left it alone.
    test::OutsideFolder outside;
};

TEST_P(PlantedHelpTest, NothingOutsideTheDocumentIsShownOrWaitedFor)
{
    install_help();
    // The order matters: the plants remove or rename files that install_help has just put there.
    GetParam().plant(dir, outside);
    state.program_dir = dir.path();
    QPointer<HelpWindow> help;
    show_help(context(), nullptr, help);
    // A contents page reached through a plant is treated as a missing one: no window, and the same
    // message as when there is no help at all.
    if (!GetParam().document_found) {
        EXPECT_EQ(help, nullptr);
        EXPECT_EQ(text(prompter.last_text()),
            "Le document d'aide est introuvable : il devrait se trouver dans le dossier du "
            "programme, sous le nom \"aide/index.html\".");
        EXPECT_TRUE(outside.unchanged());
        return;
    }
    ASSERT_NE(help, nullptr);
    QTextBrowser* browser = help->browser();
    EXPECT_EQ(text(browser->documentTitle()), "Aide de Dorvel : sommaire");
    // The pages and the pictures the contents link to: what was planted reads as nothing.
    browser->setSource(QUrl(u"eleves.html"_s));
    EXPECT_FALSE(browser->toPlainText().contains(u"hors du dossier du programme"_s));
    for (const char* picture : {"images/hibou.png", "images/fenetre_principale.png"}) {
        // Asked of the browser directly, so the bytes it would show can be checked without drawing
        // the page. A pipe that was really opened would keep the test waiting here.
        const QVariant loaded = browser->loadResource(QTextDocument::ImageResource,
            QUrl::fromLocalFile(dir.file(u"aide/"_s) + QLatin1String(picture)));
        // What to expect is worked out from the disk, so one loop serves all the plants. With the
        // pipe in place of hibou.png, that picture must be empty and the other must load. The
        // folder is asked about as well, because behind a linked folder the pictures are still
        // ordinary files.
        if (files::is_file(dir.file(u"aide/"_s + QLatin1String(picture)))
            && files::is_dir(dir.file(u"aide/images"_s)))
            EXPECT_FALSE(loaded.toByteArray().isEmpty()) << picture;
        else
            EXPECT_TRUE(loaded.toByteArray().isEmpty()) << picture;
    }
    // Nor does a name that climbs out of the document's folder, or names a file elsewhere.
    const QString climbing = QDir(dir.file(u"aide"_s)).relativeFilePath(outside.target());
    // The same file outside is asked for in two ways: by a relative path that goes up out of the
    // help folder, and by its full file address.
    for (const QUrl& elsewhere : {QUrl(climbing), QUrl::fromLocalFile(outside.target())}) {
        EXPECT_TRUE(
            browser->loadResource(QTextDocument::HtmlResource, elsewhere).toByteArray().isEmpty())
            << text(elsewhere.toString());
    }
    help->close();
    EXPECT_TRUE(outside.unchanged());
}

INSTANTIATE_TEST_SUITE_P(EveryPlant, PlantedHelpTest,
    ::testing::Values(PlantedHelp {"ContentsPageIsALink",
                          [](const test::TempProgramDir& dir, const test::OutsideFolder& outside) {
                              // The real page is removed first so that its name is free for the
                              // link.
                              QFile::remove(dir.file(u"aide/index.html"_s));
                              test::plant_link(dir.file(u"aide/index.html"_s), outside.target());
                          },
                          false},
        PlantedHelp {"ContentsPageIsAFifo",
            [](const test::TempProgramDir& dir, const test::OutsideFolder&) {
                QFile::remove(dir.file(u"aide/index.html"_s));
                // Opening a pipe for reading waits until someone writes to it, and nobody does: a
                // help that opened it would hang the test instead of failing it.
                test::plant_fifo(dir.file(u"aide/index.html"_s));
            },
            false},
        PlantedHelp {"DocumentFolderIsALink",
            [](const test::TempProgramDir& dir, const test::OutsideFolder& outside) {
                // The folder is moved aside within the program directory and a link takes its
                // name. The target is the genuine document, yet the case expects it not to be
                // found: the link itself is what is refused.
                QDir(dir.file(u"aide"_s)).rename(dir.file(u"aide"_s), dir.file(u"vraie_aide"_s));
                test::plant_link(dir.file(u"aide"_s), dir.file(u"vraie_aide"_s));
                Q_UNUSED(outside);
            },
            false},
        PlantedHelp {"APageIsALinkToAFileOutside",
            [](const test::TempProgramDir& dir, const test::OutsideFolder& outside) {
                // The contents page is untouched, so the window opens; the test then goes to this
                // page and must not see the text from outside.
                QFile::remove(dir.file(u"aide/eleves.html"_s));
                test::plant_link(dir.file(u"aide/eleves.html"_s), outside.target());
            },
            true},
        PlantedHelp {"APageIsAFifo",
            [](const test::TempProgramDir& dir, const test::OutsideFolder&) {
                QFile::remove(dir.file(u"aide/eleves.html"_s));
                test::plant_fifo(dir.file(u"aide/eleves.html"_s));
            },
            true},
        PlantedHelp {"APictureIsAFifo",
            [](const test::TempProgramDir& dir, const test::OutsideFolder&) {
                // One picture alone is spoilt, so the case also shows that its neighbour still
                // loads.
                QFile::remove(dir.file(u"aide/images/hibou.png"_s));
                test::plant_fifo(dir.file(u"aide/images/hibou.png"_s));
            },
            true},
        PlantedHelp {"ThePicturesFolderIsALink",
            [](const test::TempProgramDir& dir, const test::OutsideFolder&) {
                // Here the pictures stay whole under another name, and the link leads to them. The
                // contents page still opens, but the pictures must read as empty.
                QDir(dir.path()).rename(u"aide/images"_s, u"images_ailleurs"_s);
                test::plant_link(dir.file(u"aide/images"_s), dir.file(u"images_ailleurs"_s));
            },
            true}),
    [](const ::testing::TestParamInfo<PlantedHelp>& param) {
        return std::string(param.param.label);
    });

} // namespace
} // namespace dorvel
