#pragma once

#include "platform/IniFile.h"

#include <QPointer>
#include <QWidget>

class QLabel;

// The splash window shown while the program starts: the program's picture with its web address
// and name, read from the Current_Set.ini template in the program folder. It frees itself when
// closed.
class Tfrmflash : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmflash(QWidget* owner = nullptr);

    QLabel* Image1;
    QLabel* LMDLabel2; // the web address
    QLabel* LMDLabel1; // the program name
    IniFile RzRegIniFile;

    void FormShow();
    // Shows the window and returns once it has been painted on screen (or after a bound of two
    // seconds without an expose from the window system), so that it is seen during the wait that
    // follows, before the message loop runs.
    void ShowPainted();
    // Whether the window has been painted since it was shown.
    bool Painted() const { return painted_; }
    void LMDLabel2Click();
    void Image1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted_ = false;
};

// The splash window while it is on screen; it becomes null once the window has freed itself, so
// the start-up's close finds nothing to close after a click on the picture.
extern QPointer<Tfrmflash> frmflash;
