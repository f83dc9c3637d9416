// The reports of the grids with vertical electrodes in multi-layer soil: the grid and its rods,
// the layers, the reduction to the two-layer model told from the step record of the last
// calculation, and the form's resistance. Both reports write the same paragraphs; the one with
// pictures draws the fractions.
#include "VertSetForm.h"

#include "Formula.h"
#include "FormWidgets.h"
#include "GridParts.h"
#include "LayerGrid.h"
#include "LayerModelForm.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "WordReport.h"

#include <QCheckBox>
#include <QLineEdit>

namespace vertsetreport {

// "ρ<index>", then `text`.
void rhoThen(ReportWriter& word, const QString& index, const QString& text)
{
    typeRho(index, word);
    WordTypeText(text, word);
}

}  // namespace vertsetreport

// Callers get a finished title with its full stop, for use as a line of its own; the object name
// below is for use inside a sentence.
QString TVertSetForm::ReportHeading() const
{
    return QStringLiteral("Горизонтальная сетка с вертикальными электродами в многослойном грунте.");
}

// In the accusative, lower case and without a full stop, so that it can be set into the middle of
// a Russian sentence.
QString TVertSetForm::ReportObjectName() const
{
    return QStringLiteral("горизонтальную сетку с вертикальными электродами");
}

// Heading, picture, installation, device, grid, (method 1: construction), a step a layer, the
// model, the ratios and the conclusion.
int TVertSetForm::ReportSteps() const { return int(LayerGrid1->rows().size()) + (method1Report() ? 9 : 8); }

// A form without a frequency part keeps this empty body. An override writes into the bulleted list
// of the grid's parameters, between the area and the laying depth, so its text has to read as
// items of that list.
void TVertSetForm::writeFrequency(ReportWriter&, bool, int&) {}

// The empty body does not call advance, which agrees with the 8 fixed steps of ReportSteps. The
// ninth, counted when method1Report() is true, belongs to the override, which is handed advance
// for it.
void TVertSetForm::writeConstruction(ReportWriter&, const std::function<void()>&) {}

