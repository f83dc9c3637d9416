#pragma once
// "Технологическая эстакада (кабельная галерея).": the input resistance Rвх of a trestle or
// cable gallery from the table of its longitudinal resistance, with Ro of one support
// foundation and the transition resistance Rп of the line; ρэ typed or reduced from a
// two-layer soil.
#include "CalcForm.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRadioGroup;
class TSpinButton;

class TEstakFm : public TCalcForm {
    Q_OBJECT
public:
    explicit TEstakFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 32; }

    QGroupBox *GroupBox1, *GroupBox2;
    TRadioGroup* rdgTip;
    QLabel *lblTrub, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;
    QLineEdit* SpinTrub;
    TSpinButton* SpinTrubButtons;
    QLineEdit *EditZ0, *EditL, *EditPekv, *EditRazmer, *EditGlub, *EditRas;
    QLineEdit *EditR0, *EditRp, *EditRvh;
    TSpinButton *SpinButtonA1, *SpinButtonA01, *SpinButtonA001, *SpinButtonA0001;
    TSpinButton *btnP100, *btnP10, *btnP1;
    TSpinButton *SpinButton1, *SpinButton2, *SpinButton3, *SpinButton4, *SpinButton5, *SpinButton6, *SpinButton7,
        *SpinButton8, *SpinButton9;
    QPushButton *btnScore, *btnPekv;
    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QCheckBox* chkPekv;

    // Layers of the last accepted two-layer dialog (ρ1, ρ2, H).
    double RoVerh = 0, RoNiz = 0, HVerh = 0;

    void rdgTipClick();
    void SpinTrubChange();
    bool SpinTrubExit(bool show = true);
    void EditPekvChange();
    void EditGlubChange();
    void btnPekvClick();
    void SyncRoPekv();
    void SyncInstallationRo() override { SyncRoPekv(); }
    // The calculation order in Memo1 and MemoParamList.
    void FillCalcOrder();

    void ButtonFrame1btnKIClick() override;
    bool ButtonFrame1btnMemoClick() override;
    QString ReportHeading() const override;
    QString ReportObjectName() const override;

    static void DrawFormulaPekv(draw::Bitmap& bm);
    static void DrawFormulaA(draw::Bitmap& bm);
    static void DrawFormulaB(draw::Bitmap& bm);
    static void DrawFormulaR0ByT(draw::Bitmap& bm);
    static void DrawFormulaR0ByD(draw::Bitmap& bm);
    static void DrawFormulaRp(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 8; }

private:
    bool gallery() const;
    int pipes() const;
    // Ro, Rп and Rвх of the given values; Rвх none when the table has no value for them.
    struct Results {
        double ro = 0, rp = 0;
        std::optional<double> rvh;
        QString message;
        QString zero;  // Ro or Rп rounded to 0: named as the guard names a field, no lookup made
    };
    Results computeResistance(double l, double pekv, double d, double t, double a) const;
    void recalculateIfAuto();
    void writePekvDerivation(ReportWriter& word, bool pictures, int& counter);

    // The dialog's texts of the last accepted two-layer soil, offered at its next opening.
    QStringList pekvPresets_;
    double fitL_ = 0, fitPekv_ = 0, fitD_ = 0, fitT_ = 0, fitA_ = 0;
    Results fitLast_;
    bool keepParts_ = false;  // a missing Rвх keeps Ro and Rп on show
};

TEstakFm* EstakFm();

namespace structures {
void registerEstakFm();
}
