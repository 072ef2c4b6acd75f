#pragma once
// The one place that gives the font of every text a pupil reads: the main text box, the
// exercises' texts and drawn words, labels, cards and hint lists. A window never names a
// font family: it asks reading_font() (or arial(), window_look.h, which is the same font)
// at the size it wants, and measures its layout with that font.
//
// The reading display in force is the station's (core/reading_display.h), set once by
// Dorvel32's main from affichage.dat and again when "Affichage" is confirmed; the application's
// font follows it, so a control without a font of its own reads in it too. A face that is
// not installed on the station is never used: the usual font stays.

#include "core/reading_display.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class QFontMetricsF;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

namespace dorvel {

// The display in force (the usual one until set_reading_display).
const ReadingDisplay& reading_display();
// Makes display the one in force and gives the application its font (at the application's
// own size), so every window opened after it reads in it.
void set_reading_display(const ReadingDisplay& display);

// The family of a face ("Arial", "OpenDyslexic", "Andika"), its name in the "Affichage"
// window, the Debian package that installs it, and whether this station has it.
QString reading_face_family(ReadingFace face);
QString reading_face_caption(ReadingFace face);
QString reading_face_package(ReadingFace face);
bool reading_face_installed(ReadingFace face);
// Where whether a family is installed comes from: Qt's font database, or a test's own
// (an empty function gives Qt's back).
void set_family_check(std::function<bool(const QString& family)> check);

// The face in force as it draws: the chosen one when it is installed, the usual one otherwise.
ReadingFace reading_face_in_force();

// The reading font at points: the face in force, with the more open letter and word spacing
// of the reading faces.
QFont reading_font(double points, bool bold = false);
// The same with face in place of the one in force (the usual font when it is missing).
QFont face_font(ReadingFace face, double points, bool bold = false);

// How much taller than the font's own a line of reading text is (1 with the usual face), and
// the distance from one drawn line to the next for a font, for windows that place lines.
double reading_line_factor();
double reading_line_spacing(const QFontMetricsF& metrics);

// A rich text box's lines at the reading line height (its block formats, as they stand).
void use_reading_line_height(QTextDocument& document);

// The reading ruler on a text box: while the display in force has it, the line under the
// pointer is lit in pale yellow. Attached once when the box is made; it follows the setting
// in force at each move of the pointer.
void attach_reading_ruler(QPlainTextEdit& box);
// For a widget that draws its own lines: the index of the line the ruler lights with the
// pointer at pointer_y (-1 when none is under it, the pointer is away, or the ruler is not
// chosen), given each line's top and their height in pixels.
int ruler_line(const QList<double>& line_tops, double line_height, int pointer_y);
// The pale yellow of the ruler, under black text (windows that draw their lines use it too).
QColor reading_ruler_colour();
void attach_reading_ruler(QTextEdit& box);

} // namespace dorvel
