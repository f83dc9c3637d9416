#include "LayerStore.h"

#include "DataUnit.h"
#include "DbTable.h"
#include "HistGlubU.h"

#include <QCheckBox>
#include <QListWidget>

namespace layerstore {

namespace {

const QStringList LayerFields{QStringLiteral("Grunt"), QStringLiteral("Ro0"), QStringLiteral("Kp"), QStringLiteral("Ro"),
                              QStringLiteral("Hi"),    QStringLiteral("Li"),  QStringLiteral("RoLink")};

}  // namespace

bool save(int tip, const QString& name, const Inputs& in, const QString& result, const hist::Values& extra)
{
    hist::Values values{{QStringLiteral("Tip"), tip},
                        {QStringLiteral("Construct"), in.construct},
                        {QStringLiteral("Razmer"), in.razmer},
                        {QStringLiteral("L"), in.L}};
    if (in.hasT) values.append({QStringLiteral("T"), in.T});
    values.append({QStringLiteral("BtnNum"), in.listMode});
    values.append({QStringLiteral("ModelNto2"), in.modelNto2});
    values.append({QStringLiteral("AutoScoreNv"), false});
    values.append({QStringLiteral("R"), result});
    if (!in.count.isEmpty()) values.append({QStringLiteral("Da"), in.count});
    for (auto it = in.extra.cbegin(); it != in.extra.cend(); ++it) values.append({it.key(), it.value()});
    values += extra;

    hist::Rows rows;
    for (const layers::LayerRow& r : in.rows) {
        hist::Values row;
        const QStringList cells = r.cells();
        for (int c = 0; c < LayerFields.size(); ++c) row.append({LayerFields[c], cells[c]});
        rows.append(row);
    }
    return hist::SaveGlub(tip, name, values, rows);
}

QStringList layerLegend()
{
    return {QStringLiteral("Тип грунта - тип грунта слоя."),
            QStringLiteral("р0, Ом м - удельное сопротивление грунта"),
            QStringLiteral("слоя, Ом м."),
            QStringLiteral("Кп - коэффициент поправки для грунта слоя."),
            QStringLiteral("р, Ом м - расчетное удельное сопротивление"),
            QStringLiteral("грунта слоя, Ом м."),
            QStringLiteral("Нi, м - толщина слоя, м."),
            QStringLiteral("Li, м - длина заземлителя в слое, м."),
            QStringLiteral("p->p - метка слоя синхронизации удельных"),
            QStringLiteral("сопротивлений грунта и электроустановки.")};
}

Inputs current(bool withCount, const QStringList& extraFields)
{
    Inputs in;
    DbTable* t = DataModule1 ? DataModule1->tblDGlubNap0 : nullptr;
    if (!t || !t->isActive() || t->isEmpty()) return in;
    in.construct = t->asString(QStringLiteral("Construct"));
    in.razmer = t->asString(QStringLiteral("Razmer"));
    in.L = t->asString(QStringLiteral("L"));
    in.T = t->asString(QStringLiteral("T"));
    in.listMode = t->asInteger(QStringLiteral("BtnNum"));
    in.modelNto2 = t->asInteger(QStringLiteral("ModelNto2")) != 0;
    if (withCount) in.count = t->asString(QStringLiteral("Da"));
    for (const QString& f : extraFields) in.extra.insert(f, t->asString(f));
    DbTable* d = DataModule1->tblDGlubNap1;
    if (!d || !d->isActive()) return in;
    for (d->first(); !d->eof(); d->next()) {
        QStringList cells;
        for (const QString& f : LayerFields) cells << d->asString(f);
        in.rows << layers::LayerRow::fromCells(cells);
    }
    return in;
}

std::optional<Inputs> load(int tip, const LoadSetup& setup)
{
    const bool ok = hist::LoadGlub(tip, [&setup](THistGlubF& f) {
        f.setWindowTitle(setup.caption);
        f.ShowColumns(setup.columns, setup.titles);
        f.chkModelNto2->setEnabled(setup.modelSwitch);
        f.chkAutoScoreNv->setEnabled(setup.autoCountSwitch);
        f.lstPrim0->addItems(setup.legend);
        f.lstPrim1->addItems(layerLegend());
    });
    if (!ok) return std::nullopt;
    return current(setup.withCount, setup.extraFields);
}

void Buffer::copy(const Inputs& in)
{
    texts_ = in;
    texts_.rows.clear();
    cells_.clear();
    for (const layers::LayerRow& r : in.rows) cells_ += r.cells();
    filled_ = true;
}

Inputs Buffer::paste() const
{
    Inputs in = texts_;
    for (int i = 0; i + 7 <= cells_.size(); i += 7) in.rows << layers::LayerRow::fromCells(cells_.mid(i, 7));
    return in;
}

}  // namespace layerstore
