/*
 * Holds the rules of a card-pair game, free of any window: choosing the items, dealing them,
 * playing the computer's side and scoring. The choice gives ten items, the deal gives an order of
 * twenty, and MemoryTable::dealt() reduces each position modulo ten to make the pairs. The
 * computer's move is worked out from that table alone, plus the cards last turned. Nothing is kept
 * here between calls, and the randomness comes in as an argument. The ten words can also come from
 * a prepared list file.
 */
#include "games/memory/memory.h"

#include "formats/comma_fields.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"
#include "text/token_list.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

std::optional<StartRefusal> word_memory_start_check(const StartRequest& request)
{
    const std::int16_t words = request.state.distinct_word_count;
    if (words <= 9)
        return StartRefusal {request.strings[Str::texte_ne_contient_que] + number_text(words)
            + request.strings[Str::mots_differents_fin]};
    return std::nullopt;
}

QString memory_framed(const QString& word)
{
    return u' ' + word.toUpper() + u' ';
}

// "Le chat, le chien" gives " LE ", " CHAT ", " LE ", " CHIEN ": repeats stay, so a frequent word
// is more likely to be drawn.
QStringList memory_candidates(const QString& text)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (!is_word_letter(text.at(i))) {
            ++i;
            continue;
        }
        const qsizetype from = i;
        while (i < n && is_word_letter(text.at(i)))
            ++i;
        QString word = text.mid(from, i - from);
        if (word.startsWith(u'-'))
            word.remove(0, 1);
        words.append(memory_framed(word));
    }
    return words;
}

MemoryWordChoice choose_memory_words(const QStringList& candidates, int distinct_words,
    const std::function<double(const QString&)>& width_twips, Random& random)
{
    MemoryWordChoice choice;
    const int count = static_cast<int>(std::min<qsizetype>(candidates.size(), 1 << 20));
    if (count == 0)
        return choice;
    // Counted on the mark, blanks and slash included: 6 asks for a word of three letters or more
    // (" SOL /"), while 2 is met by any framed word.
    const int minimum = distinct_words >= 40 ? 6 : 2;
    // Int(r x (count - 1)), and + 1 for a redraw: a list of one word gives it every time.
    const auto pick = [&](int plus) {
        // With 50 words and a draw of 0.99, floor(48.51) gives 48 for a first draw and 49 for a
        // redraw; the min keeps a one-word list at index 0.
        return std::min(
            static_cast<int>(std::floor(random.next() * (count - 1))) + plus, count - 1);
    };
    QString used;
    for (int g = 0; g < memory_pair_count; ++g) {
        QString word = candidates.at(pick(0));
        QString mark = word + u'/';
        // The redraw budget is shared by the ten words: once spent, the remaining ones are taken
        // as drawn, repeats included. The blank and the slash bound each word in used, so " CHAT
        // /" is not found inside " CHATON /".
        while (choice.redraws <= memory_max_redraws
            && (width_twips(mark) > memory_word_width_twips || mark.size() < minimum
                || used.contains(mark))) {
            word = candidates.at(pick(1));
            mark = word + u'/';
            ++choice.redraws;
        }
        used += mark;
        choice.words.append(word);
    }
    return choice;
}

QList<int> choose_memory_pictures(Random& random)
{
    QList<int> chosen;
    QString used;
    const auto mark = [](int k) -> QString { return QString::number(k) + u'/'; };
    for (int g = 0; g < memory_pair_count; ++g) {
        int k = random.below(memory_picture_count);
        // The search is for text: once "12/" is used, "2/" is found inside it and 2 is refused as
        // well, whereas 2 taken first leaves 12 free. The ten numbers are distinct either way.
        for (int draws = 0; used.contains(mark(k)); ++draws) {
            if (draws >= memory_max_draws) {
                k = 0;
                while (used.contains(mark(k)))
                    ++k; // two-digit numbers never all occur: this ends below 50
                break;
            }
            k = random.below(memory_picture_count - 1);
        }
        used += mark(k);
        chosen.append(k);
    }
    return chosen;
}

