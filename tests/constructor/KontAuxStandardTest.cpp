// The auxiliary calculation carries the project's model into the real standard form in
// multi-layer soil: the placement's bounds of Nв hold before the count is written, and the form
// gives the constructor's own numbers.
#include "CreateKontU.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "FreshReport.h"
#include "KontCoefRows.h"
#include "KontStore.h"
#include "KontWindowFixture.h"
#include "MarkedReport.h"
#include "Messages.h"
#include "NumText.h"
#include "OpenUnit.h"
#include "PlanFixture.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "StandNUn.h"
#include "../forms/PictureReport.h"
#include "../forms/PrintedArithmetic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>

using kontwin::KontWindow;

namespace {

struct KontAuxStandard : KontWindow {
    void SetUp() override
    {
        KontWindow::SetUp();
        kontcoef::insertKontParams();
        app::bindForm(QStringLiteral("TStandNFm"), [] { return new TStandNFm; });
    }
    void TearDown() override
    {
        form.reset();
        app::destroyForms();
        KontWindow::TearDown();
    }
    // A 30 × 30 m contour with an electrode every metre of its perimeter: Nв 120, a 1.
    qint64 contourOf120()
    {
        const qint64 kod = kontProject(DeviceType::Contour, 1, QStringLiteral("Контур"));
        zu::Contour c = rect(0, 0, 30, 30);
        EXPECT_TRUE(kont.addContour(kod, c));
        for (int i = 0; i < 30; ++i)
            for (QPointF p : {QPointF(i, 0), QPointF(30, i), QPointF(30 - i, 30), QPointF(0, 30 - i)}) {
                zu::Electrode e = rod(p.x(), p.y(), 3);
                EXPECT_TRUE(kont.addElectrode(kod, e));
            }
        return kod;
    }
    // A conductor of 10 m with three electrodes 5 m apart.
    qint64 rowOf3()
    {
        const qint64 kod = kontProject(DeviceType::Row, 1, QStringLiteral("Ряд"));
        zu::Segment g = along(0, 5, 10);
        EXPECT_TRUE(kont.addConductor(kod, g));
        for (double x : {0.0, 5.0, 10.0}) {
            zu::Electrode e = rod(x, 5, 3);
            EXPECT_TRUE(kont.addElectrode(kod, e));
        }
        return kod;
    }
    // The project opened in the constructor, its model handed over; the standard form's
    // placement, Nв and Lг.
    QStringList handOver(qint64 kod)
    {
        if (!form) open();
        answer = [kod](QDialog* d) {
            static_cast<zu::TOpenForm*>(d)->choose(kod);
            return true;
        };
        form->mnOpenProjClick();
        EXPECT_EQ(form->openProject()->kod, kod);
        form->N21Click();
        auto* f = qobject_cast<TStandNFm*>(app::formByClass(QStringLiteral("TStandNFm")));
        if (!f) return {};
        return {f->ComboRazm->currentText(), f->SpinNV->text(), f->EditLg->text()};
    }
};

}  // namespace

TEST_F(KontAuxStandard, CountAndConductorLengthFollowTheProjectWhateverThePlacementBefore)
{
    const qint64 contour = contourOf120(), row = rowOf3();
    // From the form's start ("ряд", 2…100) to a contour of 120, back to a row of 3 (below the
    // contour's least 4), and to the contour again.
    EXPECT_EQ(handOver(contour), (QStringList{"контур", "120", "120"}));
    EXPECT_EQ(handOver(row), (QStringList{"ряд", "3", "10"}));
    EXPECT_EQ(handOver(contour), (QStringList{"контур", "120", "120"}));
    // The same placement again keeps its bounds.
    EXPECT_EQ(handOver(contour), (QStringList{"контур", "120", "120"}));
}

// One device, one number, with the method's digits: each model of the standard-device constructor
// (a contour, a row, at every count 5 .. 12, and a contour of two electrode lengths), with the
// shipped tables, calculated in the constructor and in the multi-layer standard form its
// «Вспомогательный расчет...» fills, shows the same texts in every result field the two share, and
// both reports write them. Each resistance is rounded to 2 decimals where the method says and the
// next one divides the rounded value: the constructor and the form then give 11,78 for the device
// where rг whole gave the form 11,79 («5,1747/0,439»).

