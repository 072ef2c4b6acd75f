#pragma once
// What the exercises where the pupil types the words of the text in boxes share (the cloze,
// the tool words): the text to read before the start, the button "Mot suivant", and
// AnswerBoxes, the drawn text with its boxes. Each window keeps its own rules, names and
// captions; the boxes are set up, placed, painted and widened here only.

#include "exercises/frame/box_layout.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRect;
class QScrollArea;
class QWidget;

namespace dorvel {

class ExerciseFrame;
class TextCanvas;

// "Texte1": the text to read before the start, read-only in the exercise's font, with the
// reading ruler; a right or middle click on it is refused.
QPlainTextEdit* add_reading_text(ExerciseFrame& window, const QString& text);

// "Commande2", "Mot suivant": the default button that answers the current box, hidden until
// the start; it never takes the focus from the typing.
QPushButton* add_next_word_button(ExerciseFrame& window, std::function<void()> next_word);

// After a dialog of its own the window takes the keyboard again, so that the pupil goes on
// typing without a click.
void take_keys_back(QWidget& window);

// The text drawn at the start in the scrolling area "defilement" (on a TextCanvas "dessin"),
// with the answer boxes "Etiquette10", "Etiquette11"... as the canvas's children: grey while
// they wait, yellow while current, and what the window paints them once answered.
class AnswerBoxes {
public:
    // count boxes named accessible_name + 1, + 2...; the area is hidden until draw.
    AnswerBoxes(QWidget* window, int count, const QString& accessible_name, const QFont& font);

    QScrollArea* area() const { return scroll_; }
    TextCanvas* canvas() const { return canvas_; }
    QLabel* box(int index) const { return boxes_.value(index); }
    qsizetype count() const { return boxes_.size(); }

    // The area over room, the canvas at least as wide as it.
    void place(const QRect& room);
    // The start: the layout drawn in font, its first used boxes placed over their words,
    // empty and grey, the others hidden; the area shown below the window's controls.
    void draw(const QFont& font, const BoxedText& layout, qsizetype used);
    // Shows the used boxes.
    void show_used(qsizetype used);
    void paint(int index, const QColor& background, const QColor& text, const QFont& font);
    // The current box: yellow, with its text, scrolled into sight.
    void show_current(int index, const QString& text, const QFont& font);
    // A box is as wide as its word; a longer text (accent keys, a clicked hint) widens it so
    // that the pupil sees all of it.
    void set_text(int index, const QString& text);
    // The drawing gone and every box hidden.
    void clear();

private:
    QScrollArea* scroll_ = nullptr;
    TextCanvas* canvas_ = nullptr;
    QList<QLabel*> boxes_;
    QList<QRectF> places_; // the boxes in points
};

} // namespace dorvel
