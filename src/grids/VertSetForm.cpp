/*
 * Builds the common form for a horizontal grid with vertical rods and keeps its fields, soil
 * model, ranges, store record, fitting state and drawings in step; subclasses add the formula
 * through hooks such as storeFieldOf, rangesOf and fitStep. A user's edit enters at userChange,
 * which updates model, geometry, result, buttons and ranges. Inputs written by code are wrapped in
 * programWrite, so that userChange ignores them. The checks before a calculation renew the
 * geometry first and the model second, since the reduction reads Lг. Fitting goes from FitStart
 * through FitSet and FitCompute to FitWriteBack, working on fit_ and fitRows_ instead of the
 * widgets.
 */
#include "VertSetForm.h"

#include "CreateZUU.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "GridParts.h"
#include "GridVertScheme.h"
#include "DrawSettings.h"
#include "SoilSections.h"
#include "SectionPieces.h"
#include "SchemeBase.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "LayerModelForm.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamFit.h"
#include "RodForm.h"
#include "RowSections.h"
#include "SpinStep.h"
#include "UViewShem.h"
#include "Upr_dopU.h"
#include "VertNForm.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace vertsetform {

// These texts are also the keys by which FitSet, fitNameOf and the fitting offers recognise a
// parameter. They must stay distinct from one another and from the names of layer cells, which
// FitSet handles as the remaining case.
const QString AName = QStringLiteral("Длина ячейки, м");
const QString BName = QStringLiteral("Ширина ячейки, м");
const QString NaName = QStringLiteral("Количество ячеек по горизонтали, шт.");
const QString NbName = QStringLiteral("Количество ячеек по вертикали, шт.");
const QString TName = QStringLiteral("Глубина заложения, м");
const QString LvName = QStringLiteral("Длина вертикального электрода, м");
const QString NvName = QStringLiteral("Количество вертикальных электродов, шт.");

// The hint is replaced along with the text, so a caption without a hint also removes the tooltip
// of the previous one.
void setCaption(QLabel* l, const layers::Caption& c)
{
    l->setText(c.text);
    l->setToolTip(c.hint);
}

}  // namespace vertsetform

