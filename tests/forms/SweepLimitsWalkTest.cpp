// Every registered form's sweeps and fittings over ranges stretched beyond the limits the form
// gives its parameters, run from either end until the first R: the rows before it refused, and
// what it writes back "Расчет" takes. The multi-ray electrode's count of 1 .. 8 listed R for 1,
// 7 and 8 and wrote 7 into the form, which "Расчет" then refused. Every reason a refused row is
// given is what "Расчет" says of its value (the grid's relative depth was named by the length's
// own check). Every column of the tables titled in the unit of its note.
#include "CalcForm.h"
#include "Database.h"
#include "DiagForm.h"
#include "EUFrame.h"
#include "FormPopups.h"
#include "FormState.h"
#include "LayerGridPair.h"
#include "NumText.h"
#include "ParamGrid.h"
#include "RegisteredFormWalk.h"
#include "TestSupport.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <iostream>
#include <optional>

namespace {

const QString SweepWithTable = QStringLiteral("Подбор параметра с выводом данных...");
// A resistance the first R meets.
const QString AlwaysMet = QStringLiteral("100000");

// The limits a form gives a parameter with its offer ("2", "6"); none where it names none.
struct Limits {
    std::optional<double> min, max;
};

// A range of a few steps from below the lower limit to above the upper one; the stored range
// stands in for a limit the form does not name.
struct Stretched {
    double begin, end, step;
};

Stretched stretchRange(const Limits& limits, double storedBegin, double storedEnd, bool integer)
{
    double lo = limits.min.value_or(std::min(storedBegin, storedEnd));
    double hi = limits.max.value_or(std::max(storedBegin, storedEnd));
    if (hi < lo) std::swap(lo, hi);
    const double width = hi > lo ? hi - lo : std::max(std::fabs(hi), 1.0);
    if (integer) {
        const double beyond = std::max(1.0, std::round(width / 4));
        return {lo - beyond, hi + beyond, std::max(1.0, std::round((width + 2 * beyond) / 8))};
    }
    // Two significant digits of an eighth of the span, the ends on its multiples.
    const double eighth = (width * 1.5) / 8;
    const double unit = std::pow(10.0, std::floor(std::log10(eighth)) - 1);
    const double step = std::round(eighth / unit) * unit;
    return {num::round(std::floor((lo - width / 4) / step) * step, 10), num::round(std::ceil((hi + width / 4) / step) * step, 10),
            num::round(step, 10)};
}

// The field's text as a user types it: the edit itself, a spin box's edit, a table's cell.
QLineEdit* sweepWalkEdit(QWidget* field)
{
    if (auto* e = qobject_cast<QLineEdit*>(field)) return e;
    if (qobject_cast<QAbstractSpinBox*>(field)) return field->findChild<QLineEdit*>();
    return nullptr;
}

// The layer grid whose table the spot is on, and the pair of grids it belongs to (if any).
TLayerGrid* spotGrid(const PopupSpot& spot)
{
    for (QWidget* w = spot.field; w; w = w->parentWidget())
        if (auto* g = qobject_cast<TLayerGrid*>(w)) return g;
    return nullptr;
}

TLayerGridPair* spotPair(const PopupSpot& spot)
{
    for (QWidget* w = spot.field; w; w = w->parentWidget())
        if (auto* p = qobject_cast<TLayerGridPair*>(w)) return p;
    return nullptr;
}

QString spotText(const PopupSpot& spot)
{
    if (auto* t = qobject_cast<QTableWidget*>(spot.field)) return t->item(0, spot.column) ? t->item(0, spot.column)->text() : QString();
    QLineEdit* e = sweepWalkEdit(spot.field);
    return e ? e->text() : QString();
}

// The first layer's cell changed through the layer dialog, as the user changes it (its ρ with
// its ρ0 or Кп); both grids of a pair alike where the cell is a thickness.
layers::LayerRow withLayerCell(const layers::LayerRow& row, int column, const QString& text)
{
    QStringList cells = row.cells();
    cells[column] = text;
    layers::LayerRow changed = layers::LayerRow::fromCells(cells);
    double ro0 = 0, k = 0;
    if ((column == 1 || column == 2) && num::tryParse(changed.ro0, ro0) && num::tryParse(changed.k, k))
        changed.ro = num::general(ro0 * k);
    return changed;
}

void setSpotText(const PopupSpot& spot, const QString& text)
{
    if (TLayerGrid* grid = spotGrid(spot)) {
        if (TLayerGridPair* pair = spotPair(spot)) {
            const bool v = grid == pair->grid(TLayerGridPair::V);
            layers::LayerRow rv = pair->grid(TLayerGridPair::V)->row(1), rg = pair->grid(TLayerGridPair::G)->row(1);
            if (v || spot.column == 4) rv = withLayerCell(rv, spot.column, text);
            if (!v || spot.column == 4) rg = withLayerCell(rg, spot.column, text);
            pair->layerDialog = [rv, rg] { return std::optional(std::pair{rv, rg}); };
            pair->setCurrentRow(1);
            pair->btnEditClick();
            return;
        }
        const layers::LayerRow row = withLayerCell(grid->row(1), spot.column, text);
        grid->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
        grid->setCurrentRow(1);
        grid->btnEditClick();
    } else if (QLineEdit* e = sweepWalkEdit(spot.field)) {
        e->setText(text);
    }
}

// Runs `open`, and `action` on the modal window of class `Window` it brings up (looked for as soon
// as its loop runs: the walk opens some thousand of them).
template <class Window>
void limitsOnModal(const std::function<void()>& open, const std::function<void(Window*)>& action)
{
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window) return;
        timer.stop();
        action(window);
    });
    timer.start(0);
    open();
}

