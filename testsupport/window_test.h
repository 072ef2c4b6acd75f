#pragma once
// Fixtures for window tests. WindowTest gives what every window receives, made of test
// parts: the interface texts, a program state, a prompter (scripted unless the test
// brings its own), a fake clock, a scripted random source and recording printers, put
// together in ctx. ExerciseWindowTest<W> adds the fake main window and the exercise
// window W: a text made current, the window opened on the main window, and the lookups
// and clicks of its controls by object name.

#include "core/app_context.h"
#include "core/interface_strings.h"
#include "core/program_state.h"
#include "platform/cp1252.h"
#include "testsupport/fake_main_window.h"
#include "testsupport/fakes.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"
#include "text/token_list.h"

#include "testsupport/fake_speaker.h"
#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace dorvel::test {

template <class PrompterType = ScriptedPrompter> class WindowTest : public ::testing::Test {
protected:
    const InterfaceStrings strings = fill_interface_strings();
    ProgramState state;
    PrompterType prompter;
    FakeClock clock;
    ScriptedRandom random;
    RecordingPrinters printers;
    FakeSpeaker speaker; // a French voice without sound
    AppContext ctx {state, strings, Services {prompter, clock, random, printers, &speaker}};
};

template <class W, class PrompterType = ScriptedPrompter>
class ExerciseWindowTest : public WindowTest<PrompterType> {
protected:
    // How the window is opened: an exercise's opener, or the test's own construction.
    using Opener = std::function<QWidget*(AppContext& context, MainWindowHost& host)>;

    // The readability load() stores: a figure of our own, easy to follow into slot 15.
    static constexpr std::int16_t readability_figure = 42;

    explicit ExerciseWindowTest(Opener opener)
        : opener_(std::move(opener))
    {
        this->state.text_name = QStringLiteral("conte.txt");
    }

    // Makes text the current text, as the main window does before an exercise: stored
    // as it is, its sentences counted and its token list built as the pipeline does them
    // (the spacing is left as the test wrote it, and readability_figure replaces the
    // computed readability), shown in the main window's box, then the text and the strip
    // hidden as the launcher hides them.
    void load(const QString& text)
    {
        this->state.text_content = text;
        this->state.sentence_count = count_sentences(text).count;
        build_token_list(text, this->state.tokens, this->state);
        this->state.readability = readability_figure;
        host.set_display_text(text);
        host.hide_for_exercise();
    }

    // Opens the window on the main window; null when it refused to open.
    W* open()
    {
        W* w = dynamic_cast<W*>(opener_(this->ctx, host));
        window = w;
        return w;
    }

    // A control of the window by object name; fails the test when there is none.
    template <typename T = QWidget> T* child(const QString& name) const
    {
        T* c = window == nullptr ? nullptr : window->template findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void click(const QString& name) { child<QAbstractButton>(name)->click(); }
    // The pupil's mouse at the middle of the control: events through the window system, so
    // that each press reaches the control under the pointer at that moment (a control that
    // shows in place of another after the first click gets the second).
    void mouse_click(const QString& name) { mouse_at(name, QTest::MouseClick); }
    void double_click(const QString& name) { mouse_at(name, QTest::MouseDClick); }
    QString label(const QString& name) const { return child<QLabel>(name)->text(); }
    bool shown(const QString& name) const { return child(name)->isVisibleTo(window); }
    // The colour the control is drawn in at its left edge, half-way down (inside its
    // frame): what the pupil sees of a button's face.
    QColor drawn_colour(const QString& name) const
    {
        QWidget* c = child(name);
        return c->grab().toImage().pixelColor(4, c->height() / 2);
    }

    // Each character as a key typed at target (the window sees every key first).
    static void type_into(QWidget* target, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // A text of the sample program directory (sample/files), as stored: Windows-1252
    // decoded, its final line break dropped as the pipeline keeps it.
    static QString sample_text(const QString& name)
    {
        // Read from the source tree, beside this file.
        QFile file(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath()
            + QStringLiteral("/../sample/files/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QString text = cp1252::decode(file.readAll());
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        return text;
    }

    // The clock moved on, then the window's clock ticks.
    void tick_after(double seconds)
    {
        this->clock.advance(seconds);
        window->clock().tick();
    }

    // Control back in the event loop: posted calls run and deferred deletions happen.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeMainWindow host;
    QPointer<W> window;

private:
    void mouse_at(const QString& name, QTest::MouseAction action)
    {
        QWidget* target = child(name);
        QWidget* top = target->window();
        const QPoint at = target->mapTo(top, target->rect().center());
        QTest::mouseEvent(action, top->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    Opener opener_;
};

} // namespace dorvel::test
