// The memory games' rules with scripted draws: the word choice and the deal on small texts,
// the computer player's memory, the waits, the scores and slot 12.

#include "games/memory/memory.h"

#include "pupils/result_slots.h"
#include "testsupport/fakes.h"
#include "testsupport/temp_program_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

double narrow(const QString& mark)
{
    // The limit lies between 1200 and 1300: 12 characters measure 1200 and fit, 13 measure 1300
    // and do not. A fixed width per character keeps the tests independent of the fonts installed.
    return mark.size() * 100.0; // twips: a mark of 13 characters or more is too wide
}

// Makes n different words from one stem. The letter comes round again after 26 words, but the
// number behind it does not, so words 0 and 26 still differ ("a0" and "a26").
QStringList numbered_words(int n, const QString& stem)
{
    QStringList words;
    for (int k = 0; k < n; ++k)
        words.append(memory_framed(stem + QString(QChar(u'a' + k % 26)) + QString::number(k)));
    return words;
}

TEST(MemoryWords, CandidatesAreFramedCapitalsInTextOrderWithoutALeadingHyphen)
{
    // LE and CHAT come twice: candidates are occurrences, not distinct words, so a word repeated
    // in the text has more chances of being drawn. The hyphen of "-dit" and the punctuation are
    // dropped, while the apostrophe of "l'âne" stays inside its word.
    EXPECT_EQ(memory_candidates(u"Le chat -dit: l'âne, le chat."_s),
        (QStringList {u" LE "_s, u" CHAT "_s, u" DIT "_s, u" L'ÂNE "_s, u" LE "_s, u" CHAT "_s}));
    EXPECT_TRUE(memory_candidates(u"  ?! "_s).isEmpty());
}

