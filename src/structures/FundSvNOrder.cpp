// The calculation order of the stands calculation (Memo1 and the viewer's parameters), the
// report that tells it, and the scheme of the device.
#include "FundSvNU.h"

#include "Canvas.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "EUFrame.h"
#include "LayerModelForm.h"
#include "LayerNarration.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "WordReportParagraphs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The memo lines and the viewer's triples, written side by side.
struct FundSvnOrder {
    QStringList lines;
    QStringList params;
    void add(const QString& line) { lines << line; }
    void triple(const QString& name, const QString& symbol, const QString& value) { params << name << symbol << value; }
};

QString fundSvnG(double v) { return num::general(num::round(v, 3)); }

// A model's derivation from its step record: the stands' (rod) or the conductor's.
void fundSvnModelLines(FundSvnOrder& o, const layers::Model& m, const layers::LayerRows& rows, bool stands,
                       const QString& k, const QString& length, const QString& depth, double hMax)
{
    const QString s = stands ? QStringLiteral("_в") : QStringLiteral("_г");
    const QString forWhom = stands ? QStringLiteral("для железобетонной стойки") : QStringLiteral("для горизонтального проводника");
    const layers::ModelSteps& st = m.steps;
    const auto ro = [&](int layer) { return layer >= 1 && layer <= rows.size() ? rows[layer - 1].ro : QString(); };
    o.add(QStringLiteral("Приведение многослойного грунта к двухслойной модели ") + forWhom + u'.');
    const QString depthTitle = QStringLiteral("Расчетная глубина двухслойной модели земли ") + forWhom;
    if (stands) {
        o.add(depthTitle + u':');
        o.add(QStringLiteral("Hрасч.в = %1*Lв = %1*%2 = %3 м.").arg(k, length, fundSvnG(m.hRasch)));
        o.triple(depthTitle, QStringLiteral("Hрасч.в"), fundSvnG(m.hRasch));
        o.add(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для железобетонной стойки:"));
        o.add(QStringLiteral("H1э_в = Lв = %1 м.").arg(m.he1));
        o.triple(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для железобетонной стойки"),
                 QStringLiteral("H1э_в"), m.he1);
        o.add(QStringLiteral("Толщина нижнего слоя двухслойной модели земли для железобетонной стойки:"));
        o.add(QStringLiteral("H2э_в = Hрасч.в-H1э_в = %1-%2 = %3 м.").arg(fundSvnG(m.hRasch), m.he1, m.he2));
        o.triple(QStringLiteral("Толщина нижнего слоя двухслойной модели земли для железобетонной стойки"),
                 QStringLiteral("H2э_в"), m.he2);
    } else {
        o.add(depthTitle + u':');
        o.add(QStringLiteral("Hрасч.г = %1*Lг+T, м, но не более %2 м;").arg(k, num::general(hMax)));
        o.add(QStringLiteral("Hрасч.г = %1*%2+%3 = %4 м.").arg(k, length, depth, fundSvnG(m.hRasch0)));
        if (m.capped())
            o.add(QStringLiteral("Так как Hрасч.г > %1 м, то Hрасч.г = %1 м.").arg(num::general(hMax)));
        o.triple(depthTitle, QStringLiteral("Hрасч.г"), fundSvnG(m.hRasch));
    }
    if (st.inLayer1) {
        const QString title = QStringLiteral("Эквивалентное удельное сопротивление грунта ") + forWhom;
        if (!stands) o.add(QStringLiteral("Так как Hрасч.г<=H1, то двухслойная модель земли полностью располагается в слое грунта № 1."));
        o.add(stands ? title + QStringLiteral(" (двухслойная модель полностью располагается в слое грунта № 1):") : title + u':');
        o.add(QStringLiteral("pэ%1 = p1%1 = %2 Ом м.").arg(s, ro(1)));
        o.triple(title, QStringLiteral("pэ") + s, ro(1));
        return;
    }
    // The upper model layer.
    const QString upperTitle = QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели ") + forWhom;
    if (st.upperInLayer1()) {
        if (stands) {
            o.add(upperTitle + QStringLiteral(" (верхний слой двухслойной модели полностью располагается в слое грунта № 1):"));
        } else {
            o.add(QStringLiteral("Так как Т<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1 "
                                 "многослойного грунта."));
            o.add(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника:"));
            o.add(QStringLiteral("H1э_г = H1 = %1 м.").arg(m.he1));
            o.triple(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника"),
                     QStringLiteral("H1э_г"), m.he1);
            o.add(upperTitle + u':');
        }
        o.add(QStringLiteral("p1э%1 = p1%1 = %2 Ом м.").arg(s, ro(1)));
    } else {
        if (!stands) {
            QStringList symbols, numbers;
            for (const layers::Term& t : st.upper) {
                symbols << layernarration::symbol(t, s);
                numbers << (t.thicknessText.isEmpty() ? fundSvnG(t.thickness) : t.thicknessText);
            }
            o.add(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника:"));
            o.add(QStringLiteral("H1э_г = %1, м;").arg(symbols.join(u'+')));
            o.add(QStringLiteral("H1э_г = %1 = %2 м.").arg(numbers.join(u'+'), m.he1));
            o.triple(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника"),
                     QStringLiteral("H1э_г"), m.he1);
        }
        o.add(upperTitle + u':');
        for (const QString& l : layernarration::meanLines(QStringLiteral("p1э") + s, QStringLiteral("H1э") + s, m.he1,
                                                         st.upper, s, false, m.pe1))
            o.add(l);
    }
    o.triple(upperTitle, QStringLiteral("p1э") + s, m.pe1);
    // The lower model layer.
    if (!stands && st.upperToDepth) {
        o.add(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника равна ее "
                             "расчетной глубине:"));
        o.add(QStringLiteral("H1э_г = Hрасч.г."));
        o.add(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта для горизонтального проводника "
                             "совпадает с эквивалентным удельным сопротивлением верхнего слоя двухслойной модели:"));
        o.add(QStringLiteral("pэ_г = p1э_г = %1 Ом м.").arg(m.pe1));
        o.triple(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта для горизонтального проводника"),
                 QStringLiteral("pэ_г"), m.pe1);
        return;
    }
    if (!stands) {
        o.add(QStringLiteral("Толщина нижнего слоя двухслойной модели земли для горизонтального проводника:"));
        o.add(QStringLiteral("H2э_г = Hрасч.г-H1э_г, м;"));
        o.add(QStringLiteral("H2э_г = %1-%2 = %3 м.").arg(fundSvnG(m.hRasch), m.he1, m.he2));
        o.triple(QStringLiteral("Толщина нижнего слоя двухслойной модели земли для горизонтального проводника"),
                 QStringLiteral("H2э_г"), m.he2);
    }
    const QString model = stands ? QStringLiteral("двухслойной модели") : QStringLiteral("двухслойной модели земли");
    const QString lowerTitle = QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя ") + model + u' ' + forWhom;
    if (st.lowerInOneLayer) {
        const QString k = QString::number(st.boundary);
        if (stands) {
            o.add(lowerTitle + QStringLiteral(" (нижний слой двухслойной модели полностью располагается в слое грунта № ") + k
                  + QStringLiteral("):"));
        } else {
            o.add(QStringLiteral("Нижний слой двухслойной модели земли для горизонтального проводника полностью "
                                 "располагается в слое № ")
                  + k + QStringLiteral(" многослойного грунта."));
            o.add(lowerTitle + u':');
        }
        o.add(QStringLiteral("p2э%1 = p%2%1 = %3 Ом м.").arg(s, k, m.pe2));
    } else {
        o.add(lowerTitle + u':');
        for (const QString& l : layernarration::meanLines(QStringLiteral("p2э") + s, QStringLiteral("H2э") + s, m.he2,
                                                         st.lower, s, st.weighted, m.pe2))
            o.add(l);
    }
    o.triple(lowerTitle, QStringLiteral("p2э") + s, m.pe2);
}

// ρ1/ρ2, the relative depth, ρэ/ρ2 and ρэ of one model, when its layers differ.
void fundSvnRatioLines(FundSvnOrder& o, bool stands, bool real, const QString& pe1, const QString& pe2,
                       const QString& ratio, const QString& depthLine, const QString& htl, const QString& pep2,
                       const QString& pe)
{
    const QString s = stands ? QStringLiteral("_в") : QStringLiteral("_г");
    const QString e = real ? QString() : QStringLiteral("э");
    const QString forWhom = stands ? QStringLiteral("для железобетонной стойки") : QStringLiteral("для горизонтального проводника");
    const QString soil = real ? QStringLiteral("двухслойного грунта") : QStringLiteral("двухслойной модели земли");
    const QString ratioTitle = (real ? QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев ")
                                     : QStringLiteral("Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "))
                               + soil + u' ' + forWhom;
    const QString r = QStringLiteral("p1%1%2/p2%1%2").arg(e, s);
    o.add(ratioTitle + u':');
    o.add(QStringLiteral("%1 = %2 / %3 = %4.").arg(r, pe1, pe2, ratio));
    o.triple(ratioTitle, r, ratio);
    const QString depthTitle = stands ? QStringLiteral("Относительная глубина заложения железобетонной стойки")
                                      : QStringLiteral("Относительная глубина заложения горизонтального проводника");
    const QString h = stands ? QStringLiteral("H1%1_в/Lв").arg(e) : QStringLiteral("(H1э_г-T)/Lг");
    o.add(depthTitle + u':');
    o.add(depthLine);
    o.triple(depthTitle, h, htl);
    const QString lower = real ? QStringLiteral("p2_в") : QStringLiteral("p2э") + s;
    const QString tableTitle = real ? QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и "
                                                     "удельного сопротивления его нижнего слоя для железобетонной стойки")
                                    : QStringLiteral("Отношение эквивалентных удельных сопротивлений многослойного грунта и "
                                                     "нижнего слоя двухслойной модели ")
                                          + forWhom;
    o.add(tableTitle + QStringLiteral(" (при %1=%2; %3=%4):").arg(r, ratio, h, htl));
    o.add(QStringLiteral("pэ%1/%2 = %3.").arg(s, lower, pep2));
    o.triple(tableTitle, QStringLiteral("pэ%1/%2").arg(s, lower), pep2);
    const QString peTitle = (real ? QStringLiteral("Эквивалентное удельное сопротивление двухслойного грунта ")
                                  : QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта "))
                            + forWhom;
    o.add(peTitle + u':');
    o.add(QStringLiteral("pэ%1 = pэ%1/%2 * %2 = %3*%4 = %5 Ом м.").arg(s, lower, pep2, pe2, pe));
    o.triple(peTitle, QStringLiteral("pэ") + s, pe);
}

}  // namespace

