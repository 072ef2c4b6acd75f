/*
 * Maps menu items and strip positions to exercises and works out what a start would do, without
 * opening anything. Two tables hold the facts: one describes the exercises by number, the other
 * gives the settings that go with a menu item. A start is first planned, which reads the program
 * state but doesn't change it, and the exercise's own check can stop the plan early. Only
 * apply_launch_settings writes to the state, so it has to run before the exercise reads its modes.
 */
#include "shell/launcher.h"

#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The rows must stay in number order without holes: exercise_entry finds a row by its position
// (number - 1) and doesn't look at the number field.
const std::array<ExerciseEntry, exercise_count> exercises = {{
    {1, Str::closure, u"newclosure"},
    {2, Str::reconstitution, u"Wrecons"},
    {3, Str::mots_outils, u"newoutils"},
    {4, Str::mots_eclairs, u"Wflash"},
    {5, Str::phrase_melangee, u"Wph_melangee"},
    {6, Str::phrase_incomplete, u"Wph_incompl"},
    {7, Str::phrase_sans_espaces, u"Wespaces"},
    {8, Str::lecture_rapide, u"Wvitesse"},
    {9, Str::mots_identiques, u"Wdiscriminer"},
    {10, Str::intrus, u"Wintrus"},
    {11, Str::ordre_alphabetique, u"Wranger"},
    {12, Str::memory_mots, u"Wmemory"},
    {13, Str::memory_images, u"mem_ico"},
    {14, Str::quiz, u"qcm"},
    {15, Str::texte_melange, u"texte_melange"},
    {16, Str::texte_a_corriger, u"glouton"},
}};

// One item of the exo menu and its submenus.
struct MenuStart {
    // The lookup key, compared exactly, accents and letter case included.
    QStringView item;
    int exercise;
    // Empty when the item has no instructions window, as for "seul" and "quiz".
    QStringView instructions;
    bool instructions_skipped_from_strip; // not shown while a strip pop-up is open
    std::optional<std::int16_t> two_pupils;
    std::optional<std::int16_t> launch_mode;
    std::optional<std::int16_t> memory_mode;
    std::optional<std::int16_t> memory_level;
};

// Marks a setting the item doesn't touch: the plan's optional stays empty and the state keeps the
// value it had.
constexpr std::nullopt_t keep = std::nullopt;

// Several items can start the same exercise with different settings, so a row is found by item and
// not by exercise. For example "n2_débutant" starts exercise 12 with memory_mode 2 and
// memory_level 1, while "j2_seul" starts it with memory_mode 1 and leaves the level alone. The row
// order is also the order menu_start_items returns.
const MenuStart menu_starts[] = {
    {u"closure", 1, u"closure_aide", false, keep, keep, keep, keep},
    {u"seul", 2, u"", false, 0, keep, keep, keep},
    {u"a_deux", 2, u"recons_aide", true, 1, keep, keep, keep},
    {u"outils", 3, u"outils_aide", false, keep, keep, keep, keep},
    {u"flash", 4, u"flash_aide", false, keep, keep, keep, keep},
    {u"Ph_melang", 5, u"phrmel_aide", false, keep, keep, keep, keep},
    {u"Ph_incompl", 6, u"phrinc_aide", false, keep, keep, keep, keep},
    {u"ph_espaces", 7, u"phresp_aide", false, keep, keep, keep, keep},
    {u"vitesse", 8, u"vit_aide", false, keep, keep, keep, keep},
    {u"mots_identiques", 9, u"motid_aide", false, keep, 1, keep, keep},
    {u"intrus", 10, u"intr_aide", false, keep, 1, keep, keep},
    {u"ranger", 11, u"ordalph_aide", false, keep, keep, keep, keep},
    {u"j_seul", 13, u"mem_aide", true, keep, keep, 1, keep},
    {u"n_débutant", 13, u"mem_aide", true, keep, keep, 2, 1},
    {u"n_confirmé", 13, u"mem_aide", true, keep, keep, 2, 2},
    {u"j2_seul", 12, u"mem_aide", true, keep, keep, 1, keep},
    {u"n2_débutant", 12, u"mem_aide", true, keep, keep, 2, 1},
    {u"n2_confirmé", 12, u"mem_aide", true, keep, keep, 2, 2},
    {u"quiz", 14, u"", false, keep, keep, keep, keep},
    {u"texte_mel", 15, u"texte_mel_aide", false, keep, keep, keep, keep},
    {u"ch_erreurs", 16, u"erreur_aide", false, keep, keep, keep, keep},
};

int floor_div(int a, int b)
{
    // Plain int division rounds towards zero, which would put the pixels just left of the strip on
    // its first icon: for x = 12, (12 - 13) / 32 gives 0, but rounding down gives -1, hence icon
    // 0, which names nothing.
    return static_cast<int>(std::floor(static_cast<double>(a) / b));
}

// The exercise's own start check, before anything is hidden or set.
void check_start(int exercise, bool from_menu, const ProgramState& state,
    const InterfaceStrings& strings, const StartChecks& checks, LaunchPlan& plan)
{
    const std::optional<StartRefusal> refusal
        = checks.refusal(exercise, StartRequest {state, strings, from_menu});
    // LaunchPlan::refused() tests only the text, so a refusal needs a non-empty message to stop
    // the start.
    if (refusal) {
        plan.refusal = refusal->message;
        plan.refusal_icon = refusal->icon;
    }
}

} // namespace

const ExerciseEntry* exercise_entry(int number)
{
    if (number < 1 || number > exercise_count)
        return nullptr;
    return &exercises[static_cast<std::size_t>(number - 1)];
}

QString exercise_window_name(int number)
{
    const ExerciseEntry* entry = exercise_entry(number);
    return entry == nullptr ? QString() : entry->window.toString();
}