TEST(MemoryWords, WithFortyDistinctWordsAShortWordIsDrawnAgain)
{
    // " LE /" has 5 characters: below 6 it is refused, and the redraw takes the next item.
    QStringList candidates {u" LE "_s, u" CHAT "_s};
    // The forty long words leave enough items for ten distinct choices once LE is refused.
    candidates += numbered_words(40, u"mot"_s);
    // The first 0.0 lands on LE, which is refused, and the second yields CHAT. The rising values
    // after that spread the other draws over the list, so no word comes twice.
    test::ScriptedRandom random {0.0, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    const MemoryWordChoice choice = choose_memory_words(candidates, 40, narrow, random);
    ASSERT_EQ(choice.words.size(), 10);
    EXPECT_FALSE(choice.words.contains(u" LE "_s));
    EXPECT_EQ(choice.words.first(), u" CHAT "_s);
    EXPECT_EQ(std::set<QString>(choice.words.begin(), choice.words.end()).size(), 10u);

    // The same candidates and the same first draw, with only the distinct count lowered to 39: it
    // is the count passed in, not the list's size, that switches the length rule.
    test::ScriptedRandom again {0.0};
    EXPECT_EQ(choose_memory_words(candidates, 39, narrow, again).words.first(), u" LE "_s)
        << "below 40 distinct words two characters are enough";
}

TEST(MemoryWords, ARepeatingSourceStopsRedrawingAfterFiveHundred)
{
    // Both words are too short for a text of 45 distinct words and there are only two of them, so
    // neither the length rule nor the rule against repeats can be met. Only the limit on redraws
    // ends the loop.
    const QStringList candidates {u" LE "_s, u" UN "_s};
    test::ScriptedRandom random {0.0};
    const MemoryWordChoice choice = choose_memory_words(candidates, 45, narrow, random);
    EXPECT_EQ(choice.words.size(), 10);
    // The counter stops one past the limit: the redraw that exceeds it is counted too, and from
    // then on words are accepted as drawn.
    EXPECT_EQ(choice.redraws, memory_max_redraws + 1);
    // No candidates give no words at all, not ten blanks, so a caller that needs ten has to fill
    // them in itself. One candidate is enough for ten, all of them the same.
    EXPECT_TRUE(choose_memory_words({}, 45, narrow, random).words.isEmpty());
    EXPECT_EQ(choose_memory_words({u" A "_s}, 2, narrow, random).words.size(), 10);
}

TEST(MemoryWords, AWordTooWideIsDrawnAgain)
{
    // Twenty-five letters measure at least 2500 with narrow(), far over the limit. It stands first
    // so that the opening draw of 0.0 points at it; the twelve short words behind it are enough
    // for ten choices.
    QStringList candidates {u" ANTICONSTITUTIONNELLEMENT "_s};
    candidates += numbered_words(12, u"m"_s);
    test::ScriptedRandom random {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    EXPECT_FALSE(choose_memory_words(candidates, 12, narrow, random)
                     .words.contains(u" ANTICONSTITUTIONNELLEMENT "_s));
}

TEST(MemoryDeal, PicturesAreDistinctAndTheDealUsesEachPairItemOnce)
{
    test::ScriptedRandom random {0.5}; // the same draw every time: each loop ends anyway
    // A draw of 0.5 over fifty pictures gives 25, the first picture expected below. The nine
    // others must differ from it although the source keeps giving the same number.
    const QList<int> pictures = choose_memory_pictures(random);
    ASSERT_EQ(pictures.size(), 10);
    EXPECT_EQ(std::set<int>(pictures.begin(), pictures.end()).size(), 10u);
    EXPECT_EQ(pictures.first(), 25);
    for (const int k : pictures)
        EXPECT_TRUE(k >= 0 && k < 50) << k;

    const auto deal = deal_memory_cards(random);
    // Twenty different items in the set mean that each item from the deal went to exactly one
    // card.
    EXPECT_EQ(std::set<int>(deal.begin(), deal.end()).size(), 20u);
    const MemoryTable table = MemoryTable::dealt(deal);
    // The table folds the twenty pair items into ten faces, two cards to each. A face with one
    // card or three would leave a game that cannot be finished.
    for (int face = 0; face < 10; ++face)
        EXPECT_EQ(std::count(table.face.begin(), table.face.end(), face), 2) << face;
}

// Cards 0..9 hold pairs 0..9, cards 10..19 the same again.
MemoryTable ordered_table()
{
    // The identity deal puts item g on card g, so the partner of card k is k + 10, or k - 10 from
    // 10 upwards. The expected moves below rely on it.
    std::array<int, 20> deal {};
    for (int g = 0; g < 20; ++g)
        deal[static_cast<std::size_t>(g)] = g;
    return MemoryTable::dealt(deal);
}

TEST(MemoryComputer, ItsMemoryIsTheSeenCardsOnTheTable)
{
    // One situation and the move expected from it. A want_second equal to want_first means that
    // the second card is left to the draw: it is then checked only for being another card still on
    // the table.
    struct Case {
        const char* name;
        std::vector<int> seen;
        std::vector<int> taken;
        int last_second;
        int first;
        MemoryLevel level;
        double r;
        int want_first;
        int want_second;
    };
    // The value 99 stands for a card not played yet, as it is outside 0..19. The draw r picks the
    // random card: 0.2 of twenty cards is card 4, 0.5 is card 10.
    const Case cases[] = {
        // The pupil missed on 3 then 7; 17 (7's partner) was seen before: taken at once.
        {"partner of the second card", {3, 7, 17}, {}, 7, 3, MemoryLevel::beginner, 0.0, 7, 17},
        {"partner of the first card", {3, 7, 13}, {}, 7, 3, MemoryLevel::beginner, 0.0, 3, 13},
        {"expert finds a random card's partner", {4, 14}, {}, 99, 99, MemoryLevel::expert, 0.2, 4,
            14},
        {"beginner does not look", {4, 14}, {}, 99, 99, MemoryLevel::beginner, 0.2, 4, 4},
        {"nothing known: first card and a random one", {3, 7}, {}, 7, 3, MemoryLevel::expert, 0.5,
            3, 10},
        {"a taken partner is forgotten", {3, 7, 17}, {7, 17}, 7, 3, MemoryLevel::expert, 0.5, 10,
            10},
    };
    for (const Case& c : cases) {
        MemoryTable t = ordered_table();
        for (const int k : c.seen)
            t.seen[static_cast<std::size_t>(k)] = true;
        for (const int k : c.taken)
            t.on_table[static_cast<std::size_t>(k)] = false;
        // The second value, 0.55, serves a further draw when the first does not settle both cards.
        test::ScriptedRandom random {c.r, 0.55};
        const ComputerMove m = choose_computer_move(t, c.last_second, c.first, c.level, random);
        EXPECT_EQ(m.first, c.want_first) << c.name;
        if (c.want_second != c.want_first) {
            EXPECT_EQ(m.second, c.want_second) << c.name;
        }
        EXPECT_NE(m.first, m.second) << c.name;
        EXPECT_TRUE(t.holds(m.first) && t.holds(m.second)) << c.name;
    }
}

TEST(MemoryComputer, TwoCardsLeftAreTakenWhateverTheDraws)
{
    // The draw of 0.0 points at the low end of the cards, where nothing is left, so the move has
    // to come from what is on the table, in either order.
    MemoryTable t = ordered_table();
    t.on_table.fill(false);
    t.on_table[5] = t.on_table[15] = true;
    test::ScriptedRandom random {0.0};
    const ComputerMove m = choose_computer_move(t, 99, 99, MemoryLevel::beginner, random);
    EXPECT_EQ(std::set<int>({m.first, m.second}), std::set<int>({5, 15}));
    // One card alone makes no move: the first card comes back as memory_no_card, which the caller
    // must test before using it as an index.
    t.on_table[15] = false;
    EXPECT_EQ(choose_computer_move(t, 99, 99, MemoryLevel::beginner, random).first, memory_no_card);
}

TEST(MemoryRules, WaitsScoresMovesAndRemarks)
{
    // A wait runs from the start of the current second, not from the call. At 36000.75 a wait of
    // 1.5 s ends at 36001.5, 750 ms later; at 36000.8 a wait of 0.5 s is already over and gives 0,
    // not a negative time.
    EXPECT_EQ(memory_wait_ms(36000.0, 1.5), 1500);
    EXPECT_EQ(memory_wait_ms(36000.75, 1.5), 750);
    EXPECT_EQ(memory_wait_ms(86399.9, 1.0), 100) << "past midnight the wait still ends";
    EXPECT_EQ(memory_wait_ms(36000.8, 0.5), 0);

    struct Score {
        int pairs;
        double moves;
        int want;
    };
    // The expected values are the pairs less Int(moves / pairs), not below 0: 5 pairs in 12 moves
    // give 5 - 2 = 3, and 1 pair in 30 moves gives 0. No pair gives 0 without a division. With 9.5
    // moves for 10 pairs nothing is taken off.
    for (const Score s : {Score {10, 10, 9}, Score {10, 14, 9}, Score {5, 12, 3}, Score {0, 7, 0},
             Score {1, 30, 0}, Score {10, 9.5, 10}})
        EXPECT_EQ(memory_alone_score(s.pairs, s.moves), s.want) << s.pairs << " " << s.moves;
    // Moves count half a point per card, so 1.0 is one complete move and 1.5 needs a third card.
    EXPECT_FALSE(memory_has_result(1.0));
    EXPECT_TRUE(memory_has_result(1.5));
    EXPECT_EQ(memory_moves_text(2.5), u"2,5"_s);
    EXPECT_EQ(memory_moves_text(3), u"3"_s);

    EXPECT_EQ(memory_outcome(5, 5), MemoryOutcome::draw);
    EXPECT_EQ(memory_outcome(4, 6), MemoryOutcome::computer_won);
    EXPECT_EQ(memory_remark(MemoryOutcome::computer_won, 1), Str::memoire_infaillible);
    EXPECT_EQ(memory_remark(MemoryOutcome::pupil_won, 11), Str::droit_d_etre_fier);
    EXPECT_EQ(memory_remark(MemoryOutcome::draw, 6), Str::tirage_au_sort);
}

TEST(MemoryRules, SlotTwelveRoundsNearestForWordsAndTruncatesForPictures)
{
    PupilRecord words = new_pupil_record(u"Paul"_s);
    PupilRecord pictures = words;
    // Both records start equal and get the same two scores, so any difference in the averages
    // comes from the rounding flag: 15 / 2 is 7.5, kept as 8 for words and 7 for pictures.
    for (const int score : {7, 8}) {
        fold_memory_result(words, score, true);
        fold_memory_result(pictures, score, false);
    }
    EXPECT_EQ(average_of(words, ResultSlot::memory_and_quiz), 8) << "7.5 to the even 8";
    EXPECT_EQ(average_of(pictures, ResultSlot::memory_and_quiz), 7);
    EXPECT_EQ(count_of(words, ResultSlot::memory_and_quiz), 2);
}

TEST(MemoryList, TheFshGivesItsFirstTenEntriesAndBadFilesGiveNone)
{
    test::TempProgramDir dir;
    const QString path = *memory_list_path(dir.path(), false, QString(), u"conte.txt"_s);
    // An ASSERT inside the lambda leaves only the lambda, not the test. The file closes when f
    // goes out of scope, so the bytes are on disk before the next read.
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Nothing has been written yet: a missing file reads as no list, not as an empty one.
    EXPECT_FALSE(read_memory_list(path).has_value());
    write("un,deux,trois,quatre,cinq,six,sept,huit,neuf,dix,onze\r\n");
    const auto read = read_memory_list(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), 10);
    EXPECT_EQ(read->first(), u" UN "_s);
    // Two kinds of bad file: 300000 control bytes, then a first line of 10000 letters. Both must
    // give no list at all rather than a cut one.
    write(QByteArray(300000, '\x01'));
    EXPECT_FALSE(read_memory_list(path).has_value());
    write(QByteArray(10000, 'a') + "\r\nb");
    EXPECT_FALSE(read_memory_list(path).has_value());
    // A text name that climbs out of its folder gets no path, so no file is looked for there.
    EXPECT_FALSE(memory_list_path(dir.path(), false, QString(), u"../x.txt"_s).has_value());
}

} // namespace
} // namespace dorvel