void TFundSvNF::WriteCalculationOrder()
{
    FundSvnOrder o;
    const InstallationTexts eu = InstallationTexts::fromFrame(frmEU1);
    const bool withConductor = chkUseGorProv->isChecked();
    o.add(QStringLiteral("Железобетонные фундаменты в многослойной земле."));
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(eu, o.lines);
    o.add({});

    // The stands.
    const QString diam = catalogue->text(3).isEmpty() ? QString() : num::general(catalogue->value(3));
    const QString height = catalogue->hasRow() ? num::general(catalogue->value(2)) : QString();
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();
    o.add(QStringLiteral("Параметры железобетонных стоек."));
    o.add(QStringLiteral("Марка железобетонной стойки: %1.").arg(catalogue->text(1)));
    o.add(QStringLiteral("Полная высота железобетонной стойки: Lст = %1 м.").arg(height));
    o.triple(QStringLiteral("Полная высота железобетонной стойки"), QStringLiteral("Lст"), height);
    o.add(QStringLiteral("Поперечный размер железобетонной стойки: Cст = %1 м.").arg(diam));
    o.triple(QStringLiteral("Поперечный размер железобетонной стойки"), QStringLiteral("Cст"), diam);
    o.add(QStringLiteral("Глубина заложения железобетонной стойки: Lв = %1 м.").arg(lv));
    o.triple(QStringLiteral("Глубина заложения железобетонной стойки"), QStringLiteral("Lв"), lv);
    o.add(QStringLiteral("Возвышение железобетонной стойки над землей: Lo = %1 м.").arg(EditLo->text()));
    o.triple(QStringLiteral("Возвышение железобетонной стойки над землей"), QStringLiteral("Lo"), EditLo->text());
    o.add(QStringLiteral("Расчетный эквивалентный диаметр железобетонной стойки:"));
    o.add(rdgFormulaDekv->itemIndex() == 1
              ? QStringLiteral("Dв = 4*Cст/П = 4*%1/3,14 = %2 м.").arg(diam, EditDst->text())
              : QStringLiteral("Dв = Корень(4*Cст*Cст/П) = Корень(4*%1*%1/3,14) = %2 м.").arg(diam, EditDst->text()));
    o.triple(QStringLiteral("Расчетный эквивалентный диаметр железобетонной стойки"), QStringLiteral("Dв"), EditDst->text());
    o.add(QStringLiteral("Количество железобетонных стоек: Nв = %1 шт.").arg(nv));
    o.triple(QStringLiteral("Количество железобетонных стоек"), QStringLiteral("Nв"), nv);
    o.add(QStringLiteral("Расстояние между железобетонными стойками: s = %1 м.").arg(s));
    o.triple(QStringLiteral("Расстояние между железобетонными стойками"), QStringLiteral("s"), s);
    const QString placement = ComboRazm->currentText();
    o.add(QStringLiteral("Порядок размещения железобетонных стоек: %1.").arg(placement));
    const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
    const QString b = QString::number(size.b), a = QString::number(size.a);
    if (placement == stand::Rows) {
        o.add(QStringLiteral("Количество стоек в одном ряду: b = %1 шт.").arg(b));
        o.triple(QStringLiteral("Количество стоек в одном ряду"), QStringLiteral("b"), b);
        o.add(QStringLiteral("Количество рядов стоек: a = %1 шт.").arg(a));
        o.triple(QStringLiteral("Количество рядов стоек"), QStringLiteral("a"), a);
    }

    // The conductor.
    o.add({});
    const QString t = EditGlub->text(), lg = EditLg->text();
    if (!withConductor) {
        o.add(QStringLiteral("Сопротивление растеканию тока горизонтального проводника при расчете не учитывается."));
    } else {
        const QString construct = frmSechG->cmbSech->currentText(), sizeText = frmSechG->cmbDiam->currentText();
        o.add(QStringLiteral("Параметры горизонтального проводника."));
        o.add(QStringLiteral("Конструкция горизонтального проводника: %1.").arg(construct));
        const QString width = sizeText.section(u'x', 0, 0);
        if (construct.contains(QStringLiteral("угловая")) || construct.contains(QStringLiteral("полосовая"))) {
            const bool angle = construct.contains(QStringLiteral("угловая"));
            if (angle) o.add(QStringLiteral("Размеры угловой стали: %1 м.").arg(sizeText));
            else if (construct.contains(QStringLiteral("оцинк"))) o.add(QStringLiteral("Размеры полосовой оцинкованной стали: %1 м.").arg(sizeText));
            else if (construct.contains(QStringLiteral("медь"))) o.add(QStringLiteral("Размеры полосовой меди: %1 м.").arg(sizeText));
            else o.add(QStringLiteral("Размеры полосовой стали: %1 м.").arg(sizeText));
            o.add((angle ? QStringLiteral("Ширина полки: В = %1 м.") : QStringLiteral("Ширина полосы: В = %1 м.")).arg(width));
            o.add(QStringLiteral("Расчетный диаметр горизонтального проводника: Dг = %1*B = %2 м.")
                      .arg(angle ? QStringLiteral("0,95") : QStringLiteral("0,5"), frmSechG->EditDiam->text()));
            o.triple(QStringLiteral("Расчетный диаметр горизонтального проводника"), QStringLiteral("Dг"),
                     frmSechG->EditDiam->text());
        } else if (construct == QStringLiteral("сталь квадратная")) {
            o.add(QStringLiteral("Сторона квадрата стали: %1 м.").arg(sizeText));
            o.add(QStringLiteral("Расчетный диаметр горизонтального проводника: Dг = %1 м.").arg(sizeText));
            o.triple(QStringLiteral("Расчетный диаметр горизонтального проводника"), QStringLiteral("Dг"), sizeText);
        } else {
            o.add(QStringLiteral("Диаметр горизонтального проводника: Dг = %1 м.").arg(sizeText));
            o.triple(QStringLiteral("Диаметр горизонтального проводника"), QStringLiteral("Dг"), sizeText);
        }
        o.add(QStringLiteral("Глубина заложения горизонтального проводника: T = %1 м.").arg(t));
        o.triple(QStringLiteral("Глубина заложения горизонтального проводника"), QStringLiteral("T"), t);
        if (placement == stand::Row)
            o.add(QStringLiteral("Длина горизонтального проводника: Lг = (Nв - 1) * s = (%1 - 1) * %2 = %3 м.").arg(nv, s, lg));
        else if (placement == stand::Contour)
            o.add(QStringLiteral("Длина горизонтального проводника: Lг = Nв * s = %1 * %2 = %3 м.").arg(nv, s, lg));
        else
            o.add(QStringLiteral("Длина горизонтального проводника: Lг = [(b-1)*a + (a-1)*b] * s = [(%1-1)*%2 + (%2-1)*%1] "
                                 "* %3 = %4 м.")
                      .arg(b, a, s, lg));
        o.triple(QStringLiteral("Длина горизонтального проводника"), QStringLiteral("Lг"), lg);
    }

    // The layers.
    o.add({});
    o.add(QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства."));
    const layers::LayerRows rowsV = Layers->rows(TLayerGridPair::V), rowsG = Layers->rows(TLayerGridPair::G);
    for (int i = 0; i < rowsV.size() && layers::hasLayers(rowsV); ++i) {
        const QString n = QString::number(i + 1);
        const layers::LayerRow& v = rowsV[i];
        const layers::LayerRow g = i < rowsG.size() ? rowsG[i] : v;
        o.add(QStringLiteral("%1-й слой:").arg(n));
        o.add(QStringLiteral("- тип грунта: %1;").arg(v.soil));
        o.add(QStringLiteral("- удельное сопротивление %1-го слоя: p%1 = %2 Ом м;").arg(n, v.ro0));
        o.triple(QStringLiteral("удельное сопротивление %1-го слоя").arg(n), u'p' + n, v.ro0);
        const auto coefficient = [&](const layers::LayerRow& r, const QString& s2, const QString& whom, bool last) {
            const QString end = last ? QStringLiteral(" Ом м.") : QStringLiteral(" Ом м;");
            if (r.k != u"1") {
                o.add(QStringLiteral("- поправочный коэффициент %1-го слоя %2: Кп%1%3 = %4;").arg(n, whom, s2, r.k));
                o.triple(QStringLiteral("поправочный коэффициент %1-го слоя %2").arg(n, whom), QStringLiteral("Кп") + n + s2, r.k);
                o.add(QStringLiteral("- удельное сопротивление %1-го слоя %2 с учетом поправочного коэффициента: p%1%3 = "
                                     "p%1*Кп%1%3 = %4*%5 = %6")
                          .arg(n, whom, s2, r.ro0, r.k, r.ro)
                      + end);
                o.triple(QStringLiteral("удельное сопротивление %1-го слоя %2 с учетом поправочного коэффициента").arg(n, whom),
                         u'p' + n + s2, r.ro);
            } else {
                o.add(QStringLiteral("- удельное сопротивление %1-го слоя %2: p%1%3 = p%1 = %4").arg(n, whom, s2, r.ro0) + end);
                o.triple(QStringLiteral("удельное сопротивление %1-го слоя %2").arg(n, whom), u'p' + n + s2, r.ro0);
            }
        };
        coefficient(v, QStringLiteral("_в"), QStringLiteral("для железобетонной стойки"), !withConductor);
        if (withConductor) {
            coefficient(g, QStringLiteral("_г"), QStringLiteral("для горизонтального проводника"), false);
            o.add(QStringLiteral("- толщина %1-го слоя: H%1 = %2 м;").arg(n, v.h));
            o.triple(QStringLiteral("толщина %1-го слоя").arg(n), u'H' + n, v.h);
            o.add(QStringLiteral("- длина рабочей части железобетонной стойки %1-го слоя: L%1_в = %2 м.").arg(n, v.li));
            o.triple(QStringLiteral("длина рабочей части железобетонной стойки %1-го слоя").arg(n), u'L' + n + QStringLiteral("_в"), v.li);
        }
    }
    o.add({});

    // The stands' model.
    const layers::ModelSettings vs = layers::vertSettings(), gs = layers::gorSettings();
    if (modelV_.realLayers) {
        o.add(QStringLiteral("Двухслойный грунт для железобетонной стойки не приводится к двухслойной модели земли."));
        fundSvnRatioLines(o, true, true, EditPe1_v->text(), EditPe2_v->text(), EditPe1_Pe2_v->text(),
                          QStringLiteral("H1_в/Lв = %1/%2 = %3.").arg(EditHe1_v->text(), lv, EditH_T_L_v->text()),
                          EditH_T_L_v->text(), EditPe_Pe2_v->text(), EditPe_v->text());
    } else {
        fundSvnModelLines(o, modelV_, rowsV, true, num::general(vs.kHras), lv, {}, 0);
        if (EditPe1_v->text() != EditPe2_v->text())
            fundSvnRatioLines(o, true, false, EditPe1_v->text(), EditPe2_v->text(), EditPe1_Pe2_v->text(),
                              QStringLiteral("H1э_в/Lв = %1/%2 = %3.").arg(EditHe1_v->text(), lv, EditH_T_L_v->text()),
                              EditH_T_L_v->text(), EditPe_Pe2_v->text(), EditPe_v->text());
    }

    // The conductor's model.
    if (withConductor) {
        o.add({});
        fundSvnModelLines(o, modelG_, rowsG, false, num::general(gs.kHras), lg, t, gs.hMax);
        if (EditPe1_g->text() != EditPe2_g->text())
            fundSvnRatioLines(o, false, false, EditPe1_g->text(), EditPe2_g->text(), EditPe1_Pe2_g->text(),
                              QStringLiteral("(H1э_г-T)/Lг = (%1-%2)/%3 = %4.").arg(EditHe1_g->text(), t, lg, EditH_T_L_g->text()),
                              EditH_T_L_g->text(), EditPe_Pe2_g->text(), EditPe_g->text());
    }

    // The resistances.
    const QString kb = EditKb->text(), pev = EditPe_v->text(), dv = EditDst->text();
    o.add({});
    o.add(QStringLiteral("Сопротивление одной железобетонной стойки:"));
    o.add(QStringLiteral("rв = Kб*pэ_в/(2*П*Lв) * Ln(4*Lв/Dв), Ом;"));
    o.add(QStringLiteral("rв = %1*%2/(2*3,14*%3) * Ln(4*%3/%4) = %5 Ом.").arg(kb, pev, lv, dv, EditRV1->text()));
    o.triple(QStringLiteral("Сопротивление одной железобетонной стойки"), QStringLiteral("rв"), EditRV1->text());
    o.add({});
    o.add(QStringLiteral("Коэффициент использования железобетонных стоек:"));
    o.add(QStringLiteral("Kив = F(Nв; s/Lв) = F(%1; %2/%3) = %4.").arg(nv, s, lv, EditKIV->text()));
    o.triple(QStringLiteral("Коэффициент использования железобетонных стоек"), QStringLiteral("Kив"), EditKIV->text());
    o.add({});
    o.add(QStringLiteral("Общее сопротивление железобетонных стоек:"));
    o.add(QStringLiteral("Rв = rв / (Nв * Kив), Ом;"));
    o.add(QStringLiteral("Rв = %1 / (%2 * %3) = %4 Ом.").arg(EditRV1->text(), nv, EditKIV->text(), EditRV->text()));
    o.triple(QStringLiteral("Общее сопротивление железобетонных стоек"), QStringLiteral("Rв"), EditRV->text());
    if (withConductor) {
        const QString dg = frmSechG->designDiameterText();
        o.add({});
        o.add(QStringLiteral("Сопротивление только горизонтального проводника:"));
        o.add(QStringLiteral("rг = pэ_г/(2*П*Lг) * Ln[Lг**2/(Dг*T)], Ом;"));
        o.add(QStringLiteral("rг = %1/(2*3,14*%2) * Ln[%2**2/(%3*%4)] = %5 Ом.").arg(EditPe_g->text(), lg, dg, t, EditRG1->text()));
        o.triple(QStringLiteral("Сопротивление только горизонтального проводника"), QStringLiteral("rг"), EditRG1->text());
        o.add({});
        o.add(QStringLiteral("Коэффициент использования горизонтального проводника:"));
        o.add(QStringLiteral("Kиг = F(Nв; s/Lв) = F(%1; %2/%3) = %4.").arg(nv, s, lv, EditKIG->text()));
        o.triple(QStringLiteral("Коэффициент использования горизонтального проводника"), QStringLiteral("Kиг"), EditKIG->text());
        o.add({});
        o.add(QStringLiteral("Сопротивление горизонтального проводника c учетом влияния железобетонных стоек:"));
        o.add(QStringLiteral("Rг = rг / Kиг, Ом;"));
        o.add(QStringLiteral("Rг = %1 / %2 = %3 Ом.").arg(EditRG1->text(), EditKIG->text(), EditRG->text()));
        o.triple(QStringLiteral("Сопротивление горизонтального проводника c учетом влияния железобетонных стоек"),
                 QStringLiteral("Rг"), EditRG->text());
    }
    o.add({});
    o.add(QStringLiteral("Общее сопротивление сложного заземлителя:"));
    if (withConductor) {
        o.add(QStringLiteral("Rо = Rв*Rг / (Rв +Rг), Ом;"));
        o.add(QStringLiteral("Rо = %1*%2 / (%1+%2) = %3 Ом.").arg(EditRV->text(), EditRG->text(), EditVS1->text()));
    } else {
        o.add(QStringLiteral("Rо = Rв, Ом;"));
        o.add(QStringLiteral("Rо = %1 Ом.").arg(EditVS1->text()));
    }
    o.triple(QStringLiteral("Общее сопротивление сложного заземлителя"), QStringLiteral("Rо"), EditVS1->text());
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(eu, QStringLiteral("сложный заземлитель"), QStringLiteral("Rо"),
                            num::parseOr(EditVS1->text(), 0), o.lines);

    Memo1->setPlainText(o.lines.join(u'\n'));
    MemoParamList = o.params;
}

// The skeleton writes the heading, the picture, the installation and the conclusion itself.
void TFundSvNF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    if (pictures) WritePictureReport(word, advance);
    else WriteLinearReport(word, advance);
}

