/*
 * Holds the built-in word lists and the calculations of a run, and keeps no changing state:
 * results are returned or written into the pupil record passed in. A choice gives either a
 * built-in list or the number of a teacher's list. The list in force goes to choose_tool_words(),
 * which asks tool_word_covers() about one token after another. Once the boxes are answered, the
 * score and the speed sample are computed separately and handed together to
 * fold_tool_words_result().
 */
#include "exercises/tool_words/tool_words.h"

#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The lists are the program's own, character for character: the spaces around each entry
// are what a token is matched against.
const QString articles_pronouns_list = u" le la les un une des du l' "_s
                                       u"me moi toi je tu te il lui soi nous vous ils elle "
                                       u"elles leur nôtre vôtre nôtres vôtres ça ce se rien "
                                       u"certains on qui dont ma ta sa "_s;

// Adjacent literals are joined as they stand, so the space that ends each piece is what separates
// its last entry from the first entry of the next. The two halves of "parce que" also match as
// separate tokens, since each has a space on both sides.
const QString prepositions_list
    = u" de par mais où et donc or ni car parce que quand quoique si "
      u"à après devant sans dès selon durant chez voilà hors pour voici sous jusque pendant "
      u"absolument actuellement affectueusement agréablement aisément alentour alors faiblement "
      u"alternativement amicalement assez attentivement aujourd'hui auparavant auprès "
      u"ainsi aussi aussitôt autant autrefois autrement avant avec beaucoup bien bientôt "
      u"brusquement bruyamment cependant certainement chaudement combien comme "
      u"complètement conformément continuellement cordialement courageusement "
      u"debout déjà demain depuis dernièrement derrière désormais dessous volontiers vraiment "
      u"directement doucement également encore enfin énormément ensemble ensuite difficilement "
      u"entièrement environ prudemment évidemment exactement exprès facilement fièrement "
      u"finalement fortement franchement gaiement généralement gentiment gravement "
      u"guère heureusement hier ici immédiatement infiniment jadis jamais joyeusement "
      u"justement largement légèrement lentement longuement lors maintenant mal "
      u"malheureusement mieux moins naturellement non nullement ordinairement oui "
      u"paisiblement parfaitement parfois pas péniblement peu plus plutôt précisément "
      u"presque principalement probablement profondément proprement puis quelquefois "
      u"rapidement rarement réellement régulièrement relativement sagement "
      u"sérieusement sévèrement si silencieusement simplement sitôt soigneusement "
      u"soudain souvent spécialement subitement successivement tant tard tellement "
      u"tendrement tôt toujours tout tranquillement très tristement trop vite vivement "_s;

const QString punctuation_list = u"  ;  .  ,  ?  !  :  "_s;

} // namespace

QString built_in_tool_words(ToolWordChoice choice)
{
    switch (choice) {
    case ToolWordChoice::articles_pronouns:
        return articles_pronouns_list;
    case ToolWordChoice::prepositions_adverbs_conjunctions:
        return prepositions_list;
    case ToolWordChoice::punctuation:
        return punctuation_list;
    case ToolWordChoice::list_1:
    case ToolWordChoice::list_2:
    case ToolWordChoice::list_3:
        break;
    }
    // The empty string is the signal newoutils::choose() relies on to go and read a teacher's
    // file.
    return {};
}

int teacher_list_number(ToolWordChoice choice)
{
    switch (choice) {
    case ToolWordChoice::list_1:
        return 1;
    case ToolWordChoice::list_2:
        return 2;
    case ToolWordChoice::list_3:
        return 3;
    case ToolWordChoice::articles_pronouns:
    case ToolWordChoice::prepositions_adverbs_conjunctions:
    case ToolWordChoice::punctuation:
        break;
    }
    return 0;
}

bool tool_word_covers(const QString& list, const QString& token)
{
    // The added spaces make this a match on whole entries: "Elle" becomes " elle " and is found,
    // while "ell" becomes " ell " and is not. Without the first test an empty token would search
    // for two spaces, which the punctuation list contains.
    return !token.isEmpty() && list.contains(u' ' + cp1252::to_lower(token) + u' ');
}

QList<qsizetype> choose_tool_words(
    const TokenList& tokens, qsizetype token_count, const QString& list)
{
    QList<qsizetype> covered;
    // The smaller of the two counts bounds the index, so at() stays in range even if token_count
    // is larger than the list.
    const qsizetype end = std::min(token_count, tokens.count());
    for (qsizetype i = 0; i < end && covered.size() < tool_word_max_boxes; ++i) {
        if (tool_word_covers(list, tokens.at(i)))
            covered.append(i);
    }
    return covered;
}

bool tool_word_typeable(QChar c)
{
    return is_word_letter(c) || u",;:!?."_s.contains(c);
}

int tool_words_score(int right, int boxes)
{
    if (boxes <= 0)
        return 0;
    // Rounded down, so 7 right out of 9 gives 7.78 and then 7; a 10 needs every box right.
    return static_cast<int>(int_floor(static_cast<double>(right) / boxes * 10));
}

std::int32_t tool_words_speed_sample(qsizetype token_count, int elapsed_seconds)
{
    const double seconds = std::max(elapsed_seconds, 1);
    // The rate is rounded down before it is multiplied, so a sample is a multiple of 10800 unless
    // it saturates: 300 tokens in 60 seconds give 2.5, then 2, then 21600. The minimum of one
    // second above keeps the division defined.
    const double words_per_second = int_floor(static_cast<double>(token_count) / 2 / seconds);
    return saturate_i32(words_per_second * 3600 * 3);
}

// exercises_done goes into two of the three folds, so the caller must not raise it before this
// call; newoutils raises it later, in fold_after_verdict().
void fold_tool_words_result(
    PupilRecord& pupil, int score, std::int32_t speed_sample, int exercises_done)
{
    fold_speed(pupil, speed_sample, exercises_done);
    fold_slot_score(pupil, ResultSlot::tool_words, score, SlotRounding::truncate);
    fold_comprehension(pupil, score, exercises_done);
}

} // namespace dorvel
