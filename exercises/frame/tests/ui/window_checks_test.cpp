// The checks every window test makes (testsupport/layout_check.h and the quick name check of
// testsupport/accessibility_walk.h), run on small windows built to hold one fault each: each
// fault is found, and what is laid out soundly is not reported.

#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

QPushButton* button(QWidget* parent, const QString& name, const QString& text, QRect at)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(at);
    return b;
}

// A window of 300 x 200 with two sound buttons side by side, and what the case adds.
std::unique_ptr<QWidget> window_with(const std::function<void(QWidget&)>& add)
{
    // The added controls come after the two buttons, so they lie above them unless the case calls
    // lower(). The buttons cover x 10 to 89 and 100 to 179, both at y 150 to 179; a case that
    // should stay clear of them must avoid that band.
    auto w = std::make_unique<QWidget>();
    w->setObjectName(u"essai"_s);
    w->resize(300, 200);
    button(w.get(), u"gauche"_s, u"Oui"_s, {10, 150, 80, 30});
    button(w.get(), u"droite"_s, u"Non"_s, {100, 150, 80, 30});
    add(*w);
    return w;
}

// One row of the table: add puts the fault into the window, check is the one check run on it, and
// found decides which outcome the test expects.
struct FaultCase {
    const char* name;
    std::function<void(QWidget&)> add;
    std::function<QStringList(QWidget&)> check;
    QString found; // a piece the fault names; empty: nothing is reported
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// These four wrappers give the checks the one signature that FaultCase::check takes, a reference
// in and a list of faults out.
QStringList overlaps(QWidget& w)
{
    return test::overlapping_controls(&w);
}
QStringList edges(QWidget& w)
{
    return test::controls_past_edge(&w);
}
QStringList cuts(QWidget& w)
{
    return test::cut_captions(&w);
}
QStringList names(QWidget& w)
{
    return test::unnamed_controls(&w);
}

QWidget* panel(QWidget& w, const QString& name, QRect at)
{
    auto* p = new QWidget(&w);
    p->setObjectName(name);
    p->setGeometry(at);
    return p;
}

class WindowChecks : public ::testing::TestWithParam<FaultCase> { };

// A case with a fault must give exactly one report, so a check that also complains about the two
// sound buttons fails here too.
TEST_P(WindowChecks, FindTheFaultAndNothingElse)
{
    const FaultCase& c = GetParam();
    const std::unique_ptr<QWidget> w = window_with(c.add);
    // Children count as visible, and have their final geometry, only once the window is shown.
    w->show();
    const QStringList faults = c.check(*w);
    if (c.found.isEmpty()) {
        EXPECT_EQ(faults, QStringList {});
    } else {
        // ASSERT rather than EXPECT: it stops the test before first() is called on an empty list.
        // The joined faults show what was reported instead.
        ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(faults.first().contains(c.found)) << faults.first().toStdString();
    }
}

// The last argument names each test after its case, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WindowChecks,
    ::testing::Values(FaultCase {"a_sound_window", [](QWidget&) {}, overlaps, {}},
        FaultCase {"two_buttons_that_overlap",
            [](QWidget& w) {
                // Covers x 20 to 59 and y 140 to 169, so it shares 40 x 20 pixels with "gauche"
                // and stops short of "droite" at x 100: one fault, not two.
                button(&w, u"milieu"_s, u"Peut"_s, {20, 140, 40, 30});
            },
            overlaps, u"milieu"_s},
        FaultCase {"controls_that_cross_inside_two_panels",
            [](QWidget& w) {
                // Two panels a little over each other, each with a button: the panels cross,
                // and so do the buttons in them.
                QWidget* a = panel(w, u"panneau_a"_s, {0, 0, 150, 100});
                QWidget* b = panel(w, u"panneau_b"_s, {140, 0, 160, 100});
                button(a, u"dans_a"_s, u"Lire"_s, {100, 10, 50, 30});
                // In window coordinates this button starts at 140 + 0 = 140, while "dans_a" runs
                // from 100 to 149, so they share 10 pixels although they have different parents.
                // The two filters keep only a report that names both buttons, so one about the
                // panels does not count.
                button(b, u"dans_b"_s, u"Écrire"_s, {0, 10, 50, 30});
            },
            [](QWidget& w) { return overlaps(w).filter(u"dans_a"_s).filter(u"dans_b"_s); },
            u"dans_b"_s},
        FaultCase {"a_band_behind_the_controls",
            [](QWidget& w) {
                auto* band = new QLabel(&w);
                band->setObjectName(u"bande"_s);
                band->setGeometry(0, 140, 300, 50);
                // The band covers both buttons completely; lying at the bottom of the stack is
                // what makes it a background.
                band->lower();
            },
            overlaps, {}},
        FaultCase {"a_frame_around_its_buttons",
            [](QWidget& w) {
                auto* box = new QFrame(&w);
                box->setObjectName(u"cadre"_s);
                box->setFrameShape(QFrame::Box);
                // Spans x 5 to 184 and y 145 to 184, so both buttons lie wholly inside it.
                box->setGeometry(5, 145, 180, 40);
                box->lower();
            },
            overlaps, {}},
        FaultCase {"a_combo_box_whose_parts_lie_inside_it",
            [](QWidget& w) {
                auto* combo = new QComboBox(&w);
                combo->setObjectName(u"liste"_s);
                // An editable combo box holds a line edit as a child, which lies over its parent
                // without being an overlap.
                combo->setEditable(true);
                combo->setAccessibleName(u"Liste des textes"_s);
                combo->setGeometry(10, 10, 150, 30);
            },
            overlaps, {}},
        FaultCase {"a_word_scrolled_out_of_its_area",
            [](QWidget& w) {
                auto* area = new QScrollArea(&w);
                area->setObjectName(u"defilement"_s);
                area->setGeometry(10, 10, 200, 100);
                // Not reached itself: named by the page it holds.
                area->setFocusPolicy(Qt::NoFocus);
                auto* page = new QWidget;
                page->resize(200, 400);
                auto* word = new QLabel(u"loin"_s, page);
                word->setObjectName(u"mot"_s);
                // The area shows about 100 pixels of a page 400 high, so a word at y 250 is out of
                // sight until the page is scrolled. Neither its place nor its name may be
                // reported.
                word->setGeometry(10, 250, 80, 20);
                area->setWidget(page);
            },
            [](QWidget& w) { return overlaps(w) + names(w); }, {}},
        FaultCase {"a_button_past_the_right_edge",
            [](QWidget& w) {
                // 250 + 80 = 330, which is 30 pixels past the window's width of 300.
                button(&w, u"dehors"_s, u"Fin"_s, {250, 10, 80, 30});
            },
            edges, u"dehors"_s},
        FaultCase {"a_caption_cut_inside_a_panel",
            [](QWidget& w) {
                QWidget* p = panel(w, u"panneau"_s, {0, 0, 300, 100});
                // The label does not wrap, so the sentence needs far more than its 60 pixels. It
                // sits in a panel so that the check has to look below the window's direct
                // children.
                auto* caption = new QLabel(u"Une phrase bien trop longue pour sa place"_s, p);
                caption->setObjectName(u"legende"_s);
                caption->setGeometry(10, 10, 60, 20);
            },
            cuts, u"legende"_s},
        FaultCase {"a_button_named_by_digits_only",
            [](QWidget& w) {
                // A button without an accessible name is announced by its caption, here only
                // digits. The object name is what the report is matched on.
                button(&w, u"nombre"_s, u"10"_s, {10, 10, 80, 30});
            },
            names, u"nombre"_s},
        FaultCase {"a_box_without_a_name",
            [](QWidget& w) {
                // A line edit has no caption to fall back on, and no accessible name is set.
                auto* box = new QLineEdit(&w);
                box->setObjectName(u"reponse"_s);
                box->setGeometry(10, 10, 150, 30);
            },
            names, u"reponse"_s},
        FaultCase {"a_focusable_widget_of_our_own_without_a_name",
            [](QWidget& w) {
                QWidget* p = panel(w, u"dessin"_s, {10, 10, 100, 100});
                // A plain QWidget takes no focus by default; this policy makes it reachable by Tab
                // and by click, so it needs a name.
                p->setFocusPolicy(Qt::StrongFocus);
            },
            names, u"dessin"_s},
        FaultCase {"a_picture_without_a_name",
            [](QWidget& w) {
                auto* picture = new QLabel(&w);
                picture->setObjectName(u"Image1"_s);
                QPixmap pixmap(20, 20);
                pixmap.fill(Qt::red);
                // A label showing a pixmap has no text that could serve as its name.
                picture->setPixmap(pixmap);
                picture->setGeometry(10, 10, 20, 20);
            },
            names, u"Image1"_s}),
    [](const ::testing::TestParamInfo<FaultCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace dorvel
