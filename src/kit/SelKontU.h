#pragma once
// "Конфигурация контура.": every contour shape on which the electrodes stand at the given
// spacing, shown as thumbnails painted in one view; the user picks one.
#include "SelKontCalc.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TSpinButton;

// The result: seven strings per configuration found and the ordinal of the chosen one
// (−1 until a thumbnail is clicked).
extern QStringList SelKontList;
extern int SelKontIndex;

// The thumbnails, laid out and painted in one widget.
class TKontView : public QWidget {
    Q_OBJECT
public:
    explicit TKontView(QWidget* parent);
    void setConfigs(std::vector<selkont::Config> configs, std::vector<bool> shown, int px, bool labels, int clientWidth);
    void clear();
    void setSelected(int index);
    // The ordinal of the thumbnail at a point of the view, −1 for none.
    int indexAt(const QPoint& p) const;
    QRect thumbnailRect(int index) const;
    QSize thumbnailSize() const { return thumb_; }

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::vector<selkont::Config> configs_;
    std::vector<QRect> rects_;  // empty rect: filtered out
    QSize thumb_;
    int px_ = 10;
    bool labels_ = false;
    int selected_ = -1;
};

class TSelKontF : public QDialog {
    Q_OBJECT
public:
    explicit TSelKontF(QWidget* parent = nullptr);

    void btnRefreshClick();
    void chkFilterSizeClick();
    void UpdateOkButton();

    QLineEdit *EditNv, *EditRas, *EditRasPixel, *EditDlinaOt, *EditDlinaDo, *EditShirOt, *EditShirDo;
    TSpinButton* SpinButton7;
    QGroupBox *grpKontur, *grpFilterSize;
    QCheckBox *chkTreug, *chkPryam, *chkTrap, *chkFiveUgol, *chkSixUgol, *chkSizeKontur, *chkFilterSize;
    QPushButton *btnRefresh, *btnOK, *btnCancel, *btnHelp;
    QScrollArea* ScrollBox1;
    TKontView* KontView;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

TSelKontF* SelKontF();
