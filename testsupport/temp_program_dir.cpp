/*
 * Gives a test real files in a temporary folder that goes away with the object, each name being
 * appended to path() and its closing slash.
 */
#include "testsupport/temp_program_dir.h"

#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace dorvel::test {

TempProgramDir::TempProgramDir()
{
    if (!dir_.isValid())
        ADD_FAILURE() << "cannot create a temporary folder";
}

QString TempProgramDir::path() const
{
    return dir_.path() + QLatin1Char('/');
}

void TempProgramDir::write(const QString& name, const QByteArray& bytes) const
{
    const QString full = file(name);
    // QFile creates a file but not its folders: for "a/b.txt", "a" has to exist before open().
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << full.toStdString();
        return;
    }
    f.write(bytes);
}

void TempProgramDir::write_text(const QString& name, const QString& text) const
{
    write(name, cp1252::encode(text));
}

QByteArray TempProgramDir::read(const QString& name) const
{
    QFile f(file(name));
    // A file that cannot be opened reads as empty, just like an empty one; exists() tells a
    // missing file apart.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TempProgramDir::exists(const QString& name) const
{
    return QFileInfo::exists(file(name));
}

} // namespace dorvel::test
