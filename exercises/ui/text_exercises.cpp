/*
 * Collects the descriptors of the nine text exercises into one list, each obtained from the
 * exercise's own descriptor function, so that nothing about an exercise's window is spelled out
 * here.
 */
#include "exercises/ui/text_exercises.h"

#include "exercises/cloze/ui/newclosure.h"
#include "exercises/flash_words/ui/wflash.h"
#include "exercises/incomplete_sentence/ui/wph_incompl.h"
#include "exercises/mixed_sentence/ui/wph_melangee.h"
#include "exercises/mixed_text/ui/texte_melange.h"
#include "exercises/reconstruction/ui/wrecons.h"
#include "exercises/sentence_without_spaces/ui/wespaces.h"
#include "exercises/speed_reading/ui/wvitesse.h"
#include "exercises/tool_words/ui/newoutils.h"

namespace dorvel {

ExerciseList text_exercises()
{
    // Built anew on each call, in the order written.
    return {
        cloze_exercise(),
        reconstruction_exercise(),
        tool_words_exercise(),
        flash_words_exercise(),
        mixed_sentence_exercise(),
        incomplete_sentence_exercise(),
        sentence_without_spaces_exercise(),
        speed_reading_exercise(),
        mixed_text_exercise(),
    };
}

} // namespace dorvel
