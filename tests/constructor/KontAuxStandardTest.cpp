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

// One device, one number: each model of the standard-device constructor (a contour, a row), with
// the shipped tables, calculated in the constructor and in the multi-layer standard form its
// «Вспомогательный расчет...» fills, shows the same texts in every result field the two share,
// and both reports write them. The constructor divided rг rounded to 2 decimals («5,17/0,439 =
// 11,78 Ом») where the form divides the whole 5,1747 («= 11,79 Ом»).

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

    // A 20 × 10 m contour with `n` electrodes of 5 m, one in each corner and the rest spread over
    // its long sides, so that the standard device of Nв·a is the drawn one; or a conductor of 20 m
    // with `n` electrodes at equal spacing from end to end.
    qint64 device(bool contour, int n)
    {
        zu::ProjectSettings p;
        p.name = QStringLiteral("%1 %2").arg(contour ? QStringLiteral("Контур") : QStringLiteral("Ряд")).arg(n);
        const qint64 kod = kont.createProject(p, {contour ? kont::DeviceType::Contour : kont::DeviceType::Row, false}).value_or(0);
        EXPECT_GT(kod, 0);
        QList<QPointF> at;
        if (contour) {
            zu::Contour outline = zutest::rect(0, 0, 20, 10);
            EXPECT_TRUE(kont.addContour(kod, outline));
            at = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
            const int below = (n - 4 + 1) / 2, above = n - 4 - below;
            for (int i = 1; i <= below; ++i) at << QPointF(20.0 * i / (below + 1), 0);
            for (int i = 1; i <= above; ++i) at << QPointF(20.0 * i / (above + 1), 10);
        } else {
            zu::Segment g = zutest::along(0, 5, 20);
            EXPECT_TRUE(kont.addConductor(kod, g));
            for (int k = 0; k < n; ++k) at << QPointF(20.0 * k / (n - 1), 5);
        }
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

// The results both show: the constructor's field (or the first electrode's cell) and the form's.
QStringList kontAuxDifferences(const kont::TCreateKontF* k, const TStandNFm* f)
{
    const QTableWidget* rods = k->StrGridVertElek;
    const std::pair<const char*, std::pair<QString, QString>> shared[] = {
        {"H1э_в", {kontAuxCell(rods, 0, 3), f->EditHe1_v->text()}},
        {"ρ1э_в", {kontAuxCell(rods, 0, 4), f->EditPe1_v->text()}},
        {"ρ2э_в", {kontAuxCell(rods, 0, 6), f->EditPe2_v->text()}},
        {"ρ1э/ρ2э_в", {kontAuxCell(rods, 0, 7), f->EditPe1_Pe2_v->text()}},
        {"(H1э-To)/Lв", {kontAuxCell(rods, 0, 8), f->EditH_T_L_v->text()}},
        {"ρэ/ρ2э_в", {kontAuxCell(rods, 0, 9), f->EditPe_Pe2_v->text()}},
        {"ρэ_в", {kontAuxCell(rods, 0, 10), f->EditPe_v->text()}},
        {"T", {kontAuxCell(rods, 0, 11), f->EditT->text()}},
        {"rв", {kontAuxCell(rods, 0, 12), f->EditRV1->text()}},
        {"Кив", {k->EditKIV_->text(), f->EditKIV->text()}},
        {"Rв", {k->EditRv_->text(), f->EditRV->text()}},
        {"Lг", {k->EditLg_->text(), f->EditLg->text()}},
        {"H1э_г", {k->EditHe1_g->text(), f->EditHe1_g->text()}},
        {"ρ1э_г", {k->EditPe1_g->text(), f->EditPe1_g->text()}},
        {"ρ2э_г", {k->EditPe2_g->text(), f->EditPe2_g->text()}},
        {"ρ1э/ρ2э_г", {k->EditPe1_Pe2_g->text(), f->EditPe1_Pe2_g->text()}},
        {"ρэ/ρ2э_г", {k->EditPe_Pe2_g->text(), f->EditPe_Pe2_g->text()}},
        {"ρэ_г", {k->EditPe_g->text(), f->EditPe_g->text()}},
        {"rг", {k->EditRg1_->text(), f->EditRG1->text()}},
        {"Киг", {k->EditKIG_->text(), f->EditKIG->text()}},
        {"Rг", {k->EditRg_->text(), f->EditRG->text()}},
        {"R", {k->EditR_->text(), f->EditVS1->text()}},
    };
    QStringList out;
    for (const auto& [name, texts] : shared)
        if (texts.first != texts.second || texts.first.isEmpty())
            out << QStringLiteral("%1: «%2» / «%3»").arg(QString::fromUtf8(name), texts.first, texts.second);
    return out;
}

// Whether a report has a line of the resistance `symbol` whose result is `value` to the decimals
// the field shows (a report writes a result it goes on with to the digits the next line needs).
bool kontAuxReportsResult(const QStringList& lines, const QString& symbol, const QString& value)
{
    static const QRegularExpression result(QStringLiteral(" = (\\d+(?:,\\d+)?) Ом\\.$"));
    const int decimals = value.contains(u',') ? int(value.size() - value.indexOf(u',') - 1) : 0;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = result.match(line);
        if (m.hasMatch() && line.startsWith(symbol) &&
            std::fabs(num::parseOr(m.captured(1), -1) - num::parseOr(value, 0)) <= 0.5000001 * std::pow(10.0, -decimals))
            return true;
    }
    return false;
}

}  // namespace