// Writes the sections in order and leaves the parts that differ between forms to the virtual
// writers. The numbers come from the form's fields and from model_; nothing is calculated here.
// The advance calls made here and in the called writers must stay in agreement with ReportSteps:
// three layers give 3 + 8 = 11 steps, or 12 with the construction.
void TVertSetForm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString a = EditA->text(), b = EditB->text(), na = EditNa->text(), nb = EditNb->text();
    const bool method1 = method1Report();
    // One counter goes by reference through all the sections that may insert pictures, so each
    // section goes on from where the one before left it.
    int counter = 0;

    // In these texts \r ends a paragraph, so \r\r leaves an empty line after it.
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой горизонтальную сетку с вертикальными "
                                "электродами, размещенными по её периметру.\r\r"),
                 word);
    advance();
    WordTypeText(QStringLiteral("Параметры горизонтальной сетки:\r- длина ячейки сетки: А = ") + a
                     + QStringLiteral(" м;\r- ширина ячейки сетки: В = ") + b
                     + QStringLiteral(" м;\r- количество ячеек по горизонтали (длине сетки): Nа = ") + na
                     + QStringLiteral(" шт.;\r- количество ячеек по вертикали (ширине сетки): Nb = ") + nb
                     + QStringLiteral(" шт.;\r"),
                 word);
    WordTypeText(QStringLiteral("- длина горизонтальных проводников сетки:\r"), word);
    word.alignCenter();
    // The second line repeats the formula with the texts of the fields put in, and its result is
    // read from EditLg. With A = 5, B = 4, Na = 3, Nb = 2 it reads 3*5*(2+1) + 2*4*(3+1) = 77.
    WordTypeText(QStringLiteral("Lг = Na*A*(Nb+1) + Nb*B*(Na+1), м;\rLг = ") + na + u'*' + a + QStringLiteral("*(") + nb
                     + QStringLiteral("+1) + ") + nb + u'*' + b + QStringLiteral("*(") + na + QStringLiteral("+1) = ")
                     + EditLg->text() + QStringLiteral(" м;\r"),
                 word);
    word.alignLeft();
    WordTypeText(QStringLiteral("- площадь сетки:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("S = Na*A*Nb*B, м"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    // The same grid gives 3*5*2*4 = 120. The text breaks off before the exponent because the
    // superscript is typed by a call of its own.
    WordTypeText(QStringLiteral(";\rS = ") + na + u'*' + a + u'*' + nb + u'*' + b + QStringLiteral(" = ") + EditS->text()
                     + QStringLiteral(" м"),
                 word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(";\r"), word);
    // The alignment is set back before the hook, so that what it writes stands with the list and
    // not centred like the formula.
    word.alignLeft();
    writeFrequency(word, pictures, counter);
    // In method 1 the construction follows directly as part of the same list, so the empty line is
    // held back here and written before the electrodes' parameters instead.
    WordTypeText(QStringLiteral("- глубина заложения сетки: Т = ") + EditT->text()
                     + (method1 ? QStringLiteral(" м.\r") : QStringLiteral(" м.\r\r")),
                 word);
    advance();
    writeConstruction(word, advance);

    WordTypeText((method1 ? QStringLiteral("\r") : QString())
                     + QStringLiteral("Параметры вертикальных электродов:\r- длина электрода: Lв = ") + EditLv->text()
                     + QStringLiteral(" м;\r- количество электродов: Nв = ") + EditNv->text() + QStringLiteral(" шт.;\r"),
                 word);
    WordTypeText(QStringLiteral("- среднее расстояние между электродами:\r"), word);
    // Half the grid's perimeter, without brackets: the formula below adds "2*(" and ")" itself.
    // For the grid above, 3*5+2*4 = 23, and 10 electrodes stand 2*23/10 = 4.6 m apart.
    const QString sum = na + u'*' + a + u'+' + nb + u'*' + b;
    if (pictures) {
        grids::insertSpacingPictures(word, counter, QStringLiteral("Na*A+Nb*B"), QStringLiteral("c = "), sum, EditNv->text(),
                                     EditC->text());
    } else {
        word.alignCenter();
        WordTypeText(QStringLiteral("с = 2*(Na*A+Nb*B) / Nв, м;\r"), word);
        WordTypeText(QStringLiteral("c = 2*(") + sum + QStringLiteral(") / ") + EditNv->text() + QStringLiteral(" = ")
                         + EditC->text() + QStringLiteral(" м.\r\r"),
                     word);
        word.alignLeft();
    }
    writeRelativeValues(word, pictures, counter);

    // The same rows that ReportSteps counts; advance is passed on to the list for the step of each
    // layer.
    const layers::LayerRows rows = LayerGrid1->rows();
    if (pictures && !method1) WordTypeText(QStringLiteral("\r"), word);
    writeLayerList(word, rows, QStringLiteral(" м; \r"), advance, true, QStringLiteral("вертикального электрода"));
    WordTypeText(QStringLiteral("\r"), word);
    writeSoilModel(word, pictures, counter, advance);
    writeResistanceSection(word, pictures, counter);
}

// Both branches must call advance twice, once for the model and once for the ratios, as
// ReportSteps counts them whichever branch runs.
void TVertSetForm::writeSoilModel(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance)
{
    // Two real layers serve as the model themselves, so there is no design depth or equivalent
    // layer to tell of, and the ratios are written with the plain indices 1 and 2.
    if (model_.realLayers) {
        WordTypeText(QStringLiteral("Двухслойный грунт не приводится к двухслойной модели земли.\r"), word);
        writeRatioSection(word, true);
        advance();
        advance();
        return;
    }
    WordTypeText(QStringLiteral("Приведение многослойного грунта к двухслойной модели.\r"), word);
    writeDesignDepth(word);
    WordTypeText(QStringLiteral("Толщина верхнего слоя двухслойной модели земли:\rH"), word);
    WordTypeSubscript(QStringLiteral("1Э"), word);
    // The upper layer of the model reaches down to the electrode's lower end: with Lв = 3 and T =
    // 0.5 it is 3.5 m thick.
    WordTypeText(QStringLiteral(" = Lв+T = ") + EditLv->text() + u'+' + EditT->text() + QStringLiteral(" = ")
                     + EditHe1->text() + QStringLiteral(" м.\r"),
                 word);
    // writeRatioSection makes the same call with the same texts, so ρ1Э and ρ2Э read alike in both
    // sections. A change of the arguments in one place has to be made in the other.
    const layers::WrittenResistivities written = layers::writtenResistivities(model_, EditPe1_Pe2->text(), EditPe->text());
    layerreport::writeModelLayers(word, pictures, counter, model_, LayerGrid1->rows(), EditHe1->text(), EditHe2->text(),
                                  written.pe1, written.pe2);
    advance();
    // With equal resistivities the ratios are left out. The shown texts are compared, and one that
    // is no number counts as 0, so two empty fields are equal too. The step after it is taken
    // either way.
    if (num::parseOr(EditPe1->text(), 0) != num::parseOr(EditPe2->text(), 0)) writeRatioSection(word, false);
    advance();
}

void TVertSetForm::writeDesignDepth(ReportWriter& word)
{
    const layers::ModelSettings& s = modelSettings_;
    const QString k = num::general(s.kHras);
    // Shared by both wordings below and ending in "= ", so that each adds its own result: with k =
    // 2, Lв = 3 and T = 0.5 it reads "= 2*(Lв+T) = 2*(3+0.5) = ", then 7.
    const QString rule = QStringLiteral(" = ") + k + QStringLiteral("*(Lв+T) = ") + k + QStringLiteral("*(") + EditLv->text()
                         + u'+' + EditT->text() + QStringLiteral(") = ");
    // Without the grid's part in the rule there is one depth, the electrode's, and no choice to
    // explain.
    if (!s.gridCap) {
        WordTypeText(QStringLiteral("Расчетная глубина двухслойной модели земли:\rHрасч.") + rule
                         + num::general(model_.hRasch) + QStringLiteral(" м.\r"),
                     word);
        return;
    }
    const QString cap = num::general(s.hrasMaxGor), kg = num::general(s.kHrasGor);
    WordTypeText(QStringLiteral("Значение расчетной глубины двухслойной модели земли принимается как большее из двух "
                                "значений расчетной глубины: для вертикального электрода и для горизонтальной сетки.\r"),
                 word);
    WordTypeText(QStringLiteral("Расчетная глубина двухслойной модели земли для вертикального электрода: \rHрасч.в") + rule
                     + num::general(model_.gridHv) + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Расчетная глубина двухслойной модели земли для горизонтальной сетки:\rHрасч.г = ") + kg
                     + QStringLiteral("*Lг+T, м, но не более ") + cap + QStringLiteral(" м;\r"),
                 word);
    // gridHg0 is the depth before the limit, so it agrees with the sum written out; gridHg,
    // compared below, is the depth after it.
    WordTypeText(QStringLiteral("Hрасч.г = ") + kg + u'*' + EditLg->text() + u'+' + EditT->text() + QStringLiteral(" = ")
                     + num::general(model_.gridHg0) + QStringLiteral(" м.\r"),
                 word);
    // Written when the calculation did lower the depth; a depth exactly at the limit gets no such
    // sentence.
    if (model_.gridHg < model_.gridHg0)
        WordTypeText(QStringLiteral("Так как Hрасч.г > ") + cap + QStringLiteral(" м, то Нрасч.г = ") + cap
                         + QStringLiteral(" м.\r"),
                     word);
    // The limited depth is what competes. If the grid's 8.2 m was cut to 5 m and the electrode's
    // is 7 m, the electrode's is taken, though 8.2 is more than 7. A tie goes to the electrode, as
    // the ">=" in its sentence says. The result printed is the model's own hRasch in both cases.
    if (model_.gridHg > model_.gridHv)
        WordTypeText(QStringLiteral("Поскольку Hрасч.в < Hрасч.г, то Нрасч. = Hрасч.г = ") + num::general(model_.hRasch)
                         + QStringLiteral(" м.\r"),
                     word);
    else
        WordTypeText(QStringLiteral("Поскольку Hрасч.в >= Hрасч.г, то Нрасч. = Hрасч.в = ") + num::general(model_.hRasch)
                         + QStringLiteral(" м.\r"),
                     word);
}

// ρ1/ρ2 (of two real layers, or of the model's layers), c/Lв, (H1-T)/Lв, the table's ρэ/ρ2 at
// that point and ρэ.
void TVertSetForm::writeRatioSection(ReportWriter& word, bool real)
{
    using vertsetreport::rhoThen;
    const bool method1 = method1Report();
    // These indices mark both ρ and H throughout the section, so real layers are not presented as
    // equivalent ones.
    const QString up = real ? QStringLiteral("1") : QStringLiteral("1Э");
    const QString low = real ? QStringLiteral("2") : QStringLiteral("2Э");
    const QString eq = method1 ? QStringLiteral(" = ") : QStringLiteral("=");
    const QString ratio = EditPe1_Pe2->text(), cLv = EditC_Lv->text(), htl = EditH_T_Lv->text(), pep2 = EditPe_Pe2->text();
    const QString pe = EditPe->text();
    const layers::WrittenResistivities written = layers::writtenResistivities(model_, ratio, pe);

    WordTypeText(real ? QStringLiteral("\rОтношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта:\r")
                      : QStringLiteral("\rОтношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                       "двухслойной модели земли:\r"),
                 word);
    // Each ρ takes a call of its own because its index is typed apart from the running text; the
    // pieces join into one line, ρ1/ρ2 = a / b = ratio.
    rhoThen(word, up, QStringLiteral("/"));
    rhoThen(word, low, QStringLiteral(" = ") + written.pe1 + QStringLiteral(" / ") + written.pe2
                           + QStringLiteral(" = ") + ratio + QStringLiteral(".\r"));
    WordTypeText((method1 ? QStringLiteral("Отношение среднего расстояния между вертикальными электродами к длине "
                                           "электрода (относительное расстояние между вертикальными электродами):\r")
                          : QStringLiteral("Отношение среднего расстояния между вертикальными электродами к длине "
                                           "электрода:\r"))
                     + QStringLiteral("с/Lв = ") + PartText(EditC, cLv) + QStringLiteral(" / ") + EditLv->text()
                     + QStringLiteral(" = ") + cLv + QStringLiteral(".\r"),
                 word);
    // For the model H1Э is Lв+T, so this comes to 1: (3.5-0.5)/3. Two real layers can give another
    // value: an upper layer of 2 m gives (2-0.5)/3 = 0.5.
    WordTypeText(QStringLiteral("Относительная глубина заложения вертикального электрода:\r(H"), word);
    WordTypeSubscript(up, word);
    WordTypeText(QStringLiteral("-T)/Lв = (") + EditHe1->text() + u'-' + EditT->text() + QStringLiteral(")/") + EditLv->text()
                     + QStringLiteral(" = ") + htl + QStringLiteral(".\r"),
                 word);
    // The bracket opened here lists the three ratios at which the table value is taken, and is
    // closed several calls further on, before that value.
    WordTypeText(real ? QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного "
                                       "сопротивления его нижнего слоя (при ")
                      : QStringLiteral("Отношение эквивалентных удельных сопротивлений многослойного грунта и нижнего "
                                       "слоя двухслойной модели (при "),
                 word);
    rhoThen(word, up, QStringLiteral("/"));
    rhoThen(word, low, eq + ratio + QStringLiteral("; с/Lв") + eq + cLv + QStringLiteral("; (H"));
    WordTypeSubscript(up, word);
    WordTypeText(QStringLiteral("-T)/Lв") + eq + htl + QStringLiteral("):\r"), word);
    rhoThen(word, QStringLiteral("Э"), QStringLiteral("/"));
    rhoThen(word, low, QStringLiteral(" = ") + pep2 + QStringLiteral(".\r"));
    WordTypeText(real ? QStringLiteral("Эквивалентное удельное сопротивление двухслойного грунта:\r")
                      : QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта:\r"),
                 word);
    rhoThen(word, QStringLiteral("Э"), QStringLiteral(" = "));
    rhoThen(word, QStringLiteral("Э"), QStringLiteral("/"));
    rhoThen(word, low, QStringLiteral(" * "));
    // The product uses the same written ρ2 as the ratio at the top of the section, so the reader
    // can follow it: 1.4*100 = 140.
    rhoThen(word, low, QStringLiteral(" = ") + pep2 + u'*' + written.pe2 + QStringLiteral(" = ") + pe
                           + QStringLiteral(" Ом м.\r"));
}
