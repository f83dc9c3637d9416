/*
 * Keeps a list of product codes in step with its database table and passes the chosen product on
 * to input fields, to the bill and to a load of stored inputs. FillCodes is the base: FollowCode,
 * FollowTable and StoredCodeOf refill the list through it, and a code whose record is gone travels
 * on in the caller's `missing` string. LocateCode moves the table's cursor, and the product's
 * values are then read from the record under it, so it has to come before them. The rest lays out
 * the shared input rows and the fill page, and offers the fill's ρ and Кп to fitting and sweeps.
 */
#include "HakelParts.h"

#include "CalcForm.h"
#include "Database.h"
#include "DbTable.h"
#include "FormWidgets.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SpecUnit.h"
#include "StandCore.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace hakel {

namespace {

// The dynamic property is found by this text, so a reader of the fields has to use the same
// string.
const char* const HakelMissingRecord = "missingRecord";

// The product's fields empty for want of its record (`code`), or showing one (none).
void hakelMarkMissing(const QList<QLineEdit*>& fields, const QString& code)
{
    // An empty code does not remove the property but leaves an empty string in it, so a reader has
    // to test the text and not whether the property exists.
    for (QLineEdit* e : fields) e->setProperty(HakelMissingRecord, code);
}

}  // namespace

// The choice is kept by rowid, not by name. With records 3 "A" and 7 "B" and "B" shown, a rename
// of record 7 to "C" still finds key 7 and shows "C"; with record 7 deleted nothing is found,
// `gone` becomes "B" and no code is chosen.
void FillCodes(QComboBox* codes, DbTable* table, QString* gone, bool reread)
{
    // Taken before the table is read and the list cleared, since both the old choice and the fact
    // that the list was empty are lost after that.
    const QString shown = codes->currentText();
    const QVariant key = codes->currentData();
    const bool first = codes->count() == 0;
    QList<QPair<qint64, QString>> rows;
    if (table && (table->isActive() || table->open())) {
        // Another copy may have changed the products: the cursor reads them again too.
        if (reread && table->state() == DbState::Browse) table->refresh();
        // Read by a query of its own, so the table's cursor is not moved by walking through the
        // rows.
        QSqlQuery q = db::query(QStringLiteral("SELECT rowid, Name FROM %1 ORDER BY rowid").arg(db::quoted(table->tableName())));
        while (q.next()) rows.append({q.value(0).toLongLong(), q.value(1).toString()});
    }
    // Clearing and filling would otherwise announce passing choices. The final choice is not
    // announced either, so a caller that needs the product's fields renewed has to see to it.
    const QSignalBlocker block(codes);
    codes->clear();
    for (const auto& [rowid, name] : rows) codes->addItem(name, rowid);
    // An item without a key can be matched by its text alone. A filled list with nothing chosen
    // has neither key nor text and stays without a choice.
    int i = key.isValid() ? codes->findData(key) : codes->findText(shown);
    if (i < 0 && key.isValid() && gone) *gone = shown;
    if (i < 0 && first && !rows.isEmpty()) i = 0;
    // Set last and also when it is -1: QComboBox makes the first item added to an empty list
    // current by itself, which would choose a product nobody picked.
    codes->setCurrentIndex(i);
}

// `missing` is both input and output. FillCodes reports a lost code just in the call that drops
// it, because afterwards the list holds no key; the name kept in `missing` makes later calls
// refuse too, until a code is chosen again.
bool FollowCode(QComboBox* codes, DbTable* table, QString& missing, bool say)
{
    QString gone;
    FillCodes(codes, table, &gone);
    if (!gone.isEmpty()) missing = gone;
    if (codes->currentIndex() >= 0) {
        missing.clear();
        // The product's numbers as stored: one that is a word is named (the calculation refuses it).
        if (LocateCode(table, codes->currentText()))
            for (int i = 0; i < table->fieldCount(); ++i)
                if (table->fieldKind(i) == DbFieldKind::Real) table->fieldByName(table->fieldName(i)).asFloat();
        return true;
    }
    // Nothing chosen and nothing lost: the list was simply left empty, and that is not refused
    // here.
    if (missing.isEmpty()) return true;
    if (say) msg::error(MissingCodeText(missing));
    return false;
}

QString MissingCodeText(const QString& code)
{
    return QStringLiteral("Ошибка. Электрод с шифром \"%1\" в таблице электродов не найден. Выберите шифр электрода.").arg(code);
}