class SweepLimitsWalk : public RegisteredFormWalk {
protected:
    void TearDown() override
    {
        FitBreak = false;
        RegisteredFormWalk::TearDown();
    }
    static void TearDownTestSuite()
    {
        std::cout << "[ limits   ] " << sweeps << " sweeps of " << rows << " rows, " << heldRows
                  << " rows with R not met held to \"Расчет\", " << wordRows << " refused in words as \"Расчет\" says them; " << judged << " values judged as \"Расчет\" judges them; " << reasons << " reasons of refused rows said by \"Расчет\"; " << writeBacks << " written back (" << calculatedAlike << " read as \"Расчет\" writes them), " << fittings << " fittings; " << columns << " columns with their units\n";
    }

    // The limits of every parameter the form offers, by its name.
    QHash<QString, Limits> offeredLimits() const
    {
        QHash<QString, Limits> limits;
        const auto add = [&limits](const FitOffer& o) {
            double v = 0;
            Limits l;
            if (num::tryParse(o.minimum, v)) l.min = v;
            if (num::tryParse(o.maximum, v)) l.max = v;
            limits.insert(o.name, l);
        };
        for (bool sweep : {false, true})
            for (const auto& p : form->fitParams(sweep)) add(p.first);
        for (const FitOffer& o : form->fitHost(false).offers) add(o);
        return limits;
    }