QString exercise_name(int number, const InterfaceStrings& strings)
{
    const ExerciseEntry* entry = exercise_entry(number);
    return entry == nullptr ? QString() : strings[entry->name];
}

int strip_icon_at(int x)
{
    return 1 + strip_hover_index(x);
}

int strip_hover_index(int x)
{
    // At x = 44 this is 31 / 32, index 0 (icon 1); at x = 45 it is 32 / 32, index 1 (icon 2).
    return floor_div(x - strip::first_x, strip::icon_size);
}

QRect strip_icon_box(int icon)
{
    // The inverse of strip_icon_at: icon 18 starts at 13 + 32 * 17 = 557, and a press from 557 to
    // 588 gives 18 again. The icon number is not checked.
    return {strip::first_x + strip::icon_size * (icon - 1), strip::icon_top, strip::icon_size,
        strip::icon_size};
}

StripPress strip_press_kind(int icon)
{
    if (icon >= 1 && icon <= exercise_count)
        return StripPress::exercise;
    if (icon == strip::pupil_list_icon)
        return StripPress::pupil_list;
    if (icon == strip::group_list_icon)
        return StripPress::group_list;
    // The gap and the numbers outside the strip end here; strip_icons relies on this to leave out
    // icon 17.
    return StripPress::nothing;
}

QList<int> strip_icons()
{
    QList<int> icons;
    for (int icon = 1; icon <= strip::icon_count; ++icon) {
        if (strip_press_kind(icon) != StripPress::nothing)
            icons.append(icon);
    }
    return icons;
}

QString strip_icon_name(int icon, const InterfaceStrings& strings)
{
    if (icon >= 1 && icon <= exercise_count)
        return exercise_name(icon, strings);
    if (icon == strip::pupil_list_icon)
        return strings[Str::liste_eleves];
    if (icon == strip::group_list_icon)
        return strings[Str::liste_groupes];
    return {};
}

QString strip_popup_menu(int icon)
{
    // The exercises listed here are those that menu_starts offers in several variants, so the
    // pop-up lets the pupil choose one.
    switch (icon) {
    case 2:
        return u"recons"_s;
    case 12:
        return u"memory_mot"_s;
    case 13:
        return u"memory_image"_s;
    case strip::pupil_list_icon:
        return u"eleve"_s;
    case strip::group_list_icon:
        return u"groupe"_s;
    default:
        return {};
    }
}

std::optional<QString> bubble_text(int x, int y, const InterfaceStrings& strings)
{
    if (y < strip::bubble_min_y)
        return std::nullopt;
    // At x = 530 the icon is 1 + 517 / 32 = 17, the gap, whose name is empty, so no bubble shows.
    const QString name = strip_icon_name(strip_icon_at(x), strings);
    // Past the last icon there is nothing to name: an empty bubble would only be a
    // yellow box.
    if (name.isEmpty())
        return std::nullopt;
    return u" "_s + name + u" "_s;
}

int bubble_left(int x, int bubble_width, int frame_width)
{
    const int right_of_pointer = x + strip::bubble_gap;
    if (right_of_pointer + bubble_width <= frame_width)
        return right_of_pointer;
    // With x = 500, a bubble 100 wide and a frame 600 wide, 515 + 100 passes the edge, so the
    // bubble starts at 500 - 15 - 100 = 385.
    return std::max(0, x - strip::bubble_gap - bubble_width);
}

LaunchPlan plan_menu_start(const QString& item, const ProgramState& state,
    const InterfaceStrings& strings, const StartChecks& checks)
{
    LaunchPlan plan;
    const auto* start = std::find_if(std::begin(menu_starts), std::end(menu_starts),
        [&](const MenuStart& s) { return s.item == item; });
    if (start == std::end(menu_starts))
        return plan;
    // Set before the check, so a refused plan still tells which exercise was asked for.
    plan.exercise = start->exercise;
    check_start(start->exercise, true, state, strings, checks, plan);
    if (plan.refused())
        return plan;
    if (!(start->instructions_skipped_from_strip && state.strip_popup_open))
        plan.instructions = start->instructions.toString();
    plan.two_pupils = start->two_pupils;
    plan.launch_mode = start->launch_mode;
    plan.memory_mode = start->memory_mode;
    plan.memory_level = start->memory_level;
    return plan;
}

QStringList menu_start_items()
{
    QStringList items;
    for (const MenuStart& s : menu_starts)
        items.append(s.item.toString());
    return items;
}

LaunchPlan plan_strip_start(int exercise, const ProgramState& state,
    const InterfaceStrings& strings, const StartChecks& checks)
{
    LaunchPlan plan;
    if (exercise_entry(exercise) == nullptr)
        return plan;
    plan.exercise = exercise;
    check_start(exercise, false, state, strings, checks, plan);
    if (plan.refused())
        return plan;
    // The strip offers no choice of variant, so the memory games get the same settings as
    // "n_confirmé" and "n2_confirmé". Other exercises carry no settings: exercise 2, for one, runs
    // with the two_pupils value already in the state.
    if (exercise == 12 || exercise == 13) {
        plan.memory_mode = 2;
        plan.memory_level = 2;
    }
    return plan;
}

// Doesn't test refused(): a refused plan has no settings filled in, so applying it changes
// nothing.
void apply_launch_settings(const LaunchPlan& plan, ProgramState& state)
{
    if (plan.two_pupils)
        state.two_pupils = *plan.two_pupils;
    if (plan.launch_mode)
        state.launch_mode = *plan.launch_mode;
    if (plan.memory_mode)
        state.memory_mode = *plan.memory_mode;
    if (plan.memory_level)
        state.memory_level = *plan.memory_level;
}

} // namespace dorvel
