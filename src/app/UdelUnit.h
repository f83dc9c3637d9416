#pragma once
// The soils reference: P_udel.DB with the resistivity ranges, default, colour and use flag.
#include <QDialog>

class DbGrid;
class DbNavigator;
class QFrame;
class QPushButton;

// The colour copied with "Копировать", -1 until one is copied; kept for the whole run.
extern qint64 UdeColourBuffer;

class TUdeForm : public QDialog {
    Q_OBJECT
public:
    explicit TUdeForm(QWidget* parent = nullptr);

    void DataSource1DataChange();
    void btnEditClick();
    void btnCopyClick();
    void btnPasteClick();
    void Button2Click();
    // The colour the swatch shows.
    QColor swatchColour() const;

    DbNavigator* DBNavigator1;
    DbGrid* DBGrid1;
    QFrame* shpColor;
    QPushButton* btnEdit;
    QPushButton* btnCopy;
    QPushButton* btnPaste;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setSwatch(const QColor& c);
    void storeColour(qint64 value);
};

extern TUdeForm* UdeForm;