    // Every stored range of the form's sweeps stretched beyond its limits (falling: from above).
    void stretchStoredRanges(bool falling)
    {
        const QHash<QString, Limits> limits = offeredLimits();
        const int code = form->fitHost(false).formCode;
        for (const char* table : {"rparpod1", "iparpod1"}) {
            const QString t = QString::fromLatin1(table);
            QSqlQuery rows = db::query(QStringLiteral("SELECT Kod, Param, BValue, EValue FROM ") + t +
                                           QStringLiteral(" WHERE Kod0 = (SELECT Kod FROM parpod0 WHERE KodTip = ? "
                                                          "ORDER BY Kod LIMIT 1)"),
                                       {code});
            QList<QVariantList> updates;
            while (rows.next()) {
                const QString param = rows.value(1).toString();
                const auto key = std::make_pair(t, param);
                if (!stored_.contains(key)) stored_.insert(key, {rows.value(2).toDouble(), rows.value(3).toDouble()});
                const auto [b, e] = stored_.value(key);
                const Stretched s = stretchRange(limits.value(param), b, e, t == QLatin1String("iparpod1"));
                updates.append({falling ? s.end : s.begin, falling ? s.begin : s.end, s.step, rows.value(0)});
            }
            for (const QVariantList& u : updates)
                db::query(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET BValue = ?, EValue = ?, Shag = ? WHERE Kod = ?"), u);
        }
        // A soil's resistivity runs over the soil's own range, from its upper bound down: a few of its steps.
        db::query(QStringLiteral("UPDATE sparpod1 SET Shag = 97 WHERE Kod0 = (SELECT Kod FROM parpod0 WHERE KodTip = ? ORDER BY Kod "
                                 "LIMIT 1)"),
                  {code});
    }

    // Chooses the item of the spot's popup; false when the popup offers none such. One click
    // opens one popup.
    bool choose(const PopupSpot& spot, const QString& item)
    {
        bool chosen = false;
        int menus = 0;
        openPopup(spot, [&](QMenu* menu) {
            if (++menus > 1) {
                ADD_FAILURE() << (text + " / " + spot.where()).toStdString() << ": a second popup after the first one's sweep";
                menu->close();
                return;
            }
            for (QAction* a : offeredItems(menu))
                if (QString(a->text()).remove(u'&') == item) {
                    chosen = true;
                    menu->close();
                    a->trigger();
                    return;
                }
            menu->close();
        });
        return chosen;
    }

    // "Расчет" with `text` in the spot, the field then given back its own text: whether R showed,
    // and what was said.
    bool calculatesWith(const PopupSpot& spot, const QString& text, QString& said)
    {
        const QString own = spotText(spot);
        setSpotText(spot, text);
        const bool r = calculated();
        said = rec.texts().join(u'|');
        setSpotText(spot, own);
        calculated();
        return r;
    }

    // The sweep with its table of the spot over its stretched range, met by the first R: the rows
    // before it refused, it written back, and "Расчет" takes what was written. A row with R that
    // does not meet the resistance is held to "Расчет" with its value typed. The columns' units are
    // looked at on the way up.
    void sweepFromEnd(const PopupSpot& spot, bool falling, const std::string& where)
    {
        struct Row {
            QString value, r;
            QString words;  // a row refused in words: them whole (the R cell's tooltip)
        };
        QList<Row> table;
        QString title;
        bool offered = false, found = false;
        const QStringList before = FormWidgetState(form);
        rec.clear();
        limitsOnModal<TDiagForm>([&] { offered = choose(spot, SweepWithTable); }, [&](TDiagForm* diag) {
            title = diag->windowTitle();
            found = diag->lblItog->text() == QStringLiteral("подбор параметра успешен.");
            const QAbstractItemModel* m = diag->findChild<QAbstractItemView*>(QStringLiteral("StringGrid1"))->model();
            if (!falling) columnsNameTheirNotesUnits(m, diag->Memo1->toPlainText().split(u'\n'), title, where);
            for (int r = 0; r < m->rowCount(); ++r)
                table.append({m->index(r, 0).data().toString(), m->index(r, m->columnCount() - 1).data().toString(),
                              m->index(r, m->columnCount() - 1).data(Qt::ToolTipRole).toString()});
            diag->reject();
        });
        // Not a swept field (a table's column of names), or a popup its gate refuses (it said why).
        if (!offered || title.isEmpty()) return;
        ++sweeps;
        rows += int(table.size());
        refusalsAreTheFormsOwn(spot, title.section(u'"', 1, -2), table, where);
        QSet<QString> wordsSeen;
        for (qsizetype i = 0; i < table.size(); ++i) {
            const Row& row = table[i];
            if (row.r == fit::ViolatedText) continue;
            if (double r = 0; !num::tryParse(row.r, r)) {
                // A row refused in words: "Расчет" says them with its value typed (each text once).
                EXPECT_FALSE(row.words.isEmpty()) << where << ": the row " << row.value.toStdString() << " shows " << row.r.toStdString();
                if (wordsSeen.contains(row.words)) continue;
                wordsSeen.insert(row.words);
                ++wordRows;
                QString said;
                EXPECT_FALSE(calculatesWith(spot, row.value, said)) << where << ": the row " << row.value.toStdString();
                EXPECT_EQ(said, row.words) << where << ": the row " << row.value.toStdString();
                continue;
            }
            const std::string what = where + " (" + title.toStdString() + "): the row " + row.value.toStdString() + " gives R " +
                                     row.r.toStdString();
            if (found && i == table.size() - 1) {
                ++writeBacks;
                const QStringList after = FormWidgetState(form), shown = writtenBackState();
                const bool takes = calculated();
                EXPECT_TRUE(takes) << what << ", written back (" << changedLines(before, after).toStdString()
                                   << "); \"Расчет\" says " << rec.texts().join(u'|').toStdString();
                if (takes) writtenAsCalculated(shown, what);
                if (!takes) restoreValidCase();  // a case "Расчет" takes is as good a start for the next one
                continue;
            }
            ++heldRows;
            QString said;
            EXPECT_TRUE(calculatesWith(spot, row.value, said)) << what << ", \"Расчет\" says " << said.toStdString();
        }
    }

    // Each reason the sweep gives a refused row (what the range editor lists it under and the
    // failure counts) is the form's own refusal of that value: "Расчет" with it typed says it first.
    // The row shows those words (its tooltip whole), "Нарушение условий" only where the step has
    // none: the rod grid's Lв 0,00001 .. 0,00575 read "Нарушение условий" where "Расчет" and the
    // range editor named the numerator. One value of each reason is typed.
    template <class Row>
    void refusalsAreTheFormsOwn(const PopupSpot& spot, const QString& param, const QList<Row>& table, const std::string& where)
    {
        if (!sweepWalkEdit(spot.field)) return;  // a layer's cell: its value is no field's text
        QStringList texts;
        std::vector<double> values;
        QList<const Row*> refused;
        for (const Row& row : table)
            if (double r = 0; !num::tryParse(row.r, r)) {
                texts << row.value;
                values.push_back(num::parseOr(row.value, 0));
                refused << &row;
            }
        if (values.empty()) return;
        const std::vector<std::optional<QString>> verdicts = form->SweepVerdicts(param, values, spot.field);
        if (verdicts.size() != values.size()) return;  // a sweep of the form's own popup, of no parameter it offers
        QStringList seen;
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_TRUE(verdicts[i].has_value()) << where << ": the row " << texts[int(i)].toStdString() << " refused, its value taken";
            if (verdicts[i]) {
                const Row& row = *refused[qsizetype(i)];
                EXPECT_EQ(row.words, *verdicts[i]) << where << ": the row " << texts[int(i)].toStdString() << " shows «"
                                                   << row.r.toStdString() << "»";
                EXPECT_EQ(row.r == fit::ViolatedText, verdicts[i]->isEmpty())
                    << where << ": the row " << texts[int(i)].toStdString() << " shows «" << row.r.toStdString() << "»";
            }
            if (!verdicts[i] || verdicts[i]->isEmpty() || seen.contains(*verdicts[i])) continue;
            seen << *verdicts[i];
            ++reasons;
            QString said;
            const bool r = calculatesWith(spot, texts[int(i)], said);
            EXPECT_FALSE(r) << where << ": " << texts[int(i)].toStdString() << " refused as \"" << verdicts[i]->toStdString()
                            << "\", \"Расчет\" gives R";
            EXPECT_TRUE(said.startsWith(*verdicts[i])) << where << ": " << texts[int(i)].toStdString() << " refused as \""
                                                       << verdicts[i]->toStdString() << "\", \"Расчет\" says " << said.toStdString();
        }
    }

