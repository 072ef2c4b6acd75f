#pragma once
// consignes: the instructions the teacher wrote for the group, shown to the pupil in a
// maximised child window of the frame; the pupil reads them and cannot change them.

#include "core/app_context.h"
#include "core/ui/main_window_host.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace dorvel {

class consignes : public QWidget {
    Q_OBJECT

public:
    // The load of the window: greeting, the group's ".cns" file, and the instructions
    // timer of the main window stopped with its Texte menu back.
    consignes(AppContext context, MainWindowHost& host, QWidget* parent = nullptr);
    ~consignes() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void on_close_clicked();

    AppContext ctx_;
    MainWindowHost& host_;
    QPlainTextEdit* text1_ = nullptr;
};

// Opens the window maximised in the frame, or brings it forward when it is open already.
// Returns it.
consignes* show_instructions(AppContext context, MainWindowHost& host);

} // namespace dorvel