draw::Bitmap TFundSvNF::DrawScheme(int scale)
{
    // The main view: the stands' layers with the row of stands along one side of the device
    // (the whole row, a side of the contour, one row of "ряды") and the conductor at T.
    draw::LayerGrid grid;
    grid.rows.append({QStringLiteral("Тип грунта"), QStringLiteral("р0i, Ом м"), QStringLiteral("Кпi_в"),
                      QStringLiteral("рi_в, Ом м"), QStringLiteral("Нi, м"), QStringLiteral("Li_в, м"),
                      QStringLiteral("p->p")});
    double total = 0;
    for (const layers::LayerRow& r : Layers->rows(TLayerGridPair::V)) {
        grid.rows.append(r.cells());
        total += num::parseOr(r.h, 0);
    }
    const double s = num::parseOr(EditRasV->text(), 0), lv = num::parseOr(EditLv->text(), 0);
    const QString placement = ComboRazm->currentText();
    int n = SpinNV->value();
    if (placement == stand::Contour) n = std::max(2, n / 4 + 1);
    else if (placement == stand::Rows) n = std::max(2, stand::parseRowSize(cmbRazmerRyad->currentText()).b);
    draw::Bitmap bm(200, 200);
    draw::SetSchemeFont(bm);
    int left = 0, lengthPx = 0;
    bool broken = false;
    draw::DrawPileRowSectionLayered(bm, grid, n, num::parseOr(EditGlub->text(), 0), s * (n - 1), conductorDiameter(), lv,
                                    std::max(0.0, num::parseOr(EditLo->text(), 0)), num::parseOr(EditDst->text(), 0), s,
                                    std::max(total, lv), scale, left, lengthPx, chkUseGorProv->isChecked(), false, broken);
    return bm;
}
