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
    // In the rows of the grid's sums under its table, two pairs a row: their fields in the
    // columns of the thickness's and of ρ0 min's (a column of eight beside the table left a band
    // empty under it, the table taking the page's height). A grid without sums gets its own.
    QGridLayout* g = nullptr;
    for (QGridLayout* sums : page->findChildren<QGridLayout*>())
        if (page->EditRoMin0 && sums->indexOf(page->EditRoMin0) >= 0) g = sums;
    if (!g) {
        auto* box = new QWidget(page);
        g = new QGridLayout(box);
        g->setContentsMargins(0, 0, 0, 0);
        g->setColumnStretch(8, 1);
        static_cast<QBoxLayout*>(page->layout())->addWidget(box);
    }
    QWidget* owner = g->parentWidget();
    const int first = g->rowCount();
    QLabel** labels[8] = {&f.lblHe1, &f.lblPe1, &f.lblHe2, &f.lblPe2, &f.lblPe1_Pe2, &f.lblH_T_L, &f.lblPe_Pe2, &f.lblPe};
    QLineEdit** edits[8] = {&f.EditHe1,     &f.EditPe1,   &f.EditHe2,    &f.EditPe2,
                            &f.EditPe1_Pe2, &f.EditH_T_L, &f.EditPe_Pe2, &f.EditPe};
    const char* names[8] = {"He1", "Pe1", "He2", "Pe2", "Pe1_Pe2", "H_T_L", "Pe_Pe2", "Pe"};
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(owner);
        l->setObjectName(QStringLiteral("lbl") + QLatin1String(names[i]) + suffix);
        auto* e = new QLineEdit(owner);
        e->setObjectName(QStringLiteral("Edit") + QLatin1String(names[i]) + suffix);
        e->setMaximumWidth(80);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        *labels[i] = l;
        *edits[i] = e;
        g->addWidget(l, first + i / 2, 2 * (i % 2));
        g->addWidget(e, first + i / 2, 2 * (i % 2) + 1);
    }
    f.lblSinhrPe1 = new QLabel(owner);
    f.lblSinhrPe1->setObjectName(QStringLiteral("lblSinhrPe1") + suffix);
    f.lblSinhrPe = new QLabel(owner);
    f.lblSinhrPe->setObjectName(QStringLiteral("lblSinhrPe") + suffix);
    QFont bold = f.lblSinhrPe->font();
    bold.setBold(true);
    f.lblSinhrPe1->setFont(bold);
    f.lblSinhrPe->setFont(bold);
    g->addWidget(f.lblSinhrPe1, first, 4);     // beside ρ1э
    g->addWidget(f.lblSinhrPe, first + 3, 4);  // beside ρэ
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
