/*
 * Draws one pupil's reading speed as a marked bar with its texts, and a whole class as a scatter
 * chart of dots. The panel works out the profile once from the stored speed and hands it to the
 * bar and the text helpers, so mark, figures and sentence agree. The chart computes its geometry
 * once, in its constructor, for a fixed size; painting, tooltips and keys all read that same
 * result. The keys change only the current dot, which choose then announces, shows in a bubble and
 * has repainted.
 */
#include "pupils/ui/reading_profile_view.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// One light colour per band, below CP first; black text reads on each at 12:1 or more.
const QColor band_colours[] = {QColor(235, 235, 235), QColor(253, 226, 200), QColor(253, 243, 192),
    QColor(216, 240, 200), QColor(200, 230, 245), QColor(222, 210, 242)};
const QColor efficient_green(0, 110, 0);
const QColor not_efficient_red(170, 50, 0);
const QColor threshold_red(200, 0, 0);

// A bubble shows the names as written: escaped, one pupil a line.
QString tooltip_of(const QString& text)
{
    // Escaping comes before the line breaks are put in, or the <br> tags would be escaped too and
    // show as text.
    return u"<p style='white-space:pre'>"_s + text.toHtmlEscaped().replace(u"\n"_s, u"<br>"_s)
        + u"</p>"_s;
}

QFont smaller(QFont font, double points)
{
    font.setPointSizeF(points);
    return font;
}

} // namespace

ReadingProfileBar::ReadingProfileBar(
    const ReadingProfile& profile, const QString& description, QWidget* parent)
    : QWidget(parent)
    , profile_(profile)
{
    setObjectName(u"profil_barre"_s);
    setAccessibleName(u"Vitesse de lecture et repères de fin d'année"_s);
    setAccessibleDescription(description);
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(26);
}

// Scales a speed to the bar's current width, the bar's maximum falling on the last pixel. In a bar
// 301 pixels wide, half the maximum gives 150 and the maximum gives 300.
int ReadingProfileBar::x_of(double words_per_minute) const
{
    return static_cast<int>(std::lround(words_per_minute / speed_bar_max_wpm * (width() - 1)));
}

int ReadingProfileBar::norm_x(std::size_t norm) const
{
    return x_of(grade_norms[norm].words_per_minute);
}

int ReadingProfileBar::mark_x() const
{
    // paintEvent takes any negative value as "draw no mark", so an unmeasured pupil is not shown
    // as one who reads at speed 0.
    if (profile_.band == ReadingBand::not_measured)
        return -1;
    return static_cast<int>(
        std::lround(speed_bar_fraction(profile_.words_per_minute) * (width() - 1)));
}

void ReadingProfileBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(smaller(font(), 8));
    const int h = height();
    // Bands: [0, CP), [CP, CE1), ... [CM2, the bar's end].
    for (std::size_t band = 0; band <= grade_norms.size(); ++band) {
        // The loop makes one pass more than there are norms, so band_colours must hold one entry
        // more than grade_norms. Each band ends where the next begins, which leaves no gap: the
        // first starts at 0 and the last runs to the full width.
        const int left = band == 0 ? 0 : norm_x(band - 1);
        const int right = band == grade_norms.size() ? width() : norm_x(band);
        const QRect r(left, 0, right - left, h);
        painter.fillRect(r, band_colours[band]);
        painter.setPen(Qt::black);
        const QString name
            = band == 0 ? u"avant CP"_s : QString::fromUtf16(grade_norms[band - 1].grade);
        painter.drawText(r.adjusted(2, 0, -1, 0), Qt::AlignCenter, name);
        if (band > 0) {
            painter.setPen(QPen(QColor(90, 90, 90), 1));
            painter.drawLine(left, 0, left, h);
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    // An outline one pixel thick reaches one pixel past the size given to drawRect, so width() - 1
    // and h - 1 keep it inside the widget.
    painter.drawRect(0, 0, width() - 1, h - 1);
    // Drawn after the bands and the border so that neither covers the mark. Antialiasing starts
    // only here, for the slanted edges, and leaves the band edges sharp.
    if (const int at = mark_x(); at >= 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 128));
        // This tests the speed itself, not the position, so a speed exactly at the maximum still
        // gets the ordinary mark. In a bar 360 pixels wide the arrow's tip is at x = 357 and its
        // base at 345.
        if (profile_.words_per_minute > speed_bar_max_wpm) {
            // Faster than the bar: an arrow pointing out of its end.
            const int x = width() - 3;
            painter.drawPolygon(
                QPolygon({QPoint(x - 12, 3), QPoint(x, h / 2), QPoint(x - 12, h - 3)}));
        } else {
            // The mark: a thick dark line with a triangle at each end, seen on every band.
            const int x = std::clamp(at, 6, width() - 7);
            // x is held 6 pixels from the left edge and 7 from the right so that both triangles, 6
            // pixels to each side, stay whole. In a bar 360 wide, speed 0 is marked at 6 and the
            // furthest mark stands at 353.
            painter.setPen(QPen(QColor(0, 0, 128), 3));
            painter.drawLine(x, 0, x, h);
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(QPolygon({QPoint(x - 6, 0), QPoint(x + 6, 0), QPoint(x, 7)}));
            painter.drawPolygon(QPolygon({QPoint(x - 6, h), QPoint(x + 6, h), QPoint(x, h - 7)}));
        }
    }
    // The widget paints itself entirely, so the sign that Tab has reached it has to be drawn here,
    // just inside the border.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(1, 1, width() - 3, h - 3);
    }
}

