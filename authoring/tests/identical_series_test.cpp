/*
 * Tests the conversion between series lines and boxes, then the editor's state. The state test is
 * a table: each row builds an editor from a number of generated lines, runs a few actions and
 * compares the last result, count, current number and modified flag, with an optional look at the
 * texts. A final check outside the table covers lines that the boxes cannot show in full.
 */
#include "authoring/identical_series.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {
namespace {

// The same series as boxes and as a line. Tests compare them in both directions, so a change to
// one needs the same change to the other.
const SeriesBoxes face = {u"face"_s, u"race"_s, u"café"_s, u"sage"_s, u"cage"_s, u"rage"_s};
const QString face_line = u"/face/race/café/sage/cage/rage/"_s;

// n distinct series lines.
QStringList series_lines(int n)
{
    QStringList lines;
    // One arg call fills all the %1 markers, so 1 gives "/a1/b1/c1/d1/e1/f1/". With n at 0 the
    // list is empty, which stands for a missing file.
    for (int i = 1; i <= n; ++i)
        lines.append(u"/a%1/b%1/c%1/d%1/e%1/f%1/"_s.arg(i));
    return lines;
}

TEST(SeriesBoxes, AcceptWordLettersAndTheBlankOnly)
{
    struct Case {
        QString text;
        bool valid;
    };
    // Apostrophe, hyphen and an empty text pass. A tab is refused because only the space counts as
    // a blank, and the lengths 40 and 41 sit on either side of the limit.
    const Case cases[] = {
        {u"café"_s, true},
        {u"pomme de terre"_s, true},
        {u"œuf"_s, true},
        {u"aujourd'hui"_s, true},
        {u"arc-en-ciel"_s, true},
        {u""_s, true},
        {u"a/b"_s, false},
        {u"a,b"_s, false},
        {u"\"a\""_s, false},
        {u"a\tb"_s, false},
        {u"€"_s, false},
        {u"ł"_s, false}, // outside Windows-1252
        {QString(40, u'a'), true},
        {QString(41, u'a'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(series_box_text_valid(c.text), c.valid) << c.text.toStdString();
}

TEST(SeriesBoxes, ASeriesShowsItsRunsOfLettersAndBlanksEachEndedByASeparator)
{
    struct Case {
        const char* name;
        QString series;
        SeriesBoxes words;
    };
    // The rows cover where a word ends, which words are kept and how they are shortened. In "/ a /
    // /b/" the middle run is blank yet still takes the second box, so "b" lands in the third.
    const Case cases[] = {
        {"six words", face_line, face},
        {"a word holds blanks", u"/pomme de terre/b/c/d/e/f/"_s,
            {u"pomme de terre"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}},
        {"the last word needs its slash", u"/a/b/c/d/e/f"_s,
            {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, {}}},
        {"any other character separates", u"/a;b/c\"d/"_s,
            {u"a"_s, u"b"_s, u"c"_s, u"d"_s, {}, {}}},
        {"more than six: the first six", u"/a/b/c/d/e/f/g/"_s,
            {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}},
        {"outer blanks dropped, a word of blanks is none", u"/ a / /b/"_s,
            {u"a"_s, {}, u"b"_s, {}, {}, {}}},
        {"empty", u""_s, {}},
        {"binary", QString::fromLatin1("\x01\x02/\x7f"), {}},
        {"a word longer than a box is cut to it", u"/"_s + QString(100, u'x') + u"/"_s,
            {QString(40, u'x'), {}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(series_box_words(c.series), c.words) << c.name;
    EXPECT_EQ(series_from_boxes(face), face_line);
    // Only outer blanks go; those inside "pomme de terre" stay.
    EXPECT_EQ(series_from_boxes({u" pomme de terre "_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}),
        u"/pomme de terre/b/c/d/e/f/"_s);
    // The empty box and the box of three blanks both count, which makes 2.
    EXPECT_EQ(missing_words({u"a"_s, u""_s, u"   "_s, u"b"_s, u"c"_s, u"d"_s}), 2);
}

// The editor's state through a sequence of actions, from a file of `series` series.
TEST(SeriesEditor, ActionsStoreMoveAddDeleteAndRefuseAsTheRulesSay)
{
    struct Case {
        const char* name;
        int series;
        // A function per row lets it run several steps; earlier results are ignored unless the row
        // checks them itself.
        std::function<SeriesResult(SeriesEditorState&)> act; // gives the last action's result
        // In a words_missing result the second value is the number of empty boxes; the other
        // outcomes leave it at 0.
        SeriesResult result;
        int count;
        int current;
        bool modified;
        // Empty by default, so a row whose numbers say enough can leave it out.
        std::function<void(const SeriesEditorState&)> check = {};
    };
    // The second and fourth boxes are empty, hence the 2 in the rows that use it.
    const SeriesBoxes two_empty = {u"a"_s, u""_s, u"c"_s, u""_s, u"e"_s, u"f"_s};
    const Case cases[] = {
        {"the six words of the boxes are stored as one series line", 0,
            [&](SeriesEditorState& s) { return s.store_for_saving(face); },
            {SeriesOutcome::too_few, 0}, 1, 1, true,
            [](const SeriesEditorState& s) { EXPECT_EQ(s.texts(), QStringList {face_line}); }},
        {"a missing file starts with one empty series", 0,
            [](SeriesEditorState&) { return SeriesResult {}; }, {}, 1, 1, false,
            [](const SeriesEditorState& s) { EXPECT_EQ(s.shown(), SeriesBoxes {}); }},
        {"< on series 1 stays on series 1", 7,
            [](SeriesEditorState& s) { return s.move(SeriesMove::previous, s.shown()); }, {}, 7, 1,
            false},
        {"> on the last series stays there", 7,
            [](SeriesEditorState& s) {
                // Passing back what is shown changes nothing, so the row can expect modified to
                // stay false.
                s.move(SeriesMove::last, s.shown());
                return s.move(SeriesMove::next, s.shown());
            },
            {}, 7, 7, false},
        {"I< and >I go to the ends", 7,
            [](SeriesEditorState& s) {
                // Goes from 1 to 7, then 6, then 1, so first is tried from a place other than the
                // last series.
                s.move(SeriesMove::last, s.shown());
                s.move(SeriesMove::previous, s.shown());
                return s.move(SeriesMove::first, s.shown());
            },
            {}, 7, 1, false},
        {"a move stores the boxes first", 7,
            [&](SeriesEditorState& s) { return s.move(SeriesMove::next, face); }, {}, 7, 2, true,
            [](const SeriesEditorState& s) { EXPECT_EQ(s.texts().at(0), face_line); }},
        {"two empty boxes: \"mots manquants\" 2, nothing stored or moved", 7,
            [&](SeriesEditorState& s) {
                // Starts the refused move from series 2, so a wrong step either way would show in
                // the current number.
                s.move(SeriesMove::next, s.shown());
                return s.move(SeriesMove::next, two_empty);
            },
            {SeriesOutcome::words_missing, 2}, 7, 2, false,
            [](const SeriesEditorState& s) { EXPECT_EQ(s.texts(), series_lines(7)); }},
        {"a box of blanks is missing", 7,
            [](SeriesEditorState& s) {
                SeriesBoxes b = s.shown();
                // Blanks rather than an empty text, to show that they are dropped before the box
                // is judged. The refusal also keeps the count at 7.
                b[5] = u"   "_s;
                return s.add(b);
            },
            {SeriesOutcome::words_missing, 1}, 7, 1, false},
        {"deleting series 3 of 7 leaves 6 and shows series 2", 7,
            [](SeriesEditorState& s) {
                // Two steps lead from series 1 to series 3, the one removed.
                s.move(SeriesMove::next, s.shown());
                s.move(SeriesMove::next, s.shown());
                s.remove_current();
                return SeriesResult {};
            },
            {}, 6, 2, true,
            [](const SeriesEditorState& s) {
                QStringList left = series_lines(7);
                // Index 2 is series 3, as the list counts from 0 and the editor from 1.
                left.removeAt(2);
                EXPECT_EQ(s.texts(), left);
            }},
        {"deleting the only series leaves one empty series", 1,
            [](SeriesEditorState& s) {
                // The list refills itself with an empty series, so count and current both stay at
                // 1.
                s.remove_current();
                return SeriesResult {};
            },
            {}, 1, 1, true,
            [](const SeriesEditorState& s) { EXPECT_EQ(s.shown(), SeriesBoxes {}); }},
        {"Ajouter stores the boxes and opens an empty series last; the change stays unsaved", 7,
            [&](SeriesEditorState& s) { return s.add(face); }, {}, 8, 8, true,
            [](const SeriesEditorState& s) {
                // The boxes belong to the series shown before the addition, so they are stored in
                // the first line and the new eighth one is empty.
                EXPECT_EQ(s.texts().at(0), face_line);
                EXPECT_EQ(s.texts().at(7), QString());
            }},
        {"a file of 450 series opens with its first 400", 450,
            [](SeriesEditorState&) { return SeriesResult {}; }, {}, 400, 1, false,
            [](const SeriesEditorState& s) { EXPECT_EQ(s.texts(), series_lines(400)); }},
        {"Ajouter at 400 stores the shown series and adds none", 400,
            [&](SeriesEditorState& s) {
                // Moving to the last series first shows that the refused addition leaves its place
                // in the list alone and only stores the boxes there.
                s.move(SeriesMove::last, s.shown());
                return s.add(face);
            },
            {SeriesOutcome::full, 0}, 400, 400, true,
            [](const SeriesEditorState& s) {
                EXPECT_EQ(s.texts().at(399), face_line);
                // The current series is still the one just stored, not an empty new one.
                EXPECT_EQ(s.shown(), face);
            }},
        {"Enregistrer with 5 series is refused", 5,
            [](SeriesEditorState& s) { return s.store_for_saving(s.shown()); },
            {SeriesOutcome::too_few, 0}, 5, 1, false},
        {"Enregistrer with 6 series may write", 6,
            [](SeriesEditorState& s) { return s.store_for_saving(s.shown()); }, {}, 6, 1, false},
        {"Enregistrer with an empty box is refused before the count", 5,
            [&](SeriesEditorState& s) { return s.store_for_saving(two_empty); },
            {SeriesOutcome::words_missing, 2}, 5, 1, false},
        {"a refused save leaves the change unsaved; only a write clears it", 7,
            [&](SeriesEditorState& s) {
                // Sets the flag without touching any text, as a click in a box does.
                s.mark_modified();
                const SeriesResult r = s.store_for_saving(two_empty);
                // Checked in the middle of the row, because the flag the table compares is read
                // after mark_saved.
                EXPECT_TRUE(s.modified());
                // This save is accepted, with 7 series and full boxes, but only the next call
                // clears the flag.
                s.store_for_saving(s.shown());
                s.mark_saved();
                // Returns the refused save's result, not that of the accepted one.
                return r;
            },
            {SeriesOutcome::words_missing, 2}, 7, 1, false},
    };
    for (const Case& c : cases) {
        // Names the row in each failure below, including those raised inside act and check.
        SCOPED_TRACE(c.name);
        // A new editor for each row, so no row depends on another.
        SeriesEditorState state(series_lines(c.series));
        // The actions must run before the state is compared.
        const SeriesResult result = c.act(state);
        EXPECT_EQ(result.outcome, c.result.outcome);
        EXPECT_EQ(result.missing, c.result.missing);
        EXPECT_EQ(state.count(), c.count);
        EXPECT_EQ(state.current(), c.current);
        EXPECT_EQ(state.modified(), c.modified);
        if (c.check)
            c.check(state);
    }

    // A line of the file that the boxes show otherwise, left as shown, is kept as read.
    const QStringList odd = {u"/a;b/c/ d /e/f/g/h/"_s, u"/x/"_s};
    // The first line shows as a, b, c, d, e and f: the ";" separates like a slash, the blanks
    // around "d" go and "g" and "h" find no box. Rebuilding it from the boxes would lose all that,
    // so the move must leave the line alone.
    SeriesEditorState state(odd);
    EXPECT_EQ(state.move(SeriesMove::next, state.shown()).outcome, SeriesOutcome::done);
    EXPECT_EQ(state.texts(), odd);
    // Since nothing was rewritten, looking through a file does not mark it as changed.
    EXPECT_FALSE(state.modified());
}

} // namespace
} // namespace dorvel::authoring
