/*
 * Drives the real Qt dialogs behind QtPrompter and checks both what they show and what the
 * prompter returns. A modal dialog blocks its caller until it closes, so each test first registers
 * a handler for the next dialog and only then calls the prompter. The handler reads the dialog,
 * then clicks, types, accepts or rejects, which lets the call return. What it read is kept in
 * variables of the test and compared afterwards.
 */
#include "platform/ui/qt_prompter.h"

#include "testsupport/modal.h"
#include "testsupport/temp_program_dir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Holds copies of what the box showed, so they can be compared once the box has closed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString default_button;
};

// Records what the next message box shows, then acts on it.
void on_next_box(SeenBox& seen, std::function<void(QMessageBox*)> act)
{
    // seen is held by reference and must live until the box has been handled, while act is copied.
    // An assertion that fails in here leaves only the handler, not the test.
    test::on_next_modal([&seen, act](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons.append(b->text());
        // Sorting makes the comparison independent of the order in which the box lists its
        // buttons.
        seen.buttons.sort();
        // A box may have no default button; the recorded caption then stays empty.
        if (box->defaultButton())
            seen.default_button = box->defaultButton()->text();
        // This comes last because acting on the box normally closes it.
        act(box);
    });
}

TEST(QtPrompterTest, YesNoBoxWithItsDefaultIconAndProgramNameAsTitle)
{
    QtPrompter prompter;
    SeenBox seen;
    // The click goes to Yes while the default is No, so the answer can only come from the button.
    on_next_box(seen, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    // The title is left empty here, which makes the box take the name of the program.
    const Answer a = prompter.ask(Message {
        u"Ecraser le fichier existant ?"_s, {}, Buttons::YesNo, Icon::Exclamation, Answer::No});
    EXPECT_EQ(a, Answer::Yes);
    EXPECT_EQ(seen.title, u"Dorvel"_s);
    EXPECT_EQ(seen.text, u"Ecraser le fichier existant ?"_s);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, (QStringList {u"Non"_s, u"Oui"_s}));
    EXPECT_EQ(seen.default_button, u"Non"_s);
}

TEST(QtPrompterTest, KeysGiveTheDefaultOrTheDecliningAnswer)
{
    struct Case {
        const char* name;
        Buttons buttons;
        Answer default_answer;
        Qt::Key key;
        Answer expected;
    };
    // Enter gives the default answer, even when that is Cancel. Escape ignores the default: it
    // gives No on Yes/No, Cancel where there is such a button, and Ok when that is the only one.
    const Case cases[] = {
        {"Enter on OK/Cancel, Cancel by default", Buttons::OkCancel, Answer::Cancel, Qt::Key_Return,
            Answer::Cancel},
        {"Enter on Yes/No, Yes by default", Buttons::YesNo, Answer::Yes, Qt::Key_Return,
            Answer::Yes},
        {"Escape on Yes/No", Buttons::YesNo, Answer::Yes, Qt::Key_Escape, Answer::No},
        {"Escape on Yes/No/Cancel", Buttons::YesNoCancel, Answer::Yes, Qt::Key_Escape,
            Answer::Cancel},
        {"Escape on OK", Buttons::Ok, Answer::Ok, Qt::Key_Escape, Answer::Ok},
    };
    for (const Case& c : cases) {
        // Names the case in any failure below, including one raised inside the handler.
        SCOPED_TRACE(c.name);
        QtPrompter prompter;
        SeenBox seen;
        const Qt::Key key = c.key;
        on_next_box(seen, [key](QMessageBox* box) { QTest::keyClick(box, key); });
        EXPECT_EQ(prompter.ask(Message {
                      u"Question"_s, u"Consigne"_s, c.buttons, Icon::Question, c.default_answer}),
            c.expected);
        EXPECT_EQ(seen.title, u"Consigne"_s);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
    }
}

