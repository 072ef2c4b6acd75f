// Dorvel32: the reading-training program.

#include "platform/ui/program_setup.h"
#include "platform/ui/qt_services.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    dorvel::prepare_application(app);
    dorvel::QtServices qt;

    dorvel::StartupParameters parameters;
    parameters.executable_dir = QCoreApplication::applicationDirPath();
    parameters.arguments = QCoreApplication::arguments().mid(1);
    parameters.working_dir = QDir::currentPath();
    parameters.version = {DORVEL_VERSION_MAJOR, DORVEL_VERSION_MINOR, DORVEL_VERSION_PATCH};

    dorvel::Intro intro(parameters, qt.services());
    if (!intro.run())
        return 0;
    qt.set_dialog_parent(intro.frame());
    const int code = QApplication::exec();
    qt.set_dialog_parent(nullptr);
    return code;
}
