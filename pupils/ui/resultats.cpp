/*
 * Builds a pupil's results window by hand at fixed pixel positions: a bar chart with one row per
 * exercise, the average figures, the reading profile and two buttons. The build steps run from top
 * to bottom, several of them returning the height at which the next begins, and the last one fixes
 * the window's size. A row can be lit by pointer or keyboard, and highlight_ keeps the two in step
 * so that the row left behind is unlit. Choosing a row only records it and closes the window;
 * show_results then reads it and start_results_row applies the launch settings, reports a refusal
 * or starts the exercise.
 */
#include "pupils/ui/resultats.h"

#include "core/ui/reading_font.h"
#include "platform/ui/qt_char_printer.h"
#include "pupils/ui/reading_profile_view.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Twips to pixels: the chart is drawn at twice the 15 twips per pixel of the frame, so
// a child reads the bars from across the desk.
int px(double twips)
{
    // Rounded, not cut: 150 twips give 20 pixels, and 112 give 14.93, hence 15.
    return static_cast<int>(std::lround(twips * 2.0 / 15.0));
}

const QColor grey_background(192, 192, 192);
const QColor group_blue(0, 0, 255);
const QColor pupil_green(0, 160, 0);
// Dark enough for the pupil's figures to read at 4.5:1 on the window's grey.
const QColor figure_green(0, 88, 0);
const QColor lit_row_background(0, 0, 128);

// Geometry of the window, in pixels.
constexpr int margin = 16;
constexpr int row_height = 26;
constexpr int chart_left = 236;
constexpr int chart_top = 52;
constexpr int chart_padding = 6; // above the first row and below the last
constexpr int bar_height = 9;
// Comes to 236 - 16 - 10 = 210 pixels, which leaves 10 between the right-aligned names and the
// chart.
constexpr int label_width = chart_left - margin - 10;
constexpr int count_width = 40;
constexpr int window_width = 560;
constexpr int column_width = 164;
// Each column is 164 wide with 8 between them. Three of them starting at 24 end at 24 + 2 * 172 +
// 164 = 532, inside the figure boxes, whose right edge is at 544.
constexpr int column_step = 172;

int chart_height()
{
    // With 14 rows this is 12 + 364 = 376 pixels. The window's lower parts are placed from it, so
    // a change in the row height moves them all.
    return 2 * chart_padding + exercise_slot_count * row_height;
}

int chart_width()
{
    return px(chart_width_twips);
}

// The row labels, as interface texts; the twelfth row names the memory games and the
// quiz, which share its slot.
QString row_text(const InterfaceStrings& strings, int row)
{
    // The order is that of the result slots: the same index picks the row in view_.rows and is
    // passed to row_start, so an entry moved here would put a name on another exercise's bars.
    static constexpr std::array<Str, exercise_slot_count> texts
        = {Str::closure, Str::reconstitution, Str::mots_outils, Str::mots_eclairs,
            Str::phrase_melangee, Str::phrase_incomplete, Str::phrase_sans_espaces,
            Str::lecture_rapide, Str::mots_identiques, Str::intrus, Str::ordre_alphabetique,
            Str::memory_images, Str::texte_melange, Str::texte_a_corriger};
    const QString text = strings[texts[static_cast<std::size_t>(row)]];
    if (row == 11)
        return text + u", "_s + strings[Str::quiz] + u"..."_s;
    return text;
}

// The name of the exercise a row starts.
QString row_exercise_name(const InterfaceStrings& strings, int row)
{
    // Row 11 shows several names in its label, but its tooltip gives the quiz alone.
    return row == 11 ? strings[Str::quiz] : row_text(strings, row);
}

void set_text_colour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// A filled rectangle (a bar or a legend box).
QFrame* filled_box(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    // Without this the frame would not paint its Window colour and the bar would be invisible.
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
    return box;
}

// An empty rectangle with a coloured border around a row of figures.
QFrame* outline_box(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Box);
    box->setLineWidth(2);
    QPalette p = box->palette();
    // A plain box frame is drawn in the WindowText colour, so this colours the border and leaves
    // the inside unfilled.
    p.setColor(QPalette::WindowText, colour);
    box->setPalette(p);
    return box;
}

// The white chart area with a dotted line at each point of the 0..10 scale.
class ResultsChart final : public QWidget {
public:
    explicit ResultsChart(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(u"Forme12"_s);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        for (int point = 1; point <= 10; ++point) {
            // The bars start at x = 1 with a width of px(twips), so their last pixel falls on
            // px(twips), the same column as the line for that value.
            const int x = px(point * chart_step_twips);
            painter.drawLine(x, 0, x, height());
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
};

// A label of the window at a fixed place; it follows the pointer like the window does.
QLabel* add_label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
    int h, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText); // a pupil's name is shown as written, never as markup
    l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    l->setAlignment(align);
    // Without tracking, moves arrive only while a button is held. The label does not use them
    // itself, so they go on to the window, whose mouseMoveEvent unlights the row.
    l->setMouseTracking(true);
    return l;
}

