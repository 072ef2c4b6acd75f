/*
 * Recognises a lone version or help option, builds the texts that answer it and writes them to
 * standard output. The argc/argv form converts its arguments and hands them to the list form,
 * which decides.
 */
#include "platform/command_line.h"

#include "platform/program_location.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

CommandLineRequest command_line_request(const QStringList& arguments)
{
    // With none or several arguments, as in "--version x", the program runs normally.
    if (arguments.size() != 1)
        return CommandLineRequest::run;
    const QString& a = arguments.front();
    if (a == u"--version"_s)
        return CommandLineRequest::version;
    if (a == u"--help"_s || a == u"-h"_s)
        return CommandLineRequest::help;
    return CommandLineRequest::run;
}

CommandLineRequest command_line_request(int argc, const char* const* argv)
{
    QStringList arguments;
    // Starts at 1 to skip the program's name; an argc of 0 gives an empty list, hence run.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return command_line_request(arguments);
}

QString version_output(const QString& program, int major, int minor, int patch)
{
    return program + u' ' + QString::number(major) + u'.' + QString::number(minor) + u'.'
        + QString::number(patch) + u'\n';
}

QString program_dir_help()
{
    return u"Dossier du programme : celui que donne la variable d'environnement "_s
        + QLatin1StringView(program_dir_variable) + u",\nsinon le réglage "_s
        + QLatin1StringView(program_dir_key) + u" de "_s + system_settings_file()
        + u",\nsinon le dossier où se trouve le programme.\n"_s;
}

void print_out(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    // Pushes the text out of the stdio buffer now, without waiting for the process to exit.
    std::fflush(stdout);
}

} // namespace dorvel
