// The word list of a stuck pupil: what it shows, the word it gives back, where it stands.
#include "exercises/hints/ui/aide_exo.h"

#include "testsupport/modal.h"
#include "testsupport/window_test.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using WordList = test::WindowTest<>;

std::string text(const QString& s)
{
    return s.toStdString();
}

// Only the words are set, so the window falls back on its standard message, which the first test
// expects.
WordListHint words(const QStringList& list)
{
    WordListHint hint;
    hint.words = list;
    return hint;
}

TEST_F(WordList, ShowsTheWordsSpacedAndGivesBackTheClickedOneWithoutSpaces)
{
    // A word left from an earlier list, so that the check after the call proves it was replaced.
    state.transfert = u"ancien"_s;
    QString seen_message;
    QStringList shown;
    int hidden = 0;
    // Registered before the call, because offer_word_list does not return until something closes
    // its window.
    test::on_next_modal([&](QWidget* w) {
        auto* list = qobject_cast<aide_exo*>(w);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(text(list->objectName()), "aide_exo");
        EXPECT_EQ(text(list->windowTitle()), "Aide");
        seen_message = list->message()->text();
        EXPECT_NE(list->findChild<QLabel*>(u"Dessin2"_s), nullptr);
        // All ten labels exist whatever the number of words; the spare ones are merely hidden, so
        // each must be found by name.
        for (int i = 0; i < hint_word_labels; ++i) {
            HintWordLabel* label
                = list->findChild<HintWordLabel*>(u"Etiquette2"_s + QString::number(i));
            ASSERT_NE(label, nullptr);
            if (label->isHidden())
                ++hidden;
            else
                shown.append(label->text());
        }
        // Comes last in the handler: the click closes the window, and everything to be read from
        // it has been read by then.
        QTest::mouseClick(list->word_label(1), Qt::LeftButton);
    });
    const QString word
        = offer_word_list(ctx, words({u"chat"_s, u"maison"_s, u"l'arbre"_s}), nullptr);
    EXPECT_EQ(text(word), "maison");
    EXPECT_EQ(text(state.transfert), "maison");
    EXPECT_EQ(text(seen_message),
        "Non!  Ce n'est pas la bonne réponse. La réponse est dans cette liste: tu peux la cliquer "
        "ou la mémoriser!");
    // The labels carry a space on each side of the word, while the word handed back above has
    // none.
    EXPECT_EQ(shown, (QStringList {u" chat "_s, u" maison "_s, u" l'arbre "_s}));
    // Ten labels less three words.
    EXPECT_EQ(hidden, 7);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WordList, OkAndEscapeLeaveWithoutAWord)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape" : "ok");
        // Set again on each pass, since the first way out has already emptied it.
        state.transfert = u"ancien"_s;
        test::on_next_modal([&](QWidget* w) {
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                QTest::mouseClick(w->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
        });
        EXPECT_EQ(text(offer_word_list(ctx, words({u"chat"_s}), nullptr)), "");
        EXPECT_EQ(text(state.transfert), "");
    }
}

TEST_F(WordList, TheWordUnderTheMouseTurnsYellowAndThePreviousOneWhiteAgain)
{
    aide_exo list(ctx, words({u"un"_s, u"deux"_s, u"trois"_s}), nullptr);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTest::mouseMove(list.word_label(0));
    EXPECT_TRUE(list.word_label(0)->highlighted());
    // Jumps over the middle word: the highlight must leave the first label even when the next one
    // is not its neighbour.
    QTest::mouseMove(list.word_label(2));
    EXPECT_FALSE(list.word_label(0)->highlighted());
    EXPECT_TRUE(list.word_label(2)->highlighted());
    // The flag and the style are checked separately, because a label could change one without the
    // other.
    EXPECT_TRUE(list.word_label(2)->styleSheet().contains(u"rgb(255, 255, 0)"_s));
    EXPECT_TRUE(list.word_label(0)->styleSheet().contains(u"white"_s));
    list.close();
}

TEST_F(WordList, TakesTheHintMessageHeightAndPlaceAndAtMostTenWords)
{
    QWidget exercise;
    exercise.setGeometry(100, 80, 600, 440);
    exercise.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&exercise));
    // Two words more than there are labels; "mot10" and "mot11" must be dropped without trouble.
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve.append(u"mot"_s + QString::number(i));
    // Places in twips, 15 to the pixel: 100 gives 6 pixels below the exercise's top, the division
    // dropping the rest, and 3000 gives 200.
    for (const int top : {100, 3000}) {
        SCOPED_TRACE(top);
        aide_exo list(ctx, {twelve, strings[Str::encore_trompe_trois_mots], top, 3500}, &exercise);
        list.show();
        EXPECT_EQ(text(list.message()->text()),
            "Non! Tu t'es encore trompé! Voici 3 mots, la réponse est parmi eux. Clique-la!");
        // 3500 twips make 233 pixels, unless the contents need more: the window grows rather than
        // cut them.
        EXPECT_EQ(list.height(), std::max(3500 / 15, list.minimumSizeHint().height()));
        EXPECT_EQ(list.pos().y(), exercise.mapToGlobal(QPoint(0, 0)).y() + top / 15);
        EXPECT_FALSE(list.word_label(9)->isHidden());
        // Label names run from "Etiquette20" to "Etiquette29", so this would be an eleventh label.
        EXPECT_EQ(list.findChild<QLabel*>(u"Etiquette210"_s), nullptr);
        list.close();
    }
    // Only the outer spaces go; the one inside an expression of two words stays.
    EXPECT_EQ(text(hint_label_word(u"  deux mots "_s)), "deux mots");
}

} // namespace
} // namespace dorvel