    // Each column of a sweep's table titled, with its note, in the unit the note gives (and, the
    // swept one, the unit of its parameter): the building's area was titled "S, м" beside the note
    // "S, м - площадь здания, м2".
    void columnsNameTheirNotesUnits(const QAbstractItemModel* m, const QStringList& notes, const QString& title,
                                    const std::string& where)
    {
        // "м2" of "S, м2 - площадь здания, м2", "м" of "..., м (p1>=p2)"; none without ", ".
        const auto unit = [](QString t) {
            const qsizetype comma = t.lastIndexOf(QStringLiteral(", "));
            if (comma < 0) return QString();
            t = t.mid(comma + 2);
            if (t.endsWith(u')') && t.contains(QStringLiteral(" ("))) t.truncate(t.lastIndexOf(QStringLiteral(" (")));
            return t.trimmed();
        };
        EXPECT_EQ(notes.size(), m->columnCount()) << where << ": " << notes.join(u'|').toStdString();
        const QString param = title.section(u'"', 1, -2);
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString column = m->headerData(c, Qt::Horizontal).toString(), note = notes.value(c);
            EXPECT_FALSE(column.isEmpty()) << where << ": column " << c << " has no title";
            EXPECT_EQ(unit(column), unit(note)) << where << ": \"" << column.toStdString() << "\" beside \"" << note.toStdString() << '"';
            if (c == 0 && !unit(param).isEmpty()) {
                EXPECT_EQ(unit(column), unit(param)) << where << ": \"" << column.toStdString() << "\" sweeps \"" << param.toStdString() << '"';
            }
            ++columns;
        }
    }

    // The fitting of every parameter its dialog offers at once, each between the two ends its dialog
    // takes, from the lower ends or from the upper ones, met by the first R: "Расчет" takes what it
    // writes back.
    void fittingFromEnds(bool falling, const std::string& where)
    {
        const QStringList before = FormWidgetState(form);
        rec.clear();
        bool ran = false;
        limitsOnModal<TParamGridDialog>([this] { form->ButtonFrame1->btnPodbor->click(); }, [&](TParamGridDialog* dialog) {
            QTableWidget* grid = dialog->StringGrid1;
            while (dialog->ListBox1->count() > 0) {
                dialog->ListBox1->setCurrentRow(0);
                dialog->btnAdd->click();
                const int row = grid->rowCount() - 1;
                grid->setCurrentCell(row, 1);
                // The dialog refuses what passes its limits, and a value not above 0.
                const Limits l = dialogLimits(dialog->lblDiapazon->text());
                const bool integer = !dialog->lblAllowChar->text().contains(u',');
                const Stretched s = stretchRange(l, num::parseOr(grid->item(row, 1)->text(), 0),
                                                 num::parseOr(grid->item(row, 2)->text(), 1), integer);
                double lo = l.min ? std::max(*l.min, s.begin) : s.begin;
                const double hi = l.max ? std::min(*l.max, s.end) : s.end;
                if (lo <= 0) lo = integer ? 1 : s.step;
                grid->item(row, 1)->setText(num::general(falling ? hi : lo));
                grid->item(row, 2)->setText(num::general(falling ? lo : hi));
                grid->item(row, 3)->setText(num::general(hi > lo ? hi - lo : 1));
            }
            dialog->EditR->setText(AlwaysMet);
            ran = true;
            dialog->btnOK->click();
            if (dialog->isVisible()) {
                ran = false;
                ADD_FAILURE() << where << ": the fitting dialog refused " << rec.texts().join(u'|').toStdString();
                dialog->reject();
            }
        });
        if (!ran) return;
        ++fittings;
        const QStringList after = FormWidgetState(form);
        if (after == before) return;  // nothing written back
        ++writeBacks;
        const QStringList shown = writtenBackState();
        const bool takes = calculated();
        EXPECT_TRUE(takes) << where << ": the fitting wrote " << changedLines(before, after).toStdString() << "; \"Расчет\" says "
                           << rec.texts().join(u'|').toStdString();
        if (takes) writtenAsCalculated(shown, where);
        if (!takes) restoreValidCase();
    }

    // What the form shows: its fields and lists, and every label it shows (the range hints).
    QStringList writtenBackState() const
    {
        QStringList state = FormWidgetState(form);
        QStringList labels;
        for (const QLabel* l : form->findChildren<QLabel*>())
            if (l->window() == form && l->isVisibleTo(form) && !l->objectName().isEmpty()) labels << l->objectName() + u'=' + l->text();
        labels.sort();
        return state << labels;
    }

    // After a write-back, "Расчет" at the same inputs writes nothing otherwise: every field reads as
    // it writes it (the rod grid's Kтs read 0,117 where "Расчет" writes 0,1167) and every hint is the
    // one for the values written.
    void writtenAsCalculated(const QStringList& written, const std::string& where)
    {
        ++calculatedAlike;
        const QStringList calculatedState = writtenBackState();
        EXPECT_EQ(changedLines(written, calculatedState), QString()) << where << ": written back, then \"Расчет\"";
        // The same inputs given as a paste gives them, the form's handlers writing what follows
        // from them (its derived fields, its hints), read the same: p1г/р2г read 2,14 for 2,143.
        const QStringList shown = shownState();
        form->ButtonFrame1btnCopyClick();
        form->ButtonFrame1btnPasteClick();
        calculated();
        EXPECT_EQ(changedLines(shown, shownState()), QString()) << where << ": written back, then pasted";
    }

    // What the user reads: the enabled fields, the memos and the labels shown.
    QStringList shownState() const
    {
        QStringList state;
        for (const QWidget* w : form->findChildren<QWidget*>()) {
            if (w->window() != form || !w->isVisibleTo(form) || w->objectName().isEmpty()) continue;
            if (auto* e = qobject_cast<const QLineEdit*>(w); e && e->isEnabled()) state << w->objectName() + u'=' + e->text();
            else if (auto* l = qobject_cast<const QLabel*>(w)) state << w->objectName() + u'=' + l->text();
            else if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) state << w->objectName() + u'=' + m->toPlainText();
        }
        state.sort();
        return state;
    }

    // The valid case the walk began with, and its result.
    void restoreValidCase()
    {
        form->ButtonFrame1btnPasteClick();
        calculated();
    }

    // "2 .. 6" ("2..100"), "больше либо равно 0,5", "меньше либо равно 10" or "без ограничений".
    static Limits dialogLimits(const QString& text)
    {
        Limits l;
        double v = 0;
        const QStringList ends = text.split(QStringLiteral(".."));
        if (ends.size() == 2) {
            if (num::tryParse(ends[0].trimmed(), v)) l.min = v;
            if (num::tryParse(ends[1].trimmed(), v)) l.max = v;
        } else if (text.startsWith(QStringLiteral("больше либо равно ")) && num::tryParse(text.section(u' ', 3), v)) {
            l.min = v;
        } else if (text.startsWith(QStringLiteral("меньше либо равно ")) && num::tryParse(text.section(u' ', 3), v)) {
            l.max = v;
        }
        return l;
    }

    QHash<std::pair<QString, QString>, std::pair<double, double>> stored_;
    static inline int calculatedAlike = 0, columns = 0, sweeps = 0, rows = 0, heldRows = 0, wordRows = 0, writeBacks = 0, fittings = 0, reasons = 0, judged = 0;
};

