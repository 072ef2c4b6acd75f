// Fabrimot: the teacher's editor of Dorvel32's data files.

#include "authoring/authoring_rules.h"
#include "authoring/ui/fabrimot_icon.h"
#include "authoring/ui/mdiform1.h"
#include "core/ui/window_look.h"
#include "platform/command_line.h"
#include "platform/program_location.h"
#include "platform/ui/accessible_text_view.h"
#include "platform/ui/program_setup.h"
#include "platform/ui/qt_services.h"

#include <QApplication>

namespace {

QString help_text()
{
    return QStringLiteral(
               "Utilisation : Fabrimot\n"
               "Fabrimot, l'éditeur des fichiers de Dorvel32 : consignes des groupes, quiz,\n"
               "listes de l'intrus, séries de mots identiques, listes de mots outils.\n\n"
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
        dorvel::print_out(dorvel::version_output(QStringLiteral("Fabrimot"), DORVEL_VERSION_MAJOR,
            DORVEL_VERSION_MINOR, DORVEL_VERSION_PATCH));
        return 0;
    case dorvel::CommandLineRequest::help:
        dorvel::print_out(help_text());
        return 0;
    case dorvel::CommandLineRequest::run:
        break;
    }

    QApplication app(argc, argv);
    // Qt's own dialogs (files, printing) in French, and text views a screen reader can read.
    dorvel::install_french_qt_translation(app);
    dorvel::install_text_view_accessibility();
    QApplication::setApplicationName(QStringLiteral("Fabrimot"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(DORVEL_VERSION_MAJOR)
                                            .arg(DORVEL_VERSION_MINOR)
                                            .arg(DORVEL_VERSION_PATCH));
    // Every window, the first message too, shows Fabrimot's icon, not Qt's.
    dorvel::authoring::use_fabrimot_icon();
    dorvel::QtServices qt;
    const dorvel::authoring::UtilStrings strings = dorvel::authoring::fill_util_strings();
    // The program directory Dorvel32 uses, found the same way; what stands in the way of
    // working there is said before the start window.
    const dorvel::ProgramDirChoice location = dorvel::choose_program_dir(
        dorvel::program_dir_sources(QCoreApplication::applicationDirPath()));
    if (!location.problem.isEmpty())
        qt.services().prompter.inform(location.problem, dorvel::Icon::Exclamation);
    if (const QString problem = dorvel::write_problem(location.dir); !problem.isEmpty())
        qt.services().prompter.inform(problem, dorvel::Icon::Exclamation);
    const QString util_dir = dorvel::authoring::util_dir_of(location.dir);

    dorvel::authoring::MDIForm1 frame(
        strings, qt.services(), util_dir, [] { QCoreApplication::exit(0); });
    qt.set_dialog_parent(&frame);
    dorvel::centre_on_screen(frame);
    frame.show();
    const int code = QApplication::exec();
    qt.set_dialog_parent(nullptr);
    return code;
}
