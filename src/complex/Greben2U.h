#pragma once
// "Сложный заземлитель в виде "гребенки" в двухслойной земле.": m vertical rods in one row
// joined at their tops by one horizontal element in two-layer soil (Greben2Calc).
#include "Greben2Calc.h"
#include "KonturForm.h"
#include "TwoLayerSoil.h"

class DbGrid;
class DbNavigator;
class QGroupBox;
class TFrameP;
class TSpinButton;

class TGreben2F : public TKonturForm {
    Q_OBJECT
public:
    explicit TGreben2F(QWidget* parent = nullptr);
    static constexpr int kCode = 306;
    int HelpContext() const override { return kCode; }

    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    QTabWidget* PageControl3;
    TfrmSech *frmSechG, *frmSechV;
    QPlainTextEdit* Memo2;
    QGroupBox* GroupBox1;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    QLineEdit *EditH, *EditT, *EditLv, *EditM;  // EditA is the base's
    TSpinButton *btnH1, *btnH01, *btnH001, *btnT01, *btnT001, *btnLv1, *btnLv01, *btnLv001;
    TSpinButton *SpinButton12, *SpinButton13, *SpinButton14, *btnM1;
    QLineEdit *EditP1_P2, *EditL, *EditH_Lv, *EditT_Lv, *EditA_Lv;
    QLabel *lblRangeH, *lblRangeT, *lblRangeLv, *lblRangeA, *lblRangeM;

    // The derived fields, then the five range labels.
    void UpdateDerivedValues();
    void UpdateRangeLabels();
    // The construction frames for the layer their elements lie in.
    void InitHorizontalSection();
    void InitVerticalSection();
    void ApplySectionAdvice() override;
    void WriteCalculationOrder() override;
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;
    // The materials of the horizontal element while one of its fields has the focus, else of the rods.
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    draw::Bitmap DrawScheme(int scale) override;
    // The section and the plan at 1 : scale.
    std::pair<draw::Bitmap, draw::Bitmap> DrawSchemeViews(int scale) const;
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }

    // Dв and Dг by the frames' rule: the equivalent diameter of a strip or an angle, else the size.
    double rodDiameter() const;
    double elementDiameter() const;
    // The calculation's inputs as the fields hold them.
    greben2::Inputs inputs() const;
    // The table lookup of the calculation, the order and the reports; tests may put their own.
    greben2::PeP2Lookup lookup = greben2::tableLookup();

    // The formula pictures of the methods reference (marks 0 to 8).
    static void DrawFormulaPe_v(draw::Bitmap& bm);
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaGV(draw::Bitmap& bm);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaGG(draw::Bitmap& bm);
    static void DrawFormulaB1(draw::Bitmap& bm);
    static void DrawFormulaB2(draw::Bitmap& bm);
    static void DrawFormulaKI(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ActivateFields() override;
    void AreaChanged() override {}
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 19; }

private:
    QLineEdit* addInput(const QString& name, const QString& text, QLabel*& range, const QString& rangeName,
                        const QString& hint);
    QLineEdit* addDerived(const QString& name, const QString& text, const QString& labelName, const QString& label,
                          const QString& rangeName, const QString& range);
    void buildPages();
    void declareFitting();
    greben2::RangeFields rangeFields() const;
    void showResult(const greben2::Result& r);
    // The construction paragraph of a frame in the reports with its diameter symbol.
    void reportSection(ReportWriter& word, const TfrmSech* frame, const QString& symbol) const;

    greben2::Inputs fit_;
    greben2::Result fitResult_;
    bool fitOk_ = false;
};

namespace complex {
void registerGreben2F();
}
