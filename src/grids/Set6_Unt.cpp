/*
 * Runs the form that calculates the resistance R of a horizontal grid with vertical electrodes in
 * two-layer soil. A typed change goes through userChange, which can move linked inputs, refreshes
 * derived fields and range hints and triggers the automatic calculation. Compute reads those
 * fields and keeps its result in shown_ for the report. Parameter fitting works on copies:
 * FitStart takes them, FitSet changes them, FitCompute evaluates them and FitWriteBack returns
 * them to the fields. Writes by the program to the grid inputs go through programWrite, so that
 * userChange ignores them.
 */
#include "Set6_Unt.h"

#include "CaptionColumns.h"
#include "CreateZUU.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "GridParts.h"
#include "GridVertCalc.h"
#include "GridVertScheme.h"
#include "SoilSections.h"
#include "SchemeBase.h"
#include "ShorterColumn.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamFit.h"
#include "RadioGroup.h"
#include "RowSections.h"
#include "SpinStep.h"
#include "TwoLayerSoil.h"
#include "UViewShem.h"
#include "Upr_dopU.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

namespace set6form {

// These names are keys as well as captions: the fitting offers carry them, and FitSet and
// SweepColumns find the parameter by comparing with them. A text changed here changes in all three
// places at once; a literal typed elsewhere would no longer match.
const QString HName = QStringLiteral("Толщина (мощность) верхнего слоя земли, м");
const QString AName = QStringLiteral("Длина горизонтальной сетки, м");
const QString BName = QStringLiteral("Ширина горизонтальной сетки, м");
const QString NaName = QStringLiteral("Количество продольных проводников, шт.");
const QString NbName = QStringLiteral("Количество поперечных проводников, шт.");
const QString LvName = QStringLiteral("Длина вертикального электрода, м");
const QString NvName = QStringLiteral("Количество вертикальных электродов, шт.");

QString g(double x) { return grids::shownNumber(x); }
double r3(double x) { return num::round(x, 3); }
// Raises count characters starting at position at, counted from 1. The default of 3 fits the power
// "1/2": in "S1/2" a start of 2 marks characters 2 to 4.
FormulaMarks superFrom(int at, int count = 3)
{
    FormulaMarks m;
    formula::markRange(m, at, at + count - 1, QStringLiteral("Super"));
    return m;
}

// Turns the letter at position at into ρ through the Symbol font and lowers the character after
// it, so the index has to be exactly one character long.
FormulaMarks rhoWithIndex(int at = 1)
{
    FormulaMarks m;
    formula::mark(m, at, QStringLiteral("Symbol"));
    formula::mark(m, at + 1, QStringLiteral("Sub"));
    return m;
}

// Prepares a picture for drawing from the left. The font is set first because the height is
// measured with it: two text heights plus 16 leave room for a fraction. The width of 1000 is
// provisional; the drawing methods cut it to the pen position plus 10.
void startFormula(draw::Bitmap& bm, const QString& probe)
{
    SetFormulaFont(bm);
    ResetFormulaBitmap(bm, 1000, 2 * draw::textHeight(bm, probe) + 16);
}

// The derived ranges of the method, in the order "Расчет" checks them: their words, empty where
// every value lies within. One routine for "Расчет" (the values as the form shows them) and a step.
QString DerivedRefusal(bool table, double ratio, double to, double cellA, double cellB, double lv, double c, double h,
                       double totn)
{
    // The ratio is judged before the geometry because its limits depend on the method: the table
    // starts at 0,125, the formula at 0,1. A ratio of 0,11 therefore passes with the formula and
    // is refused with the table.
    if (!set6::RatioTaken(table, ratio))
        return table ? QStringLiteral("Ошибка. При определении рэ табличным методом отношение удельных сопротивлений верхнего и "
                                      "нижнего слоев земли p1/p2 должно быть в пределах от 0,125 до 10.")
                     : QStringLiteral("Ошибка. При определении рэ расчетным методом отношение удельных сопротивлений верхнего и "
                                      "нижнего слоев земли p1/p2 должно быть в пределах от 0,1 до 10.");
    return set6::GeometryRefusal(to, cellA, cellB, lv, c, h, totn);
}

}  // namespace set6form

