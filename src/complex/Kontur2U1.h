#pragma once
// "Сложный заземлитель в виде "контура" в двухслойной земле.": m vertical electrodes (4, 6, 8
// or 12) at spacing s along the perimeter of a rectangle A × B, joined by a horizontal
// conductor at depth T, in two-layer soil; R = 1 / [Kи·(m·Gв + 2·Gг_a + 2·Gг_b)].
#include "CalcForm.h"
#include "Kontur2U1Calc.h"

class DbGrid;
class DbNavigator;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TFrameP;
class TSpinButton;
class TfrmSech;
class TwoLayerSoil;
struct KonturOrder;

namespace kontur2f1 {
// The names of the fitted rows of H, Lв and s (H's sweep adds the ratio of the layers).
inline const QString HParam = QStringLiteral("Толщина (мощность) верхнего слоя земли, м");
inline const QString LvParam = QStringLiteral("Длина вертикального электрода, м");
inline const QString SParam = QStringLiteral("Расстояние между вертикальными электродами, м");
}  // namespace kontur2f1

class TKontur2F1 : public TCalcForm {
    Q_OBJECT
public:
    explicit TKontur2F1(QWidget* parent = nullptr);
    int HelpContext() const override { return 400; }

    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    TfrmSech *frmSechG, *frmSechV;
    QTabWidget *PageControl1, *PageControl3;
    QLabel* Image1;
    DbGrid *DBGrid1, *DBGrid2;
    DbNavigator *DBNavigator1, *DBNavigator2;
    QLineEdit *EditH, *EditT, *EditLv, *EditS;
    TSpinButton *btnH1, *btnH01, *btnH001, *btnT01, *btnT001, *btnLv1, *btnLv01, *btnLv001, *SpinButtonA1,
        *SpinButtonA01, *SpinButtonA001;
    QComboBox *cmbM, *cmbA_B;
    QLineEdit *EditP1_P2, *EditA, *EditB, *EditS_Lv, *EditH_Lv;
    QLabel *lblRangeH, *lblRangeLv, *lblRangeS, *lblRangeM, *lblRangeA_B, *lblRangeT, *lblP1_P2, *Label12, *Label36,
        *Label6, *Label22;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton* btnScore;
    QPlainTextEdit* Memo1;

    void UpdateDerivedValues();
    void UpdateRangeH();
    void UpdateRangeLv();
    void UpdateRangeS();
    void UpdateRangeM();
    // The four recomputed range labels in their order.
    void UpdateRanges();
    void InitHorizontalSection();
    void InitVerticalSection();
    void WriteCalculationOrder();
    bool ButtonFrame1btnMemoClick() override;
    void ButtonFrame1btnGruntClick() override;
    // The references of materials and of soil corrosivity act on the section frame in front:
    // the horizontal one while one of its lists or diameters has the focus, else the rods'.
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnKorGruntClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    bool PopupMenu1Popup() override;
    void SyncInstallationRo() override;
    QString closeVetoName() const override;
    QString ReportHeading() const override;
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }

    // The three views of the scheme at 1 : n: side A, side B and the plan.
    std::vector<draw::Bitmap> DrawSchemeViews(int scale);
    draw::Bitmap DrawScheme(int scale) override;

    // The inputs as the calculation reads them (the diameters by construction).
    kontur2f1::Input inputs() const;
    int ratio() const;

    static void DrawFormulaPe_v(draw::Bitmap& bm);
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaGV(draw::Bitmap& bm);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaGG(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void ApplySectionAdvice() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 18; }

private:
    void userChange(void (TKontur2F1::*after)());
    void programWrite(const std::function<void()>& write);
    void setRatioItems(int m);
    TfrmSech* focusedSection() const;
    static void reselect(TfrmSech* frame, const QString& construct, const QString& size);
    bool positive(const QLineEdit* e) const;
    void orderSection(KonturOrder& o, bool horizontal) const;
    void reportSection(ReportWriter& word, bool horizontal) const;
    void reportSide(ReportWriter& word, bool pictures, bool sideA, const kontur2f1::Side& side, double dg,
                    draw::Bitmap& bm, int& counter) const;

    int programWrite_ = 0;
    kontur2f1::LvRange lvRange_;
    // The working set of fitting.
    kontur2f1::Input fit_;
    kontur2f1::Result fitResult_;
    bool fitComputed_ = false;
};

namespace complex {
void registerKontur2F1();
}
