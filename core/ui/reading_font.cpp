/*
 * Keeps one reading display for the whole program and derives from it the fonts, line heights and
 * ruler that windows ask for. set_reading_display stores it and refreshes the application's font;
 * the other functions read it afresh at each call. The choice of face passes through
 * reading_face_installed, which turns a missing face into the usual one. The ruler is an event
 * filter on a text box's viewport that looks up the setting at each pointer move.
 */
#include "core/ui/reading_font.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ReadingDisplay& in_force()
{
    static ReadingDisplay display;
    return display;
}

// The application's font before any reading face was given to it.
std::optional<QFont>& base_application_font()
{
    static std::optional<QFont> font;
    return font;
}

// The spacing of the reading faces: letters 8 % further apart, a third of an em more between
// words, lines half as tall again.
constexpr double letter_spacing_percent = 108;
constexpr double word_spacing_em = 0.33;
constexpr double reading_line_height = 1.5;

// At 12 points an em is 16 pixels, so words stand 5.28 pixels further apart. The 96 dots per inch
// are fixed here, not asked of the screen.
void open_spacing(QFont& font, double points)
{
    font.setLetterSpacing(QFont::PercentageSpacing, letter_spacing_percent);
    // Word spacing is in pixels: an em is points x 96 / 72 of them.
    font.setWordSpacing(points * 96.0 / 72.0 * word_spacing_em);
}

// Lights the line under the pointer of a text box while the ruler is in force.
template <typename Box> class ReadingRuler : public QObject {
public:
    explicit ReadingRuler(Box& box)
        : QObject(&box)
        , box_(&box)
        , viewport_(box.viewport())
    {
        // Without tracking, Qt sends moves only while a button is held. The filter sits on the
        // viewport because that is the widget that receives a scroll area's mouse events.
        box.viewport()->setMouseTracking(true);
        box.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The box is only touched for the pointer's moves and its leaving: the events a box
        // gets while it is being destroyed are neither.
        const QEvent::Type type = event->type();
        if (watched != viewport_ || (type != QEvent::MouseMove && type != QEvent::Leave))
            return false;
        // A ruler switched off while a line is lit goes out at the next move, through clear().
        if (type == QEvent::MouseMove && reading_display().ruler)
            light(static_cast<QMouseEvent*>(event)->position().toPoint());
        else
            clear();
        // The event is only observed: the box still gets it for selecting and scrolling.
        return false;
    }

private:
    void light(QPoint at)
    {
        QTextEdit::ExtraSelection line;
        line.cursor = box_->cursorForPosition(at);
        line.cursor.clearSelection();
        line.format.setBackground(reading_ruler_colour());
        // With an empty selection, this property makes Qt paint the whole line the cursor is on.
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        // Replaces the box's whole list of extra selections, so any others set on the same box are
        // lost.
        box_->setExtraSelections({line});
        lit_ = true;
    }
    void clear()
    {
        // Leaves the box's extra selections alone unless the ruler has lit a line itself.
        if (!lit_)
            return;
        box_->setExtraSelections({});
        lit_ = false;
    }

    // The ruler is the box's child: it never outlives it.
    Box* box_;
    QObject* viewport_;
    bool lit_ = false;
};

std::function<bool(const QString&)>& family_check()
{
    static std::function<bool(const QString&)> check;
    return check;
}

} // namespace

void set_family_check(std::function<bool(const QString& family)> check)
{
    family_check() = std::move(check);
}

const ReadingDisplay& reading_display()
{
    return in_force();
}

void set_reading_display(const ReadingDisplay& display)
{
    in_force() = display;
    // Without a QApplication the display is stored and no font is touched.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    // Captured once, before the first setFont below. Taken again on a later call, it could be a
    // reading face, and the usual face would no longer bring the original font back.
    std::optional<QFont>& base = base_application_font();
    if (!base)
        base = QApplication::font();
    if (reading_face_in_force() == ReadingFace::usual) {
        QApplication::setFont(*base);
        return;
    }
    // pointSizeF is -1 for a font sized in pixels; 10 points stand in then.
    const double points = base->pointSizeF() > 0 ? base->pointSizeF() : 10;
    QFont font = reading_font(points, base->bold());
    QApplication::setFont(font);
}