namespace {

struct KontAuxSameNumbers : ::testing::Test {
    testsupport::FormData data;
    msg::Recorder boxes;
    kont::KontStore kont;
    std::unique_ptr<kont::TCreateKontF> window;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        app::bindForm(QStringLiteral("TStandNFm"), [] { return new TStandNFm; });
    }
    void TearDown() override
    {
        window.reset();
        testsupport::FormData::close();
    }

    // A contour of perimeter n·a, a high, with an electrode in each corner and the rest spread
    // over its long sides, or a conductor of (n − 1)·a with n electrodes from end to end: every
    // spacing lies along the conductor and a shows whole, so the standard device of Nв·a
    // ((Nв − 1)·a) is the drawn one. The electrodes take `lengths` in turn.
    qint64 device(bool contour, int n, double a, const QList<double>& lengths = {5})
    {
        zu::ProjectSettings p;
        p.name = QStringLiteral("%1 %2 %3").arg(contour ? QStringLiteral("Контур") : QStringLiteral("Ряд")).arg(n).arg(lengths.size());
        const qint64 kod = kont.createProject(p, {contour ? kont::DeviceType::Contour : kont::DeviceType::Row, false}).value_or(0);
        EXPECT_GT(kod, 0);
        QList<QPointF> at;
        if (contour) {
            const double w = a * n / 2 - a, h = a;
            zu::Contour outline = zutest::rect(0, 0, w, h);
            EXPECT_TRUE(kont.addContour(kod, outline));
            at = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            const int below = (n - 4 + 1) / 2, above = n - 4 - below;
            for (int i = 1; i <= below; ++i) at << QPointF(w * i / (below + 1), 0);
            for (int i = 1; i <= above; ++i) at << QPointF(w * i / (above + 1), h);
        } else {
            zu::Segment g = zutest::along(0, 5, a * (n - 1));
            EXPECT_TRUE(kont.addConductor(kod, g));
            for (int k = 0; k < n; ++k) at << QPointF(a * k, 5);
        }
        for (int i = 0; i < at.size(); ++i) {
            zu::Electrode e = zutest::rod(at[i].x(), at[i].y(), lengths[i % lengths.size()]);
            EXPECT_TRUE(kont.addElectrode(kod, e));
        }
        return kod;
    }
    // A 20 × 10 m contour of n electrodes of 5 m: a of 60/n is shown to 2 decimals.
    qint64 contour20x10(int n)
    {
        zu::ProjectSettings p;
        p.name = QStringLiteral("Контур 20x10 %1").arg(n);
        const qint64 kod = kont.createProject(p, {kont::DeviceType::Contour, false}).value_or(0);
        zu::Contour outline = zutest::rect(0, 0, 20, 10);
        EXPECT_TRUE(kont.addContour(kod, outline));
        QList<QPointF> at{{0, 0}, {20, 0}, {20, 10}, {0, 10}};
        const int below = (n - 4 + 1) / 2, above = n - 4 - below;
        for (int i = 1; i <= below; ++i) at << QPointF(20.0 * i / (below + 1), 0);
        for (int i = 1; i <= above; ++i) at << QPointF(20.0 * i / (above + 1), 10);
        for (const QPointF& q : at) {
            zu::Electrode e = zutest::rod(q.x(), q.y(), 5);
            EXPECT_TRUE(kont.addElectrode(kod, e));
        }
        return kod;
    }

    // The project open in the constructor, with the soil and the round steel of the shipped
    // lists, calculated.
    void calculate(qint64 kod, const QList<QStringList>& soil)
    {
        window = std::make_unique<kont::TCreateKontF>();
        window->runDialog = [kod](QDialog* d) {
            if (auto* open = qobject_cast<zu::TOpenForm*>(d)) open->choose(kod);
            return true;
        };
        window->show();
        window->mnOpenProjClick();
        ASSERT_TRUE(window->openProject());
        QList<QStringList> layers = soil;
        window->layerDialog = [&layers]() -> std::optional<QStringList> {
            if (layers.isEmpty()) return std::nullopt;
            return layers.takeFirst();
        };
        for (int i = 0; i < soil.size(); ++i) window->btnAddClick();
        for (TfrmSech* f : {window->frmSechV, window->frmSechG}) {
            f->SetListMode(0);
            ASSERT_TRUE(TfrmSech::selectText(f->cmbSech, QStringLiteral("сталь круглая")));
            f->cmbSechChange();
            ASSERT_TRUE(TfrmSech::selectText(f->cmbDiam, f == window->frmSechV ? QStringLiteral("0,016") : QStringLiteral("0,02")));
            f->cmbDiamChange();
        }
        window->EditTo_v->setText(QStringLiteral("0,7"));
        window->EditTo_g->setText(QStringLiteral("0,7"));
        boxes.clear();
        window->mnKontScoreProjClick();
    }

