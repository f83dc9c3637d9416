/*
 * Builds a dialog with two grids, one above the other: the kinds of deepened electrodes, for
 * reading only, and the coefficients by length, which have a navigator for editing. The
 * constructor does all the work, taking both tables from the data module and leaving a grid
 * without columns when its table is absent. Notes under the grids explain what the length column
 * means for each kind.
 */
#include "Ugl_Ki_U.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "ReloadOnShow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TUgl_Ki_F* Ugl_Ki_F = nullptr;

TUgl_Ki_F::TUgl_Ki_F(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ugl_Ki_F"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Коэффициенты использования углубленных заземлителей."));
    resize(620, 520);
    // Either pointer may be null when there is no data module. The helpers are still called so
    // that the widgets exist, while the column setup below is skipped.
    DbTable* kinds = DataModule1 ? DataModule1->tblUglZazKi0 : nullptr;
    DbTable* coefs = DataModule1 ? DataModule1->tblUglZazKi1 : nullptr;

    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Типы углубленных заземлителей (только чтение)."), this));
    DBGrid1 = dlg::grid(this, QStringLiteral("DBGrid1"), kinds);
    if (kinds) {
        // The lock sits on this grid's model, not on the table, so it restricts what is done
        // through this view. It needs the model, hence its place inside the null test.
        DBGrid1->tableModel()->setReadOnly(true);
        // The kinds' names take the grid's width, not 560 px of it, and read whole: the window
        // grows for them where the screen has the room.
        dlg::Column kind = dlg::col(QStringLiteral("Tip"), QStringLiteral("Тип углубленного заземлителя."), 560, true);
        kind.fillsRoom = true;
        // QWIDGETSIZE_MAX is Qt's upper limit for a widget's size, so as a least width it stands
        // for "as much as there is" and not for a real pixel count.
        kind.leastWidth = QWIDGETSIZE_MAX;
        dlg::setColumns(DBGrid1, {kind});
    }
    top->addWidget(DBGrid1, 1);
    top->addWidget(new QLabel(QStringLiteral("Коэффициенты использования."), this));
    DBNavigator1 = dlg::navigator(this, QStringLiteral("DBNavigator1"), coefs);
    top->addWidget(DBNavigator1);
    DBGrid2 = dlg::grid(this, QStringLiteral("DBGrid2"), coefs);
    if (coefs)
        dlg::setColumns(DBGrid2, {dlg::col(QStringLiteral("L"), QStringLiteral("L1, м")),
                                  dlg::col(QStringLiteral("Ki"), QStringLiteral("Kи")),
                                  dlg::col(QStringLiteral("Kf"), QStringLiteral("Kф"))});
    // The same stretch factor as the upper grid has, so the two share spare height equally when
    // the window grows.
    top->addWidget(DBGrid2, 1);
    top->addWidget(dlg::noteBox(this,
                                {QStringLiteral("L1, м (в зависимости от типа заземлителя):"),
                                 QStringLiteral("- длина кольцевого заземлителя, м."),
                                 QStringLiteral("- длина луча для 1-лучевого заземлителя, м;"),
                                 QStringLiteral("- длина меньшего луча для 2-лучевого заземлителя, м;"),
                                 QStringLiteral("- длина стороны квадрата для квадратного контура, м;"),
                                 QStringLiteral("- длина меньшей стороны для прямоугольного контура, м;"),
                                 QStringLiteral("Ки - коэффициент использования углубленного заземлителя."),
                                 QStringLiteral("Кф - коэффициент использования фундамента.")},
                                QStringLiteral(" Примечания ")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = dlg::button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"));
    Button2 = dlg::button(this, QStringLiteral("Button2"), QStringLiteral("Справка..."));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    help::bind(this, 903, Button2);
}

// Shows the topic that help::bind ties to Button2 in the constructor; change both numbers
// together.
void TUgl_Ki_F::Button2Click() { help::showContext(903); }
