#pragma once
// The open dialog: the saved projects of a constructor with their plan settings and, when
// asked, a drawing of each project's plan. Either constructor fills it and draws the preview.
#include "ZuDialog.h"
#include "ZuPlan.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace zu {

class TOpenForm : public TZuDialog {
    Q_OBJECT
public:
    explicit TOpenForm(QWidget* parent = nullptr);

    // The plan of a project with its two rulers.
    struct Picture {
        PlanPainting plan;
        QImage top, left;
    };
    using Preview = std::function<Picture(qint64 kod)>;
    // The projects in order; `types` fills the column "Тип ЗУ" (shown only when given).
    void setProjects(const std::vector<ProjectSettings>& projects, qint64 current, Preview preview,
                     const QStringList& types = {});
    // The project chosen (0 when there is none).
    qint64 chosen() const;
    // The project chosen as the list showed it, and its type shown (empty without the column).
    std::optional<ProjectSettings> chosenProject() const;
    QString chosenType() const;
    void choose(qint64 kod);
    void DrawPreview();

    QTableWidget* DBGrid1;
    QPlainTextEdit* DBMemo1;
    QLineEdit* DBEdit[8];
    QCheckBox* chkView;
    TPlanPreview* preview_;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void rowChanged();
    void blank();
    std::vector<ProjectSettings> projects_;
    QStringList types_;
    Preview drawPreview_;
};

}  // namespace zu
