#pragma once
// bibliotheque: the library of texts, a list of the "*.txt" files of the library folder;
// clicking one chooses it, "Annuler" chooses nothing.

#include "core/app_context.h"

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace dorvel {

class bibliotheque : public QDialog {
    Q_OBJECT

public:
    // 4260 x 3135 twips.
    static constexpr int window_width = 284;
    static constexpr int window_height = 209;
    // 700 twips right of and below the frame's top-left corner.
    static constexpr int offset = 47;

    // Lists folder; library_choice is set to ".txt" (nothing chosen) until a file is
    // clicked. frame is the window it is placed against.
    bibliotheque(AppContext context, const QString& folder, QWidget* frame);

private:
    void choose(const QString& name);

    AppContext ctx_;
    QListWidget* file1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace dorvel
