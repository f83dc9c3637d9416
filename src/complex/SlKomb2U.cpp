/*
 * Runs the form for a complex combined earthing device in two-layer soil: it takes the inputs,
 * shows the derived ratios and allowed ranges while they are edited, and writes the resistance,
 * the calculation order and the report. An edit leads to UpdateDerivedValues, which fills x, Q and
 * the ratios and then the range labels. A calculation goes through Compute, which puts its results
 * into the fields before the order and the report quote them from there. Fitting works on its own
 * copy, fit_, and returns to the fields in FitWriteBack. The arithmetic itself is left to the
 * slkomb2 functions.
 */
#include "SlKomb2U.h"

#include "CreateZUU.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "KonturArea.h"
#include "Messages.h"
#include "NumText.h"
#include "SLAUnit.h"
#include "SpinStep.h"
#include "Upr_dopU.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "ScreenFit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <QHash>

namespace slkomb2form {

// Shared by the calculation order and the report, so both describe the device in the same words.
const QString Title = QStringLiteral("Заземляющее устройство представляет собой сложный комбинированный заземлитель в виде "
                                     "горизонтальной сетки, расположенной в верхнем слое двухслойной земли, и вертикальных "
                                     "электродов, размещенных по периметру сетки.");
// These four names are keys as well as captions: the constructor offers the fit parameters under
// them and FitSet compares against them. Using the constants in both places keeps a reworded name
// from turning into a parameter that FitSet ignores.
const QString AreaName = QStringLiteral("Площадь заземлителя, м2");
const QString LengthName = QStringLiteral("Общая длина горизонтальных элементов заземлителя, м");
const QString RodName = QStringLiteral("Длина вертикального электрода, м");
const QString SpacingName = QStringLiteral("Среднее расстояние между вертикальными электродами, м");

// Reads a field as a number above zero. Text that CheckPositiveFloat refuses becomes nullopt, so
// callers can divide by the value or take its root without a further test. The const_cast is there
// because the check takes a non-const pointer.
std::optional<double> slkomb2Number(const QLineEdit* e)
{
    if (!CheckPositiveFloat(const_cast<QLineEdit*>(e), QString(), false)) return std::nullopt;
    return FieldNumber(e);
}

// The coefficient lines of the third range, without their closing marks.
QStringList thirdRangeLines(const QString& h, const slkomb2::Quoted& v)
{
    // H is quoted as typed while the coefficients come from v, so v has to be computed from the
    // same H. For H = 3,5: C1 = 0.575-0.0525 = 0.5225, E1 = 0.231+0.07875 = 0.30975, C2 = 0.1235
    // and E2 = 0.45575. The order closes each line with a semicolon, the report ends the last one
    // with a full stop.
    const auto g = [](double value) { return num::computed(value); };
    return {QStringLiteral("C1 = 0,575-0,015*H = 0,575-0,015*") + h + QStringLiteral(" = ") + g(v.c1),
            QStringLiteral("E1 = 0,231+0,0225*H = 0,231+0,0225*") + h + QStringLiteral(" = ") + g(v.e1),
            QStringLiteral("C2 = 0,176-0,015*H = 0,176-0,015*") + h + QStringLiteral(" = ") + g(v.c2),
            QStringLiteral("E2 = 0,2545+0,0575*H = 0,2545+0,0575*") + h + QStringLiteral(" = ") + g(v.e2)};
}

// B1 or B2 as the order and the reports write it: with the digits the resistance line needs for
// the result it quotes (B2 is a power there).
QString slkomb2BText(double b, const QString& r) { return num::detailed(b, 3, r, 2); }

// Returns false so that a check can show its message and refuse in a single return statement.
bool slkomb2Fail(const QString& text)
{
    msg::error(text);
    return false;
}

}  // namespace slkomb2form

// Builds one input row: the label, the edit with its exit check, up to three step buttons, and the
// range label in column 5. The range label is handed back through the reference, empty until
// UpdateRangeLabels fills it.
QLineEdit* TSlKomb2F::addInput(const QString& name, const QString& text, const QString& labelName, const QString& label,
                               QLabel*& range, const QString& rangeName, const QString& hint,
                               const std::vector<double>& steps, std::optional<std::pair<double, double>> bounds)
{
    // The names stand in the same order as the steps the caller passes: for EditH the steps 1, 0.1
    // and 0.01 go to btnH1, btnH01 and btnH001. A new step needs a name here too, or its button
    // gets an empty object name.
    static const QHash<QString, QStringList> spinNames{
        {QStringLiteral("EditH"), {"btnH1", "btnH01", "btnH001"}},
        {QStringLiteral("EditT"), {"btnT01", "btnT001"}},
        {QStringLiteral("EditS"), {"btnS100", "btnS10", "btnS1"}},
        {QStringLiteral("EditL"), {"btnL100", "SpinButton5", "SpinButton6"}},
        {QStringLiteral("EditLv"), {"btnLv1", "btnLv01", "btnLv001"}},
        {QStringLiteral("EditA"), {"SpinButton12", "SpinButton13", "SpinButton14"}}};
    QLineEdit* e = MakeInputEdit(inputsBox_, name, text);
    BindFloatExitCheck(e);
    std::vector<TSpinButton*> spins;
    for (size_t i = 0; i < steps.size(); ++i) {
        const QString spin = spinNames.value(name).value(int(i));
        // Fields with fixed limits get buttons that know them. L and a pass no bounds, because
        // their limits depend on S and Lв and change with every edit.
        spins.push_back(bounds ? MakeRangeSpin(inputsBox_, spin, e, steps[i], bounds->first, bounds->second)
                               : MakeSpin(inputsBox_, spin, e, steps[i]));
    }
    // The grid row takes exactly three buttons. EditT has two steps, so its third place is filled
    // with a null pointer.
    spins.resize(3, nullptr);
    const int row = AddInputGridRow(Inputs, MakeLabel(inputsBox_, labelName, label), e, spins[0], spins[1], spins[2]);
    range = MakeLabel(inputsBox_, rangeName, QString());
    range->setToolTip(hint);
    Inputs->addWidget(range, row, 5);
    return e;
}

