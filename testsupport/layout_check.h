#pragma once
// Window tests: the layout of a window as a pupil sees it. No two visible controls of the
// window overlap, none reaches past its edges, and no caption is cut. A window joins with
// one line, `test::expect_sound_layout(window);`, in each state worth seeing (loaded,
// started, over), and is checked at the design size of the frame and at larger ones.
//
// With DORVEL_LAYOUT_GRABS set to a folder, every checked state is also saved there as a
// picture ("<window>-<width>x<height>-<n>.png"), to be looked at.

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace dorvel::test {

// The size the program's frame opens with, then larger screens.
inline const QList<QSize> design_and_larger_sizes {{634, 472}, {800, 600}, {1280, 1024}};

// What is wrong with the layout of window as it stands: the controls (its visible direct
// children) that overlap or pass its edges, and the captions (labels and buttons) whose
// text needs more room than they have. A label with neither text nor picture is a
// backdrop (the grey band, the cover) and is left out; so is a plain frame drawn around
// controls that lie wholly inside it.
QStringList layout_faults(const QWidget* window);

// The captions below the direct children of window (the labels and buttons of a group box,
// a scroll area or a dialog's inner layouts), whose text needs more room than they have: the
// control's geometry against its font's metrics for its text.
QStringList cut_captions(const QWidget* window);

// Sizes the window's top-level window (the frame, for an exercise) at each size, lets the
// window settle, and expects no layout fault at any; the top-level size is restored after.
// With DORVEL_LAYOUT_GRABS set, saves the window's top-level window there as a picture.
void save_layout_grab(QWidget* window);

void expect_sound_layout(QWidget* window, const QList<QSize>& sizes = design_and_larger_sizes);

} // namespace dorvel::test
