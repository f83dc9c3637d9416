#pragma once
// "Фундаментное поле здания с металлическими колоннами.": the anchor bolts of the columns of
// an industrial building as its grounding electrodes: one bolt in its concrete sleeve, the nб
// bolts of one foundation with their mutual influence from the distance grid, and the field
// of N foundations over the building's area S in two-layer soil.
#include "BuildFundForm.h"
#include "MKFundCalc.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TCountEdit;
class TSpinButton;

class TMKFundFm : public TBuildFundForm {
    Q_OBJECT
public:
    explicit TMKFundFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 33; }

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6;
    QLineEdit *EditP1, *EditL, *EditDb, *EditPb, *EditDbb;
    TCountEdit *SpinNb, *SpinNf;
    QPushButton *btnClear, *btnTest, *btnScore1, *btnScore;
    QTableWidget* StringGrid1;
    QLineEdit* EditKp;
    QLineEdit *EditRb, *EditDk, *EditSRb, *EditDekv, *EditC, *EditVS1;

    void SpinNbChange();
    void btnClearClick();
    // A distance typed into the grid: Ki of its row goes, and Zi when Xi or Yi was typed.
    void DistanceTyped(int row, int column);
    void btnTestClick();
    bool CheckDistanceGrid(bool show = true);
    // Zi, Ki and Kп from the grid and Lб; false (after the message) when they cannot be had.
    bool ComputeKp(bool show = true);
    // Whether ComputeKp can run, writing nothing: a fitting or sweep checks this before it
    // runs, so one that finds nothing leaves Zi, Ki and Kп as they were.
    bool KpReady(bool show = true);
    void WriteCalculationOrder() override;
    void SyncInstallationRo() override;
    mkfund::DistanceRows distanceRows() const;
    void setDistanceRows(const mkfund::DistanceRows& rows);

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnPodborClick() override;
    QString ReportObjectName() const override { return QStringLiteral("фундаментное поле здания"); }
    QString ReportHeading() const override
    {
        return QStringLiteral("Железобетонный фундамент здания с металлическими колоннами.");
    }
    int ReportSteps() const override { return 12; }

    static void DrawFormulaPekv(draw::Bitmap& bm);
    static void DrawFormulaA(draw::Bitmap& bm);
    static void DrawFormulaB(draw::Bitmap& bm);
    static void DrawFormulaRb(draw::Bitmap& bm);
    static void DrawFormulaDk(draw::Bitmap& bm);
    static void DrawFormulaE1(draw::Bitmap& bm);
    static void DrawFormulaKi(draw::Bitmap& bm);
    static void DrawFormulaSRb(draw::Bitmap& bm);
    static void DrawFormulaDekv(draw::Bitmap& bm);
    static void DrawFormulaE2(draw::Bitmap& bm);
    static void DrawFormulaC(draw::Bitmap& bm);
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
    QString areaName() const override { return QStringLiteral("площади фундаментного поля здания"); }
    void layersDerived() override;
    bool sweepReady() override { return KpReady(); }

private:
    mkfund::FieldInput fieldInput() const;
    void showField(const mkfund::Field& f);
    void restoreInputs(const QStringList& texts, const mkfund::DistanceRows& rows);
    QStringList inputTexts() const;

    // The copy buffer: a, b, S, ρэ, ρ1, ρб, Lб, dб, Dб, nб, N and the grid's rows.
    QStringList copyBuffer_;
    mkfund::DistanceRows copyRows_;
    // Fitting.
    mkfund::FieldInput fit_;
    double fitA_ = 0, fitB_ = 0;
    mkfund::DistanceRows fitRows_;
    mkfund::Field fitField_;
    bool fitInvalid_ = false, fitDone_ = false;
};

TMKFundFm* MKFundFm();

namespace structures {
void registerMKFundFm();
}
