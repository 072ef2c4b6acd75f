#pragma once
// "Lire à voix haute" in the Texte menu: the current text read aloud as the box shows it
// (the pipeline's text, CR LF kept), the word being
// spoken lit up in the text box. The item is checked while it reads; choosing it again, or
// Escape in the main window, stops. Without a French voice on the station the item is
// disabled and its tooltip says why; nothing else of the menu changes.

#include "text/read_aloud.h"

#include <QObject>

class QAction;
class QPlainTextEdit;

namespace dorvel {

class MainWindowHost;

class ReadAloudItem : public QObject {
    Q_OBJECT

public:
    ReadAloudItem(MainWindowHost& host, Speaker& speaker, QObject* parent = nullptr);

    QAction* item() const { return item_; }
    ReadAloud& reading() { return read_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update_item();
    void toggle();
    void light(TextSpan stored);
    void clear_light();
    // The box shows the current text (not a text being typed).
    bool text_shown() const;

    MainWindowHost& host_;
    Speaker& speaker_;
    ReadAloud read_;
    QAction* item_ = nullptr;
    QAction* stop_ = nullptr; // Escape while it reads
};

} // namespace dorvel
