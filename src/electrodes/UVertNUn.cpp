/*
 * Adapts the multi-layer rod form to a rod whose top is at the surface. The base class calls back
 * through the overrides here, and uvertn does the arithmetic. The calculation line and the report
 * take resistivity, length and result from the edit fields, so those must be filled before either
 * is produced.
 */
#include "UVertNUn.h"

#include "Canvas.h"
#include "UVertUn.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "UVertNCalc.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TUVertNFm::TUVertNFm(QWidget* parent)
    : TVertNForm({QStringLiteral("Вертикальный заземлитель у поверхности многослойной земли (2-слойная модель)."),
                  QStringLiteral("UVertNto2.bmp"),
                  QStringLiteral("Расчетная формула:   R = pэ / (2*П*L) * Ln(4*L/D), Ом"),
                  QStringLiteral("Вертикальный заземлитель у поверхности многослойной земли (2-слойная модель)"),
                  QStringLiteral("H1э/L"), QStringLiteral("H1э/L - относительная глубина заложения вертикального заземлителя."),
                  QStringLiteral("Вертикальный заземлитель 1."), QStringLiteral("Загрузка вертикального заземлителя."),
                  QStringLiteral("SpinButtonA"),
                  {QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                   QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("p1э/p2э = 0,01 .. 100 "),
                   QStringLiteral("H1э/L = 0,05 .. 4")},
                  {QStringLiteral(" Наименование - наименование заземлителя."),
                   QStringLiteral(" Конструкция - конструкция заземлителя."), QStringLiteral(" Размер - размер заземлителя."),
                   QStringLiteral(" L, м - длина заземлителя, м."),
                   QStringLiteral(" N - состояние кнопок выбора конструкции заземлителя."),
                   QStringLiteral(" R, Ом - сопротивление заземлителя, Ом.")},
                  23, 503},
                 parent)
{
    setObjectName(QStringLiteral("UVertNFm"));
    // The labels belong to the base class, so its constructor has to finish before their texts can
    // be replaced here.
    Label7->setText(QStringLiteral("pэ - эквивалентное удельное сопротивление земли, Ом м:"));
    lblH_T_L->setText(QStringLiteral("Н1э/L:"));
    lblPe_Pe2->setToolTip(QStringLiteral("Отношение эквивалентного удельного сопротивления многослойной земли и "
                                         "эквивалентного удельного сопротивления нижнего слоя двухслойной модели земли"));
    ButtonFrame1->btnLinkParam->setEnabled(false);
    addModelChecks();
    addLengthFitting();
    AddSurfaceRodSiblings(*this, QStringLiteral("TUVertNFm"));
    resize(894, 545);
}

bool TUVertNFm::realLayerMode() const
{
    // Both conditions are needed: a ticked box with three rows in the grid still gives false, as
    // does a two-row grid with the box clear.
    return chkNoCreateModel->isChecked() && layers::layerCount(gridRows()) == 2;
}

// The unnamed last argument is the depth of the rod's top; the surface formula has no term for it,
// so it cannot change the result.
double TUVertNFm::resistance(double roE, double l, double d, double) const { return uvertn::ComputeR(roE, l, d); }

void TUVertNFm::ShowCalculationLine(double d)
{
    // Only the diameter comes as a number. EditVS1 must already hold the new result, or the line
    // would end with the previous one.
    EditRaschet->setText(uvertn::CalculationLine(EditPe->text(), EditDlina->text(), d, EditVS1->text()));
}

void TUVertNFm::afterReduction()
{
    // The caption is set in both directions, because a later reduction may return from real layers
    // to an equivalent model.
    lblH_T_L->setText(model_.realLayers ? QStringLiteral("Н1/L:") : QStringLiteral("Н1э/L:"));
}

layerstore::Buffer& TUVertNFm::inputBuffer()
{
    // A function-local static is built on the first call and lasts until the program ends, so all
    // instances of this form share one buffer, which outlives them.
    static layerstore::Buffer buffer;
    return buffer;
}

// --- reports -------------------------------------------------------------------------------------

void TUVertNFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawSurfaceRodR(bm, QStringLiteral("rЭ"), formula::greekWithIndex(QStringLiteral("rЭ")), QStringLiteral("2*П*L"),
                    QStringLiteral("L"), QStringLiteral("D"), QStringLiteral(", Ом,"));
}

void TUVertNFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный у поверхности многослойного грунта.\r"),
                 word);
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    WordTypeText(QStringLiteral("\r"), word);
    writeLayerParagraphs(word, advance);
    // The counter goes to the model paragraphs and then on to the formula pictures, so it must not
    // be restarted between them.
    int counter = 0;
    writeModelParagraphs(word, pictures, counter, advance);

    WordTypeText(QStringLiteral("\rСопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    const QString dText = num::general(d), pe = EditPe->text(), r = EditVS1->text();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" / (2*П*L) * Ln(4*L/D), Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + pe + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(4*") + l
                         + QStringLiteral("/") + dText + QStringLiteral(") = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        DrawSurfaceRodR(bm, QStringLiteral("rЭ"), formula::greekWithIndex(QStringLiteral("rЭ")), QStringLiteral("2*П*L"),
                        QStringLiteral("L"), QStringLiteral("D"), QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The same bitmap is drawn again for the numbers, so the letter version has to be inserted
        // first. The marks are empty because pe is a plain number with no Greek letter or index.
        DrawSurfaceRodR(bm, pe, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, l, dText,
                        QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

void TUVertNFm::writeDepthParagraphs(ReportWriter& word) { writeSurfaceDepth(word); }

QPair<QString, QString> TUVertNFm::relativeDepthAroundH() const { return {QString(), QString()}; }

QString TUVertNFm::relativeDepthNumbers() const
{
    // With 1,5 in EditHe1 and 3 in EditDlina this gives 1,5/3: the ratio is spelled out, not
    // evaluated.
    return EditHe1->text() + QStringLiteral("/") + EditDlina->text();
}

// qobject_cast gives null for an object of another type, so the class name here has to match the
// one bound in registerUVertNFm.
TUVertNFm* UVertNFm() { return qobject_cast<TUVertNFm*>(app::formByClass(QStringLiteral("TUVertNFm"))); }

namespace electrodes {

void registerUVertNFm()
{
    TVertNForm::bindFormAndDrawers(QStringLiteral("TUVertNFm"), []() -> QWidget* { return new TUVertNFm; },
                                   &TUVertNFm::DrawFormulaR);
}

}  // namespace electrodes