// Widgets are created and given their default texts before the signals are connected near the end,
// so the defaults do not pass through userChange. A subclass can add its own checks and result
// fields once this has run.
TVertSetForm::TVertSetForm(const Texts& texts, QWidget* parent)
    : TLayeredGridForm(texts.caption, texts.conditions, texts.notes, texts.coefTab, {150, 75, 40, 75, 50, 50, 40}, parent),
      texts_(texts)
{
    namespace f = vertsetform;
    ButtonFrame1->btnLinkParam->setEnabled(false);
    // Captions of the equivalent model, used until applyModel learns from a reduction whether two
    // real layers stand in its place.
    const layers::ModelCaptions caps = layers::captions(false);

    // The grid's inputs with their spin buttons and range labels.
    auto* inputsBox = new QWidget(this);
    inputs_ = new QGridLayout(inputsBox);
    inputs_->setContentsMargins(0, 0, 0, 0);
    const QString rangeHint = QStringLiteral("Ориентировочный диапазон допустимых значений ");
    // Adds one input line: label in column 0, edit in column 1 and range in column 5, with columns
    // 2 to 4 left for spin buttons. Dropping the four letters of "Edit" gives the related names,
    // so EditNa leads to lblNa and lblRangeNa.
    const auto row = [this, inputsBox, &rangeHint](const QString& name, const QString& label, const QString& text,
                                                   std::initializer_list<TSpinButton*> spinsMade, QLabel** range,
                                                   const QString& what) {
        (void)spinsMade;
        QLineEdit* e = MakeInputEdit(inputsBox, name, text);
        // Read once, because the first addWidget enlarges rowCount and the edit and range would
        // otherwise land on later rows.
        const int r = inputs_->rowCount();
        inputs_->addWidget(MakeLabel(inputsBox, QStringLiteral("lbl") + name.mid(4), label), r, 0);
        inputs_->addWidget(e, r, 1);
        *range = grids::makeRangeLabel(inputsBox, QStringLiteral("lblRange") + name.mid(4), rangeHint + what);
        inputs_->addWidget(*range, r, 5);
        return e;
    };
    // Places three spin buttons on the row where the edit already stands, so row has to be called
    // for it first. The suffix tells the step: btnA1 moves by 1, btnA01 by 0,1 and btnA001 by
    // 0,01. With cap30 they are limited to 30, which suits the cell sides.
    const auto spins = [this, inputsBox](QLineEdit* e, const QString& base, bool cap30) {
        const int r = inputs_->indexOf(e) >= 0 ? [&] {
            int row = 0, col = 0, rs = 0, cs = 0;
            inputs_->getItemPosition(inputs_->indexOf(e), &row, &col, &rs, &cs);
            return row;
        }()
                                               : 0;
        int c = 2;
        for (auto [suffix, step] : {std::pair{"1", 1.0}, std::pair{"01", 0.1}, std::pair{"001", 0.01}}) {
            TSpinButton* s = cap30 ? MakeRangeSpin(inputsBox, base + QLatin1String(suffix), e, step, step, 30)
                                   : MakeSpin(inputsBox, base + QLatin1String(suffix), e, step);
            inputs_->addWidget(s, r, c++);
        }
    };
    EditA = row(QStringLiteral("EditA"), QStringLiteral("A - длина ячейки сетки, м:"), QStringLiteral("3"), {}, &lblRangeA,
                QStringLiteral("длины ячейки сетки"));
    spins(EditA, QStringLiteral("btnA"), true);
    EditB = row(QStringLiteral("EditB"), QStringLiteral("В - ширина ячейки сетки, м:"), QStringLiteral("2"), {}, &lblRangeB,
                QStringLiteral("ширины ячейки сетки"));
    spins(EditB, QStringLiteral("btnB"), true);
    EditNa = row(QStringLiteral("EditNa"), QStringLiteral("Nа - кол-во ячеек по горизонтали, шт.:"), QStringLiteral("5"), {},
                 &lblRangeNa, QStringLiteral("количества ячеек по горизонтали"));
    EditNb = row(QStringLiteral("EditNb"), QStringLiteral("Nb - кол-во ячеек по вертикали, шт.:"), QStringLiteral("5"), {},
                 &lblRangeNb, QStringLiteral("количества ячеек по вертикали"));
    EditT = row(QStringLiteral("EditT"), QStringLiteral("T - глубина заложения сетки, м:"), QStringLiteral("0,7"), {}, &lblRangeT,
                QStringLiteral("глубины заложения сетки"));
    spins(EditT, QStringLiteral("btnT"), false);
    // 2,5 m: the default grid's 20 rods stand 2,5 m apart, and c/Lв must be 1 .. 4.
    EditLv = row(QStringLiteral("EditLv"), QStringLiteral("Lв - длина вертикального электрода, м:"), QStringLiteral("2,5"), {},
                 &lblRangeLv, QStringLiteral("длины вертикального электрода"));
    spins(EditLv, QStringLiteral("btnLv"), false);
    EditNv = row(QStringLiteral("EditNv"), QStringLiteral("Nв - кол-во вертикальных электродов, шт.:"), QStringLiteral("16"), {},
                 &lblRangeNv, QStringLiteral("количества вертикальных электродов"));
    // The three counts take whole numbers, so they get a key filter and a single button of step 1.
    // The buttons are kept in members because btnNv1 is hidden while the count of rods is
    // automatic.
    for (auto [e, spin] : {std::pair{EditNa, &btnNa1}, std::pair{EditNb, &btnNb1}, std::pair{EditNv, &btnNv1}}) {
        InstallIntegerKeyFilter(e);
        *spin = MakeSpin(inputsBox, QStringLiteral("btn") + e->objectName().mid(4) + QStringLiteral("1"), e, 1);
        int r = 0, c = 0, rs = 0, cs = 0;
        inputs_->getItemPosition(inputs_->indexOf(e), &r, &c, &rs, &cs);
        inputs_->addWidget(*spin, r, 2);
    }
    for (QLineEdit* e : {EditA, EditB, EditT, EditLv}) BindFloatExitCheck(e);
    chkAutoScoreNv = new QCheckBox(QStringLiteral("Автоматический расчет количества вертикальных электродов"), inputsBox);
    chkAutoScoreNv->setObjectName(QStringLiteral("chkAutoScoreNv"));
    chkAutoScoreNv->setChecked(true);
    inputs_->addWidget(chkAutoScoreNv, inputs_->rowCount(), 0, 1, 6);
    chkNoCreateModel = new QCheckBox(QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли"), inputsBox);
    chkNoCreateModel->setObjectName(QStringLiteral("chkNoCreateModel"));
    inputs_->addWidget(chkNoCreateModel, inputs_->rowCount(), 0, 1, 6);

    // Derived values and results.
    auto* resultsBox = new QWidget(this);
    results_ = new QGridLayout(resultsBox);
    results_->setContentsMargins(0, 0, 0, 0);
    const auto out = [this, resultsBox](const QString& name, const QString& label, const QString& hint, int r, int c) {
        return addResultCell(resultsBox, name, label, hint, r, c);
    };
    EditS = out(QStringLiteral("EditS"), QStringLiteral("S, м2:"), QStringLiteral("Площадь горизонтальной сетки"), 0, 0);
    EditLg = out(QStringLiteral("EditLg"), QStringLiteral("Lг, м:"), QStringLiteral("Длина горизонтальных проводников сетки"), 0, 2);
    EditC = out(QStringLiteral("EditC"), QStringLiteral("c, м:"), QStringLiteral("Среднее расстояние между вертикальными электродами"),
                1, 0);
    EditC_Lv = out(QStringLiteral("EditC_Lv"), QStringLiteral("c/Lв:"), QString(), 1, 2);
    EditTotn = out(QStringLiteral("EditTotn"), QStringLiteral("Тотн.:"),
                   QStringLiteral("Относительная глубина заложения заземляющего устройства"), 2, 0);
    // The label of this cell is looked up by its place in the layout just below, because
    // applyModel later changes its text. Moving the cell means changing that position too.
    EditH_T_Lv = out(QStringLiteral("EditH_T_Lv"), caps.hTL.text.isEmpty() ? QStringLiteral("(Н1э-Т)/Lв:") : QStringLiteral("(Н1э-Т)/Lв:"),
                     QString(), 2, 2);
    lblH_T_Lv = results_->itemAtPosition(2, 2) ? qobject_cast<QLabel*>(results_->itemAtPosition(2, 2)->widget()) : nullptr;
    EditPe_Pe2 = out(QStringLiteral("EditPe_Pe2"), caps.pep2.text, caps.pep2.hint, 3, 0);
    lblPe_Pe2 = qobject_cast<QLabel*>(results_->itemAtPosition(3, 0)->widget());
    EditPe = out(QStringLiteral("EditPe"), QStringLiteral("pэ, Ом м:"),
                 QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта"), 3, 2);
    lblSinhrPe = MakeLabel(resultsBox, QStringLiteral("lblSinhrPe"), QString());
    results_->addWidget(lblSinhrPe, 3, 4);

    QHBoxLayout* resultRow = grids::setUpResultRow(this).row;
    grids::setUpFormulaPanel(this, texts.formula, texts.kLine);

    layOutGridForm(inputsBox, resultsBox, resultRow);

    // The skeleton's declarations.
    declareGridResult(texts.picture, texts.tip, QStringLiteral("Горизонтальная сетка с вертикальными электродами 1."));
    for (QWidget* w : {static_cast<QWidget*>(EditA), static_cast<QWidget*>(EditB), static_cast<QWidget*>(EditNa),
                       static_cast<QWidget*>(EditNb), static_cast<QWidget*>(EditT), static_cast<QWidget*>(EditLv),
                       static_cast<QWidget*>(EditNv)})
        addRequiredField(w);
    // Filled fields are not enough for a calculation: the soil table must hold layers as well,
    // since the model is reduced from them.
    addRequiredCondition([this] { return LayerGrid1->hasLayers(); });
    addResultButton(btnUpr_dop);

    // Fitting: the grid (T and the layer cells only in sweeps), its popups made here.
    const QString up = QStringLiteral("начальное значение меньше конечного");
    // The depth is swept only: the fitting dialog does not offer it.
    const auto param = [this](const FitOffer& o, bool sweepOnly = false) { addGridFitParam(o, sweepOnly); };
    param({f::AName, "1", "30", "1", "double", "0,1", "30", up, 2, "A, м", "A, м - длина ячейки, м"});
    param({f::BName, "1", "30", "1", "double", "0,1", "30", up, 2, "В, м", "В, м - ширина ячейки, м"});
    param({f::NaName, "1", "10", "1", "integer", "1", QString(), up, 3, "Na, шт.", "Na, шт. - количество ячеек по горизонтали, шт."});
    param({f::NbName, "1", "10", "1", "integer", "1", QString(), up, 3, "Nb, шт.", "Nb, шт. - количество ячеек по вертикали, шт."});
    param({f::TName, "0,5", "1", "0,1", "double", QString(), QString(), up, 2, "T, м", "T, м - глубина заложения, м"}, true);
    param({f::LvName, "3", "20", "1", "double", "1", "100", up, 2, "Lв, м", "Lв, м - длина вертикального электрода, м"});
    param({f::NvName, "4", "100", "1", "integer", "4", QString(), up, 3, "Nв, шт.", "Nв, шт. - количество вертикальных электродов, шт."});
    // The number follows the type in the offers above: 2 for the real-valued fields and 3 for the
    // counts.
    for (auto [field, kind, name] :
         {std::tuple{EditA, 2, f::AName}, std::tuple{EditB, 2, f::BName}, std::tuple{EditNa, 3, f::NaName},
          std::tuple{EditNb, 3, f::NbName}, std::tuple{EditT, 2, f::TName}, std::tuple{EditLv, 2, f::LvName},
          std::tuple{EditNv, 3, f::NvName}})
        addFitRangeField(field, kind, name);
    attachSweepPopup({EditA, EditB, EditNa, EditNb, EditT, EditLv, EditNv});

    addSibling(QStringLiteral("popSet2_Frm"), QStringLiteral("Квадратная сетка с квадратными ячейками и вертикальными  электродами..."),
               QStringLiteral("TSet2_Frm"),
               QStringLiteral("Электробезопасность при эксплуатации электроустановок напряжением до 1000 В, 1988"));
    addSibling(QStringLiteral("popSet6_Frm"),
               QStringLiteral("Горизонтальная сетка с вертикальными  электродами в двухслойной земле..."),
               QStringLiteral("TSet6_Frm"), QStringLiteral("Электроборудование станций и подстанций, 1987"));

    // Qt emits textChanged for setText too, so this fires for the program's own writes as well;
    // userChange sorts them out.
    for (QLineEdit* e : {EditA, EditB, EditNa, EditNb, EditT, EditLv, EditNv})
        connect(e, &QLineEdit::textChanged, this, [this, e] { userChange(e); });
    // Qt's clicked signal is not emitted by setChecked, so code that flips this box has to call
    // chkAutoScoreNvClick itself, as btnModelClick and restoreInputs do.
    connect(chkAutoScoreNv, &QCheckBox::clicked, this, [this] { chkAutoScoreNvClick(); });
    connect(chkNoCreateModel, &QCheckBox::clicked, this, [this] { afterInputChange(); });
    connect(btnModel, &QPushButton::clicked, this, [this] { btnModelClick(); });
    connect(btnUpr_dop, &QPushButton::clicked, this, [this] { btnUpr_dopClick(); });
    LayerGrid1->afterAction = [this](LayerAction action) {
        // This action reduces with the last layer allowed to thicken and stops there, without the
        // automatic step that the other actions reach through afterInputChange.
        if (action == LayerAction::IncH) {
            reduceIfValid(true);
            UpdateButtons();
            LayerGrid1->UpdateButtons();
            return;
        }
        afterInputChange();
        // The installation's soil resistivity is renewed for an inserted layer while its link
        // button is pressed.
        if (action == LayerAction::Insert && ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    };
    // The automatic count as it starts (no virtual call while constructing).
    EditNv->setEnabled(false);
    btnNv1->setVisible(false);
    QPalette pal = EditNv->palette();
    pal.setColor(QPalette::Base, palette().color(QPalette::Button));
    EditNv->setPalette(pal);
    resize(1340, 700);
}

// Tells what the last reduction found, so it can lag behind the soil table until the model is
// reduced again.
bool TVertSetForm::twoLayerMode() const { return model_.realLayers; }

vertset::Grid TVertSetForm::grid() const
{
    // The aggregate is filled by position in the order a, b, na, nb, t, lv, nv. The values are
    // read as they stand, so callers check the inputs themselves.
    return {FieldNumber(EditA), FieldNumber(EditB), FieldNumber(EditNa), FieldNumber(EditNb),
            FieldNumber(EditT), FieldNumber(EditLv), FieldNumber(EditNv)};
}

// --- geometry, model and ranges ----------------------------------------------------------------

void TVertSetForm::ComputeGeometry()
{
    // Both tests are silent, since this runs while the user is still typing and an unfinished
    // number is normal then.
    const auto ok = [](QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); };
    const auto count = [](QLineEdit* e) { return CheckPositiveInteger(e, QString(), false); };
    // The writes below set off textChanged; inside programWrite they are not taken for user edits,
    // which would lead straight back here.
    programWrite([&] {
        const bool gridValid = ok(EditA) && ok(EditB) && count(EditNa) && count(EditNb);
        if (gridValid) {
            vertset::Grid g = grid();
            // One rod per cell side along the outline: 5 by 5 cells give 2*5 + 2*5 = 20. It is
            // written before g.nv is read, so the geometry uses the new count.
            if (chkAutoScoreNv->isChecked()) EditNv->setText(QString::number(int(2 * g.na + 2 * g.nb)));
            g.nv = FieldNumber(EditNv);
            // S, Lг and c can be shown without a rod length, so an invalid Lв is replaced by 1 for
            // the calculation. The ratio c/Lв, which would depend on that 1, is left blank below.
            g.lv = ok(EditLv) ? g.lv : 1;
            const vertset::Geometry geo = vertset::geometry(g);
            EditS->setText(grids::shownNumber(geo.s));
            EditLg->setText(grids::shownNumber(geo.lg));
            if (count(EditNv)) {
                // c/Lв comes from the unrounded c: the report writes c with the digits it needs.
                if (std::isfinite(geo.cExact)) ShowPart(EditC, geo.cExact, 3);
                else EditC->clear();
                EditC_Lv->setText(ok(EditLv) ? grids::shownNumber(geo.cLv) : QString());
            } else {
                EditC->clear();
                EditC_Lv->clear();
            }
        } else {
            for (QLineEdit* e : {EditLg, EditS, EditC, EditC_Lv}) e->clear();
        }
        // S is read from the field just written, so Тотн. follows from the S that is shown. With
        // Lв = 2,5, T = 0,7 and S = 150 it is 3,2 / 12,247, rounded to 0,2613. Testing S for a
        // positive value keeps zero out of the division.
        if (ok(EditLv) && ok(EditT) && ok(EditS))
            EditTotn->setText(grids::shownNumber(num::round((FieldNumber(EditLv) + FieldNumber(EditT)) / std::sqrt(FieldNumber(EditS)), 4)));
        else
            EditTotn->clear();
        // The hook runs inside programWrite, so fields that a subclass writes there are not
        // mistaken for edits either.
        geometryExtra(gridValid);
    });
}

void TVertSetForm::UpdateRanges()
{
    const auto ok = [](QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); };
    // Cleared first because rangesOf fills in just those labels whose inputs suffice; the others
    // would keep ranges of earlier values.
    for (QLabel* l : {lblRangeA, lblRangeB, lblRangeNa, lblRangeNb, lblRangeT, lblRangeLv, lblRangeNv}) l->clear();
    if (!(ok(EditA) && ok(EditB) && ok(EditNa) && ok(EditNb))) {
        // With A, B or a count invalid the work normally ends here. When B, both counts and T are
        // valid the subclass is still asked, with h1 at 0, and decides for itself what can be
        // shown.
        if (ok(EditB) && ok(EditNa) && ok(EditNb) && ok(EditT)) rangesOf(grid(), chkAutoScoreNv->isChecked(), 0);
        return;
    }
    // The depth of the upper layer is passed on for two real layers; for an equivalent model it
    // stays 0.
    double h1 = 0;
    if (twoLayerMode()) h1 = FieldNumber(EditHe1);
    vertset::Grid g = grid();
    // Zero marks a value as absent for rangesOf, which tests for positive numbers, so an invalid
    // rod count or length blocks just the ranges that need it.
    if (!ok(EditNv)) g.nv = 0;
    if (!ok(EditLv)) g.lv = 0;
    rangesOf(g, chkAutoScoreNv->isChecked(), h1);
}

bool TVertSetForm::reductionInputsValid() const
{
    // S and Lг are derived fields that ComputeGeometry clears for an invalid grid, so testing them
    // also covers the cell sizes and counts.
    for (QLineEdit* e : {EditLv, EditT, EditS, EditLg})
        if (!CheckPositiveFloat(e, QString(), false)) return false;
    return true;
}

void TVertSetForm::ReduceToTwoLayerModel(bool adjustLastLayer)
{
    // Everything comes from the fields as they stand, so the caller has to settle whether Lг is
    // current. With adjustLastLayer set, the reduction may thicken the last layer, and applyModel
    // then hands the model to the soil table.
    layers::ModelInput in;
    in.rows = LayerGrid1->rows();
    in.L = FieldNumber(EditLv);
    in.To = FieldNumber(EditT);
    in.Lg = FieldNumber(EditLg);
    in.settings = layers::gridVertSettings();
    in.noCreateModel = chkNoCreateModel->isChecked();
    in.adjustLastLayer = adjustLastLayer;
    // Kept beside the model so that the settings it was made with remain known if the general ones
    // change later.
    modelSettings_ = in.settings;
    model_ = layers::reduce(in);
    applyModel();
}

void TVertSetForm::applyModel()
{
    // The captions depend on the outcome: two real layers are labelled as such, and otherwise the
    // names are those of the equivalent model. They change here together with the values, so
    // labels and figures describe the same model.
    const layers::ModelCaptions caps = layers::captions(model_.realLayers);
    vertsetform::setCaption(lblHe1, caps.he1);
    vertsetform::setCaption(lblPe1, caps.pe1);
    vertsetform::setCaption(lblHe2, caps.he2);
    vertsetform::setCaption(lblPe2, caps.pe2);
    vertsetform::setCaption(lblPe1_Pe2, caps.pe1Pe2);
    if (lblPe_Pe2) vertsetform::setCaption(lblPe_Pe2, caps.pep2);
    if (lblH_T_Lv) lblH_T_Lv->setText(model_.realLayers ? QStringLiteral("(Н1-Т)/Lв:") : QStringLiteral("(Н1э-Т)/Lв:"));
    showModelFields(EditH_T_Lv);
    if (model_.sufficient() && !model_.pe.isEmpty()) EditPe->setText(model_.pe);
    LayerGrid1->showModel(model_);
    // With no soil to reduce, a result still on display would belong to data that is gone.
    if (model_.status == layers::Status::Empty) ClearResult();
    afterReduction();
    // Called after the model's fields are shown, because in two-layer mode UpdateRanges takes h1
    // from EditHe1.
    UpdateRanges();
    SyncInstallationRo();
}

void TVertSetForm::addGridChecks()
{
    // The phrases stand in the genitive because they are built into a message about the field; a
    // new entry has to follow that form.
    const std::tuple<QLineEdit*, Check, QString> fields[] = {
        {EditA, Check::PositiveFloat, QStringLiteral("длины ячейки сетки")},
        {EditB, Check::PositiveFloat, QStringLiteral("ширины ячейки сетки")},
        {EditNa, Check::PositiveInteger, QStringLiteral("количества ячеек по горизонтали (длине) сетки")},
        {EditNb, Check::PositiveInteger, QStringLiteral("количества ячеек по вертикали (ширине) сетки")},
        {EditT, Check::PositiveFloat, QStringLiteral("глубины заложения")},
        {EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода")},
        {EditNv, Check::PositiveInteger, QStringLiteral("количества вертикальных электродов")}};
    for (const auto& [edit, check, what] : fields) addCheck(edit, check, what);
    // This check also writes: the geometry fields are renewed even when show is false.
    addDerivedCheck([this](bool show) {
        // The geometry of the inputs as they stand, also after the program wrote them.
        ComputeGeometry();
        // S to 0,001 м2, which Тотн and R divide by by its root: a grid too small for it has none.
        double s = 0;
        // A single cell of 0,02 by 0,02 m has 0,0004 m2, which is shown as 0 and stopped here. An
        // empty S does not parse and passes on to the soil check.
        if (num::tryParse(EditS->text(), s) && s == 0) {
            if (show) msg::error(ZeroRefusal(QStringLiteral("значение площади сетки S")));
            return false;
        }
        return LayerGrid1->checkFilled(show);
    });
    // Comes after the geometry check because the reduction takes Lг from its field. The model is
    // made anew here with the last layer allowed to thicken, whatever mode the form is in, and
    // then judged by the texts shown.
    addDerivedCheck([this](bool show) {
        reduceIfValid(true);
        return grids::checkModel(model_, EditPe1->text(), EditPe2->text(), show);
    });
}

// --- changes ---------------------------------------------------------------------------------

// A change counts as the user's while the edit or one of its spin buttons has the focus; the
// model is reduced with the geometry as it stood before the change.
void TVertSetForm::userChange(QWidget* field)
{
    // programWrite_ is above zero while the program writes. The focus test drops the remaining
    // changes that do not come from this field or its buttons.
    if (programWrite_ > 0 || !HasInputFocus(field)) return;
    // The last layer may thicken here just in automatic mode, where a result follows at once. A
    // model made with the older Lг does no harm to a calculation, because the derived checks
    // repeat geometry and reduction in that order.
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    ComputeGeometry();
    if (!reductionInputsValid()) reduceIfValid(false);  // no model of a grid that is no longer one
    AutoStep();
    UpdateButtons();
    UpdateRanges();
}

void TVertSetForm::afterInputChange()
{
    // The geometry is not recomputed, since neither the soil layers nor the model switch enters
    // into it.
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    AutoStep();
    ShowSyncMarks();
    UpdateButtons();
    LayerGrid1->UpdateButtons();
    UpdateRanges();
}

void TVertSetForm::chkAutoScoreNvClick()
{
    const bool automatic = chkAutoScoreNv->isChecked();
    // Switching on replaces Nв with 2*Na + 2*Nb at once. Switching off leaves that count in the
    // field as a starting point for the user.
    if (automatic) ComputeGeometry();
    EditNv->setEnabled(!automatic);
    btnNv1->setVisible(!automatic);
    QPalette pal = EditNv->palette();
    // The button colour makes the field look closed while the program fills it; the green marks it
    // as open for typing.
    pal.setColor(QPalette::Base, automatic ? palette().color(QPalette::Button) : QColor(0xC0, 0xDC, 0xC0));
    EditNv->setPalette(pal);
    // Inside programWrite the inputs may be half written, so the automatic step is left to whoever
    // finishes the write.
    if (programWrite_ == 0) AutoStep();
    UpdateButtons();
    UpdateRanges();
}

// --- model and touch voltage --------------------------------------------------------------------

void TVertSetForm::btnModelClick()
{
    // Without a returned model the form stays as it was.
    const std::optional<zu::ModelTexts> m = zu::ShowCreateZU(zu::kModeGridElectrodes);
    if (!m) return;
    programWrite([&] {
        // One text serves both sides and one count both directions, so the model gives a square
        // grid of square cells.
        EditA->setText(m->B);
        EditB->setText(m->B);
        EditNa->setText(m->M);
        EditNb->setText(m->M);
        EditLv->setText(m->LvSr);
        // The model brings its own number of rods, which the automatic count would overwrite.
        chkAutoScoreNv->setChecked(false);
    });
    chkAutoScoreNvClick();
    // Nв is written once the automatic count is off, so a later geometry pass leaves it alone.
    // recalculate then works on the complete set of inputs.
    programWrite([&] { EditNv->setText(m->Nv); });
    recalculate();
}

void TVertSetForm::btnUpr_dopClick()
{
    // The dialog is a shared instance that keeps its fields between uses, so the values of this
    // form are written again before it is shown. Texts are passed on as displayed, without another
    // rounding.
    TUpr_dopF* d = TUpr_dopF::instance();
    d->MemoTipElectro->setPlainText(frmEU1->EditTip->text());
    d->EditH_->setText(EditHe1->text());
    d->EditP1_->setText(EditPe1->text());
    d->EditP2_->setText(EditPe2->text());
    d->EditP1_P2_->setText(EditPe1_Pe2->text());
    d->EditLg_->setText(EditLg->text());
    d->EditLv_->setText(EditLv->text());
    d->EditC_->setText(EditC->text());
    d->EditS_->setText(EditS->text());
    d->EditRz->setText(EditVS1->text());
    d->exec();
}

// --- the store and the buffer -------------------------------------------------------------------

QLineEdit* TVertSetForm::inputOf(const QString& input) const
{
    // Any name not tested here ends at EditNv, so callers must pass one of the seven input names.
    if (input == QLatin1String("A")) return EditA;
    if (input == QLatin1String("B")) return EditB;
    if (input == QLatin1String("Na")) return EditNa;
    if (input == QLatin1String("Nb")) return EditNb;
    if (input == QLatin1String("T")) return EditT;
    if (input == QLatin1String("Lv")) return EditLv;
    return EditNv;
}

layerstore::Inputs TVertSetForm::inputs() const
{
    // Just the soil and the model switch go in here. The grid's own values travel separately, as
    // store fields when saving and as bufferFields_ when copying.
    layerstore::Inputs in;
    in.modelNto2 = chkNoCreateModel->isChecked();
    in.rows = LayerGrid1->rows();
    return in;
}

// Load and paste: the layers and the inputs, then the geometry, the model with the last layer
// thickened and one calculation, automatic mode released meanwhile.
void TVertSetForm::restoreInputs(const layerstore::Inputs& in, const std::function<QString(const QString&)>& field,
                                 const QStringList& extra)
{
    // The geometry follows as the inputs give it (paste too): the reduction then takes their S and Lг.
    restoreGrid([&] {
        // The inputs are set in one programWrite, so that the form does not react to a mixture of
        // old and restored values.
        programWrite([&] {
            LayerGrid1->setRows(in.rows);
            for (const QString& f : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("T"), QStringLiteral("Lv")})
                inputOf(f)->setText(field(f));
            giveCount(EditNa, storeFieldOf(QStringLiteral("Na")), QStringLiteral("Nа - кол-во ячеек по горизонтали, шт.:"),
                      field(QStringLiteral("Na")));
            giveCount(EditNb, storeFieldOf(QStringLiteral("Nb")), QStringLiteral("Nb - кол-во ячеек по вертикали, шт.:"),
                      field(QStringLiteral("Nb")));
            chkAutoScoreNv->setChecked(field(QStringLiteral("AutoScoreNv")) == QLatin1String("1"));
        });
        // Called by hand because setChecked emits no clicked. For an automatic count it fills Nв
        // from the restored Nа and Nb; otherwise it opens the field for the value written next.
        chkAutoScoreNvClick();
        programWrite([&] {
            // A stored Nв is used just for a manual count. In automatic mode the number computed
            // from Nа and Nb stands, whatever the record holds.
            if (!chkAutoScoreNv->isChecked())
                giveCount(EditNv, storeFieldOf(QStringLiteral("Nv")), QStringLiteral("Nв - кол-во вертикальных электродов, шт.:"),
                          field(QStringLiteral("Nv")));
            chkNoCreateModel->setChecked(in.modelNto2);
        });
        restoreFields(field);
        // Extra values come with paste; loading passes none, and the subclass then relies on
        // restoreFields.
        if (!extra.isEmpty()) restoreBufferExtra(extra);
    });
}

void TVertSetForm::ButtonFrame1btnSaveClick()
{
    if (!ResultOnCurrentData()) return;
    // A result standing passed the checks as it was calculated: checked again, the soil models
    // would be rebuilt over what the calculation showed.
    if (resultField()->text().isEmpty() && !CheckInputs(true)) return;
    hist::Values extra;
    // The values are saved as the texts in the fields, under the column names chosen by the
    // subclass. Loading asks storeFieldOf for the same names, so a changed mapping would misread
    // records saved before.
    for (const QString& f : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Na"), QStringLiteral("Nb"),
                             QStringLiteral("T"), QStringLiteral("Lv"), QStringLiteral("Nv")})
        extra.append({storeFieldOf(f), inputOf(f)->text()});
    extra += extraStoreFields();
    extra.append({QStringLiteral("AutoScoreNv"), chkAutoScoreNv->isChecked()});
    layerstore::Inputs in = inputs();
    // The grid forms keep their values in fields of their own choosing; L and T among them.
    for (const hist::Value& v : extra) {
        // Here L and T are column names, not quantities: with the mapping of TVertSetF, in.L
        // receives the text of Nа and in.T that of Nb.
        if (v.field == QLatin1String("L")) in.L = v.value.toString();
        if (v.field == QLatin1String("T")) in.T = v.value.toString();
        if (v.field == QLatin1String("Construct")) in.construct = v.value.toString();
        if (v.field == QLatin1String("Razmer")) in.razmer = v.value.toString();
        if (v.field == QLatin1String("BtnNum")) in.listMode = v.value.toInt();
    }
    layerstore::saveAsked(texts_.tip, QStringLiteral("Горизонтальная сетка с вертикальными электродами 1."), in, EditVS1->text(),
                          extra);
}

