#pragma once
// A fresh, empty program directory for one test, removed afterwards.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace dorvel::test {

class TempProgramDir {
public:
    TempProgramDir();
    // The folder, ending in "/".
    QString path() const;
    QString file(const QString& name) const { return path() + name; }
    // Writes raw bytes into a file of the folder (sub-folders are created).
    void write(const QString& name, const QByteArray& bytes) const;
    // Writes text as Windows-1252.
    void write_text(const QString& name, const QString& text) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir dir_;
};

} // namespace dorvel::test
