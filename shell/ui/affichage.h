#pragma once
// "?" > "Affichage": the station's reading display, open to everyone (no teacher password,
// a pupil may need it at any station). The reading face (the usual font, OpenDyslexic or
// Andika, each only where the station has it), the reading ruler, and a line of text in the
// choice as it will read. "OK" keeps the choice in the station's affichage.dat and puts it
// in force: the main text box takes it at once, every window opened after it reads in it;
// a window already open keeps the layout it was made with until it is opened again.

#include "core/app_context.h"
#include "core/reading_display.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace dorvel {

class ReadingDisplayWindow : public QDialog {
    Q_OBJECT

public:
    explicit ReadingDisplayWindow(const ReadingDisplay& current, QWidget* parent = nullptr);

    // The choice as the window shows it.
    ReadingDisplay choice() const;

    static constexpr std::array<ReadingFace, 3> faces {
        ReadingFace::usual, ReadingFace::open_dyslexic, ReadingFace::andika};

private:
    void show_sample();

    std::array<QRadioButton*, 3> face_buttons_ {};
    QCheckBox* ruler_ = nullptr;
    QLabel* sample_ = nullptr;
};

// Shows the window over parent; on "OK" with another choice, writes affichage.dat and puts
// the choice in force. Gives whether the display in force changed. A file that cannot be
// written is said in French and changes nothing.
bool choose_reading_display(AppContext& context, QWidget* parent);

} // namespace dorvel
