/*
 * Checks what the launcher decides for a press, a pointer position or a menu item, without opening
 * a window. The strip tests go from x to icon, then to the icon's kind, bubble or popup menu. The
 * start tests build a state with good_state(), ask plan_menu_start() or plan_strip_start() for a
 * plan, pass it to apply_launch_settings() and look at what changed in the state. Numeric settings
 * begin at 7, a value no tested start writes, so a 7 found afterwards means "left alone". The
 * tests of the external word list add a temporary program directory.
 */
#include "shell/launcher.h"

#include "exercises/ui/text_exercises.h"
#include "formats/series_file.h"
#include "games/ui/word_games.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::TempProgramDir;

std::string text(const QString& s)
{
    return s.toStdString();
}

// The quotes keep an empty bubble, printed as "", apart from no bubble at all, printed as
// (hidden).
std::string text(const std::optional<QString>& s)
{
    return s ? "\"" + s->toStdString() + "\"" : std::string("(hidden)");
}

const InterfaceStrings& strings()
{
    // Filled on the first call and shared by the tests after that, so they must only read it.
    static const InterfaceStrings table = fill_interface_strings();
    return table;
}

// The start checks of the program's exercises and games, as the launcher has them.
const StartChecks& checks()
{
    // Static because the function hands out a reference obtained from the registry; a local
    // registry would be gone by the time a test used it.
    static const ExerciseRegistry registry = [] {
        ExerciseRegistry r;
        r.add(text_exercises());
        r.add(word_games());
        return r;
    }();
    return registry.start_checks();
}

