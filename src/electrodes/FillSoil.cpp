#include "FillSoil.h"

#include "CalcForm.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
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

double number(const QLineEdit* edit) { return num::parseOr(edit->text(), 0); }

const QString MainSoil = QStringLiteral("основного грунта");

}  // namespace

FillSoil::FillSoil(TCalcForm* form, TFrameP* main, const Words& words) : QObject(form), form_(form), words_(words)
{
    PageControl1 = new QTabWidget(form);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    pFrame = main;
    // The main frame takes the page control's place in the form's layout.
    if (form->layout()) delete form->layout()->replaceWidget(pFrame, PageControl1);
    pFrame1 = new TFrameP(PageControl1, QStringLiteral("pFrame1"));
    TabSheet3 = page(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Основной грунт"), pFrame);
    TabSheet4 = page(PageControl1, QStringLiteral("TabSheet4"), words.fillPage, pFrame1);
    pFrame1->Label18->setText(QStringLiteral("рн - расчетное удельное сопротивление грунта (воды), Ом м:"));
    // Connected before the skeleton's handlers (declare()), so the construction list is
    // current when the automatic step calculates.
    for (TFrameP* f : {pFrame, pFrame1}) {
        connect(f->EditRo0, &QLineEdit::textChanged, this, [this, f] {
            if (onValueChanged) onValueChanged(f, false);
        });
        connect(f->EditPKV, &QLineEdit::textChanged, this, [this, f] {
            if (onValueChanged) onValueChanged(f, true);
        });
    }
}

void FillSoil::declare()
{
    form_->addSoilFrame(pFrame, words_.mainKey);
    form_->addSoilFrame(pFrame1, words_.fillKey);
    for (TFrameP* f : {pFrame, pFrame1})
        for (QWidget* w : {static_cast<QWidget*>(f->ComboGrunt), static_cast<QWidget*>(f->EditRo0),
                           static_cast<QWidget*>(f->EditPKV)})
            form_->addRequiredField(w);
}

void FillSoil::addChecks()
{
    using C = TCalcForm::Check;
    for (auto [f, soil] : {std::pair{pFrame, MainSoil}, {pFrame1, words_.fill}}) {
        form_->addCheck(f->ComboGrunt, C::Filled, QStringLiteral("типа ") + soil);
        form_->addCheck(f->EditRo0, C::PositiveFloat, QStringLiteral("удельного сопротивления ") + soil);
        form_->addCheck(f->EditPKV, C::PositiveFloat, QStringLiteral("коэффициента поправки ") + soil);
    }
}

void FillSoil::addRangeChecks()
{
    for (auto [f, soil] : {std::pair{pFrame, MainSoil}, {pFrame1, words_.fill}})
        form_->addCustomCheck([f, soil](bool show) {
            const double ro0 = number(f->EditRo0);
            const double pmin = f->RMin, pmax = f->RMax;
            if (ro0 >= pmin && ro0 <= pmax) return true;
            if (show)
                msg::error(QStringLiteral("Ошибка. Допустимые значения удельного сопротивления ") + soil + QStringLiteral(": ")
                           + num::general(pmin) + QStringLiteral(" .. ") + num::general(pmax) + u'.');
            return false;
        });
}

void FillSoil::addStored()
{
    form_->addStoredSoil(pFrame);
    form_->addStoredSoil(pFrame1, QStringLiteral("Construct"), QStringLiteral("D1"), QStringLiteral("T"));
}

QStringList FillSoil::historyPairs() const
{
    return {QStringLiteral("Тип основного грунта:"), QStringLiteral("Grunt"),
            QStringLiteral("Удельное сопротивление основного грунта, Ом м:"), QStringLiteral("P"),
            QStringLiteral("Коэффициент поправки основного грунта:"), QStringLiteral("KP"),
            QStringLiteral("Тип ") + words_.fill + u':', QStringLiteral("Construct"),
            QStringLiteral("Удельное сопротивление ") + words_.fill + QStringLiteral(", Ом м:"), QStringLiteral("D1"),
            QStringLiteral("Коэффициент поправки ") + words_.fill + u':', QStringLiteral("T")};
}

void FillSoil::addFitParams()
{
    const QString down = QStringLiteral("начальное значение больше конечного");
    auto ro = [&](const QString& name, const QString& column, const QString& soil) {
        return FitOffer{name, QString(), QString(), QStringLiteral("1"), QStringLiteral("double"), QString(), QString(), down,
                        1, column, column + QStringLiteral(" - удельное сопротивление ") + soil + QStringLiteral(", Ом м")};
    };
    auto k = [&](const QString& name, const QString& column, const QString& soil) {
        return FitOffer{name, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"),
                        QStringLiteral("1"), QStringLiteral("10"), down, 2, column,
                        column + QStringLiteral(" - коэффициент поправки ") + soil};
    };
    form_->addFitParam(ro(mainRoName(), QStringLiteral("p, Ом м"), MainSoil), pFrame->EditRo0, pFrame);
    form_->addFitParam(k(mainKName(), QStringLiteral("Кп"), MainSoil), pFrame->EditPKV, pFrame);
    form_->addFitParam(ro(fillRoName(), words_.fillColumn, words_.fill), pFrame1->EditRo0, pFrame1);
    form_->addFitParam(k(fillKName(), QStringLiteral("Кпн"), words_.fill), pFrame1->EditPKV, pFrame1);
    form_->addFitRangeField(pFrame->EditRo0, 1, mainRoName());
    form_->addFitRangeField(pFrame->EditPKV, 2, mainKName());
    form_->addFitRangeField(pFrame1->EditRo0, 1, fillRoName());
    form_->addFitRangeField(pFrame1->EditPKV, 2, fillKName());
}

FillSoil::Values FillSoil::values() const
{
    Values v;
    v.ro0 = number(pFrame->EditRo0);
    v.k = number(pFrame->EditPKV);
    v.ro = number(pFrame->EditRo);
    v.ro0n = number(pFrame1->EditRo0);
    v.kn = number(pFrame1->EditPKV);
    v.ron = number(pFrame1->EditRo);
    return v;
}

bool FillSoil::setValue(Values& v, const QString& name, double value) const
{
    if (name == mainRoName()) v.ro0 = value;
    else if (name == mainKName()) v.k = value;
    else if (name == fillRoName()) v.ro0n = value;
    else if (name == fillKName()) v.kn = value;
    else return false;
    return true;
}

void FillSoil::writeBack(const Values& v) const
{
    pFrame->EditRo0->setText(num::general(v.ro0));
    pFrame->EditPKV->setText(num::general(v.k));
    pFrame->EditRo->setText(num::general(v.ro));
    pFrame1->EditRo0->setText(num::general(v.ro0n));
    pFrame1->EditPKV->setText(num::general(v.kn));
    pFrame1->EditRo->setText(num::general(v.ron));
}

void FillSoil::applySectionAdvice(TfrmSech* section) const
{
    const bool onFill = kitdata::paramInt(words_.adviceParam) != 0;
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    const TFrameP* soil = onFill ? pFrame1 : pFrame;
    const QString hint = (design ? QStringLiteral("по расчетному удельному сопротивлению ")
                                 : QStringLiteral("по удельному сопротивлению "))
                         + (onFill ? words_.fill : MainSoil);
    section->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), hint,
                         design ? soil->EditRo : soil->EditRo0);
}

