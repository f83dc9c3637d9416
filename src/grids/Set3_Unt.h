#pragma once
// "Горизонтальная прямоугольная решетка, размещенная на глубине.": a lattice of one of five
// types (chosen by its picture) laid at To in homogeneous soil, R = ρ/(2πL)·[ln(L²/(To·D)) + m]
// with m from m.DB by the type and b/a. The cell sizes may be linked so that b/a stays in
// 1 .. 4; the page "Коэффициент m" shows and edits the table.
#include "HorGridForm.h"

#include <array>

class DbGrid;
class DbNavigator;
class PictureChoices;
class QCheckBox;
class QGroupBox;
class QScrollArea;
class QTabWidget;

class TSet3_Frm : public THorGridForm {
    Q_OBJECT
public:
    explicit TSet3_Frm(QWidget* parent = nullptr);
    int HelpContext() const override { return 29; }

    QTabWidget* PageControl1;
    QScrollArea* ScrollBox1;
    std::array<QFrame*, 5> PanelImage{};
    std::array<QLabel*, 5> Image{};  // Image1 … Image5
    QLabel *Label11, *lblTip;
    DbNavigator* DBNavigator1;
    DbGrid* DBGrid1;
    QGroupBox* GroupBox2;
    QCheckBox* chkFilter;
    QGroupBox* GroupBox1;
    TfrmSech* frmSech1;
    QLabel *lblBY, *lblAY, *lblRangeB, *lblRangeA, *Label3, *Label1, *Label2, *Label4, *Label8, *Label9;
    QLineEdit *EditDlina, *EditShir, *EditT, *EditB, *EditA, *EditB_A, *EditL, *EditM;
    TSpinButton *btnB1, *btnB01, *btnB001, *btnA1, *btnA01, *btnA001, *SpinButtonT1, *SpinButton3, *SpinButton4;

    int LatticeType() const { return type_; }
    // The click on the picture of a type.
    void Image1Click(int type);
    void UpdateLatticeSizes();
    void UpdateCellLengthRange();
    void UpdateCellWidthRange();
    // The link after the user's own change of the cell length or width.
    void EditDlinaChange();
    void EditShirChange();
    void ButtonFrame1btnLinkParamClick() override;
    void chkFilterClick();
    void ShowCalcOrder(double d);
    // D: the equivalent diameter for strip and angle, else the size.
    double diameter() const;

    void ButtonFrame1btnViewSchemaClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void WriteReportPictures(ReportWriter& word) override;
    QString ReportHeading() const override;
    int ReportSteps() const override { return 8; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The chosen type shown: its picture opaque and centred, lblTip, the sizes, the table's filter.
    void selectType(int type);
    void applyTableFilter();
    // The field's three spin buttons, as an array: a braced list chosen by ?: would die with its statement.
    using SizeSpins = std::array<TSpinButton*, 3>;
    bool userChange(QLineEdit* edit, const SizeSpins& spins) const;
    // The link after a change of the cell length (true) or width: the other size follows when
    // the user typed it and the link is down.
    void linkFrom(bool length);

    int type_ = 1;
    PictureChoices* choices_ = nullptr;
    double fitC_ = 0, fitW_ = 0, fitTo_ = 0, fitD_ = 0;
    bool fitViolated_ = false, sweepLinkLength_ = false, sweepLinkWidth_ = false;
    double fitRatio_ = 0, fitL_ = 0, fitM_ = 0;
};

TSet3_Frm* Set3_Frm();

namespace grids {
void registerSet3_Frm();
}
