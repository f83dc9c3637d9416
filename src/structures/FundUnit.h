#pragma once
// "Железобетонные фундаменты.": N prefabricated or pile foundations set out by one of five
// schemes in homogeneous soil; one foundation from the catalogue row, the whole through the
// utilisation coefficient of the scheme (kifund).
#include "CalcForm.h"
#include "FundCalc.h"
#include "FundParts.h"

#include <array>

class DbGrid;
class DbNavigator;
class DbTable;
class PictureChoices;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TFrameP;
class TRadioGroup;
class TSpinButton;

class TFundForm : public TCalcForm {
    Q_OBJECT
public:
    explicit TFundForm(QWidget* parent = nullptr);
    int HelpContext() const override { return 43; }

    TFrameP* pFrame;
    TRadioGroup *rdgTip, *rdgFormulaDekv;
    QTabWidget* PageControl1;
    QScrollArea* ScrollBox1;
    std::array<QWidget*, 5> PanelImage;
    std::array<QLabel*, 5> Image;  // Image1 .. Image5
    QLabel *Label2, *lblTip, *ImageSchema, *LabelTable, *DBText1, *Label3;
    QPlainTextEdit *Memo1, *Memo2;
    DbGrid *DBGrid1, *DBGrid2;
    DbNavigator *DBNavigator1, *DBNavigator2;
    QCheckBox *chkFull, *chkFilter;
    QLabel *LabelL, *LabelRas, *lblRangeS, *LabelN, *LabelKI, *LabelDst, *LabelRst, *LabelDpl, *LabelRpl, *Label1, *Label10;
    QLineEdit *EditGlub, *EditRas, *EditN, *EditKI, *EditDst, *EditRst, *EditDpl, *EditRpl, *EditRf, *EditVS1;
    TSpinButton *SpinButton2, *SpinButton3, *btnRas1, *btnRas01;
    QPushButton* btnScore;

    fund::Kind kind() const;
    int scheme() const { return FundScheme; }
    // The table of the chosen kind and its current row (false when it has none).
    DbTable* foundationTable() const;
    bool currentRow(fund::Row& row) const;

    void rdgTipClick();
    // A click on the picture of scheme n (1 .. 5).
    void Image1Click(int n);
    void chkFullClick();
    void chkFilterClick();
    void DataSource1DataChange();
    void UpdateSpacingRange();
    void WriteCalcOrder();

    void ButtonFrame1btnViewSchemaClick() override;
    // The three views at 1 : scale; false (with the message) when the spacing does not fit.
    bool DrawViews(int scale, draw::Bitmap& main, draw::Bitmap& left, draw::Bitmap& plan);
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnParPodborClick() override;
    bool ButtonFrame1btnMemoClick() override;
    bool PopupMenu1Popup() override;

    // The drawers of the methods reference.
    static void DrawFormulaRfPile(draw::Bitmap& bm);
    static void DrawFormulaDfByArea(draw::Bitmap& bm);
    static void DrawFormulaDfByPerimeter(draw::Bitmap& bm);
    static void DrawFormulaRfPrefab(draw::Bitmap& bm);
    static void DrawFormulaRpl(draw::Bitmap& bm);
    static void DrawFormulaDplByArea(draw::Bitmap& bm);
    static void DrawFormulaDplByPerimeter(draw::Bitmap& bm);
    static void DrawFormulaRst(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

    QString ReportHeading() const override;
    QString ReportObjectName() const override { return QStringLiteral("железобетонный фундамент"); }

protected:
    bool Compute() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void WriteReportPictures(ReportWriter& word) override;
    int ReportSteps() const override { return 6; }
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;

private:
    // Steps of choosing a scheme shared by the load and the paste: the marked picture, the
    // number, the scroll, N and Ки.
    void applyScheme(int n);
    void setFoundationTable();
    // The current row's key located (false, with the message, when it is gone).
    void locateFoundation(const QString& kod);
    void showResults(const fund::Result& r);
    // A current foundation, the coefficients' table and a coefficient `ki` above 0.
    bool usable(double ki);

    int FundScheme = 1;
    PictureChoices* choices_ = nullptr;
    int copiedKind_ = 0;
    bool fromBuffer_ = false;
    fund::Catalogue* catalogue_ = nullptr;
    // The full depth last written: opened again with the same foundation, the depth stays as
    // the user left it.
    void showFullDepth(const fund::Row& r);
    QString fullDepth_;

    struct Fit {
        double ro0 = 0, k = 0, l = 0, ki = 0;
        int n = 1;
        fund::Row row;
        fund::Result result;
        bool computed = false;
    } fit_;
};

TFundForm* FundForm();

namespace structures {
void registerFundForm();
}