TEST(StripHitZones, EachXNamesTheIconOfItsZone)
{
    struct Case {
        int x;
        int icon;
        StripPress kind;
    };
    // Both edges of a zone are tried. Icon n covers 32 pixels from 13 + 32 * (n - 1): icon 16 runs
    // from 493 to 524 and icon 19 from 589 to 620. 0 and 20 stand for the margins left and right
    // of the icons, and 17 is a gap that has a number but does nothing.
    const Case cases[] = {
        {0, 0, StripPress::nothing},
        {12, 0, StripPress::nothing},
        {13, 1, StripPress::exercise},
        {44, 1, StripPress::exercise},
        {45, 2, StripPress::exercise},
        {524, 16, StripPress::exercise},
        {525, 17, StripPress::nothing},
        {556, 17, StripPress::nothing},
        {557, 18, StripPress::pupil_list},
        {588, 18, StripPress::pupil_list},
        {589, 19, StripPress::group_list},
        {620, 19, StripPress::group_list},
        {621, 20, StripPress::nothing},
        {633, 20, StripPress::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(strip_icon_at(c.x), c.icon);
        EXPECT_EQ(strip_press_kind(c.icon), c.kind);
    }
    EXPECT_EQ(strip_icon_box(1), QRect(13, 11, 32, 32));
    EXPECT_EQ(strip_icon_box(19), QRect(589, 11, 32, 32));
    // QRect::right() is the last pixel inside, 589 + 32 - 1 = 620, the same last x that the table
    // above gives to icon 19.
    EXPECT_EQ(strip_icon_box(19).right(), 620);
}

TEST(StripBubble, NamesTheIconUnderThePointerFromY5)
{
    struct Case {
        int x, y;
        std::optional<QString> bubble;
    };
    // The pairs at x = 44 fix the upper limit: y = 5 has a bubble and y = 4 has none. The others
    // follow the zones, for instance 365 = 13 + 32 * 11 is the first pixel of icon 12 and 397 the
    // first of icon 13.
    const Case cases[] = {
        {12, 20, std::nullopt}, {13, 20, u" Closure "_s}, {44, 5, u" Closure "_s},
        {44, 4, std::nullopt}, {45, 42, u" Reconstitution "_s}, {365, 20, u" Mémory (mots) "_s},
        {397, 20, u" Mémory (images) "_s}, {493, 20, u" Texte à corriger "_s},
        {524, 20, u" Texte à corriger "_s}, {525, 20, std::nullopt}, // the gap
        {556, 20, std::nullopt}, {557, 20, u" Liste des élèves "_s},
        {588, 20, u" Liste des élèves "_s}, {589, 20, u" Liste des groupes "_s},
        {620, 20, u" Liste des groupes "_s},
        {621, 20, std::nullopt}, // past the last icon: nothing to name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x = " << c.x << ", y = " << c.y);
        EXPECT_EQ(text(bubble_text(c.x, c.y, strings())), text(c.bubble));
    }
}

TEST(StripBubble, StaysInsideTheFrameAndOffThePointer)
{
    struct Case {
        int x, width, frame, left;
    };
    // The bubble keeps 15 pixels from the pointer. At x = 560 the right side would end at 560 + 15
    // + 60 = 635, past 634, so it goes to 560 - 15 - 60 = 485. For the last row the left side
    // would be negative, and the result is held at 0.
    const Case cases[] = {
        {100, 60, 634, 115},  // right of the pointer
        {559, 60, 634, 574},  // still fits: 574 + 60 = 634
        {560, 60, 634, 485},  // would cross the edge: left of the pointer
        {600, 100, 634, 485}, // the group list's bubble
        {30, 700, 634, 0},    // wider than the frame: from its left edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const int left = bubble_left(c.x, c.width, c.frame);
        EXPECT_EQ(left, c.left);
        EXPECT_GE(left, 0);
        // A bubble wider than the frame must overrun its right edge, so that edge is checked only
        // when the bubble can fit; the left edge is checked for every case.
        if (c.width <= c.frame) {
            EXPECT_LE(left + c.width, c.frame);
        }
    }
}

TEST(StripPopups, OnlyTheIconsWithChoicesHaveAMenu)
{
    // An empty name means the icon opens no menu. That covers ordinary exercises such as 1 and 11,
    // the gap at 17 and the margin at 20.
    const std::pair<int, QString> cases[]
        = {{1, u""_s}, {2, u"recons"_s}, {11, u""_s}, {12, u"memory_mot"_s},
            {13, u"memory_image"_s}, {17, u""_s}, {18, u"eleve"_s}, {19, u"groupe"_s}, {20, u""_s}};
    for (const auto& [icon, menu] : cases)
        EXPECT_EQ(text(strip_popup_menu(icon)), text(menu)) << icon;
}

// A state with a loaded text: two sentences, enough distinct words, no "_".
ProgramState good_state(const QString& program_dir = {})
{
    ProgramState s;
    s.program_dir = program_dir;
    s.text_content = u"Le chat dort. Le chien court dans le jardin vert et bleu du voisin.\r\n"_s;
    // The tokens are built from text_content, so the text has to be set first. The two counts
    // below are written by hand and do not follow the text, which lets a test change one of them
    // alone.
    build_token_list(s.text_content, s.tokens, s);
    s.sentence_count = 2;
    s.distinct_word_count = 14;
    // The starts tested here write only 0, 1 or 2 to these four fields, so a 7 that survives shows
    // that the field was not touched.
    s.two_pupils = 7;
    s.launch_mode = 7;
    s.memory_mode = 7;
    s.memory_level = 7;
    return s;
}

TEST(MenuStarts, OpenTheirExerciseAfterTheirInstructionsWithTheirSettings)
{
    struct Case {
        QString item;
        int exercise;
        QString instructions;
        QString instructions_from_popup;
        int two_pupils, launch_mode, memory_mode, memory_level; // 7: kept
    };
    // Each row gives the expected exercise, the instructions from the menu and from a strip popup,
    // then the four settings. For example "n2_débutant" opens exercise 12, shows "mem_aide" only
    // from the menu, and sets memory_mode to 2 and memory_level to 1 while the other two stay 7.
    const Case cases[] = {
        {u"closure"_s, 1, u"closure_aide"_s, u"closure_aide"_s, 7, 7, 7, 7},
        {u"seul"_s, 2, u""_s, u""_s, 0, 7, 7, 7},
        {u"a_deux"_s, 2, u"recons_aide"_s, u""_s, 1, 7, 7, 7},
        {u"outils"_s, 3, u"outils_aide"_s, u"outils_aide"_s, 7, 7, 7, 7},
        {u"flash"_s, 4, u"flash_aide"_s, u"flash_aide"_s, 7, 7, 7, 7},
        {u"Ph_melang"_s, 5, u"phrmel_aide"_s, u"phrmel_aide"_s, 7, 7, 7, 7},
        {u"Ph_incompl"_s, 6, u"phrinc_aide"_s, u"phrinc_aide"_s, 7, 7, 7, 7},
        {u"ph_espaces"_s, 7, u"phresp_aide"_s, u"phresp_aide"_s, 7, 7, 7, 7},
        {u"vitesse"_s, 8, u"vit_aide"_s, u"vit_aide"_s, 7, 7, 7, 7},
        {u"mots_identiques"_s, 9, u"motid_aide"_s, u"motid_aide"_s, 7, 1, 7, 7},
        {u"intrus"_s, 10, u"intr_aide"_s, u"intr_aide"_s, 7, 1, 7, 7},
        {u"ranger"_s, 11, u"ordalph_aide"_s, u"ordalph_aide"_s, 7, 7, 7, 7},
        {u"j_seul"_s, 13, u"mem_aide"_s, u""_s, 7, 7, 1, 7},
        {u"n_débutant"_s, 13, u"mem_aide"_s, u""_s, 7, 7, 2, 1},
        {u"n_confirmé"_s, 13, u"mem_aide"_s, u""_s, 7, 7, 2, 2},
        {u"j2_seul"_s, 12, u"mem_aide"_s, u""_s, 7, 7, 1, 7},
        {u"n2_débutant"_s, 12, u"mem_aide"_s, u""_s, 7, 7, 2, 1},
        {u"n2_confirmé"_s, 12, u"mem_aide"_s, u""_s, 7, 7, 2, 2},
        {u"quiz"_s, 14, u""_s, u""_s, 7, 7, 7, 7},
        {u"texte_mel"_s, 15, u"texte_mel_aide"_s, u"texte_mel_aide"_s, 7, 7, 7, 7},
        {u"ch_erreurs"_s, 16, u"erreur_aide"_s, u"erreur_aide"_s, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.item));
        // Each item is started twice, since strip_popup_open can change the instructions: "a_deux"
        // loses its "recons_aide" when chosen from the popup, while "closure" keeps its own. The
        // state is rebuilt for each pass, so settings applied in the first cannot hide a missing
        // one in the second.
        for (const bool popup : {false, true}) {
            ProgramState state = good_state();
            state.strip_popup_open = popup;
            const LaunchPlan plan = plan_menu_start(c.item, state, strings(), checks());
            EXPECT_FALSE(plan.refused()) << text(plan.refusal);
            EXPECT_EQ(plan.exercise, c.exercise);
            EXPECT_EQ(
                text(plan.instructions), text(popup ? c.instructions_from_popup : c.instructions));
            apply_launch_settings(plan, state);
            EXPECT_EQ(state.two_pupils, c.two_pupils);
            EXPECT_EQ(state.launch_mode, c.launch_mode);
            EXPECT_EQ(state.memory_mode, c.memory_mode);
            EXPECT_EQ(state.memory_level, c.memory_level);
        }
    }
    // 21 is the number of rows in the table above; an item added to the menu starts fails here
    // until it is given a row and the number is raised.
    EXPECT_EQ(menu_start_items().size(), 21);
    // "recons" is the name of icon 2's popup menu and not an item that starts something, so the
    // plan holds exercise 0.
    EXPECT_EQ(plan_menu_start(u"recons"_s, good_state(), strings(), checks()).exercise, 0);
}

