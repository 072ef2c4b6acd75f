/*
 * Chooses the exercise to suggest to a pupil and composes the text that goes with it. One pass
 * over the result counts finds the least practised exercise and builds the tally; speed and
 * comprehension then select the sentences and can override the choice. Advice numbers start at 1,
 * while the name table and the record's counts start at 0, hence the i - 1 at each lookup.
 */
#include "shell/advice.h"

#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// In the order the advice reviews the result slots. Slot 12 is shared by the memory
// games and the quiz; the advice names the picture memory.
constexpr std::array<Str, advice_count> advice_names = {Str::closure, Str::reconstitution,
    Str::mots_outils, Str::mots_eclairs, Str::phrase_melangee, Str::phrase_incomplete,
    Str::phrase_sans_espaces, Str::lecture_rapide, Str::mots_identiques, Str::intrus,
    Str::ordre_alphabetique, Str::memory_images, Str::texte_melange, Str::texte_a_corriger};

const QString line_end = u"\n\r"_s;

} // namespace

// Numbers outside 1 to advice_count give an empty string, so 0 or a stale number never indexes
// past the table.
QString advice_name(int advice, const InterfaceStrings& strings)
{
    if (advice < 1 || advice > advice_count)
        return {};
    return strings[advice_names[static_cast<std::size_t>(advice - 1)]];
}

Advice advise(const PupilRecord& pupil, bool results_dirty, const InterfaceStrings& strings)
{
    Advice a;
    a.advised = 1;
    int fewest = 100;
    a.tally = strings[Str::exercices_suivants_faits] + line_end;
    for (int i = 1; i <= advice_count; ++i) {
        const int c = pupil.counts[static_cast<std::size_t>(i - 1)];
        // The strict comparison keeps the earliest exercise on a tie: counts of 3, 1, 1 advise
        // number 2. Starting at 100 means an exercise done 100 times or more is never picked.
        if (c < fewest) {
            fewest = c;
            a.advised = i;
        }
        if (c == 0)
            ++a.untouched;
        a.tally += u" "_s + number_text(c) + u" X "_s + advice_name(i, strings) + line_end;
    }
    // No count was below 100. The tally built so far is dropped with the rest of the structure,
    // and the record's efficiency is the one figure handed back.
    if (fewest == 100) {
        a = Advice {};
        a.nothing_to_propose = true;
        a.efficiency = pupil.efficiency;
        return a;
    }

    // The greeting is left out when results_dirty is set; the name and exclamation mark remain.
    a.title = (!results_dirty ? strings[Str::bonjour] + u" "_s : QString()) + pupil.name.trimmed()
        + u" !"_s;

    const std::int32_t speed = pupil.speed;
    const std::int32_t comprehension = pupil.comprehension;
    QString first;
    QString second;
    QString third;
    if (a.untouched == 0)
        first = strings[Str::tous_exercices_faits];
    if (a.untouched == advice_count) {
        first = strings[Str::premier_entrainement];
        a.advised = 1;
    } else if (comprehension != 0 || speed != 0) {
        if (pupil.efficiency >= 100)
            second = strings[Str::lis_vite_et_bien];
        // Both limits are inclusive: 70 and 20000 count as right and fast, while 19999 is not
        // fast.
        const bool right = comprehension >= 70;
        const bool fast = speed >= 20000;
        if (right && !fast)
            second = strings[Str::reponds_bien_lis_plus_vite];
        else if (!right && fast)
            second = strings[Str::trompes_souvent_lis_moins_vite];
        else if (right && fast)
            second = strings[Str::lecture_performante];
        // With every exercise tried, a comprehension of 45 and a speed of 18000 add this sentence
        // and replace the least practised exercise by number 4, mots_eclairs.
        if (a.untouched == 0 && comprehension < 50 && speed < 19000) {
            third = strings[Str::ameliorer_habilete_visuelle];
            a.advised = 4;
        }
    } else {
        first = strings[Str::efficacite_pas_calculable];
    }
    a.verdict = first + second + third + u" "_s + strings[Str::tu_pourrais_faire];
    a.proposed = advice_name(a.advised, strings);

    a.efficiency = efficiency_of(speed, comprehension);
    // A zero in either figure, or a pupil who has done no exercise, leaves speed_line empty. The
    // clamping affects the text alone; a.efficiency keeps its computed value.
    if (comprehension != 0 && speed != 0 && a.untouched != advice_count) {
        // A damaged record's negative figures show 0, as in the results window.
        a.speed_line = strings[Str::tu_lis_a_vitesse] + number_text(std::max(speed, 0))
            + strings[Str::mots_heure_reponses_justes] + number_text(std::max(comprehension, 0))
            + strings[Str::efficacite_est_de] + number_text(std::max(a.efficiency, 0));
    }
    return a;
}

} // namespace dorvel
