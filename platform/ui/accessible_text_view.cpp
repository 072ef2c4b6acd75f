/*
 * Tells assistive tools the text, caret, selection and character places of QPlainTextEdit and
 * QTextEdit views. Qt asks the factory for an interface, and the object it returns reads the view
 * afresh at each call, keeping no copy of the text. Offsets are document positions, and each
 * separator is read as one line break, so an offset means the same in the document and in the
 * returned text. The before and after questions are answered by finding the unit at the offset and
 * stepping just outside it. Offsets from outside are clamped or refused before they reach a
 * QTextCursor, which would warn about them.
 */
#include "platform/ui/accessible_text_view.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The two kinds of view share these calls without a common base class.
template <class Call> auto with_view(QObject* object, Call call)
{
    // The object must be one of the two kinds that serves() accepts; with another the call would
    // receive a null pointer. The call is a generic lambda, compiled once for each kind.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
        return call(plain);
    return call(qobject_cast<QTextEdit*>(object));
}

// The document's paragraph and line separators read as one line break each.
QString plain_breaks(QString text)
{
    // QTextCursor gives these separators in place of line feeds. Each is replaced by exactly one
    // character, so the length and the offsets do not change.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// A boundary of the finder's kind at or before offset, and the next one after it.
void finder_unit(
    const QString& all, QTextBoundaryFinder::BoundaryType type, int offset, int* start, int* end)
{
    // In "Le chat dort." a word asked at offset 4 is not at a boundary, so the finder goes back to
    // 3 and then forward to 7, which gives "chat".
    QTextBoundaryFinder finder(type, all);
    finder.setPosition(offset);
    const qsizetype before = finder.isAtBoundary() ? offset : finder.toPreviousBoundary();
    // The search backwards may have moved the finder, so it is put back before looking forwards.
    // The finder answers -1 when it finds no boundary, and the ends of the text are used then.
    finder.setPosition(offset);
    const qsizetype after = finder.toNextBoundary();
    *start = before < 0 ? 0 : static_cast<int>(before);
    *end = after < 0 ? static_cast<int>(all.size()) : static_cast<int>(after);
}

} // namespace

// The role is the same for read-only views; state() tells the two apart.
TextViewAccessible::TextViewAccessible(QWidget* view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

// A QTextBrowser passes too, since it derives from QTextEdit.
bool TextViewAccessible::serves(const QObject* object)
{
    return qobject_cast<const QPlainTextEdit*>(object) != nullptr
        || qobject_cast<const QTextEdit*>(object) != nullptr;
}

QTextDocument* TextViewAccessible::document() const
{
    return with_view(object(), [](auto* view) { return view->document(); });
}

// This is a copy of the view's cursor: moving it changes nothing on the screen until set_cursor()
// gives it back.
QTextCursor TextViewAccessible::cursor() const
{
    return with_view(object(), [](auto* view) { return view->textCursor(); });
}

void TextViewAccessible::set_cursor(const QTextCursor& c)
{
    with_view(object(), [&c](auto* view) {
        view->setTextCursor(c);
        return 0;
    });
}

// The rectangle is relative to the viewport, not to the view or the screen.
QRect TextViewAccessible::view_cursor_rect(const QTextCursor& c) const
{
    return with_view(object(), [&c](auto* view) { return view->cursorRect(c); });
}

QWidget* TextViewAccessible::viewport() const
{
    return with_view(object(), [](auto* view) -> QWidget* { return view->viewport(); });
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const bool read_only = with_view(object(), [](auto* view) { return view->isReadOnly(); });
    // These two flags are set as opposites from one reading, so they cannot contradict each other.
    s.readOnly = read_only;
    s.editable = !read_only;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString TextViewAccessible::text(QAccessible::Text t) const
{
    // The content of the view is its value; names, descriptions and the like come from the base
    // class.
    if (t == QAccessible::Value)
        return text(0, characterCount());
    return QAccessibleWidget::text(t);
}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The caller turns the untyped pointer back into a text interface, so it must be the address
    // of that base and not simply that of the object.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int TextViewAccessible::characterCount() const
{
    // The document ends with a paragraph separator that is not part of its text.
    return std::max(0, document()->characterCount() - 1);
}

void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    const QTextCursor c = cursor();
    // Start is the smaller offset even when the selection was made backwards. For another index,
    // or without a selection, both offsets stay 0.
    if (selectionIndex == 0 && c.hasSelection()) {
        *startOffset = c.selectionStart();
        *endOffset = c.selectionEnd();
    }
}

int TextViewAccessible::selectionCount() const
{
    return cursor().hasSelection() ? 1 : 0;
}

// The view holds a single selection, so adding one replaces the one it had.
void TextViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor c = cursor();
    // The caret stays where it was; only the anchor joins it.
    c.clearSelection();
    set_cursor(c);
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    // A new cursor is built on the document, so the view changes once, when the finished selection
    // is set.
    QTextCursor c(document());
    c.setPosition(std::clamp(startOffset, 0, count));
    // The caret ends up at endOffset. A start beyond the end is accepted and gives a selection
    // made backwards.
    c.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    set_cursor(c);
}

