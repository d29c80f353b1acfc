#pragma once

#include <QDialog>
#include <QPointer>

class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QueryModel;

// "Filters Report": the rows of table FilterReport that the last completed filtering run wrote, in
// a grid that can be saved. One instance lives for the whole run; closing it hides it, and every
// showing reads the rows again and starts on the first.
class TfilterrepForm : public QDialog {
    Q_OBJECT
public:
    explicit TfilterrepForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QTableView* DBGridEhFBase;
    QPushButton* BitBtnCnacel;
    QMenu* editPopupMenu;
    QueryModel* tmpSource;

    void FormShow();
    void BitBtnCnacelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitColumns();
};

extern QPointer<TfilterrepForm> filterrepForm;
