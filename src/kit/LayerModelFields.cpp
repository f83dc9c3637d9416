#include "LayerModelFields.h"

#include "LayerGrid.h"
#include "ScreenFit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

namespace {

// The columns of the pairs in a row: the first's label and field, then each further pair's
// label, field and the column of a link mark beside it (as the grid's sums stand: ρ0 min, its
// star, ρ min, its star).
int modelFieldsLabelColumn(int pair) { return pair == 0 ? 0 : 3 * pair - 1; }
constexpr int kModelFieldsStretch = 8;  // the grid's sums leave the room beyond them here
constexpr int kModelFieldsWideStretch = 11;  // and here once four pairs stand in a row

// The pairs in their order for `perRow` a row: ρ1э/ρ2э beside H1э and ρ1э, the relative depth
// beside H2э and ρ2э where three stand in a row; each link mark's field never the first of a
// row.
QList<int> modelFieldsOrder(int perRow)
{
    if (perRow == 3) return {0, 1, 4, 2, 3, 5, 6, 7};
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

struct ModelFieldsCell {
    int row, label;
};

ModelFieldsCell modelFieldsCell(int firstRow, int perRow, int position)
{
    return {firstRow + position / perRow, modelFieldsLabelColumn(position % perRow)};
}

}  // namespace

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
        g->setColumnStretch(kModelFieldsStretch, 1);
        static_cast<QBoxLayout*>(page->layout())->addWidget(box);
    }
    QWidget* owner = g->parentWidget();
    f.page = page;
    f.grid = g;
    f.firstRow = g->rowCount();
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
    }
    f.lblSinhrPe1 = new QLabel(owner);
    f.lblSinhrPe1->setObjectName(QStringLiteral("lblSinhrPe1") + suffix);
    f.lblSinhrPe = new QLabel(owner);
    f.lblSinhrPe->setObjectName(QStringLiteral("lblSinhrPe") + suffix);
    QFont bold = f.lblSinhrPe->font();
    bold.setBold(true);
    f.lblSinhrPe1->setFont(bold);
    f.lblSinhrPe->setFont(bold);
    f.arrange(2);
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

namespace {

QList<QWidget*> modelFieldsLabels(const TModelFields& f)
{
    return {f.lblHe1, f.lblPe1, f.lblHe2, f.lblPe2, f.lblPe1_Pe2, f.lblH_T_L, f.lblPe_Pe2, f.lblPe};
}

QList<QWidget*> modelFieldsEdits(const TModelFields& f)
{
    return {f.EditHe1, f.EditPe1, f.EditHe2, f.EditPe2, f.EditPe1_Pe2, f.EditH_T_L, f.EditPe_Pe2, f.EditPe};
}

}  // namespace

void TModelFields::arrange(int perRow) const
{
    const QList<QWidget*> labels = modelFieldsLabels(*this), edits = modelFieldsEdits(*this);
    const QList<int> order = modelFieldsOrder(perRow);
    for (QWidget* w : labels + edits + QList<QWidget*>{lblSinhrPe1, lblSinhrPe}) grid->removeWidget(w);
    for (int position = 0; position < 8; ++position) {
        const int i = order[position];
        const ModelFieldsCell cell = modelFieldsCell(firstRow, perRow, position);
        grid->addWidget(labels[i], cell.row, cell.label);
        grid->addWidget(edits[i], cell.row, cell.label + 1);
        if (i == 1) grid->addWidget(lblSinhrPe1, cell.row, cell.label + 2);  // beside ρ1э
        if (i == 7) grid->addWidget(lblSinhrPe, cell.row, cell.label + 2);   // beside ρэ
    }
    // The room beyond the rows stays at their right.
    grid->setColumnStretch(kModelFieldsStretch, perRow == 4 ? 0 : 1);
    grid->setColumnStretch(kModelFieldsWideStretch, perRow == 4 ? 1 : 0);
}