// Makes the label bold, extra points larger.
QLabel* bold(QLabel* l, int extra = 0)
{
    QFont f = l->font();
    f.setBold(true);
    // Adding extra relies on a font sized in points; pointSizeF gives -1 for one sized in pixels.
    if (extra != 0)
        f.setPointSizeF(f.pointSizeF() + extra);
    l->setFont(f);
    return l;
}

// Ties the cursor to a scope. Qt stacks override cursors, so each one set must be restored exactly
// once, which is why copying is forbidden.
class OverrideCursor {
public:
    explicit OverrideCursor(Qt::CursorShape shape)
    {
        QApplication::setOverrideCursor(QCursor(shape));
    }
    ~OverrideCursor() { QApplication::restoreOverrideCursor(); }
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;
};

QString indexed(const QString& name, int i)
{
    return name + u'(' + QString::number(i) + u')';
}

} // namespace

resultats::resultats(AppContext context, MainWindowHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(context)
    , host_(host)
{
    // Stays until the constructor ends, so the hourglass covers both the preparation of the
    // figures and the building of the widgets.
    const OverrideCursor hourglass(Qt::WaitCursor);
    setObjectName(u"resultats"_s);
    setModal(true);
    setWindowTitle(ctx_.strings[Str::resultats_de] + ctx_.state.pupil_name);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, grey_background);
    setPalette(grey);
    setMouseTracking(true);
    // Read before prepare_results_view is given the pupil; build_profile later works from this
    // copy. Keep the two statements in this order.
    stored_speed_ = ctx_.state.pupil.speed;
    view_
        = prepare_results_view(ctx_.state.pupil, ctx_.state.pupil_name, ctx_.state.group_averages);
    // Must come after view_ is filled, since the legend, the rows and the figures copy their texts
    // and lengths from it.
    build();
}

// Qt's default Tab order follows the order of creation, so these calls also set the keyboard's
// path: the rows, the profile bar, the print button, then "Ok". The nested call passes the running
// height from the figures to the profile and on to the buttons.
void resultats::build()
{
    build_legend();
    QWidget* chart = build_chart();
    build_rows(*chart);
    build_scale();
    build_buttons(build_profile(build_figures()));
}

void resultats::build_legend()
{
    const InterfaceStrings& s = ctx_.strings;
    bold(add_label(this, u"Etiquette14"_s, s[Str::moyenne_resultats], margin, 12, 260, 26), 2);

    // Blue for the group, green for the pupil.
    const int legend_y = 18;
    filled_box(this, u"Forme13"_s, group_blue)->setGeometry(300, legend_y, 16, 14);
    add_label(this, u"Etiquette21"_s, s[Str::groupe], 322, legend_y - 5, 76, 24);
    filled_box(this, u"Forme14"_s, pupil_green)->setGeometry(400, legend_y, 16, 14);
    bold(add_label(this, u"Etiquette23"_s, view_.pupil_name, 422, legend_y - 4, 130, 22));
}

QWidget* resultats::build_chart()
{
    auto* chart = new ResultsChart(this);
    // One pixel wider than the scale, so that the column at x = chart_width() still lies inside
    // the chart.
    chart->setGeometry(chart_left, chart_top, chart_width() + 1, chart_height());
    chart->setMouseTracking(true);
    // background_ lists the widgets on which a pointer move unlights the row. A widget needs its
    // event filter as well, and the chart gets that at the end of build_rows.
    background_.append(chart);
    return chart;
}

