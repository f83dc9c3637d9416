#pragma once
// The dialog "Настройка таблиц определения допустимого сопротивления заземляющих
// устройств.": the norm sources, the objects of the supports type and every norm table.
#include <QDialog>
#include <QVariant>

class DbGrid;
class DbNavigator;
class DbTable;
class QButtonGroup;
class QGroupBox;
class QPushButton;

class TParRdopF : public QDialog {
    Q_OBJECT
public:
    explicit TParRdopF(QWidget* parent = nullptr);
    static TParRdopF* instance();

    // The norm table of each item of RadioGroup1.
    static DbTable* NormTable(int item);
    // The item of a type of the norms dialog (-1 keeps the current item).
    static int ItemOfNormsType(int normsType);

    // Shows the dialog on the table of the norms dialog's type; for the supports type the
    // object is located first (by its record where `objectKod` gives it). -1: the type chosen
    // last time.
    int Execute(int normsType = -1, const QString& object = {}, const QVariant& objectKod = {});

    int itemIndex() const;
    void setItemIndex(int item);
    void RadioGroup1Click();

    QGroupBox *grpSource, *RadioGroup1, *grpObj, *grpNorm;
    QButtonGroup* typeGroup;
    DbNavigator *navSource, *navObj, *navNorm;
    DbGrid *gridSource, *gridObj, *gridNorm;
    QPushButton *btnClose, *btnHelp;

private:
    void prepareTables();
    void holdInterpretationWhole(DbTable* t);
};

// The global instance (created on first use by TParRdopF::instance()).
extern TParRdopF* ParRdopF;
