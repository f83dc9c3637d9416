#pragma once
// A grid form in multi-layer soil on the shipped database: its layers set as the toolbar would
// leave them, the grid typed as the user does, and a calculation's messages.
#include "GridFixture.h"
#include "LayerGrid.h"

template <class Form>
class GorSetNFixture : public GridFixture<Form> {
protected:
    using GridFixture<Form>::form;
    using GridFixture<Form>::rec;
    using GridFixture<Form>::type;
    void setLayers(const layers::LayerRows& rows)
    {
        form->LayerGrid1->setRows(rows);
        form->LayerGrid1->afterAction(LayerAction::Edit);
    }
    void typeGrid(const char* a, const char* b, const char* ng, const char* nv, const char* t)
    {
        type(form->EditA, a);
        type(form->EditB, b);
        type(form->EditNg, ng);
        type(form->EditNv, nv);
        type(form->EditT, t);
    }
    static layers::LayerRow layer(const char* soil, const char* ro, const char* h) { return {soil, ro, "1", ro, h, "", ""}; }
    // The messages of one calculation, joined by "|" (empty: it passed).
    QString calculate()
    {
        rec.clear();
        form->Calculate(true);
        return rec.texts().join('|');
    }
};