int TextViewAccessible::cursorPosition() const
{
    return cursor().position();
}

void TextViewAccessible::setCursorPosition(int position)
{
    QTextCursor c = cursor();
    c.setPosition(std::clamp(position, 0, characterCount()));
    set_cursor(c);
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    const int count = characterCount();
    const int start = std::clamp(startOffset, 0, count);
    // The lower bound is start, so a reversed range becomes empty instead of being swapped.
    // Likewise text(-1, 0) is clamped to 0 and 0 and gives nothing.
    const int end = std::clamp(endOffset, start, count);
    if (start == end)
        return {};
    // This cursor is separate from the view's own, so reading leaves the caret and the selection
    // alone.
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    return plain_breaks(c.selectedText());
}

// Finds the unit that contains offset, from start up to but not including end. When it returns
// false it has written neither, so callers set their own values for failure.
bool TextViewAccessible::unit_at(
    int offset, QAccessible::TextBoundaryType kind, int* start, int* end) const
{
    const int count = characterCount();
    if (offset < 0 || offset > count || count == 0)
        return false;
    // The end of the text belongs to its last unit, except as a character.
    if (offset == count) {
        if (kind == QAccessible::CharBoundary)
            return false;
        // In a text of 26 characters offset 26 is looked up as 25, so a caret at the very end
        // still gets its last word or line.
        offset = count - 1;
    }
    switch (kind) {
    case QAccessible::CharBoundary:
        *start = offset;
        *end = offset + 1;
        return true;
    case QAccessible::WordBoundary:
        finder_unit(text(0, count), QTextBoundaryFinder::Word, offset, start, end);
        return true;
    case QAccessible::SentenceBoundary:
        finder_unit(text(0, count), QTextBoundaryFinder::Sentence, offset, start, end);
        return true;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        // The length of a block includes its separator, so a paragraph carries its break: one at
        // 14 with length 9 gives 14 to 23. The last separator is not part of the text, hence the
        // limit to count.
        const QTextBlock block = document()->findBlock(offset);
        if (!block.isValid())
            return false;
        *start = block.position();
        *end = std::min(count, block.position() + block.length());
        const QTextLayout* layout = block.layout();
        // Without a layout there are no lines yet, and the whole paragraph set above is the
        // answer.
        if (kind == QAccessible::LineBoundary && layout != nullptr && layout->lineCount() > 0) {
            // The layout counts from the start of its block, so the block position is taken off
            // here and added again below.
            const QTextLine line = layout->lineForTextPosition(offset - block.position());
            // A wrapped line stops where the next one starts. Only the last line of a block takes
            // the break: 14 + 8 is 22, the place of the separator, so the end becomes 23.
            if (line.isValid()) {
                *start = block.position() + line.textStart();
                *end = std::min(count, *start + line.textLength());
                // A line of its own ends with its break.
                if (*end == block.position() + block.length() - 1)
                    *end = std::min(count, *end + 1);
            }
        }
        return true;
    }
    case QAccessible::NoBoundary:
        *start = 0;
        *end = count;
        return true;
    }
    return false;
}

