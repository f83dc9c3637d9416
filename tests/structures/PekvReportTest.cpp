// The forms that take ρэ from the two-layer dialog write its derivation into the order and the
// report, typed and as pictures: every line gives its result from the numbers it prints (the
// trestle wrote A = -0,004 and then ρэ = 300*(1-e^(-0,004)) + … = 41,24, 4 units off).
#include "EstakUt.h"
#include "GBFundUt.h"
#include "MKFundUt.h"
#include "Messages.h"
#include "PekvUnit.h"
#include "StructureFixture.h"
#include "StructureSteps.h"
#include "../forms/PictureReport.h"
#include "../forms/PrintedArithmetic.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct PekvLayers {
    const char *k1, *k2, *h;  // Кп of loam 100 above and below, the upper layer's thickness
};

// The layer sets: the upper layer more and less resistive, thin and thick.
const PekvLayers pekvReportLayers[] = {{"3", "1", "2"}, {"3", "0,4", "2"}, {"0,5", "2", "2"}, {"2", "0,7", "3,3"}, {"0,6", "5", "1,7"}};

// The lines of the order and both reports that miss, with ρэ from each layer set; `derived`
// counts the ρэ lines read.
template <class Form>
QStringList pekvReportMisses(Form* form, int& derived)
{
    QStringList out;
    for (const PekvLayers& layers : pekvReportLayers) {
        testsupport::onNextModal([layers] { acceptTwoLayers(layers.k1, layers.k2, layers.h); });
        form->btnPekvClick();
        if (!form->chkPekv->isEnabled()) {
            out << QStringLiteral("%1/%2: the dialog gave no ρэ").arg(QLatin1String(layers.k1), QLatin1String(layers.k2));
            continue;
        }
        if (!form->chkPekv->isChecked()) form->chkPekv->click();
        msg::Recorder said;
        form->btnScore->click();
        if (!form->resultField() || form->resultField()->text().isEmpty()) {
            out << QStringLiteral("%1/%2: not calculated: ").arg(QLatin1String(layers.k1), QLatin1String(layers.k2)) + said.texts().join(u'|');
            continue;
        }
        const QString where = QStringLiteral("%1/%2, H %3 (ρэ %4): ").arg(QLatin1String(layers.k1), QLatin1String(layers.k2),
                                                                            QLatin1String(layers.h), form->EditPekv->text());
        const testsupport::PictureReport drawn = testsupport::pictureReport(form);
        const QStringList lines = form->Memo1->toPlainText().split(u'\n') + testsupport::freshReportLines(form) + drawn.lines + drawn.pictures;
        for (const QString& line : lines) {
            int checked = 0;
            for (const QString& miss : printedarith::misses(line, &checked, true)) out << where + miss + QStringLiteral("   ← ") + line;
            for (const QString& miss : printedarith::unread(line)) out << where + miss + QStringLiteral("   ← ") + line;
            if (checked && line.contains(QStringLiteral("(1-e"))) ++derived;
        }
    }
    return out;
}

using EstakPekv = StructureFixture<TEstakFm>;
using GBFundPekv = StructureFixture<TGBFundFm>;
using MKFundPekv = StructureFixture<TMKFundFm>;

TEST_F(EstakPekv, DerivationChecksFromItsOwnNumbers)
{
    form->frmEU1->chkInclude->setChecked(false);
    int derived = 0;
    const QStringList misses = pekvReportMisses(form, derived);
    EXPECT_TRUE(misses.isEmpty()) << misses.join(u'\n').toStdString();
    // The order, the typed report and the picture of each set.
    EXPECT_GE(derived, 3 * int(std::size(pekvReportLayers)));
}

TEST_F(GBFundPekv, DerivationChecksFromItsOwnNumbers)
{
    form->EditS->setText("130");
    int derived = 0;
    const QStringList misses = pekvReportMisses(form, derived);
    EXPECT_TRUE(misses.isEmpty()) << misses.join(u'\n').toStdString();
    EXPECT_GE(derived, 3 * int(std::size(pekvReportLayers)));
}

TEST_F(MKFundPekv, DerivationChecksFromItsOwnNumbers)
{
    form->EditA->setText("13");
    form->EditB->setText("10");
    int derived = 0;
    const QStringList misses = pekvReportMisses(form, derived);
    EXPECT_TRUE(misses.isEmpty()) << misses.join(u'\n').toStdString();
    EXPECT_GE(derived, 3 * int(std::size(pekvReportLayers)));
}

}  // namespace
