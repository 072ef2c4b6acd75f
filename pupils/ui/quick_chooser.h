#pragma once
// QuickChooser: the quick chooser the picture strip opens from one of its icons, a frameless
// list beside the icon, at the bottom right of the text, with "Annuler" under it. A click on
// a line, or Enter, chooses it; "Annuler" takes the focus when the window shows, so no line
// looks chosen before the pupil clicks one. The pupil chooser `eleves` and the group chooser
// `classes` are its two windows: each gives its French name, its list and what a choice does.

#include <QDialog>
#include <QString>

class QListView;
class QModelIndex;
class QPushButton;

namespace dorvel {

class MainWindowHost;

class QuickChooser : public QDialog {
    Q_OBJECT

protected:
    // window_name is the window's objectName (its border's style names it too);
    // accessible_name what a screen reader calls it, since it shows no caption.
    QuickChooser(MainWindowHost& host, const QString& window_name, const QString& accessible_name,
        QWidget* parent);

    // The window's list in its font, "Annuler" under it and the window's size. Called by the
    // window once the list and its hidden label exist, so the keyboard goes from the list
    // to the button.
    void lay_out(QListView* list, const QString& cancel_caption);

    void showEvent(QShowEvent* event) override;

    // A click or Enter on a line of the list.
    virtual void choose(const QModelIndex& index) = 0;
    // "Annuler" (not Escape, which only closes the window).
    virtual void cancel() { reject(); }

private:
    MainWindowHost& host_;
    QPushButton* annuler_ = nullptr;
};

} // namespace dorvel
