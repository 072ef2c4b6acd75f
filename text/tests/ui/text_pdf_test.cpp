// The text printed on a real printer back end: a PDF file, turned into a picture with
// pdftoppm and into text with pdftotext (poppler-utils), shows the text.

#include "platform/ui/qt_char_printer.h"
#include "text/text_print.h"
#include "text/token_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Sentences are counted on the normalised text, and that count is put in counts before
// build_token_list gets it, so list and count describe the same string.
TokenList cut(const QString& text)
{
    const QString shown = normalise_spacing(text);
    TextCounts counts;
    counts.sentence_count = count_sentences(shown).count;
    TokenList list;
    build_token_list(shown, list, counts);
    return list;
}

// True only when the program ends by itself within 60 seconds with exit code 0. A program that
// cannot start also gives false, through waitForFinished.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

TEST(TextPdf, APrintedTextShowsOnThePage)
{
    // findExecutable returns an empty string for a program it cannot find; either one missing
    // skips the test instead of failing it.
    const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftoppm.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(u"loup.pdf"_s);
    const QString text = u"Le loup dit :\r\n« Qui te rend si hardi ? »\r\n"
                         "- Sire, répond l'agneau, je me vas désaltérant dans le courant.\r\n"
                         "Fin."_s;
    {
        // The inner block destroys the job before the PDF is measured and handed to other
        // programs.
        std::unique_ptr<QtCharPrinter> job = open_pdf_job(pdf, u"loup.txt"_s);
        ASSERT_NE(job, nullptr);
        ASSERT_TRUE(print_text(cut(text), u"loup.txt"_s, *job));
    }
    ASSERT_GT(QFileInfo(pdf).size(), 0);

    ASSERT_TRUE(run(pdftotext, {u"-layout"_s, pdf, dir.filePath(u"loup.txt"_s)}));
    QFile extracted(dir.filePath(u"loup.txt"_s));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    const QString printed = QString::fromUtf8(extracted.readAll());
    // A line break from wrapping inside a fragment would make contains fail, so each fragment must
    // lie on one printed line.
    for (const QString& expected : {u"loup.txt"_s, u"Le loup dit :"_s, u"« Qui te rend si hardi"_s,
             u"- Sire, répond l'"_s, u"Fin."_s}) {
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString();
    }

    // Page 1 alone is drawn, at 60 dots per inch. With -singlefile the output is page.png, without
    // a page number in its name, which the load below relies on.
    ASSERT_TRUE(run(pdftoppm,
        {u"-png"_s, u"-r"_s, u"60"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf,
            dir.filePath(u"page"_s)}));
    const QImage page(dir.filePath(u"page.png"_s));
    ASSERT_FALSE(page.isNull());
    // Dark pixels in the top quarter of the page: the header and the first lines.
    int dark = 0;
    // A blank white page would count 0.
    for (int y = 0; y < page.height() / 4; ++y) {
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 500);

    // Kept for a look by eye when asked.
    const QString keep = qEnvironmentVariable("DORVEL_KEEP_PDF_PAGE");
    // The variable holds the path to save to, and its extension picks the image format. Unset, it
    // reads as empty and the picture goes away with the temporary folder.
    if (!keep.isEmpty())
        page.save(keep);
}

} // namespace
} // namespace dorvel
