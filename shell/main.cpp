// Dorvel32: the reading-training program.

#include "platform/ui/program_setup.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/qt_speaker.h"
#include "shell/station_settings.h"
#include "shell/ui/display_size.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"

#include <QApplication>
#include <QDir>

#include <optional>

int main(int argc, char** argv)
{
    // The station's display size is Qt's scale factor, which is set before the application.
    const QString station_dir = dorvel::default_station_dir();
    std::optional<QApplication> app;
    dorvel::make_application(app, argc, argv,
        dorvel::read_station_settings(station_dir).display_size,
        QSize(dorvel::MDI1::frame_width, dorvel::MDI1::frame_height));
    dorvel::prepare_application(*app);
    dorvel::QtServices qt;
    // The speech engine starts in its own thread while the program starts.
    dorvel::QtSpeaker speaker;
    dorvel::Services services = qt.services();
    services.speaker = &speaker;

    dorvel::StartupParameters parameters;
    parameters.executable_dir = QCoreApplication::applicationDirPath();
    parameters.arguments = QCoreApplication::arguments().mid(1);
    parameters.working_dir = QDir::currentPath();
    parameters.station_dir = station_dir;
    parameters.version = {DORVEL_VERSION_MAJOR, DORVEL_VERSION_MINOR, DORVEL_VERSION_PATCH};

    dorvel::Intro intro(parameters, services);
    if (!intro.run())
        return 0;
    qt.set_dialog_parent(intro.frame());
    const int code = QApplication::exec();
    qt.set_dialog_parent(nullptr);
    return code;
}
