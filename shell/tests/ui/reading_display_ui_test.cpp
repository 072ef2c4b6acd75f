// The station's reading display as the pupils meet it: "?" > "Affichage", the file it keeps,
// and every window a pupil reads laid out in the reading faces, whose letters, words and lines
// take the most room. Each window of the table opens in the started program with the face in
// force and is checked at the size the frame opens with: no control overlaps another or
// passes the window's edge, no caption is cut, and its texts read in the face.
#include "core/reading_display.h"
#include "core/ui/reading_font.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/hints/ui/aide_exo.h"
#include "pupils/pupil_record.h"
#include "shell/launcher.h"
#include "shell/ui/affichage.h"
#include "shell/ui/aide_windows.h"
#include "shell/ui/conseil.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/tuteur.h"

#include "testsupport/layout_check.h"
#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Checks the choice of reading face and ruler at three levels: the stored bytes, the started
// program, and each window's layout. ReadingDisplayTest writes the station's file or the start
// text before start(), then drives the "affichage" window through callbacks set up before the
// action that opens it. EveryWindowInTheFace runs the table from every_window() once per face.
// Each entry opens its window, collects faults through reading_faults() and closes it, and an
// empty list is a pass. The tests carry only an index into that table, so its order must be the
// same at each call.
const QString story = u"Ce matin, Zoé arrive la première à l'école. La classe est calme et le "
                      u"soleil entre par la fenêtre. Sur l'étagère des livres, quelque chose "
                      u"bouge. Assis sur une gomme, un lutin vert lit un album plus grand que "
                      u"lui.\r\n-Qui es-tu ? demande-t-elle tout bas. Le lutin sourit et "
                      u"referme son livre.\r\n"_s;

// The display a test put in force goes back to the usual one after it.
class ReadingDisplayTest : public test::StartedProgram {
protected:
    ~ReadingDisplayTest() override { set_reading_display({}); }

