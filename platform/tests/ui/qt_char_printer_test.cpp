// The printer in character units drawing on a real PDF file.

#include "platform/ui/qt_char_printer.h"

#include "platform/recording_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Page 1 of a PDF as a picture at a low resolution, when pdftoppm is installed.
std::optional<QImage> render_page(const QString& pdf, int page, const QString& folder)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftoppm"_s);
    if (tool.isEmpty())
        return std::nullopt;
    const QString prefix = folder + u"/page"_s;
    const int status = QProcess::execute(tool,
        {u"-png"_s, u"-r"_s, u"50"_s, u"-f"_s, QString::number(page), u"-l"_s,
            QString::number(page), u"-singlefile"_s, pdf, prefix});
    if (status != 0)
        return QImage();
    return QImage(prefix + u".png"_s);
}

// Pixels of row y darker than threshold (0 black .. 255 white), and where they start and end.
int inked_pixels_in_row(const QImage& image, int y, int threshold, int* first, int* last)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < threshold) {
            if (count == 0)
                *first = x;
            *last = x;
            ++count;
        }
    }
    return count;
}

TEST(QtCharPrinter, PrintsTextCirclesAndAWindowToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(u"texte.pdf"_s);
    auto printer = open_pdf_job(pdf, u"Le loup"_s);
    ASSERT_NE(printer, nullptr);
    // A4 with default margins at 12 points: the size the rest of the program plans for.
    EXPECT_EQ(printer->page_width(), 79);
    EXPECT_EQ(printer->page_height(), 58);

    printer->move_to(1, 5);
    printer->print_line(u"Le loup et l'agneau"_s);
    printer->print_line(QString(printer->page_width(), u'_'));
    printer->set_font_size(8);
    printer->print_line(u"Range les morceaux de ce texte en les numérotant"_s);
    printer->set_font_size(12);
    printer->set_bold(true);
    printer->move_to(5, 1);
    printer->print(u"La raison du plus fort\nest toujours la meilleure."_s);
    printer->set_bold(false);
    printer->circle(7, 2, 1.5);
    printer->new_page();

    QLabel window(u"Résultats"_s);
    window.setStyleSheet(u"background: black; color: white;"_s);
    window.resize(300, 200);
    print_window(window, *printer);
    EXPECT_GT(printer->row(), 0);
    EXPECT_TRUE(printer->end_document());

    const QFileInfo info(pdf);
    ASSERT_TRUE(info.exists());
    EXPECT_GT(info.size(), 1000);

    const std::optional<QImage> first = render_page(pdf, 1, dir.path());
    if (!first)
        return; // no pdftoppm here: the file itself was checked
    ASSERT_FALSE(first->isNull());
    // The rule of page-width underscores is the widest inked line of page 1 (a thin grey
    // line at this resolution): it crosses most of the paper and stays on it.
    int widest = 0;
    int rule_first = 0;
    int rule_last = 0;
    for (int y = 0; y < first->height(); ++y) {
        int from = 0;
        int to = 0;
        if (inked_pixels_in_row(*first, y, 230, &from, &to) > 0 && to - from > widest) {
            widest = to - from;
            rule_first = from;
            rule_last = to;
        }
    }
    EXPECT_GT(widest, first->width() * 3 / 4);
    EXPECT_LT(rule_last, first->width() - 1);
    EXPECT_GT(rule_first, 0);

    const std::optional<QImage> second = render_page(pdf, 2, dir.path());
    ASSERT_TRUE(second && !second->isNull());
    // The black window fills the page width near the top of page 2.
    int from = 0;
    int to = 0;
    EXPECT_GT(inked_pixels_in_row(*second, second->height() / 10, 128, &from, &to),
        second->width() * 3 / 4);
}

TEST(QtCharPrinter, AJobThatCannotBeWrittenReportsFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto printer = open_pdf_job(dir.filePath(u"absent/folder/texte.pdf"_s), u"x"_s);
    ASSERT_NE(printer, nullptr);
    printer->print_line(u"rien"_s);
    printer->new_page();
    EXPECT_FALSE(printer->end_document());
}

// A back end that takes text only.
class TextOnlyPrinter final : public CharPrinter {
public:
    int page_width() const override { return 79; }
    int page_height() const override { return 58; }

protected:
    void draw_text(int, int, const QString&) override { }
    void draw_circle(double, double, double) override { }
    bool begin_next_page() override { return true; }
    bool finish_document() override { return true; }
};

TEST(QtCharPrinter, AWindowPrintsOnAnyJobThatTakesPictures)
{
    QLabel window(u"Résultats"_s);
    window.resize(240, 120);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<CharPrinter> pdf = open_pdf_job(dir.filePath(u"r.pdf"_s), u"r"_s);
    EXPECT_TRUE(print_window_on(window, *pdf));
    EXPECT_GT(pdf->row(), 0); // below the picture
    EXPECT_TRUE(pdf->end_document());

    RecordingPrinter recording;
    EXPECT_TRUE(print_window_on(window, recording));
    ASSERT_EQ(recording.images().size(), 1);
    EXPECT_EQ(recording.images()[0], (PrintedImage {1, 0, 240, 120}));
    recording.end_document();
    recording.print_image(10, 10); // after the end: nothing more
    EXPECT_EQ(recording.images().size(), 1);

    TextOnlyPrinter text_only;
    EXPECT_FALSE(print_window_on(window, text_only));
}

} // namespace
} // namespace dorvel
