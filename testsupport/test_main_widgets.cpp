// Test main for window tests: one QApplication on the offscreen platform, with the font
// and the text views' accessible interface the programs set (Qt's own texts stay in
// English: the translation's tests install it themselves).
#include "platform/ui/accessible_text_view.h"
#include "platform/ui/program_setup.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dorvel::use_readable_font();
    dorvel::install_text_view_accessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
