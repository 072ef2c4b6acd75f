#pragma once
// MDI1: the frame window of the main program. Holds the MDI area where the main text
// window and the exercise windows live, the picture strip Image1 at its bottom, and the
// menu bar the main window's menus show on. A frame larger than its design size (634 x
// 472, maximised) keeps the area and the strip at that size in its middle.

#include "core/app_context.h"
#include "shell/ui/picture_strip.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class QMdiArea;
class QMdiSubWindow;

namespace dorvel {

class MDI1 : public QMainWindow {
    Q_OBJECT

public:
    // 9510 x 7080 twips at 15 twips per pixel.
    static constexpr int frame_width = 634;
    static constexpr int frame_height = 472;
    static constexpr int strip_height = 44;

    explicit MDI1(AppContext context, QWidget* parent = nullptr);
    ~MDI1() override;

    QMdiArea* area() const { return area_; }
    PictureStrip* strip() const { return strip_; }
    void show_strip(bool shown);

    // The frame's own caption; while the main child is shown filling the area, the title
    // reads caption + " - [" + child title + "]", as a maximised child's does.
    const QString& caption() const { return caption_; }
    void set_caption(const QString& caption);

    // Places the main child: borderless, without control box, filling the area.
    QMdiSubWindow* add_main_child(QWidget* child);

    int pressed_icon() const;

    // F10: the keyboard on the menu bar, on its first menu that can be opened (its items
    // open, the arrows go on to the other menus) or, in an exercise, on its one command.
    void open_menu_bar();

Q_SIGNALS:
    // The user closes the frame: the program is about to end.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update_title();
    void fit_main_child();

    AppContext ctx_;
    QWidget* cadre_ = nullptr; // the area and the strip, at most at their design size
    QMdiArea* area_ = nullptr;
    PictureStrip* strip_ = nullptr;
    QPointer<QMdiSubWindow> main_child_;
    QString caption_;
};

} // namespace dorvel
