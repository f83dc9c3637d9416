#pragma once
// The standard device in multi-layer soil on the shipped database, shown and activated, with
// its layer dialog answered from a queue and every message box recorded.
#include "Database.h"
#include "DeviceViews.h"
#include "FieldChecks.h"
#include "FormFixture.h"
#include "LayerGridPair.h"
#include "NumText.h"
#include "SechFrame.h"
#include "StandNUn.h"
#include "StandardForms.h"

#include <QComboBox>
#include <QStringList>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <deque>
#include <optional>

// The form on the shipped database with one soil of 100 Ом м deep enough for both models (or
// the layers a test gives), five electrodes in a row 3 m apart.
template <class Form>
class StandNFixture : public FormFixture<Form, standard::registerForms> {
protected:
    using FormFixture<Form, standard::registerForms>::form;
    using FormFixture<Form, standard::registerForms>::rec;
    void SetUp() override
    {
        FormFixture<Form, standard::registerForms>::SetUp();
        form->Layers->layerDialog = [this]() -> std::optional<std::pair<layers::LayerRow, layers::LayerRow>> {
            if (answers.empty()) return std::nullopt;
            auto a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    // A layer in both grids: the conductor's correction `kg`, the electrodes' `kv`.
    void addLayer(const char* soil, const char* ro0, const char* h, const char* kg = "1", const char* kv = "1")
    {
        const QString ro = QString::fromUtf8(ro0);
        const auto corrected = [&](const char* k) {
            return num::general(num::round(num::parseOr(ro, 0) * num::parseOr(QString::fromUtf8(k), 0), 5));
        };
        const layers::LayerRow v{QString::fromUtf8(soil), ro, QString::fromUtf8(kv), corrected(kv), QString::fromUtf8(h), {}, {}};
        layers::LayerRow g = v;
        g.k = QString::fromUtf8(kg);
        g.ro = corrected(kg);
        answers.push_back(std::pair{v, g});
        form->Layers->btnAdd->click();
    }
    void pickLayout(const QString& layout)
    {
        form->ComboRazm->setCurrentText(layout);
        emit form->ComboRazm->activated(form->ComboRazm->currentIndex());
    }
    // Types into a field as the user does (with the focus, so the handlers and links run).
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        SetFieldText(field, text);
    }
    QStringList column(TLayerGridPair::Side side, int c) const
    {
        QStringList out;
        for (const layers::LayerRow& r : form->Layers->rows(side)) out << r.cells()[c];
        return out;
    }
    QStringList items(QComboBox* c) const
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // The calculation button, with no message box expected.
    void calculate()
    {
        form->btnScore->click();
        ASSERT_TRUE(rec.boxes().empty()) << messages();
    }
    // A construction and size picked as the user does.
    static void choose(TfrmSech* f, const QString& construct, const QString& size)
    {
        ASSERT_TRUE(TfrmSech::selectText(f->cmbSech, construct));
        f->cmbSechChange();
        ASSERT_TRUE(TfrmSech::selectText(f->cmbDiam, size)) << size.toStdString();
        f->cmbDiamChange();
    }
    // Saves under `name`, then under `again` (the same in another letter case, which
    // overwrites); the key of the one record of `tip` left.
    QVariant saveTwice(const QString& name, const QString& again, int tip)
    {
        rec.queueInput(name);
        form->ButtonFrame1btnSaveClick();
        rec.queueInput(again);
        form->ButtonFrame1btnSaveClick();
        EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap0 WHERE Tip = ?", {tip}).toInt(), 1);
        return db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = ?", {tip});
    }
    std::string messages() const { return rec.texts().join(QStringLiteral(" | ")).toStdString(); }
    std::deque<std::optional<std::pair<layers::LayerRow, layers::LayerRow>>> answers;
};

// Plain rods for the pentagon's and hexagon's main view drawn alone at 1 : 200: 100 px of
// margin, the x where the soil's column starts written to `soilAt`.
inline draw::DeviceView plainRodsView(int& soilAt)
{
    draw::DeviceView view;
    view.scale = 200;
    view.dv = view.dg = 4;
    view.plainRods = true;
    view.lvM = 3;
    view.margin = [](const draw::Bitmap&) { return 100; };
    view.soil = [&soilAt](draw::Bitmap& bm, int x1, int width) {
        soilAt = x1;
        bm = draw::Bitmap(width, 300);
    };
    return view;
}

// The same with the model settings the calculation order and the reports are read against:
// Hрасч.в = 1,2·(Lв + To), Hрасч.г = 0,3·Lг + To capped at 100 m, harmonic means for rising and
// weighted ones for falling resistivities.
template <class Form>
class StandNTextFixture : public StandNFixture<Form> {
protected:
    void SetUp() override
    {
        StandNFixture<Form>::SetUp();
        ASSERT_TRUE(db::exec("UPDATE params SET KHrasVert = 1.2, KHrasGor = 0.3, HrasMaxGor = 100, "
                             "IncRoFormulaVert = 0, DecRoFormulaVert = 1, IncRoFormulaGor = 0, DecRoFormulaGor = 1"));
    }
};
