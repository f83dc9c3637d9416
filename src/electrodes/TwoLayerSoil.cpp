#include "TwoLayerSoil.h"

#include "CalcForm.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "InputChecks.h"
#include "KitData.h"
#include "NumText.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QWidget* page(QTabWidget* pages, const QString& name, const QString& caption, TFrameP* frame)
{
    auto* sheet = new QWidget(pages);
    sheet->setObjectName(name);
    auto* box = new QVBoxLayout(sheet);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(frame);
    box->addStretch();
    pages->addTab(sheet, caption);
    return sheet;
}

const QString UpperRo = QStringLiteral("Удельное сопротивление верхнего слоя грунта, Ом м");
const QString UpperK = QStringLiteral("Коэффициент поправки верхнего слоя");
const QString LowerRo = QStringLiteral("Удельное сопротивление нижнего слоя грунта, Ом м");
const QString LowerK = QStringLiteral("Коэффициент поправки нижнего слоя");

// A number of a frame's edit, as the fitting starts from it.
double number(const QLineEdit* edit) { return num::parseOr(edit->text(), 0); }

}  // namespace

TwoLayerSoil::TwoLayerSoil(TCalcForm* form, TFrameP* upper) : QObject(form), form_(form)
{
    PageControl2 = new QTabWidget(form);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    pFrame = upper ? upper : new TFrameP(PageControl2, QStringLiteral("pFrame"));
    pFrame1 = new TFrameP(PageControl2, QStringLiteral("pFrame1"));
    TabSheet3 = page(PageControl2, QStringLiteral("TabSheet3"), QStringLiteral("Верхний слой"), pFrame);
    TabSheet4 = page(PageControl2, QStringLiteral("TabSheet4"), QStringLiteral("Нижний слой"), pFrame1);
    pFrame->Label18->setText(QStringLiteral("р1 - расчетное удельное сопротивление грунта (воды), Ом м:"));
    pFrame1->Label18->setText(QStringLiteral("р2 - расчетное удельное сопротивление грунта (воды), Ом м:"));
    // Connected before the skeleton's handlers (declare()), so the form's derived fields
    // are current when the automatic step calculates.
    for (TFrameP* f : {pFrame, pFrame1}) {
        connect(f->EditRo0, &QLineEdit::textChanged, this, [this, f] {
            if (onValueChanged) onValueChanged(f, false);
        });
        connect(f->EditPKV, &QLineEdit::textChanged, this, [this, f] {
            if (onValueChanged) onValueChanged(f, true);
        });
    }
}

void TwoLayerSoil::declare()
{
    form_->addSoilFrame(pFrame, QStringLiteral("2Sloy_Verh"));
    form_->addSoilFrame(pFrame1, QStringLiteral("2Sloy_Niz"));
    for (TFrameP* f : {pFrame, pFrame1})
        for (QWidget* w : {static_cast<QWidget*>(f->ComboGrunt), static_cast<QWidget*>(f->EditRo0),
                           static_cast<QWidget*>(f->EditPKV)})
            form_->addRequiredField(w);
}

void TwoLayerSoil::addChecks()
{
    using C = TCalcForm::Check;
    for (auto [f, layer] : {std::pair{pFrame, QStringLiteral(" верхнего слоя")}, {pFrame1, QStringLiteral(" нижнего слоя")}}) {
        form_->addCheck(f->EditPKV, C::PositiveFloat, QStringLiteral("коэффициента поправки") + layer);
        form_->addCheck(f->ComboGrunt, C::Filled, QStringLiteral("типа грунта") + layer);
        form_->addCheck(f->EditRo0, C::PositiveFloat, QStringLiteral("удельного сопротивления грунта") + layer);
    }
}

void TwoLayerSoil::addRangeChecks()
{
    form_->addSoilRangeCheck(pFrame);
    form_->addSoilRangeCheck(pFrame1);
}

void TwoLayerSoil::addStored()
{
    form_->addStoredSoil(pFrame);
    form_->addStoredSoil(pFrame1, QStringLiteral("Construct"), QStringLiteral("D1"), QStringLiteral("T"));
}

