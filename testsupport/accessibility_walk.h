#pragma once
// What a screen reader and a keyboard find in a window, checked on the window as it shows:
// its accessible tree walked from the window's interface (Qt's, or ours for the text views
// and the strip), and its controls as drawn. Every window of the programs has one line in
// the table of shell/tests/ui/accessibility_ui_test.cpp, which opens it and walks it.
//
// The rules, each fault one line naming the control by its object name:
//   - every control a user reaches (focusable, or clickable: a button, a box, a list, a
//     menu item, anything under a pointing hand) has a French name: not empty, not an
//     object name ("Command1", "saisie_mp"), not one of the English words Qt or a
//     programmer leaves behind ("Cancel", "Open"...);
//   - no two controls under one parent share a name;
//   - a box or list named by a label has that label as its buddy (setBuddy), and one
//     that has no buddy has a name of its own;
//   - a button the keyboard cannot focus has a shortcut, or a description saying its key;
//   - text on a control, as drawn, stands out from its background by 4.5:1 at least;
//   - where pupils read (pupils_read), text is 10 points at least.
// Every check of names and keyboard paths of the tests is here; geometry is layout_check.h's.

#include <QString>
#include <QStringList>

class QWidget;

namespace dorvel::test {

struct WalkRules {
    bool pupils_read = false; // labels, buttons and lists at 10 points at least
};

// The faults of the shown widget root (a window, or a part of one such as an MDI child)
// and of everything in it; empty when there are none.
QStringList accessibility_faults(QWidget& root, WalkRules rules = {});

// The controls of window (see layout_check.h) and its other widgets the keyboard reaches
// whose name (their accessible name or, without one, the caption of a label or a button)
// holds no letter: none, blanks, or digits only. A quick check a window's own tests make in
// each of its states; the walk above is the whole one.
QStringList unnamed_controls(const QWidget* window);

// Walks the next modal window once it shows (see modal.h), adds its faults, prefixed with
// its object name, to faults, then closes it as Escape would.
void walk_next_modal(QStringList& faults, WalkRules rules = {});

// The contrast of the text on a control as the window draws it: its most frequent colour
// (the background) against the colour farthest from it (the text). 21 for a control
// outside its window's picture.
double drawn_contrast(QWidget& control);

} // namespace dorvel::test