// Builds the fields, arranges them, then declares to the base form the checks, the stored values
// and the fitting parameters. Signals are connected near the end, after the fields have their
// starting texts, so setting those texts does not reach userChange.
TSet6_Frm::TSet6_Frm(QWidget* parent) : TCalcForm(parent)
{
    namespace f = set6form;
    setObjectName(QStringLiteral("Set6_Frm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Горизонтальная сетка с вертикальными  электродами в двухслойной земле."));
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(false);
    ButtonFrame1->btnLinkParam->setEnabled(true);
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    frmEU1 = new TfrmEU(this);
    soil = new TwoLayerSoil(this);
    // The soil object owns the two frames; these members are shortcuts to them, pFrame for the
    // upper layer and pFrame1 for the lower one, and are used that way throughout the form.
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;

    // Pages on the left: the picture, the conditions with the method, the table ρэ/ρ2.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* page1 = new QWidget;
    Image1 = MakeLabel(page1, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(180, 160);
    auto* memo = new QPlainTextEdit(page1);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setMaximumHeight(90);
    memo->setPlainText(QStringLiteral("Сложный заземлитель в виде горизонтальной  сетки с одинаковыми прямоугольными  ячейками "
                                      "и вертикальными электродами,  размещенными по периметру заземлителя."));
    auto* p1 = new QVBoxLayout(page1);
    p1->addWidget(Image1, 1);
    p1->addWidget(memo);
    PageControl1->addTab(page1, QStringLiteral("Изображение"));
    auto* page2 = new QWidget;
    auto* p2 = new QVBoxLayout(page2);
    // These lines only display the limits. The checks are made through DerivedRefusal, whose
    // messages repeat the two ranges of р1/р2, so a changed limit has to be changed in each of
    // these places.
    for (const char* line : {"При определении рэ табличным методом: р1/р2 = 0,125 .. 10",
                             "При определении рэ расчетным методом: р1/р2 = 0,1 .. 10", "То = 0,5 .. 0,8 м", "а <= 30 м",
                             "b <= 30 м", "Lв = 5 .. 20 м", "c/Lв = 1 .. 4", "(Н-То)/Lв = 0,025 .. 0,95",
                             "Тотн. = (Lв+То) / Корень(S) ", "0 <= Тотн. <= 0,5"})
        p2->addWidget(new QLabel(QString::fromUtf8(line), page2));
    // The order of the items matters: index 1 means the calculated exponent for tableMethod, and
    // the same index is what is stored under Schema.
    rdgScorePe = new TRadioGroup(page2, QStringLiteral("rdgScorePe"), QStringLiteral(" Метод определения рэ: "),
                                 {QStringLiteral("табличный"), QStringLiteral("расчетный")}, 0, true);
    p2->addWidget(rdgScorePe);
    chkAutoScoreNv = new QCheckBox(QStringLiteral("Автоматический расчет количества вертикальных электродов"), page2);
    chkAutoScoreNv->setObjectName(QStringLiteral("chkAutoScoreNv"));
    chkAutoScoreNv->setChecked(true);
    p2->addWidget(chkAutoScoreNv);
    p2->addStretch();
    PageControl1->addTab(page2, QStringLiteral("Условия"));
    auto* page3 = new QWidget;
    DBNavigator1 = new DbNavigator(page3);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    dlg::setupNavigator(DBNavigator1);
    DBGrid1 = new DbGrid(page3);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    auto* note = new QGroupBox(QStringLiteral(" Примечание "), page3);
    auto* noteLay = new QVBoxLayout(note);
    for (const char* line : {"р1/р2 - отношение удельных сопротив- лений верхнего и нижнего слоёв земли.",
                             "с/Lв - отношение среднего расстояния между вертикальными электродами к длине электрода.",
                             "(Н-То)/Lв - относительная толщина слоя (отношение разницы толщины верхнего слоя земли и глубины "
                             "заложения сетки к длине вертикального электрода).",
                             "рэ/р2 - отношение эквивалентного удельного сопротивления двухслойной земли к удельному "
                             "сопротивлению её нижнего слоя."}) {
        auto* l = new QLabel(QString::fromUtf8(line), note);
        l->setWordWrap(true);
        noteLay->addWidget(l);
    }
    auto* p3 = new QVBoxLayout(page3);
    p3->addWidget(DBNavigator1);
    p3->addWidget(DBGrid1, 1);
    p3->addWidget(note);
    PageControl1->addTab(page3, QStringLiteral("Таблица рэ/р2"));

    // Inputs with their range hints, then the derived values.
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Adds one input row: caption, field, spin buttons from column 2 and the range hint in column
    // 6. That leaves columns 2 to 5 for spins, so four are the most a row can take, as A and B
    // have.
    const auto input = [box, grid](const QString& name, const QString& label, const QString& text,
                                   const std::vector<std::pair<const char*, double>>& spins, QLabel** range,
                                   const QString& rangeName, const QString& hint, bool integer = false) {
        QLineEdit* e = MakeInputEdit(box, name, text);
        if (integer) InstallIntegerKeyFilter(e);
        // The row number is read once before anything is added; asking rowCount() again after the
        // caption would put the field into the next row.
        const int r = grid->rowCount();
        // The caption's object name comes from the field's: mid(4) drops "Edit", so "EditTo" would
        // give "lblTo". A field name must therefore begin with those four letters.
        grid->addWidget(MakeLabel(box, QStringLiteral("lbl") + name.mid(4), label), r, 0);
        grid->addWidget(e, r, 1);
        int c = 2;
        for (const auto& [spin, step] : spins) grid->addWidget(MakeSpin(box, QLatin1String(spin), e, step), r, c++);
        if (range) {
            *range = grids::makeRangeLabel(box, rangeName, hint);
            grid->addWidget(*range, r, 6);
        }
        return e;
    };
    EditH = input(QStringLiteral("EditH"), QStringLiteral("Н - толщина верхнего слоя земли, м:"), QStringLiteral("2"),
                  {{"btnH1", 1}, {"btnH01", 0.1}, {"btnH001", 0.01}}, &lblRangeH, QStringLiteral("lblRangeH"),
                  QStringLiteral("Диапазон допустимых значений толщины верхнего слоя земли для текущих значений глубины "
                                 "заложения сетки и длины вертикального электрода"));
    EditTo = MakeInputEdit(box, QStringLiteral("EditTo"), QStringLiteral("0,7"));
    {
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(box, QStringLiteral("lblTo"), QStringLiteral("То - глубина заложения сетки, м:")), r, 0);
        grid->addWidget(EditTo, r, 1);
        // The spin buttons get 0,5 and 0,8, the same bounds for То that the conditions page lists.
        grid->addWidget(MakeRangeSpin(box, QStringLiteral("btnTo01"), EditTo, 0.1, 0.5, 0.8), r, 2);
        grid->addWidget(MakeRangeSpin(box, QStringLiteral("btnTo001"), EditTo, 0.01, 0.5, 0.8), r, 3);
        lblRangeTo = grids::makeRangeLabel(box, QStringLiteral("lblRangeTo"),
                                           QStringLiteral("Диапазон допустимых значений глубины заложения сетки для текущих "
                                                          "значений толщины верхнего слоя земли, длины сетки, ширины сетки и "
                                                          "длины вертикального электрода"));
        grid->addWidget(lblRangeTo, r, 6);
    }
    EditA = input(QStringLiteral("EditA"), QStringLiteral("A - длина горизонтальной сетки, м:"), QStringLiteral("20"),
                  {{"btnA10", 10}, {"btnA1", 1}, {"btnA01", 0.1}, {"btnA001", 0.01}}, &lblRangeA, QStringLiteral("lblRangeA"),
                  QStringLiteral("Диапазон допустимых значений длины сетки для текущих значений глубины заложения сетки, "
                                 "ширины сетки, длины и количества вертикальных электродов"));
    EditB = input(QStringLiteral("EditB"), QStringLiteral("B - ширина горизонтальной сетки, м:"), QStringLiteral("20"),
                  {{"btnB10", 10}, {"btnB1", 1}, {"btnB01", 0.1}, {"btnB001", 0.01}}, &lblRangeB, QStringLiteral("lblRangeB"),
                  QStringLiteral("Диапазон допустимых значений ширины сетки для текущих значений глубины заложения сетки, "
                                 "длины сетки, длины и количества вертикальных электродов"));
    // Makes the row for a count of conductors. The key filter and the exit check keep the entry a
    // whole number, and the hint goes to column 6 as in the other rows.
    const auto countRow = [box, grid](const QString& name, const QString& label, const QString& spin, QLabel** range,
                                      const QString& rangeName, const QString& hint) {
        QLineEdit* e = MakeInputEdit(box, name, QStringLiteral("5"));
        InstallIntegerKeyFilter(e);
        BindIntegerExitCheck(e);
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(box, QStringLiteral("lbl") + name.mid(4), label), r, 0);
        grid->addWidget(e, r, 1);
        // The lower bound is 2 because one conductor forms no cell; 1e9 is there because the range
        // spin needs an upper bound and the count has no fixed one.
        grid->addWidget(MakeRangeSpin(box, spin, e, 1, 2, 1e9), r, 2);
        *range = grids::makeRangeLabel(box, rangeName, hint);
        grid->addWidget(*range, r, 6);
        return e;
    };
    EditNa = countRow(QStringLiteral("EditNa"), QStringLiteral("Nа - кол-во продольных проводников, шт.:"),
                      QStringLiteral("btnNa1"), &lblRangeNa, QStringLiteral("lblRangeNa"),
                      QStringLiteral("Диапазон допустимых значений количества продольных проводников для текущих значений длины "
                                     "сетки, ширины сетки, количества поперечных проводников и длины вертикального электрода"));
    EditNb = countRow(QStringLiteral("EditNb"), QStringLiteral("Nb - кол-во поперечных проводников, шт.:"),
                      QStringLiteral("btnNb1"), &lblRangeNb, QStringLiteral("lblRangeNb"),
                      QStringLiteral("Диапазон допустимых значений количества поперечных проводников для текущих значений длины "
                                     "сетки, ширины сетки, количества продольных проводников и длины вертикального электрода"));
    EditLv = MakeInputEdit(box, QStringLiteral("EditLv"), QStringLiteral("5"));
    {
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(box, QStringLiteral("lblLv"), QStringLiteral("Lв - длина вертикального электрода, м:")), r, 0);
        grid->addWidget(EditLv, r, 1);
        grid->addWidget(MakeRangeSpin(box, QStringLiteral("btnLv1"), EditLv, 1, 5, 20), r, 2);
        grid->addWidget(MakeRangeSpin(box, QStringLiteral("btnLv01"), EditLv, 0.1, 5, 20), r, 3);
        grid->addWidget(MakeRangeSpin(box, QStringLiteral("btnLv001"), EditLv, 0.01, 5, 20), r, 4);
        lblRangeLv = grids::makeRangeLabel(box, QStringLiteral("lblRangeLv"),
                                           QStringLiteral("Диапазон допустимых значений длины вертикального электрода для "
                                                          "текущих значений толщины верхнего слоя земли, глубины заложения "
                                                          "сетки, длины сетки, ширины сетки и количества вертикальных "
                                                          "электродов"));
        grid->addWidget(lblRangeLv, r, 6);
    }
    EditNv = MakeInputEdit(box, QStringLiteral("EditNv"), QStringLiteral("16"));
    {
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(box, QStringLiteral("lblNv"), QStringLiteral("Nв - кол-во вертикальных электродов, шт.:")), r,
                        0);
        grid->addWidget(EditNv, r, 1);
        // The button is kept in a member because chkAutoScoreNvClick hides it while the count is
        // automatic.
        btnNv1 = MakeSpin(box, QStringLiteral("btnNv1"), EditNv, 1);
        grid->addWidget(btnNv1, r, 2);
        lblRangeNv = grids::makeRangeLabel(box, QStringLiteral("lblRangeNv"),
                                           QStringLiteral("Диапазон допустимых значений количества вертикальных электродов для "
                                                          "текущих значений длины сетки, ширины сетки и длины вертикального "
                                                          "электрода"));
        // Beside its one spin button: in the column of the others' three it stood 91 px off.
        grid->addWidget(lblRangeNv, r, 3, 1, 4);
    }
    auto* derived = new QWidget(this);
    auto* dgrid = new QGridLayout(derived);
    dgrid->setContentsMargins(0, 0, 0, 0);
    // A derived value takes two neighbouring columns, the caption in col and the field in col + 1,
    // so the second value of a row starts at column 2.
    const auto out = [derived, dgrid](const QString& name, const QString& label, const QString& hint, int row, int col) {
        QLineEdit* e = MakeResultEdit(derived, name, QString(), 70);
        e->setToolTip(hint);
        dgrid->addWidget(MakeLabel(derived, QStringLiteral("lbl") + name.mid(4), label), row, col);
        dgrid->addWidget(e, row, col + 1);
        return e;
    };
    EditP1_P2 = out(QStringLiteral("EditP1_P2"), QStringLiteral("р1/р2:"),
                    QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоёв земли"), 0, 0);
    EditLg = out(QStringLiteral("EditLg"), QStringLiteral("Lг - длина горизонтальных проводников, м:"), QString(), 1, 0);
    EditS = out(QStringLiteral("EditS"), QStringLiteral("S - площадь горизонтальной сетки, м2:"), QString(), 2, 0);
    lblRangeS = grids::makeRangeLabel(derived, QStringLiteral("lblRangeS"),
                                      QStringLiteral("Диапазон допустимых значений площади сетки для текущих значений глубины "
                                                     "заложения сетки, длины сетки, ширины сетки и длины вертикального "
                                                     "электрода"));
    // S has no neighbour in its row, so its range hint spans the two columns of the second pair.
    dgrid->addWidget(lblRangeS, 2, 2, 1, 2);
    EditCellA = out(QStringLiteral("EditCellA"), QStringLiteral("а, м:"), QStringLiteral("Длина ячейки горизонтальной сетки"), 3, 0);
    EditCellB = out(QStringLiteral("EditCellB"), QStringLiteral("b, м:"), QStringLiteral("Ширина ячейки горизонтальной сетки"), 3, 2);
    EditCellGor = out(QStringLiteral("EditCellGor"), QStringLiteral("Ma, шт.:"),
                      QStringLiteral("Количество ячеек по длине горизонтальной сетки"), 4, 0);
    EditCellVert = out(QStringLiteral("EditCellVert"), QStringLiteral("Mb, шт.:"),
                       QStringLiteral("Количество ячеек по ширине горизонтальной сетки"), 4, 2);
    EditC = out(QStringLiteral("EditC"), QStringLiteral("c, м:"), QStringLiteral("Среднее расстояние между вертикальными электродами"),
                5, 0);
    EditC_Lv = out(QStringLiteral("EditC_Lv"), QStringLiteral("c/Lв:"),
                   QStringLiteral("Отношение среднего расстояния между вертикальными электродами к длине вертикального "
                                  "электрода"),
                   5, 2);
    EditH_To_Lv = out(QStringLiteral("EditH_To_Lv"), QStringLiteral("(H-To)/Lв:"),
                      QStringLiteral("Отношение разницы толщины верхнего слоя земли и глубины заложения сетки к длине "
                                     "вертикального электрода"),
                      6, 0);
    EditTotn = out(QStringLiteral("EditTotn"), QStringLiteral("Тотн.:"), QStringLiteral("Относительная глубина заложения"), 6, 2);
    // ρэ beside ρ1/ρ2, from which it is taken: a row less, the calculation order in view on a
    // laptop's screen.
    EditPe = out(QStringLiteral("EditPe"), QStringLiteral("pэ, Ом м:"),
                 QStringLiteral("Эквивалентное удельное сопротивление двухслойной земли"), 0, 2);

    QHBoxLayout* result = grids::setUpResultRow(this).row;
    btnModel->setToolTip(QStringLiteral("Создание и загрузка модели ЗУ"));
    grids::setUpFormulaPanel(this, QStringLiteral("Расчетная формула:   R = K*pэ / Корень(S) + рэ/(Lг+Nв*Lв), Ом"),
                             true);

    // The soil over the inputs, the pages beside them taking the height they leave: no band left
    // empty under the shorter column.
    auto* centre = new QVBoxLayout;
    centre->addWidget(soil->PageControl2);
    centre->addWidget(box);
    centre->addWidget(derived);
    centre->addLayout(result);
    centre->addStretch();
    // The inputs and what they give in one column of fields.
    LineUpCaptionColumns({grid, dgrid}, [centre, derived] { return centre->indexOf(derived) >= 0; });
    auto* left = new QVBoxLayout;
    left->addWidget(PageControl1, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 4);
    middle->addLayout(centre, 5);
    LayOutFormFrame(this, ButtonFrame1, middle, {PanelRaschet, frmEU1});
    // On a screen too short for all, what the inputs give stands under the pages, which take
    // the room the taller column leaves them: the installation frame nearer to view.
    addShorterStep([left, centre, derived, dgrid] {
        // Once the derived fields have left this column there is nothing more to move, and the
        // step reports that by returning false.
        if (centre->indexOf(derived) < 0) return false;
        centre->removeWidget(derived);
        left->addWidget(derived);
        // Under the pages the captions no longer stand above or below the input captions, so the
        // minimum width of their column is dropped.
        dgrid->setColumnMinimumWidth(0, 0);
        return true;
    });
    // Then the calculation order's panel under the column that is then the shorter, beside R,
    // where that column is wide enough for its lines.
    addShorterStep([this, left, centre] {
        // The panel stays where it is when its lines need more width than the column has: moving
        // it would widen the column or cut the text.
        if (PanelRaschet->minimumSizeHint().width() > centre->geometry().width()) return false;
        KeepUnderShorterColumn(PanelRaschet, left, centre);
        return true;
    });

    // The skeleton's declarations.
    soil->declare();
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("Setka6.bmp"));
    setResult(EditVS1, btnScore);
    addResultField(EditPe, QStringLiteral("эквивалентного удельного сопротивления"));
    setSavedCalculation(405, QStringLiteral("Горизонтальная сетка с вертикальными  электродами в двухслойной земле 1."));
    for (QWidget* w : {static_cast<QWidget*>(EditH), static_cast<QWidget*>(EditTo), static_cast<QWidget*>(EditA),
                       static_cast<QWidget*>(EditB), static_cast<QWidget*>(EditNa), static_cast<QWidget*>(EditNb),
                       static_cast<QWidget*>(EditLv), static_cast<QWidget*>(EditNv)})
        addRequiredField(w);
    addResultButton(btnUpr_dop);
    soil->addChecks();
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины верхнего слоя земли"));
    addCheck(EditTo, Check::PositiveFloat, QStringLiteral("глубины заложения сетки"));
    addCheck(EditA, Check::PositiveFloat, QStringLiteral("длины горизонтальной сетки"));
    addCheck(EditB, Check::PositiveFloat, QStringLiteral("ширины горизонтальной сетки"));
    addCheck(EditNa, Check::PositiveInteger, QStringLiteral("количества продольных проводников горизонтальной сетки"));
    addCheck(EditNb, Check::PositiveInteger, QStringLiteral("количества поперечных проводников горизонтальной сетки"));
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода"));
    addCheck(EditNv, Check::PositiveInteger, QStringLiteral("количества вертикальных электродов"));
    // A count of 1 leaves no cell: the cell sizes would divide by zero.
    addCondition(
        [this](const FormValues& v) -> FormRefusal {
            if (v(EditNa) < 2) return QStringLiteral("Ошибка. Количество продольных проводников сетки Na должно быть не менее 2.");
            if (v(EditNb) < 2) return QStringLiteral("Ошибка. Количество поперечных проводников сетки Nb должно быть не менее 2.");
            return std::nullopt;
        },
        [this](const FormValues& v) -> QWidget* { return v(EditNa) < 2 ? EditNa : EditNb; });
    soil->addRangeChecks();
    // Serves both the calculation, which shows the message, and silent checks, which pass false
    // and only want the answer.
    addDerivedCheck([this](bool show) {
        const auto fail = [show](const QString& text) {
            if (show) msg::error(text);
            return false;
        };
        // The derived fields are refreshed before they are read, so the ranges are judged on the
        // rounded values the user sees and not on leftovers of earlier inputs.
        UpdateDerivedValues();
        const QString refused =
            f::DerivedRefusal(tableMethod(), FieldNumber(EditP1_P2), FieldNumber(EditTo), FieldNumber(EditCellA),
                              FieldNumber(EditCellB), FieldNumber(EditLv), FieldNumber(EditC), FieldNumber(EditH),
                              FieldNumber(EditTotn));
        if (!refused.isEmpty()) return fail(refused);
        return true;
    });

    // Stored in the order load and paste restore them: the method and the automatic count
    // before the inputs, Nв last.
    addStoredSoil(pFrame);
    addStoredSoil(pFrame1, QStringLiteral("Grunt1"), QStringLiteral("P1"), QStringLiteral("KP1"));
    // Stored as 0 or 1. On restoring, just the text "1" selects the calculated method; an empty or
    // other text falls back to the table.
    addStored(QStringLiteral("Schema"), QString(), [this] { return QVariant(rdgScorePe->itemIndex()); },
              [this](const QString& t) {
                  rdgScorePe->setItemIndex(t.trimmed() == QLatin1String("1") ? 1 : 0);
              });
    addStored(QStringLiteral("N"), QString(), [this] { return QVariant(chkAutoScoreNv->isChecked() ? 1 : 0); },
              [this](const QString& t) {
                  // setChecked() does not emit clicked(), so the handler is called by hand to lock
                  // or free the Nв field according to the restored state.
                  programWrite([this, t] { chkAutoScoreNv->setChecked(t.trimmed() == QLatin1String("1")); });
                  chkAutoScoreNvClick();
              });
    // Gives the function that restores one field. Going through programWrite keeps a loaded text
    // from being taken for typing, which could move the other inputs while they are still being
    // restored.
    const auto edit = [this](QLineEdit* e) {
        return [this, e](const QString& t) { programWrite([e, t] { e->setText(t); }); };
    };
    const auto text = [](QLineEdit* e) { return [e] { return QVariant(e->text()); }; };
    addStored(QStringLiteral("D1"), QStringLiteral("Толщина верхнего слоя земли, м:"), text(EditH), edit(EditH));
    addStored(QStringLiteral("T"), QStringLiteral("Глубина заложения сетки, м:"), text(EditTo), edit(EditTo));
    addStored(QStringLiteral("A"), QStringLiteral("Длина горизонтальной сетки, м:"), text(EditA), edit(EditA));
    addStored(QStringLiteral("B"), QStringLiteral("Ширина горизонтальной сетки, м:"), text(EditB), edit(EditB));
    addStored(QStringLiteral("Gor"), QStringLiteral("Количество продольных проводников, шт.:"), text(EditNa), edit(EditNa));
    addStored(QStringLiteral("Vert"), QStringLiteral("Количество поперечных проводников, шт.:"), text(EditNb), edit(EditNb));
    addStored(QStringLiteral("L"), QStringLiteral("Длина вертикального электрода, м:"), text(EditLv), edit(EditLv));
    addStored(QStringLiteral("S"), QStringLiteral("Количество вертикальных электродов, шт.:"), text(EditNv),
              [this](const QString& t) {
                  // A stored count is used when it was typed by hand; with the automatic count
                  // UpdateDerivedValues works it out from Na and Nb. As Nв is the last value
                  // restored, the derived fields and the hints are refreshed here, when the other
                  // inputs already have their new texts.
                  if (!chkAutoScoreNv->isChecked()) programWrite([this, t] { EditNv->setText(t); });
                  UpdateDerivedValues();
                  UpdateRanges();
              });
    // The captions and field names repeat those given to addStored, so a caption or key changed
    // there has to be changed in this list too.
    QStringList pairs = TwoLayerSoil::historyPairsOwnFields();
    for (const auto& [caption, field] :
         std::initializer_list<std::pair<QString, QString>>{{QStringLiteral("Толщина верхнего слоя земли, м:"), "D1"},
                                                            {QStringLiteral("Глубина заложения сетки, м:"), "T"},
                                                            {QStringLiteral("Длина горизонтальной сетки, м:"), "A"},
                                                            {QStringLiteral("Ширина горизонтальной сетки, м:"), "B"},
                                                            {QStringLiteral("Количество продольных проводников, шт.:"), "Gor"},
                                                            {QStringLiteral("Количество поперечных проводников, шт.:"), "Vert"},
                                                            {QStringLiteral("Длина вертикального электрода, м:"), "L"},
                                                            {QStringLiteral("Количество вертикальных электродов, шт.:"), "S"}})
        pairs << caption << field;
    setHistoryList(pairs);

    // Fitting: the soils, H, the grid, Lв and, typed by hand, Nв.
    soil->addFitParams();
    const QString up = QStringLiteral("начальное значение меньше конечного");
    addDynamicFitParam(
        [this](bool sweep) {
            // The offer is asked for each time it is needed, and this also notes whether a sweep
            // or an ordinary fitting is starting. FitSet reads sweeping_ to decide whether to move
            // the linked inputs.
            sweeping_ = sweep;
            // The starting direction depends on the soils as they are now: when the test holds, H
            // is offered from 5 down to 1, otherwise from 1 up to 5. The hint on the order of the
            // two ends is chosen to match.
            const bool down = soil->upperNotBetter();
            return FitOffer{sweep ? soil->thicknessSweepName() : f::HName,
                            down ? QStringLiteral("5") : QStringLiteral("1"),
                            down ? QStringLiteral("1") : QStringLiteral("5"),
                            QStringLiteral("0,1"),
                            QStringLiteral("double"),
                            QString(),
                            QString(),
                            down ? QStringLiteral("начальное значение больше конечного") : QStringLiteral("начальное значение меньше конечного"),
                            2,
                            QStringLiteral("H, м"),
                            QStringLiteral("H, м - толщина (мощность) верхнего слоя земли, м") + soil->ratioSuffix()};
        },
        EditH);
    addFitRangeField(EditH, 2, [this] { return soil->thicknessSweepName(); });
    // Declares a parameter whose offer is constant. It still uses the dynamic form, because the
    // callback has to set sweeping_ before the steps run. The offer is captured by value, since
    // the argument is a temporary.
    const auto param = [this](const FitOffer& o, QLineEdit* field) {
        addDynamicFitParam(
            [this, o](bool sweep) {
                sweeping_ = sweep;
                return o;
            },
            field);
        addFitRangeField(field, o.table, o.name);
    };
    param({f::AName, "10", "100", "1", "double", QString(), QString(), up, 2, "A, м", "A, м - длина горизонтальной сетки, м"}, EditA);
    param({f::BName, "10", "100", "1", "double", QString(), QString(), up, 2, "B, м", "B, м - ширина горизонтальной сетки, м"}, EditB);
    param({f::NaName, "2", "10", "1", "integer", "2", QString(), up, 3, "Na, шт.", "Na, шт. - количество продольных проводников, шт."},
          EditNa);
    param({f::NbName, "2", "10", "1", "integer", "2", QString(), up, 3, "Nb, шт.", "Nb, шт. - количество поперечных проводников, шт."},
          EditNb);
    param({f::LvName, "5", "20", "1", "double", "5", "20", up, 2, "Lв, м", "Lв, м - длина вертикального электрода, м"}, EditLv);
    // Nв is declared regardless of the automatic count; ButtonFrame1btnPodborClick takes this
    // offer out of the list when the count is automatic.
    param({f::NvName, "4", "100", "1", "integer", "4", QString(), up, 3, "Nв, шт.", "Nв, шт. - количество вертикальных электродов, шт."},
          EditNv);

    addSibling(QStringLiteral("popSet2_Frm"), QStringLiteral("Квадратная сетка с квадратными ячейками и вертикальными  электродами..."),
               QStringLiteral("TSet2_Frm"),
               QStringLiteral("Справочник по электробезопасности в электроустановках напряжением до 1000 В, 1988"));
    addSibling(QStringLiteral("popVertSetF"),
               QStringLiteral("Горизонтальная сетка с вертикальными электродами в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TVertSetF"), QStringLiteral("РД 153-34.3-35.125-99, 1999"));

    // Of the derived fields just р1/р2 depends on the soils, but the whole set is refreshed by the
    // one routine.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateDerivedValues(); };
    // Ties each field to the input it stands for, so that one handler serves all eight and knows
    // which value the user holds fixed.
    const std::vector<std::pair<QLineEdit*, set6::Input>> inputs{
        {EditH, set6::Input::H},   {EditTo, set6::Input::To}, {EditA, set6::Input::A}, {EditB, set6::Input::B},
        {EditNa, set6::Input::Na}, {EditNb, set6::Input::Nb}, {EditLv, set6::Input::Lv}, {EditNv, set6::Input::Nv}};
    // The captures are written as e = e and in = in because C++17 does not let a lambda capture a
    // structured binding by its bare name.
    for (const auto& [e, in] : inputs)
        connect(e, &QLineEdit::textChanged, this, [this, e = e, in = in] { userChange(e, in); });
    connect(chkAutoScoreNv, &QCheckBox::clicked, this, [this] { chkAutoScoreNvClick(); });
    // The method changes none of the derived inputs, so a new calculation and the state of the
    // buttons are enough here.
    connect(rdgScorePe, &TRadioGroup::clicked, this, [this] {
        AutoStep();
        UpdateButtons();
    });
    connect(btnModel, &QPushButton::clicked, this, [this] { btnModelClick(); });
    connect(btnUpr_dop, &QPushButton::clicked, this, [this] { btnUpr_dopClick(); });
    // Brings the Nв field, its button, the derived values and the hints in line with the check
    // box, which was ticked before its signal was connected.
    chkAutoScoreNvClick();
    resize(1300, 700);
}

