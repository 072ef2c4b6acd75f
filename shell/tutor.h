#pragma once
// The tutor's verdict after an exercise: the reading efficiency of the exercise just
// finished, the message that comments on it, and which of its two animations it shows.

#include "core/interface_strings.h"
#include "core/program_state.h"

#include <QString>

#include <cstdint>

namespace dorvel {

// Speeds above this are taken as this before the efficiency is computed: a faster
// figure is a guess or a skip, not reading.
inline constexpr std::int32_t tutor_speed_cap = 30000;

struct TutorVerdict {
    std::int32_t speed = 0;      // the exercise's speed, capped
    std::int16_t efficiency = 0; // efficiency_of(speed, percent), the record's own figure
    Str message = Str::lis_vite_et_bien;
    bool cheerful = false; // efficiency of 50 or more: the happy animation
};

// speed in words per hour, percent the score x 10 (0..100).
TutorVerdict tutor_verdict(std::int32_t speed, std::int16_t percent);

// The greeting above the verdict: the pupil's name without surrounding spaces, then " !".
QString tutor_greeting(const QString& pupil_name);

// What the tutor window does to the program state when it opens: caps exercise_speed and
// sets tutor_efficiency. Returns the verdict it shows.
TutorVerdict apply_tutor_verdict(ProgramState& state);

} // namespace dorvel
