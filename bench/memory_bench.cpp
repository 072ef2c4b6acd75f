// The memory games: a whole game against the computer played on the rules alone (no waits),
// the pupil turning cards at random and the expert computer choosing from what it has seen;
// and the deal of twenty cards with their drawing, words and pictures, offscreen.

#include "games/memory/memory.h"
#include "games/memory/ui/memory_window.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace dorvel;

namespace {

// One game to the last pair; the pupil never remembers, the computer does.
int play_one_game(SystemRandom& random)
{
    MemoryTable t = MemoryTable::dealt(deal_memory_cards(random));
    int first = memory_no_first_card;
    int second = memory_no_first_card;
    int turns = 0;
    bool computer = false;
    const auto random_card = [&](int other) {
        int k = random.below(memory_card_count);
        while (!t.holds(k) || k == other)
            k = random.below(memory_card_count);
        return k;
    };
    while (t.pairs_left() > 0) {
        ++turns;
        int a = 0;
        int b = 0;
        if (computer) {
            const ComputerMove m
                = choose_computer_move(t, second, first, MemoryLevel::expert, random);
            a = m.first;
            b = m.second;
        } else {
            a = first = random_card(-1);
            b = second = random_card(a);
        }
        if (t.face[static_cast<std::size_t>(a)] == t.face[static_cast<std::size_t>(b)]) {
            t.on_table[static_cast<std::size_t>(a)] = false;
            t.on_table[static_cast<std::size_t>(b)] = false;
        } else {
            t.seen[static_cast<std::size_t>(a)] = true;
            t.seen[static_cast<std::size_t>(b)] = true;
            computer = !computer;
        }
    }
    return turns;
}

void memory_game_against_the_computer(benchmark::State& state)
{
    SystemRandom random(42);
    std::int64_t turns = 0;
    for (auto _ : state)
        turns += play_one_game(random);
    state.counters["turns_per_game"]
        = benchmark::Counter(static_cast<double>(turns) / static_cast<double>(state.iterations()));
}
BENCHMARK(memory_game_against_the_computer);

QApplication& app()
{
    static std::unique_ptr<QApplication> a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "memory_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *a;
}

// The twenty cards as the window lays them out, dealt and drawn face up (the costlier side).
void memory_deal_and_draw_twenty_cards(benchmark::State& state)
{
    app();
    const bool words = state.range(0) == 1;
    QWidget table;
    table.resize(634, 376);
    QList<MemoryCard*> cards;
    for (int k = 0; k < memory_card_count; ++k) {
        auto* c = new MemoryCard(k, &table);
        c->setGeometry(16 + (k / 4) * 122, 10 + (k % 4) * 86, 114, 78);
        cards.append(c);
    }
    const QStringList candidates = memory_candidates(
        u"Le petit chat de la voisine est monté sur le toit de la grande école. Il ne répond "
        u"pas quand Lucie appelle son nom. Son frère apporte une échelle."_s);
    SystemRandom random(7);
    QPixmap target(table.size());
    for (auto _ : state) {
        const auto deal = deal_memory_cards(random);
        if (words) {
            const MemoryWordChoice choice = choose_memory_words(
                candidates, 20, [](const QString& m) { return m.size() * 100.0; }, random);
            for (int g = 0; g < memory_card_count; ++g)
                cards.at(g)->set_word(choice.words.value(deal[static_cast<std::size_t>(g)] % 10));
        } else {
            const QList<int> pictures = choose_memory_pictures(random);
            for (int g = 0; g < memory_card_count; ++g)
                cards.at(g)->set_picture(pictures.value(deal[static_cast<std::size_t>(g)] % 10));
        }
        for (MemoryCard* c : cards) {
            c->set_face_up(!c->face_up());
            c->finish_turn();
        }
        table.render(&target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(memory_deal_and_draw_twenty_cards)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
