#pragma once
// Window tests: the layout of a window as a pupil sees it, one function per kind of fault.
// Every geometry check of the tests is here; names and keyboard paths are the accessibility
// walk's (accessibility_walk.h). A window joins with one line,
// `test::expect_sound_layout(window);`, in each state worth seeing (loaded, started, over),
// and is checked at the design size of the frame and at larger ones.
//
// A control is a button, a label that shows something (text, picture or animation), a text
// box, a combo or spin box, a list or any scrolled area; the parts of a combo box, a spin box
// or a button are not controls of their own. A piece of the window is one of its controls at
// any depth, or any visible direct child of the window (a panel too). A label with neither
// text nor picture is a backdrop (the grey band, the cover) and is no piece.
//
// Each fault is one line naming the piece by its object name (its class without one), its
// caption and its place in the window.
//
// With DORVEL_LAYOUT_GRABS set to a folder, every checked state is also saved there as a
// picture ("<window>-<width>x<height>-<n>.png"), to be looked at.

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace dorvel::test {

// The design size of the exercise windows: the size the program's frame opens with.
inline constexpr int design_width = 634;
inline constexpr int design_height = 472;

// The design size, then larger screens.
inline const QList<QSize> design_and_larger_sizes {
    {design_width, design_height}, {800, 600}, {1280, 1024}};

// The widgets of window meant to lie under or over the others (a band, a cover), which may
// overlap anything.
using Behind = QList<const QWidget*>;

// Every two pieces of window whose shown parts cross (each clipped by the widgets around it,
// so a word scrolled out of its area counts for nothing), leaving out a piece and what it
// holds, the pieces in behind, and a plain frame drawn around a piece lying wholly inside it.
QStringList overlapping_controls(const QWidget* window, const Behind& behind = {});

// The visible direct children of window that reach past its edges.
QStringList controls_past_edge(const QWidget* window);

// The captions (labels, buttons, check boxes and radio buttons) at any depth of window whose
// text needs more room than the control has: its geometry against its font's metrics.
QStringList cut_captions(const QWidget* window);

// All three above.
QStringList layout_faults(const QWidget* window, const Behind& behind = {});

// With DORVEL_LAYOUT_GRABS set, saves the window's top-level window there as a picture.
void save_layout_grab(QWidget* window);

// Sizes the window's top-level window (the frame, for an exercise) at each size, lets the
// window settle, and expects no layout fault at any; the top-level size is restored after.
void expect_sound_layout(QWidget* window, const QList<QSize>& sizes = design_and_larger_sizes,
    const Behind& behind = {});

} // namespace dorvel::test