void TVertSetForm::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = texts_.loadCaption;
    setup.columns = texts_.loadColumns;
    setup.titles = texts_.loadTitles;
    setup.modelSwitch = true;
    setup.autoCountSwitch = true;
    setup.legend = texts_.loadLegend;
    const std::optional<layerstore::Inputs> in = layerstore::load(texts_.tip, setup);
    if (!in) return;
    // The values are read from this table after layerstore::load has returned, so it must still
    // stand on the record the user chose.
    DbTable* t = DataModule1->tblDGlubNap0;
    restoreInputs(*in, [this, t](const QString& f) {
        // The flag becomes the text "1" that restoreInputs compares with, the same form in which
        // copying puts it into the buffer.
        if (f == QLatin1String("AutoScoreNv")) return t->asBoolean(QStringLiteral("AutoScoreNv")) ? QStringLiteral("1") : QString();
        return t->asString(storeFieldOf(f));
    });
}

void TVertSetForm::ButtonFrame1btnCopyClick()
{
    // Copying needs inputs that pass the checks, so the buffer is not filled from a form that
    // could not be calculated.
    if (!CheckInputs(true)) return;
    buffer_.copy(inputs());
    bufferFields_.clear();
    // The buffer is keyed by the input names and not by store columns, so pasting does not go
    // through storeFieldOf.
    for (const QString& f : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Na"), QStringLiteral("Nb"),
                             QStringLiteral("T"), QStringLiteral("Lv"), QStringLiteral("Nv")})
        bufferFields_.push_back({f, inputOf(f)->text()});
    bufferFields_.push_back({QStringLiteral("AutoScoreNv"), chkAutoScoreNv->isChecked() ? QStringLiteral("1") : QString()});
    bufferExtra_ = bufferExtra();
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TVertSetForm::ButtonFrame1btnPasteClick()
{
    if (!buffer_.filled()) return;
    // A copy for the duration of the restore, so the lookup does not depend on bufferFields_
    // staying unchanged meanwhile. A name that was not copied gives an empty text.
    const auto fields = bufferFields_;
    restoreInputs(buffer_.paste(), [&fields](const QString& f) {
        for (const auto& [name, text] : fields)
            if (name == f) return text;
        return QString();
    },
                  bufferExtra_);
}

