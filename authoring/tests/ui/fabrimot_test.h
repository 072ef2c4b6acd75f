#pragma once
// The fixture of Fabrimot's window tests: the frame made on a temporary program directory
// with test services, and lookups of its controls by object name.

#include "authoring/ui/mdiform1.h"
#include "authoring/util_strings.h"
#include "testsupport/fakes.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"
#include "testsupport/temp_program_dir.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace dorvel::authoring::test {

class FabrimotTest : public ::testing::Test {
protected:
    const UtilStrings strings = fill_util_strings();
    dorvel::test::TempProgramDir dir;
    dorvel::test::ScriptedPrompter prompter;
    dorvel::test::FakeClock clock;
    dorvel::test::ScriptedRandom random;
    dorvel::test::RecordingPrinters printers;
    bool quit_called = false;
    std::unique_ptr<MDIForm1> frame;

    void open()
    {
        frame = std::make_unique<MDIForm1>(strings, Services {prompter, clock, random, printers},
            dir.path(), [this] { quit_called = true; });
        frame->resize(800, 600);
        frame->show();
        settle();
    }
    void TearDown() override
    {
        // The frame goes without questions: what a test left is not the teacher's work.
        if (frame && frame->editor())
            frame->editor()->undo_stack().setClean();
        frame.reset();
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    template <class T> T* child(const QString& name) const
    {
        QWidget* root = frame->editor() ? static_cast<QWidget*>(frame->editor())
                                        : static_cast<QWidget*>(frame->start_window());
        T* found = root->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name) const
    {
        if (auto* b = child<QAbstractButton>(name))
            b->click();
        settle();
    }
    bool shown(const QString& name) const
    {
        QWidget* w = child<QWidget>(name);
        return w && w->isVisible();
    }
};

} // namespace dorvel::authoring::test
