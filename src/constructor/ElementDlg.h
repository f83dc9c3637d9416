#pragma once
// The dialogs of one element of a plan, or of a group of 2 to 100 equal elements each shifted
// from the previous one: an object, a horizontal conductor, a vertical electrode and a fence
// section. They only collect and check values; both constructors write them.
#include "ZuDialog.h"
#include "ZuPlan.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class TRadioGroup;

namespace zu {

// What a dialog hands back after "ОК"; the group only when its box was enabled and ticked.
struct ElementInput {
    double x = 0, y = 0, L = 0, S = 0;
    QString name;
    qint64 color = 0;
    QString forma;
    QString orient;
    int count = 1;
    double dx = 0, dy = 0;
};

class TElementDlg : public TZuDialog {
    Q_OBJECT
public:
    // Plan scale and snap step of the project, and the plan picture with its rulers.
    void setPlan(int scale, double snap, const PlanPainting& plan, const QImage& top, const QImage& left);
    // Adding: the group may be asked for; the fields keep their last values.
    void prepareAdd();
    // Editing: the element's values, no group.
    void prepareEdit(const ElementInput& values);
    ElementInput input() const;
    bool CloseQuery() override;
    // Draws the element (and the group) over the plan; false when a field fails its check.
    bool preview();
    void ClearPreview();

    QLineEdit* EditX;
    QLineEdit* EditY;
    QLineEdit* EditL;
    QLineEdit* EditS = nullptr;
    QLineEdit* EditdX;
    QLineEdit* EditdY;
    QCheckBox* chkAddGroup;
    QSpinBox* spnKol;
    QComboBox* cmbName = nullptr;
    QFrame* shpObjectColor = nullptr;
    TRadioGroup* rdgObjectForma = nullptr;
    TRadioGroup* rdgOrient = nullptr;
    TPlanPreview* preview_;

protected:
    struct Names {
        QString position, length, width, shiftX, shiftY, shiftPanel;
    };
    // The titles of the single-element and the group panels, the preview button's hint and the
    // least size of the window.
    struct Look {
        QString single, group, previewHint;
        QSize minimum;
    };
    TElementDlg(QWidget* parent, Kind kind, const QString& name, const QString& caption, int help,
                const QString& lengthLabel, const QString& length, const QString& groupText,
                const QString& countName, const QString& countLabel, const QString& shiftPanel, Names names,
                const Look& look);
    void showEvent(QShowEvent* e) override;
    // The object's colour travels with the fields.
    void keepValues(QVariantHash& values) const override;
    void recallValues(const QVariantHash& values) override;

private:
    bool checkFields(bool withName);
    void chkAddGroupClick();
    void rdgOrientClick();
    void drawOne(double x, double y, const QString& label) const;
    QColor swatch() const;
    bool groupOn() const;

    Kind kind_;
    Names names_;
    int scale_ = 500;
    double snap_ = 1;
    QGroupBox* position_ = nullptr;
    QWidget* groupBox_ = nullptr;
};

}  // namespace zu
