#pragma once
// The accent keyboard: a panel of eight raised keys for the letters a young pupil cannot
// find on the keyboard. A click adds its letter at the end of the answer being typed,
// with no length limit; the keys never take the focus, so the answer box keeps it.

#include <QFrame>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLineEdit;

namespace dorvel {

class AccentKeyboard : public QFrame {
    Q_OBJECT

public:
    // The letters of the keys, in order.
    static const QStringList& letters();

    // Keys side by side from the panel's left edge, large enough for a young pupil's click
    // (300 x 330 twips would be 20 x 22 pixels), and low enough for the bottom band.
    static constexpr int key_left = 9;
    static constexpr int key_width = 26;
    static constexpr int key_height = 26;
    static constexpr int key_count = 8;
    static constexpr int panel_height = key_height + 4;
    static constexpr int panel_width = 2 * key_left + key_count * key_width;

    // The panel "SSPanel1", hidden, its keys "clavier0" .. "clavier7" without letters.
    explicit AccentKeyboard(QWidget* parent = nullptr);

    // Gives the keys their letters.
    void fill();
    QAbstractButton* key(int index) const;

    // Where a click types: this box when set (the letter is appended, the box takes the
    // focus and the caret goes to the end); otherwise the text box of the window that has
    // the focus, if any. key_clicked is emitted in every case.
    void set_answer_box(QLineEdit* box) { answer_box_ = box; }

Q_SIGNALS:
    void key_clicked(const QString& letter);

private:
    void on_key(int index);
    QWidget* focused_in_window() const;

    QList<QAbstractButton*> keys_;
    QLineEdit* answer_box_ = nullptr;
};

} // namespace dorvel