ReadingProfilePanel::ReadingProfilePanel(const QString& pupil_name, std::int32_t stored_speed,
    std::int32_t comprehension, QWidget* parent)
    : QWidget(parent)
    , profile_(reading_profile(stored_speed))
{
    setObjectName(u"profil_lecture"_s);
    setAccessibleName(u"Profil de lecture"_s);
    // profile_ is already set by the initialiser list. The sentence is built once and used twice,
    // in the bar's description for screen readers and in the label, so both say the same.
    const QString sentence = profile_sentence(pupil_name, profile_);
    auto* bar = new ReadingProfileBar(profile_, speed_text(profile_) + u". "_s + sentence, this);

    // A pupil's name is shown as written, never read as markup.
    const auto plain = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto* speed = plain(speed_text(profile_));
    speed->setObjectName(u"profil_vitesse"_s);
    auto* understood = plain(comprehension_text(comprehension));
    understood->setObjectName(u"profil_comprehension"_s);
    understood->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* said = plain(sentence);
    said->setObjectName(u"profil_phrase"_s);
    QFont bold = said->font();
    bold.setBold(true);
    said->setFont(bold);
    said->setWordWrap(true); // the note of a speed past 30000 takes a second line
    said->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    layout->addWidget(bar, 0, 0, 1, 2);
    layout->addWidget(speed, 1, 0);
    layout->addWidget(understood, 1, 1);
    layout->addWidget(said, 2, 0, 1, 2);
    // Matches the minimum height the bar sets for itself. Spare height goes to the sentence's row
    // and spare width to the speed's column, so the bar is not stretched downwards.
    layout->setRowMinimumHeight(0, 26);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);
}

int ReadingProfilePanel::height_for(int width) const
{
    // The word-wrapped sentence makes the layout's height depend on its width, so the plain size
    // hint is only the fallback for a layout without that dependence.
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                         : layout()->totalSizeHint().height();
}

namespace {

// The plot inside the chart: room on the left for the percentages, above for the grade
// names, below for the speeds, the axis' name and the legend.
QRectF plot_of(int width, int height)
{
    // For the 360 by 310 chart this gives a plot 306 wide and 196 high, with its right edge at 346
    // and its bottom at 226.
    return QRectF(40, 30, width - 40 - 14, height - 30 - 84);
}

} // namespace

