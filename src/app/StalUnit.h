#pragma once
// The electrode materials reference: the thirteen section tables, one at a time.
#include <QDialog>
#include <QString>

class DbGrid;
class DbNavigator;
class DbTable;
class QButtonGroup;
class QGroupBox;
class QPushButton;

class TStalForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int ItemCount = 13;

    explicit TStalForm(QWidget* parent = nullptr);

    // Selects the material of a construction name and the row of a size text before the
    // dialog is shown; an unknown name changes nothing, a missing row keeps the table's row.
    void LocateMaterial(const QString& construction, const QString& sizeText);
    void RadioGroup1Click();
    void FormActivate();
    void Button2Click();

    int itemIndex() const;
    void setItemIndex(int index);  // runs the choice, as a click does
    // The section table of an item (nullptr when its data module is missing).
    static DbTable* itemTable(int index);

    QGroupBox* RadioGroup1;
    QButtonGroup* radioItems;
    DbNavigator* DBNavigator1;
    DbGrid* DBGrid1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* e) override;
};

extern TStalForm* StalForm;

// The material of a section table ("сталь горячекатаная круглая" of st_krug.db), empty for
// another file; the title the materials' grid gives a field of it ("Диаметр, м").
QString SectionMaterial(const QString& file);
QString SectionFieldTitle(const QString& file, const QString& field);
