#include "games/ui/word_games.h"

#include "games/alphabetical_order/ui/wranger.h"
#include "games/error_hunt/ui/glouton.h"
#include "games/identical_words/ui/wdiscriminer.h"
#include "games/memory/ui/memory_window.h"
#include "games/odd_one_out/ui/wintrus.h"
#include "games/quiz/ui/qcm.h"

namespace dorvel {

ExerciseList word_games()
{
    // A game whose window is still to come has no opener, only its start check.
    return {
        identical_words_exercise(),
        odd_one_out_exercise(),
        alphabetical_order_exercise(),
        word_memory_exercise(),
        picture_memory_exercise(),
        quiz_exercise(),
        error_hunt_exercise(),
    };
}

} // namespace dorvel