QStringList TwoLayerSoil::historyPairs()
{
    return {QStringLiteral("Тип грунта верхнего слоя:"), QStringLiteral("Grunt"),
            QStringLiteral("Удельное сопротивление верхнего слоя, Ом м:"), QStringLiteral("P"),
            QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
            QStringLiteral("Тип грунта нижнего слоя:"), QStringLiteral("Construct"),
            QStringLiteral("Удельное сопротивление нижнего слоя, Ом м:"), QStringLiteral("D1"),
            QStringLiteral("Коэффициент поправки:"), QStringLiteral("T")};
}

void TwoLayerSoil::addFitParams()
{
    const QString down = QStringLiteral("начальное значение больше конечного");
    auto ro = [&](const QString& name, const QString& column, const QString& what) {
        return FitOffer{name, QString(), QString(), QStringLiteral("1"), QStringLiteral("double"), QString(), QString(), down,
                        1, column, column + QStringLiteral(" - удельное сопротивление ") + what + QStringLiteral(" грунта, Ом м")};
    };
    auto k = [&](const QString& name, const QString& column, const QString& what) {
        return FitOffer{name, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"),
                        QStringLiteral("1"), QStringLiteral("10"), down, 2, column,
                        column + QStringLiteral(" - коэффициент поправки ") + what};
    };
    form_->addFitParam(ro(UpperRo, QStringLiteral("p1, Ом м"), QStringLiteral("верхнего слоя")), pFrame->EditRo0, pFrame);
    form_->addFitParam(k(UpperK, QStringLiteral("Кп1"), QStringLiteral("верхнего слоя")), pFrame->EditPKV, pFrame);
    form_->addFitParam(ro(LowerRo, QStringLiteral("p2, Ом м"), QStringLiteral("нижнего слоя")), pFrame1->EditRo0, pFrame1);
    form_->addFitParam(k(LowerK, QStringLiteral("Кп2"), QStringLiteral("нижнего слоя")), pFrame1->EditPKV, pFrame1);
    form_->addFitRangeField(pFrame->EditRo0, 1, UpperRo);
    form_->addFitRangeField(pFrame->EditPKV, 2, UpperK);
    form_->addFitRangeField(pFrame1->EditRo0, 1, LowerRo);
    form_->addFitRangeField(pFrame1->EditPKV, 2, LowerK);
}

void TwoLayerSoil::addThicknessParam(QLineEdit* editH, const QString& minimum, const QString& maximum)
{
    form_->addDynamicFitParam(
        [this, minimum, maximum](bool sweep) {
            const bool down = upperNotBetter();
            const QString name = sweep ? thicknessSweepName() : thicknessName();
            return FitOffer{name,
                            down ? QStringLiteral("5") : QStringLiteral("1"),
                            down ? QStringLiteral("1") : QStringLiteral("5"),
                            QStringLiteral("1"),
                            QStringLiteral("double"),
                            minimum,
                            maximum,
                            down ? QStringLiteral("начальное значение больше конечного")
                                 : QStringLiteral("начальное значение меньше конечного"),
                            2,
                            QStringLiteral("H, м"),
                            QStringLiteral("H, м - толщина (мощность) верхнего слоя земли, м") + ratioSuffix()};
        },
        editH);
    form_->addFitRangeField(editH, 2, [this] { return thicknessSweepName(); });
}

bool TwoLayerSoil::upperNotBetter() const { return number(pFrame->EditRo) >= number(pFrame1->EditRo); }

QString TwoLayerSoil::ratioSuffix() const
{
    return upperNotBetter() ? QStringLiteral(" (p1>=p2)") : QStringLiteral(" (p1<p2)");
}

QString TwoLayerSoil::thicknessSweepName() const { return thicknessName() + ratioSuffix(); }

TwoLayerSoil::Values TwoLayerSoil::values() const
{
    Values v;
    v.ro01 = number(pFrame->EditRo0);
    v.k1 = number(pFrame->EditPKV);
    v.ro1 = number(pFrame->EditRo);
    v.ro02 = number(pFrame1->EditRo0);
    v.k2 = number(pFrame1->EditPKV);
    v.ro2 = number(pFrame1->EditRo);
    return v;
}