    // The constructor's result handed to the standard form, which calculates it.
    TStandNFm* handOver()
    {
        window->N21Click();
        auto* form = qobject_cast<TStandNFm*>(app::formByClass(QStringLiteral("TStandNFm")));
        if (!form) return nullptr;
        boxes.clear();
        form->Calculate(true);
        return form;
    }

    // The report of the constructor: its typed lines and the line of each formula picture.
    QStringList constructorReport()
    {
        ReportWindow& w = ReportWindow::instance();
        if (w.hasDocument()) {
            w.document()->setModified(false);
            w.closeDocument();
        }
        formula::InsertedDrawings drawn;
        window->mnWordReportClick();
        QStringList lines = testsupport::markedParagraphs(w.hasDocument() ? w.document() : nullptr);
        int unsure = 0;
        for (const auto& drawing : drawn.drawings)
            if (drawing) lines << picturelines::line(*drawing, &unsure);
        if (w.hasDocument()) {
            w.document()->setModified(false);
            w.closeDocument();
        }
        return lines;
    }
};

QString kontAuxCell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* it = grid->item(row, column);
    return it ? it->text() : QString();
}

using KontAuxPairs = std::vector<std::pair<const char*, std::pair<QString, QString>>>;

// The results both show of the electrodes (the constructor's field or the first electrode's cell,
// and the form's) ...
KontAuxPairs kontAuxElectrodes(const kont::TCreateKontF* k, const TStandNFm* f)
{
    const QTableWidget* rods = k->StrGridVertElek;
    return {
        {"H1э_в", {kontAuxCell(rods, 0, 3), f->EditHe1_v->text()}},
        {"ρ1э_в", {kontAuxCell(rods, 0, 4), f->EditPe1_v->text()}},
        {"ρ2э_в", {kontAuxCell(rods, 0, 6), f->EditPe2_v->text()}},
        {"ρ1э/ρ2э_в", {kontAuxCell(rods, 0, 7), f->EditPe1_Pe2_v->text()}},
        {"(H1э-To)/Lв", {kontAuxCell(rods, 0, 8), f->EditH_T_L_v->text()}},
        {"ρэ/ρ2э_в", {kontAuxCell(rods, 0, 9), f->EditPe_Pe2_v->text()}},
        {"ρэ_в", {kontAuxCell(rods, 0, 10), f->EditPe_v->text()}},
        {"T", {kontAuxCell(rods, 0, 11), f->EditT->text()}},
        {"rв", {kontAuxCell(rods, 0, 12), f->EditRV1->text()}},
        {"Rв", {k->EditRv_->text(), f->EditRV->text()}},
    };
}

// ... of the utilisation coefficients, which both take of Nв and a/Lв ...
KontAuxPairs kontAuxCoefficients(const kont::TCreateKontF* k, const TStandNFm* f)
{
    return {{"Кив", {k->EditKIV_->text(), f->EditKIV->text()}}, {"Киг", {k->EditKIG_->text(), f->EditKIG->text()}}};
}

// ... and of the conductor and the device.
KontAuxPairs kontAuxConductor(const kont::TCreateKontF* k, const TStandNFm* f)
{
    return {
        {"Lг", {k->EditLg_->text(), f->EditLg->text()}},
        {"H1э_г", {k->EditHe1_g->text(), f->EditHe1_g->text()}},
        {"ρ1э_г", {k->EditPe1_g->text(), f->EditPe1_g->text()}},
        {"ρ2э_г", {k->EditPe2_g->text(), f->EditPe2_g->text()}},
        {"ρ1э/ρ2э_г", {k->EditPe1_Pe2_g->text(), f->EditPe1_Pe2_g->text()}},
        {"ρэ/ρ2э_г", {k->EditPe_Pe2_g->text(), f->EditPe_Pe2_g->text()}},
        {"ρэ_г", {k->EditPe_g->text(), f->EditPe_g->text()}},
        {"rг", {k->EditRg1_->text(), f->EditRG1->text()}},
        {"Rг", {k->EditRg_->text(), f->EditRG->text()}},
        {"R", {k->EditR_->text(), f->EditVS1->text()}},
    };
}