TEST(StripStarts, OpenWithoutInstructionsAndPlayMemoryAgainstTheConfirmedComputer)
{
    for (int n = 1; n <= exercise_count; ++n) {
        SCOPED_TRACE(n);
        ProgramState state = good_state();
        const LaunchPlan plan = plan_strip_start(n, state, strings(), checks());
        EXPECT_FALSE(plan.refused()) << text(plan.refusal);
        EXPECT_EQ(plan.exercise, n);
        EXPECT_TRUE(plan.instructions.isEmpty());
        apply_launch_settings(plan, state);
        // Both memory games get mode 2 and level 2, the same pair as the "n_confirmé" and
        // "n2_confirmé" menu items. Unlike the menu, the strip leaves launch_mode alone even for
        // exercises 9 and 10, as the check on 7 below shows.
        const bool memory = n == 12 || n == 13;
        EXPECT_EQ(state.memory_mode, memory ? 2 : 7);
        EXPECT_EQ(state.memory_level, memory ? 2 : 7);
        EXPECT_EQ(state.two_pupils, 7) << "the reconstruction keeps the number of pupils";
        EXPECT_EQ(state.launch_mode, 7);
    }
    // Icon numbers that are not exercises, such as the gap at 17 and the pupil list at 18, must
    // give exercise 0, as must zero and a negative number.
    for (const int n : {0, 17, 18, -1})
        EXPECT_EQ(plan_strip_start(n, good_state(), strings(), checks()).exercise, 0) << n;
}