// The dots, norms and threshold are placed for chart_width by chart_height, before the widget has
// a size. The size is then fixed to the same two constants; a resizable chart would need chart_
// computed again.
ClassChartView::ClassChartView(const QList<PupilRecord>& records, QWidget* parent)
    : QWidget(parent)
    , chart_(class_chart(records, plot_of(chart_width, chart_height)))
{
    setObjectName(u"graphique_classe"_s);
    setAccessibleName(u"Graphique de la classe : vitesse et compréhension"_s);
    setAccessibleDescription(chart_.dots.isEmpty()
            ? class_chart_note(chart_)
            : u"Les flèches passent d'un élève à l'autre."_s);
    setFixedSize(chart_width, chart_height);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ClassChartView::choose(int dot)
{
    // Returning here also protects the clamp below, whose upper bound would be -1 for an empty
    // chart.
    if (chart_.dots.isEmpty())
        return;
    // The ends stop the movement instead of wrapping round: with 5 dots, Right on dot 4 asks for 5
    // and stays on 4, showing its bubble again.
    current_ = std::clamp(dot, 0, static_cast<int>(chart_.dots.size()) - 1);
    const ClassDot& d = chart_.dots[current_];
    setAccessibleDescription(dot_text(d));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    QToolTip::showText(mapToGlobal(d.at.toPoint()), tooltip_of(dot_text(d)), this);
    update();
}

void ClassChartView::keyPressEvent(QKeyEvent* event)
{
    // This is -1 when there are no dots, which does no harm because choose returns before using
    // it.
    const int last = static_cast<int>(chart_.dots.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // While no dot is chosen, any arrow goes to the first one; otherwise choose limits the
        // result.
        choose(current_ < 0 ? 0 : current_ + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        choose(current_ < 0 ? 0 : current_ - 1);
        break;
    case Qt::Key_Home:
        choose(0);
        break;
    case Qt::Key_End:
        choose(last);
        break;
    default:
        // Keys not used here go to the base class and skip the accept below, so the dialog around
        // the chart can still act on them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool ClassChartView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = dots_under(chart_, help->pos(), 6);
        // Away from the dots the old bubble is taken down, and the ignored event lets Qt offer the
        // tooltip request to the parent widget.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tooltip_of(text), this);
        }
        return true;
    }
    return QWidget::event(event);
}

void ClassChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = chart_.plot;
    const QFont small = smaller(font(), 8);
    painter.setFont(small);

    // Grade norms, their names above the plot on two rows so CM1 and CM2 never meet.
    for (std::size_t i = 0; i < grade_norms.size(); ++i) {
        const double x = chart_.norm_x[i];
        painter.setPen(QPen(QColor(110, 110, 110), 1, Qt::DotLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(Qt::black);
        // Even norms take the lower row and odd ones the upper: with the plot's top at 30, the
        // names start at y = 16 and y = 4.
        const double y = i % 2 == 0 ? plot.top() - 14 : plot.top() - 26;
        painter.drawText(
            QRectF(x - 20, y, 40, 13), Qt::AlignCenter, QString::fromUtf16(grade_norms[i].grade));
    }

    // Axes, percentages and speeds.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int percent = 0; percent <= 100; percent += 25) {
        // Pixels count downwards, so the share is taken off the bottom edge. With the bottom at
        // 226 and a height of 196, 25 % lies at 177 and 100 % at 30.
        const double y = plot.bottom() - percent / 100.0 * plot.height();
        painter.drawLine(QPointF(plot.left() - 3, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(0, y - 7, plot.left() - 5, 14), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(percent) + u" %"_s);
    }
    // Keeps the figures apart: a maximum of 200 gives five marks, 0 to 200 by 50, and 300 gives
    // four, 0 to 300 by 100.
    const int step = chart_.max_wpm <= 200 ? 50 : 100;
    for (int wpm = 0; wpm <= chart_.max_wpm; wpm += step) {
        // max_wpm must be above 0, since it divides here; the cast keeps the division from
        // dropping its fraction.
        const double x = plot.left() + double(wpm) / chart_.max_wpm * plot.width();
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        painter.drawText(
            QRectF(x - 20, plot.bottom() + 3, 40, 14), Qt::AlignCenter, QString::number(wpm));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 17, plot.width(), 14), Qt::AlignRight,
        u"vitesse en mots/minute"_s);
    painter.drawText(QRectF(2, 0, 200, 14), Qt::AlignLeft, u"compréhension"_s);

    // The efficiency threshold.
    QPainterPath curve;
    // The points are joined into one path so that the dashes run on evenly from one segment to the
    // next. An empty threshold draws nothing.
    for (qsizetype k = 0; k < chart_.threshold.size(); ++k) {
        if (k == 0)
            curve.moveTo(chart_.threshold[k]);
        else
            curve.lineTo(chart_.threshold[k]);
    }
    painter.setPen(QPen(threshold_red, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    // The dots.
    for (qsizetype i = 0; i < chart_.dots.size(); ++i) {
        // Painted after the curve and the axes so that the dots lie over them. Filled against
        // hollow tells the two kinds apart without relying on colour, and the white centre hides
        // any line beneath.
        const ClassDot& dot = chart_.dots[i];
        if (dot.efficient) {
            painter.setPen(QPen(efficient_green, 1));
            painter.setBrush(efficient_green);
        } else {
            painter.setPen(QPen(not_efficient_red, 2));
            painter.setBrush(Qt::white);
        }
        painter.drawEllipse(dot.at, 4.5, 4.5);
        // current_ is an index into the same list, and its starting value of -1 matches no dot.
        if (i == current_) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawEllipse(dot.at, 8, 8);
        }
    }

    // The legend, on two rows: the two dots, then the threshold.
    const QFontMetricsF metrics(small);
    const double row1 = plot.bottom() + 36;
    const double row2 = row1 + 16;
    // Returns the x where the next legend entry may begin, 16 pixels after the text. The first row
    // uses this to set its second dot behind words of any length.
    const auto legend_text = [&](double x, double y, const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, y, metrics.horizontalAdvance(text) + 2, 14),
            Qt::AlignLeft | Qt::AlignVCenter, text);
        return x + metrics.horizontalAdvance(text) + 16;
    };
    double x = plot.left();
    painter.setPen(QPen(efficient_green, 1));
    painter.setBrush(efficient_green);
    painter.drawEllipse(QPointF(x + 4, row1 + 7), 4.5, 4.5);
    x = legend_text(x + 12, row1, u"lecteur efficace"_s);
    painter.setPen(QPen(not_efficient_red, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(x + 4, row1 + 7), 4.5, 4.5);
    legend_text(x + 12, row1, u"pas encore efficace"_s);
    painter.setPen(QPen(threshold_red, 2, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), row2 + 7), QPointF(plot.left() + 24, row2 + 7));
    legend_text(plot.left() + 30, row2, u"seuil d'efficacité : 42"_s);

    // Drawn last, around the whole widget, so nothing painted above can cover the focus sign.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace dorvel
