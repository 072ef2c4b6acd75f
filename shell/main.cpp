// Dorvel32: the reading-training program.

#include "platform/command_line.h"
#include "platform/program_location.h"
#include "platform/ui/program_setup.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/qt_speaker.h"
#include "shell/station_settings.h"
#include "shell/ui/display_size.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <optional>

namespace {

// The speech engine starts this long after the main window shows, so that loading it slows
// neither the first windows nor their memory.
constexpr int engine_start_delay_ms = 1000;

QString help_text()
{
    return QStringLiteral(
               "Utilisation : Dorvel32 [TEXTE]\n"
               "Dorvel32, l'entraînement à la lecture pour l'école primaire.\n\n"
               "  TEXTE        le texte ouvert au départ, à la place de intro.txt du dossier du\n"
               "               programme ; les menus du professeur sont alors désactivés.\n"
               "  --help, -h   affiche cette aide, sans ouvrir de fenêtre.\n"
               "  --version    affiche la version, sans ouvrir de fenêtre.\n\n")
        + dorvel::program_dir_help();
}

} // namespace

int main(int argc, char** argv)
{
    // Answered before any window, so without a display too.
    switch (dorvel::command_line_request(argc, argv)) {
    case dorvel::CommandLineRequest::version:
        dorvel::print_out(dorvel::version_output(QStringLiteral("Dorvel32"), DORVEL_VERSION_MAJOR,
            DORVEL_VERSION_MINOR, DORVEL_VERSION_PATCH));
        return 0;
    case dorvel::CommandLineRequest::help:
        dorvel::print_out(help_text());
        return 0;
    case dorvel::CommandLineRequest::run:
        break;
    }

    // The station's display size is Qt's scale factor, which is set before the application.
    const QString station_dir = dorvel::default_station_dir();
    std::optional<QApplication> app;
    dorvel::make_application(app, argc, argv,
        dorvel::read_station_settings(station_dir).display_size,
        QSize(dorvel::MDI1::frame_width, dorvel::MDI1::frame_height));
    dorvel::prepare_application(*app);
    dorvel::QtServices qt;
    // The speech engine runs in its own thread; it starts once the main window is shown.
    dorvel::QtSpeaker speaker;
    dorvel::Services services = qt.services();
    services.speaker = &speaker;

    dorvel::StartupParameters parameters;
    const dorvel::ProgramDirSources location
        = dorvel::program_dir_sources(QCoreApplication::applicationDirPath());
    parameters.executable_dir = location.executable_dir;
    parameters.program_dir_variable = location.environment;
    parameters.settings_file = location.settings_file;
    parameters.arguments = QCoreApplication::arguments().mid(1);
    parameters.working_dir = QDir::currentPath();
    parameters.station_dir = station_dir;
    parameters.version = {DORVEL_VERSION_MAJOR, DORVEL_VERSION_MINOR, DORVEL_VERSION_PATCH};

    dorvel::Intro intro(parameters, services);
    if (!intro.run())
        return 0;
    qt.set_dialog_parent(intro.frame());
    QTimer::singleShot(engine_start_delay_ms, &speaker, &dorvel::QtSpeaker::start_engine);
    const int code = QApplication::exec();
    qt.set_dialog_parent(nullptr);
    return code;
}
