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

// Arial (a sans-serif font where Arial is missing) at this size in points.
QFont arial(double points, bool bold = false);

// Text a user typed (a pupil's or a group's name) as part of a menu item's or a button's
// caption: each "&" doubled, so that it shows as itself instead of marking the next letter
// as a keyboard shortcut ("Léo&Zoé" is not "LéoZoé" with the Z underlined).
QString literal_caption(const QString& user_text);

// A large rounded button in one colour, easy to hit for a small hand.
void paint_button(QPushButton& button, const QColor& colour, int points = 12);

} // namespace dorvel