// The same refusal from the menu and from the strip or the tutor.
struct Refusal {
    const char* name;
    // Spoils one condition of a state that would otherwise start. It is a plain function pointer,
    // so the lambdas in the table cannot capture anything.
    void (*damage)(ProgramState&);
    QStringList menu_items;
    int exercise;
    QString message;
};

TEST(Refusals, AreTheSameSentenceFromTheMenuTheStripAndTheTutor)
{
    const QString underscore = u"Attention! Votre texte contient le caractère (_) qui est réservé "
                               u"pour la mise en forme de cet exercice!"_s;
    // Several cases sit right at or below a limit: 1 sentence where two are needed, 9 distinct
    // words where 10 are enough. The zero cases make sure that an empty count is refused with the
    // same sentence. The two spaces before the 9 and the 0 belong to the expected message.
    const Refusal cases[] = {
        {"one sentence", [](ProgramState& s) { s.sentence_count = 1; }, {u"texte_mel"_s}, 15,
            u"Il faut au moins deux phrases!"_s},
        {"no sentence at all", [](ProgramState& s) { s.sentence_count = 0; }, {u"texte_mel"_s}, 15,
            u"Il faut au moins deux phrases!"_s},
        {"an underscore", [](ProgramState& s) { s.text_content += u"Un mot _ seul."_s; },
            {u"seul"_s, u"a_deux"_s}, 2, underscore},
        {"9 distinct words", [](ProgramState& s) { s.distinct_word_count = 9; },
            {u"j2_seul"_s, u"n2_débutant"_s, u"n2_confirmé"_s}, 12,
            u"Ce texte ne contient que  9 mots différents!"_s},
        {"no distinct word", [](ProgramState& s) { s.distinct_word_count = 0; }, {u"j2_seul"_s}, 12,
            u"Ce texte ne contient que  0 mots différents!"_s},
        {"no word of five characters",
            [](ProgramState& s) {
                s.text_content = u"« Le chat dort sur le mur. Il a un ami. »"_s;
                // The longest words of the new text have four letters. Without this rebuild the
                // tokens would still be those of the first text, which has longer words such as
                // "chien" and "jardin".
                build_token_list(s.text_content, s.tokens, s);
            },
            {u"vitesse"_s}, 8,
            u"La lecture rapide demande un texte qui a au moins un mot de 5 lettres ou plus. Ce "
            u"texte n'en a pas : choisis un autre texte."_s},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state = good_state();
        c.damage(state);
        // Copied after the damage, so that the comparison at the end shows only what the refused
        // starts changed.
        const ProgramState before = state;
        for (const QString& item : c.menu_items) {
            const LaunchPlan plan = plan_menu_start(item, state, strings(), checks());
            EXPECT_EQ(text(plan.refusal), text(c.message)) << text(item);
            EXPECT_TRUE(plan.instructions.isEmpty());
            // The same state goes through every item and then the strip start, so a setting
            // written by any of these refused plans would still show in the last checks, unless a
            // later one put it back.
            apply_launch_settings(plan, state);
        }
        const LaunchPlan plan = plan_strip_start(c.exercise, state, strings(), checks());
        EXPECT_EQ(text(plan.refusal), text(c.message));
        apply_launch_settings(plan, state);
        EXPECT_EQ(state.two_pupils, before.two_pupils) << "a refused start sets nothing";
        EXPECT_EQ(state.memory_mode, before.memory_mode);
    }
}

TEST(Refusals, TenDistinctWordsAreEnoughForTheWordMemory)
{
    ProgramState state = good_state();
    // 10 is the lowest accepted count; the refusal table above covers 9. Both ways of starting
    // must agree on it.
    state.distinct_word_count = 10;
    EXPECT_FALSE(plan_menu_start(u"j2_seul"_s, state, strings(), checks()).refused());
    EXPECT_FALSE(plan_strip_start(12, state, strings(), checks()).refused());
    // The picture memory does not use the text's words.
    state.distinct_word_count = 3;
    EXPECT_FALSE(plan_menu_start(u"j_seul"_s, state, strings(), checks()).refused());
    EXPECT_FALSE(plan_strip_start(13, state, strings(), checks()).refused());
}

