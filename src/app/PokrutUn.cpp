/*
 * Builds the dialog that edits the protective coatings: a grid of kinds above, a grid of their
 * parameters below, each with a navigator on the same table as its grid. Both tables come from
 * DataModule2, and the widgets write through them, so the dialog holds no data of its own. Without
 * the data module it still opens, with its grids unbound.
 */
#include "PokrutUn.h"

#include "DataUnit1.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "ReloadOnShow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPokrutFm* PokrutFm = nullptr;

TPokrutFm::TPokrutFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PokrutFm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Защитные покрытия."));
    resize(640, 560);
    // Either pointer may be null. The navigators and grids are then created without a table, and
    // the column setup, which names fields of the table, is skipped.
    DbTable* kinds = DataModule2 ? DataModule2->tblPokrutie0 : nullptr;
    DbTable* variants = DataModule2 ? DataModule2->tblPokrutie1 : nullptr;

    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Виды защитных покрытий."), this));
    DBNavigator1 = dlg::navigator(this, QStringLiteral("DBNavigator1"), kinds);
    top->addWidget(DBNavigator1);
    DBGrid1 = dlg::grid(this, QStringLiteral("DBGrid1"), kinds);
    if (kinds) dlg::setColumns(DBGrid1, {dlg::col(QStringLiteral("Vid"), QStringLiteral("Вид защитного покрытия"), 560)});
    top->addWidget(DBGrid1, 1);

    top->addWidget(new QLabel(QStringLiteral("Параметры защитных покрытий."), this));
    DBNavigator2 = dlg::navigator(this, QStringLiteral("DBNavigator2"), variants);
    top->addWidget(DBNavigator2);
    DBGrid2 = dlg::grid(this, QStringLiteral("DBGrid2"), variants);
    if (variants) {
        // Built apart from the other columns because it needs a pick list, which is set on the
        // column before it is handed to the grid.
        dlg::Column sreda = dlg::col(QStringLiteral("Sreda"), QStringLiteral("Среда"), 160);
        sreda.pickList = QStringList{QStringLiteral("слабоагрессивная"), QStringLiteral("среднеагрессивная"),
                                     QStringLiteral("сильноагрессивная")};
        dlg::setColumns(DBGrid2, {dlg::col(QStringLiteral("Tol"), QStringLiteral("Толщина, мм")),
                                  dlg::col(QStringLiteral("Sloev"), QStringLiteral("Слоев, шт.")),
                                  dlg::col(QStringLiteral("Var"), QStringLiteral("Вариант")),
                                  dlg::col(QStringLiteral("Ri"), QStringLiteral("Rи, Ом м2")), sreda});
    }
    // The same stretch factor as the upper grid's, so the two share the spare height equally while
    // labels, navigators and the note keep theirs.
    top->addWidget(DBGrid2, 1);
    top->addWidget(dlg::noteBox(this, {QStringLiteral("Толщина, мм - толщина защитного покрытия, мм."),
                                       QStringLiteral("Слоев, шт. - количество слоев защитного покрытия, шт."),
                                       QStringLiteral("Вариант - вариант антикоррозионной защиты поверхности."),
                                       QStringLiteral("Rи, Ом м2 - электрическое сопротивление покрытия, Ом м2."),
                                       QStringLiteral("Среда - среда рекомендованного применения покрытия.")}));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = dlg::button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"));
    Button2 = dlg::button(this, QStringLiteral("Button2"), QStringLiteral("Справка..."));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &TPokrutFm::Button1Click);
    // Button2 gets its help topic through this binding, not through a connection to Button2Click.
    // The topic number stands in both places and has to be changed in both.
    help::bind(this, 133, Button2);
}

// Closing goes through accept(), so exec() returns Accepted; the dialog offers no separate cancel
// button.
void TPokrutFm::Button1Click() { accept(); }

void TPokrutFm::Button2Click() { help::showContext(133); }