// Draws a value for each card and refuses those already given, so the result is a permutation of
// 0..19 and each face lands on exactly two cards.
std::array<int, memory_card_count> deal_memory_cards(Random& random)
{
    std::array<int, memory_card_count> deal {};
    std::array<bool, memory_card_count> used {};
    for (int g = 0; g < memory_card_count; ++g) {
        int v = random.below(memory_card_count);
        for (int draws = 0; used[static_cast<std::size_t>(v)]; ++draws) {
            if (draws >= memory_max_draws) {
                // A free value is sure to exist, since fewer than twenty have been given while a
                // card is still being dealt.
                v = static_cast<int>(std::find(used.begin(), used.end(), false) - used.begin());
                break;
            }
            v = random.below(memory_card_count);
        }
        used[static_cast<std::size_t>(v)] = true;
        deal[static_cast<std::size_t>(g)] = v;
    }
    return deal;
}

MemoryTable MemoryTable::dealt(const std::array<int, memory_card_count>& deal)
{
    MemoryTable t;
    for (std::size_t g = 0; g < deal.size(); ++g) {
        // Items 3 and 13 both give face 3, which makes them a pair. No card counts as seen yet.
        t.face[g] = deal[g] % memory_pair_count;
        t.on_table[g] = true;
    }
    return t;
}

int MemoryTable::cards_left() const
{
    return static_cast<int>(std::count(on_table.begin(), on_table.end(), true));
}

int known_match(const MemoryTable& table, int card)
{
    // Turns away the markers for no card (22) and no first card (99) before they index the arrays.
    if (card < 0 || card >= memory_card_count)
        return -1;
    for (int k = 0; k < memory_card_count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k != card && table.on_table[i] && table.seen[i]
            && table.face[i] == table.face[static_cast<std::size_t>(card)])
            return k;
    }
    return -1;
}

namespace {

// Int(20 x r) until it is on the table and not `other`.
int random_card(const MemoryTable& table, int other, Random& random)
{
    const auto fits = [&](int k) { return table.holds(k) && k != other; };
    int k = random.below(memory_card_count);
    for (int draws = 0; !fits(k); ++draws) {
        if (draws >= memory_max_draws) {
            // Falls back to a scan from card 0, which gives memory_no_card when nothing fits.
            for (k = 0; k < memory_card_count && !fits(k); ++k) { }
            return k < memory_card_count ? k : memory_no_card;
        }
        k = random.below(memory_card_count);
    }
    return k;
}

} // namespace

// Starts from a card of the last move when it can, whatever the level; the level matters only for
// a random first card. There the expert looks for a seen partner and the beginner draws the second
// card blindly.
ComputerMove choose_computer_move(const MemoryTable& table, int last_second_card, int first_card,
    MemoryLevel level, Random& random)
{
    ComputerMove move;
    if (table.cards_left() < 2)
        return move;
    const auto with_match = [&](int first) {
        move.first = first;
        const int match = known_match(table, first);
        move.second = match >= 0 ? match : random_card(table, first, random);
        return move;
    };
    // If this card has left the table, first_card is not tried either and the move is random.
    if (table.holds(last_second_card)) {
        if (known_match(table, last_second_card) >= 0)
            return with_match(last_second_card);
        // Played even without a known partner; its second card is then random.
        if (table.holds(first_card))
            return with_match(first_card);
    }
    move.first = random_card(table, -1, random);
    const int match = level == MemoryLevel::expert ? known_match(table, move.first) : -1;
    move.second = match >= 0 ? match : random_card(table, move.first, random);
    return move;
}

qint64 memory_wait_ms(double seconds_of_day, double seconds)
{
    const double past = seconds_of_day - std::floor(seconds_of_day);
    // Begun at 100.3 with 1.5 seconds, the wait is 1200 ms; begun at 100.8 with 0.5, the
    // difference is -300 and the wait is 0.
    return std::max<qint64>(0, std::llround((seconds - past) * 1000.0));
}

