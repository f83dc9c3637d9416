#pragma once
// "Железобетонные фундаменты в двухслойной земле.": a single stand, four stands or four
// mushroom footings from their reference tables in two-layer soil, R = ρэ/ρ2 · Кф · ρ2/Lв with
// ρэ/ρ2 and the form coefficient Кф from coefficient tables. The range hints and the linked
// dimensions keep the ratios inside the tables.
#include "CalcForm.h"
#include "FundCalc2.h"

class DbGrid;
class DbNavigator;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TFrameP;
class TRadioGroup;
class TSpinButton;
class TwoLayerSoil;
namespace fund {
class Catalogue;
}

class TFundFrm2 : public TCalcForm {
    Q_OBJECT
public:
    explicit TFundFrm2(QWidget* parent = nullptr);
    int HelpContext() const override { return 404; }

    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    TRadioGroup* rdgTip;
    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;
    QLabel *lblUslov1, *lblUslov2, *lblUslov3, *lblUslov4, *lblUslov5;
    DbGrid *DBGrid1, *DBGrid2, *DBGrid4;
    DbNavigator *DBNavigator1, *DBNavigator2, *DBNavigator4;
    QPlainTextEdit *MemoKfPrim, *Memo1;
    QLabel* lblStoyka;
    QLabel *lblH, *lblC, *lblLv, *lblLo, *lblA1, *lblA2;
    QLineEdit *EditH, *EditC, *EditLv, *EditLo, *EditA1, *EditA2;
    TSpinButton *btnH1, *btnH01, *btnH001, *btnLv1, *btnLv01, *btnLv001;
    TSpinButton *btnA1_1, *btnA1_01, *btnA1_001, *btnA2_1, *btnA2_01, *btnA2_001;
    QLabel *lblRangeH, *lblRangeC, *lblRangeLv, *lblRangeA1, *lblRangeA2;
    QLabel *Label10, *lblPe_P2, *lblKf, *lblP1_P2, *lblH_Lv, *lblC_Lv, *lblA_Lv, *lblA2_A1;
    QLineEdit *EditVS1, *EditPe_P2, *EditKf, *EditP1_P2, *EditH_Lv, *EditC_Lv, *EditA_Lv, *EditA2_A1;
    QPushButton* btnScore;
    QFrame* PanelRaschet;
    QLabel *lblFormula, *lblRaschet;
    QLineEdit* EditRaschet;

    fund2::Type type() const;
    // The stands or footings of the type and their current record.
    DbTable* referenceTable() const;
    bool hasRecord() const;
    // Full height L and cross size c of the current record (0 without one).
    double height() const;
    double crossSize() const;

    void rdgTipClick();
    void DataSource1DataChange();
    void EditLvChange();
    void EditHChange();
    void EditCChange();
    void EditA1Change();
    void EditA2Change();
    void ButtonFrame1btnLinkParamClick() override;
    void UpdateRatios();
    void ShowRangeH();
    void ShowRangeC();
    void ShowRangeLv();
    void ShowRangeA1();
    void ShowRangeA2();
    void ShowRanges();
    void WriteCalculationOrder();

    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnPodborClick() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;

    void ButtonFrame1btnViewSchemaClick() override;
    void DrawViews(int scale, draw::Bitmap& main, draw::Bitmap& left, draw::Bitmap& plan);
    static void DrawFormulaR(draw::Bitmap& bm);
    QString ReportHeading() const override { return QStringLiteral("Железобетонный фундамент в двухслойной земле."); }
    QString ReportObjectName() const override { return QStringLiteral("железобетонный фундамент"); }

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReportPictures(ReportWriter& word) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 7; }

private:
    void buildTablePages();
    void applyTypeWidgets();
    // The input's own edit or one of its spin buttons has the focus, and the program is not
    // writing the inputs itself.
    bool fromUser(QLineEdit* edit) const;
    // The value of an edit when it holds a number above 0.
    bool valid(QLineEdit* edit, double& v) const;
    void setDim(QLineEdit* edit, double v);
    void setElevation();
    void showResult(const fund2::Result& r);
    // The saved stand or footing located, Lв and Lо after it (the message when it is gone).
    void restoreRecord(const QString& kod, const QString& lv);

    fund::Catalogue* catalogue_;
    bool writing_ = false;   // the program sets the inputs (load, paste, write-back)
    // Marks the program's own writing of the inputs for its scope.
    struct Writing {
        explicit Writing(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        ~Writing() { flag_ = was_; }
        bool& flag_;
        bool was_;
    };
    bool fromBuffer_ = false;
    bool sweeping_ = false;
    QString savedKod_;
    // The stand (its type, key and height) the depth and elevation were set for: opened again on
    // it, they stay as the user left them.
    QString standShown_;

    struct Fit {
        fund2::Inputs in;
        double l = 0;
        fund2::Result result;
        bool computed = false;
    } fit_;
};

TFundFrm2* FundFrm2();

namespace structures {
void registerFundFrm2();
}