// The order of construction matters: the soil frames and edits come first, then the derived rows,
// then the checks, stored fields and fit parameters that refer to them. The change signals are
// connected at the end, because their handler touches nearly all of these widgets.
TSlKomb2F::TSlKomb2F(QWidget* parent) : TKonturForm(parent)
{
    namespace f = slkomb2form;
    setObjectName(QStringLiteral("SlKomb2F"));
    setWindowTitle(QStringLiteral("Сложный комбинированный заземлитель в двухслойной земле."));
    frmEU1 = new TfrmEU(this);
    soil = new TwoLayerSoil(this);
    // Shortcuts to the frames of the soil object: pFrame is the upper layer with р1, pFrame1 the
    // lower one with р2.
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    pFrame->Label18->setText(QStringLiteral("р1 - расчетное удельное сопротивление грунта (воды), Ом м:"));
    pFrame1->Label18->setText(QStringLiteral("р2 - расчетное удельное сопротивление грунта (воды), Ом м:"));

    // The bounds given to the step buttons here and below repeat the limits of the derived check:
    // H 1..5, T 0,4..0,8, S 400..10000 and Lв 5..20. A changed limit has to be changed in both
    // places, and in the slkomb2 functions that fitting uses.
    EditH = addInput(QStringLiteral("EditH"), QStringLiteral("3,5"), QStringLiteral("Label1"),
                     QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"), lblRangeH, QStringLiteral("lblRangeH"),
                     QStringLiteral("Диапазон допустимых значений толщины верхнего слоя земли для текущего значения "
                                    "обобщенного параметра"),
                     {1, 0.1, 0.01}, std::pair{1.0, 5.0});
    EditT = addInput(QStringLiteral("EditT"), QStringLiteral("0,5"), QStringLiteral("Label2"),
                     QStringLiteral("T - глубина заложения заземлителя, м:"), lblRangeT, QStringLiteral("lblRangeT"),
                     QStringLiteral("Диапазон допустимых значений глубины заложения заземлителя для текущего значения "
                                    "обобщенного параметра"),
                     {0.1, 0.01}, std::pair{0.4, 0.8});
    EditS = addInput(QStringLiteral("EditS"), QStringLiteral("400"), QStringLiteral("Label3"),
                     QStringLiteral("S - площадь заземлителя, м2:"), lblRangeS, QStringLiteral("lblRangeS"),
                     QStringLiteral("Диапазон допустимых значений площади заземлителя для текущих значений длины всех "
                                    "горизонтальных элементов заземлителя и обобщенного параметра"),
                     {100, 10, 1}, std::pair{400.0, 10000.0});
    EditL = addInput(QStringLiteral("EditL"), QStringLiteral("400"), QStringLiteral("Label4"),
                     QStringLiteral("L - общая длина горизонтальных элементов, м:"), lblRangeL, QStringLiteral("lblRangeL"),
                     QStringLiteral("Диапазон допустимых значений длины всех горизонтальных элементов заземлителя для "
                                    "текущих значений площади заземлителя и обобщенного параметра"),
                     {100, 10, 1}, std::nullopt);
    EditLv = addInput(QStringLiteral("EditLv"), QStringLiteral("5"), QStringLiteral("Label6"),
                      QStringLiteral("Lв - длина вертикального электрода, м:"), lblRangeLv, QStringLiteral("lblRangeLv"),
                      QStringLiteral("Диапазон допустимых значений длины вертикальных электродов для текущих значений "
                                     "среднего расстояния между ними и обобщенного параметра"),
                      {1, 0.1, 0.01}, std::pair{5.0, 20.0});
    EditA = addInput(QStringLiteral("EditA"), QStringLiteral("5"), QStringLiteral("Label8"),
                     QStringLiteral("a - среднее расстояние между электродами, м:"), lblRangeA, QStringLiteral("lblRangeA"),
                     QStringLiteral("Диапазон допустимых значений среднего расстояния между вертикальными электродами для "
                                    "текущих значений их длины и обобщенного параметра"),
                     {1, 0.1, 0.01}, std::nullopt);

    // Adds a row for a value the form works out itself. addResultRow appends the row, so
    // rowCount() - 1 right after it is the row where the range label belongs.
    const auto derived = [this](const QString& name, const QString& labelName, const QString& label, const QString& rangeName,
                                const QString& range, QLabel*& rangeLabel) {
        QLineEdit* e = addResultRow(name, labelName, label);
        rangeLabel = MakeLabel(inputsBox_, rangeName, range);
        Inputs->addWidget(rangeLabel, Inputs->rowCount() - 1, 5);
        return e;
    };
    EditP1_P2 = derived(QStringLiteral("EditP1_P2"), QStringLiteral("Label12"), QStringLiteral("р1 / р2 - отношение р1 к р2:"),
                        QStringLiteral("lblP1_P2"), QStringLiteral("(0,5 .. 10)"), lblP1_P2);
    // The label starts empty, unlike the other three, because the range of Q depends on x;
    // UpdateDerivedValues writes it.
    EditQ = derived(QStringLiteral("EditQ"), QStringLiteral("Label13"), QStringLiteral("Q - обобщенный параметр:"),
                    QStringLiteral("lblQ"), QString(), lblQ);
    EditQ->setToolTip(QStringLiteral("Обобщенный параметр"));
    EditA_Lv = derived(QStringLiteral("EditA_Lv"), QStringLiteral("Label21"), QStringLiteral("a/Lв:"), QStringLiteral("Label22"),
                       QStringLiteral("(0,5 .. 4)"), Label22);
    EditL_RootS = derived(QStringLiteral("EditL_RootS"), QStringLiteral("Label25"), QStringLiteral("L/Корень(S):"),
                          QStringLiteral("Label26"), QStringLiteral("(4 .. 40)"), Label26);
    EditVS1->setText(QStringLiteral("0.00"));

    btnModel = new QPushButton(QStringLiteral("Модель..."), this);
    btnModel->setObjectName(QStringLiteral("btnModel"));
    btnModel->setToolTip(QStringLiteral("Создание и загрузка модели ЗУ"));
    btnUpr_dop = new QPushButton(QStringLiteral("Проверка Uпр.доп..."), this);
    btnUpr_dop->setObjectName(QStringLiteral("btnUpr_dop"));
    Button1 = new QPushButton(QStringLiteral("Параметры..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Расчет параметров заземлителя (площади, общей длины горизонтальных элементов и "
                                       "среднего расстояния между вертикальными электродами)"));
    // Read once, before the buttons are added, so that all three land on the same new row. The
    // last one spans columns 2 to 5.
    const int buttonsRow = Inputs->rowCount();
    Inputs->addWidget(Button1, buttonsRow, 0);
    Inputs->addWidget(btnModel, buttonsRow, 1);
    Inputs->addWidget(btnUpr_dop, buttonsRow, 2, 1, 4);

    auto* conditions = new QWidget;
    conditions->setObjectName(QStringLiteral("TabSheet2"));
    auto* cl = new QVBoxLayout(conditions);
    // Numbers the labels lblCondition1 to lblCondition9, in the order of the lines below.
    int n = 0;
    for (const char* line : {"При 0,5<=p1/p2<=2: Q = 0,5 .. 40 ", "При 2<p1/p2<=10: Q = 0,05 .. 40.", "Т = 0,4 .. 0,8 м",
                             "S = 400 .. 10000 м2", "H = 1 .. 5 м", "р1/р2 = 0,5 .. 10", "Lв = 5 .. 20 м", "a/Lв = 0,5 .. 4",
                             "L/Корень(S) = 4 .. 40"})
        cl->addWidget(MakeLabel(conditions, QStringLiteral("lblCondition%1").arg(++n), QString::fromUtf8(line)));
    cl->addStretch();
    PageControl1->addTab(conditions, QStringLiteral("Условия"));
    auto* note = new QPlainTextEdit(this);
    note->setObjectName(QStringLiteral("Memo2"));
    note->setReadOnly(true);
    note->setMaximumHeight(60);
    GrowIntoRoom(note);
    note->setPlainText(QStringLiteral("Сложный комбинированный заземлитель в виде горизонтальной сетки, размещенной  в "
                                      "верхнем слое двухслойной земли, и вертикальных электродов, размещенных по периметру "
                                      "сетки."));
    // The reference text under its caption, beside the picture it tells of.
    TabSheet1->layout()->addWidget(MakeLabel(TabSheet1, QStringLiteral("Label11"), QStringLiteral("Справка.")));
    TabSheet1->layout()->addWidget(note);
    layOut(soil->PageControl2);

    soil->declare();
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("SlKomb2F.bmp"));
    setResult(EditVS1, btnScore);
    addResultButton(btnUpr_dop);
    setSavedCalculation(301, QStringLiteral("Сложный комбинированный заземлитель в двухслойной земле."));
    for (QLineEdit* e : {EditH, EditT, EditS, EditL, EditLv, EditA}) addRequiredField(e);

    // Single fields are checked for a positive number before the derived check is added, since
    // that one reads them with FieldNumber and divides by Lв and by √S.
    soil->addChecks();
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    addCheck(EditT, Check::PositiveFloat, QStringLiteral("глубины заложения заземлителя"));
    addCheck(EditS, Check::PositiveFloat, QStringLiteral("площади заземлителя"));
    addCheck(EditL, Check::PositiveFloat, QStringLiteral("общей длины горизонтальныхи элементов"));
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода"));
    addCheck(EditA, Check::PositiveFloat, QStringLiteral("среднего расстояния между вертикальными электродами"));
    soil->addRangeChecks();
    addDerivedCheck([this](bool) {
        // Brings x, Q and the text of lblQ up to date first, as the tests below read them back
        // from the widgets.
        UpdateDerivedValues();
        const double x = FieldNumber(EditP1_P2), h = FieldNumber(EditH), t = FieldNumber(EditT), s = FieldNumber(EditS);
        const double lv = FieldNumber(EditLv);
        // From here the first broken limit shows its message and ends the check, so the user sees
        // one message at a time. ConditionsRefusal holds the same texts in the same order for
        // fitting.
        if (x < 0.5 || x > 10)
            return f::slkomb2Fail(QStringLiteral("Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли "
                                                 "должно быть в пределах от 0,5 до 10."));
        if (h < 1 || h > 5)
            return f::slkomb2Fail(QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах "
                                                 "от 1 до 5 м."));
        // The margin of 0.00001 on both sides keeps 0,4 and 0,8 themselves acceptable, whatever
        // their binary representation.
        if (!(t > 0.39999 && t < 0.80001))
            return f::slkomb2Fail(QStringLiteral("Ошибка. Глубина заложения заземлителя должна быть в пределах от 0,4 до "
                                                 "0,8 м."));
        if (s < 400 || s > 10000)
            return f::slkomb2Fail(QStringLiteral("Ошибка. Площадь горизонтальной сетки должна быть в пределах от 400 до "
                                                 "10000 м2."));
        if (lv < 5 || lv > 20)
            return f::slkomb2Fail(QStringLiteral("Ошибка. Длина вертикального электрода должна быть в пределах от 5 до 20 м."));
        // Lв is known to be 5 or more at this point, so the division is sound. The ratio is
        // compared as rounded to 3 decimals: a = 2,5 with Lв = 5 gives exactly 0.5 and passes.
        const double aLv = num::round(FieldNumber(EditA) / lv, 3);
        if (aLv < 0.5 || aLv > 4)
            return f::slkomb2Fail(QStringLiteral("Ошибка. Отношение среднего расстояния между вертикальными электродами к "
                                                 "их длине должно быть в пределах от 0,5 до 4."));
        // S is at least 400 by now. L = 400 with S = 400 gives 400/20 = 20, inside 4..40.
        const double lRoot = num::round(FieldNumber(EditL) / std::sqrt(s), 3);
        if (lRoot < 4 || lRoot > 40)
            return f::slkomb2Fail(QStringLiteral("Ошибка. Отношение общей длины горизонтальных элементов заземлителя к корню "
                                                 "квадратному из его площади должно быть в пределах от 4 до 40."));
        // The bounds of Q as lblQ shows them: "(lo .. hi)".
        const QString caption = lblQ->text();
        // Takes the two numbers out of the caption. In "(0,5 .. 40)" the separator is found at 4,
        // so mid(1, 3) is "0,5" and mid(8) is "40)", which loses its bracket. The format written
        // in UpdateDerivedValues must therefore stay as it is.
        const int sep = caption.indexOf(QStringLiteral(" .. "));
        const double lo = num::parseOr(caption.mid(1, sep - 1), 0);
        const double hi = num::parseOr(caption.mid(sep + 4).chopped(caption.endsWith(u')') ? 1 : 0), 0);
        const double q = FieldNumber(EditQ);
        // An empty lblQ has no separator and gives sep = -1, which refuses the input rather than
        // comparing Q with two zeros.
        if (sep < 0 || q < lo || q > hi)
            return f::slkomb2Fail(QStringLiteral("Ошибка. Обобщенный параметр должен быть в пределах от ") + num::general(lo)
                                  + QStringLiteral(" до ") + num::general(hi) + u'.');
        return true;
    });

    soil->addStored();
    // The storage keys do not match the symbols on the form: "L" holds the thickness H, "A" the
    // depth T, "B" the area S, "S" the length L, "Gor" the electrode length Lв and "Vert" the
    // spacing a. Swapping them to look right would put saved values into the wrong fields.
    addStoredEdit(EditH, QStringLiteral("L"), QStringLiteral("Толщина верхнего слоя земли, м:"));
    addStoredEdit(EditT, QStringLiteral("A"), QStringLiteral("Глубина заложения заземлителя, м:"));
    addStoredEdit(EditS, QStringLiteral("B"), QStringLiteral("Площадь заземлителя, м2:"));
    addStoredEdit(EditL, QStringLiteral("S"), QStringLiteral("Общая длина горизонтальных элементов, м:"));
    addStoredEdit(EditLv, QStringLiteral("Gor"), QStringLiteral("Длина вертикального электрода, м:"));
    addStoredEdit(EditA, QStringLiteral("Vert"), QStringLiteral("Среднее расстояние между вертикальными электродами, м:"));
    // Pairs of caption and key, the reverse of the argument order of addStoredEdit. Both lists
    // have to name the same key for the same quantity.
    setHistoryList(TwoLayerSoil::historyPairs()
                   << QStringLiteral("Толщина верхнего слоя земли, м:") << QStringLiteral("L")
                   << QStringLiteral("Глубина заложения заземлителя, м:") << QStringLiteral("A")
                   << QStringLiteral("Площадь заземлителя, м2:") << QStringLiteral("B")
                   << QStringLiteral("Общая длина горизонтальных элементов, м:") << QStringLiteral("S")
                   << QStringLiteral("Длина вертикального электрода, м:") << QStringLiteral("Gor")
                   << QStringLiteral("Среднее расстояние между вертикальными электродами, м:") << QStringLiteral("Vert"));

    soil->addFitParams();
    soil->addThicknessParam(EditH, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0,1"));
    // One wording of the start-below-end rule, shared by the four parameters below.
    const QString up = QStringLiteral("начальное значение меньше конечного");
    // T has no parameter among these, so a fit keeps the depth typed in the form.
    addFitParam(FitOffer{f::AreaName, "400", "10000", "1", "double", {}, {}, up, 2, QStringLiteral("S, м2"),
                         QStringLiteral("S, м2 - площадь заземлителя, м2")},
                EditS);
    // The offered span is wider than the ratio limits allow for some areas: L = 50 with S = 400
    // gives 50/20 = 2.5, below 4. FitCompute refuses such combinations step by step.
    addFitParam(FitOffer{f::LengthName, "50", "2500", "1", "double", {}, {}, up, 2, QStringLiteral("L, м"),
                         QStringLiteral("L, м - общая длина горизонтальных элементов заземлителя, м")},
                EditL);
    addFitParam(FitOffer{f::RodName, "5", "20", "0,1", "double", "5", "20", up, 2, QStringLiteral("Lв, м"),
                         QStringLiteral("Lв, м - длина вертикального электрода, м")},
                EditLv);
    // Likewise a = 30 goes with Lв = 7.5 or more; with Lв = 5 the ratio is 6, above 4, and the
    // step is refused.
    addFitParam(FitOffer{f::SpacingName, "5", "30", "0,1", "double", {}, {}, up, 2, QStringLiteral("a, м"),
                         QStringLiteral("a, м - среднее расстояние между вертикальными электродами, м")},
                EditA);
    // The number 2 and the name are those of the matching offer above, so each field leads to its
    // own parameter.
    addFitRangeField(EditS, 2, f::AreaName);
    addFitRangeField(EditL, 2, f::LengthName);
    addFitRangeField(EditLv, 2, f::RodName);
    addFitRangeField(EditA, 2, f::SpacingName);

    addSibling(QStringLiteral("popSet6_Frm"),
               QStringLiteral("Горизонтальная сетка с вертикальными  электродами в двухслойной земле..."),
               QStringLiteral("TSet6_Frm"),
               QStringLiteral("\"Электроборудование станций и подстанций.\" (Энергоатомиздат, 1987)"));
    addSibling(QStringLiteral("popKontur2F"),
               QStringLiteral("Контурный заземлитель из горизонтальной сетки и вертикальных электродов в двухслойной "
                              "земле..."),
               QStringLiteral("TKontur2F"),
               QStringLiteral("\"Заземляющие устройства промышленных электроустановок. Справочник электромонтажника.\" "
                              "(Энергоатомиздат, 1989)"));

    // Changes in either soil layer alter x, hence Q and the ranges, so they take the same path as
    // edits of the six fields.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateDerivedValues(); };
    for (QLineEdit* e : {EditH, EditT, EditS, EditL, EditLv, EditA}) {
        // Fires on setText as well as on typing, so values written by the dialogs or by a fit also
        // refresh the derived fields.
        connect(e, &QLineEdit::textChanged, this, [this] { UpdateDerivedValues(); });
        bindInput(e);
    }
    connect(btnModel, &QPushButton::clicked, this, [this] { btnModelClick(); });
    connect(btnUpr_dop, &QPushButton::clicked, this, [this] { btnUpr_dopClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    resize(1050, 760);
}

// Collects the fields for the range hints. x is read back from EditP1_P2, so the hints use the
// ratio as shown, and the derived fields must be written before this is called.
slkomb2::RangeLabels::Fields TSlKomb2F::rangeFields() const
{
    using slkomb2form::slkomb2Number;
    // Positional initialisation: the order x, H, T, S, L, Lв, a has to follow the declaration of
    // Fields. All seven have the same type, so the compiler would not notice a swap.
    slkomb2::RangeLabels::Fields f{slkomb2Number(EditP1_P2), slkomb2Number(EditH), slkomb2Number(EditT), slkomb2Number(EditS),
                                   slkomb2Number(EditL),     slkomb2Number(EditLv), slkomb2Number(EditA), false};
    // An empty EditQ means there is no Q for the present inputs, and the hints then leave the Q
    // limit out.
    f.q = !EditQ->text().isEmpty();
    return f;
}

// Recomputes all that follows from the inputs without running a calculation or showing a message.
// Fields that lack an input are emptied, so no ratio from earlier numbers remains on show. It runs
// on every keystroke and therefore has to cope with half-typed values.
void TSlKomb2F::UpdateDerivedValues()
{
    using slkomb2form::slkomb2Number;
    const auto s = slkomb2Number(EditS), l = slkomb2Number(EditL), lv = slkomb2Number(EditLv), a = slkomb2Number(EditA);
    const auto h = slkomb2Number(EditH), t = slkomb2Number(EditT);
    // Extreme inputs can overflow a quotient: such a value is not shown.
    const auto shown = [](double v) { return std::isfinite(v) ? num::computed(v) : QString(); };
    EditL_RootS->setText(s && l ? shown(num::roundVisible(*l / std::sqrt(*s), 3)) : QString());
    EditA_Lv->setText(lv && a ? shown(num::roundVisible(*a / *lv, 3)) : QString());
    const auto ro1 = slkomb2Number(pFrame->EditRo), ro2 = slkomb2Number(pFrame1->EditRo);
    if (ro1 && ro2) {
        // The ratio is rounded before QBounds and ParameterQ see it, so the range chosen agrees
        // with the number on the form.
        const double x = num::roundVisible(*ro1 / *ro2, 3);
        EditP1_P2->setText(shown(x));
        // A ratio outside both formulas of Q has none (the calculation names the ratio): not a Q of 0.
        if (h && t && s && l && lv && a && slkomb2::QBounds(x)) {
            // x has passed QBounds, so it lies in 0,5..10 and one comparison with 2 decides
            // between the ranges. The derived check parses this text, including the brackets and
            // the spaces round the dots.
            lblQ->setText(x <= 2 ? QStringLiteral("(0,5 .. 40)") : QStringLiteral("(0,05 .. 40)"));
            EditQ->setText(shown(slkomb2::ParameterQ(x, *h, *t, *s, *l, *lv, *a)));
        } else {
            EditQ->clear();
            lblQ->clear();
        }
    } else {
        // Without both resistivities there is no x, and so no Q and no range for it.
        EditP1_P2->clear();
        EditQ->clear();
        lblQ->clear();
    }
    // Last, because the hints read EditP1_P2 and EditQ as just written.
    UpdateRangeLabels();
}

// ranges_ lives as long as the form, so some labels keep their previous bounds while a field they
// need is empty: the one for a, for instance, changes only when Lв is given. Bounds that
// contradict each other are shown as "?".
void TSlKomb2F::UpdateRangeLabels()
{
    using R = slkomb2::RangeLabels;
    ranges_.update(rangeFields());
    lblRangeH->setText(R::caption(ranges_.h, QStringLiteral("<=H<=")));
    lblRangeT->setText(R::caption(ranges_.t, QStringLiteral("<=T<=")));
    lblRangeS->setText(R::caption(ranges_.s, QStringLiteral("<=S<=")));
    lblRangeL->setText(R::caption(ranges_.l, QStringLiteral("<=L<=")));
    lblRangeLv->setText(R::caption(ranges_.lv, QStringLiteral("<=Lв<=")));
    lblRangeA->setText(R::caption(ranges_.a, QStringLiteral("<=a<=")));
}

// isVisibleTo(this) asks whether the frame is shown within the form, which holds even while the
// form itself is not yet on screen; isVisible() would then say no.
void TSlKomb2F::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this)); }

