#pragma once
// apropos: the about window, shown at start and from the "?" menu.

#include "core/app_context.h"

#include <QDialog>

namespace dorvel {

class apropos : public QDialog {
    Q_OBJECT

public:
    explicit apropos(AppContext context, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace dorvel
