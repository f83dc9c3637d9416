#pragma once
// The multi-layer standard device forms on the shipped database: the layer dialog answered from
// a queue, the user's picks and typing, and the grids' columns.
#include "FieldChecks.h"
#include "FormFixture.h"
#include "LayerGridPair.h"
#include "NumText.h"
#include "StandardForms.h"

#include <QComboBox>
#include <QStringList>
#include <deque>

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
    void addLayer(const char* soil, const char* ro0, const char* h, const char* kg = "1")
    {
        const QString ro = QString::fromUtf8(ro0);
        const layers::LayerRow v{QString::fromUtf8(soil), ro, "1", ro, QString::fromUtf8(h), {}, {}};
        layers::LayerRow g = v;
        g.k = QString::fromUtf8(kg);
        g.ro = num::general(num::round(num::parseOr(ro, 0) * num::parseOr(g.k, 0), 5));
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
    std::string messages() const { return rec.texts().join(QStringLiteral(" | ")).toStdString(); }
    std::deque<std::optional<std::pair<layers::LayerRow, layers::LayerRow>>> answers;
};
