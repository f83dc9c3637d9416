#pragma once
// The project parameters dialog: name, date, time, note and plan settings, with a preview of
// the plan grid and its rulers.
#include "ZuDialog.h"
#include "ZuPlan.h"

#include <functional>
#include <optional>

class CoalescedCall;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTimeEdit;

namespace zu {

class TProjForm : public TZuDialog {
    Q_OBJECT
public:
    explicit TProjForm(QWidget* parent = nullptr);
    // A new project: the defaults with the name "Проект <count + 1>".
    void fillDefaults(int projectCount);
    void fillFrom(const ProjectSettings& p);
    // The fields as a project (Kod left 0).
    ProjectSettings settings() const;
    bool CloseQuery() override;
    void DrawPreview();
    void ClearPreview();
    void UpdateViewButton();

    QLineEdit* EditName;
    QDateEdit* dtpDate;
    QTimeEdit* dtpTime;
    QPlainTextEdit* Memo;
    QLineEdit* EditPlanDlina;
    QLineEdit* EditPlanShir;
    QComboBox* cmbPlanScale;
    QLineEdit* EditPlanShagGrid;
    QSpinBox* SpinPlanLabelGrid;
    QComboBox* cmbPlanShagPriv;
    QLabel* lblPlanFontName;
    QLabel* lblPlanFontSize;
    QCheckBox* chkAutoPreview;
    TPlanPreview* preview_;

    // The name of another project that holds the name typed (none: the name is free to take);
    // set by the constructor before it shows the dialog. OK is refused naming that project.
    std::function<std::optional<QString>(const QString& name)> nameHolder;

protected:
    // A dialog of the same fields under its own name and help context; `extra` holds rows
    // added under the plan font.
    TProjForm(QWidget* parent, const QString& name, int helpContext);
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    QFormLayout* extra_ = nullptr;

private:
    void changed();
    QColor fontColor_;
    // The automatic preview, drawn once the keys stop (a large plan takes seconds to draw).
    CoalescedCall* autoPreview_;
};

}  // namespace zu
