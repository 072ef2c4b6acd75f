#include "games/ui/word_games.h"

#include "games/error_hunt/ui/glouton.h"
#include "games/identical_words/identical_words.h"
#include "games/memory/ui/memory_window.h"
#include "games/quiz/ui/qcm.h"

namespace dorvel {

ExerciseList word_games()
{
    // A game whose window is still to come has no opener, only its start check.
    return {
        {9, {}, identical_words_start_check},
        word_memory_exercise(),
        picture_memory_exercise(),
        quiz_exercise(),
        error_hunt_exercise(),
    };
}

} // namespace dorvel
