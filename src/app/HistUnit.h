#pragma once
// Loading a saved standard grounding device in homogeneous soil (history.DB, a table of
// this dialog).
#include <QDialog>

class DbGrid;
class DbNavigator;
class DbTable;
class DbFieldEdit;
class QLineEdit;
class QPushButton;

class THistForm : public QDialog {
    Q_OBJECT
public:
    explicit THistForm(QWidget* parent = nullptr);

    void FormActivate();
    void DataSource1DataChange();
    void DBNavigator1Click();
    bool HistoryTableBeforeInsert(DbTable& table);
    void Button1Click();

    // The text of a list mode of the construction frame; `previous` for an unknown mode.
    static QString ButtonStateText(int mode, const QString& previous);

    DbTable* HistoryTable;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    QLineEdit* EditBtnDownV;
    QLineEdit* EditBtnDownG;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* e) override;
};

extern THistForm* HistForm;

namespace hist {

// Opens HistoryTable, lists the saved devices; true on OK with HistoryTable on the chosen
// record (read it, then close it with CloseTableIfActive).
bool LoadHistory();

}  // namespace hist
