#pragma once
// The memory games' windows: Wmemory (words of the text) and mem_ico (fifty pictures), one
// engine for both. Twenty cards in five columns and four rows; the pupil turns two, alone or
// against the computer (the owl of the score band), which remembers the cards it has seen.
// The cards turn over, the owl looks, searches, cheers or sulks as the game goes. Arrows move
// between the cards and Enter or Space turns one. The rules are in games/memory/memory.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "games/memory/memory.h"

#include <QAbstractButton>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class QVariantAnimation;

namespace dorvel {

class SpeakButton;

// One card: its back (light yellow) or its face (a word or a picture), turning over from one
// to the other. Its accessible name says its place and, face up, what it shows.
class MemoryCard final : public QAbstractButton {
    Q_OBJECT

public:
    MemoryCard(int index, QWidget* parent);

    int index() const { return index_; }
    void set_word(const QString& word);
    void set_picture(int picture);
    QString face_text() const; // the word, or the picture's French name
    bool face_up() const { return face_up_; }
    void set_face_up(bool up);
    // Ends a turn over at once: the card lies flat.
    void finish_turn();

Q_SIGNALS:
    void moved(int index, int columns, int rows); // an arrow: move the focus by so many

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void update_name();

    int index_;
    QString word_;
    int picture_ = -1;
    bool face_up_ = false;
    double turn_ = 1; // 0 edge-on .. 1 flat: the width the card is drawn at while turning
    QVariantAnimation* turning_ = nullptr;
};

class MemoryWindow : public ExerciseFrame {
    Q_OBJECT

public:
    static constexpr int band_height = 96;

    MemoryWindow(AppContext& context, MainWindowHost& host, bool words);
    ~MemoryWindow() override;

    // The pupil's mouse down and up on card k; during a wait they are kept and delivered
    // after it.
    void card_down(int k);
    void card_up(int k);
    // Minuterie2 (turn and end check), Minuterie1 (the computer's two cards shown), and the
    // wait's check of the monotonic clock: each timer's timeout, which tests call to play it.
    void turn_tick();
    void computer_tick();
    void wait_tick();

    bool words() const { return words_; }
    bool against_computer() const { return against_; }
    MemoryLevel level() const { return level_; }
    bool waiting() const { return waiting_; }
    MemoryCard* card(int k) const { return cards_.value(k); }
    const MemoryTable& table() const { return table_; }
    // The candidate (word or picture number) that card k shows.
    int face_of(int k) const { return table_.face.at(static_cast<std::size_t>(k)); }
    double moves() const { return moves_; }
    int computer_pairs() const { return computer_pairs_; }
    bool computer_turn() const { return computer_turn_; }
    bool computer_busy() const { return computer_busy_; }
    const ComputerMove& computer_move() const { return computer_; }
    const QStringList& chosen_words() const { return chosen_words_; }
    // How many end windows were shown (one at most).
    int end_windows_shown() const { return end_windows_; }

protected:
    void fold_results() override;
    bool enables_advice_timer() const override { return !words_ && memory_has_result(moves_); }
    void clear_drawing() override;

private:
    void place_controls() override;
    void build_band();
    void deal();
    void deal_words();
    void begin_wait(double seconds, std::function<void()> then);
    void finish_pupil_move(int second);
    void play_computer();
    void show_end_window();
    void take(int k);
    void cover_card(int k);
    void set_turn_marker(bool pupil);
    void set_owl(int pose);
    void show_counts();
    void focus_card(int from, int columns, int rows);
    bool under_modal() const;

    bool words_;
    bool against_;
    MemoryLevel level_;
    MemoryTable table_;
    QStringList chosen_words_;
    QList<int> chosen_pictures_;
    std::int16_t first_card_ = memory_no_first_card;
    bool first_pending_ = false;
    std::int16_t last_second_card_ = memory_no_first_card;
    double moves_ = 0;
    int computer_pairs_ = 0;
    bool computer_turn_ = false;
    bool computer_busy_ = false;
    ComputerMove computer_;
    bool result_ = false;
    int end_windows_ = 0;

    bool waiting_ = false;
    qint64 wait_until_ = 0;
    std::function<void()> after_wait_;
    struct Held {
        int card;
        bool down;
    };
    QList<Held> held_;

    QList<MemoryCard*> cards_;
    QLabel* pupil_marker_ = nullptr;     // Etiquette5
    QLabel* pupil_picture_ = nullptr;    // Dessin2
    QLabel* pupil_score_ = nullptr;      // scorjoueur
    QLabel* computer_marker_ = nullptr;  // Etiquette3
    QLabel* computer_picture_ = nullptr; // Dessin1
    QLabel* computer_score_ = nullptr;   // scordi
    QLabel* moves_caption_ = nullptr;    // lbl_ncoup
    QLabel* moves_label_ = nullptr;      // affncoup
    QLabel* level_label_ = nullptr;      // niveau_jeu
    QPushButton* fin_ = nullptr;
    SpeakButton* speak_ = nullptr;     // voix_haute, when the teacher allows it
    QTimer* computer_timer_ = nullptr; // Minuterie1
    QTimer* turn_timer_ = nullptr;     // Minuterie2
    QTimer* wait_timer_ = nullptr;     // attente
};

// The memory with the words of the text.
class Wmemory final : public MemoryWindow {
    Q_OBJECT
public:
    Wmemory(AppContext& context, MainWindowHost& host)
        : MemoryWindow(context, host, true)
    {
    }
};

// The memory with pictures.
class mem_ico final : public MemoryWindow {
    Q_OBJECT
public:
    mem_ico(AppContext& context, MainWindowHost& host)
        : MemoryWindow(context, host, false)
    {
    }
};

// The end windows of a game against the computer: ordi_gagne, joueur_g, match_nul. Two
// pictures of the owl take turns every 500 ms; "Ok" closes it.
class MemoryEndWindow final : public QDialog {
    Q_OBJECT

public:
    MemoryEndWindow(const InterfaceStrings& strings, MemoryOutcome outcome,
        const QString& pupil_name, int remark, QWidget* parent);

    QStringList lines() const; // what it says, in order
};

QWidget* open_word_memory(AppContext& context, MainWindowHost& host);
QWidget* open_picture_memory(AppContext& context, MainWindowHost& host);
// The descriptors of exercises 12 and 13.
ExerciseDescriptor word_memory_exercise();
ExerciseDescriptor picture_memory_exercise();

} // namespace dorvel