// Any index but 1 counts as the table, including the -1 of a group with nothing selected.
bool TSet6_Frm::tableMethod() const { return rdgScorePe->itemIndex() != 1; }

// Runs a write during which userChange returns at once. It is a counter and not a flag, so a write
// nested in another does not end the protection of the outer one.
void TSet6_Frm::programWrite(const std::function<void()>& write)
{
    ++programWrite_;
    write();
    --programWrite_;
}

// Gives both counts, or returns false and leaves the arguments as they were. DrawSchemeViews
// relies on this: its starting values of 2 stay in force when a field is empty or wrong.
bool TSet6_Frm::counts(int& na, int& nb) const
{
    if (!CheckPositiveInteger(EditNa, QString(), false) || !CheckPositiveInteger(EditNb, QString(), false)) return false;
    na = int(FieldNumber(EditNa));
    nb = int(FieldNumber(EditNb));
    return true;
}

// Recomputes the read-only fields from the texts of the inputs. The order matters: S is written
// before Тотн. reads it, and the automatic Nв before c is divided by it. A value that lacks a
// valid input is emptied, so no old number stays beside new inputs. The whole runs inside
// programWrite because it can also write EditNv, which is an input.
void TSet6_Frm::UpdateDerivedValues()
{
    namespace f = set6form;
    // The check takes a plain pointer, hence the cast; it is called with an empty name and false.
    const auto positive = [](const QLineEdit* e) { return CheckPositiveFloat(const_cast<QLineEdit*>(e), QString(), false); };
    programWrite([&] {
        if (positive(pFrame->EditRo) && positive(pFrame1->EditRo))
            EditP1_P2->setText(f::g(num::round(FieldNumber(pFrame->EditRo) / FieldNumber(pFrame1->EditRo), 3)));
        else EditP1_P2->clear();
        int na = 0, nb = 0;
        if (positive(EditA) && positive(EditB) && counts(na, nb)) {
            const double a = FieldNumber(EditA), b = FieldNumber(EditB);
            // With the starting values, A = B = 20 and Na = Nb = 5, Lг is 5*20 + 5*20 = 200 and S
            // is 400.
            EditLg->setText(f::g(f::r3(na * a + nb * b)));
            EditS->setText(f::g(f::r3(a * b)));
            if (chkAutoScoreNv->isChecked()) EditNv->setText(num::general(set6::RodCount(na, nb)));
            // A count of 1 forms no cell: the cell sizes stay empty and the check names it.
            EditCellA->setText(nb > 1 ? f::g(f::r3(a / (nb - 1))) : QString());
            // The Na conductors run along A and lie one beside another across B, so they cut B
            // into Na - 1 cells, and the Nb conductors cut A into Nb - 1. With 5 conductors and 20
            // m the cell is 20/4 = 5 m.
            EditCellB->setText(na > 1 ? f::g(f::r3(b / (na - 1))) : QString());
            EditCellGor->setText(QString::number(nb - 1));
            EditCellVert->setText(QString::number(na - 1));
            if (CheckPositiveInteger(EditNv, QString(), false)) {
                const double nv = FieldNumber(EditNv);
                // The rods stand along the perimeter, so their mean spacing is the perimeter over
                // their number: 2*(20+20)/16 = 5 m.
                EditC->setText(f::g(f::r3(2 * (a + b) / nv)));
                // The quotient starts again from the unrounded spacing and is rounded once, to 5
                // decimals; dividing the 3-decimal text of EditC would add a second rounding.
                EditC_Lv->setText(positive(EditLv) ? f::g(num::round(2 * (a + b) / nv / FieldNumber(EditLv), 5)) : QString());
            } else {
                EditC->clear();
                EditC_Lv->clear();
            }
        } else {
            for (QLineEdit* e : {EditLg, EditS, EditNv, EditCellA, EditCellB, EditCellGor, EditCellVert, EditC, EditC_Lv})
                e->clear();
        }
        // S is empty when the grid is not valid, so this one test on EditS also covers A, B, Na
        // and Nb and keeps the root away from zero.
        if (positive(EditLv) && positive(EditTo) && positive(EditS)) {
            const double lv = FieldNumber(EditLv), to = FieldNumber(EditTo);
            // With Lв 5, To 0,7 and S 400 this is 5,7/20 = 0,285; with H 2 the next value is (2 -
            // 0,7)/5 = 0,26.
            EditTotn->setText(f::g(num::round((lv + to) / std::sqrt(FieldNumber(EditS)), 4)));
            EditH_To_Lv->setText(positive(EditH) ? f::g(num::round((FieldNumber(EditH) - to) / lv, 4)) : QString());
        } else {
            EditTotn->clear();
            EditH_To_Lv->clear();
        }
    });
}