TEST_F(KontAuxSameNumbers, EachModelGivesTheFormItsOwnDigits)
{
    // суглинок 100 over 3 m of супесь 300, and the other way round.
    const QStringList loam{"суглинок", "100", "1", "100", "1", "100", "3"}, sandyLoam{"супесь", "300", "1", "300", "1", "300", "30"};
    const QStringList loamBelow{"суглинок", "100", "1", "100", "1", "100", "30"}, sandyLoamAbove{"супесь", "300", "1", "300", "1", "300", "3"};
    struct Case {
        bool contour;
        int n;
        QList<QStringList> soil;
    };
    // The counts whose spacing a the constructor shows whole ("0.##"): the form takes Lг as Nв·a
    // of what it is given, not the drawn length.
    QList<Case> cases;
    for (int n : {4, 5, 6, 8, 10, 12}) cases.push_back({true, n, {loam, sandyLoam}});
    cases.push_back({true, 6, {sandyLoamAbove, loamBelow}});
    for (int n : {2, 3, 5, 6}) cases.push_back({false, n, {loam, sandyLoam}});
    cases.push_back({false, 5, {sandyLoamAbove, loamBelow}});
    int compared = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2, %3 над %4").arg(c.contour ? "контур" : "ряд").arg(c.n).arg(c.soil[0][0], c.soil[1][0]).toStdString());
        calculate(device(c.contour, c.n), c.soil);
        ASSERT_FALSE(window->EditR_->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
        window->N21Click();
        auto* form = qobject_cast<TStandNFm*>(app::formByClass(QStringLiteral("TStandNFm")));
        ASSERT_TRUE(form);
        boxes.clear();
        form->Calculate(true);
        ASSERT_FALSE(form->EditVS1->text().isEmpty()) << boxes.texts().join(u'|').toStdString() << " score "
                                                       << form->btnScore->isEnabled() << " Lv " << form->EditLv->text().toStdString()
                                                       << " To " << form->EditGlub->text().toStdString() << " S " << form->EditRasV->text().toStdString()
                                                       << " sechV " << form->frmSechV->cmbSech->currentText().toStdString() << " " << form->frmSechV->cmbDiam->currentText().toStdString()
                                                       << " sechG " << form->frmSechG->cmbSech->currentText().toStdString() << " " << form->frmSechG->cmbDiam->currentText().toStdString();
        const QStringList differences = kontAuxDifferences(window.get(), form);
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();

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
        for (const QString& line : own + theForm)
            for (const QString& miss : printedarith::misses(line, nullptr, true)) ADD_FAILURE() << miss.toStdString() << "   ← " << line.toStdString();
        form->close();
        window->close();
        ++compared;
    }
    EXPECT_EQ(compared, cases.size());
}