void resultats::build_rows(QWidget& chart)
{
    const InterfaceStrings& s = ctx_.strings;
    // Read once while the window is built, so a change of the setting shows only in the next
    // results window.
    const bool bubbles = host_.tooltips_on();

    for (int i = 0; i < exercise_slot_count; ++i) {
        const ResultsRow& row = view_.rows[static_cast<std::size_t>(i)];
        const int y = chart_top + chart_padding + i * row_height;

        QLabel* name = add_label(this, indexed(u"Etiquette1"_s, i), row_text(s, i), margin, y,
            label_width, row_height - 2, Qt::AlignRight | Qt::AlignVCenter);
        name->setCursor(Qt::PointingHandCursor);
        // The keyboard reaches each row: Tab or the arrows light it, Enter or Space starts
        // its exercise as a click does.
        name->setFocusPolicy(Qt::StrongFocus);
        name->setAccessibleDescription(u"Entrée commence cet exercice."_s);
        // A QLabel has no signal for a click, a key or a focus change, so eventFilter receives
        // them for the label.
        name->installEventFilter(this);
        set_text_colour(name, Qt::black);
        row_labels_[static_cast<std::size_t>(i)] = name;

        // The names are placed in the window but the bars in the chart, so chart_top is taken off.
        // For row 0, y is 58 and bar_y is 6 + (26 - 18 - 2) / 2 = 9; the pupil's bar covers 9 to
        // 17 and the group's 19 to 27, one pixel apart.
        const int bar_y = y - chart_top + (row_height - 2 * bar_height - 2) / 2;
        QFrame* pupil_bar = filled_box(&chart, indexed(u"Forme1"_s, i), pupil_green);
        pupil_bar->setGeometry(1, bar_y, px(row.pupil_bar_twips), bar_height);
        QFrame* group_bar = filled_box(&chart, indexed(u"moy_graph"_s, i), group_blue);
        group_bar->setGeometry(1, bar_y + bar_height + 1, px(row.group_bar_twips), bar_height);

        QLabel* count = add_label(this, indexed(u"FREQ"_s, i), QString::number(row.pupil_count),
            chart_left + chart_width() + 10, y, count_width, row_height - 2,
            Qt::AlignRight | Qt::AlignVCenter);

        for (QWidget* w : {static_cast<QWidget*>(pupil_bar), static_cast<QWidget*>(group_bar)}) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
            background_.append(w);
        }
        if (bubbles) {
            const QString hover = row_hover_text(row, row_exercise_name(s, i));
            for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(pupil_bar),
                     static_cast<QWidget*>(group_bar), static_cast<QWidget*>(count)})
                w->setToolTip(hover);
        }
    }
    chart.installEventFilter(this);
}

void resultats::build_scale()
{
    for (int point = 0; point <= 10; point += 5) {
        // Each label is 30 wide and starts 15 to the left of its point, so the centred figure
        // stands right under the matching line.
        const int x = chart_left + px(point * chart_step_twips);
        QLabel* figure
            = add_label(this, u"echelle"_s + QString::number(point), QString::number(point), x - 15,
                chart_top + chart_height() + 1, 30, 16, Qt::AlignCenter);
        // Figures, not words: the usual face, whose line fits under the chart.
        figure->setFont(face_font(ReadingFace::usual, 10));
    }
}

// Places the figures under the chart and returns the height for what follows. With 14 rows it
// starts at 52 + 376 + 26 = 454 and returns 608.
int resultats::build_figures()
{
    const InterfaceStrings& s = ctx_.strings;
    int y = chart_top + chart_height() + 26;
    bold(add_label(this, u"Etiquette18"_s, s[Str::lisibilite_moyenne], margin, y, 260, 22));
    bold(add_label(this, u"lisibilité"_s, view_.readability, margin + 260, y, 80, 22));

    y += 34;
    // Speed, comprehension, efficiency: the names and texts in figure_rows follow the same column
    // order, and k indexes them all.
    const Str heads[] = {Str::vitesse, Str::comprehension, Str::efficacite};
    const QString head_names[] = {u"Etiquette13"_s, u"Etiquette24"_s, u"Etiquette16"_s};
    for (int k = 0; k < 3; ++k) {
        bold(add_label(this, head_names[k], s[heads[k]], 24 + k * column_step, y, column_width, 22,
            Qt::AlignCenter));
    }

    struct FigureRow {
        QString box;
        QColor colour;
        std::array<QString, 3> names;
        std::array<QString, 3> texts;
    };
    const FigureRow figure_rows[] = {
        {u"Forme15"_s, group_blue, {u"vitesse_gr"_s, u"compreh_gr"_s, u"eff_gr"_s},
            {view_.group_speed, view_.group_comprehension, view_.group_efficiency}},
        {u"Forme16"_s, figure_green, {u"VITESSE"_s, u"COMPREHENSION"_s, u"EFFICACITE"_s},
            {view_.speed, view_.comprehension, view_.efficiency}},
    };
    y += 24;
    for (const FigureRow& fr : figure_rows) {
        QFrame* box = outline_box(this, fr.box, fr.colour);
        box->setGeometry(margin, y, window_width - 2 * margin, 30);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        // Together with the filter just installed, this makes a move over the box unlight the row,
        // as over the chart.
        background_.append(box);
        for (int k = 0; k < 3; ++k) {
            QLabel* figure = bold(add_label(this, fr.names[static_cast<std::size_t>(k)],
                                      fr.texts[static_cast<std::size_t>(k)], 24 + k * column_step,
                                      y + 3, column_width, 24, Qt::AlignCenter),
                2);
            figure->setFont(face_font(ReadingFace::usual, 12, true));
            set_text_colour(figure, fr.colour);
        }
        y += 34;
    }
    add_label(this, u"Etiquette19"_s, s[Str::mots_par_heure], 24, y - 4, column_width, 24,
        Qt::AlignCenter);
    add_label(
        this, u"Etiquette20"_s, u"%"_s, 24 + column_step, y - 4, column_width, 24, Qt::AlignCenter);

    // Hidden explicitly, so these two labels stay out of sight when the window shows its other
    // children.
    add_label(this, u"Etiquette17"_s, s[Str::valeurs_moyennes], margin, y, 120, 18)->hide();
    add_label(this, u"Etiquette15"_s, s[Str::fait], chart_left + chart_width() + 10, chart_top - 22,
        count_width, 18)
        ->hide();
    // The captions end at y + 20, so 8 pixels are left over, which build_profile takes back when
    // it sets its top.
    return y + 28;
}

