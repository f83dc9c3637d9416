#pragma once
// Choosing the sizes of one construction for the corrosivity chain: a check list of all sizes.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class TSelRazFm : public QDialog {
    Q_OBJECT
public:
    explicit TSelRazFm(QWidget* parent = nullptr);

    void FormActivate();
    void btnAllClick();
    void btnNothingClick();
    void btnInvertClick();
    void CheckListBox1Click();
    void SpinKolChange();
    void Button3Click();

    // The sizes with their check marks.
    void setItems(const QStringList& sizes, const QStringList& checked);
    QStringList checkedItems() const;
    // The format line of a construction name; `previous` when no test matches.
    static QString formatLine(const QString& construction, const QString& previous);
    int columnsCount() const { return columns_; }

    QLineEdit* EditMaterial;
    QLineEdit* EditFormaData;
    QListWidget* CheckListBox1;
    QSpinBox* SpinKol;
    QPushButton* btnAll;
    QPushButton* btnNothing;
    QPushButton* btnInvert;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* Button3;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOk();
    void setColumnsCount(int n);
    int columns_ = 2;
};

extern TSelRazFm* SelRazFm;
