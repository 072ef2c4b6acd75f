#pragma once
// The exercise launcher's rules: the exercise numbers with their names and windows, the
// picture strip's hit zones and tooltip bubble, and what a start from the exo menu, the
// strip or the tutor refuses or sets before the exercise window opens. The windows only
// carry out what these rules return.

#include "core/exercise_start.h"
#include "core/interface_strings.h"
#include "core/program_state.h"
#include "platform/prompter.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace dorvel {

inline constexpr int exercise_count = 16;

// The message of a start whose window does not exist yet.
inline constexpr QStringView exercise_not_available = u"Exercice pas encore disponible";

// One exercise: its number, its name (the strip's tooltip) and the window it shows.
struct ExerciseEntry {
    int number;
    Str name;
    QStringView window;
};

// Null outside 1..16.
const ExerciseEntry* exercise_entry(int number);
// Empty outside 1..16.
QString exercise_window_name(int number);
QString exercise_name(int number, const InterfaceStrings& strings);

// The strip, in its own pixels: icon n (1..19) covers x from 13 + 32 (n - 1) to
// 13 + 32 n - 1 and y from 11 to 42. 1..16 are the exercises, 17 is a gap, 18 the
// pupil list and 19 the group list.
namespace strip {
inline constexpr int first_x = 13;
inline constexpr int icon_size = 32;
inline constexpr int icon_top = 11;
inline constexpr int icon_count = 19;
inline constexpr int gap_icon = 17;
inline constexpr int pupil_list_icon = 18;
inline constexpr int group_list_icon = 19;
inline constexpr int bubble_gap = 15;  // between the pointer and the bubble
inline constexpr int bubble_min_y = 5; // the bubble shows from this height down
} // namespace strip

// The icon a press at x names: 1 + Int((x - 13) / 32). Below 1 or above 19 names none.
int strip_icon_at(int x);
// The hover index of the tooltip: Int((x - 13) / 32), icon number minus one.
int strip_hover_index(int x);
// The 32 x 32 box of icon n.
QRect strip_icon_box(int icon);

enum class StripPress { nothing, exercise, pupil_list, group_list };
StripPress strip_press_kind(int icon);

// The icons a press can name, in strip order: the exercises 1..16, then 18 and 19 (the
// gap 17 is none). The keyboard moves through them in this order.
QList<int> strip_icons();
// The icon's name, as its bubble and a screen reader say it ("Closure", "Liste des
// élèves"); empty for the gap and numbers outside the strip.
QString strip_icon_name(int icon, const InterfaceStrings& strings);

// The menu a right click on an icon pops up ("recons", "memory_mot", "memory_image",
// "eleve", "groupe"), or empty.
QString strip_popup_menu(int icon);

// The bubble's text for the pointer at (x, y) of the strip: " " + name + " ", or none
// when the bubble is hidden there (before the first icon, over the gap, past the last
// icon, or above y = 5).
std::optional<QString> bubble_text(int x, int y, const InterfaceStrings& strings);

// Left edge of the bubble, in strip pixels: 15 pixels right of the pointer, or, when it
// would cross the frame's right edge, 15 pixels left of it; never left of 0.
int bubble_left(int x, int bubble_width, int frame_width);

// What a start does: refused with a message, or the settings to apply, the
// instructions window to show first (empty: none) and the exercise to open.
struct LaunchPlan {
    int exercise = 0;
    QString refusal;
    Icon refusal_icon = Icon::None;
    QString instructions;
    std::optional<std::int16_t> two_pupils;
    std::optional<std::int16_t> launch_mode;
    std::optional<std::int16_t> memory_mode;
    std::optional<std::int16_t> memory_level;

    bool refused() const { return !refusal.isEmpty(); }
};

// A start from an item of the exo menu or its submenus ("closure", "a_deux",
// "n2_débutant"...). exercise is 0 for a name that is not a start. The exercise's own
// start check (from checks) runs first; a refused start sets nothing. The items that
// skip their instructions while a strip pop-up is open read state.strip_popup_open.
LaunchPlan plan_menu_start(const QString& item, const ProgramState& state,
    const InterfaceStrings& strings, const StartChecks& checks);
// The names of the menu items that start an exercise, in menu order.
QStringList menu_start_items();

// launch_exercise: a start from the strip or by the tutor, exercise 1..16 (anything
// else is not a start), after the exercise's own start check. No instructions window.
LaunchPlan plan_strip_start(int exercise, const ProgramState& state,
    const InterfaceStrings& strings, const StartChecks& checks);

void apply_launch_settings(const LaunchPlan& plan, ProgramState& state);

} // namespace dorvel
