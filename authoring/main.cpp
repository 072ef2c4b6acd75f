// Fabrimot: the teacher's editor of Dorvel32's data files.

#include "authoring/authoring_rules.h"
#include "authoring/ui/mdiform1.h"
#include "core/ui/window_look.h"
#include "platform/ui/accessible_text_view.h"
#include "platform/ui/program_setup.h"
#include "platform/ui/qt_services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt's own dialogs (files, printing) in French, and text views a screen reader can read.
    dorvel::install_french_qt_translation(app);
    dorvel::install_text_view_accessibility();
    QApplication::setApplicationName(QStringLiteral("Fabrimot"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(DORVEL_VERSION_MAJOR)
                                            .arg(DORVEL_VERSION_MINOR)
                                            .arg(DORVEL_VERSION_PATCH));
    dorvel::QtServices qt;
    const dorvel::authoring::UtilStrings strings = dorvel::authoring::fill_util_strings();
    const QString util_dir = dorvel::authoring::util_dir_of(QCoreApplication::applicationDirPath());

    dorvel::authoring::MDIForm1 frame(
        strings, qt.services(), util_dir, [] { QCoreApplication::exit(0); });
    qt.set_dialog_parent(&frame);
    dorvel::centre_on_screen(frame);
    frame.show();
    const int code = QApplication::exec();
    qt.set_dialog_parent(nullptr);
    return code;
}