TEST(Refusals, SentenceExercisesNeedASentenceMarkWhenStartedFromTheMenu)
{
    ProgramState state = good_state();
    // Only the text is replaced. sentence_count is still 2, so the refusal has to come from
    // looking for a mark in the text and not from the count.
    state.text_content = u"des mots sans fin, rien que des mots"_s;
    for (const QString& item : {u"Ph_melang"_s, u"Ph_incompl"_s})
        EXPECT_EQ(text(plan_menu_start(item, state, strings(), checks()).refusal),
            "Ce texte ne comporte pas de phrase!");
    // One mark of any of these four kinds is enough, the semicolon included, even at the very end
    // of the text.
    for (const QChar mark : {u'.', u'?', u'!', u';'}) {
        state.text_content = u"des mots"_s + mark;
        EXPECT_FALSE(plan_menu_start(u"Ph_melang"_s, state, strings(), checks()).refused());
    }
}

// Gives exercise 9 a program directory of its own in which a test can place the series file.
// GoogleTest makes a new fixture object for each test, and plans() builds a new state on each
// call, so a test can write the file, ask for plans, change the file and ask again.
class IdenticalWordsExternalList : public ::testing::Test {
protected:
    // The refusal from the menu and from the strip (the tutor starts as the strip does).
    std::pair<LaunchPlan, LaunchPlan> plans(std::int16_t external = 1) const
    {
        ProgramState state = good_state(dir.path());
        // 1 makes the exercise take its words from the external file, and 0 from the built-in
        // series.
        state.identical_external_list = external;
        return {plan_menu_start(u"mots_identiques"_s, state, strings(), checks()),
            plan_strip_start(9, state, strings(), checks())};
    }

    void write_series(int count) const
    {
        // One line is one series. The same line is repeated, so the tests rely on identical series
        // being counted separately.
        dir.write_text(u"discrim.lim"_s, u"/bébé/réel/idée/béni/déjà/zèle/\r\n"_s.repeated(count));
    }

    TempProgramDir dir;
};

TEST_F(IdenticalWordsExternalList, AMissingFileRefusesWithAnExclamation)
{
    // No series file has been written at this point, which is the case under test.
    const auto [menu, strip] = plans();
    for (const LaunchPlan& plan : {menu, strip}) {
        EXPECT_EQ(text(plan.refusal), "Pas de fichier externe disponible!");
        EXPECT_EQ(plan.refusal_icon, Icon::Exclamation);
    }
}

TEST_F(IdenticalWordsExternalList, FiveSeriesAreTooFewAndSixAreEnough)
{
    write_series(5);
    const auto [menu, strip] = plans();
    EXPECT_EQ(text(menu.refusal), "Le fichier ne contient pas assez de mots!");
    EXPECT_EQ(text(strip.refusal), "Le fichier ne contient pas assez de mots!");

    // The sixth series is what turns the refusal into a start, and the menu's plan then carries
    // its instructions again.
    write_series(6);
    const auto [menu6, strip6] = plans();
    EXPECT_FALSE(menu6.refused());
    EXPECT_FALSE(strip6.refused());
    EXPECT_EQ(text(menu6.instructions), "motid_aide");
}

TEST_F(IdenticalWordsExternalList, IsNotReadWhenTheBuiltInSeriesAreUsed)
{
    // There is no series file here either, so a start that looked for one would be refused as in
    // the missing file test.
    const auto [menu, strip] = plans(0);
    EXPECT_FALSE(menu.refused());
    EXPECT_FALSE(strip.refused());
}

TEST_F(IdenticalWordsExternalList, TheFileNameMatchesWhateverItsLetterCase)
{
    dir.write_text(u"DISCRIM.LIM"_s, u"/a/b/c/d/e/f/\r\n"_s.repeated(6));
    // Each line holds six words, and six lines give 6 and not 36: the count is of series. The file
    // is asked for by directory alone, so the function has to find the upper-case name itself.
    EXPECT_EQ(count_series_file_items(dir.path()), 6);
}

} // namespace
} // namespace dorvel
