// Every multi-layer form given three layers whose last one its calculation thickens (clay ρ 40 with
// Кп 1,3 and H 1,7, ρ 33 and H 0,6, ρ 27 and H 2, thinner where the form's model does not reach below
// them), then "Расчет" or automatic mode switched on: each line of its calculation order and its
// report that puts numbers into a formula gives, from its own numbers, the result it shows (the
// grid in multi-layer soil printed «ρ2Э = (33*0,6 + 27*2) / 8,3 = 27,434 Ом м.» beside «Н3 = 7,7 м»:
// the mean took 7,7, its line wrote 2); and the report's layer list writes each layer in a paragraph
// of its own, its thickness in metres («толщина слоя Н1 = 1,7;- 2-й слой: …» stood in one).
#include "CalcForm.h"
#include "FreshReport.h"
#include "LayerGrid.h"
#include "LayerGridPair.h"
#include "PrintedArithmetic.h"
#include "RegisteredFormWalk.h"
#include "btnFrame.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>
#include <iostream>

namespace {

class ThickenedLayerWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite()
    {
        std::cout << "[ thickened layer ] " << forms << " multi-layer forms, " << thickenedForms << " of them thickened the last layer and calculated; "
                  << lines << " lines checked, " << means << " of them means that take the thickened layer; " << layerLists
                  << " layer lists read\n";
    }
    static inline int forms = 0, thickenedForms = 0, lines = 0, means = 0, layerLists = 0;
};

// Clay of three layers, the last one thin, their thicknesses times `f`: the forms' reductions reach
// below them.
QList<layers::LayerRow> thickenedLayerRows(double f)
{
    const auto h = [f](double v) { return num::general(num::round(v * f, 3)); };
    return {layers::LayerRow{"глина", "40", "1,3", "52", h(1.7), "", ""}, layers::LayerRow{"глина", "33", "1", "33", h(0.6), "", ""},
            layers::LayerRow{"глина", "27", "1", "27", h(2), "", ""}};
}

// The grids of their own, not the halves of a pair.
QList<TLayerGrid*> thickenedLayerSingleGrids(TCalcForm* form)
{
    QList<TLayerGrid*> out;
    for (TLayerGrid* grid : form->findChildren<TLayerGrid*>()) {
        bool inPair = false;
        for (QWidget* p = grid->parentWidget(); p && !inPair; p = p->parentWidget()) inPair = qobject_cast<TLayerGridPair*>(p);
        if (!inPair) out << grid;
    }
    return out;
}

// The three layers in every layer table of the form through its own toolbar, automatic mode off.
void thickenedLayerGive(TCalcForm* form, double f)
{
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    const QList<layers::LayerRow> rows = thickenedLayerRows(f);
    for (TLayerGridPair* pair : form->findChildren<TLayerGridPair*>()) {
        while (pair->hasLayers()) pair->btnDeleteClick();
        for (const layers::LayerRow& row : rows) {
            pair->layerDialog = [row] { return std::optional(std::pair{row, row}); };
            pair->btnAddClick();
        }
    }
    for (TLayerGrid* grid : thickenedLayerSingleGrids(form)) {
        while (grid->hasLayers()) grid->btnDeleteClick();
        for (const layers::LayerRow& row : rows) {
            grid->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
            grid->btnAddClick();
        }
    }
}

// The last layer's thickness in each layer table.
QStringList thickenedLayerLast(TCalcForm* form)
{
    QStringList last;
    for (TLayerGridPair* pair : form->findChildren<TLayerGridPair*>()) last << pair->rows(TLayerGridPair::V).last().h;
    for (TLayerGrid* grid : thickenedLayerSingleGrids(form)) last << grid->rows().last().h;
    return last;
}

QStringList thickenedLayerOrderLines(TCalcForm* form)
{
    QStringList lines;
    for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>()) lines << memo->toPlainText().split(u'\n');
    if (auto* line = form->findChild<QLineEdit*>(QStringLiteral("EditRaschet"))) lines << line->text();
    return lines;
}

// The layer list's lines that hold more than one layer, or a thickness without its metres.
QStringList thickenedLayerListMisses(const QStringList& lines, int& lists)
{
    QStringList out;
    static const QRegularExpression layer(QStringLiteral("- \\d+-й слой:"));
    static const QRegularExpression thickness(QStringLiteral("толщина слоя:? [НH][_{]*\\d+[}]* = [\\d,]+ м[;.]"));
    bool counted = false;
    for (const QString& line : lines) {
        const qsizetype n = line.count(layer);
        if (n == 0) continue;
        if (!counted) ++lists;
        counted = true;
        if (n > 1) out << QStringLiteral("%1 layers in one line: ").arg(n) + line;
        else if (!thickness.match(line).hasMatch()) out << QStringLiteral("no thickness in metres: ") + line;
    }
    return out;
}

TEST_P(ThickenedLayerWalk, PrintedMeansTakeTheThicknessesTheCalculationUsed)
{
    if (form->findChildren<TLayerGrid*>().isEmpty()) GTEST_SKIP() << "no layer table";
    ++forms;
    // Thinner layers until "Расчет", or automatic mode switched on, thickens the last one with a
    // result: the reduction that thickens it is the one the order and the report tell.
    QStringList last;
    bool thickened = false;
    for (const double f : {1.0, 0.5, 0.2, 0.1}) {
        thickenedLayerGive(form, f);
        const double given = num::parseOr(thickenedLayerRows(f).last().h, 0);
        for (int step = 0; step < 2 && !thickened; ++step) {
            rec.clear();
            if (step == 0) form->Calculate(true);
            else form->ButtonFrame1->btnAutoScore->click();
            last = thickenedLayerLast(form);
            thickened = !form->resultField()->text().isEmpty() &&
                        std::any_of(last.begin(), last.end(), [given](const QString& h) { return num::parseOr(h, 0) > given; });
        }
        if (thickened) break;
    }
    if (!thickened) GTEST_SKIP() << "no reduction thickens the last layer with a result: " << rec.texts().join(u'|').toStdString();
    ++thickenedForms;
    QStringList misses;
    const auto check = [&](const QStringList& printed, const QString& where) {
        for (const QString& line : printed)
            for (const printedarith::Claim& c : printedarith::claims(line))
                for (const QString& h : last)
                    if (c.expression.contains(QRegularExpression(QStringLiteral("(?<![\\d,])%1(?![\\d,])").arg(QRegularExpression::escape(h)))) &&
                        printedarith::evaluate(c.expression))
                        ++means;
        for (const QString& line : printed)
            for (const QString& miss : printedarith::misses(line, &lines)) misses << where + QStringLiteral(": ") + miss + QStringLiteral("   ← ") + line;
    };
    check(thickenedLayerOrderLines(form), QStringLiteral("порядок"));
    const QStringList report = testsupport::freshReportLines(form);
    check(report, QStringLiteral("отчет"));
    misses << thickenedLayerListMisses(report, layerLists);
    form->close();
    EXPECT_TRUE(misses.isEmpty()) << "last layer " << last.join(u' ').toStdString() << "\n" << misses.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registered, ThickenedLayerWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
