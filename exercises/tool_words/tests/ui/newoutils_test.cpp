// The tool words played in their window, offscreen: the choice of list, the boxes at
// "Commencer", typing, the verdicts and the end with what it folds into the record.

#include "exercises/tool_words/ui/newoutils.h"

#include "pupils/result_slots.h"
#include "testsupport/layout_check.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Every case starts with a new pupil, two exercises already done and a short text holding three
// articles or pronouns. The program folder is a temporary one, so a teacher's list exists only if
// the case writes it.
class ToolWordsWindow : public test::ExerciseWindowTest<newoutils> {
protected:
    ToolWordsWindow()
        : ExerciseWindowTest(open_tool_words)
    {
        state.program_dir = dir.path();
        state.pupil = new_pupil_record(u"Paul"_s);
        state.exercises_done = 2;
        load(u"Le chat dort sur la table. Il rêve.\r\n"_s);
    }

    // Types into the current box, then confirms with "Commande2".
    void answer(const QString& typed)
    {
        type_into(window, typed);
        click(u"Commande2"_s);
    }

    test::TempProgramDir dir;
};

TEST_F(ToolWordsWindow, PlaysTheArticlesThroughToTheRecord)
{
    newoutils* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Mots outils: conte.txt"_s);
    auto* liste = child<QComboBox>(u"ListeModif1"_s);
    // Three built-in kinds and three teacher's lists.
    ASSERT_EQ(liste->count(), 6);
    EXPECT_EQ(liste->itemText(2), u"conte.da1 (fichier externe)"_s);
    EXPECT_EQ(liste->currentIndex(), 0);

    click(u"commencer"_s);
    ASSERT_TRUE(w->started()) << prompter.texts().join(u"|"_s).toStdString();
    ASSERT_EQ(w->covered().size(), 3) << "Le, la, Il";
    EXPECT_FALSE(shown(u"ListeModif1"_s));
    // Three words are covered, so boxes 0 to 2 are in use and box 3 stays hidden.
    EXPECT_FALSE(w->box(3)->isVisibleTo(w));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(w->box(k)->isVisibleTo(w)) << k;

    answer(u"Lexyz"_s); // typed past the word's length: "Le" is kept
    EXPECT_EQ(w->box(0)->text(), u"Le"_s);
    answer(u"la"_s);
    tick_after(30);
    answer(u"il"_s); // a small letter where the text has a capital: wrong without the option
    EXPECT_EQ(w->box(2)->palette().color(QPalette::WindowText), palette_colour(12));
    ASSERT_TRUE(w->complete());
    EXPECT_EQ(state.exercise_score, 6) << "Int(2 / 3 x 10)";
    // The new record has no earlier result, so its average is this score. It is already there
    // before "Commande1" closes the window; the changed mark and the count are checked after.
    EXPECT_EQ(average_of(state.pupil, ResultSlot::tool_words), 6);

    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(state.exercises_done, 3);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), readability_figure);
}

TEST_F(ToolWordsWindow, AMissingListIsSaidAndTheChoiceGoesBack)
{
    newoutils* w = open();
    // Index 3 stands for conte.da2, which does not exist yet, so the choice falls back to index 0.
    w->choose(3);
    EXPECT_EQ(prompter.texts(), QStringList {u"Fichier conte.da_ pas disponible!"_s});
    EXPECT_EQ(child<QComboBox>(u"ListeModif1"_s)->currentIndex(), 0);

    // The capitals and the blank line are deliberate: the list read back is in small letters and
    // has no empty entry.
    dir.write(u"conte.da2"_s, "CHAT\r\ntable\r\n\r\n"_ba);
    prompter.clear();
    w->choose(3);
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_EQ(w->word_list(), u" chat table "_s);
    click(u"commencer"_s);
    // "chat" and "table" each occur once in the fixture's text.
    EXPECT_EQ(w->covered().size(), 2);
}

TEST_F(ToolWordsWindow, ATextWithoutTheChosenKindStaysBeforeTheStart)
{
    // Replaces the fixture's text with one that has line breaks but no punctuation mark.
    load(u"Chat dort sur table\r\nIl rêve\r\n"_s);
    newoutils* w = open();
    w->choose(static_cast<int>(ToolWordChoice::punctuation));
    click(u"commencer"_s);
    EXPECT_EQ(prompter.texts(),
        QStringList {u"Ce texte ne contient pas les mots du type: ponctuation"_s});
    EXPECT_FALSE(w->started());
    EXPECT_TRUE(shown(u"ListeModif1"_s));
    click(u"Commande1"_s);
    settle();
    // Closing before a start must leave nothing to save.
    EXPECT_FALSE(state.results_dirty);
}

// At the frame's design size and larger: loaded, started, and once every box is answered.
TEST_F(ToolWordsWindow, NothingOverlapsOrIsCutAtTheDesignSizeAndLarger)
{
    load(sample_text(u"volcan.txt"_s));
    newoutils* w = open();
    test::expect_sound_layout(w);
    click(u"commencer"_s);
    ASSERT_TRUE(w->started());
    test::expect_sound_layout(w);
    // covered() holds token indices, so each box is given the exact token of the text, capitals
    // included. Every answer is therefore right and the score must be 10.
    while (!w->complete())
        answer(state.tokens.at(w->covered().at(w->current_slot())));
    EXPECT_EQ(state.exercise_score, 10);
    test::expect_sound_layout(w);
}

} // namespace
} // namespace dorvel
