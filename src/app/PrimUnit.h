#pragma once
// The methods reference: an editor of the method texts, picture names and literature with a
// preview, the renderer that turns a method text into text lines and formula pictures, and
// the check of a method text's formula marks.
#include <QDialog>

class DbGrid;
class DbNavigator;
class QCheckBox;
class QLabel;
class QPushButton;
class TDBMemo;
class TScrollBox;

class TPrimForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrimForm(QWidget* parent = nullptr);

    // Renders the method text of the current prim.db record into the box, replacing what it
    // held. Each mark is drawn by the drawers of the form bound to the record number.
    static void RenderMethodText(TScrollBox* box, bool centre);
    // Renders a given text as the method text of a record number (the renderer proper).
    static void RenderText(TScrollBox* box, const QString& text, int record, bool centre);
    static void ClearScrollBox(TScrollBox* box);
    void ClearPreview();

    // Checks the template in the memo for the current record; shows one error box and selects
    // the failing line on failure.
    bool CheckTemplate();

    DbGrid* DBGrid1 = nullptr;
    DbNavigator* DBNavigator1 = nullptr;
    TDBMemo* DBMemo1 = nullptr;
    QPushButton* btnPreview = nullptr;
    QCheckBox* chkAutoPreview = nullptr;
    QCheckBox* chkAlignFormula = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    DbGrid* DBGrid2 = nullptr;
    DbNavigator* DBNavigator2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;

    void DataSource1DataChange();
    void btnPreviewClick();
    void chkAutoPreviewClick();
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TPrimForm* PrimForm;
// The global instance, created on first use (it lives as long as the data module).
TPrimForm* primForm();

// The template check that runs before a prim.db record is posted: the editor's check when the
// editor exists, else the same check on the record's text (message only). False cancels.
bool CheckPrimTemplate();
