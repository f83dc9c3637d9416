// Every table a window titles shows its columns by those titles once the window is open: a title
// given before the window bound its table would leave the user reading the database's field
// names ("Dlina", "KI") where the window's note explains "Длина, м" and "КИ".
#include "CalcForm.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "ShellWindows.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The columns of `window`'s grids headed by their field's name in the database.
QStringList gridTitlesLost(QWidget* window)
{
    QStringList out;
    for (DbGrid* grid : window->findChildren<DbGrid*>()) {
        const DbTable* t = grid->table();
        const QAbstractItemModel* m = grid->model();
        if (!t || !m) continue;
        for (int col = 0; col < m->columnCount(); ++col) {
            if (grid->isColumnHidden(col)) continue;
            const QString shown = m->headerData(col, Qt::Horizontal).toString();
            // A symbol the window chose as the title ("dH", "An") is its caption, not a leak.
            const QVector<dlg::Column> given = dlg::columns(grid);
            const bool chosen = std::any_of(given.begin(), given.end(), [&](const dlg::Column& c) {
                return c.title == shown && c.field.compare(shown, Qt::CaseInsensitive) == 0;
            });
            if (shown.size() > 1 && !chosen && t->fieldIndex(shown) >= 0)
                out << QStringLiteral("%1.%2: %3").arg(window->objectName(), grid->objectName(), shown);
        }
    }
    return out;
}

class GridTitlesWalk : public walk::FormsData {};

TEST_F(GridTitlesWalk, EveryOpenWindowShowsItsColumnTitles)
{
    QStringList lost;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        QApplication::processEvents();
        lost << gridTitlesLost(form);
        form->close();
    }
    walk::eachShellWindow({}, [&lost](QWidget* window) { lost << gridTitlesLost(window); });
    lost.removeDuplicates();
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " columns show their field's name:\n" << lost.join(u'\n').toStdString();
}

}  // namespace
