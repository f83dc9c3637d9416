// The texts both grid-and-rod forms write alike: the calculation order's soil, construction,
// cell and electrode lines and the same paragraphs of the Word reports.
#include "GridRodForm.h"
#include "SechOrder.h"

#include "EUFrame.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

void TGridRodForm::OrderText::both(const QString& text, const QString& name, const QString& symbol,
                                   const QString& value)
{
    lines << text;
    MemoParamList << name << symbol << value;
}

TGridRodForm::OrderText TGridRodForm::beginOrder(const QString& title) const
{
    MemoParamList.clear();
    OrderText o;
    o.line(title);
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(InstallationTexts::fromFrame(frmEU1), o.lines);
    return o;
}

void TGridRodForm::orderSoil(OrderText& o) const
{
    const QString ro0 = pFrame->EditRo0->text(), kp = pFrame->EditPKV->text();
    o.line(QString());
    o.line(QStringLiteral("Грунт."));
    o.line(QStringLiteral("Грунт: ") + pFrame->ComboGrunt->currentText() + u'.');
    o.both(QStringLiteral("Удельное сопротивление грунта: p = ") + ro0 + QStringLiteral(" Ом м."),
           QStringLiteral("Удельное сопротивление грунта"), QStringLiteral("p"), ro0);
    if (kp != u"1") {
        const QString k = QStringLiteral("Поправочный коэффициент для удельного сопротивления p грунта");
        o.both(k + QStringLiteral(": Kп = ") + kp + u'.', k, QStringLiteral("Kп"), kp);
        const QString r = QStringLiteral("Удельное сопротивление грунта с учетом поправочного коэффициента");
        o.both(r + QStringLiteral(": p = ") + ro0 + u'*' + kp + QStringLiteral(" = ") + pFrame->EditRo->text() +
                   QStringLiteral(" Ом м."),
               r, QStringLiteral("p"), pFrame->EditRo->text());
    }
}

QString TGridRodForm::orderSection(OrderText& o, bool grid) const
{
    // The electrodes' flange width is written with the Latin B.
    SechOrderWords words;
    if (!grid) words.flange = QStringLiteral("B");
    return WriteSechOrder(o.lines, grid ? frmSechG : frmSechV,
                          grid ? QStringLiteral("горизонтального проводника") : QStringLiteral("вертикального электрода"),
                          grid ? QStringLiteral("Dг") : QStringLiteral("Dв"), words);
}

void TGridRodForm::orderCells(OrderText& o) const
{
    const QString a = EditDlina->text(), b = EditShir->text(), ng = QString::number(SpinKolGor->value()),
                  nv = QString::number(SpinKolVert->value()), s = EditS->text(), lg = EditL->text();
    o.both(QStringLiteral("Длина ячейки сетки: a = ") + a + QStringLiteral(" м."), QStringLiteral("Длина ячейки сетки"),
           QStringLiteral("a"), a);
    o.both(QStringLiteral("Ширина ячейки сетки: b = ") + b + QStringLiteral(" м."), QStringLiteral("Ширина ячейки сетки"),
           QStringLiteral("b"), b);
    const QString horz = QStringLiteral("Количество ячеек сетки по горизонтали (длине сетки)");
    o.both(horz + QStringLiteral(": Nг = ") + ng + QStringLiteral(" шт."), horz, QStringLiteral("Nг"), ng);
    const QString vert = QStringLiteral("Количество ячеек сетки по вертикали (ширине сетки)");
    o.both(vert + QStringLiteral(": Nв = ") + nv + QStringLiteral(" шт."), vert, QStringLiteral("Nв"), nv);
    o.line(QStringLiteral("Площадь сетки:"));
    o.line(QStringLiteral("S = a * b * Nг * Nв, м2;"));
    o.both(QStringLiteral("S = %1 * %2 * %3 * %4 = %5 м2.").arg(a, b, ng, nv, s), QStringLiteral("Площадь сетки"),
           QStringLiteral("S"), s);
    o.line(QStringLiteral("Длина горизонтальных проводников:"));
    o.line(QStringLiteral("Lг = a * Nг * (Nв + 1) + b * Nв * (Nг + 1), м;"));
    o.both(QStringLiteral("Lг = %1 * %2 * (%3 + 1) + %4 * %3 * (%2 + 1) = %5 м.").arg(a, ng, nv, b, lg),
           QStringLiteral("Длина горизонтальных проводников"), QStringLiteral("Lг"), lg);
}

QString TGridRodForm::placementSentence() const
{
    switch (placement()) {
    case gridrod::AreaNodes: return QStringLiteral("Вертикальные электроды устанавливаются в узлах по всей площади сетки.");
    case gridrod::PerimeterNodes: return QStringLiteral("Вертикальные электроды устанавливаются в узлах по периметру сетки.");
    default: return QStringLiteral("Вертикальные электроды устанавливаются произвольно по периметру сетки.");
    }
}

