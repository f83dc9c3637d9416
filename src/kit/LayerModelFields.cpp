#include "LayerModelFields.h"

#include "LayerGrid.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

TModelFields TModelFields::build(TLayerGrid* page, const QString& suffix)
{
    TModelFields f;
    auto* box = new QWidget(page);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    QLabel** labels[8] = {&f.lblHe1, &f.lblPe1, &f.lblHe2, &f.lblPe2, &f.lblPe1_Pe2, &f.lblH_T_L, &f.lblPe_Pe2, &f.lblPe};
    QLineEdit** edits[8] = {&f.EditHe1,     &f.EditPe1,   &f.EditHe2,    &f.EditPe2,
                            &f.EditPe1_Pe2, &f.EditH_T_L, &f.EditPe_Pe2, &f.EditPe};
    const char* names[8] = {"He1", "Pe1", "He2", "Pe2", "Pe1_Pe2", "H_T_L", "Pe_Pe2", "Pe"};
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(box);
        l->setObjectName(QStringLiteral("lbl") + QLatin1String(names[i]) + suffix);
        auto* e = new QLineEdit(box);
        e->setObjectName(QStringLiteral("Edit") + QLatin1String(names[i]) + suffix);
        e->setMaximumWidth(80);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        *labels[i] = l;
        *edits[i] = e;
        // One column beside the table: the table keeps the width to show all its columns.
        g->addWidget(l, i, 0);
        g->addWidget(e, i, 1);
    }
    f.lblSinhrPe1 = new QLabel(box);
    f.lblSinhrPe1->setObjectName(QStringLiteral("lblSinhrPe1") + suffix);
    f.lblSinhrPe = new QLabel(box);
    f.lblSinhrPe->setObjectName(QStringLiteral("lblSinhrPe") + suffix);
    QFont bold = f.lblSinhrPe->font();
    bold.setBold(true);
    f.lblSinhrPe1->setFont(bold);
    f.lblSinhrPe->setFont(bold);
    g->addWidget(f.lblSinhrPe1, 1, 2);
    g->addWidget(f.lblSinhrPe, 7, 2);
    g->setRowStretch(8, 1);
    // Beside the grid: the page keeps its height for the layers.
    auto* pageLayout = static_cast<QBoxLayout*>(page->layout());
    QWidget* table = page->StringGrid1;
    const int at = pageLayout->indexOf(table);
    pageLayout->removeWidget(table);
    auto* side = new QHBoxLayout;
    side->addWidget(table, 1);
    side->addWidget(box);
    pageLayout->insertLayout(at, side, 1);
    return f;
}

void TModelFields::show(const layers::Model& m) const
{
    EditHe1->setText(m.he1);
    EditHe2->setText(m.he2);
    EditPe1->setText(m.pe1);
    EditPe2->setText(m.pe2);
    EditPe1_Pe2->setText(m.pe1Pe2);
    EditH_T_L->setText(m.hTL);
    EditPe->setText(m.pe);
}

void TModelFields::clear() const
{
    for (QLineEdit* e : {EditHe1, EditPe1, EditHe2, EditPe2, EditPe1_Pe2, EditH_T_L, EditPe_Pe2, EditPe}) e->clear();
}
