// The station's French voice really speaks: espeak-ng (the voice the speech engine uses)
// says a French sentence into a WAV file, and sox measures that the file holds a voice and
// not silence. No sound card is needed. Skipped, and said so, only where espeak-ng is not
// installed; scripts/test.sh installs it.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// A figure of sox's "stat" report ("RMS     amplitude:     0.070725"); -1 when missing.
double stat_figure(const QString& report, const QString& name)
{
    QStringList words;
    for (const QString& word : name.split(u' '))
        words.append(QRegularExpression::escape(word));
    const QRegularExpression line(words.join(u"\\s+"_s) + u":\\s+(-?[0-9.]+)"_s);
    const QRegularExpressionMatch match = line.match(report);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

QString run(const QString& program, const QStringList& arguments, int* code)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        *code = -1;
        return u"did not end"_s;
    }
    *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

TEST(FrenchVoice, EspeakSpeaksAFrenchSentenceIntoAFileThatIsNotSilence)
{
    const QString espeak = QStandardPaths::findExecutable(u"espeak-ng"_s);
    if (espeak.isEmpty())
        GTEST_SKIP() << "espeak-ng is not installed (Debian's espeak-ng, installed by "
                        "scripts/test.sh): the French voice cannot be checked here";
    const QString sox = QStandardPaths::findExecutable(u"sox"_s);
    ASSERT_FALSE(sox.isEmpty()) << "sox is missing (Debian's sox, in the test packages)";

    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wav = dir.filePath(u"phrase.wav"_s);
    int code = 0;
    const QString said = run(espeak,
        {u"-v"_s, u"fr"_s, u"-w"_s, wav, u"Le petit chat dort au soleil sur le tapis."_s}, &code);
    ASSERT_EQ(code, 0) << said.toStdString();

    const QString report = run(sox, {wav, u"-n"_s, u"stat"_s}, &code);
    ASSERT_EQ(code, 0) << report.toStdString();
    const double seconds = stat_figure(report, u"Length (seconds)"_s);
    const double rms = stat_figure(report, u"RMS amplitude"_s);
    const double peak = stat_figure(report, u"Maximum amplitude"_s);
    // A sentence of nine words lasts well over a second; silence has an RMS of 0, a
    // French voice at espeak-ng's level around 0.07.
    EXPECT_GT(seconds, 1.0) << report.toStdString();
    EXPECT_GT(rms, 0.01) << report.toStdString();
    EXPECT_GT(peak, 0.1) << report.toStdString();
}

} // namespace
} // namespace dorvel