void TGridRodForm::orderRods(OrderText& o) const
{
    o.line(QStringLiteral("Вертикальные электроды."));
    o.line(QStringLiteral("Конструкция вертикального электрода - ") + frmSechV->cmbSech->currentText() + u'.');
    orderSection(o, false);
    const QString lv = EditLv->text(), ne = QString::number(SpinNv->value());
    o.both(QStringLiteral("Длина вертикального электрода: Lв = ") + lv + QStringLiteral(" м."),
           QStringLiteral("Длина вертикального электрода"), QStringLiteral("Lв"), lv);
    o.line(placementSentence());
    o.both(QStringLiteral("Количество вертикальных электродов: Nэ = ") + ne + QStringLiteral(" шт."),
           QStringLiteral("Количество вертикальных электродов"), QStringLiteral("Nэ"), ne);
}

void TGridRodForm::endOrder(OrderText& o)
{
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(InstallationTexts::fromFrame(frmEU1), QStringLiteral("сложный заземлитель"),
                            QStringLiteral("Rо"), num::parseOr(EditVS1->text(), 0), o.lines);
    Memo1->setPlainText(o.lines.join(u'\n'));
}

// --- report paragraphs ------------------------------------------------------------------------

void TGridRodForm::reportSoil(ReportWriter& word)
{
    WordTypeText(QStringLiteral("\r"), word);
    WriteSoilParagraph(word, pFrame);
}

QString TGridRodForm::reportSection(ReportWriter& word, bool grid) const
{
    const TfrmSech* f = grid ? frmSechG : frmSechV;
    const QString symbol = grid ? QStringLiteral("Dг") : QStringLiteral("Dв");
    const QString sech = f->cmbSech->currentText(), size = f->cmbDiam->currentText();
    const QString b = size.section(QLatin1Char('x'), 0, 0), d = f->EditDiam->text();
    const QString tail = QStringLiteral(" м, что соответствует диаметру ") + symbol;
    if (sech == u"сталь угловая") {
        WordTypeText(u' ' + size + QStringLiteral(" м с шириной полки В = ") + b + tail + QStringLiteral(" = 0,95*B = ") +
                         d + QStringLiteral(" м.\r"),
                     word);
        return d;
    }
    if (sech.contains(QStringLiteral("полосовая"))) {
        // The electrodes' sentence has no blank after its last equals sign.
        WordTypeText(u' ' + size + QStringLiteral(" м с шириной полосы В = ") + b + tail +
                         (grid ? QStringLiteral(" = 0,5*B = ") : QStringLiteral(" = 0,5*B =")) + d + QStringLiteral(" м.\r"),
                     word);
        return d;
    }
    if (sech == u"сталь квадратная")
        WordTypeText(QStringLiteral(" со стороной ") + size + tail + QStringLiteral(" = ") + size + QStringLiteral(" м.\r"),
                     word);
    else WordTypeText(QStringLiteral(" диаметром ") + symbol + QStringLiteral(" = ") + size + QStringLiteral(" м.\r"), word);
    return size;
}

void TGridRodForm::reportCells(ReportWriter& word) const
{
    const QString a = EditDlina->text(), b = EditShir->text(), ng = QString::number(SpinKolGor->value()),
                  nv = QString::number(SpinKolVert->value());
    WordTypeText(QStringLiteral("Сетка состоит из ячеек длиной a = %1 м и шириной b = %2 м. Количество ячеек сетки по "
                                "горизонтали (длине сетки) Nг = %3 шт.; количество ячеек по вертикали (ширине сетки) "
                                "Nв = %4 шт.\r")
                     .arg(a, b, ng, nv),
                 word);
    WordTypeText(QStringLiteral("Площадь горизонтальной сетки:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("S = a * b * Nг * Nв, м"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(";\r"), word);
    WordTypeText(QStringLiteral("S = %1 * %2 * %3 * %4 = %5 м").arg(a, b, ng, nv, EditS->text()), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(".\r"), word);
    word.alignLeft();
}

void TGridRodForm::reportLength(ReportWriter& word, const QString& heading, const QString& end) const
{
    const QString a = EditDlina->text(), b = EditShir->text(), ng = QString::number(SpinKolGor->value()),
                  nv = QString::number(SpinKolVert->value());
    WordTypeText(heading + u'\r', word);
    word.alignCenter();
    WordTypeText(QStringLiteral("Lг = a * Nг * (Nв + 1) + b * Nв * (Nг + 1), м;\r"), word);
    WordTypeText(QStringLiteral("Lг = %1 * %2 * (%3 + 1) + %4 * %3 * (%2 + 1) = %5 м.").arg(a, ng, nv, b, EditL->text()) +
                     end,
                 word);
    word.alignLeft();
}

void TGridRodForm::reportRods(ReportWriter& word) const
{
    WordTypeText(QStringLiteral("Вертикальные электроды."), word);
    WordTypeText(QStringLiteral("\rКонструкция электрода - ") + frmSechV->cmbSech->currentText(), word);
    reportSection(word, false);
    WordTypeText(QStringLiteral("Длина электрода: Lв"), word);
    WordTypeText(QStringLiteral(" = ") + EditLv->text() + QStringLiteral(" м.\r"), word);
    WordTypeText(placementSentence() + u'\r', word);
    WordTypeText(QStringLiteral("Количество вертикальных электродов: Nэ = %1 шт.\r\r").arg(SpinNv->value()), word);
}