void FillSoil::sync(TfrmEU* eu, bool linked, bool shown) const
{
    if (!eu) return;
    if (words_.linkParam == QLatin1String("SinhrNas")) eu->SyncRoNas(linked, shown, pFrame, pFrame1);
    else eu->SyncRoNap(linked, shown, pFrame, pFrame1);
}

void FillSoil::locateShownSoil() const
{
    const TFrameP* shown = PageControl1->currentIndex() == 0 ? pFrame : pFrame1;
    if (DataModule1 && DataModule1->TableUde)
        DataModule1->TableUde->locate(QStringLiteral("Grunt"), shown->ComboGrunt->currentText());
}

void FillSoil::writeSoilParagraph(ReportWriter& word, const QString& fillSub, const QString& correctedSub) const
{
    const QString ro0 = pFrame->EditRo0->text(), k = pFrame->EditPKV->text(), ro = pFrame->EditRo->text();
    const QString ro0n = pFrame1->EditRo0->text(), kn = pFrame1->EditPKV->text(), ron = pFrame1->EditRo->text();
    WordTypeText(QStringLiteral("Грунты в месте расположения заземляющего устройства:\r- основной грунт: ")
                     + pFrame->ComboGrunt->currentText() + QStringLiteral("; удельное сопротивление "),
                 word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м;"), word);
    // The correction sentences follow the texts: "1,0" is not "1".
    if (k != QStringLiteral("1")) {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + k + QStringLiteral("; с учетом поправочного коэффициента "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" = ") + ro0 + u'*' + k + QStringLiteral(" = ") + ro + QStringLiteral(" Ом м;"), word);
    }
    const bool corrected = kn != QStringLiteral("1");
    WordTypeText(QStringLiteral("\r- ") + words_.fillItem + QStringLiteral(": ") + pFrame1->ComboGrunt->currentText()
                     + QStringLiteral("; удельное сопротивление "),
                 word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(fillSub, word);
    WordTypeText(QStringLiteral(" = ") + ro0n + (corrected ? QStringLiteral(" Ом м;") : QStringLiteral(" Ом м.")), word);
    if (corrected) {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + kn + QStringLiteral("; с учетом поправочного коэффициента "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(correctedSub, word);
        WordTypeText(QStringLiteral(" = ") + ro0n + u'*' + kn + QStringLiteral(" = ") + ron + QStringLiteral(" Ом м."), word);
    }
}

QString FillSoil::schemeLabel(const TFrameP* frame)
{
    return kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? frame->EditRo->text() : frame->EditRo0->text();
}
