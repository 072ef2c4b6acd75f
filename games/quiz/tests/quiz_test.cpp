// The quiz's rules with scripted draws: the order of the questions (a wrong one comes back,
// the end once each was answered right), the shuffle of the answers, the score and slot 12.

#include "games/quiz/quiz.h"

#include "pupils/result_slots.h"
#include "testsupport/fakes.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(QuizOrderRule, AWrongQuestionComesBackAndTheQuizEndsWhenEachWasRightOnce)
{
    EXPECT_EQ(quiz_questions_left(5), u"ABCDE"_s);
    EXPECT_EQ(quiz_questions_left(50).back(), u'r');
    QuizOrder order(5);
    EXPECT_EQ(order.draw(0.0), 1);
    EXPECT_EQ(order.draw(0.0), 1) << "not answered right: it stays in the draw";
    order.answered_right();
    EXPECT_EQ(order.left(), 4);
    EXPECT_EQ(order.draw(0.0), 2);
    EXPECT_EQ(order.draw(0.99), 5);
    order.answered_right();
    order.answered_right(); // twice for one showing does nothing more
    EXPECT_EQ(order.left(), 3);
    for (const double r : {0.5, 0.0, 0.0}) {
        order.draw(r);
        order.answered_right();
    }
    EXPECT_TRUE(order.done());
    EXPECT_EQ(order.draw(0.3), 0);
}

TEST(QuizShuffle, EachAnswerOnceInTheOrderOfTheDraws)
{
    struct Case {
        double r;
        std::array<int, 4> want;
    };
    for (const Case c :
        {Case {0.0, {2, 3, 4, 5}}, Case {0.99, {5, 4, 3, 2}}, Case {0.5, {4, 3, 5, 2}}}) {
        test::ScriptedRandom random {c.r};
        EXPECT_EQ(quiz_shuffle(random), c.want) << c.r;
    }
}

TEST(QuizScore, TruncatedShareOfRightAnswersIntoSlotTwelve)
{
    struct Case {
        int right;
        int tries;
        int want;
    };
    for (const Case c :
        {Case {5, 5, 10}, Case {5, 7, 7}, Case {3, 4, 7}, Case {0, 3, 0}, Case {1, 0, 0}})
        EXPECT_EQ(quiz_score(c.right, c.tries), c.want) << c.right << "/" << c.tries;
    EXPECT_FALSE(quiz_has_result(1));
    EXPECT_TRUE(quiz_has_result(2));
    PupilRecord pupil = new_pupil_record(u"Paul"_s);
    fold_quiz_result(pupil, 7);
    fold_quiz_result(pupil, 8);
    EXPECT_EQ(average_of(pupil, ResultSlot::memory_and_quiz), 7) << "7.5 truncated";
}

} // namespace
} // namespace dorvel