// --- fitting ------------------------------------------------------------------------------------

bool TVertSetForm::PopupMenu1Popup()
{
    // The automatic count is not swept.
    if (popupSource_ == EditNv && chkAutoScoreNv->isChecked()) return false;
    if (!TLayeredGridForm::PopupMenu1Popup()) return false;
    if (!LayerGrid1->hasLayers()) {
        msg::error(QStringLiteral("Для подбора параметров диалогового окна необходимо заполнить таблицу слоев многослойного "
                                  "грунта."));
        return false;
    }
    return true;
}

QString TVertSetForm::fitNameOf(const QLineEdit* field) const
{
    namespace f = vertsetform;
    // Pairs fields with the names that FitSet compares. The empty string returned for any other
    // field means that it is not a grid parameter.
    const std::pair<const QLineEdit*, const QString*> names[] = {{EditA, &f::AName}, {EditB, &f::BName}, {EditNa, &f::NaName},
                                                                 {EditNb, &f::NbName}, {EditT, &f::TName}, {EditLv, &f::LvName},
                                                                 {EditNv, &f::NvName}};
    for (const auto& [edit, name] : names)
        if (edit == field) return *name;
    return QString();
}

void TVertSetForm::ButtonFrame1btnPodborClick()
{
    FitHost host = fitHost();
    const bool automatic = chkAutoScoreNv->isChecked();
    // The depth is offered for sweeps but not for fitting. Nв goes too when its count is
    // automatic, because FitCompute would overwrite whatever value the search tried. Just the
    // local host is trimmed, so the sweep keeps its parameters.
    std::erase_if(host.offers, [automatic](const FitOffer& o) {
        return o.name == vertsetform::TName || (automatic && o.name == vertsetform::NvName);
    });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

void TVertSetForm::FitStart()
{
    // Takes a snapshot of grid, soil and settings, so the steps run on numbers and leave the
    // widgets alone until FitWriteBack.
    fit_ = grid();
    fitRows_ = LayerGrid1->rows();
    fitSettings_ = layers::gridVertSettings();
    // Row 0 of the soil table is its header, so table row 1 is index 0 in fitRows_.
    fitRow_ = LayerGrid1->currentRow() - 1;
}

void TVertSetForm::FitSet(const QString& name, double value)
{
    namespace f = vertsetform;
    // A name that is none of the seven is taken as a cell of the soil row remembered by FitStart.
    // Counts are rounded because steps arrive as doubles: 4,9999 has to mean 5 cells.
    if (name == f::AName) fit_.a = value;
    else if (name == f::BName) fit_.b = value;
    else if (name == f::NaName) fit_.na = std::round(value);
    else if (name == f::NbName) fit_.nb = std::round(value);
    else if (name == f::TName) fit_.t = value;
    else if (name == f::LvName) fit_.lv = value;
    else if (name == f::NvName) fit_.nv = std::round(value);
    else layerfit::setCell(fitRows_, fitRow_, name, value);
}

FitStep TVertSetForm::FitCompute()
{
    // Repeated in each step because Nа or Nb may be the value being varied: going from 5 to 6
    // cells along one side raises the count from 20 to 22.
    if (chkAutoScoreNv->isChecked()) fit_.nv = 2 * fit_.na + 2 * fit_.nb;
    // Negating the whole test also rejects NaN, for which no comparison holds. The subclass
    // therefore gets positive values alone.
    if (!(fit_.a > 0 && fit_.b > 0 && fit_.na > 0 && fit_.nb > 0 && fit_.nv > 0 && fit_.lv > 0 && fit_.t > 0))
        return FitStep::violated();
    return fitStep(fit_);
}

layers::Model TVertSetForm::fitModel(const vertset::Grid& g, double lg)
{
    layers::ModelInput in;
    // fitRows_ serves as input and, when the last layer is thickened, as output. Later steps start
    // from the thicker layer, and FitWriteBack puts it into the soil table.
    in.rows = fitRows_;
    in.L = g.lv;
    in.To = g.t;
    in.Lg = lg;
    in.settings = fitSettings_;
    in.noCreateModel = chkNoCreateModel->isChecked();
    in.adjustLastLayer = true;
    // fitStep uses the numeric members of the model and has no need of its display texts.
    in.numbersOnly = true;
    layers::Model m = layers::reduce(in);
    // The thickened last layer stays, as the form's reduction leaves it in the grid.
    if (m.thickenedTo) fitRows_ = m.rows;
    return m;
}

void TVertSetForm::FitWriteBack(const FitOutcome& outcome)
{
    // fit_ must hold the chosen values by now, since they are written from it and not from
    // outcome. Writing them together keeps the form from recalculating halfway through.
    programWrite([this] {
        EditA->setText(num::general(fit_.a));
        EditB->setText(num::general(fit_.b));
        EditNa->setText(num::general(std::round(fit_.na)));
        EditNb->setText(num::general(std::round(fit_.nb)));
        EditT->setText(num::general(fit_.t));
        EditLv->setText(num::general(fit_.lv));
        EditNv->setText(num::general(std::round(fit_.nv)));
        LayerGrid1->setRows(fitRows_);
    });
    // The derived fields follow from the inputs just written, so this has to precede
    // showFitOutcome, whose worked formula quotes them. In automatic mode it writes Nв again with
    // the same count that FitCompute used.
    ComputeGeometry();
    UpdateRanges();
    showFitOutcome(outcome);
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
}

// --- scheme and the formula of c ----------------------------------------------------------------

std::vector<draw::Bitmap> TVertSetForm::DrawSchemeViews(int scale)
{
    const draw::DrawSettings st = draw::drawSettings();
    gridscheme::Device d;
    d.to = FieldNumber(EditT);
    d.a = FieldNumber(EditA);
    d.b = FieldNumber(EditB);
    // At least one cell each way is drawn, so a scheme can be made while a count is still empty or
    // zero.
    d.nx = std::max(int(FieldNumber(EditNa)), 1);
    d.ny = std::max(int(FieldNumber(EditNb)), 1);
    d.lv = FieldNumber(EditLv);
    d.nv = int(FieldNumber(EditNv));
    d.automatic = chkAutoScoreNv->isChecked();
    d.conductor = schemeConductor();
    const layers::LayerRows rows = LayerGrid1->rows();
    // The plan shows the soil the rods begin in.
    for (const layers::LayerRow& r : rows) {
        if (r.li != QLatin1String("0")) {
            d.soil = r.soil;
            break;
        }
    }
    const draw::LayerGrid layersGrid = schemeLayerGrid(rows);
    // The picture reaches the foot of every drawn layer, also while the total field stands empty.
    const double total = std::max({num::parseOr(LayerGrid1->EditSH->text(), 0), draw::LayersDepth(layersGrid), d.to + d.lv});

    gridscheme::HandSoil hand;
    {
        // Text can be measured only on a bitmap with the scheme font set, and the real one cannot
        // be made until its width is known. A small throwaway bitmap settles that.
        draw::Bitmap probe(10, 10);
        draw::SetSchemeFont(probe);
        // Row 0 is the header. The widest layer label plus 62 pixels becomes the left margin, so
        // the drawing does not run into the labels.
        for (int row = 1; row < layersGrid.rowCount(); ++row)
            hand.margin = std::max(hand.margin, draw::textWidth(probe, draw::layerLabel(layersGrid, row, st.gruntRoUdel)) + 62);
    }
    // A conductor too thin at this scale is drawn at the minimum width from the settings, so it
    // stays visible.
    const int conductorPx = std::max(draw::MetersToPixels(scale, d.conductor), st.diamVertMin);
    // The larger of two needs: the foot of the rods plus 60 pixels, or the foot of the soil plus
    // 10, both counted from the ground line at 30. If T, Lв, the soil and the conductor take 28,
    // 100, 200 and 4 pixels, these are 216 and 240, and 240 is used.
    const int height = std::max(30 + draw::MetersToPixels(scale, d.to) + draw::MetersToPixels(scale, d.lv) - conductorPx / 2 + 60,
                                30 + draw::MetersToPixels(scale, total) + 10);
    // The lambdas here capture locals by reference and so must not outlive this call.
    hand.draw = [&](draw::Bitmap& bm, int drawnPx) {
        draw::Bitmap probe(10, 10);
        draw::SetSchemeFont(probe);
        // The width is settled on a probe first, since a bitmap has a fixed size once made. The
        // caller's bitmap is then replaced, which is why the scheme font is set again on the new
        // one.
        int width = hand.margin + drawnPx + 80;
        draw::MeasureLayerDimensions(probe, layersGrid, hand.margin + drawnPx + 60, 30, scale, width);
        bm = draw::Bitmap(width, height);
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawLayeredSoil(bm, layersGrid, hand.margin + drawnPx + 50, 30, scale);
    };
    // The model strip, unless two real layers stand in its place.
    const auto strip = [&](draw::Bitmap& bm) {
        // The strip shows the equivalent model beside the soil. With two real layers it would
        // repeat the soil itself, and with an empty р1э there is no model to show.
        if (!model_.realLayers && !EditPe1->text().isEmpty())
            draw::DrawTwoLayerModelStrip(bm, EditPe1->text(), EditPe2->text(), num::parseOr(EditHe1->text(), 0),
                                         num::parseOr(EditHe2->text(), 0), 30, scale);
    };
    return gridscheme::drawViews(
        d, scale,
        [&](draw::Bitmap& bm, int count, double spacing, double length, int& margin, int& px, bool& broken) {
            // The section uses the same layer grid and total depth as the soil drawn by hand.draw,
            // so the layers match between the views.
            draw::DrawRowSectionLayered(bm, layersGrid, count, d.to, length, d.conductor, d.lv, 0, spacing, total, scale,
                                        margin, px, false, broken);
        },
        hand, strip);
}

void TVertSetForm::DrawFormulaC(draw::Bitmap& bm)
{
    // The formula divides the outline of the grid by the number of rods: 5 by 5 cells of 3 by 2 m
    // with 20 rods give 2*(15 + 10) / 20 = 2,5 m. The method is static, so a drawer can be bound
    // to it without a form being open.
    DrawFormulaPicture(bm, QStringLiteral("c = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("c = "), x);
        DrawFraction(bm, y, QStringLiteral("2*(Na*A+Nb*B)"), QStringLiteral("Nв"), x);
        DrawCenteredText(bm, y, QStringLiteral(", м."), x);
    });
}
