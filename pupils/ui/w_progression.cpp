/*
 * Draws the pupil's efficiency curve in the upper part of a fixed-size window, with the figures,
 * the reading profile and the buttons placed under it by coordinates. The constructor turns the
 * file content into a chart and the chart into a list of shapes once; each repaint then replays
 * that list. Whether the pupil is still "nouveau" is decided before the labels are built, because
 * it blanks the figures and leaves out the profile. Printing renders the window itself, so
 * whatever is visible at that moment reaches the page.
 */
#include "pupils/ui/w_progression.h"

#include "core/ui/window_look.h"
#include "platform/files.h"
#include "platform/ui/qt_char_printer.h"
#include "pupils/progression_record.h"
#include "pupils/ui/reading_profile_view.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

const QColor light_yellow(255, 255, 192);
// The profile panel starts at 440 and the buttons follow 8 pixels below it. The window height then
// adds 28 for the buttons and a margin of 12, so a change to the button height in build_labels()
// has to be made here too.
constexpr int buttons_y = 440 + ReadingProfilePanel::panel_height + 8;
constexpr int progression_window_height = buttons_y + 28 + 12;
const QColor chart_blue(0, 0, 128); // colour 1 of the 16-colour palette

// Without an accessible name the label's own text is used. Labels that hold a value pass their
// caption instead, so they keep a name even while their text is blank.
QLabel* add_label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
    const QString& accessible = {})
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // a pupil's name is shown as written, never as markup
    label->setObjectName(name);
    label->setGeometry(x, y, w, 22);
    label->setAccessibleName(accessible.isEmpty() ? text : accessible);
    return label;
}

} // namespace

// Shapes are painted in list order, later ones over earlier ones. Each case sets its own pen, so
// no shape depends on the one before it.
void paint_progression(QPainter& painter, const QList<ChartShape>& shapes)
{
    using K = ChartShape::Kind;
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ChartShape& s : shapes) {
        switch (s.kind) {
        case K::axis:
            painter.setPen(QPen(Qt::black, s.size));
            painter.drawLine(s.from, s.to);
            break;
        case K::dotted:
            painter.setPen(QPen(Qt::black, s.size, Qt::DotLine));
            painter.drawLine(s.from, s.to);
            break;
        case K::segment:
            painter.setPen(QPen(chart_blue, s.size));
            // A segment whose ends coincide is drawn as a point, so that it still leaves a mark.
            if (s.from == s.to)
                painter.drawPoint(s.from);
            else
                painter.drawLine(s.from, s.to);
            break;
        case K::circle:
            painter.setPen(Qt::black);
            painter.setBrush(Qt::black);
            // The size is a radius here, not a pen width: a size of 3 gives a disc 6 units across,
            // centred on the shape's start.
            painter.drawEllipse(QPointF(s.from), s.size, s.size);
            painter.setBrush(Qt::NoBrush);
            break;
        case K::text:
            painter.setPen(Qt::black);
            // The start is the top right corner of the text: from (40, 100) the box runs from x 14
            // to 40 and y 100 to 120. Scale figures of different lengths therefore line up on
            // their right edge.
            painter.drawText(
                QRect(s.from.x() - 26, s.from.y(), 26, 20), Qt::AlignRight | Qt::AlignTop, s.text);
            break;
        }
    }
}

w_progression::w_progression(AppContext context, const QByteArray& file, QWidget* parent)
    : QDialog(parent)
    , ctx_(context)
{
    const InterfaceStrings& s = ctx_.strings;
    setObjectName(u"w_progression"_s);
    setWindowTitle(s[Str::progression_efficacite]);
    setAccessibleName(s[Str::progression_efficacite]);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The background is filled from the palette before paintEvent() runs, so the chart is drawn on
    // top of the yellow.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, light_yellow);
    setPalette(p);
    // The chart keeps its 600 x 480 units; the reading profile stands below it.
    setFixedSize(progression_width, progression_window_height);

    // This has to be settled before build_labels(), which reads drawn_ for each figure. For
    // "nouveau", chart_ keeps its default values and the shapes come from an empty chart.
    drawn_ = ctx_.state.pupil_name != u"nouveau"_s;
    if (drawn_) {
        chart_ = progression_chart(
            file, ctx_.state.pupil.name, ctx_.state.group_file, ctx_.state.pupil.efficiency);
        shapes_ = progression_drawing(chart_);
    } else {
        shapes_ = progression_drawing(ProgressionChart {});
    }
    build_labels();
}

