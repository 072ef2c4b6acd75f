/*
 * Checks the two places that judge a pupil: the tutor's verdict right after an exercise, and the
 * advice drawn from the stored pupil record. Both rest on one efficiency figure, speed x percent /
 * 18600 rounded down, and one test holds them and the record to the same result. Tables feed
 * figures on both sides of each threshold and compare whole French sentences, spacing included.
 * The advice tests build their records with pupil_with, whose counts decide which exercise is
 * proposed.
 */
#include "shell/advice.h"
#include "shell/tutor.h"

#include "core/interface_strings.h"
#include "core/program_state.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

std::string text(const QString& s)
{
    return s.toStdString();
}

// Built on the first call and then shared, so that the tests read one table without filling it
// again.
const InterfaceStrings& strings()
{
    static const InterfaceStrings s = fill_interface_strings();
    return s;
}

// The expected message is a key, not a text, so the table can be set up before the interface
// strings exist. capped_speed is the speed after the limit of 30000.
struct VerdictCase {
    const char* name;
    std::int32_t speed;
    std::int16_t percent;
    std::int32_t capped_speed;
    std::int16_t efficiency;
    Str message;
    bool cheerful;
};

void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class TutorVerdictTable : public ::testing::TestWithParam<VerdictCase> { };

TEST_P(TutorVerdictTable, EfficiencyMessageAndAnimation)
{
    const VerdictCase& c = GetParam();
    const TutorVerdict v = tutor_verdict(c.speed, c.percent);
    EXPECT_EQ(v.speed, c.capped_speed);
    EXPECT_EQ(v.efficiency, c.efficiency);
    // Comparing the texts behind the keys makes a failure print the two sentences instead of two
    // numbers.
    EXPECT_EQ(text(strings()[v.message]), text(strings()[c.message]));
    EXPECT_EQ(v.cheerful, c.cheerful);
}

// The cases are tried in order. An efficiency of 100 or more is praised first, then 70 percent
// separates right from wrong, and speed picks the message within each. 69 percent at 20000 gives
// 20000 x 69 / 18600 = 74 and a warning about mistakes, while 70 at 22000 counts as a strong
// reading. Rounding down matters at the edges: 9299 x 100 / 18600 is just under 50 and gives 49,
// which changes the animation.
INSTANTIATE_TEST_SUITE_P(Tutor, TutorVerdictTable,
    ::testing::Values(
        // Int(25000 x 0.8 / 186) = 107.
        VerdictCase {"fast_and_right", 25000, 80, 25000, 107, Str::lis_vite_et_bien, true},
        // 40000 is taken as 30000: Int(30000 x 0.8 / 186) = 129, not 172.
        VerdictCase {"capped", 40000, 80, 30000, 129, Str::lis_vite_et_bien, true},
        VerdictCase {
            "capped_wrong", 40000, 50, 30000, 80, Str::trompe_souvent_prochaine_fois, true},
        // 100 exactly is praised whatever the speed.
        VerdictCase {"efficiency_100", 18600, 100, 18600, 100, Str::lis_vite_et_bien, true},
        VerdictCase {"right_slow", 15000, 90, 15000, 72, Str::reponds_bien_lis_plus_vite, true},
        VerdictCase {"right_at_70_fast", 22000, 70, 22000, 82, Str::lecture_performante, true},
        VerdictCase {
            "wrong_at_69_fast", 20000, 69, 20000, 74, Str::trompe_souvent_prochaine_fois, true},
        VerdictCase {"wrong_slow", 10000, 50, 10000, 26, Str::conseil_mots_eclairs, false},
        VerdictCase {"nothing", 0, 0, 0, 0, Str::conseil_mots_eclairs, false},
        // The animation changes at 50.
        VerdictCase {"efficiency_50", 9300, 100, 9300, 50, Str::reponds_bien_lis_plus_vite, true},
        VerdictCase {"efficiency_49", 9299, 100, 9299, 49, Str::reponds_bien_lis_plus_vite, false}),
    test::CaseName());

// The cap is written back to the state, so later steps see 30000 and not the measured 40000. The
// percentage is only read.
TEST(Tutor, TheVerdictCapsTheStateSpeedAndKeepsTheEfficiency)
{
    ProgramState state;
    state.exercise_speed = 40000;
    state.exercise_percent = 80;
    apply_tutor_verdict(state);
    EXPECT_EQ(state.exercise_speed, 30000);
    EXPECT_EQ(state.tutor_efficiency, 129);
    EXPECT_EQ(state.exercise_percent, 80);
}

