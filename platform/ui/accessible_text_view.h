#pragma once
// What a screen reader sees of the program's text views (QPlainTextEdit, QTextEdit and
// QTextBrowser): our own accessible interface in place of Qt's. Qt 6.4's answers for these
// views are not safe to rely on: a read-only text edit asked for character extents over
// AT-SPI can take the process down, a plain text edit puts every line of a text on the
// line of its first one, and an offset past the end makes Qt warn and answer from a cursor
// that never moved. Ours answers every question from the document and the view's own
// cursor rectangles, with every offset checked first: an offset outside the text gives an
// empty rectangle, an empty text or -1, never a fault.

#include <QAccessibleWidget>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace dorvel {

class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // view is a QPlainTextEdit or a QTextEdit (a QTextBrowser is one).
    explicit TextViewAccessible(QWidget* view);

    // The views this interface serves.
    static bool serves(const QObject* object);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface, offsets in characters of the document's text (a line
    // break counts one).
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
        int* endOffset) const override;
    int characterCount() const override;
    // In screen coordinates; empty for an offset outside 0..characterCount() - 1 and for
    // a character the view has not laid out (a hidden view).
    QRect characterRect(int offset) const override;
    // -1 outside the view's visible text.
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QTextDocument* document() const;
    QTextCursor cursor() const;
    void set_cursor(const QTextCursor& cursor);
    QRect view_cursor_rect(const QTextCursor& cursor) const;
    QWidget* viewport() const;
    // The boundaries [start, end) of the unit of that kind around offset, within
    // 0..characterCount(); false when offset is outside the text.
    bool unit_at(int offset, QAccessible::TextBoundaryType kind, int* start, int* end) const;
};

// The factory that gives every text view of the application a TextViewAccessible; see
// QAccessible::installFactory.
QAccessibleInterface* text_view_accessible_factory(const QString& class_name, QObject* object);

// Installs text_view_accessible_factory once; called by each program's main and by the
// window tests' main before any window is made.
void install_text_view_accessibility();

} // namespace dorvel