// Writes beside each input the range it may take while the others stay as they are. A hint needs
// the inputs it is worked out from but not its own field, so an emptied field still shows what can
// be typed into it.
void TSet6_Frm::UpdateRanges()
{
    const auto ok = [](QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); };
    const double h = FieldNumber(EditH), to = FieldNumber(EditTo), a = FieldNumber(EditA), b = FieldNumber(EditB),
                 na = FieldNumber(EditNa), nb = FieldNumber(EditNb), lv = FieldNumber(EditLv);
    // A missing or wrong number of rods goes on as 0, so the hints that do not need Nв are still
    // shown.
    const double nv = CheckPositiveInteger(EditNv, QString(), false) ? FieldNumber(EditNv) : 0;
    const bool automatic = chkAutoScoreNv->isChecked();
    // Each hint for the others as they stand; one the checks would refuse anyway leaves the
    // bounds of the conditions unrounded.
    const set6::Values v{h, to, a, b, na, nb, lv, nv};
    lblRangeH->setText(ok(EditTo) && ok(EditLv) ? set6::RangeH(v, automatic) : QString());
    lblRangeTo->setText(ok(EditH) && ok(EditA) && ok(EditB) && ok(EditLv) ? set6::RangeTo(v, automatic) : QString());
    lblRangeA->setText(ok(EditLv) && ok(EditTo) && ok(EditB) && ok(EditNb) ? set6::RangeA(v, automatic) : QString());
    lblRangeB->setText(ok(EditLv) && ok(EditTo) && ok(EditA) && ok(EditNa) ? set6::RangeB(v, automatic) : QString());
    lblRangeNa->setText(ok(EditA) && ok(EditB) && ok(EditNb) && ok(EditLv) ? set6::RangeNa(v, automatic) : QString());
    lblRangeNb->setText(ok(EditA) && ok(EditB) && ok(EditNa) && ok(EditLv) ? set6::RangeNb(v, automatic) : QString());
    // S is a product and not an input; its range follows from Lв and To through the limit on
    // Тотн., so these two are enough.
    lblRangeS->setText(ok(EditLv) && ok(EditTo) ? set6::RangeS(lv, to) : QString());
    lblRangeLv->setText(ok(EditH) && ok(EditTo) && ok(EditA) && ok(EditB) ? set6::RangeLv(v, automatic) : QString());
    lblRangeNv->setText(ok(EditA) && ok(EditB) && ok(EditLv) ? set6::RangeNv(v) : QString());
}