TEST(Tutor, TheGreetingTrimsThePaddedName)
{
    EXPECT_EQ(text(tutor_greeting(u"  Paul              "_s)), "Paul !");
}

// Makes a record for "Paul" with the given counts from the first slot on; slots not listed keep
// the value of a new record. The efficiency is stored as given, even if it does not fit speed and
// comprehension, so tests can tell a stored figure from a computed one.
PupilRecord pupil_with(std::initializer_list<int> counts, std::int32_t speed = 0,
    std::int32_t comprehension = 0, std::int32_t efficiency = 0)
{
    PupilRecord p = new_pupil_record(u"Paul"_s);
    std::size_t i = 0;
    // Index 0 is slot 1 in the advice numbers. at() throws when a list is longer than the array.
    for (const int c : counts)
        p.counts.at(i++) = static_cast<std::int16_t>(c);
    p.speed = speed;
    p.comprehension = comprehension;
    p.efficiency = efficiency;
    return p;
}

// All 14 slots are at 0, so they tie for the least done and the lowest number, 1, is proposed. The
// false argument means that no exercise has just ended, which is why the greeting has its
// "Bonjour".
TEST(Advice, AFirstTrainingIsToldSoAndOffersTheCloze)
{
    const Advice a = advise(pupil_with({}), false, strings());
    EXPECT_FALSE(a.nothing_to_propose);
    EXPECT_EQ(a.untouched, 14);
    EXPECT_EQ(a.advised, 1);
    EXPECT_EQ(text(a.proposed), "Closure");
    EXPECT_EQ(text(a.verdict), "C'est ton premier entraînement.  Tu pourrais faire l'exercice");
    EXPECT_EQ(text(a.title), "Bonjour  Paul !");
    EXPECT_TRUE(a.speed_line.isEmpty());
}

TEST(Advice, TheTallyListsEverySlotWithItsCountInReviewOrder)
{
    const Advice a
        = advise(pupil_with({3, 1, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 140}), true, strings());
    // Lines end in LF followed by CR, in that order, and the last one has its break too. The
    // counts are printed unpadded and unlimited, as the 140 shows.
    const QString expected = u"Tu as fait les exercices suivants:\n\r"
                             u"  3 X Closure\n\r"
                             u"  1 X Reconstitution\n\r"
                             u"  1 X Mots outils\n\r"
                             u"  4 X Mots éclairs\n\r"
                             u"  5 X Phrase mélangée\n\r"
                             u"  6 X Phrase incomplète\n\r"
                             u"  7 X Phrase sans espaces\n\r"
                             u"  8 X Lecture rapide\n\r"
                             u"  9 X Mots identiques\n\r"
                             u"  10 X L'intrus\n\r"
                             u"  11 X Ordre alphabétique\n\r"
                             u"  12 X Mémory (images)\n\r"
                             u"  13 X Texte mélangé\n\r"
                             u"  140 X Texte à corriger\n\r"_s;
    EXPECT_EQ(text(a.tally), text(expected));
    // The first of the two lowest counts wins.
    EXPECT_EQ(a.advised, 2);
    EXPECT_EQ(text(a.proposed), "Reconstitution");
    // After an exercise the greeting has no "Bonjour".
    EXPECT_EQ(text(a.title), "Paul !");
}

// One row gives the figures of a record and the complete sentence expected from them.
// every_slot_done decides whether the last slot holds 4 or 0, and with that which exercise is
// least done.
struct VerdictPartsCase {
    const char* name;
    std::int32_t speed;
    std::int32_t comprehension;
    std::int32_t stored_efficiency;
    bool every_slot_done;
    const char* verdict;
    int advised;
};

void PrintTo(const VerdictPartsCase& c, std::ostream* os)
{
    *os << c.name;
}

class AdviceVerdictTable : public ::testing::TestWithParam<VerdictPartsCase> { };