void w_progression::build_labels()
{
    const InterfaceStrings& s = ctx_.strings;
    const ProgramState& state = ctx_.state;
    // Blanks the pupil's figures when nothing is drawn, while the captions stay. Without it the
    // count of a default chart would appear as a number.
    const auto shown = [this](const QString& text) { return drawn_ ? text : QString(); };

    add_label(this, u"Etiquette1"_s, s[Str::eleve_deux_points], 40, 340, 80);
    add_label(this, u"Etiquette5"_s, shown(state.pupil_name.trimmed()), 120, 340, 200,
        s[Str::eleve_deux_points]);
    add_label(this, u"Etiquette9"_s, s[Str::groupe_deux_points], 330, 340, 70);
    add_label(
        this, u"Etiquette6"_s, shown(state.group_file), 400, 340, 180, s[Str::groupe_deux_points]);

    add_label(this, u"Etiquette7"_s, s[Str::nombre_de_valeurs], 40, 372, 170);
    add_label(this, u"Etiquette8"_s, shown(QString::number(chart_.count)), 210, 372, 80,
        s[Str::nombre_de_valeurs]);
    add_label(this, u"Etiquette13"_s, s[Str::efficacite_depart], 40, 398, 170);
    // The note under the starting efficiency, in a smaller font: below its 22 pixels and
    // above the profile.
    QLabel* mean = add_label(this, u"Etiquette14"_s, s[Str::moyenne_val_1_a_5], 40, 420, 170);
    QFont small = mean->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    mean->setFont(small);
    // The label above covers y 398 to 420, and this one, cut from 22 to 18 pixels, ends at 438,
    // just short of the profile at 440.
    mean->resize(mean->width(), 18);
    add_label(this, u"Etiquette12"_s, shown(chart_.start), 210, 398, 80, s[Str::efficacite_depart]);

    add_label(this, u"Etiquette11"_s, s[Str::efficacite_actuelle], 330, 372, 160);
    add_label(
        this, u"Etiquette10"_s, shown(chart_.current), 490, 372, 80, s[Str::efficacite_actuelle]);
    add_label(this, u"Etiquette15"_s, s[Str::gain], 330, 398, 160);
    add_label(this, u"Etiquette16"_s, shown(chart_.gain), 490, 398, 80, s[Str::gain]);

    // The window keeps its full height without the panel, and the buttons do not move.
    if (drawn_) {
        auto* profile = new ReadingProfilePanel(
            state.pupil_name, state.pupil.speed, state.pupil.comprehension, this);
        profile->setGeometry(40, 440, 540, ReadingProfilePanel::panel_height);
    }

    print_ = new QPushButton(s[Str::imprimer], this);
    print_->setObjectName(u"Commande2"_s);
    print_->setAccessibleName(s[Str::imprimer]);
    print_->setAutoDefault(false);
    print_->setGeometry(370, buttons_y, 100, 28);
    connect(print_, &QPushButton::clicked, this, &w_progression::on_print);
    ok_ = new QPushButton(u"Ok"_s, this);
    ok_->setObjectName(u"Commande1"_s);
    ok_->setAccessibleName(u"Ok"_s);
    ok_->setDefault(true);
    ok_->setGeometry(480, buttons_y, 100, 28);
    connect(ok_, &QPushButton::clicked, this, &w_progression::accept);
    // The print button is created first and would come first in the tab order, so the order is set
    // explicitly.
    setTabOrder(ok_, print_);
    ok_->setFocus();
}

// By default a painter's viewport is the whole widget, which is taller than the chart. Setting
// viewport and window to the same rectangle keeps one unit equal to one pixel; with the window
// alone, the chart would be stretched downwards over the labels.
void w_progression::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setViewport(0, 0, progression_width, progression_height);
    painter.setWindow(0, 0, progression_width, progression_height);
    paint_progression(painter, shapes_);
}

void w_progression::showEvent(QShowEvent* event)
{
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

void w_progression::on_print()
{
    auto job = ctx_.services.printers.open_job(windowTitle());
    if (!job)
        return;
    // The buttons are hidden so that they do not appear on the page. This comes after the test for
    // a job, so an early return leaves them visible, and they are back before any message is
    // shown.
    print_->hide();
    ok_->hide();
    const bool printed = print_window_on(*this, *job);
    // Called whether or not the drawing succeeded, so the opened job is always ended.
    const bool ended = job->end_document();
    print_->show();
    ok_->show();
    if (!printed || !ended)
        ctx_.services.prompter.inform(u"L'impression n'a pas pu se faire."_s, Icon::Exclamation);
}

void show_progression(AppContext& context, MainWindowHost& host)
{
    const QString path = progression_file_path(context.state.program_dir, context.state.group_file);
    std::optional<QByteArray> file;
    if (files::create_empty_if_missing(path))
        // The chart reads at most 16 MiB (over 460,000 points), never a FIFO or a link.
        file = files::read_all(path, 16 * 1024 * 1024);
    // Tests whether there is content at all, not whether it is empty: an empty byte array still
    // opens the window. A failure to create the file and a failure to read it both end in this
    // message.
    if (!file) {
        context.services.prompter.inform(
            context.strings[Str::pas_de_fichier_progression], Icon::Exclamation);
        return;
    }
    w_progression window(context, *file, host.main_widget());
    window.exec();
}

} // namespace dorvel