    QString station_dir() const { return parameters().station_dir; }
    // Call it before start() when the program is to find these bytes at startup. The folder is
    // made first because opening a file for writing does not create its parents, and the file is
    // flushed and closed when it goes out of scope.
    void store(const QByteArray& bytes)
    {
        QDir().mkpath(station_dir());
        QFile file(QDir(station_dir()).filePath(reading_display_file_name.toString()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST(ReadingDisplayFile, ReadsEveryStoredFormAndRefusesTheRest)
{
    struct Case {
        QByteArray bytes;
        ReadingDisplay display;
    };
    // Keys and values are read in any case and with spaces around them, a line starting with ";"
    // counts for nothing, and an unknown value is passed over. So "police=andika" followed by
    // "police=gothique" stays at andika instead of falling back to the usual face. In "r\xe8gle"
    // the accented letter is a single byte, and that spelling sets the ruler just as "regle" does.
    const std::vector<Case> cases = {
        {"", {}},
        {"police=opendyslexic\r\nregle=oui\r\n", {ReadingFace::open_dyslexic, true}},
        {"  POLICE = Andika \nRegle=NON", {ReadingFace::andika, false}},
        {"; police=andika\r\n", {}},
        {"police=comic\r\nregle=peut-etre\r\n", {}},
        {"police=andika\r\npolice=gothique\r\n", {ReadingFace::andika, false}},
        {"r\xe8gle=oui\r\n", {ReadingFace::usual, true}},
        {"police\r\n=oui\r\n\0\xff\x81", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode_reading_display(c.bytes), c.display) << c.bytes.toStdString();
        // Whatever form the bytes had, the display decoded from them must survive being written
        // and read again.
        EXPECT_EQ(decode_reading_display(encode_reading_display(c.display)), c.display);
    }
}

TEST_F(ReadingDisplayTest, TheStationsChoiceIsInForceFromTheStartAndAMissingFileIsTheUsualOne)
{
    store("police=andika\r\nregle=oui\r\n");
    start();
    EXPECT_EQ(reading_display(), (ReadingDisplay {ReadingFace::andika, true}));
    // QFontInfo gives the family really used for drawing, where QFont would only repeat the family
    // asked for. The check therefore also fails when Andika is not installed.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), u"Andika"_s);

    // Andika and the ruler are still in force from the first start, so the second one passes only
    // if a missing file sets the usual display instead of leaving the current one alone.
    QFile::remove(QDir(station_dir()).filePath(reading_display_file_name.toString()));
    start();
    EXPECT_EQ(reading_display(), ReadingDisplay {});
}

TEST_F(ReadingDisplayTest, AffichageAsksNoPasswordKeepsTheChoiceAndChangesTheTextAtOnce)
{
    dir.write_text(u"intro.txt"_s, story);
    start();
    QAction* affichage = item(u"affichage"_s);
    EXPECT_EQ(affichage->text(), u"Affichage"_s);
    EXPECT_TRUE(affichage->isEnabled());

    // Set up before trigger(), which does not return until the window is closed. The name is
    // checked first because a password window would be the next modal one if the action asked for
    // it.
    test::on_next_modal([](QWidget* w) {
        ASSERT_EQ(w->objectName(), u"affichage"_s);
        w->findChild<QRadioButton*>(u"police_opendyslexic"_s)->click();
        w->findChild<QCheckBox*>(u"regle"_s)->setChecked(true);
        w->findChild<QPushButton*>(u"ok"_s)->click();
    });
    affichage->trigger();

    const ReadingDisplay chosen {ReadingFace::open_dyslexic, true};
    EXPECT_EQ(reading_display(), chosen);
    // Reads the file again, while the line above looks at the display in memory: the choice must
    // reach both.
    EXPECT_EQ(read_reading_display(station_dir()), chosen);
    // The text box was open before the choice, so its font has to change without a restart.
    EXPECT_EQ(QFontInfo(main().text_box()->font()).family(), u"OpenDyslexic"_s);

    // "Annuler" keeps all as it was.
    test::on_next_modal([](QWidget* w) {
        w->findChild<QRadioButton*>(u"police_andika"_s)->click();
        w->findChild<QPushButton*>(u"annuler"_s)->click();
    });
    affichage->trigger();
    EXPECT_EQ(reading_display(), chosen);
    EXPECT_EQ(read_reading_display(station_dir()), chosen);
}

TEST_F(ReadingDisplayTest, AStationFolderThatCannotBeWrittenIsSaidAndChangesNothing)
{
    start();
    // A file where the station's folder should be.
    const QString blocked = runtime.path() + u"/bloque"_s;
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Changed after start(), so the program starts with its usual folder and only the save meets
    // the blocked one. A plain file in the folder's place stops the write even for a user whom
    // permissions would not stop.
    state().station_dir = blocked;

    test::on_next_modal([](QWidget* w) {
        w->findChild<QRadioButton*>(u"police_andika"_s)->click();
        w->findChild<QPushButton*>(u"ok"_s)->click();
    });
    // Drops what was said during the start, so that the message checked below comes from the save.
    prompter.clear();
    item(u"affichage"_s)->trigger();
    EXPECT_TRUE(prompter.last_text().startsWith(u"L'affichage n'a pas pu être enregistré"_s))
        << prompter.last_text().toStdString();
    // The save failed, so neither the display in memory nor the application's font may have moved
    // to Andika.
    EXPECT_EQ(reading_display(), ReadingDisplay {});
    EXPECT_NE(QFontInfo(QApplication::font()).family(), u"Andika"_s);
}

TEST_F(ReadingDisplayTest, AMissingFaceIsDisabledWithItsReasonAndTheUsualFontStays)
{
    // The station lacks OpenDyslexic, chosen when it still had it.
    store("police=opendyslexic\r\nregle=oui\r\n");
    // Must come before start(), which puts the stored face in force and has to find it missing by
    // then.
    set_family_check([](const QString& family) { return family != u"OpenDyslexic"_s; });
    dir.write_text(u"intro.txt"_s, story);
    start();
    EXPECT_EQ(reading_face_in_force(), ReadingFace::usual);
    EXPECT_NE(QFontInfo(main().text_box()->font()).family(), u"OpenDyslexic"_s);
    // As a percentage, 100 leaves the letters at their natural distance: the missing face must not
    // leave its wider spacing on the usual font.
    EXPECT_EQ(main().text_box()->font().letterSpacing(), 100);

    test::on_next_modal([](QWidget* w) {
        auto* missing = w->findChild<QRadioButton*>(u"police_opendyslexic"_s);
        EXPECT_FALSE(missing->isEnabled());
        EXPECT_TRUE(missing->text().contains(u"police absente de ce poste"_s));
        EXPECT_TRUE(missing->toolTip().contains(u"fonts-opendyslexic"_s))
            << missing->toolTip().toStdString();
        EXPECT_TRUE(w->findChild<QRadioButton*>(u"police_habituelle"_s)->isChecked());
        EXPECT_TRUE(w->findChild<QRadioButton*>(u"police_andika"_s)->isEnabled());
        EXPECT_TRUE(w->findChild<QCheckBox*>(u"regle"_s)->isChecked());
        w->findChild<QPushButton*>(u"ok"_s)->click();
    });
    item(u"affichage"_s)->trigger();
    // The window opened with the usual face and the ruler checked, so "ok" alone replaces the
    // stored opendyslexic by the usual face and keeps the ruler.
    EXPECT_EQ(reading_display(), (ReadingDisplay {ReadingFace::usual, true}));
    // The check outlives the program started here and the fixture's destructor resets only the
    // display, so it is put back by hand for the tests that follow.
    set_family_check({});
}

TEST_F(ReadingDisplayTest, TheRulerLightsTheLineUnderThePointerOnlyWhileItIsChosen)
{
    dir.write_text(u"intro.txt"_s, story);
    start();
    QPlainTextEdit* box = main().text_box();
    // Narrow enough for the long first paragraph to wrap, which gives the second line that the
    // pointer is put on.
    box->resize(400, 300);
    // Half-way down the second line, below a document margin of 4. With a line spacing of 20 this
    // is y = 34, and the second line runs from 24 to 44.
    const QPoint on_second_line(40, box->fontMetrics().lineSpacing() * 3 / 2 + 4);
    // The event goes straight to the viewport, where a scroll area gets its mouse events, and is
    // handled before sendEvent() returns. The real pointer plays no part.
    const auto move_to = [box](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, box->viewport()->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &move);
    };

    move_to(on_second_line);
    EXPECT_TRUE(box->extraSelections().isEmpty());

    set_reading_display({ReadingFace::usual, true});
    move_to(on_second_line);
    ASSERT_EQ(box->extraSelections().size(), 1);
    const QTextCursor lit = box->extraSelections().front().cursor;
    EXPECT_EQ(lit.position(), box->cursorForPosition(on_second_line).position());
    // Position 0 is the start of the document, so this shows that the point fell on text further
    // on and that the equality above did not hold merely at the start.
    EXPECT_GT(lit.position(), 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(box->viewport(), &leave);
    EXPECT_TRUE(box->extraSelections().isEmpty());

    set_reading_display({});
    move_to(on_second_line);
    EXPECT_TRUE(box->extraSelections().isEmpty());
}

// ---- Every window a pupil reads, in each reading face ----

class EveryWindowInTheFace;

struct WindowCase {
    // Ends up in the test's name, so it must be unique in the table and hold only ASCII letters,
    // digits and underscores, as GoogleTest requires.
    QString name;
    // Opens the window, gives its faults, closes it.
    std::function<QStringList(EveryWindowInTheFace&)> check;
};

// The design size of the frame.
const QSize design_size(test::design_width, test::design_height);

// What is wrong with window as laid out in the face in force: its layout (cut captions at
// any depth included), and the captions and text boxes that do not read in the face.
QStringList reading_faults(QWidget* window)
{
    test::save_layout_grab(window);
    QStringList faults = test::layout_faults(window);
    const QString family = reading_face_family(reading_face_in_force());
    // Widgets hidden inside the window and blank texts are passed over. isVisibleTo() looks no
    // higher than the window, so a hidden ancestor above it does not make its captions count as
    // hidden.
    const auto reads_in_face = [&](QWidget* w, const QString& what) {
        if (w->isVisibleTo(window) && !what.trimmed().isEmpty()
            && QFontInfo(w->font()).family() != family)
            faults.append(w->objectName() + u" \""_s + what.left(30) + u"\" reads in "_s
                + QFontInfo(w->font()).family());
    };
    // Two letters in a row make a text: "12 / 20" has none and is skipped, while "Fin" is checked.
    for (QLabel* label : window->findChildren<QLabel*>())
        // A label of digits only (a counter, a score) or of a picture is not text to read.
        if (label->text().contains(QRegularExpression(u"[A-Za-zÀ-ÿ]{2}"_s))
            && !label->text().startsWith(u'<'))
            reads_in_face(label, label->text());
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        reads_in_face(box, box->toPlainText());
    return faults;
}

QStringList prefixed(const QString& prefix, const QStringList& faults)
{
    QStringList out;
    for (const QString& f : faults)
        out.append(prefix + f);
    return out;
}

// A modal window that open shows, checked as it shows, then closed.
QStringList modal(const std::function<void()>& open)
{
    QStringList faults;
    test::on_next_modal([&faults](QWidget* w) {
        faults = prefixed(w->objectName() + u" > "_s, reading_faults(w));
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
    });
    // Returns once the window is closed. The callback has run by then, so the list is filled and
    // the reference it captured was still valid.
    open();
    return faults;
}

// The parameter is a face and an index into every_window(). The using lines make the inherited
// members public, because the table's functions and exercise() are not members and could not reach
// them otherwise.
class EveryWindowInTheFace : public ReadingDisplayTest,
                             public ::testing::WithParamInterface<std::tuple<ReadingFace, int>> {
public:
    void SetUp() override
    {
        dir.write_text(u"intro.txt"_s, story);
        dir.write(u"inconnue.lec"_s,
            encode_pupil_record(new_pupil_record(u"Anne"_s))
                + encode_pupil_record(new_pupil_record(u"Paul"_s)));
        const ReadingFace face = std::get<0>(GetParam());
        // With a face missing the program would fall back to the usual font and the windows would
        // be measured in that one. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(reading_face_installed(face)) << "the tests need the reading faces' fonts";
        // Stored and not set directly, so that the face comes into force through the start, with
        // the ruler on as well.
        store(encode_reading_display({face, true}));
        start();
        prompter.clear();
        frame()->resize(design_size);
    }

    using StartedProgram::context;
    using StartedProgram::frame;
    using StartedProgram::item;
    using StartedProgram::main;
};

// An exercise started as from the strip, checked before and, when it has "Commencer", after
// its start, then ended.
QStringList exercise(EveryWindowInTheFace& p, int number)
{
    Q_EMIT p.main().exercise_launch_requested(number);
    ExerciseFrame* window = nullptr;
    for (QMdiSubWindow* sub : p.frame()->area()->subWindowList())
        if (auto* e = qobject_cast<ExerciseFrame*>(sub->widget()))
            window = e;
    // Reported as a fault, since the function returns a list and the test turns whatever it holds
    // into a failure.
    if (window == nullptr)
        return {u"the exercise did not open"_s};
    // window() climbs to the top-level widget, so the whole frame is sized and not the exercise
    // alone. The events are then processed so that the layout has settled before it is measured.
    window->window()->resize(design_size);
    QCoreApplication::processEvents();
    QStringList faults = reading_faults(window);
    QPushButton* start = window->findChild<QPushButton*>(u"commencer"_s);
    if (start != nullptr && start->isVisible()) {
        start->click();
        QCoreApplication::processEvents();
        faults += prefixed(u"started > "_s, reading_faults(window));
    }
    window->end_exercise();
    // processEvents() leaves deferred deletions pending, so they are sent explicitly to have the
    // ended exercise gone before the program is taken down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return faults;
}

// Also called while the tests are being registered and named, when no program is started. Building
// the table must therefore open nothing: the work stays inside the functions, which run in the
// test.
std::vector<WindowCase> every_window()
{
    using T = EveryWindowInTheFace;
    const auto as = [](T& t) -> T& { return t; };
    std::vector<WindowCase> cases = {
        {u"Feuille1"_s, [as](T& t) { return reading_faults(&as(t).main()); }},
        {u"affichage"_s,
            [as](T& t) { return modal([&]() { as(t).item(u"affichage"_s)->trigger(); }); }},
        {u"conseil"_s,
            [as](T& t) { return modal([&]() { show_advice(as(t).context(), as(t).main()); }); }},
        {u"tuteur"_s,
            [as](T& t) {
                return modal([&]() { show_tutor_verdict(as(t).context(), &as(t).main()); });
            }},
        {u"resultats"_s,
            [as](T& t) { return modal([&]() { as(t).item(u"resul"_s)->trigger(); }); }},
        {u"eleves"_s,
            [as](T& t) { return modal([&]() { Q_EMIT as(t).main().pupil_list_requested(); }); }},
        {u"classes"_s,
            [as](T& t) { return modal([&]() { Q_EMIT as(t).main().group_list_requested(); }); }},
        {u"aide_exo"_s,
            [as](T& t) {
                AppContext ctx = as(t).context();
                const WordListHint hint {{u"chat"_s, u"lutin"_s, u"gomme"_s}, {}, -1, 0};
                return modal([&]() { offer_word_list(ctx, hint, &as(t).main(), {}); });
            }},
    };
    // Numbers without a window name get no entry, so an index in the table cannot be turned into
    // an exercise number by a fixed offset.
    for (int number = 1; number <= 16; ++number) {
        const QString name = exercise_window_name(number);
        if (name.isEmpty())
            continue;
        cases.push_back({name, [number](T& t) { return exercise(t, number); }});
    }
    for (const AideTexts& aide : aide_windows()) {
        // Copied because the function stored in the table runs long after this loop variable is
        // gone.
        const QString name = aide.window;
        cases.push_back({name, [as, name](T& t) {
                             return modal([&]() {
                                 show_exercise_instructions(as(t).context(), &as(t).main(), name);
                             });
                         }});
    }
    return cases;
}

TEST_P(EveryWindowInTheFace, NothingOverlapsNothingIsCutAndEveryTextReadsInTheFace)
{
    const std::vector<WindowCase> cases = every_window();
    const WindowCase& window = cases.at(static_cast<std::size_t>(std::get<1>(GetParam())));
    SCOPED_TRACE(window.name.toStdString());
    const QStringList faults = window.check(*this);
    EXPECT_EQ(faults, QStringList {}) << faults.join(u'\n').toStdString();
}

// Range() leaves out its upper end, so the indexes run from 0 to the last entry, each with both
// faces. Index 0 with Andika gives the name "Andika_Feuille1".
INSTANTIATE_TEST_SUITE_P(ReadingFaces, EveryWindowInTheFace,
    ::testing::Combine(::testing::Values(ReadingFace::open_dyslexic, ReadingFace::andika),
        ::testing::Range(0, static_cast<int>(every_window().size()))),
    [](const ::testing::TestParamInfo<std::tuple<ReadingFace, int>>& p) {
        const std::string face = reading_face_family(std::get<0>(p.param)).toStdString();
        return face + "_"
            + every_window().at(static_cast<std::size_t>(std::get<1>(p.param))).name.toStdString();
    });

} // namespace
} // namespace dorvel
