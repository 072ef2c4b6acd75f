#pragma once
// tuteur: the tutor's verdict at the end of an exercise, with an owl that cheers or
// encourages the pupil.

#include "core/app_context.h"
#include "shell/tutor.h"

#include <QDialog>

#include <array>

class QLabel;
class QTimer;

namespace dorvel {

class tuteur : public QDialog {
    Q_OBJECT

public:
    static constexpr int animation_interval_ms = 500;

    // Computes the verdict of the exercise just finished (state.exercise_speed and
    // exercise_percent) and sets tutor_efficiency.
    explicit tuteur(AppContext context, QWidget* parent = nullptr);

    const TutorVerdict& verdict() const { return verdict_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void animate();

    TutorVerdict verdict_;
    std::array<QLabel*, 4> dessins_ {};
    QTimer* animation_ = nullptr;
};

// Shows the verdict modally; what the exercises call at their end in tutor mode.
void show_tutor_verdict(AppContext context, QWidget* parent);

} // namespace dorvel
