#pragma once
// The climatic regions reference (raion.db): temperatures, freezing and seasonal coefficients.
#include <QDialog>

class DbNavigator;
class DbFieldEdit;
class QPushButton;

class TRaionFrm : public QDialog {
    Q_OBJECT
public:
    explicit TRaionFrm(QWidget* parent = nullptr);
    void Button5Click();
    // The data field of a raion.db field (nullptr for none).
    DbFieldEdit* fieldEdit(const QString& field) const;

    DbNavigator* DBNavigator1;
    QPushButton* Button1;
    QPushButton* Button5;
};

extern TRaionFrm* RaionFrm;