int memory_alone_score(int pairs, double moves)
{
    if (pairs <= 0)
        return 0;
    // 6 pairs in 15 moves: 15 / 6 = 2.5, cut to 2, score 4. 3 pairs in 12 moves: 3 - 4 = -1,
    // raised to 0 below.
    const double score = round_half_even(pairs - std::floor(moves / pairs));
    return std::max(0, static_cast<int>(score));
}

bool memory_has_result(double moves)
{
    return moves > 1;
}

QString memory_moves_text(double moves)
{
    return QString::number(moves, 'g', 12).replace(u'.', u',');
}

MemoryOutcome memory_outcome(int pupil_pairs, int computer_pairs)
{
    if (computer_pairs > pupil_pairs)
        return MemoryOutcome::computer_won;
    if (pupil_pairs > computer_pairs)
        return MemoryOutcome::pupil_won;
    return MemoryOutcome::draw;
}

Str memory_remark(MemoryOutcome outcome, int number)
{
    static constexpr std::array<Str, 11> computer {Str::memoire_infaillible, Str::pas_en_forme,
        Str::adore_ce_jeu, Str::defier_fais_solitaire, Str::modestie, Str::adversaire_redoutable,
        Str::poisson_memoire, Str::trouve_strategie, Str::niveau_debutant_battre, Str::pas_triche,
        Str::muscle_ta_memoire};
    static constexpr std::array<Str, 11> pupil {Str::memoire_elephant, Str::super_forme,
        Str::deteste_ce_jeu, Str::defier_fais_closure, Str::revision_circuits,
        Str::aurais_pas_triche, Str::interdit_de_noter, Str::entraines_souvent,
        Str::intuition_humaine, Str::rejoueras_avec_moi, Str::droit_d_etre_fier};
    static constexpr std::array<Str, 11> draw {Str::memoire_faiblit, Str::encore_un_effort,
        Str::prochaine_fois_je_te_battrai, Str::malchance, Str::menager_susceptibilite,
        Str::tirage_au_sort, Str::decider_a_me_battre, Str::peur_de_me_vexer, Str::suis_retenu,
        Str::bons_comptes, Str::resultat_on_ne_peut_rester};
    // Numbers outside 1..11 take the nearest end, so the index stays within 0..10.
    const auto i = static_cast<std::size_t>(std::clamp(number, 1, 11) - 1);
    switch (outcome) {
    case MemoryOutcome::computer_won:
        return computer[i];
    case MemoryOutcome::pupil_won:
        return pupil[i];
    case MemoryOutcome::draw:
        break;
    }
    return draw[i];
}

void fold_memory_result(PupilRecord& pupil, int score, bool words)
{
    fold_slot_score(pupil, ResultSlot::memory_and_quiz, std::clamp(score, 0, 10),
        words ? SlotRounding::nearest : SlotRounding::truncate);
}

std::optional<QString> memory_list_path(const QString& program_dir, bool group_library,
    const QString& group_file, const QString& text_name)
{
    const QString base = list_base_name(text_name);
    // Tested before any path is built from it; the folder name below gets the same test.
    if (!files::is_plain_file_name(base))
        return std::nullopt;
    QString dir = program_dir;
    if (group_library) {
        const QString folder = list_base_name(group_file);
        if (!files::is_plain_file_name(folder))
            return std::nullopt;
        dir = files::resolve(program_dir, folder) + u'/';
    }
    return files::resolve(dir, base + u".fsh"_s);
}

std::optional<QStringList> read_memory_list(const QString& path)
{
    CommaFieldLimits limits;
    limits.max_bytes = 64 * 1024;
    const std::optional<CommaFields> read = read_comma_field_file(path, limits);
    // The size test also serves first() below, which needs at least that many fields: a list of
    // twelve gives its first ten, one of nine gives none.
    if (!read || read->fields.size() < memory_pair_count)
        return std::nullopt;
    QStringList words;
    for (const QString& field : read->fields.first(memory_pair_count))
        words.append(memory_framed(field));
    return words;
}

} // namespace dorvel