void TSet6_Frm::ActivateFields()
{
    // The page with the table is filled when the data module and its table exist; without them the
    // form still opens, and the two refreshes below run in both cases.
    if (DbTable* t = DataModule1 ? DataModule1->tblHorSetVert : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
        dlg::Column p(QStringLiteral("P1_P2"), QStringLiteral("p1/p2"));
        // The pick lists hold the grid points of the table's arguments, written with the decimal
        // comma and cut at the spaces, so a value must not contain a space.
        p.pickList = QStringLiteral("0,125 0,25 0,5 1 2 5 10").split(u' ');
        dlg::Column c(QStringLiteral("A_Lv"), QStringLiteral("c/Lв"));
        c.pickList = QStringLiteral("1 2 4").split(u' ');
        dlg::Column h(QStringLiteral("H_T_Lv"), QStringLiteral("(H-Tо)/Lв"));
        h.pickList = QStringLiteral("0,025 0,05 0,1 0,2 0,4 0,8 0,95").split(u' ');
        dlg::setColumns(DBGrid1, {p, c, h, dlg::Column(QStringLiteral("Pe_P2"), QStringLiteral("рэ/р2"))});
    }
    UpdateDerivedValues();
    UpdateRanges();
}

// Filled by position: the order here has to follow the members of set6::Values, as the braces
// carry no names.
set6::Values TSet6_Frm::values() const
{
    return {FieldNumber(EditH), FieldNumber(EditTo), FieldNumber(EditA), FieldNumber(EditB),
            FieldNumber(EditNa), FieldNumber(EditNb), FieldNumber(EditLv), FieldNumber(EditNv)};
}

// Puts linked values back into the fields, except the one the user is typing in: rewriting it
// would move the cursor and turn a half-typed "0," into something else.
void TSet6_Frm::writeValues(const set6::Values& v, set6::Input changed)
{
    using I = set6::Input;
    programWrite([&] {
        const auto put = [](QLineEdit* e, double x) { e->setText(num::general(x)); };
        if (changed != I::H) put(EditH, v.h);
        if (changed != I::To) put(EditTo, v.to);
        if (changed != I::A) put(EditA, v.a);
        if (changed != I::B) put(EditB, v.b);
        // Counts are rounded because the values travel as doubles and the field accepts whole
        // numbers.
        if (changed != I::Na) put(EditNa, std::round(v.na));
        if (changed != I::Nb) put(EditNb, std::round(v.nb));
        if (changed != I::Lv) put(EditLv, v.lv);
        // An automatic count is left to UpdateDerivedValues, which takes it from Na and Nb.
        if (changed != I::Nv && !chkAutoScoreNv->isChecked()) put(EditNv, std::round(v.nv));
    });
}

// A change counts as the user's while the edit or one of its spin buttons has the focus.
void TSet6_Frm::userChange(QWidget* field, set6::Input input)
{
    // The first test stops the chain: writing the linked fields emits textChanged for each of
    // them, and without it every such write would come back here as a new change.
    if (programWrite_ > 0 || !HasInputFocus(field)) return;
    if (ButtonFrame1->btnLinkParam->isChecked()) {
        // Lists the fields whose numbers the linking reads for the edited input. The full set is
        // the default; H, the conductor counts and Nв need fewer, so an empty field that plays no
        // part does not switch the linking off.
        QList<QLineEdit*> needed{EditH, EditTo, EditA, EditB, EditLv, EditNa, EditNb, EditNv};
        if (input == set6::Input::H) needed = {EditH, EditTo, EditLv, EditA, EditB};
        else if (input == set6::Input::Na || input == set6::Input::Nb) needed = {EditA, EditB, EditLv, EditNa, EditNb};
        else if (input == set6::Input::Nv) needed = {EditA, EditB, EditLv, EditNv};
        // With the automatic count a change of Nв is not the user's to link, so nothing else is
        // moved by it.
        bool valid = !(input == set6::Input::Nv && chkAutoScoreNv->isChecked());
        for (QLineEdit* e : needed) valid = valid && CheckPositiveFloat(e, QString(), false);
        if (valid) {
            // The values are read from the fields, adjusted around the edited input and written
            // back without it. Derived fields and hints are refreshed after that, since
            // writeValues does not set off userChange.
            writeValues(set6::Link(input, values(), chkAutoScoreNv->isChecked()), input);
            UpdateDerivedValues();
            UpdateRanges();
        }
    }
    // Runs also when linking is off or a needed field is invalid. The derived fields must be
    // current before AutoStep, because the calculation reads them.
    UpdateDerivedValues();
    AutoStep();
    UpdateButtons();
    UpdateRanges();
}

