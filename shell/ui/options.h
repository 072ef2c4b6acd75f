#pragma once
// options ("Préférences"): the protections, the exercise options, the instructions switch
// and the default group. Any change shows the password prompt; "OK" applies and writes
// the settings files only with the teacher password (shell/preferences.h).

#include "core/app_context.h"
#include "core/ui/main_window_host.h"
#include "shell/preferences.h"

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace dorvel {

class options : public QDialog {
    Q_OBJECT

public:
    options(AppContext context, MainWindowHost& host, QWidget* parent = nullptr);

    // The form the controls hold now.
    PreferenceForm form() const;
    bool password_prompt_shown() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_controls();
    void show_form(const PreferenceForm& form);
    void changed();
    void on_intrus_clicked(std::int16_t list);
    void on_group_clicked(QListWidgetItem* item);
    void on_ok();

    AppContext ctx_;
    MainWindowHost& host_;
    QCheckBox* coche2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QRadioButton* intrus_[4] = {};
    QCheckBox* check4_ = nullptr;
    QCheckBox* check5_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLabel* gr_def_ = nullptr;
    QLabel* etiquette2_ = nullptr;
    QLineEdit* texte1_ = nullptr;
};

// The "Préférences" item: reads passe.dat, consigne.dat and traduc.dat again, stops the
// instructions' timer and shows the window modally.
void show_preferences(AppContext& context, MainWindowHost& host);

} // namespace dorvel
