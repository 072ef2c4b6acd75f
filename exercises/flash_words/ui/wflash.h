#pragma once
// Wflash: the flash-words window. Ten words stand in two columns; a click on the stars (or
// the space bar) flashes one of those not yet found for the flash duration, then the pupil
// clicks (or presses 1 to 9, 0) the word read. When the teacher allows it, a speaker
// button (or F2) says the word flashed until it is found. The rules are in flash_words.h.

#include "core/ui/exercise_registry.h"
#include "exercises/flash_words/flash_words.h"
#include "exercises/frame/ui/exercise_frame.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace dorvel {

class SpeakButton;

class Wflash : public ExerciseFrame {
    Q_OBJECT

public:
    // How the window waits while a word is flashed: by default an event loop that takes no
    // user input, until the monotonic clock says the duration is over.
    using Wait = std::function<void(double seconds)>;

    Wflash(AppContext& context, MainWindowHost& host);
    ~Wflash() override;

    void set_wait(Wait wait) { wait_ = std::move(wait); }

    // A click on the stars, or the space bar.
    void flash();
    // A click on word i.
    void answer(int i);
    // Option1 (adaptive) or Option2 (fixed at 1 second).
    void set_adaptive(bool adaptive);

    const QStringList& words() const { return words_; }
    double flash_duration() const { return duration_; }
    const QString& flashed_word() const { return flashed_word_; }
    int right_count() const { return right_count_; }
    int tries() const { return tries_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void fold_results() override;
    bool enables_advice_timer() const override { return tries_ > 0; }

private:
    void place_controls() override;
    void wait_on_clock(double seconds);
    void show_state(QLabel* picture);

    Wait wait_;
    QStringList words_;
    QString remaining_ = QStringLiteral("ABCDEFGHIJ");
    QString flashed_word_;
    SpeakButton* speak_ = nullptr; // voix_haute, when the teacher allows it
    int flash_pos_ = 0;
    bool answer_awaited_ = false;
    int right_count_ = 0;
    int tries_ = 0;
    double duration_ = flash_adaptive_start;
    double step_ = flash_adaptive_step;

    QPushButton* flash_ = nullptr;
    QList<QPushButton*> labels_;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QList<QLabel*> pictures_; // Image1 .. Image6
    QLabel* score_caption_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* tries_caption_ = nullptr;
    QLabel* tries_label_ = nullptr;
    QPushButton* fin_ = nullptr;
};

QWidget* open_flash_words(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 4; the flash words start on any text.
ExerciseDescriptor flash_words_exercise();

} // namespace dorvel