// Applies the state of the check box. It is called on a click, and by hand wherever the program
// sets the box, because setChecked() does not emit clicked().
void TSet6_Frm::chkAutoScoreNvClick()
{
    const bool automatic = chkAutoScoreNv->isChecked();
    // Switching to automatic replaces Nв at once; switching back leaves the last count in the
    // field as a starting point for typing.
    if (automatic) UpdateDerivedValues();
    EditNv->setEnabled(!automatic);
    btnNv1->setVisible(!automatic);
    QPalette pal = EditNv->palette();
    // The field takes the colour of a button while it is locked and the green of an input when it
    // can be typed in.
    pal.setColor(QPalette::Base, automatic ? palette().color(QPalette::Button) : QColor(0xC0, 0xDC, 0xC0));
    EditNv->setPalette(pal);
    UpdateRanges();
    // A calculation started in the middle of a program write would read inputs that are only
    // partly replaced.
    if (programWrite_ == 0) AutoStep();
    UpdateButtons();
}

// Calculates from the fields and shows the result. Returns false, with shown_ left as it was, when
// the method refuses; the message is then already on the screen.
bool TSet6_Frm::Compute()
{
    // The rounded derived fields are the inputs of the method, so they are refreshed first; R can
    // then be checked by hand from the numbers on the form.
    UpdateDerivedValues();
    set6::Inputs in;
    // The uncorrected resistivity goes in with its coefficient beside it; passing the corrected
    // one would apply the coefficient twice.
    in.ro01 = pFrame->GetRo0();
    in.k1 = FieldNumber(pFrame->EditPKV);
    in.ro02 = pFrame1->GetRo0();
    in.k2 = FieldNumber(pFrame1->EditPKV);
    in.h = FieldNumber(EditH);
    in.to = FieldNumber(EditTo);
    in.s = FieldNumber(EditS);
    in.lg = FieldNumber(EditLg);
    in.lv = FieldNumber(EditLv);
    in.nv = FieldNumber(EditNv);
    in.c = FieldNumber(EditC);
    in.totn = FieldNumber(EditTotn);
    in.table = tableMethod();
    const set6::Result r = set6::Compute(in);
    if (!r.ok()) {
        // A refusal comes in two kinds: a quantity that turned out to be zero, whose name is put
        // into the common sentence on zero values, or a complete message of the method.
        msg::error(r.zero.isEmpty() ? r.problem : ZeroRefusal(r.zero));
        return false;
    }
    // R is written before showOrder, which puts the text of EditVS1 into the calculation line. In
    // the other order the line would end with the previous result.
    EditVS1->setText(num::general(r.r));
    showOrder(r.pe, in.totn);
    // Kept for the report, which takes ρэ/ρ2 and the exponent D from here.
    shown_ = r;
    return true;
}

// Shows ρэ and the line with the order of calculation. The line is made from the texts of the
// fields, so EditPe is set first and EditVS1 must already hold the new R; Compute and FitWriteBack
// both see to that.
void TSet6_Frm::showOrder(double pe, double totn)
{
    EditPe->setText(num::general(pe));
    EditRaschet->setText(gridvert::OrderLine(totn, EditTotn->text(), EditPe->text(), EditS->text(), EditLg->text(),
                                             EditNv->text(), EditLv->text(), EditVS1->text()));
}

void TSet6_Frm::ClearResultExtra() { EditRaschet->clear(); }

void TSet6_Frm::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisible()); }

void TSet6_Frm::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

// --- model and touch voltage ------------------------------------------------------------------

void TSet6_Frm::btnModelClick()
{
    const std::optional<zu::ModelTexts> m = zu::ShowCreateZU(zu::kModeGridElectrodes);
    // No value means the dialog gave no model, and the form is left as it was.
    if (!m) return;
    // The model gives the number of cells along a side; the conductors are one more, so 4 cells
    // make 5 conductors. The same count and the same side length go to both directions, which
    // makes the grid square.
    const QString cells = QString::number(int(num::parseOr(m->M, 0)) + 1);
    programWrite([&] {
        EditA->setText(m->RootS);
        EditB->setText(m->RootS);
        EditNa->setText(cells);
        EditNb->setText(cells);
        EditLv->setText(m->LvSr);
        chkAutoScoreNv->setChecked(false);
    });
    // Called because setChecked() inside the write did not emit clicked(); it frees the Nв field
    // and shows its button.
    chkAutoScoreNvClick();
    // Nв is written once the count is manual. With the automatic count still on, the next
    // UpdateDerivedValues would replace it by the count taken from the conductors.
    programWrite([&] { EditNv->setText(m->Nv); });
    UpdateDerivedValues();
    UpdateRanges();
    // The writes above did not reach userChange, so the calculation is started here, after the
    // derived values and hints have been refreshed.
    Calculate(true);
}

void TSet6_Frm::btnUpr_dopClick()
{
    // The dialog is a shared instance that may still hold the texts of an earlier call, so its
    // fields are filled before it is shown. It gets the corrected resistivities, the ones R was
    // calculated with.
    TUpr_dopF* d = TUpr_dopF::instance();
    d->MemoTipElectro->setPlainText(frmEU1->EditTip->text());
    d->EditH_->setText(EditH->text());
    d->EditP1_->setText(pFrame->EditRo->text());
    d->EditP2_->setText(pFrame1->EditRo->text());
    d->EditLg_->setText(EditLg->text());
    d->EditLv_->setText(EditLv->text());
    d->EditC_->setText(EditC->text());
    d->EditS_->setText(EditS->text());
    d->EditP1_P2_->setText(EditP1_P2->text());
    d->EditRz->setText(EditVS1->text());
    d->exec();
}

// --- fitting ----------------------------------------------------------------------------------