// The verdict is put together from parts: whether every slot was done, what the figures say, and
// the call for visual training. The closing words follow in each row, so a part that does not
// apply leaves just its spacing behind.
TEST_P(AdviceVerdictTable, FirstSecondAndThirdParts)
{
    const VerdictPartsCase& c = GetParam();
    // Slot 3 is the least done; with one slot never done (slot 14) untouched is 1.
    const PupilRecord p = c.every_slot_done ? pupil_with({4, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                              c.speed, c.comprehension, c.stored_efficiency)
                                            : pupil_with({4, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0},
                                                c.speed, c.comprehension, c.stored_efficiency);
    const Advice a = advise(p, false, strings());
    EXPECT_EQ(text(a.verdict), c.verdict);
    EXPECT_EQ(a.advised, c.advised);
    // Number and name are returned separately, so this ties the name to the slot that will be
    // launched.
    EXPECT_EQ(text(a.proposed), text(advice_name(c.advised, strings())));
}

// The praise looks at the stored efficiency: 15000 x 60 / 18600 is only 48, yet the stored 120
// brings "Tu lis vite et bien". The visual skill part needs every slot done, a speed below 19000
// and comprehension below 50. It then proposes 4 although slot 3 is least done, and the rows at
// exactly 19000 and 50 fall back to 3.
INSTANTIATE_TEST_SUITE_P(Advice, AdviceVerdictTable,
    ::testing::Values(
        VerdictPartsCase {"no_figures_yet", 0, 0, 0, false,
            "Je ne peux pas encore calculer ton efficacité!  Tu pourrais faire l'exercice", 14},
        VerdictPartsCase {"all_done_no_figures", 0, 0, 0, true,
            "Je ne peux pas encore calculer ton efficacité!  Tu pourrais faire l'exercice", 3},
        VerdictPartsCase {"right_slow", 15000, 80, 64, false,
            "Bravo! Tu réponds bien; Essaie de lire un peu plus vite. Tu pourrais faire "
            "l'exercice",
            14},
        VerdictPartsCase {"wrong_fast", 25000, 60, 80, false,
            "Quand je regarde tes exercices, je vois que tu te trompes souvent ; Essaie de lire "
            "moins vite!  Tu pourrais faire l'exercice",
            14},
        VerdictPartsCase {"right_fast_all_done", 25000, 80, 107, true,
            "Bien! Tu as fait tous les exercices. Bravo! Ta lecture est performante!  Tu "
            "pourrais faire l'exercice",
            3},
        // The stored efficiency praises only when no other case speaks.
        VerdictPartsCase {"stored_efficiency_only", 15000, 60, 120, false,
            "Bravo! Tu lis vite et bien!  Tu pourrais faire l'exercice", 14},
        // Every slot done, weak and slow: the flash words, whatever was done least.
        VerdictPartsCase {"visual_skill", 15000, 40, 32, true,
            "Bien! Tu as fait tous les exercices.  Il faut améliorer ton habileté visuelle, "
            "c'est à dire la vitesse et la précision. Tu pourrais faire l'exercice",
            4},
        VerdictPartsCase {"visual_skill_not_at_19000", 19000, 40, 40, true,
            "Bien! Tu as fait tous les exercices.  Tu pourrais faire l'exercice", 3},
        VerdictPartsCase {"visual_skill_not_at_50_percent", 15000, 50, 40, true,
            "Bien! Tu as fait tous les exercices.  Tu pourrais faire l'exercice", 3},
        VerdictPartsCase {"visual_skill_needs_every_slot", 15000, 40, 32, false,
            " Tu pourrais faire l'exercice", 14},
        // Comprehension alone counts as figures.
        VerdictPartsCase {"comprehension_only", 0, 80, 0, false,
            "Bravo! Tu réponds bien; Essaie de lire un peu plus vite. Tu pourrais faire "
            "l'exercice",
            14}),
    test::CaseName());

TEST(Advice, TheSpeedLineAndTheRecomputedEfficiency)
{
    // The stored efficiency of 3 must give way to 25000 x 80 / 18600 = 107.5, rounded down to 107.
    const Advice a = advise(
        pupil_with({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 25000, 80, 3), false, strings());
    EXPECT_EQ(a.efficiency, 107);
    EXPECT_EQ(text(a.speed_line),
        "Tu lis à une vitesse de  25000 mots/heure et tes réponses sont justes à  80% . Ton "
        "efficacité est de  107");

    // One figure at 0: no speed line, and the efficiency becomes 0.
    const Advice b = advise(
        pupil_with({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 0, 80, 55), false, strings());
    EXPECT_TRUE(b.speed_line.isEmpty());
    EXPECT_EQ(b.efficiency, 0);

    // A first training says nothing of speed even with figures.
    EXPECT_TRUE(advise(pupil_with({}, 25000, 80), false, strings()).speed_line.isEmpty());
}

struct EfficiencyPair {
    std::int32_t speed;
    std::int16_t comprehension;
    std::int32_t efficiency; // the floor of speed x comprehension / 18600
};

// The pairs where a floor taken in double precision falls one below the true floor: the
// record, the results window, the tutor and the advice give one figure for each, so the
// record no longer changes with the window opened last.
TEST(Efficiency, TheTutorTheAdviceAndTheRecordGiveOneFigure)
{
    // Each product is an exact multiple of 18600, for example 5580 x 70 = 390600 = 21 x 18600. The
    // slightest loss below the whole number would therefore cost a full point.
    const EfficiencyPair pairs[]
        = {{5580, 70, 21}, {6200, 57, 19}, {11160, 35, 21}, {11160, 70, 42}, {12400, 57, 38},
            {18600, 69, 69}, {22320, 35, 42}, {22320, 70, 84}, {24800, 57, 76}, {27900, 58, 87}};
    for (const EfficiencyPair& c : pairs) {
        SCOPED_TRACE(std::to_string(c.speed) + " x " + std::to_string(c.comprehension));
        EXPECT_EQ(efficiency_of(c.speed, c.comprehension), c.efficiency);
        EXPECT_EQ(tutor_verdict(c.speed, c.comprehension).efficiency, c.efficiency);

        // The stored efficiency is 0 and none of the expected figures is, so a match proves that
        // the advice computed its own.
        PupilRecord pupil
            = pupil_with({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, c.speed, c.comprehension, 0);
        const Advice advice = advise(pupil, false, strings());
        EXPECT_EQ(advice.efficiency, c.efficiency);
        EXPECT_TRUE(advice.speed_line.endsWith(number_text(c.efficiency)));
        EXPECT_EQ(compute_efficiency(pupil), c.efficiency);
    }
}

TEST(Advice, ADamagedRecordsNegativeFiguresShowAsZero)
{
    // The lowest 32-bit speed times 80 does not fit in 32 bits, so the figure must be raised to 0
    // before it is used. Unlike a speed of exactly 0, a negative one still gets its speed line,
    // with 0 in it.
    const Advice a = advise(pupil_with({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
                                std::numeric_limits<std::int32_t>::min(), 80, 3),
        false, strings());
    EXPECT_EQ(text(a.speed_line),
        "Tu lis à une vitesse de  0 mots/heure et tes réponses sont justes à  80% . Ton "
        "efficacité est de  0");
    const Advice b = advise(
        pupil_with({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 25000, -7, 3), false, strings());
    EXPECT_EQ(text(b.speed_line),
        "Tu lis à une vitesse de  25000 mots/heure et tes réponses sont justes à  0% . Ton "
        "efficacité est de  0");
}

// A slot done 100 times is no longer proposed. With all of them there, the advice ends before the
// efficiency is computed: the stored 9 stays, although 25000 and 80 would give 107. One slot at 99
// is enough to get a proposal again.
TEST(Advice, EverySlotDoneAHundredTimesLeavesNothingToPropose)
{
    const Advice a
        = advise(pupil_with({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                     25000, 80, 9),
            false, strings());
    EXPECT_TRUE(a.nothing_to_propose);
    EXPECT_EQ(a.advised, 0);
    EXPECT_EQ(a.efficiency, 9); // left as it was

    const Advice b
        = advise(pupil_with({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 99}),
            false, strings());
    EXPECT_FALSE(b.nothing_to_propose);
    EXPECT_EQ(b.advised, 14);
    EXPECT_EQ(text(b.proposed), "Texte à corriger");
}

// Slots run from 1 to 14. The 0 that stands for no proposal is a value callers can really pass, so
// it must give an empty name and not read outside the table.
TEST(Advice, NamesOutsideTheTableAreEmpty)
{
    EXPECT_TRUE(advice_name(0, strings()).isEmpty());
    EXPECT_TRUE(advice_name(15, strings()).isEmpty());
    EXPECT_EQ(text(advice_name(12, strings())), "Mémory (images)");
}

} // namespace
} // namespace dorvel
