/*
 * Turns the speed and score of an exercise into the tutor's verdict. tutor_verdict computes it
 * from its arguments alone; apply_tutor_verdict feeds it from the program state and stores the
 * capped speed and the efficiency back there.
 */
#include "shell/tutor.h"

#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

TutorVerdict tutor_verdict(std::int32_t speed, std::int16_t percent)
{
    TutorVerdict v;
    v.speed = std::min(speed, tutor_speed_cap);
    v.efficiency = saturate_i16(efficiency_of(v.speed, percent));
    v.cheerful = v.efficiency >= 50;

    const bool right = percent >= 70;
    const bool fast = v.speed >= 20000;
    // Tested first, so an efficiency of 100 wins over the cases below. Exactly 70 percent counts
    // as right and exactly 20000 as fast.
    if (v.efficiency >= 100)
        v.message = Str::lis_vite_et_bien;
    else if (right && !fast)
        v.message = Str::reponds_bien_lis_plus_vite;
    else if (!right && fast)
        v.message = Str::trompe_souvent_prochaine_fois;
    else if (right && fast)
        v.message = Str::lecture_performante;
    else
        v.message = Str::conseil_mots_eclairs;
    return v;
}

QString tutor_greeting(const QString& pupil_name)
{
    return pupil_name.trimmed() + u" !"_s;
}

TutorVerdict apply_tutor_verdict(ProgramState& state)
{
    const TutorVerdict v = tutor_verdict(state.exercise_speed, state.exercise_percent);
    state.exercise_speed = v.speed;
    state.tutor_efficiency = v.efficiency;
    return v;
}

} // namespace dorvel
