#pragma once
// conseil: the tutor's advice after an exercise or when a pupil starts: what the pupil
// has done, a word on their reading and the exercise to do next, with "OUI!", "NON!"
// and a sleeping owl that sends the tutor to sleep.

#include "core/app_context.h"
#include "core/ui/main_window_host.h"
#include "shell/advice.h"

#include <QDialog>

#include <array>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;

namespace dorvel {

class conseil : public QDialog {
    Q_OBJECT

public:
    static constexpr int animation_interval_ms = 500;

    // Shows advice (which the window applies: advised_exercise and the pupil's
    // efficiency). tutor_timer is Minuterie1, tuteur the menu item; either may be null.
    conseil(AppContext context, const Advice& advice, QTimer* tutor_timer, QAction* tuteur,
        QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Closing the window any other way (Escape, the title bar) is a "NON!": otherwise the
    // tutor's timer would offer the same advice again at once.
    void reject() override;

private:
    // The window's parts: the owl's two pictures, the tally of what was done, the four
    // texts (title, speed, verdict, proposal), the buttons in their row; then the layout
    // that places them and the owl's animation.
    QWidget* build_owl();
    QLabel* build_tally(const QString& tally);
    std::array<QLabel*, 4> build_texts(const Advice& advice);
    QHBoxLayout* build_buttons(const std::array<QLabel*, 4>& texts);
    void lay_out(
        QWidget& owl, QLabel& tally, const std::array<QLabel*, 4>& texts, QHBoxLayout* buttons);
    void start_animation();

    void on_yes();
    void on_no();
    void on_sleep();
    void stop_tutor();
    void animate();

    AppContext ctx_;
    QTimer* tutor_timer_;
    QAction* tuteur_;
    std::array<QLabel*, 2> dessins_ {};
    QTimer* animation_ = nullptr;
};

// What the tutor's timer does: works out the advice for the current pupil and shows it
// modally. With nothing to propose (every exercise done a hundred times) the window is
// not shown, the tutor's timer stops and nothing is advised. Afterwards
// state.advised_exercise is the advice number to launch, 0 for none.
void show_advice(AppContext context, MainWindowHost& host);

} // namespace dorvel
