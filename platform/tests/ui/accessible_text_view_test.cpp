/*
 * Checks what a screen reader is told about the text views, through TextViewAccessible and through
 * the factory that hands it to Qt. The parameterised tests build each kind of view around the same
 * text and walk over every offset and a little beyond both ends, comparing characters, rectangles
 * and the way back from a point to an offset. Rectangles need a view that has been shown, so the
 * fixture shows it before the questions start. Qt's warnings are gathered meanwhile, because an
 * out-of-range cursor position leaves no other trace.
 */
#include "platform/ui/accessible_text_view.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Every warning Qt prints while the test runs (an out-of-range cursor is one).
class WarningRecorder {
public:
    // The handler is global to the process, so the former one is kept and put back by the
    // destructor. Copying is forbidden because a second destructor would restore it twice.
    WarningRecorder() { previous_ = qInstallMessageHandler(&WarningRecorder::record); }
    ~WarningRecorder() { qInstallMessageHandler(previous_); }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;
    // The list is static because Qt takes a plain function as handler, with no object to reach. It
    // outlives each recorder, so a test clears it before it starts to count.
    static QStringList& seen()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            seen().append(message);
    }
    QtMessageHandler previous_ = nullptr;
};

struct ViewCase {
    const char* name;
    // The new view has no parent, so the caller owns it and puts it into a unique_ptr.
    std::function<QWidget*(const QString& text)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the case instead of
// its raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.name;
}

const ViewCase view_cases[] = {
    {"ReadOnlyPlainText",
        [](const QString& text) -> QWidget* {
            auto* view = new QPlainTextEdit;
            view->setReadOnly(true);
            view->setPlainText(text);
            return view;
        }},
    {"TypedPlainText",
        [](const QString& text) -> QWidget* {
            auto* view = new QPlainTextEdit;
            view->setPlainText(text);
            return view;
        }},
    {"ReadOnlyTextEdit",
        [](const QString& text) -> QWidget* {
            auto* view = new QTextEdit;
            view->setReadOnly(true);
            view->setPlainText(text);
            return view;
        }},
    {"Browser",
        [](const QString& text) -> QWidget* {
            // A QTextBrowser is read-only from the start, so it needs no setReadOnly.
            auto* view = new QTextBrowser;
            view->setPlainText(text);
            return view;
        }},
};

// Three lines, the last one wrapped at the view's width, an accented letter and a
// no-break space; and the empty text.
const QString story = u"Le chat dort.\nIl rêve d'une souris grise qui danse sur la table de la "
                      u"cuisine,\u00a0sous la lampe.\n\nFin"_s;

class EveryOffset : public ::testing::TestWithParam<ViewCase> {
protected:
    // The narrow width makes the long line of the story wrap. Without show() every rectangle would
    // be empty, as the hidden view test below expects.
    std::unique_ptr<QWidget> show(const QString& text)
    {
        std::unique_ptr<QWidget> view(GetParam().make(text));
        view->resize(260, 300);
        view->show();
        return view;
    }
};

TEST_P(EveryOffset, EachCharacterHasItsOwnPlaceAndNothingOutsideTheText)
{
    const std::unique_ptr<QWidget> view = show(story);
    TextViewAccessible accessible(view.get());
    const WarningRecorder warnings;
    WarningRecorder::seen().clear();

    const int count = accessible.characterCount();
    ASSERT_EQ(count, story.size());
    // The text is drawn in the inner viewport, found here by the object name Qt gives it. Its area
    // is taken in screen coordinates because characterRect answers in them.
    const QWidget* port = view->findChild<QWidget*>(u"qt_scrollarea_viewport"_s);
    ASSERT_NE(port, nullptr);
    const QRect visible(port->mapToGlobal(QPoint(0, 0)), port->size());

    QRect previous;
    // The loop takes in -1, count and count + 1, three offsets that hold no character and must
    // give an empty rectangle and no text.
    for (int offset = -1; offset <= count + 1; ++offset) {
        const QRect r = accessible.characterRect(offset);
        const QString ch = accessible.text(offset, offset + 1);
        if (offset < 0 || offset >= count) {
            EXPECT_TRUE(r.isEmpty()) << offset;
            EXPECT_EQ(ch, QString()) << offset;
            continue;
        }
        EXPECT_EQ(ch, story.mid(offset, 1)) << offset;
        ASSERT_FALSE(r.isEmpty()) << offset;
        EXPECT_TRUE(visible.contains(r.topLeft())) << offset;
        if (offset > 0) {
            // Reading order: never above the character before, and below it after a
            // line break.
            EXPECT_GE(r.top(), previous.top()) << offset;
            // The character after a line break must be strictly lower; after a wrap it may be
            // lower too, but the text has no break to tell where.
            if (story.at(offset - 1) == u'\n') {
                EXPECT_GT(r.top(), previous.top()) << offset;
            } else if (r.top() == previous.top()) {
                // QRect::right() is left + width - 1, so a character that starts exactly where the
                // one before ends passes.
                EXPECT_GE(r.left(), previous.right()) << offset;
            }
        }
        // A line break draws nothing and its width is only assumed, so the way back from its
        // centre is not checked.
        if (ch != u"\n"_s) {
            EXPECT_EQ(accessible.offsetAtPoint(r.center()), offset) << offset;
        }
        previous = r;
    }
    EXPECT_EQ(accessible.offsetAtPoint(visible.bottomRight() + QPoint(5, 5)), -1);
    EXPECT_EQ(WarningRecorder::seen(), QStringList {});
}