TEST_P(SweepLimitsWalk, NoStepTheFormRefusesGivesROrIsWrittenBack)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    ASSERT_TRUE(form->frmEU1);
    form->ButtonFrame1->btnLinkParam->setChecked(false);  // the swept value alone, the others as they stand
    form->ButtonFrame1btnCopyClick();                      // the valid case, pasted back after a refused write-back
    const QList<PopupSpot> spots = popupSpots(form);

    form->frmEU1->EditRtreb->setText(AlwaysMet);
    for (bool falling : {false, true}) {
        const std::string from = falling ? " from above" : " from below";
        stretchStoredRanges(falling);
        for (const PopupSpot& spot : spots) sweepFromEnd(spot, falling, (text + " / " + spot.where()).toStdString() + from);
        fittingFromEnds(falling, (text + " / fitting").toStdString() + from);
    }
    form->close();
}

// Every value of each parameter's stretched range, not only those up to the first R: a step is
// refused exactly where "Расчет" with the value typed refuses it, and in its words, whole (a step
// checks its numbers against bounds and conditions prepared once a run, "Расчет" the fields). The
// rod grid's Lв 0,00001 .. 0,00575 was refused without words, and its Кп, which "Расчет" refused as
// "... неприменима:. Проверьте исходные данные.", cut.
TEST_P(SweepLimitsWalk, EveryValueOfARangeIsRefusedWhereCalculationRefusesIt)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    form->ButtonFrame1->btnLinkParam->setChecked(false);  // the swept value alone, the others as they stand
    const QHash<QString, Limits> limits = offeredLimits();
    QHash<QString, QLineEdit*> fields;
    for (const auto& [offer, field] : form->fitParams(true)) fields.insert(offer.name, field);
    // The offers with their ranges (a soil's resistivity over its soil's).
    for (const FitOffer& offer : form->fitHost(true).offers) {
        QLineEdit* field = fields.value(offer.name);
        if (!field || !field->isVisibleTo(form) || !field->isEnabled()) continue;
        const bool integer = offer.table == 3;
        double begin = 0, end = 0;
        if (!num::tryParse(offer.begin, begin) || !num::tryParse(offer.end, end)) continue;
        const Stretched s = stretchRange(limits.value(offer.name), begin, end, integer);
        std::vector<double> values;
        for (double v = s.begin; v <= s.end + s.step / 2 && values.size() < 16; v = num::round(v + s.step, 10)) values.push_back(v);
        const std::vector<std::optional<QString>> verdicts = form->SweepVerdicts(offer.name, values, field);
        ASSERT_EQ(verdicts.size(), values.size()) << text.toStdString() << " / " << offer.name.toStdString();
        const QString own = field->text();
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QString typed = num::general(values[i]);
            field->setText(typed);
            const bool r = calculated();
            const QString said = rec.texts().join(u'|');
            const std::string where = (text + " / " + offer.name + " = " + typed).toStdString();
            EXPECT_EQ(!r, verdicts[i].has_value()) << where << ": the step " << (verdicts[i] ? "refused as \"" + verdicts[i]->toStdString() + '"' : std::string("gave R"))
                                                   << ", \"Расчет\" says " << said.toStdString();
            // One text in "Расчет", the sweep's row and the range editor's line, and none cut.
            if (verdicts[i]) {
                EXPECT_EQ(*verdicts[i], rec.texts().value(0)) << where << ": the step's words against \"Расчет\"'s";
                EXPECT_FALSE(rec.texts().value(0).contains(QStringLiteral(":.")) || rec.texts().value(0).contains(QStringLiteral(": .")))
                    << where << ": \"Расчет\" says a cut " << said.toStdString();
            }
            ++judged;
        }
        field->setText(own);
        calculated();
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, SweepLimitsWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
