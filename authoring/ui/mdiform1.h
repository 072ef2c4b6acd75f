#pragma once
// Fabrimot's frame MDIForm1 ("Util_dorvel") and its start window intro: five buttons, each
// with its label, and the "Fichier" menu opening the same editors, the version text, the
// hidden help switch, and "Quitter", which ends the program at once.

#include "authoring/ui/authoring_editor.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QCheckBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace dorvel::authoring {

// The start window: drawn background, title, logo, buttons and labels.
class intro : public QWidget {
    Q_OBJECT
public:
    intro(const UtilStrings& strings, QWidget* parent = nullptr);
    QCheckBox* aide_activer() const { return aide_activer_; }

Q_SIGNALS:
    void quiz_asked();
    void intrus_asked();
    void outils_asked();
    void identiques_asked();
    void consignes_asked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const UtilStrings& strings_;
    QCheckBox* aide_activer_ = nullptr;
};

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // util_dir: the program directory; quit ends the program ("Quitter").
    MDIForm1(const UtilStrings& strings, Services services, const QString& util_dir,
        std::function<void()> quit, QWidget* parent = nullptr);

    intro* start_window() const { return intro_; }
    QMenu* fichier_menu() const { return fichier_; }
    bool fichier_shown() const;
    // The editor open in the frame, if any.
    AuthoringEditor* editor() const { return editor_; }

    void open_consignes();
    void open_outils();
    void open_quiz();
    void open_identiques();
    void open_intrus();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the editor in the frame; hide_menu: the "Fichier" menu waits for it to close.
    void show_editor(AuthoringEditor* editor, bool hide_menu);

    AuthoringContext ctx_;
    std::function<void()> quit_;
    QMdiArea* area_ = nullptr;
    intro* intro_ = nullptr;
    QMdiSubWindow* intro_window_ = nullptr;
    QMenu* fichier_ = nullptr;
    QPointer<AuthoringEditor> editor_;
};

} // namespace dorvel::authoring