void TSlKomb2F::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

// The coefficients for the order and the report, worked out from the fields as shown. x comes from
// EditP1_P2, so Compute or UpdateDerivedValues must have filled it before.
slkomb2::Quoted TSlKomb2F::quoted() const
{
    return slkomb2::QuotedValues(FieldNumber(EditP1_P2), FieldNumber(EditH), FieldNumber(EditT), FieldNumber(EditS),
                                 FieldNumber(EditL), FieldNumber(EditLv), FieldNumber(EditA));
}

// The numbers for Calculate in the positional order of Inputs. It takes the values of GetRo0 and
// EditPKV for each layer instead of the product in EditRo, since Calculate multiplies them itself.
slkomb2::Inputs TSlKomb2F::inputs() const
{
    return {pFrame->GetRo0(),    FieldNumber(pFrame->EditPKV), pFrame1->GetRo0(), FieldNumber(pFrame1->EditPKV),
            FieldNumber(EditH),  FieldNumber(EditT),           FieldNumber(EditS), FieldNumber(EditL),
            FieldNumber(EditLv), FieldNumber(EditA)};
}

// Expects inputs that have passed the checks, as Calculate is meant for x within 0,5..10; it has
// no refusal of its own and returns true.
bool TSlKomb2F::Compute()
{
    const slkomb2::Result r = slkomb2::Calculate(inputs());
    // All three fields are written before the order, which quotes R and x as text from them and
    // recomputes the coefficients from that x.
    EditVS1->setText(num::computed(r.r));
    EditP1_P2->setText(num::computed(r.x));
    EditQ->setText(num::computed(r.q));
    WriteCalculationOrder();
    return true;
}

