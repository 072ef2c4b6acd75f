#pragma once
// What the windows that talk to the pupil share: placed in the middle of their screen,
// texts in Arial, and large coloured buttons.

#include <QColor>
#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace dorvel {

// Moves the window to the middle of the available area of its screen (the primary
// screen while it has none).
void centre_on_screen(QWidget& window);

// The program's font at this size in points: the reading font in force (reading_font(),
// core/ui/reading_font.h), which is Arial (a sans-serif font where Arial is missing) unless
// the station's "Affichage" chose a reading face.
QFont arial(double points, bool bold = false);

// Text a user typed (a pupil's or a group's name) as part of a menu item's or a button's
// caption: each "&" doubled, so that it shows as itself instead of marking the next letter
// as a keyboard shortcut ("Léo&Zoé" is not "LéoZoé" with the Z underlined).
QString literal_caption(const QString& user_text);

// A large rounded button in one colour, easy to hit for a small hand. Its white caption
// stays readable: the colour is darkened as far as a contrast of 4.5:1 needs, and so is
// the lighter colour under the pointer.
void paint_button(QPushButton& button, const QColor& colour, int points = 12);

// The contrast of two colours as the accessibility guidelines measure it, from 1 (the
// same) to 21 (black on white); text that children read needs 4.5 at least.
double contrast_ratio(const QColor& a, const QColor& b);
inline constexpr double readable_contrast = 4.5;

// The colour itself, or darkened until white on it reaches readable_contrast.
QColor under_white_text(const QColor& colour);

// A text colour as drawn on that background: itself, or a darker shade of it (a lighter
// one on a dark background) that reaches readable_contrast. Colours that say something
// (a right answer in green, a wrong one in red) keep their hue.
QColor readable_on(const QColor& text, const QColor& background);

} // namespace dorvel
