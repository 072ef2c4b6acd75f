#pragma once
// mp: the window that changes the teacher password.

#include "core/app_context.h"
#include "core/interface_strings.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvel {

// mp: the current password, then the new one twice. Each row appears once the one above
// is right; "OK" of the last row writes the new password's hash to pw.dat and closes the
// window, or says why it could not and keeps the old password.
class mp : public QDialog {
    Q_OBJECT

public:
    explicit mp(AppContext context, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QLabel* label = nullptr;
        QLineEdit* box = nullptr;
        QPushButton* ok = nullptr;
        void set_visible(bool visible);
    };
    Row add_row(int row, Str caption, const QString& box_name, const QString& button_name);
    void start_over();
    void on_current_ok();
    void on_new_ok();
    void on_again_ok();

    AppContext ctx_;
    Row current_; // Text1, Command2
    Row new_;     // Text2, Command3
    Row again_;   // Text3, Command1
};

} // namespace dorvel