QStringList kontAuxDifferences(const KontAuxPairs& shared)
{
    QStringList out;
    for (const auto& [name, texts] : shared)
        if (texts.first != texts.second || texts.first.isEmpty())
            out << QStringLiteral("%1: «%2» / «%3»").arg(QString::fromUtf8(name), texts.first, texts.second);
    return out;
}

// Where the form's resistances do not follow from the rounded ones it shows before them, to the
// digit: Rв = rв/(Nв·Кив), Rг = rг/Киг and R = Rв·Rг/(Rв + Rг), each to 2 decimals.
QStringList kontAuxChainMisses(const TStandNFm* f)
{
    const auto v = [](const QLineEdit* e) { return num::parseOr(e->text(), std::nan("")); };
    const double rv = v(f->EditRV), rg = v(f->EditRG);
    const std::pair<const char*, std::pair<QString, double>> chain[] = {
        {"Rв", {f->EditRV->text(), v(f->EditRV1) / f->SpinNV->value() / v(f->EditKIV)}},
        {"Rг", {f->EditRG->text(), v(f->EditRG1) / v(f->EditKIG)}},
        {"R", {f->EditVS1->text(), rv * rg / (rv + rg)}},
    };
    QStringList out;
    for (const auto& [name, shown] : chain)
        if (shown.first != num::general(num::round(shown.second, 2)))
            out << QStringLiteral("%1 «%2», of the values shown %3").arg(QString::fromUtf8(name), shown.first, num::general(shown.second));
    return out;
}

// Whether a report has a line of the resistance `symbol` whose result is written `value`, the
// field's own text.
bool kontAuxReportsResult(const QStringList& lines, const QString& symbol, const QString& value)
{
    const QString end = QStringLiteral(" = ") + value + QStringLiteral(" Ом.");
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(symbol) && l.endsWith(end); });
}

// The lines of either report that do not give their result from their own numbers.
QStringList kontAuxMisses(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        for (const QString& miss : printedarith::misses(line, nullptr, true)) out << miss + QStringLiteral("   ← ") + line;
    return out;
}

const QStringList kKontAuxLoam{"суглинок", "100", "1", "100", "1", "100", "3"}, kKontAuxSandyLoam{"супесь", "300", "1", "300", "1", "300", "30"};
const QStringList kKontAuxLoamBelow{"суглинок", "100", "1", "100", "1", "100", "30"}, kKontAuxSandyLoamAbove{"супесь", "300", "1", "300", "1", "300", "3"};

}  // namespace

