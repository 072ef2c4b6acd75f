/*
 * Builds the controls for typing words into a drawn text and keeps the boxes in step with the
 * drawing. The AnswerBoxes constructor makes all its labels hidden; draw then sizes the canvas,
 * stores the word places in points and sets the boxes over them, and show_used reveals them. While
 * the pupil types, show_current and set_text restyle and widen single boxes, using the places
 * stored by draw, so draw must come first. clear hides the boxes but keeps them for the next draw.
 */
#include "exercises/frame/ui/answer_boxes.h"

#include "core/ui/reading_font.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/frame/ui/text_canvas.h"
#include "text/text_display.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The light grey of a box waiting for its answer.
const QColor box_grey {0xE0, 0xE0, 0xE0};

} // namespace

QPlainTextEdit* add_reading_text(ExerciseFrame& window, const QString& text)
{
    auto* box = new QPlainTextEdit(&window);
    attach_reading_ruler(*box);
    box->setObjectName(u"Texte1"_s);
    box->setAccessibleName(u"Texte à lire"_s);
    box->setFrameShape(QFrame::NoFrame);
    box->setReadOnly(true);
    box->setFont(window.text_font());
    box->setPlainText(display_form(text));
    box->viewport()->setCursor(Qt::ArrowCursor);
    window.protect_text_box(box);
    return box;
}

QPushButton* add_next_word_button(ExerciseFrame& window, std::function<void()> next_word)
{
    const QString& caption = window.text(Str::mot_suivant);
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(u"Commande2"_s);
    button->setAccessibleName(caption);
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefault(true);
    button->hide();
    // The window is the connection's context, so next_word is no longer called once the window is
    // gone.
    QObject::connect(button, &QPushButton::clicked, &window, std::move(next_word));
    return button;
}

void take_keys_back(QWidget& window)
{
    // A widget gets key presses only while its top-level window is active, so that one is
    // activated first when the exercise is a child of it.
    if (QWidget* top = window.window(); top != nullptr && top != &window)
        top->activateWindow();
    window.setFocus();
}

AnswerBoxes::AnswerBoxes(
    QWidget* window, int count, const QString& accessible_name, const QFont& font)
{
    scroll_ = new QScrollArea(window);
    scroll_->setObjectName(u"defilement"_s);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas_ = new TextCanvas;
    // The scroll area takes ownership of the canvas. As it is not resizable by the area, its size
    // comes from place and draw alone.
    scroll_->setWidget(canvas_);
    scroll_->setWidgetResizable(false);
    scroll_->viewport()->setAutoFillBackground(true);
    scroll_->viewport()->setPalette(canvas_->palette());
    scroll_->hide();

    for (int k = 0; k < count; ++k) {
        auto* box = new QLabel(canvas_);
        box->setObjectName(u"Etiquette1"_s + QString::number(k));
        box->setAccessibleName(accessible_name + QString::number(k + 1));
        box->setAlignment(Qt::AlignCenter);
        box->setAutoFillBackground(true);
        boxes_.append(box);
        // paint looks the box up by index, so the box must be in the list already.
        paint(k, box_grey, palette_colour(0), font);
        box->hide();
    }
}

void AnswerBoxes::place(const QRect& room)
{
    scroll_->setGeometry(room);
    // The canvas grows with the area but does not shrink with it: after a room 400 wide, one of
    // 300 leaves it at 400 until the next draw.
    canvas_->resize(std::max(scroll_->viewport()->width(), canvas_->width()), canvas_->height());
}

void AnswerBoxes::draw(const QFont& font, const BoxedText& layout, qsizetype used)
{
    // Pixels per point: at 96 dpi this is 96 / 72, so 72 points become 96 pixels.
    const double scale = canvas_->logicalDpiY() / 72.0;
    canvas_->set_drawing(font, layout.texts, scale);
    canvas_->resize(std::max(scroll_->viewport()->width(),
                        static_cast<int>((box_layout_right + box_layout_left) * scale) + 8),
        static_cast<int>(layout.height * scale) + 2 * TextCanvas::top_margin);
    places_ = layout.boxes;
    for (int k = 0; k < boxes_.size(); ++k) {
        QLabel* box = boxes_.at(k);
        if (k >= used) {
            box->hide();
            continue;
        }
        box->setGeometry(canvas_->to_pixels(places_.value(k)));
        // Set directly, not through set_text, so that the box keeps exactly the width of its word.
        box->setText(QString());
        paint(k, box_grey, palette_colour(0), font);
    }
    scroll_->show();
    scroll_->lower();
}

void AnswerBoxes::show_used(qsizetype used)
{
    // The bound keeps a text with more words to find than boxes in range: with 12 boxes and 20
    // used, 12 are shown.
    for (qsizetype k = 0; k < std::min(used, boxes_.size()); ++k)
        boxes_.at(k)->show();
}

void AnswerBoxes::paint(int index, const QColor& background, const QColor& text, const QFont& font)
{
    QLabel* box = boxes_.at(index);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    box->setPalette(p);
    box->setFont(font);
}

void AnswerBoxes::show_current(int index, const QString& text, const QFont& font)
{
    // Painted first because set_text measures the text in the box's own font, which paint sets.
    paint(index, palette_colour(14), palette_colour(0), font);
    set_text(index, text);
    scroll_->ensureWidgetVisible(boxes_.at(index), 0, 20);
}

void AnswerBoxes::set_text(int index, const QString& text)
{
    QLabel* box = boxes_.at(index);
    box->setText(text);
    const int needed
        = static_cast<int>(std::ceil(QFontMetricsF(box->font(), box).horizontalAdvance(text)));
    // Measured from the stored place, not from the present width, so a box narrows again: with a
    // word 50 wide, a text needing 61.2 gives 62, and a following one of 40 goes back to 50.
    const int natural = canvas_->to_pixels(places_.value(index)).width();
    box->resize(std::max(natural, needed), box->height());
    // A widened box may reach over its neighbour, so it goes on top.
    box->raise();
}

void AnswerBoxes::clear()
{
    canvas_->clear_drawing();
    for (QLabel* box : std::as_const(boxes_))
        box->hide();
}

} // namespace dorvel