// Call it once for a list, since a second call would connect the handlers twice. `missing` is kept
// as a pointer and written later, so it must not be null and must live as long as the list; the
// connections end with `codes`, their context object.
void FollowTable(QComboBox* codes, DbTable* table, QString* missing)
{
    if (!table) return;
    // What this copy wrote: the cursor stands where the writer left it.
    const auto follow = [codes, table, missing] {
        QString gone;
        FillCodes(codes, table, &gone, false);
        if (!gone.isEmpty()) *missing = gone;
    };
    QObject::connect(table, &DbTable::afterPost, codes, follow);
    QObject::connect(table, &DbTable::afterDelete, codes, follow);
}

QString ShownNumber(double stored) { return std::isnan(stored) ? QString() : num::exact(stored); }

// Opens a closed table when needed and leaves the cursor on the record found; ShowProduct and
// ShowBill read their values from there. An empty code is refused before the search.
bool LocateCode(DbTable* table, const QString& code)
{
    return table && (table->isActive() || table->open()) && !code.isEmpty() && table->locate(QStringLiteral("Name"), code);
}

// The cursor must already stand on the product. The missing mark is taken off before the texts
// change, so that a handler of those changes no longer sees the old code as gone.
void ShowProduct(DbTable* table, QLineEdit* material, QLineEdit* d, QLineEdit* l)
{
    hakelMarkMissing({material, d, l}, {});
    material->setText(table->asString(QStringLiteral("Material")));
    d->setText(ShownNumber(table->asFloat(QStringLiteral("D"))));
    l->setText(ShownNumber(table->asFloat(QStringLiteral("L"))));
}

StoredCode StoredCodeOf(QComboBox* codes, DbTable* table, std::initializer_list<QLineEdit*> shown, QString* missing,
                        const std::function<void()>& changed)
{
    // Copied because the array behind an initializer_list ends with the call, while `set` runs
    // later, during a load.
    const QList<QLineEdit*> fields(shown);
    const auto set = [=](const QString& code) {
        FillCodes(codes, table);
        {
            // The choice stays silent here; `changed` announces it once, after `missing` has been
            // settled.
            const QSignalBlocker block(codes);
            codes->setCurrentIndex(codes->findText(code));
        }
        // Never another product's material and sizes under a code that is gone; the code is
        // named where the form says why it does not calculate (it said "Длина заземлителя должна
        // быть больше 0.", and later the code the form had shown before the load).
        const QString gone = codes->currentIndex() < 0 ? code.trimmed() : QString();
        // A blank stored code is not a lost product, so the fields are then left as they are.
        if (!gone.isEmpty()) {
            for (QLineEdit* e : fields) e->clear();
            hakelMarkMissing(fields, gone);
        }
        *missing = gone;
        // Runs whether the code was found or not, and last, so that it sees the final list, fields
        // and `missing`.
        changed();
    };
    return {set, [codes] { return QVariant(codes->currentText()); }, [codes] { return codes->currentIndex() >= 0; }};
}

// Two refusals are needed: FollowCode names a code whose record is gone but lets an empty choice
// pass, and that one is stopped by LocateCode below.
void ShowBill(const QString& caption, QComboBox* codes, DbTable* table, QString& missing, const QString& kind, int count,
              TfrmSech* conductor, double lg)
{
    if (!FollowCode(codes, table, missing, true)) return;
    const QString code = codes->currentText();
    if (!LocateCode(table, code)) {
        msg::error(QStringLiteral("Электрод с шифром \"%1\" в таблице электродов не найден. Обновите список шифров электродов.")
                       .arg(code));
        return;
    }
    // Sizes are held in metres and printed in millimetres: L = 2.5 gives 2500.
    const QString material = QStringLiteral("%1 электролитический электрод %2 (%3; L = %4 мм; d = %5 мм)")
                                 .arg(kind, table->asString(QStringLiteral("Name")), table->asString(QStringLiteral("Material")),
                                      num::general(num::round(table->asFloat(QStringLiteral("L")) * 1000, 3)),
                                      num::general(num::round(table->asFloat(QStringLiteral("D")) * 1000, 3)));
    // In both rows the mass times the two numbers after it is the mass of the row: 4 electrodes of
    // 12 kg give 12*4*1 = 48, and 20 m of conductor at 0.6 kg/m give 0.6*1*20 = 12.
    SpecRow electrodes{material, table->asFloat(QStringLiteral("Massa")), count, 1, QStringLiteral("шт.")};
    SpecRow wire{conductor->SpecMaterialText(conductor, 1, lg), conductor->GetMassPerMetre(conductor), 1, lg};
    TSpecForm* spec = SpecForm();
    spec->fill(caption, {electrodes, wire});
    spec->exec();
}

