#pragma once
// SpacedBox: the box of the sentence without spaces, whose text and caret only the exercise
// changes. A left click puts a space in or takes it out; the space bar, the arrows and
// Backspace do what the rules say; every other key, pasting, cutting, Delete, drops and input
// methods are refused, so the letters can never change. Tab still leaves the box.

#include <QString>
#include <QWidget>

class QTextLayout;

namespace dorvel {

class SpacedBox : public QWidget {
    Q_OBJECT

public:
    explicit SpacedBox(QWidget* parent = nullptr);
    ~SpacedBox() override;

    const QString& text() const { return text_; }
    qsizetype caret() const { return caret_; }
    // The text shown, the caret at its start.
    void set_text(const QString& text);
    void set_caret(qsizetype caret);
    // The caret place (0 before the first character) nearest to a point of the box.
    qsizetype place_at(QPoint point) const;
    // Where the caret place stands in the box.
    QPoint point_of(qsizetype place) const;

Q_SIGNALS:
    // Enter or Return.
    void enter_pressed();
    // A press of another button than the left one.
    void wrong_button();
    void text_changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void lay_out() const;
    void change(const QString& text, qsizetype caret);

    QString text_;
    qsizetype caret_ = 0;
    mutable QTextLayout* layout_ = nullptr;
    mutable bool laid_out_ = false;
    static constexpr int margin = 8;
};

} // namespace dorvel