void TSet6_Frm::ButtonFrame1btnPodborClick()
{
    FitHost host = fitHost();
    // An automatic count is derived again in each step, so values tried for Nв would be
    // overwritten; its offer is taken out of this run's copy of the list.
    if (chkAutoScoreNv->isChecked())
        std::erase_if(host.offers, [](const FitOffer& o) { return o.name == set6form::NvName; });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

// Copies the form into the fit_ members. The steps change and read these copies, and the input
// fields keep their texts until FitWriteBack.
void TSet6_Frm::FitStart()
{
    fit_ = values();
    const TwoLayerSoil::Values s = soil->values();
    // The entered resistivities and their coefficients are kept apart, because either can be a
    // fitting parameter; their products are formed when needed.
    fitRo01_ = pFrame->GetRo0();
    fitK1_ = s.k1;
    fitRo02_ = pFrame1->GetRo0();
    fitK2_ = s.k2;
    fitRo1_ = s.ro1;
    fitRo2_ = s.ro2;
    fitPe_ = FieldNumber(EditPe);
    fitS_ = FieldNumber(EditS);
    fitLg_ = FieldNumber(EditLg);
    fitC_ = FieldNumber(EditC);
    fitTotn_ = FieldNumber(EditTotn);
}

// Puts one tried value into the copies. Soil names are handled first and end the call, as they
// move no grid input. For the others the automatic count is renewed and, in a sweep with linking
// switched on, the remaining inputs are adjusted around the swept one.
void TSet6_Frm::FitSet(const QString& name, double value)
{
    namespace f = set6form;
    using I = set6::Input;
    // Filled by position with each layer's entered value, coefficient and product in turn. The
    // products are not copied back after a change; FitCompute takes them from the result of the
    // step.
    TwoLayerSoil::Values s{fitRo01_, fitK1_, fitRo1_, fitRo02_, fitK2_, fitRo2_};
    if (TwoLayerSoil::setValue(s, name, value)) {
        fitRo01_ = s.ro01;
        fitK1_ = s.k1;
        fitRo02_ = s.ro02;
        fitK2_ = s.k2;
        return;
    }
    // Stays empty when the name matches none of the grid inputs, and then no linking is done.
    std::optional<I> input;
    // H is matched by the beginning of the name because a sweep offers it under
    // thicknessSweepName() and a fitting under HName itself. The comma joins both assignments into
    // the one statement of the if.
    if (name.startsWith(f::HName)) fit_.h = value, input = I::H;
    else if (name == f::AName) fit_.a = value, input = I::A;
    else if (name == f::BName) fit_.b = value, input = I::B;
    else if (name == f::NaName) fit_.na = std::round(value), input = I::Na;
    else if (name == f::NbName) fit_.nb = std::round(value), input = I::Nb;
    else if (name == f::LvName) fit_.lv = value, input = I::Lv;
    else if (name == f::NvName) fit_.nv = std::round(value), input = I::Nv;
    // The count of rods the form derives follows the conductors before the checks read it.
    const bool automatic = chkAutoScoreNv->isChecked();
    if (automatic) fit_.nv = set6::RodCount(fit_.na, fit_.nb);
    // A sweep keeps the inputs linked as the edits do; multi-parameter fitting does not.
    if (!input || !sweeping_ || !ButtonFrame1->btnLinkParam->isChecked()) return;
    // The limits are applied to a copy, one after another, and each reads what the earlier ones
    // have already changed, so their order affects the outcome.
    set6::Values v = fit_;
    if (*input == I::A) {
        // The sweep of A leaves out the cell rule of Na that a typed A applies.
        v.to = set6::LimitToByTotn(v);
        // B is limited by the area first, and the spacing rule gets that limited value in place of
        // v.b; the other members are passed as they stand after To was adjusted.
        v.b = set6::LimitBBySpacing({v.h, v.to, v.a, set6::LimitBByArea(v), v.na, v.nb, v.lv, v.nv});
        v.na = set6::LimitNaBySpacing(v);
        v.nb = set6::LimitNbByCell(v);
        v.nb = set6::LimitNbBySpacing(v);
        v.lv = set6::LimitLvBySpacing(v);
        v.lv = set6::LimitLvByTotn(v);
        if (!automatic) v.nv = set6::LimitNvBySpacing(v);
    } else if (*input == I::H) {
        // To is fitted to the new H first, because the limit of Lв depends on the difference of H
        // and To.
        v.to = set6::LimitToByH(v);
        v.lv = set6::LimitLvByH(v);
    } else {
        v = set6::Link(*input, v, automatic);
    }
    fit_ = v;
    // The linking may have changed Na or Nb, so the automatic count is taken again from the final
    // numbers.
    if (automatic) fit_.nv = set6::RodCount(fit_.na, fit_.nb);
}

// Evaluates one step on the copies, with the same roundings as the derived fields of the form, so
// a fitted result agrees with what the form would calculate from the same inputs. The return value
// tells apart a result, a broken condition, a refusal with its text and a missing table value.
FitStep TSet6_Frm::FitCompute()
{
    namespace f = set6form;
    // A reference and not a copy: the automatic count written to fit_.nv a few lines down is seen
    // through v as well.
    const set6::Values& v = fit_;
    fitLg_ = f::r3(v.na * v.a + v.nb * v.b);
    fitS_ = f::r3(v.a * v.b);
    if (chkAutoScoreNv->isChecked()) fit_.nv = set6::RodCount(v.na, v.nb);
    // Has to come before the divisions: one conductor would make the cell size divide by zero, and
    // no rods the spacing.
    if (v.na < 2 || v.nb < 2 || v.nv <= 0 || v.lv <= 0) return FitStep::violated();
    // The area can be zero even with positive sides, because it is rounded to 3 decimals:
    // 0,01*0,01 = 0,0001 becomes 0. The relative depth divides by its root.
    if (fitS_ <= 0) return FitStep::violated(ZeroRefusal(QStringLiteral("значение площади горизонтальной сетки S")));
    // The same crossing as in the form: A is divided by the cells between the Nb conductors, B by
    // those between the Na conductors.
    const double a = f::r3(v.a / (v.nb - 1)), b = f::r3(v.b / (v.na - 1));
    fitC_ = f::r3(2 * (v.a + v.b) / v.nv);
    fitTotn_ = num::round((v.lv + v.to) / std::sqrt(fitS_), 4);
    // Each layer enters with its correction applied; with 100*1,2 over 300*1 the ratio is 0,4.
    const double ratio = fitRo01_ * fitK1_ / (fitRo02_ * fitK2_);
    if (QString refused = f::DerivedRefusal(tableMethod(), ratio, v.to, a, b, v.lv, fitC_, v.h, fitTotn_); !refused.isEmpty())
        return FitStep::refused(std::move(refused));
    // Filled by position, so the sequence has to follow the members of set6::Inputs; Compute of
    // the form sets the same members by name.
    set6::Inputs in{fitRo01_, fitK1_, fitRo02_, fitK2_, v.h, v.to, fitS_, fitLg_, v.lv, v.nv, fitC_, fitTotn_, tableMethod()};
    const set6::Result r = set6::Compute(in);
    if (!r.zero.isEmpty()) return FitStep::violated(ZeroRefusal(r.zero));
    if (!r.ok()) return FitStep::missing(r.problem);  // no table cell: never a success
    // Reached after a successful step, so these members hold the last result that exists;
    // FitWriteBack shows them.
    fitRo1_ = r.ro1;
    fitRo2_ = r.ro2;
    fitPe_ = r.pe;
    fitShown_ = r;
    return FitStep::result(r.r);
}

// Everything is written with automatic mode released, then the result of the last step is
// shown: no calculation runs on half-written inputs.
void TSet6_Frm::FitWriteBack(const FitOutcome& outcome)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    // The products are formed anew from the entered value and the coefficient, because fitRo1_ and
    // fitRo2_ date from the last successful step and may not belong to the values being written.
    soil->writeBack({fitRo01_, fitK1_, num::round(fitRo01_ * fitK1_, 5), fitRo02_, fitK2_, num::round(fitRo02_ * fitK2_, 5)});
    programWrite([this] {
        const auto put = [](QLineEdit* e, double x) { e->setText(num::general(x)); };
        put(EditH, fit_.h);
        put(EditTo, fit_.to);
        put(EditA, fit_.a);
        put(EditB, fit_.b);
        put(EditNa, std::round(fit_.na));
        put(EditNb, std::round(fit_.nb));
        put(EditLv, fit_.lv);
        put(EditNv, std::round(fit_.nv));
    });
    // The writes above are ignored by userChange, so the derived fields and the hints are
    // refreshed by hand. With the automatic count this also takes Nв from the conductors again.
    UpdateDerivedValues();
    UpdateRanges();
    autoScore->setChecked(wasDown);
    // After a broken condition or a run without a single evaluation no R belongs to the inputs
    // just written, so the old one is removed.
    if (outcome.violated || outcome.evaluations == 0) {
        ClearResult();
        return;
    }
    // R goes first because showOrder reads its field. ρэ, the relative depth and the result for
    // the report come from the fitting members, not from a new calculation.
    EditVS1->setText(num::general(outcome.r));
    showOrder(fitPe_, fitTotn_);
    shown_ = fitShown_;
}

// Lists the inputs that linking can move while the named one is swept; their values stand beside
// it in the table of results. Each column reads fit_ when it is asked, so it gives the state of
// the step just calculated.
std::vector<FitHost::SweepColumn> TSet6_Frm::SweepColumns(const QString& name)
{
    namespace f = set6form;
    // The getter is used twice, wrapped into text for the table and as the bare number. It is
    // captured by value, because the column outlives this call.
    const auto col = [](const char* title, const char* legend, std::function<double()> v, QLineEdit* field) {
        return FitHost::SweepColumn{QString::fromUtf8(title), QString::fromUtf8(legend), [v] { return num::general(v()); }, field, v};
    };
    const auto to = col("То, м", "То, м - глубина заложения горизонтальной сетки, м", [this] { return fit_.to; }, EditTo);
    const auto lv = col("Lв, м", "Lв, м - длина вертикального электрода, м", [this] { return fit_.lv; }, EditLv);
    const auto a = col("A, м", "A, м - длина горизонтальной сетки, м", [this] { return fit_.a; }, EditA);
    const auto b = col("B, м", "B, м - ширина горизонтальной сетки, м", [this] { return fit_.b; }, EditB);
    const auto na = col("Na, шт.", "Na, шт. - количество продольных проводников, шт.", [this] { return fit_.na; }, EditNa);
    const auto nb = col("Nb, шт.", "Nb, шт. - количество поперечных проводников, шт.", [this] { return fit_.nb; }, EditNb);
    const auto nv = col("Nв, шт.", "Nв, шт. - количество вертикальных электродов, шт.", [this] { return fit_.nv; }, EditNv);
    const auto h = col("H, м", "H, м - толщина (мощность) верхнего слоя земли, м", [this] { return fit_.h; }, EditH);
    // To and Lв are the two inputs that the H branch of FitSet adjusts; the list has to follow
    // that branch.
    if (name.startsWith(f::HName)) return {to, lv};
    if (name == f::AName) return {to, b, na, nb, lv, nv};
    if (name == f::BName) return {to, a, na, nb, lv, nv};
    if (name == f::NaName) return {b, nb};
    if (name == f::NbName) return {a, na};
    if (name == f::LvName) return {h, to, a, b, na, nb, nv};
    if (name == f::NvName) return {lv, a, b};
    // Other names, such as those of the soils, move no grid input and get no extra columns.
    return {};
}

// --- reports and formula pictures --------------------------------------------------------------

