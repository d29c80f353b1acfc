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
    void LMDLabel2Click();
    void Image1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

// The splash window while it is on screen; it becomes null once the window has freed itself, so
// the start-up's close finds nothing to close after a click on the picture.
extern QPointer<Tfrmflash> frmflash;
