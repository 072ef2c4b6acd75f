// Every window of Fabrimot as a screen reader and a keyboard find it, and as laid out at the
// size the frame opens with and at a larger one (the start window at the frame's design size
// too): one line per window in the table below opens it in the frame, walks it
// (testsupport/accessibility_walk.h) and checks its layout (testsupport/layout_check.h). A
// new window adds its line here.
#include "authoring/tests/ui/fabrimot_test.h"

#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"

#include <QMdiSubWindow>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring::test {
namespace {

struct WindowCase {
    QString name;
    QString button; // of the start window; empty: the start window itself
    QString then;   // a button of the window pressed before the walk, or empty
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name.toStdString();
}

class EveryFabrimotWindow : public FabrimotTest,
                            public ::testing::WithParamInterface<WindowCase> { };

const QList<QSize> fabrimot_sizes {{800, 600}, {1280, 1024}};

std::vector<WindowCase> every_window()
{
    return {
        {u"MDIForm1/intro"_s, {}, {}},
        {u"Feuille1"_s, u"SSCommand1"_s, {}},
        {u"consignes"_s, u"SSCommand5"_s, {}},
        {u"feuille_outils"_s, u"SSCommand2"_s, {}},
        // With a file created, every button is enabled.
        {u"Form_intrus"_s, u"SSCommand3"_s, u"créer"_s},
        {u"mot_discr"_s, u"SSCommand4"_s, {}},
    };
}

TEST_P(EveryFabrimotWindow, IsNamedReachedAndLaidOut)
{
    const WindowCase& c = GetParam();
    open();
    QWidget* window = frame->start_window();
    if (!c.button.isEmpty()) {
        click(c.button);
        ASSERT_NE(frame->editor(), nullptr);
        window = frame->editor();
        ASSERT_EQ(window->objectName(), c.name);
    }
    if (!c.then.isEmpty())
        click(c.then);
    settle();
    // An editor covers the start window: it is walked alone, the start window with its frame.
    QWidget* walked = c.button.isEmpty() ? static_cast<QWidget*>(frame.get()) : window;
    EXPECT_EQ(dorvel::test::accessibility_faults(*walked), QStringList());
    if (!c.button.isEmpty()) {
        dorvel::test::expect_sound_layout(window, fabrimot_sizes);
        return;
    }
    // The start window lets the frame shrink to the design size, and is sound there too.
    for (const QSize& size : dorvel::test::design_and_larger_sizes) {
        frame->resize(size);
        settle();
        EXPECT_TRUE(frame->size() == size)
            << "asked " << size.width() << " x " << size.height() << ", the frame stays "
            << frame->width() << " x " << frame->height();
    }
    dorvel::test::expect_sound_layout(window);
}

INSTANTIATE_TEST_SUITE_P(Fabrimot, EveryFabrimotWindow, ::testing::ValuesIn(every_window()),
    [](const ::testing::TestParamInfo<WindowCase>& param) {
        QString name = param.param.name;
        name.replace(u'/', u'_');
        return name.toStdString();
    });

} // namespace
} // namespace dorvel::authoring::test