int resultats::build_profile(int y)
{
    auto* panel = new ReadingProfilePanel(
        view_.pupil_name, stored_speed_, ctx_.state.pupil.comprehension, this);
    // Just under the "mots/heure" and "%" captions, which end 12 pixels above y; the window
    // grows only by what the panel needs, so it still fits a screen 768 pixels high.
    const int top = y - 8;
    const int width = window_width - 2 * margin;
    const int height = panel->height_for(width);
    panel->setGeometry(margin, top, width, height);
    // Leaves 12 pixels above the buttons. Given y = 608 and a panel 96 high, the top is 600 and
    // the result 708.
    return top + height + 12;
}

void resultats::build_buttons(int y)
{
    print_ = new QPushButton(ctx_.strings[Str::imprimer], this);
    print_->setObjectName(u"Commande2"_s);
    // Places the button at x = 560 - 16 - 220 - 10 = 314; "Ok" follows at 434, 10 pixels after its
    // right edge.
    print_->setGeometry(window_width - margin - 2 * 110 - 10, y, 110, 30);
    connect(print_, &QPushButton::clicked, this, &resultats::on_print);
    ok_ = new QPushButton(u"Ok"_s, this);
    ok_->setObjectName(u"Commande1"_s);
    ok_->setGeometry(window_width - margin - 110, y, 110, 30);
    ok_->setDefault(true);
    // Leaves chosen_row_ alone, which is how show_results tells closing the window from choosing
    // an exercise.
    connect(ok_, &QPushButton::clicked, this, [this]() {
        hide();
        accept();
    });

    // The height is known only now, after every part above has been placed: buttons at 708 give
    // 708 + 30 + 16 = 754.
    setFixedSize(window_width, y + 30 + margin);
}

void resultats::paint_row(int row, bool lit)
{
    // Callers pass on directly what highlight_ returns, so a value that names no row has to be
    // dropped here.
    if (row < 0 || row >= exercise_slot_count)
        return;
    // Lit: white on dark blue (16:1), where white on the window's grey could hardly be read.
    QLabel* label = row_labels_[static_cast<std::size_t>(row)];
    set_text_colour(label, lit ? Qt::white : Qt::black);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, lit_row_background);
    label->setPalette(p);
    // The dark blue stays in the palette of an unlit row too; only this switch decides whether it
    // is painted.
    label->setAutoFillBackground(lit);
}

