#pragma once
// The instruction windows shown before an exercise started from the menu (closure_aide,
// recons_aide ... erreur_aide): one window, told by its name which texts it shows.

#include "core/app_context.h"
#include "core/interface_strings.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

namespace dorvel {

struct AideTexts {
    QString window;            // "closure_aide"
    Str title;                 // the exercise's name
    Str first;                 // Label1
    std::optional<Str> second; // Label2, for the exercises with two texts
    // "clavier": how the exercise is played with the keyboard alone, for those that can be.
    QString keyboard = {};
};

// The 14 windows, in the order of the exercises.
const std::vector<AideTexts>& aide_windows();
// The entry of a window name; null for a name that is not one of them.
const AideTexts* find_aide(const QString& window_name);

class AideWindow : public QDialog {
    Q_OBJECT

public:
    AideWindow(AppContext context, const AideTexts& texts, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the named instruction window modally; does nothing for an unknown name.
void show_exercise_instructions(AppContext context, QWidget* parent, const QString& window_name);

} // namespace dorvel
