#pragma once
// The two options both programs answer on their command line before any window, and
// without a display: "--version" and "--help" (or "-h"), each the only argument.

#include <QString>
#include <QStringList>

namespace dorvel {

enum class CommandLineRequest { run, version, help };

// arguments: the command line after the program's name.
CommandLineRequest command_line_request(const QStringList& arguments);
CommandLineRequest command_line_request(int argc, const char* const* argv);

// "Dorvel32 1.0.0", one line.
QString version_output(const QString& program, int major, int minor, int patch);

// What --help says of the program directory, the same for both programs.
QString program_dir_help();

// Writes text to the standard output as UTF-8.
void print_out(const QString& text);

} // namespace dorvel
