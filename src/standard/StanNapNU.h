#pragma once
// "Стандартное заземляющее устройство в многослойной земле с наполнителем (2-слойная
// модель).": the multi-layer standard device with the tops of its electrodes at To, each
// electrode in a column of fill and the conductor in a band of fill. Everything the device
// shares with TStandNFm lives in TStandNBase; this form adds the fill soil, the four fill sizes,
// the formula of rг, its checks, its store fields and its fitting parameters. The arithmetic
// is StanNapNCalc.
#include "StanNapNCalc.h"
#include "StandNBase.h"

class QComboBox;
class QToolButton;
class TFrameP_GV;

class TStanNapNF : public TStandNBase {
    Q_OBJECT
public:
    explicit TStanNapNF(QWidget* parent = nullptr);
    static constexpr int kHelpContext = 705;
    int HelpContext() const override { return kHelpContext; }

    TFrameP_GV* pFrameNap;
    QLineEdit *Edit_dLv, *EditDa_v, *Edit_dLg, *EditDa_g;
    QLineEdit *EditLa_v, *EditLa_g;
    QLabel* lbl_dLg;
    TSpinButton *SpinButton_dLv01, *SpinButton_dLv001, *SpinButton_Dav01, *SpinButton_Dav001;
    TSpinButton *SpinButton_dLg01, *SpinButton_dLg001, *SpinButton_Dag01, *SpinButton_Dag001;
    QToolButton *btnParPrNap, *BitBtn1;  // the rectangular fill of the electrodes, of the conductor
    QComboBox* cmbFormula;

    // Lг, La_в and La_г from the inputs.
    Q_INVOKABLE void ComputeLg() override;
    Q_INVOKABLE void ComboRazmChange() override;
    // The inputs of the arithmetic as the form shows them.
    stanapn::Inputs fillInputs() const;
    const stanapn::Result& lastFillResult() const { return lastFill_; }

    // The handlers of the fill.
    void Edit_dLvChange();
    void EditDa_vChange();
    void cmbFormulaChange();
    void btnParPrNapClick() { rectangularFill(EditDa_v); }
    void BitBtn1Click() { rectangularFill(EditDa_g); }
    void pFrameNapEditRo0Change();
    void pFrameNapEditPKVChange(bool conductor);

    // The load dialog with the fill's columns; the soils reference on the fill's soil when its
    // page is shown.
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnGruntClick() override;

    // The formula pictures of the method text (record 73).
    static void DrawFormulaRV1(draw::Bitmap& bm);
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaRG1(draw::Bitmap& bm, int variant);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

    // The fitted parameters of the fill.
    static QString fillRoName() { return QStringLiteral("Удельное сопротивление наполнителя, Ом м"); }
    static QString fillKvName() { return QStringLiteral("Коэффициент поправки наполнителя для вертикальных электродов"); }
    static QString fillKgName()
    {
        return QStringLiteral("Коэффициент поправки наполнителя для горизонтального проводника");
    }
    static QString dlvName() { return QStringLiteral("Разность полудлин наполнителя и вертикального электрода, м"); }
    static QString davName() { return QStringLiteral("Диаметр наполнителя для вертикального электрода, м"); }
    static QString dlgName() { return QStringLiteral("Разность полудлин наполнителя и горизонтального проводника, м"); }
    static QString dagName() { return QStringLiteral("Диаметр наполнителя для горизонтального проводника, м"); }
    // The sweep of dL_г is stored for each formula of rг.
    QString dlgSweepName() const;

protected:
    standn::Result computeDevice() override;
    QString orderTitle() const override
    {
        return QStringLiteral("Стандартное заземляющее устройство в многослойной земле с наполнителем.");
    }
    void orderExtra(twomodelorder::Order& o, Place place) const override;
    void orderElectrodeResistance(twomodelorder::Order& o) const override;
    void orderConductorFormula(twomodelorder::SumTexts& t) const override;
    QString ReportHeading() const override
    {
        return QStringLiteral("Стандартное заземляющее устройство в многослойной земле с наполнителем.");
    }
    void reportExtra(ReportWriter& word, Place place, bool pictures) override;
    QString reportSoil() const override { return QStringLiteral("в многослойной земле с наполнителем"); }
    bool reportPartsGoOn() const override { return true; }
    twomodelreport::ReportWords reportWords(bool pictures) const override;
    void prepareSchemeView(draw::DeviceView& view, const draw::StandSides& sides) override;
    void drawSchemeMain(draw::Bitmap& bm, draw::StandSides& sides, draw::DeviceView& view) override;
    void drawSchemePlan(draw::Bitmap& bm, draw::StandSides& sides, const draw::DeviceView& view) override;
    void reportElectrodeResistanceLines(ReportWriter& word) override;
    void reportConductorAloneLines(ReportWriter& word) override;
    void reportElectrodePictures(FormulaPieces& symbols, FormulaPieces& numbers) const override;
    void reportConductorPictures(FormulaPieces& symbols, FormulaPieces& numbers) const override;
    void showOwnResults() override;
    void ActivateFields() override;
    void lengthEdited() override;
    void ApplySectionAdvice() override;
    layerstore::Inputs storedInputs() const override;
    void restoreInputs(const layerstore::Inputs& in, const hist::Values& extra) override;
    bool sweepOwnField(QWidget* source, QString& name, FitHost& host) override;
    void fitWriteOwnFields() override;

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;

private:
    QWidget* buildFillInputs();
    void buildFillPages();
    void declareFillChecks();
    void declareFillFitting();
    void showFillResults(const stanapn::Result& r);
    void rectangularFill(QLineEdit* target);
    void fillTail();
    void enableConductorFill();
    stanapn::Inputs withFill(const standn::Inputs& dev) const;

    stanapn::Result lastFill_;
    bool schemeMainView_ = false;  // the section being drawn is the main view's
    // The fill's working values of a fitting run (the device's are TStandNBase's).
    stanapn::Inputs fitFill_;
    stanapn::Result fitFillResult_;
};

namespace standard {
void registerStanNapNF();
void registerStanNapNFDrawers();
}