TEST_F(KontAuxSameNumbers, EachModelGivesTheFormItsOwnDigits)
{
    struct Case {
        bool contour;
        int n;
        QList<QStringList> soil;
        double a = 5;
    };
    QList<Case> cases;
    for (int n = 5; n <= 12; ++n)
        for (bool contour : {true, false}) cases.push_back({contour, n, {kKontAuxLoam, kKontAuxSandyLoam}});
    // The other soil above, and the 20 × 10 m contour of six (a = 10).
    cases.push_back({true, 6, {kKontAuxSandyLoamAbove, kKontAuxLoamBelow}});
    cases.push_back({false, 5, {kKontAuxSandyLoamAbove, kKontAuxLoamBelow}});
    cases.push_back({true, 6, {kKontAuxLoam, kKontAuxSandyLoam}, 10});
    int compared = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 (a %5), %3 над %4").arg(c.contour ? "контур" : "ряд").arg(c.n).arg(c.soil[0][0], c.soil[1][0]).arg(c.a).toStdString());
        calculate(c.a == 10 ? contour20x10(c.n) : device(c.contour, c.n, c.a), c.soil);
        ASSERT_FALSE(window->EditR_->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
        TStandNFm* form = handOver();
        ASSERT_TRUE(form);
        ASSERT_FALSE(form->EditVS1->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
        KontAuxPairs shared = kontAuxElectrodes(window.get(), form);
        for (const KontAuxPairs& more : {kontAuxCoefficients(window.get(), form), kontAuxConductor(window.get(), form)})
            shared.insert(shared.end(), more.begin(), more.end());
        const QStringList differences = kontAuxDifferences(shared);
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
        const QStringList chain = kontAuxChainMisses(form);
        EXPECT_TRUE(chain.isEmpty()) << chain.join(u'\n').toStdString();
        // The device where the form divided the whole rг: 5,17/0,439 = 11,78 in both windows.
        if (c.a == 10) {
            EXPECT_EQ((QStringList{form->EditRG1->text(), form->EditKIG->text(), form->EditRG->text()}),
                      (QStringList{"5,17", "0,439", "11,78"}));
        }

        // Both reports write the same results, each line from its own numbers.
        const testsupport::PictureReport drawn = testsupport::pictureReport(form);
        const QStringList own = constructorReport(), theForm = drawn.lines + drawn.pictures + testsupport::freshReportLines(form);
        for (const auto& [symbol, value] : {std::pair{QStringLiteral("R = "), window->EditR_->text()},
                                            std::pair{QStringLiteral("R_{Г} = "), window->EditRg_->text()},
                                            std::pair{QStringLiteral("R_{В} = "), window->EditRv_->text()},
                                            std::pair{QStringLiteral("r_{Г} = "), window->EditRg1_->text()}}) {
            EXPECT_TRUE(kontAuxReportsResult(own, symbol, value)) << symbol.toStdString() << " " << value.toStdString();
            EXPECT_TRUE(kontAuxReportsResult(theForm, symbol, value)) << symbol.toStdString() << " " << value.toStdString() << "\n" << theForm.filter(value).join(u'\n').toStdString();
        }
        for (const QString& miss : kontAuxMisses(own + theForm)) ADD_FAILURE() << miss.toStdString();
        form->close();
        window->close();
        ++compared;
    }
    EXPECT_EQ(compared, cases.size());
}

// Where the form is given another conductor: the 20 × 10 m contour of 7 electrodes has a = 60/7
// shown as 8,57, so the form's Lг is 7·8,57 = 59,99 beside the drawn 60 m; the electrodes and the
// coefficients are still one number, the conductor the form's own.
TEST_F(KontAuxSameNumbers, ASpacingShownRoundedGivesTheFormItsOwnConductor)
{
    calculate(contour20x10(7), {kKontAuxLoam, kKontAuxSandyLoam});
    ASSERT_FALSE(window->EditR_->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(window->EditA_->text(), "8,57");
    TStandNFm* form = handOver();
    ASSERT_TRUE(form);
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(window->EditLg_->text(), "60");
    EXPECT_EQ(form->EditLg->text(), "59,99");
    KontAuxPairs shared = kontAuxElectrodes(window.get(), form);
    const KontAuxPairs coefficients = kontAuxCoefficients(window.get(), form);
    shared.insert(shared.end(), coefficients.begin(), coefficients.end());
    const QStringList differences = kontAuxDifferences(shared);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
}

// Two electrode lengths: the constructor adds the conductances of 3 and 5 m rods, the form
// calculates rods of the mean length 4 m, so the electrodes' resistances are each one's own; the
// conductor and the coefficients are one number. A 15 × 5 m contour of eight electrodes 5 m apart
// in 100 Ом м: rв,r 33,33 of a 3 m rod has gв,r 1/33,33 shown as 0,03 (0,03001 of the whole
// resistance); rг 4,63 to 2 decimals gives Rг 4,63/0,3 = 15,43 (15,45 of the whole 4,634).
TEST_F(KontAuxSameNumbers, TwoLengthsShareTheConductorAndTheCoefficients)
{
    calculate(device(true, 8, 5, {3, 5}), {{"суглинок", "100", "1", "100", "1", "100", "50"}});
    ASSERT_FALSE(window->EditR_->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
    const QTableWidget* rods = window->StrGridVertElek;
    EXPECT_EQ(kontAuxCell(rods, 0, 2), "3");
    EXPECT_EQ(kontAuxCell(rods, 0, 12), "33,33");
    EXPECT_EQ(kontAuxCell(rods, 0, 13), "0,03");
    EXPECT_EQ(window->EditLv_sr_->text(), "4");
    EXPECT_EQ(window->EditLg_->text(), "40");
    EXPECT_EQ(window->EditRg1_->text(), "4,63");
    EXPECT_EQ(window->EditKIG_->text(), "0,3");
    EXPECT_EQ(window->EditRg_->text(), "15,43");

    TStandNFm* form = handOver();
    ASSERT_TRUE(form);
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(form->EditLv->text(), "4");
    KontAuxPairs shared = kontAuxCoefficients(window.get(), form);
    const KontAuxPairs conductor = kontAuxConductor(window.get(), form);
    shared.insert(shared.end(), conductor.begin(), conductor.end() - 1);  // R holds the electrodes'
    const QStringList differences = kontAuxDifferences(shared);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    for (const QString& miss : kontAuxMisses(constructorReport())) ADD_FAILURE() << miss.toStdString();
}