int resultats::row_of(const QObject* watched) const
{
    for (int i = 0; i < exercise_slot_count; ++i) {
        if (watched == row_labels_[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

bool resultats::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (const int row = row_of(watched); row >= 0) {
        if (type == QEvent::FocusIn) {
            // The old row is unlit first and the new one lit afterwards, so the row ends up lit
            // even if both are the same.
            paint_row(highlight_.over_row(row), false);
            paint_row(row, true);
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The key must be consumed here: a label ignores it, and it would go on to the dialog,
            // where Enter presses the default "Ok" button.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                on_row_clicked(row);
                return true;
            }
            const int step = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
            if (step != 0) {
                // Up on the first row and Down on the last stay where they are. The lighting is
                // not done here: setFocus sends a FocusIn to the new label, which comes back
                // through this filter.
                const int next = std::clamp(row + step, 0, exercise_slot_count - 1);
                row_labels_[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    if (type == QEvent::MouseMove || type == QEvent::Enter) {
        for (int i = 0; i < exercise_slot_count; ++i) {
            if (watched == row_labels_[static_cast<std::size_t>(i)]) {
                paint_row(highlight_.over_row(i), false);
                paint_row(i, true);
                // Not passed on to the window, whose own moves are the background's.
                return type == QEvent::MouseMove;
            }
        }
        // Only a move counts here, not an Enter event, and the result is not returned, so the
        // widget still receives the event.
        if (type == QEvent::MouseMove && background_.contains(watched))
            paint_row(highlight_.over_background(), false);
    } else if (type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < exercise_slot_count; ++i) {
            // Other buttons fall through to the base class, so only a left click chooses a row.
            if (watched == row_labels_[static_cast<std::size_t>(i)]
                && mouse->button() == Qt::LeftButton) {
                on_row_clicked(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void resultats::mouseMoveEvent(QMouseEvent* event)
{
    // Reached for the bare window and for moves its labels pass up. The row labels' own moves
    // never arrive, because eventFilter consumes them; otherwise a row would go dark as soon as it
    // was lit.
    paint_row(highlight_.over_background(), false);
    QDialog::mouseMoveEvent(event);
}

void resultats::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        // On a screen of 1024 by 768, a window 560 by 754 goes to x = 232 and y = 7, frame not
        // counted. Without a primary screen the position is left to Qt.
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
    }
    QDialog::showEvent(event);
    // No row looks lit before the pupil goes to one; Tab goes from "Ok" to the first row.
    ok_->setFocus();
}

void resultats::on_row_clicked(int row)
{
    // Set before accept ends exec(), since show_results reads it as soon as exec() returns.
    chosen_row_ = row;
    hide();
    accept();
}

void resultats::on_print()
{
    auto job = ctx_.services.printers.open_job(windowTitle().trimmed());
    // Without a job nothing is printed and no message is shown; returning before the buttons are
    // hidden leaves the window as it was.
    if (!job)
        return;
    // The window itself is what gets printed, so the buttons are taken off for that time and come
    // back before any message appears.
    print_->hide();
    ok_->hide();
    const bool printed = print_window_on(*this, *job);
    // Called whatever print_window_on returned, so that the job is ended in either case. Joining
    // both calls in one condition could skip this one.
    const bool ended = job->end_document();
    print_->show();
    ok_->show();
    if (!printed || !ended)
        ctx_.services.prompter.inform(u"L'impression n'a pas pu se faire."_s, Icon::Exclamation);
}

void show_results(
    AppContext& context, MainWindowHost& host, const std::function<void(int)>& start_exercise)
{
    resultats window(context, host, host.main_widget());
    window.exec();
    // The exercise starts only after the modal loop has ended. The window is hidden by then but
    // still exists until this function returns.
    if (window.chosen_row() >= 0)
        start_results_row(context, host, window.chosen_row(), start_exercise);
}

// Asks row_start what the row means, given a snapshot of the text and the settings, then carries
// out the answer. It keeps no link to the results window, so it needs only the row's number.
void start_results_row(AppContext& context, MainWindowHost& host, int row,
    const std::function<void(int)>& start_exercise)
{
    ProgramState& state = context.state;
    RowStartInput input;
    input.text = host.display_text();
    input.sentence_count = state.sentence_count;
    input.identical_external_list = state.identical_external_list != 0;
    input.program_dir = state.program_dir;
    const RowStart start = row_start(row, input);
    // Exercise 0 means there is nothing to start, and the function leaves before it has changed
    // any state.
    if (start.exercise == 0)
        return;
    // These two settings are written before the refusal is looked at, so they stay changed even
    // when the start is then refused.
    if (start.sets_launch_mode)
        state.launch_mode = 1;
    if (start.reconstruction_alone)
        state.two_pupils = 0;

    const InterfaceStrings& s = context.strings;
    Prompter& prompter = context.services.prompter;
    // Every refusal shows its message and returns, so only none reaches the start below. With no
    // default case, a compiler can warn about a refusal added later and not handled here.
    switch (start.refusal) {
    case RowRefusal::none:
        break;
    case RowRefusal::no_sentence:
        prompter.inform(s[Str::pas_de_phrase]);
        return;
    case RowRefusal::no_external_list:
        prompter.inform(s[Str::pas_de_fichier_externe], Icon::Exclamation);
        return;
    case RowRefusal::too_few_series:
        prompter.inform(s[Str::pas_assez_de_mots]);
        return;
    case RowRefusal::fewer_than_2_sentences:
        prompter.inform(u"Il faut au moins 2 phrases!"_s);
        return;
    }
    // Calling an empty std::function would throw, so a caller may pass none and still get the
    // settings and messages above.
    if (start_exercise)
        start_exercise(start.exercise);
}

} // namespace dorvel