QVector<dlg::Column> FittedColumns(QVector<dlg::Column> columns)
{
    for (dlg::Column& c : columns) c.fitsValues = true;
    return columns;
}

// The row size counts just for the placement in rows and when its text can be parsed; otherwise A
// and B are stored empty. Field A takes `b` and field B takes `a`, so a reader has to cross them
// back.
QHash<QString, QString> StoredFields(const Fields& f)
{
    const stand::RowSize size = stand::parseRowSize(f.rowSize->currentText());
    const bool rows = f.placement->currentText() == stand::Rows && size.valid();
    return {{QStringLiteral("Grunt_nap"), f.fill->ComboGrunt->currentText()},
            {QStringLiteral("Ro0_nap"), f.fill->EditRo0->text()},
            {QStringLiteral("Kp_nap"), f.fill->EditPKV->text()},
            {QStringLiteral("Construct1"), f.conductor->cmbSech->currentText()},
            {QStringLiteral("Razmer1"), f.conductor->cmbDiam->currentText()},
            {QStringLiteral("A"), rows ? QString::number(size.b) : QString()},
            {QStringLiteral("B"), rows ? QString::number(size.a) : QString()},
            {QStringLiteral("Razm"), f.placement->currentText()},
            {QStringLiteral("S"), f.s->text()},
            {QStringLiteral("Nv"), f.count},
            {QStringLiteral("DL_v"), f.dl->text()},
            {QStringLiteral("Da_v"), f.da->text()},
            {QStringLiteral("DL_g"), f.c->text()},
            {f.listModeField, QString::number(f.conductor->GetListMode())}};
}

void RestoreFill(TCalcForm* form, TFrameP* fill, const QHash<QString, QString>& fields)
{
    // The soil goes in first and the stored numbers after it, so they stand whatever the choice of
    // soil puts into the fields. EditPKVChange comes last, when both numbers are in. A field
    // absent from the hash gives an empty text.
    form->giveStoredSoil(fill, QStringLiteral("Grunt_nap"), fields.value(QStringLiteral("Grunt_nap")));
    fill->EditRo0->setText(fields.value(QStringLiteral("Ro0_nap")));
    fill->EditPKV->setText(fields.value(QStringLiteral("Kp_nap")));
    fill->EditPKVChange();
}

// The layout installs itself on `box`, which must not have one yet and which then owns it.
InputRows::InputRows(QWidget* box) : grid(new QGridLayout(box))
{
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
}

// The grid is seven columns wide. Three spin buttons take columns 2 to 4, so the range starts at 5
// and spans 7 - 5 = 2; with four extra widgets it spans 1, and a fifth would leave it no column.
void InputRows::add(QLabel* label, QWidget* field, std::initializer_list<QWidget*> more, QLabel* range)
{
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    int col = 2;
    for (QWidget* w : more) grid->addWidget(w, row, col++);
    // Just after what the row holds: past the room of other rows' buttons it read as the hint of
    // the caption beside it.
    if (range) grid->addWidget(range, row, col, 1, 7 - col);
    ++row;
}

// The list spans columns 1 to 3 and the button 4 to 6, filling the same seven columns as the other
// rows. Nothing is connected here; the caller wires both through the references.
void InputRows::addCodeRow(QLabel* label, QComboBox*& codes, QPushButton*& refresh)
{
    QWidget* box = grid->parentWidget();
    codes = new QComboBox(box);
    codes->setObjectName(QStringLiteral("cmbShifrElektrod"));
    codes->setMinimumWidth(120);
    refresh = new QPushButton(QStringLiteral("Обновить"), box);
    refresh->setObjectName(QStringLiteral("btnRefreshShifr"));
    refresh->setToolTip(QStringLiteral("Обновить список шифров электродов после изменения таблицы на вкладке \"Электроды\""));
    grid->addWidget(label, row, 0);
    grid->addWidget(codes, row, 1, 1, 3);
    grid->addWidget(refresh, row++, 4, 1, 3);
}