void TSet6_Frm::DrawFormulaC(draw::Bitmap& bm)
{
    // The pattern shared by the formula methods: prepare the bitmap, take the middle as the centre
    // line, draw from x = 10 while each call moves x on, then cut the width to the end of the
    // drawing plus the same margin of 10.
    set6form::startFormula(bm, QStringLiteral("R = "));
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("c = "), x);
    DrawFraction(bm, y, QStringLiteral("2*(A+B)"), QStringLiteral("Nв"), x);
    DrawCenteredText(bm, y, QStringLiteral(", м."), x);
    bm.setSize(x + 10, bm.height());
}

void TSet6_Frm::DrawFormulaTotn(draw::Bitmap& bm)
{
    set6form::startFormula(bm, QStringLiteral("R = "));
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("Тотн. = "), x);
    // The root is shown as a power. In "S1/2" the characters 2 to 4 are raised; the numerator
    // needs no marks.
    DrawFormulaFraction(bm, y, QStringLiteral("Lв+То"), QStringLiteral("S1/2"), {}, set6form::superFrom(2), x);
    DrawCenteredText(bm, y, QStringLiteral(","), x);
    bm.setSize(x + 10, bm.height());
}

// The exponent D for ρ1/ρ2 below 1, the same picture the report draws with letters for that range.
void TSet6_Frm::DrawFormulaD_P1Less(draw::Bitmap& bm)
{
    set6form::startFormula(bm, QStringLiteral("R = "));
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("D = 0,19*(1+Lg"), x);
    DrawFraction(bm, y, QStringLiteral("4,8*H"), QStringLiteral("Lв"), x);
    DrawCenteredText(bm, y, QStringLiteral(");"), x);
    bm.setSize(x + 10, bm.height());
}

// The exponent D for ρ1/ρ2 from 1 upwards, where it depends on both (H-To)/Lв and c/Lв.
void TSet6_Frm::DrawFormulaD_P1Greater(draw::Bitmap& bm)
{
    set6form::startFormula(bm, QStringLiteral("R = "));
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("D = 0,43*"), x);
    DrawFraction(bm, y, QStringLiteral("H-To"), QStringLiteral("Lв"), x);
    DrawCenteredText(bm, y, QStringLiteral(" + 0,27*Lg"), x);
    DrawFraction(bm, y, QStringLiteral("c"), QStringLiteral("Lв"), x);
    DrawCenteredText(bm, y, QStringLiteral(";"), x);
    bm.setSize(x + 10, bm.height());
}

void TSet6_Frm::DrawFormulaPekv(draw::Bitmap& bm)
{
    set6form::startFormula(bm, QStringLiteral("rЭ = "));
    const int y = bm.height() / 2;
    int x = 10;
    FormulaMarks head = set6form::rhoWithIndex(1);
    // In "rЭ = r2*(" the second r is character 6 and its index character 7, counted from 1; the
    // marks for the first pair are already in head.
    formula::mark(head, 6, QStringLiteral("Symbol"));
    formula::mark(head, 7, QStringLiteral("Sub"));
    DrawCenteredFormulaText(bm, y, QStringLiteral("rЭ = r2*("), head, x);
    DrawFormulaFraction(bm, y, QStringLiteral("r1"), QStringLiteral("r2"), set6form::rhoWithIndex(), set6form::rhoWithIndex(), x);
    FormulaMarks tail;
    // The exponent D follows the closing bracket, so it is character 2 of this piece.
    formula::mark(tail, 2, QStringLiteral("Super"));
    DrawCenteredFormulaText(bm, y, QStringLiteral(")D, Ом м,"), tail, x);
    bm.setSize(x + 10, bm.height());
}

void TSet6_Frm::DrawFormulaR(draw::Bitmap& bm)
{
    set6form::startFormula(bm, QStringLiteral("R = "));
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = K*"), x);
    // Numerator and denominator have separate marks: rЭ becomes ρ with its index, and S gets its
    // raised 1/2. In the second fraction the denominator is plain text and gets an empty set.
    DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("S1/2"), set6form::rhoWithIndex(), set6form::superFrom(2), x);
    DrawCenteredText(bm, y, QStringLiteral(" + "), x);
    DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("Lг+Nв*Lв"), set6form::rhoWithIndex(), {}, x);
    DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    bm.setSize(x + 10, bm.height());
}

// --- scheme -----------------------------------------------------------------------------------

std::vector<draw::Bitmap> TSet6_Frm::DrawSchemeViews(int scale)
{
    // These values stay when a count is not valid, so the scheme is still drawn, with a single
    // cell in each direction.
    int na = 2, nb = 2;
    counts(na, nb);
    gridscheme::Device d;
    d.to = FieldNumber(EditTo);
    // There is one cell fewer than conductors, and at least one, which also keeps the two
    // divisions below from dividing by zero. The Nb conductors divide the length A, the Na
    // conductors the width B.
    d.nx = std::max(nb - 1, 1);
    d.ny = std::max(na - 1, 1);
    d.a = FieldNumber(EditA) / d.nx;
    d.b = FieldNumber(EditB) / d.ny;
    d.lv = FieldNumber(EditLv);
    d.nv = int(FieldNumber(EditNv));
    d.automatic = chkAutoScoreNv->isChecked();
    d.soil = pFrame->ComboGrunt->currentText();
    const double h = FieldNumber(EditH);
    const QString upper = TwoSoilPages::schemeLabel(pFrame), lower = TwoSoilPages::schemeLabel(pFrame1);
    const QString lowerSoil = pFrame1->ComboGrunt->currentText();
    gridscheme::HandSoil hand;
    hand.boundary = h;
    // The part of a rod below the layer boundary: with Lв 5, To 0,7 and H 2 it is 3,7 m. A rod
    // that ends within the upper layer gives a negative difference, which becomes 0.
    hand.lowerPart = std::max(0.0, num::round(d.lv + d.to - h, 3));
    {
        // A small bitmap used just for measuring: the width of a text depends on the scheme font,
        // and the real picture is created later, with this margin already in its size. The wider
        // of the two resistivity labels decides, so neither runs into the drawing.
        draw::Bitmap probe(10, 10);
        draw::SetSchemeFont(probe);
        hand.margin = std::max(draw::textWidth(probe, upper + QStringLiteral(" Ом м")),
                               draw::textWidth(probe, lower + QStringLiteral(" Ом м")))
                      + 37;
    }
    const int depthPx = draw::MetersToPixels(scale, d.to) + draw::MetersToPixels(scale, d.lv);
    // Draws the ground for a view whose width is passed in. It captures the local variables by
    // reference, so it may be called during drawViews but must not be kept after this method
    // returns.
    hand.draw = [&](draw::Bitmap& bm, int drawnPx) {
        // The height takes 30 pixels above the ground surface, the depth of the grid and the rods,
        // and 80 below their ends.
        bm = draw::Bitmap(hand.margin + drawnPx + 100, 30 + depthPx + 80);
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawTwoLayerSoil(bm, d.soil, upper, lowerSoil, lower, h, hand.margin, 30, hand.margin + drawnPx + 50, scale);
    };
    return gridscheme::drawViews(
        d, scale,
        [&](draw::Bitmap& bm, int count, double spacing, double length, int& margin, int& px, bool& broken) {
            // The section is drawn with both layers. Its part of the rod below the boundary is
            // limited at 0 in the same way as hand.lowerPart.
            draw::DrawRowSectionTwoLayer(bm, d.soil, upper, lowerSoil, lower, d.to, length, 0, d.lv, 0, spacing, h,
                                         std::max(0.0, d.to + d.lv - h), count, scale, margin, px, false, broken);
        },
        hand);
}

// Gives the first view alone, for callers that take one picture; it requires DrawSchemeViews to
// return at least one.
draw::Bitmap TSet6_Frm::DrawScheme(int scale) { return DrawSchemeViews(scale).front(); }

void TSet6_Frm::ButtonFrame1btnViewSchemaClick()
{
    gridscheme::showViews(DrawSchemeViews(ButtonFrame1->scale()), windowTitle(), ButtonFrame1->cmbScale->currentText());
}

namespace grids {

// Makes the form and its formula pictures available by name. The names are plain strings looked up
// at run time, so the compiler does not notice when one of them stops matching the method or the
// text that refers to it.
void registerSet6Form()
{
    app::bindForm(QStringLiteral("TSet6_Frm"), [] { return new TSet6_Frm; });
    grids::bindDrawers(QStringLiteral("TSet6_Frm"),
                       {{"DrawFormulaC", &TSet6_Frm::DrawFormulaC},
                        {"DrawFormulaTotn", &TSet6_Frm::DrawFormulaTotn},
                        {"DrawFormulaD_P1Less", &TSet6_Frm::DrawFormulaD_P1Less},
                        {"DrawFormulaD_P1Greater", &TSet6_Frm::DrawFormulaD_P1Greater},
                        {"DrawFormulaPekv", &TSet6_Frm::DrawFormulaPekv},
                        {"DrawFormulaR", &TSet6_Frm::DrawFormulaR}});
}

}  // namespace grids
