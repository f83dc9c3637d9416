/*
 * Builds a group box with the layer grid on top and two rows of captions and result edits below
 * it, and offers two steps that make the box ask for less height. MakeLayerModelBox creates the
 * widgets and returns their pointers in a plain struct. LayerModelBoxShorter wraps that struct in
 * callbacks to be run later, once the layout has given the box a width to measure against.
 */
#include "LayerModelBox.h"

#include "FormWidgets.h"
#include "LayerGrid.h"
#include "LayerModel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

// The model's rows: H1э, ρ1э, its link mark and ρ1э/ρ2э; H2э and ρ2э.
constexpr int kSecondRowColumn = 8;  // where the second row's parts stand once they join the first

// Empty cells, hidden widgets among them, add neither width nor spacing: parts of 50, 60 and 70 px
// with a spacing of 6 give 180 + 12 = 192. The max keeps a row without parts at 0.
int rowWidth(const QGridLayout* grid, int row)
{
    int width = 0, parts = 0;
    for (int column = 0; column < grid->columnCount(); ++column)
        if (QLayoutItem* item = grid->itemAtPosition(row, column); item && !item->isEmpty()) {
            width += item->sizeHint().width();
            ++parts;
        }
    return width + std::max(0, parts - 1) * grid->horizontalSpacing();
}

// Both refusals come before the first change, so false leaves the layout as it was. Once joined,
// cell (1, 0) is empty and a repeated call returns false.
bool joinModelRows(const LayerModelBox& b)
{
    QGridLayout* grid = b.model;
    if (grid->itemAtPosition(1, 0) == nullptr) return false;
    const int gap = 2 * grid->horizontalSpacing();
    // With a spacing of 6 the gap is 12, so rows of 400 and 200 px need 400 + 12 + 200 + 6 = 618
    // px.
    if (rowWidth(grid, 0) + gap + rowWidth(grid, 1) + grid->horizontalSpacing() > grid->geometry().width()) return false;
    int column = kSecondRowColumn;
    for (QWidget* w : {static_cast<QWidget*>(b.lblHe2), static_cast<QWidget*>(b.EditHe2), static_cast<QWidget*>(b.lblPe2),
                       static_cast<QWidget*>(b.EditPe2)}) {
        grid->removeWidget(w);
        grid->addWidget(w, 0, column++);
    }
    // The four moved parts fill columns 8 to 11, which leaves `column` at 12. The stretch goes
    // there from column 7, so spare width gathers at the right end instead of between the two
    // pairs.
    grid->setColumnStretch(kSecondRowColumn - 1, 0);
    grid->setColumnMinimumWidth(kSecondRowColumn - 1, gap);
    grid->setColumnStretch(column, 1);
    return true;
}

}  // namespace

LayerModelBox MakeLayerModelBox(QWidget* owner, const QList<int>& columnWidths, int tableLeast)
{
    LayerModelBox b;
    b.GroupBox2 = new QGroupBox(QStringLiteral(" Многослойный грунт "), owner);
    b.GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    b.LayerGrid1 = new TLayerGrid(b.GroupBox2, TLayerGrid::Summary::Model, QStringLiteral("LayerGrid1"));
    b.LayerGrid1->setColumnWidths(columnWidths);
    b.LayerGrid1->StringGrid1->setMinimumHeight(tableLeast);
    const layers::ModelCaptions caps = layers::captions(false);
    const auto caption = [&b](const QString& name, const layers::Caption& c) {
        QLabel* l = MakeLabel(b.GroupBox2, name, c.text);
        l->setToolTip(c.hint);
        return l;
    };
    b.lblHe1 = caption(QStringLiteral("lblHe1"), caps.he1);
    b.lblPe1 = caption(QStringLiteral("lblPe1"), caps.pe1);
    b.lblHe2 = caption(QStringLiteral("lblHe2"), caps.he2);
    b.lblPe2 = caption(QStringLiteral("lblPe2"), caps.pe2);
    b.lblPe1_Pe2 = caption(QStringLiteral("lblPe1_Pe2"), caps.pe1Pe2);
    b.lblSinhrPe1 = MakeLabel(b.GroupBox2, QStringLiteral("lblSinhrPe1"), QString());
    const auto field = [&b](const QString& name) { return MakeResultEdit(b.GroupBox2, name, QString(), 70); };
    b.EditHe1 = field(QStringLiteral("EditHe1"));
    b.EditPe1 = field(QStringLiteral("EditPe1"));
    b.EditHe2 = field(QStringLiteral("EditHe2"));
    b.EditPe2 = field(QStringLiteral("EditPe2"));
    b.EditPe1_Pe2 = field(QStringLiteral("EditPe1_Pe2"));
    b.model = new QGridLayout;
    b.model->addWidget(b.lblHe1, 0, 0);
    b.model->addWidget(b.EditHe1, 0, 1);
    b.model->addWidget(b.lblPe1, 0, 2);
    b.model->addWidget(b.EditPe1, 0, 3);
    b.model->addWidget(b.lblSinhrPe1, 0, 4);
    b.model->addWidget(b.lblPe1_Pe2, 0, 5);
    b.model->addWidget(b.EditPe1_Pe2, 0, 6);
    b.model->addWidget(b.lblHe2, 1, 0);
    b.model->addWidget(b.EditHe2, 1, 1);
    b.model->addWidget(b.lblPe2, 1, 2);
    b.model->addWidget(b.EditPe2, 1, 3);
    // Until the rows are joined, the column after the last field takes the spare width and keeps
    // the fields at the left.
    b.model->setColumnStretch(kSecondRowColumn - 1, 1);
    auto* layout = new QVBoxLayout(b.GroupBox2);
    // Extra height goes to the layer grid, since the model's rows have no stretch.
    layout->addWidget(b.LayerGrid1, 1);
    layout->addLayout(b.model);
    return b;
}

QList<std::function<bool()>> LayerModelBoxShorter(const LayerModelBox& box)
{
    // The struct is captured by value, so the caller's copy may go, but the widgets it points to
    // must outlive the steps.
    return {[box] { return joinModelRows(box); }, [box] { return box.LayerGrid1->askRowsHeld(); }};
}
