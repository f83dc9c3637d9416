#include "LayerStore.h"

#include "DataUnit.h"
#include "DbTable.h"
#include "HistGlubU.h"
#include "Messages.h"

#include <QCheckBox>
#include <QListWidget>
#include <algorithm>

namespace layerstore {

namespace {

const QStringList LayerFields{QStringLiteral("Grunt"), QStringLiteral("Ro0"), QStringLiteral("Kp"), QStringLiteral("Ro"),
                              QStringLiteral("Hi"),    QStringLiteral("Li"),  QStringLiteral("RoLink")};

hist::Rows layerRecords(const layers::LayerRows& rows)
{
    hist::Rows out;
    for (const layers::LayerRow& r : rows) {
        hist::Values row;
        const QStringList cells = r.cells();
        for (int c = 0; c < LayerFields.size(); ++c) row.append({LayerFields[c], cells[c]});
        out.append(row);
    }
    return out;
}

layers::LayerRows readLayers(DbTable* d)
{
    layers::LayerRows rows;
    if (!d || !d->isActive()) return rows;
    for (d->first(); !d->eof(); d->next()) {
        QStringList cells;
        for (const QString& f : LayerFields) cells << d->asString(f);
        rows << layers::LayerRow::fromCells(cells);
    }
    return rows;
}

QStringList flatCells(const layers::LayerRows& rows)
{
    QStringList cells;
    for (const layers::LayerRow& r : rows) cells += r.cells();
    return cells;
}

layers::LayerRows rowsOfCells(const QStringList& cells)
{
    layers::LayerRows rows;
    for (int i = 0; i + 7 <= cells.size(); i += 7) rows << layers::LayerRow::fromCells(cells.mid(i, 7));
    return rows;
}

}  // namespace

std::optional<QString> askName(const QString& defaultName, const savename::Holder& saved, const savename::Write& write)
{
    return hist::AskCalculationName(QStringLiteral("Введите наименование заземляющего устройства."),
                                    QStringLiteral("Наименование заземляющего устройства:"), defaultName, saved, write);
}

bool saveAsked(int tip, const QString& defaultName, const Inputs& in, const QString& result, const hist::Values& extra)
{
    return askName(
               defaultName, [tip](const QString& typed) { return hist::SavedGlub(tip, typed); },
               [&](const QString& name, savename::Answered& answered) { return save(tip, name, in, result, extra, &answered); })
        .has_value();
}

bool save(int tip, const QString& name, const Inputs& in, const QString& result, const hist::Values& extra,
          savename::Answered* answered)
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
    // The form's own fields replace the shared ones of the same name.
    hist::Values own;
    for (auto it = in.extra.cbegin(); it != in.extra.cend(); ++it) own.append({it.key(), it.value()});
    own += extra;
    for (const auto& e : own) {
        values.erase(std::remove_if(values.begin(), values.end(), [&e](const hist::Value& v) { return v.field == e.field; }),
                     values.end());
        values.append(e);
    }
    return hist::SaveGlub(tip, name, values, layerRecords(in.rows), layerRecords(in.rows2), answered);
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

void setPairLayers(LoadSetup& setup, const QString& whom, const QString& element)
{
    setup.firstLayersTitle = QStringLiteral("Параметры слоев многослойного грунта для ") + whom;
    setup.firstLayerTitles = {{QStringLiteral("Kp"), QStringLiteral("Кпв")},
                              {QStringLiteral("Ro"), QStringLiteral("рв, Ом м")},
                              {QStringLiteral("Li"), QStringLiteral("Lвi, м")}};
    setup.layerLegend = {QStringLiteral("Тип грунта - тип грунта слоя."),
            QStringLiteral("р0, Ом м - удельное сопротивление грунта"),
            QStringLiteral("слоя, Ом м."),
            QStringLiteral("Кпв - коэффициент поправки грунта слоя"),
            QStringLiteral("для %1.").arg(whom),
            QStringLiteral("Кпг - коэффициент поправки грунта слоя"),
            QStringLiteral("для горизонтального проводника."),
            QStringLiteral("рв, Ом м - расчетное удельное сопротивление"),
            QStringLiteral("грунта слоя для %1, Ом м.").arg(whom),
            QStringLiteral("рг, Ом м - расчетное удельное сопротивление"),
            QStringLiteral("грунта слоя для горизонтального проводника, Ом м."),
            QStringLiteral("Нi, м - толщина слоя, м."),
            QStringLiteral("Lвi, м - длина %1 в слое, м.").arg(element),
            QStringLiteral("Lгi, м - длина проводника в слое, м."),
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
    in.rows = readLayers(DataModule1->tblDGlubNap1);
    in.rows2 = readLayers(DataModule1->tblDGlubNap2);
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
        if (setup.layerLegend.isEmpty()) {
            QStringList legend = layerLegend();
            if (!setup.lengthLegend.isEmpty())
                for (QString& line : legend)
                    if (line.startsWith(QStringLiteral("Li, м"))) line = setup.lengthLegend;
            f.lstPrim1->addItems(legend);
            return;
        }
        f.ShowSecondLayers(setup.firstLayersTitle, setup.firstLayerTitles);
        f.lstPrim1->addItems(setup.layerLegend);
    });
    if (!ok) return std::nullopt;
    return current(setup.withCount, setup.extraFields);
}

void Buffer::copy(const Inputs& in)
{
    texts_ = in;
    texts_.rows.clear();
    texts_.rows2.clear();
    cells_ = flatCells(in.rows);
    cells2_ = flatCells(in.rows2);
    filled_ = true;
}

Inputs Buffer::paste() const
{
    Inputs in = texts_;
    in.rows = rowsOfCells(cells_);
    in.rows2 = rowsOfCells(cells2_);
    return in;
}

}  // namespace layerstore
