#pragma once
// The rules of the memory games, with words (exercise 12, Wmemory) and with pictures
// (exercise 13, mem_ico): twenty cards holding ten pairs, the choice of the ten words or
// pictures, the deal, the computer player's choice from the cards it has seen, the waits of
// a move, the scores and the end remarks. The windows (ui/) turn clicks and ticks into these
// calls.
//
// Every loop that draws until a draw fits is bounded: once it has drawn max_draws times in
// vain it takes the first that fits, so a source that keeps giving the same value never
// hangs the game.

#include "core/exercise_start.h"
#include "core/interface_strings.h"
#include "platform/random.h"
#include "pupils/pupil_record.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace dorvel {

inline constexpr int memory_card_count = 20;
inline constexpr int memory_pair_count = 10;
inline constexpr int memory_picture_count = 50;
// A chosen word's mark (" WORD /") may be at most this wide in the window's font.
inline constexpr double memory_word_width_twips = 1270;
// Past this many redraws over one deal the word in hand is taken as it is.
inline constexpr int memory_max_redraws = 500;
// A draw-until-it-fits loop takes the first that fits after this many vain draws.
inline constexpr int memory_max_draws = 1000;
inline constexpr int memory_no_first_card = 99;
inline constexpr int memory_no_card = 22;
inline constexpr int memory_turn_ms = 500;      // Minuterie2: turn and end check
inline constexpr int memory_computer_ms = 2000; // Minuterie1: the computer's cards shown

enum class MemoryLevel { beginner = 1, expert = 2 };

// The word memory draws ten pairs of distinct words of the text: a text of 9 distinct
// words or fewer is refused. The picture memory needs no text.
std::optional<StartRefusal> word_memory_start_check(const StartRequest& request);

// The candidate words of the text, in text order with repeats: each run of word letters,
// without a leading hyphen, in capitals and framed by one blank on each side (" CHAT ").
QStringList memory_candidates(const QString& text);
// An entry of the .fsh list framed the same way.
QString memory_framed(const QString& word);

// Ten words from the candidates: minimum length 6 when the text has 40 distinct words or
// more, else 2; a mark (the framed word and "/") too wide, too short or already chosen is
// drawn again, at most 500 times over the whole choice. Each call starts with no word used
// and no redraw counted. Empty when there is no candidate.
struct MemoryWordChoice {
    QStringList words;
    int redraws = 0;
};
MemoryWordChoice choose_memory_words(const QStringList& candidates, int distinct_words,
    const std::function<double(const QString&)>& width_twips, Random& random);

// Ten picture numbers 0..49, each mark ("12/") absent from the marks already used.
QList<int> choose_memory_pictures(Random& random);

// The deal: for each card 0..19, the item of the pair list (0..19) whose face it shows; the
// pair list's items 10..19 repeat 0..9, so card g shows candidate deal[g] % 10.
std::array<int, memory_card_count> deal_memory_cards(Random& random);

// The table as the computer sees it: each card's face (0..9, its pair), whether it is still
// on the table, and whether its face was shown in a failed move ("joué").
struct MemoryTable {
    std::array<int, memory_card_count> face {};
    std::array<bool, memory_card_count> on_table {};
    std::array<bool, memory_card_count> seen {};

    static MemoryTable dealt(const std::array<int, memory_card_count>& deal);
    bool holds(int card) const { return card >= 0 && card < memory_card_count && on_table[card]; }
    int cards_left() const;
    int pairs_left() const { return cards_left() / 2; }
};

// The first card k != c on the table, seen, with c's face; -1 when none.
int known_match(const MemoryTable& table, int card);

struct ComputerMove {
    int first = memory_no_card;
    int second = memory_no_card;
};
// The computer's two cards: the pupil's last second card, else first card, with its known
// match; else a random card, whose known match the expert looks for. Needs two cards on
// the table (else gives none).
ComputerMove choose_computer_move(const MemoryTable& table, int last_second_card, int first_card,
    MemoryLevel level, Random& random);

// How long the wait of a move lasts, in milliseconds, begun at seconds_of_day: until
// `seconds` past the whole second at which it began (1.5 words, 1 pictures, 0.5 the
// computer's first card); measured afterwards on the monotonic clock.
qint64 memory_wait_ms(double seconds_of_day, double seconds);

// Alone: pairs - Int(moves / pairs), nearest, never below 0; 0 without a pair.
int memory_alone_score(int pairs, double moves);
// A game of one card turned or none records nothing.
bool memory_has_result(double moves);
// The moves as shown, with a decimal comma: 2.5 gives "2,5", 3 gives "3".
QString memory_moves_text(double moves);

enum class MemoryOutcome { computer_won, pupil_won, draw };
MemoryOutcome memory_outcome(int pupil_pairs, int computer_pairs);
// The eleven remarks of each end window, number 1..11 (Int(11r) + 1).
Str memory_remark(MemoryOutcome outcome, int number);

// Folds the score into slot 12: nearest for the words, truncate for the pictures.
void fold_memory_result(PupilRecord& pupil, int score, bool words);

// The .fsh of the text: in the group's folder when group_library, else in the program
// directory; none when a name would leave that folder.
std::optional<QString> memory_list_path(const QString& program_dir, bool group_library,
    const QString& group_file, const QString& text_name);
// Its first ten entries, framed; none when it is missing, unreadable or shorter.
std::optional<QStringList> read_memory_list(const QString& path);

} // namespace dorvel
