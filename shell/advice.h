#pragma once
// The tutor's advice on what to do next: it reviews the pupil's result slots 1 to 14,
// tells the pupil what they did, comments on their reading figures and proposes the
// exercise they did least.

#include "core/interface_strings.h"
#include "pupils/pupil_record.h"

#include <QString>

#include <cstdint>

namespace dorvel {

inline constexpr int advice_count = 14;

// The name the advice shows for advice number 1..14 ("Closure" ... "Texte à corriger"),
// the exercise's menu caption; empty outside that range.
QString advice_name(int advice, const InterfaceStrings& strings);

struct Advice {
    // Every slot was done 100 times or more: there is nothing to propose.
    bool nothing_to_propose = false;
    int advised = 0;    // advice number 1..14 (0 when nothing to propose)
    int untouched = 0;  // slots never done
    QString title;      // Etiquette1
    QString verdict;    // Etiquette2
    QString proposed;   // Etiquette3: the name of the advised exercise
    QString tally;      // liste_exercises: "LF CR" after each line, as the window receives it
    QString speed_line; // ma_vit; empty when there is nothing to say
    std::int32_t efficiency = 0; // the pupil's efficiency recomputed from speed and comprehension
};

// What the advice window shows for this pupil. results_dirty: an exercise was done since
// the pupil was chosen (the greeting then drops its "Bonjour").
Advice advise(const PupilRecord& pupil, bool results_dirty, const InterfaceStrings& strings);

} // namespace dorvel