TEST_P(EveryOffset, AnEmptyTextAnswersEveryOffsetWithNothing)
{
    const std::unique_ptr<QWidget> view = show(QString());
    TextViewAccessible accessible(view.get());
    const WarningRecorder warnings;
    WarningRecorder::seen().clear();

    EXPECT_EQ(accessible.characterCount(), 0);
    // With no characters even offset 0 lies outside. The offsets start at 0 here, so the -1 found
    // afterwards was written by the call.
    for (const int offset : {-1, 0, 1}) {
        EXPECT_TRUE(accessible.characterRect(offset).isEmpty()) << offset;
        int start = 0;
        int end = 0;
        EXPECT_EQ(
            accessible.textAtOffset(offset, QAccessible::WordBoundary, &start, &end), QString());
        EXPECT_EQ(start, -1);
        EXPECT_EQ(end, -1);
    }
    // This point lies inside the view, so the -1 comes from the empty text and not from a point
    // beyond the edge.
    EXPECT_EQ(accessible.offsetAtPoint(view->mapToGlobal(QPoint(20, 20))), -1);
    EXPECT_EQ(WarningRecorder::seen(), QStringList {});
}

TEST_P(EveryOffset, AHiddenViewHasNoPlacesToTell)
{
    // The view is made but never shown: the text can be counted, while no character has a
    // rectangle.
    const std::unique_ptr<QWidget> view(GetParam().make(story));
    TextViewAccessible accessible(view.get());
    for (int offset = -1; offset <= accessible.characterCount(); ++offset)
        EXPECT_TRUE(accessible.characterRect(offset).isEmpty()) << offset;
}

INSTANTIATE_TEST_SUITE_P(
    TextViews, EveryOffset, ::testing::ValuesIn(view_cases), test::CaseName {});

struct UnitCase {
    const char* name;
    QAccessible::TextBoundaryType kind;
    int offset;
    QString at, before, after;
};

void PrintTo(const UnitCase& c, std::ostream* os)
{
    *os << c.name;
}

// The text has 26 characters: the first paragraph takes 0 to 13 with its break, the second 14 to
// 22, and "Fin" 23 to 25. Offset 26 is thus the end of the text, which counts as part of the last
// line but is no character.
const UnitCase unit_cases[] = {
    {"Character", QAccessible::CharBoundary, 3, u"c"_s, u" "_s, u"h"_s},
    {"Word", QAccessible::WordBoundary, 4, u"chat"_s, u" "_s, u" "_s},
    {"Paragraph", QAccessible::ParagraphBoundary, 15, u"Il rêve.\n"_s, u"Le chat dort.\n"_s,
        u"Fin"_s},
    {"EndOfTextIsItsLastLine", QAccessible::LineBoundary, 26, u"Fin"_s, u"Il rêve.\n"_s, u""_s},
    {"CharacterPastTheEnd", QAccessible::CharBoundary, 26, u""_s, u""_s, u""_s},
    {"BeforeTheStart", QAccessible::WordBoundary, -1, u""_s, u""_s, u""_s},
    {"Whole", QAccessible::NoBoundary, 6, u"Le chat dort.\nIl rêve.\nFin"_s, u""_s, u""_s},
};

class TextUnits : public ::testing::TestWithParam<UnitCase> { };

TEST_P(TextUnits, AtBeforeAndAfterAnOffset)
{
    const UnitCase& c = GetParam();
    QPlainTextEdit view;
    view.setReadOnly(true);
    view.setPlainText(u"Le chat dort.\nIl rêve.\nFin"_s);
    view.resize(300, 200);
    view.show();
    TextViewAccessible accessible(&view);
    int start = 0;
    int end = 0;
    EXPECT_EQ(accessible.textAtOffset(c.offset, c.kind, &start, &end), c.at);
    // The offsets must select the same text as the one returned, which ties textAtOffset to
    // text().
    if (!c.at.isEmpty()) {
        EXPECT_EQ(accessible.text(start, end), c.at);
    }
    // NoBoundary takes the whole text as one unit, which leaves no neighbour to ask for.
    if (c.kind != QAccessible::NoBoundary) {
        EXPECT_EQ(accessible.textBeforeOffset(c.offset, c.kind, &start, &end), c.before);
        EXPECT_EQ(accessible.textAfterOffset(c.offset, c.kind, &start, &end), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(TextViews, TextUnits, ::testing::ValuesIn(unit_cases), test::CaseName {});

TEST(TextViewAccessibility, EveryTextViewGetsOursAndOtherControlsKeepQts)
{
    install_text_view_accessibility();
    for (const ViewCase& c : view_cases) {
        const std::unique_ptr<QWidget> view(c.make(story));
        // Qt keeps the interface in its own cache and owns it, so the test does not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.get());
        EXPECT_NE(dynamic_cast<TextViewAccessible*>(accessible), nullptr) << c.name;
        ASSERT_NE(accessible->textInterface(), nullptr) << c.name;
        EXPECT_EQ(accessible->text(QAccessible::Value), story) << c.name;
    }
    QLineEdit line;
    EXPECT_EQ(
        dynamic_cast<TextViewAccessible*>(QAccessible::queryAccessibleInterface(&line)), nullptr);
}

TEST(TextViewAccessibility, ASelectionOrCaretOutsideTheTextStaysInside)
{
    QPlainTextEdit view;
    view.setPlainText(u"Le chat"_s);
    TextViewAccessible accessible(&view);
    // "Le chat" has 7 characters, so -4 becomes 0 and 99 becomes 7.
    accessible.setSelection(0, -4, 99);
    int start = 0;
    int end = 0;
    accessible.selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 7);
    // 50 is brought back to 7, and placing the caret without keeping the anchor drops the
    // selection made above.
    accessible.setCursorPosition(50);
    EXPECT_EQ(accessible.cursorPosition(), 7);
    EXPECT_EQ(accessible.selectionCount(), 0);
}

} // namespace
} // namespace dorvel