// --- calculation order -------------------------------------------------------------------------

void TSlKomb2F::WriteCalculationOrder()
{
    // Builds the step-by-step text: the soil, the inputs, Q, the coefficients, B1 and B2, and the
    // resistance. EndKonturOrder closes it and receives Memo1.
    KonturOrder o = BeginKonturOrder(slkomb2form::Title, frmEU1);
    WriteTwoLayerSoilOrder(o, pFrame, pFrame1, EditH->text());
    const QString ro1 = pFrame->EditRo->text(), ro2 = pFrame1->EditRo->text(), xt = EditP1_P2->text();
    // both() adds a line of text and, beside it, an entry of name, symbol and value. The entry has
    // to hold the same value text as the line.
    o.both(QStringLiteral("Отношение удельных сопротивлений слоев грунта: p1/p2 = ") + ro1 + u'/' + ro2 + QStringLiteral(" = ")
               + xt + u'.',
           QStringLiteral("Отношение удельных сопротивлений слоев грунта"), QStringLiteral("p1/p2"), xt);
    o.line(QString());
    const QString h = EditH->text(), t = EditT->text(), s = EditS->text(), l = EditL->text(), lv = EditLv->text(),
                  a = EditA->text();
    o.both(QStringLiteral("Глубина заложения заземлителя: T = ") + t + QStringLiteral(" м."),
           QStringLiteral("Глубина заложения заземлителя"), QStringLiteral("T"), t);
    o.both(QStringLiteral("Площадь заземлителя: S = ") + s + QStringLiteral(" м2."), QStringLiteral("Площадь заземлителя"),
           QStringLiteral("S"), s);
    o.both(QStringLiteral("Общая длина горизонтальных элементов заземлителя: Lг = ") + l + QStringLiteral(" м."),
           QStringLiteral("Общая длина горизонтальных элементов заземлителя"), QStringLiteral("Lг"), l);
    o.both(QStringLiteral("Длина вертикального электрода: Lв = ") + lv + QStringLiteral(" м."),
           QStringLiteral("Длина вертикального электрода"), QStringLiteral("Lв"), lv);
    o.both(QStringLiteral("Среднее расстояние между вертикальными электродами: a = ") + a + QStringLiteral(" м."),
           QStringLiteral("Среднее расстояние между вертикальными электродами"), QStringLiteral("a"), a);
    o.line(QString());

    const slkomb2::Quoted v = quoted();
    const double q = v.q, c1 = v.c1, e1 = v.e1, c2 = v.c2, e2 = v.e2;
    const auto g = [](double value) { return num::computed(value); };
    // Ranges 1 and 2 share the formula of Q and the constants C1 and C2 and differ in E1 and E2
    // alone, so one branch writes both.
    if (v.range == 1 || v.range == 2) {
        const bool first = v.range == 1;
        o.line(first ? QStringLiteral("Выполняется условие: 0,5 <= p1/p2 <= 1.")
                     : QStringLiteral("Выполняется условие: 1 < p1/p2 <= 2."));
        o.line(QString());
        o.line(QStringLiteral("Обобщенный параметр:"));
        o.line(QStringLiteral("Q = Lв*Lг / [a*Корень(S)];"));
        // Quotes the inputs as typed. With the initial values, and x not above 2, it reads Q =
        // 5*400 / [5*Корень(400)] = 20.
        o.line(QStringLiteral("Q = ") + lv + u'*' + l + QStringLiteral(" / [") + a + QStringLiteral("*Корень(") + s
               + QStringLiteral(")] = ") + g(q) + u'.');
        o.line(QStringLiteral("Параметры:"));
        o.line(QStringLiteral("C1 = 0,52;"));
        o.line((first ? QStringLiteral("E1 = 0,153+0,0467*H = 0,153+0,0467*") : QStringLiteral("E1 = 0,239+0,0693*H = 0,239+0,0693*"))
               + h + QStringLiteral(" = ") + g(e1) + u';');
        o.line(QStringLiteral("C2 = 0,149;"));
        o.line((first ? QStringLiteral("E2 = 0,476+0,0415*H = 0,476+0,0415*") : QStringLiteral("E2 = 0,338+0,0425*H = 0,338+0,0425*"))
               + h + QStringLiteral(" = ") + g(e2) + (first ? u';' : u'.'));
    } else if (v.range == 3) {
        o.line(QStringLiteral("Выполняется условие: 2 < p1/p2 <= 10."));
        o.line(QString());
        o.line(QStringLiteral("Обобщенный параметр:"));
        o.line(QStringLiteral("Q = (T+Lв-H)*Lг / [a*Корень(S)];"));
        // The same inputs in the third range give (0,5+5-3,5)*400 / [5*Корень(400)] = 800/100 = 8.
        o.line(QStringLiteral("Q = (") + t + u'+' + lv + u'-' + h + QStringLiteral(")*") + l + QStringLiteral(" / [") + a
               + QStringLiteral("*Корень(") + s + QStringLiteral(")] = ") + g(q) + u'.');
        o.line(QStringLiteral("Параметры:"));
        for (const QString& line : slkomb2form::thirdRangeLines(h, v)) o.line(line + u';');
    }
    // Adds an entry without a line. The lines are saved and put back because both() would leave an
    // empty one in the text; the values concerned have already been written out above.
    const auto triple = [&o](const QString& name, const QString& symbol, const QString& value) {
        const QStringList kept = o.lines;
        o.both(QString(), name, symbol, value);
        o.lines = kept;
    };
    triple(QStringLiteral("Обобщенный параметр"), QStringLiteral("Q"), g(q));
    triple(QStringLiteral("C1"), QStringLiteral("C1"), g(c1));
    triple(QStringLiteral("E1"), QStringLiteral("E1"), g(e1));
    triple(QStringLiteral("C2"), QStringLiteral("C2"), g(c2));
    triple(QStringLiteral("E2"), QStringLiteral("E2"), g(e2));
    o.line(QString());
    // Both texts get their digits from the result shown, so EditVS1 must hold the new R before
    // this point.
    const QString b1 = slkomb2form::slkomb2BText(v.b1, EditVS1->text()), b2 = slkomb2form::slkomb2BText(v.b2, EditVS1->text());
    // B1 and B2 take p1/p2 as the method does, to 3 decimals: the lines write that, not ρ1/ρ2.
    o.line(QStringLiteral("Коэффициент B1:"));
    o.both(QStringLiteral("B1 = C1*(p1/p2)**E1 = ") + g(c1) + QStringLiteral("*(") + xt + QStringLiteral(")**")
               + g(e1) + QStringLiteral(" = ") + b1 + u'.',
           QStringLiteral("Коэффициент B1"), QStringLiteral("B1"), b1);
    o.line(QStringLiteral("Коэффициент B2:"));
    o.both(QStringLiteral("B2 = C2*(p1/p2)**E2 = ") + g(c2) + QStringLiteral("*(") + xt + QStringLiteral(")**")
               + g(e2) + QStringLiteral(" = ") + b2 + u'.',
           QStringLiteral("Коэффициент B2"), QStringLiteral("B2"), b2);
    o.line(QString());
    o.line(QStringLiteral("Сопротивление растеканию заземлителя:"));
    o.line(QStringLiteral("Rз = p2*B1 / [Q**B2 * Корень(S)], Ом;"));
    // Written from the texts of the lines above, so a reader can follow p2, B1, Q and B2 straight
    // into the resistance.
    o.both(QStringLiteral("Rз = ") + ro2 + u'*' + b1 + QStringLiteral(" / [") + g(q) + QStringLiteral("**") + b2
               + QStringLiteral(" * Корень(") + s + QStringLiteral(")] = ") + EditVS1->text() + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление растеканию заземлителя"), QStringLiteral("Rз"), EditVS1->text());
    EndKonturOrder(o, frmEU1, QStringLiteral("заземлитель"), QStringLiteral("Rз"), EditVS1->text(), Memo1);
}

// --- fitting -------------------------------------------------------------------------------------

void TSlKomb2F::FitStart()
{
    // Starts from the form, so each parameter the fit does not vary keeps its typed value. fitOk_
    // stays false until a step has been computed within the limits.
    fit_ = inputs();
    fitOk_ = false;
}

void TSlKomb2F::FitSet(const QString& name, double value)
{
    namespace f = slkomb2form;
    // The soil part works on its own structure. The current values go in first, because setValue
    // changes the one that is named and all four are copied back afterwards.
    TwoLayerSoil::Values v{fit_.ro01, fit_.k1, 0, fit_.ro02, fit_.k2, 0};
    // A true result means the name belonged to the soil. Otherwise the thickness is recognised by
    // the beginning of its name and the other four by the whole name; a name that matches none
    // changes nothing.
    if (TwoLayerSoil::setValue(v, name, value)) {
        fit_.ro01 = v.ro01, fit_.k1 = v.k1, fit_.ro02 = v.ro02, fit_.k2 = v.k2;
    } else if (name.startsWith(TwoLayerSoil::thicknessName())) fit_.h = value;
    else if (name == f::AreaName) fit_.s = value;
    else if (name == f::LengthName) fit_.l = value;
    else if (name == f::RodName) fit_.lv = value;
    else if (name == f::SpacingName) fit_.a = value;
}

// Judges and computes one combination held in fit_. Steps outside the limits do not reach
// Calculate, which relies on them, and fitResult_ then still holds the numbers of an earlier step;
// fitOk_ tells whether it belongs to fit_.
FitStep TSlKomb2F::FitCompute()
{
    fitOk_ = slkomb2::WithinConditions(fit_);
    if (!fitOk_) {
        // Asked for a reason only after the plain test has failed, for instance for L/√S below 4.
        // Should no text fit, as for a ratio that is not a number, the step is reported as
        // violated without one.
        QString refused = slkomb2::ConditionsRefusal(fit_);
        return refused.isEmpty() ? FitStep::violated() : FitStep::refused(std::move(refused));
    }
    fitResult_ = slkomb2::Calculate(fit_);
    return FitStep::result(fitResult_.r);
}

// Puts the combination left in fit_ into the form, including the values the fit did not vary. The
// outcome is asked only whether it was violated; the resistance is taken from fitResult_.
void TSlKomb2F::FitWriteBack(const FitOutcome& outcome)
{
    soil->writeBack(fit_.ro01, fit_.k1, fit_.ro02, fit_.k2);
    EditH->setText(num::general(fit_.h));
    EditT->setText(num::general(fit_.t));
    EditS->setText(num::general(fit_.s));
    EditL->setText(num::general(fit_.l));
    EditLv->setText(num::general(fit_.lv));
    EditA->setText(num::general(fit_.a));
    // The order below reads x from its field, so the derived values must match the new inputs
    // before it is written.
    UpdateDerivedValues();
    // The inputs stay in the form for the user to see, but no result is shown for a combination
    // outside the limits.
    if (outcome.violated || !fitOk_) {
        ClearResult();
        return;
    }
    // Written before the order, which quotes the resistance from this field.
    EditVS1->setText(num::computed(fitResult_.r));
    WriteCalculationOrder();
}

// --- reports and formula pictures -------------------------------------------------------------

namespace slkomb2form {

// ρ1/ρ2 typed with the Symbol font.
void slkomb2Ratio(ReportWriter& word)
{
    // In the Symbol font the letter r is shown as ρ, so the source text stays plain Latin.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("1"), word);
    WordTypeText(QStringLiteral("/"), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("2"), word);
}

FormulaMarks slkomb2RootMarks(const QString& text)
{
    // Raises the last three characters. Positions count from 1: "a*S1/2" has 6 characters, so 4 to
    // 6 are marked, the "1/2". Whatever is passed here must end in that exponent.
    return formula::marked(int(text.size()) - 2, int(text.size()), QStringLiteral("Super"));
}

// "Q = " over the fraction numerator / "a*S1/2" with its own closing text.
void slkomb2Q(draw::Bitmap& bm, const QString& numerator, const QString& denominator, const QString& tail)
{
    // The lambda draws the formula piece by piece on the line y; x is passed by reference from
    // call to call, so the pieces have to be drawn from left to right.
    DrawFormulaPicture(bm, QStringLiteral("Q = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("Q = "), x);
        DrawFormulaFraction(bm, y, numerator, denominator, {}, slkomb2RootMarks(denominator), x);
        DrawCenteredText(bm, y, tail, x);
    });
}

FormulaMarks slkomb2RhoMarks()
{
    // For a two-character text such as "r1": the first becomes ρ through the Symbol font, the
    // second a subscript.
    FormulaMarks m;
    formula::mark(m, 1, QStringLiteral("Symbol"));
    formula::mark(m, 2, QStringLiteral("Sub"));
    return m;
}

// "Bn = Cn*(" ρ1/ρ2 ")En" + tail.
void slkomb2B(draw::Bitmap& bm, const QString& index, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("B") + index + QStringLiteral(" = "), [&](int y, int& x) {
        FormulaMarks head;
        formula::mark(head, 2, QStringLiteral("Sub"));
        // Position 7 is the index of C in "B1 = C1*(", as position 2 is that of B. Both hold for
        // an index of one character.
        formula::mark(head, 7, QStringLiteral("Sub"));
        DrawCenteredFormulaText(bm, y, QStringLiteral("B") + index + QStringLiteral(" = C") + index + QStringLiteral("*("), head, x);
        DrawFormulaFraction(bm, y, QStringLiteral("r1"), QStringLiteral("r2"), slkomb2RhoMarks(), slkomb2RhoMarks(), x);
        // In ")E1" the characters 2 and 3 form the exponent; the bracket and the tail stay on the
        // line.
        DrawCenteredFormulaText(bm, y, QStringLiteral(")E") + index + tail, formula::marked(2, 3, QStringLiteral("Super")), x);
    });
}

void slkomb2R(draw::Bitmap& bm, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        FormulaMarks top;
        formula::mark(top, 1, QStringLiteral("Symbol"));
        formula::mark(top, 2, QStringLiteral("Sub"));
        // In "r2*B1" this is the index of B; the two marks before it turn "r2" into ρ with a
        // subscript.
        formula::mark(top, 5, QStringLiteral("Sub"));
        FormulaMarks bottom = formula::marked(2, 3, QStringLiteral("Super"));
        // "QB2*S1/2" carries two exponents: B2 at 2 to 3 over Q, and 1/2 at 6 to 8 over S.
        formula::markRange(bottom, 6, 8, QStringLiteral("Super"));
        DrawFormulaFraction(bm, y, QStringLiteral("r2*B1"), QStringLiteral("QB2*S1/2"), top, bottom, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

}  // namespace slkomb2form

// Writes the report from the fields and quoted(), without calculating anew, so it belongs after a
// calculation. With pictures the formulas are drawn and inserted as bitmaps, otherwise typed with
// superscripts. advance is called seven times in either mode, as none of its calls depends on the
// mode or the range.
void TSlKomb2F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    namespace f = slkomb2form;
    const QString h = EditH->text(), t = EditT->text(), s = EditS->text(), l = EditL->text(), lv = EditLv->text(),
                  a = EditA->text(), ro1 = pFrame->EditRo->text(), ro2 = pFrame1->EditRo->text();
    const slkomb2::Quoted v = quoted();
    const auto g = [](double value) { return num::computed(value); };
    // One bitmap serves all formulas: each is drawn and inserted before the next one overwrites
    // it.
    draw::Bitmap bm = NewFormulaBitmap();
    int counter = 0;

    WordTypeText(QStringLiteral("\r"), word);
    soil->writeSoilParagraph(word, h);
    advance();
    WordTypeText(QStringLiteral("\rОтношение удельных сопротивлений слоев грунта: "), word);
    f::slkomb2Ratio(word);
    WordTypeText(QStringLiteral(" = ") + ro1 + u'/' + ro2 + QStringLiteral(" = ") + EditP1_P2->text() + QStringLiteral(".\r\r"),
                 word);
    advance();
    WordTypeText(f::Title + QStringLiteral("\rГлубина заложения заземлителя: T = ") + t
                     + QStringLiteral(" м.\rПлощадь заземлителя: S = ") + s + QStringLiteral(" м"),
                 word);
    // The text is broken off here so that the 2 of м2 can be raised.
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(".\rОбщая длина горизонтальных элементов заземлителя: L = ") + l
                     + QStringLiteral(" м.\rДлина вертикального электрода: Lв = ") + lv
                     + QStringLiteral(" м.\rСреднее расстояние между вертикальными электродами: a = ") + a
                     + QStringLiteral(" м.\r\r"),
                 word);
    advance();

    // Without a range there are no formulas to quote, and the section is left out; the advance
    // call after it still takes place.
    if (v.range) {
        // Both tables are indexed by the range number 1 to 3, hence the empty first entry.
        static const char* const bounds[] = {"", "0,5 <= ", "1 < ", "2 < "};
        static const char* const upper[] = {"", " <= 1.\r\r", " <= 2.\r\r", " <= 10.\r\r"};
        WordTypeText(QStringLiteral("Выполняется условие: ") + QString::fromUtf8(bounds[v.range]), word);
        f::slkomb2Ratio(word);
        WordTypeText(QString::fromUtf8(upper[v.range]) + QStringLiteral("Обобщенный параметр:\r"), word);
        // Formulas are centred and the text round them is aligned left, so each alignCenter needs
        // its alignLeft afterwards.
        word.alignCenter();
        const bool third = v.range == 3;
        const QString letters = third ? QStringLiteral("(T+Lв-H)*L") : QStringLiteral("Lв*L");
        const QString numbers = third ? u'(' + t + u'+' + lv + u'-' + h + QStringLiteral(")*") + l : lv + u'*' + l;
        // Set back to zero before each group of formulas, as WordInsertFormulaBitmap takes it by
        // reference.
        counter = 0;
        if (pictures) {
            f::slkomb2Q(bm, letters, QStringLiteral("a*S1/2"), QStringLiteral(";"));
            WordInsertFormulaBitmap(bm, word, counter);
            // The exponent is joined straight to the number: a = 5 and S = 400 give "5*4001/2",
            // where the last three characters are raised.
            f::slkomb2Q(bm, numbers, a + u'*' + s + QStringLiteral("1/2"), QStringLiteral(" = ") + g(v.q) + u'.');
            WordInsertFormulaBitmap(bm, word, counter);
        } else {
            WordTypeText(QStringLiteral("Q = ") + letters + QStringLiteral(" / (a*S"), word);
            WordTypeSuperscript(QStringLiteral("1/2"), word);
            WordTypeText(QStringLiteral(");\rQ = ") + numbers + QStringLiteral(" / (") + a + u'*' + s, word);
            WordTypeSuperscript(QStringLiteral("1/2"), word);
            WordTypeText(QStringLiteral(") = ") + g(v.q) + QStringLiteral(".\r"), word);
        }
        word.alignLeft();
        QStringList lines;
        if (third) {
            lines = f::thirdRangeLines(h, v);
        } else {
            const bool first = v.range == 1;
            // The texts are those of the calculation order, without closing marks, which the loop
            // below adds.
            lines = {QStringLiteral("C1 = 0,52"),
                     (first ? QStringLiteral("E1 = 0,153+0,0467*H = 0,153+0,0467*") : QStringLiteral("E1 = 0,239+0,0693*H = 0,239+0,0693*"))
                         + h + QStringLiteral(" = ") + g(v.e1),
                     QStringLiteral("C2 = 0,149"),
                     (first ? QStringLiteral("E2 = 0,476+0,0415*H = 0,476+0,0415*") : QStringLiteral("E2 = 0,338+0,0425*H = 0,338+0,0425*"))
                         + h + QStringLiteral(" = ") + g(v.e2)};
        }
        WordTypeText(QStringLiteral("Параметры:\r"), word);
        for (int i = 0; i < lines.size(); ++i) {
            // The last parameter ends the paragraph and leaves an empty line; the others are
            // divided by semicolons.
            const QString end = i == lines.size() - 1 ? QStringLiteral(".\r\r") : QStringLiteral(";\r");
            if (pictures) {
                // Splits a line such as "C1 = 0,52" into the letter, its index as a subscript, and
                // the rest. This relies on names of one letter and one digit.
                WordTypeText(lines[i].left(1), word);
                WordTypeSubscript(lines[i].mid(1, 1), word);
                WordTypeText(lines[i].mid(2) + end, word);
            } else {
                WordTypeText(lines[i] + end, word);
            }
        }
    }
    advance();

    // B1 and B2 of p1/p2 to 3 decimals, as the calculation takes it.
    struct Coefficient {
        QString index, c, e, b;
    };
    // The digits of B1 and B2 depend on the quoted R, so both get the text of EditVS1, as in the
    // calculation order.
    const QString r = EditVS1->text(), b1 = f::slkomb2BText(v.b1, r), b2 = f::slkomb2BText(v.b2, r);
    // Everything is turned into text before the loop, so the drawing and the typing branch quote
    // the same digits.
    for (const Coefficient& k : {Coefficient{"1", g(v.c1), g(v.e1), b1}, Coefficient{"2", g(v.c2), g(v.e2), b2}}) {
        const bool last = k.index == u"2";
        if (pictures) {
            WordTypeText(QStringLiteral("Коэффициент B"), word);
            WordTypeSubscript(k.index, word);
            WordTypeText(QStringLiteral(":\r"), word);
        } else {
            WordTypeText(QStringLiteral("Коэффициент B") + k.index + QStringLiteral(":\r"), word);
        }
        word.alignCenter();
        const QString head = QStringLiteral("B") + k.index + QStringLiteral(" = ");
        counter = 0;
        if (pictures) {
            f::slkomb2B(bm, k.index, QStringLiteral(";"));
            WordInsertFormulaBitmap(bm, word, counter);
            DrawFormulaPicture(bm, head, [&](int y, int& x) {
                // head is "B1 = " or "B2 = ", so the mark from 2 to 2 lowers the index alone.
                DrawCenteredFormulaText(bm, y, head + k.c + QStringLiteral("*("), formula::marked(2, 2, QStringLiteral("Sub")), x);
                DrawCenteredText(bm, y, EditP1_P2->text(), x);
                // The exponent begins after the bracket and has k.e.size() characters: for "0,316"
                // the marks run from 2 to 6.
                DrawCenteredFormulaText(bm, y, u')' + k.e, formula::marked(2, int(k.e.size()) + 1, QStringLiteral("Super")), x);
                DrawCenteredText(bm, y, QStringLiteral(" = ") + k.b + u'.', x);
            });
            WordInsertFormulaBitmap(bm, word, counter);
        } else {
            WordTypeText(head + QStringLiteral("C") + k.index + QStringLiteral("*("), word);
            f::slkomb2Ratio(word);
            WordTypeText(QStringLiteral(")"), word);
            WordTypeSuperscript(QStringLiteral("E") + k.index, word);
            // The general formula is followed at once by the same formula with numbers; the
            // exponent is typed separately below to be raised.
            WordTypeText(QStringLiteral(";\r") + head + k.c + QStringLiteral("*(") + EditP1_P2->text() + u')', word);
            WordTypeSuperscript(k.e, word);
            WordTypeText(QStringLiteral(" = ") + k.b + (last ? QStringLiteral(".\r\r") : QStringLiteral(".\r")), word);
        }
        word.alignLeft();
        advance();
    }

    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    counter = 0;
    if (pictures) {
        f::slkomb2R(bm, QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            const QString q = g(v.q);
            // Q, its exponent, S and its exponent are joined without separators, and only the
            // marks keep them apart. For "20", "0,149" and "400" the text is "200,149*4001/2",
            // with 3 to 7 and 12 to 14 raised.
            const QString bottom = q + b2 + u'*' + s + QStringLiteral("1/2");
            FormulaMarks marks = formula::marked(int(q.size()) + 1, int(q.size() + b2.size()), QStringLiteral("Super"));
            // The second mark is counted from the end, so it holds for S of any length.
            formula::markRange(marks, int(bottom.size()) - 2, int(bottom.size()), QStringLiteral("Super"));
            DrawFormulaFraction(bm, y, ro2 + u'*' + b1, bottom, {}, marks, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("*B1 / (Q"), word);
        WordTypeSuperscript(QStringLiteral("B2"), word);
        WordTypeText(QStringLiteral(" * S"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        // Finishes the general formula and begins the one with numbers; Q is typed here and its
        // exponent B2 next, raised.
        WordTypeText(QStringLiteral("), Ом;\rR = ") + ro2 + u'*' + b1 + QStringLiteral(" / (") + g(v.q), word);
        WordTypeSuperscript(b2, word);
        WordTypeText(QStringLiteral(" * ") + s, word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(") = ") + r + QStringLiteral(" Ом.\r"), word);
    }
    word.alignLeft();
    advance();
}

void TSlKomb2F::DrawFormulaQLowRatio(draw::Bitmap& bm)
{
    slkomb2form::slkomb2Q(bm, QStringLiteral("Lв*L"), QStringLiteral("a*S1/2"), QStringLiteral(","));
}

// Draws the same formula as the low ratio, as Q has one formula up to x = 2; the closing mark
// alone differs.
void TSlKomb2F::DrawFormulaQMidRatio(draw::Bitmap& bm)
{
    slkomb2form::slkomb2Q(bm, QStringLiteral("Lв*L"), QStringLiteral("a*S1/2"), QStringLiteral("."));
}

// The formula for ratios above 2, with the part of the electrode that reaches below the upper
// layer.
void TSlKomb2F::DrawFormulaQHighRatio(draw::Bitmap& bm)
{
    slkomb2form::slkomb2Q(bm, QStringLiteral("(T+Lв-H)*L"), QStringLiteral("a*S1/2"), QStringLiteral(","));
}

// This and the following drawers give the general formulas with their own closing mark, through
// the same helpers as the report.
void TSlKomb2F::DrawFormulaB1(draw::Bitmap& bm) { slkomb2form::slkomb2B(bm, QStringLiteral("1"), QStringLiteral(".")); }

void TSlKomb2F::DrawFormulaB2(draw::Bitmap& bm) { slkomb2form::slkomb2B(bm, QStringLiteral("2"), QStringLiteral(".")); }

void TSlKomb2F::DrawFormulaR(draw::Bitmap& bm) { slkomb2form::slkomb2R(bm, QStringLiteral(", Ом.")); }

// --- the dialogs -----------------------------------------------------------------------------------

void TSlKomb2F::btnModelClick()
{
    const std::optional<zu::ModelTexts> m = zu::ShowCreateZU(zu::kModeGridElectrodes);
    // Without a model the form stays as it was.
    if (!m) return;
    // The model supplies the area, the total length, the electrode length and the spacing. H, T
    // and the soil keep their values, and the calculation runs at once on the mixture.
    EditS->setText(m->S);
    EditL->setText(m->Lgm);
    EditLv->setText(m->LvSr);
    EditA->setText(m->A);
    UpdateDerivedValues();
    Calculate(true);
}

// Passes the present texts to the dialog and reads nothing back. The instance is shared between
// calls, so each field is filled anew before exec(). The spacing a goes to EditC_, the resistance
// to EditRz.
void TSlKomb2F::btnUpr_dopClick()
{
    TUpr_dopF* d = TUpr_dopF::instance();
    d->MemoTipElectro->setPlainText(frmEU1->EditTip->text());
    d->EditH_->setText(EditH->text());
    d->EditP1_->setText(pFrame->EditRo->text());
    d->EditP2_->setText(pFrame1->EditRo->text());
    d->EditLg_->setText(EditL->text());
    d->EditLv_->setText(EditLv->text());
    d->EditC_->setText(EditA->text());
    d->EditS_->setText(EditS->text());
    d->EditP1_P2_->setText(EditP1_P2->text());
    d->EditRz->setText(EditVS1->text());
    d->exec();
}

void TSlKomb2F::Button1Click()
{
    TSLAForm* d = TSLAForm::instance();
    // Anything but OK leaves the fields alone.
    if (!d->run()) return;
    // A total left empty in the dialog does not erase its field, so the user may work out just one
    // of the three. Nothing is calculated here; setText refreshes the derived values through the
    // connected signals.
    for (auto [from, to] : {std::pair{d->EditS, EditS}, {d->EditL, EditL}, {d->EditA, EditA}})
        if (!from->text().isEmpty()) to->setText(from->text());
}

namespace complex {

// Makes the form available by its class name, with a function that creates it without a parent,
// and its formula drawers by their names. The names are plain strings, so a renamed method does
// not change its key and a new drawer needs an entry here.
void registerSlKomb2F()
{
    TKonturForm::bindFormAndDrawers(QStringLiteral("TSlKomb2F"), [] { return static_cast<QWidget*>(new TSlKomb2F); },
                                    {{"DrawFormulaQLowRatio", &TSlKomb2F::DrawFormulaQLowRatio},
                                     {"DrawFormulaQMidRatio", &TSlKomb2F::DrawFormulaQMidRatio},
                                     {"DrawFormulaQHighRatio", &TSlKomb2F::DrawFormulaQHighRatio},
                                     {"DrawFormulaB1", &TSlKomb2F::DrawFormulaB1},
                                     {"DrawFormulaB2", &TSlKomb2F::DrawFormulaB2},
                                     {"DrawFormulaR", &TSlKomb2F::DrawFormulaR}});
}

}  // namespace complex