TEST(QtPrompterTest, LineBreaksAndMarkupAreShownAsWritten)
{
    // The second argument replaces the program name as title for messages that bring none.
    QtPrompter prompter(nullptr, u"Fabrimot"_s);
    SeenBox seen;
    on_next_box(seen, [](QMessageBox* box) { box->accept(); });
    // The carriage return must arrive as a line feed, and the tags must still be in the text as
    // typed.
    prompter.inform(u"Il y a 2 élève(s)\rSuppression <b>impossible</b>!"_s, Icon::Critical);
    EXPECT_EQ(seen.title, u"Fabrimot"_s);
    EXPECT_EQ(seen.text, u"Il y a 2 élève(s)\nSuppression <b>impossible</b>!"_s);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList {u"OK"_s});
}

TEST(QtPrompterTest, InputBoxGivesTheTypedTextOrNothingWhenCancelled)
{
    QtPrompter prompter;
    QString title;
    QString label;
    QString shown_initial;
    // The initial text is read before it is overwritten, so the returned "Léa" cannot be confused
    // with the suggested "nouveau".
    test::on_next_modal([&](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        label = dialog->labelText();
        shown_initial = dialog->textValue();
        dialog->setTextValue(u"Léa"_s);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(prompter.input(u"nom de l'élève:"_s, {}, u"nouveau"_s), std::optional(u"Léa"_s));
    EXPECT_EQ(title, u"Dorvel"_s);
    EXPECT_EQ(label, u"nom de l'élève:"_s);
    EXPECT_EQ(shown_initial, u"nouveau"_s);

    // Cancelling gives no value at all, which a caller can tell from an empty text that was
    // accepted.
    test::on_next_modal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(prompter.input(u"nom de l'élève:"_s, u"Groupe"_s, {}), std::nullopt);
}

TEST(QtPrompterTest, FileDialogsOpenInTheFolderWithTheFilter)
{
    test::TempProgramDir dir;
    dir.write(u"intro.txt"_s, "x");
    dir.write(u"conte.txt"_s, "x");
    QtPrompter prompter;
    // The filter is written as a label and a pattern with a bar between them; the dialog must
    // receive the label alone as its one filter.
    const FileRequest request {u"Ouvrir un texte"_s, dir.path(), u"text files (*.txt)|*.txt"_s, {}};

    QString folder;
    QStringList filters;
    QString title;
    test::on_next_modal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        dialog->selectFile(dir.file(u"conte.txt"_s));
        // QFileDialog makes accept() protected, so it is called through QDialog, where it is
        // public.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(prompter.open_file(request), std::optional(dir.file(u"conte.txt"_s)));
    // Qt gives the folder without a final slash, while the path of the test folder ends with one.
    EXPECT_EQ(folder + u"/"_s, dir.path());
    EXPECT_EQ(filters, QStringList {u"text files (*.txt)"_s});
    EXPECT_EQ(title, u"Ouvrir un texte"_s);

    test::on_next_modal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(prompter.open_file(request), std::nullopt);
}

TEST(QtPrompterTest, SaveDialogLeavesTheOverwriteQuestionToTheProgram)
{
    test::TempProgramDir dir;
    // The suggested name exists already, which is the situation where a save dialog would normally
    // ask before overwriting.
    dir.write(u"conte.txt"_s, "old");
    QtPrompter prompter;
    const FileRequest request {{}, dir.path(), u"text files (*.txt)|*.txt"_s, u"conte.txt"_s};
    QString suggested;
    bool asked = false;
    QObject guard; // ends the watch below with the test
    test::on_next_modal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The suggested name is read from the first line edit inside the dialog, before accepting
        // closes it.
        if (auto* name = dialog->findChild<QLineEdit*>())
            suggested = name->text();
        // Were a box to ask about the existing file, it is answered and noted.
        QTimer::singleShot(1000, &guard, [&asked]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                // A box without a Yes button is accepted instead, so that it closes either way and
                // the test can end with a failure rather than hang.
                box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                              : box->accept();
            }
        });
        // The timer has to be set before this call: a question opened by accept() would run its
        // own event loop, and only a timer already waiting could answer it.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(prompter.save_file(request), std::optional(dir.file(u"conte.txt"_s)));
    EXPECT_EQ(suggested, u"conte.txt"_s);
    EXPECT_FALSE(asked);
    // The dialog only chooses a name, so the file must keep its old content.
    EXPECT_EQ(dir.read(u"conte.txt"_s), "old");
}

} // namespace
} // namespace dorvel