QString TextViewAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    *startOffset = -1;
    *endOffset = -1;
    int start = 0;
    int end = 0;
    if (!unit_at(offset, boundaryType, &start, &end))
        return {};
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString TextViewAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    *startOffset = -1;
    *endOffset = -1;
    int start = 0;
    int end = 0;
    if (!unit_at(offset, boundaryType, &start, &end) || start == 0)
        return {};
    // start - 1 is the last character of the unit before. For the word at 4 the start is 3, and
    // offset 2 gives the space.
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TextViewAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    *startOffset = -1;
    *endOffset = -1;
    int start = 0;
    int end = 0;
    // The end of the text must be stopped here, since unit_at() counts that offset as part of the
    // last unit and would return it a second time.
    if (!unit_at(offset, boundaryType, &start, &end) || end >= characterCount())
        return {};
    // end is exclusive, so it is already the first offset of the next unit.
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QRect TextViewAccessible::characterRect(int offset) const
{
    // A hidden view has no place on the screen.
    const int count = characterCount();
    // The test comes before the cursors are placed: offset + 1 is then at most count, which is
    // still a valid position.
    if (offset < 0 || offset >= count || !widget()->isVisible())
        return {};
    QTextCursor at(document());
    at.setPosition(offset);
    const QRect here = view_cursor_rect(at);
    if (!here.isValid() || here.height() <= 0)
        return {};
    // The next caret place on the same line closes the character; a line break, or the
    // last character of a wrapped line, takes its own width.
    QTextCursor next(document());
    next.setPosition(offset + 1);
    const QRect there = view_cursor_rect(next);
    // The distance between two caret places is the width as laid out. It counts only when both
    // have the same top; otherwise 0 leads to the measured width below.
    int width = there.isValid() && there.top() == here.top() ? there.left() - here.left() : 0;
    if (width <= 0) {
        const QString ch = text(offset, offset + 1);
        const QFontMetrics metrics = widget()->fontMetrics();
        // A line break has no shape to measure, so it gets the width of a space.
        width = ch == u"\n"_s ? metrics.horizontalAdvance(u' ') : metrics.horizontalAdvance(ch);
    }
    // At least one pixel wide, so that a character without width still has a rectangle that is not
    // empty.
    const QRect local(here.left(), here.top(), std::max(1, width), here.height());
    return QRect(viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const
{
    QWidget* port = viewport();
    const QPoint local = port->mapFromGlobal(point);
    const int count = characterCount();
    if (!port->rect().contains(local) || count == 0)
        return -1;
    // A point on the right half of character 3 gives caret 4, whose rectangle does not contain it,
    // so 3 is tried next. A candidate of -1 or count does no harm, because its rectangle is empty.
    const int caret = with_view(
        object(), [&local](auto* view) { return view->cursorForPosition(local).position(); });
    // The caret place nearest the point: the character under it starts there or just
    // before.
    for (const int candidate : {caret, caret - 1}) {
        if (characterRect(candidate).contains(point))
            return candidate;
    }
    // The point lies beside the text, such as beyond the end of a line. The nearest caret is
    // given, and a caret at the end becomes the last character.
    return std::clamp(caret, 0, count - 1);
}

void TextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Scrolling goes through the selection: the substring becomes selected and the caret moves to
    // endIndex, which is the place that is made visible.
    setSelection(0, startIndex, endIndex);
    with_view(object(), [](auto* view) {
        view->ensureCursorVisible();
        return 0;
    });
}

QString TextViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // No attributes are told; the run is the character itself.
    const int count = characterCount();
    if (offset < 0 || offset >= count) {
        *startOffset = -1;
        *endOffset = -1;
    } else {
        *startOffset = offset;
        *endOffset = offset + 1;
    }
    return {};
}

QAccessibleInterface* text_view_accessible_factory(const QString& /*class_name*/, QObject* object)
{
    // The widget test comes before the cast below. A null answer lets Qt go on to its other
    // factories, so other controls keep their usual interface.
    if (object == nullptr || !object->isWidgetType() || !TextViewAccessible::serves(object))
        return nullptr;
    // Qt takes ownership of the new interface and keeps it for later queries about the same
    // object.
    return new TextViewAccessible(static_cast<QWidget*>(object));
}

void install_text_view_accessibility()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(text_view_accessible_factory);
}

} // namespace dorvel