bool TwoLayerSoil::setValue(Values& v, const QString& name, double value)
{
    if (name == UpperRo) v.ro01 = value;
    else if (name == UpperK) v.k1 = value;
    else if (name == LowerRo) v.ro02 = value;
    else if (name == LowerK) v.k2 = value;
    else return false;
    return true;
}

void TwoLayerSoil::writeBack(const Values& v) const
{
    pFrame->EditRo0->setText(num::general(v.ro01));
    pFrame->EditPKV->setText(num::general(v.k1));
    pFrame->EditRo->setText(num::general(v.ro1));
    pFrame1->EditRo0->setText(num::general(v.ro02));
    pFrame1->EditPKV->setText(num::general(v.k2));
    pFrame1->EditRo->setText(num::general(v.ro2));
}

QString TwoLayerSoil::ratioText() const
{
    if (!CheckPositiveFloat(pFrame->EditRo, QString(), false) || !CheckPositiveFloat(pFrame1->EditRo, QString(), false))
        return QString();
    return num::general(num::round(number(pFrame->EditRo) / number(pFrame1->EditRo), 2));
}

void TwoLayerSoil::sync(TfrmEU* eu, bool linked, bool shown) const
{
    if (eu) eu->SyncRoSloy(linked, shown, pFrame, pFrame1);
}

void TwoLayerSoil::locateShownSoil() const
{
    const TFrameP* shown = PageControl2->currentIndex() == 0 ? pFrame : pFrame1;
    if (DataModule1 && DataModule1->TableUde)
        DataModule1->TableUde->locate(QStringLiteral("Grunt"), shown->ComboGrunt->currentText());
}

bool TwoLayerSoil::fitPreconditions(QWidget* rtreb, bool allSizes) const
{
    return CheckFitPreconditions(rtreb, pFrame->EditRo0, pFrame->EditPKV, pFrame1->EditRo0, pFrame1->EditPKV, allSizes,
                                 allSizes);
}

void TwoLayerSoil::writeSoilParagraph(ReportWriter& word, const QString& h) const
{
    auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const QString ro01 = pFrame->EditRo0->text(), k1 = pFrame->EditPKV->text(), ro1 = pFrame->EditRo->text();
    const QString ro02 = pFrame1->EditRo0->text(), k2 = pFrame1->EditPKV->text(), ro2 = pFrame1->EditRo->text();
    WordTypeText(QStringLiteral("Грунт в месте расположения заземляющего устройства:\r"), word);
    WordTypeText(QStringLiteral("- верхний слой: ") + pFrame->ComboGrunt->currentText() +
                     QStringLiteral("; мощность (толщина) Н = ") + h + QStringLiteral(" м; удельное сопротивление "),
                 word);
    rho(QStringLiteral("1"));
    WordTypeText(QStringLiteral(" = ") + ro01 + QStringLiteral(" Ом м;"), word);
    if (k1 != QStringLiteral("1")) {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + k1 + QStringLiteral("; с учетом поправочного коэффициента "), word);
        rho(QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = ") + ro01 + u'*' + k1 + QStringLiteral(" = ") + ro1 + QStringLiteral(" Ом м;"), word);
    }
    const bool corrected = k2 != QStringLiteral("1");
    WordTypeText(QStringLiteral("\r- нижний слой: ") + pFrame1->ComboGrunt->currentText() +
                     QStringLiteral("; удельное сопротивление "),
                 word);
    rho(QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = ") + ro02 + (corrected ? QStringLiteral(" Ом м;") : QStringLiteral(" Ом м.")), word);
    if (corrected) {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + k2 + QStringLiteral("; с учетом поправочного коэффициента "), word);
        rho(QStringLiteral("2"));
        WordTypeText(QStringLiteral(" = ") + ro02 + u'*' + k2 + QStringLiteral(" = ") + ro2 + QStringLiteral(" Ом м."), word);
    }
}

QString TwoLayerSoil::schemeLabel(const TFrameP* frame)
{
    return kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? frame->EditRo->text() : frame->EditRo0->text();
}