// These must be the names used by StoredFields, which fills them except Name, Construct, L, T and
// R.
QStringList StoreColumns(const QString& listModeField)
{
    return {QStringLiteral("Name"), QStringLiteral("Grunt_nap"), QStringLiteral("Ro0_nap"), QStringLiteral("Kp_nap"),
            QStringLiteral("Construct"), QStringLiteral("Construct1"), QStringLiteral("Razmer1"), QStringLiteral("L"),
            QStringLiteral("T"), QStringLiteral("Razm"), QStringLiteral("A"), QStringLiteral("B"),
            QStringLiteral("S"), QStringLiteral("Nv"), QStringLiteral("DL_v"), QStringLiteral("Da_v"),
            QStringLiteral("DL_g"), listModeField, QStringLiteral("R")};
}

TFrameP* AddFillPage(QWidget* owner, QTabWidget* pages, const QString& whose)
{
    auto* fill = new TFrameP(owner, QStringLiteral("pFrameNap"));
    fill->Label18->setText(QStringLiteral("рн - расчетное удельное сопротивление грунта (воды), Ом м:"));
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Adding the frame to the page's layout makes the page its parent in place of `owner`.
    layout->addWidget(fill);
    QLabel* note = MakeLabel(page, QStringLiteral("lblNoteNap"),
                             QStringLiteral("Примечание. Грунт используется в качестве наполнителя только для %1 "
                                            "электролитических электродов. Горизонтальный проводник размещается в земле "
                                            "без применения наполнителя.")
                                 .arg(whose));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
    pages->addTab(page, QStringLiteral("Грунт - наполнитель"));
    return fill;
}

void AddFillChecks(TCalcForm* form, TFrameP* fill, const QString& kWhose)
{
    using Check = TCalcForm::Check;
    form->addCheck(fill->ComboGrunt, Check::Filled, QStringLiteral("типа грунта-наполнителя"));
    form->addCheck(fill->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта-наполнителя"));
    // The ending is joined without a separator, so it has to begin with its own space; the same
    // holds for kSuffix in FillKName.
    form->addCheck(fill->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки грунта-наполнителя") + kWhose);
}

const QString& FillRoName()
{
    static const QString name = QStringLiteral("Удельное сопротивление наполнителя, Ом м");
    return name;
}

QString FillKName(const FillWords& w) { return QStringLiteral("Коэффициент поправки наполнителя") + w.kSuffix; }

namespace {

const QString HakelFillRoColumn = QStringLiteral("pа, Ом м");
const QString HakelFillRoLegend = QStringLiteral("pа, Ом м - удельное сопротивление наполнителя, Ом м");
QString hakelFillKLegend(const FillWords& w) { return w.kSymbol + QStringLiteral(" - коэффициент поправки наполнителя") + w.kSuffix; }

}  // namespace

// The first two values run downwards: a soil of 20 to 60 Ом м gives 60 and then 20, while the
// limits further on are in rising order, 20 and 60.
FitOffer FillRoOffer(const TFrameP* fill, int table, const QString& condition)
{
    const QString hi = num::general(fill->GetRoMax()), lo = num::general(fill->GetRoMin());
    return FitOffer{FillRoName(), hi, lo, QStringLiteral("1"), QStringLiteral("double"), lo, hi, condition, table,
                    HakelFillRoColumn, HakelFillRoLegend};
}

FitOffer FillKOffer(const FillWords& w, const QString& condition)
{
    return FitOffer{FillKName(w), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"),
                    QStringLiteral("1"), QStringLiteral("10"), condition, 2, w.kSymbol, hakelFillKLegend(w)};
}

// With true and `fillOffered` false the sweep has begun but holds no parameter from here, so the
// caller has to offer the one belonging to `source`. For ρ the flag is set before the soil's range
// is looked up, so it can be true beside a false result.
bool BeginSweep(twomodelfit::Sweep& sweep, QWidget* source, QLineEdit* required, const TFrameP* fill,
                const FillWords& w, bool& fillOffered)
{
    fillOffered = false;
    if (!twomodelfit::beginSweep(sweep, required)) return false;
    if (source == fill->EditRo0) {
        fillOffered = true;
        sweep.offer(FillRoName(), 1, HakelFillRoColumn, HakelFillRoLegend);
        return layerfit::addSoilRange(sweep.host, fill->ComboGrunt->currentText());
    }
    if (source == fill->EditPKV) {
        fillOffered = true;
        sweep.offer(FillKName(w), 2, w.kSymbol, hakelFillKLegend(w));
    }
    return true;
}

}  // namespace hakel
