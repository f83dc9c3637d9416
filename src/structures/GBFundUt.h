#pragma once
// "Железобетонный фундамент здания.": the reinforced-concrete foundation of an industrial
// building measured by the area S within its perimeter, Rр = 0,52·k·ρэ/√S, with the factor k
// of a protective coating (1 without one); ρэ typed or derived from a two-layer soil.
#include "BuildFundForm.h"

#include <QVariant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSpinButton;

class TGBFundFm : public TBuildFundForm {
    Q_OBJECT
public:
    explicit TGBFundFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 30; }

    QGroupBox *GroupBox1, *grpPokrutie;
    QLabel *lblA, *lblB, *lblS, *lblPekv, *lblVS1, *Label3;
    QLineEdit* EditVS1;
    TSpinButton *btnA10, *btnA1, *btnA01, *btnB10, *btnB1, *btnB01, *btnS100, *btnS10, *btnS1, *btnS01;
    TSpinButton *btnP100, *btnP10, *btnP1;
    QPushButton* btnScore;
    QCheckBox* chkPokrutie;
    QLabel *lblVid, *lblTol, *lblSloev, *lblVar, *lblRi, *lblSreda, *lblK;
    QComboBox *cmbVid, *cmbTol, *cmbSloev;
    QLineEdit *EditVar, *EditRi, *EditSreda, *EditK;

    void chkPokrutieClick();
    void cmbVidChange();
    void cmbTolChange();
    void cmbSloevChange();
    void ComputeK();
    void WriteCalculationOrder() override;
    void SyncInstallationRo() override;

    void ButtonFrame1btnKIClick() override;
    QString ReportObjectName() const override { return QStringLiteral("фундамент здания"); }

    static void DrawFormulaPekv(draw::Bitmap& bm);
    static void DrawFormulaA(draw::Bitmap& bm);
    static void DrawFormulaB(draw::Bitmap& bm);
    static void DrawFormulaK(draw::Bitmap& bm);
    static void DrawFormulaRWithCoating(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    QString areaName() const override;
    void refreshFromSoil() override { ComputeK(); }

private:
    bool coating() const;
    // Refills the lists from the coating tables, keeping the chosen rows while they exist: the
    // variant `variant` (its Kod) when given, else by its thickness or layers.
    void refillCoatingLists(const QString& kind, const QString& thickness, const QString& layers, const QVariant& variant);
    void selectCoatingText(QComboBox* box, const QString& text);
    // The kinds refilled from their table with the kind `kod` (read `kind`) kept under the name
    // it holds now; a kind gone leaves the coating lists empty and the kind missing. The first
    // kind when `first`.
    void refillKinds(const QVariant& kod, const QString& kind, const QString& thickness, const QString& layers,
                     const QVariant& variant, bool first);
    // The Kod of the variant shown (that of the list chosen last naming one); invalid for none.
    QVariant variantKey() const;
    // The values of the variant of the list's item.
    void showVariant(const QComboBox* box);
    // No variant chosen: the values empty, quietly.
    void clearVariant();
    // No kind chosen: its lists and values empty, quietly (the calculation names what is missing).
    void clearCoating();
    bool FollowOwnRecords(bool show) override;
    void recalculateIfAuto();

    QString missingKind_;  // the kind chosen whose record is gone
    QString missingVariant_;  // the variant chosen whose record is gone, as the message names it

    bool sloevChosenLast_ = true;  // the variant shown follows the list chosen last
    double fitPekv_ = 0, fitA_ = 0, fitB_ = 0, fitS_ = 0, fitRi_ = 0, fitK_ = 1, fitR_ = -1000;
};

TGBFundFm* GBFundFm();

namespace structures {
void registerGBFundFm();
}