QString reading_face_family(ReadingFace face)
{
    switch (face) {
    case ReadingFace::open_dyslexic:
        return u"OpenDyslexic"_s;
    case ReadingFace::andika:
        return u"Andika"_s;
    case ReadingFace::usual:
        break;
    }
    return u"Arial"_s;
}

QString reading_face_caption(ReadingFace face)
{
    switch (face) {
    case ReadingFace::open_dyslexic:
        return u"OpenDyslexic, pour les lecteurs dyslexiques"_s;
    case ReadingFace::andika:
        return u"Andika, pour les lecteurs débutants"_s;
    case ReadingFace::usual:
        break;
    }
    return u"Police habituelle"_s;
}

QString reading_face_package(ReadingFace face)
{
    switch (face) {
    case ReadingFace::open_dyslexic:
        return u"fonts-opendyslexic"_s;
    case ReadingFace::andika:
        return u"fonts-sil-andika"_s;
    case ReadingFace::usual:
        break;
    }
    return {};
}

bool reading_face_installed(ReadingFace face)
{
    // The usual face counts as installed without a look-up, so the fallback always ends there.
    if (face == ReadingFace::usual)
        return true;
    // Asked before the application test, so a replacement check also answers without an
    // application.
    if (family_check())
        return family_check()(reading_face_family(face));
    if (QCoreApplication::instance() == nullptr)
        return false;
    // The family itself, not a substitute fontconfig would give for its name.
    return QFontDatabase::families().contains(reading_face_family(face), Qt::CaseInsensitive);
}

ReadingFace reading_face_in_force()
{
    const ReadingFace face = reading_display().face;
    return reading_face_installed(face) ? face : ReadingFace::usual;
}

QFont reading_font(double points, bool bold)
{
    return face_font(reading_face_in_force(), points, bold);
}

QFont face_font(ReadingFace face, double points, bool bold)
{
    // The fallback comes before the family and spacing are chosen, so a missing face leaves no
    // wide spacing on the usual font.
    if (!reading_face_installed(face))
        face = ReadingFace::usual;
    QFont font(reading_face_family(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    if (face == ReadingFace::usual) {
        // Set, so that a control's font never takes the spacing of the application's.
        font.setLetterSpacing(QFont::PercentageSpacing, 100);
        font.setWordSpacing(0);
    } else {
        open_spacing(font, points);
    }
    return font;
}

double reading_line_factor()
{
    return reading_face_in_force() == ReadingFace::usual ? 1.0 : reading_line_height;
}

// With a reading face, a font whose lines are 20 pixels apart gives 30.
double reading_line_spacing(const QFontMetricsF& metrics)
{
    return metrics.lineSpacing() * reading_line_factor();
}

void use_reading_line_height(QTextDocument& document)
{
    const double factor = reading_line_factor();
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    // The exact comparison holds because reading_line_factor returns the literal 1.0 for the usual
    // face. Setting single height, rather than nothing, undoes an earlier proportional height.
    if (factor == 1.0)
        format.setLineHeight(100, QTextBlockFormat::SingleHeight);
    else
        format.setLineHeight(factor * 100, QTextBlockFormat::ProportionalHeight);
    // Merging changes the line height alone and keeps each block's other settings, such as
    // alignment.
    cursor.mergeBlockFormat(format);
}

int ruler_line(const QList<double>& line_tops, double line_height, int pointer_y)
{
    if (!reading_display().ruler || pointer_y < 0)
        return -1;
    for (qsizetype k = 0; k < line_tops.size(); ++k)
        if (pointer_y >= line_tops.at(k) - 2 && pointer_y < line_tops.at(k) + line_height + 2)
            return static_cast<int>(k);
    return -1;
}

QColor reading_ruler_colour()
{
    return QColor(0xff, 0xf4, 0xb0);
}

void attach_reading_ruler(QPlainTextEdit& box)
{
    // Not kept or deleted here: the box is the ruler's parent and destroys it.
    new ReadingRuler<QPlainTextEdit>(box);
}

void attach_reading_ruler(QTextEdit& box)
{
    new ReadingRuler<QTextEdit>(box);
}

} // namespace dorvel
