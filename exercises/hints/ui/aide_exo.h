#pragma once
// aide_exo: the word list offered to a pupil who is stuck on a word. The pupil clicks the
// word they think is right (it goes into ProgramState::transfert and the window closes) or
// leaves with "ok" (transfert is emptied).

#include "core/app_context.h"
#include "exercises/hints/word_list_hint.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPointer>

class QPushButton;

namespace dorvel {

// One word of the list: white, turning yellow under the mouse or the keyboard's focus; a
// click, Enter or Space chooses it.
class HintWordLabel : public QLabel {
    Q_OBJECT

public:
    explicit HintWordLabel(QWidget* parent = nullptr);
    void set_highlighted(bool on);
    bool highlighted() const { return highlighted_; }

Q_SIGNALS:
    void hovered();
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool highlighted_ = false;
};

class aide_exo : public QDialog {
    Q_OBJECT

public:
    // 450 x 330 pixels unless the hint asks for another height.
    static constexpr int window_width = 450;
    static constexpr int window_height = 330;

    // The labels "Etiquette20" .. "Etiquette29" show the hint's words (the others stay
    // hidden); "Etiquette1" its message or the window's own. above: the window the list is
    // placed over (centred on it, at the hint's top from its top); the screen when null.
    aide_exo(AppContext& context, const WordListHint& hint, QWidget* above = nullptr);

    // The word chosen when the window closed; empty after "ok".
    const QString& chosen() const { return chosen_; }

    QLabel* message() const { return message_; }
    HintWordLabel* word_label(int index) const { return words_.value(index); }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void highlight(HintWordLabel* label);
    void choose(HintWordLabel* label);
    void leave_without_word();

    AppContext& ctx_;
    WordListHint hint_;
    QPointer<QWidget> above_;
    QString chosen_;
    QLabel* message_ = nullptr;
    QLabel* picture_ = nullptr;
    QPushButton* ok_ = nullptr;
    QList<HintWordLabel*> words_;
    QPointer<HintWordLabel> highlighted_;
};

// Shows the list modally through exec (the caller's modal helper, so that its clocks are
// held meanwhile; QDialog::exec when empty) and returns the chosen word, also left in
// ProgramState::transfert.
QString offer_word_list(AppContext& context, const WordListHint& hint, QWidget* above,
    const std::function<int(QDialog&)>& exec = {});

} // namespace dorvel