int TModelFields::rowsWidth(int perRow, int field) const
{
    // Each column as wide as its widest part: the sums' and the fields' in their new places.
    QMap<int, int> columns;
    const auto take = [&columns](int column, const QWidget* w, int least) {
        if (w->isHidden()) return;
        const int width = std::max({least, w->minimumWidth(), w->minimumSizeHint().width()});
        columns[column] = std::max(columns.value(column), width);
    };
    const QList<QWidget*> labels = modelFieldsLabels(*this), edits = modelFieldsEdits(*this);
    for (int k = 0; k < grid->count(); ++k) {
        QWidget* w = grid->itemAt(k)->widget();
        if (!w || labels.contains(w) || edits.contains(w) || w == lblSinhrPe1 || w == lblSinhrPe) continue;
        int row, column, rows, span;
        grid->getItemPosition(k, &row, &column, &rows, &span);
        if (span == 1) take(column, w, qobject_cast<QLineEdit*>(w) ? field : 0);
    }
    const QList<int> order = modelFieldsOrder(perRow);
    for (int position = 0; position < 8; ++position) {
        const ModelFieldsCell cell = modelFieldsCell(firstRow, perRow, position);
        take(cell.label, labels[order[position]], 0);
        take(cell.label + 1, edits[order[position]], field);
        if (order[position] == 1) take(cell.label + 2, lblSinhrPe1, 0);
        if (order[position] == 7) take(cell.label + 2, lblSinhrPe, 0);
    }
    int width = 0;
    for (int w : columns) width += w;
    const QMargins m = grid->contentsMargins();
    return width + std::max<int>(0, columns.size() - 1) * grid->horizontalSpacing() + m.left() + m.right();
}

namespace {

// The width the fields' rows get: their grid's where its page was laid out. The page of a tab
// widget not shown yet has not taken its width: it gets the tab widget's within its frame.
int modelFieldsRoom(const TModelFields& f)
{
    if (f.page->isVisible()) return f.grid->contentsRect().width();
    const QTabWidget* tabs = nullptr;
    for (QWidget* w = f.page->parentWidget(); w && !tabs; w = w->parentWidget()) tabs = qobject_cast<QTabWidget*>(w);
    if (!tabs) return f.grid->contentsRect().width();
    int room = tabs->width() - 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    for (QWidget* w = f.grid->parentWidget(); w && w != tabs; w = w->parentWidget())
        if (const QLayout* l = w->layout()) room -= l->contentsMargins().left() + l->contentsMargins().right();
    if (f.grid->parentWidget()->layout() != f.grid) room -= f.grid->contentsMargins().left() + f.grid->contentsMargins().right();
    return room;
}

}  // namespace

QList<std::function<bool()>> ModelFieldsShorter(const QList<TModelFields>& pages)
{
    // A field as wide as a number of the model needs ("0,125", "1234,5").
    constexpr int kField = 56;
    const auto fewerRows = [pages] {
        if (pages.isEmpty()) return false;
        for (int perRow : {4, 3}) {
            // Within the page's width, and a window as wide as its screen or wider grows no wider:
            // its labels were wrapped to the width it had.
            QWidget* window = pages.first().page->window();
            const int spare = ScreenRoom(window).width() - window->minimumSizeHint().width();
            bool fits = true;
            for (const TModelFields& f : pages)
                fits = fits && f.rowsWidth(perRow, kField) <= modelFieldsRoom(f) &&
                       f.rowsWidth(perRow, kField) - f.rowsWidth(2, kField) <= std::max(0, spare);
            if (!fits) continue;
            // Their rows closed up as the inputs' rows are.
            for (const TModelFields& f : pages) {
                f.arrange(perRow);
                f.grid->setVerticalSpacing(2);
            }
            return true;
        }
        return false;
    };
    const auto tables = [pages] {
        bool asked = false;
        for (const TModelFields& f : pages) asked = f.page->askRowsHeld() || asked;
        return asked;
    };
    return {fewerRows, tables};
}
