#pragma once
// A grid form in multi-layer soil on the shipped database: its layers set as the toolbar would
// leave them, the grid typed as the user does, and a calculation's messages.
#include "GridFixture.h"
#include "LayerGrid.h"

#include <QApplication>
#include <QDir>
#include <vector>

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
    // With TOLMAR_SHOTS set: the form after a calculation and its three scheme views, saved as
    // <name>.png and <name>_scheme<i>.png there.
    void saveShots(const QString& name)
    {
        const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
        if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
        ASSERT_TRUE(QDir().mkpath(folder));
        calculate();
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(folder + u'/' + name + QStringLiteral(".png")));
        const std::vector<draw::Bitmap> views = form->DrawSchemeViews(200);
        for (size_t i = 0; i < views.size(); ++i)
            EXPECT_TRUE(views[i].image.save(folder + u'/' + name + QStringLiteral("_scheme%1.png").arg(i)));
    }
    // The messages of one calculation, joined by "|" (empty: it passed).
    QString calculate()
    {
        rec.clear();
        form->Calculate(true);
        return rec.texts().join('|');
    }
};
