// The dialog that loads a saved calculation, as every registered form opens it: the saved names
// read whole where it has the room (the name column takes the width the other columns leave), and
// it opens at one size for its caller every time, whichever forms opened it before.
#include "WindowWalk.h"
#include "FormsWalkFixture.h"

#include "AllForms.h"
#include "CalcForm.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "TestSupport.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class LoadDialogWalk : public walk::FormsWalk {};

// Two names a user gives, one long: each reads whole in a dialog of the room.
const QStringList kLoadWalkNames{QStringLiteral("Сложный заземлитель в двухслойной земле у подстанции 110 кВ"),
                                 QStringLiteral("Горизонтальная сетка в двухслойной земле, вариант 2")};

struct LoadDialogSeen {
    QStringList cut;  // names shown cut while the table had the room for them
    QString dialog;
    QSize size;
    QStringList wrapped;  // the labels wrapped to fit, with their lines
};

// The visible labels of the dialog that were wrapped to fit its room.
QStringList loadWalkWrappedLabels(QDialog* dialog)
{
    QStringList wrapped;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible() && label->property("wrappedToFit").toBool())
            wrapped << QStringLiteral("\"%1\" in %2 lines").arg(label->text()).arg(label->property("wrapLines").toInt());
    wrapped.sort();
    return wrapped;
}

// The names of the dialog's table of saved calculations that read cut while the columns beside
// leave their column the room to show them.
QStringList loadWalkCutNames(QDialog* dialog)
{
    QStringList cut;
    for (QTableView* table : dialog->findChildren<QTableView*>()) {
        QAbstractItemModel* model = table->model();
        if (!table->isVisible() || !model) continue;
        int column = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!table->isColumnHidden(c) && model->headerData(c, Qt::Horizontal).toString() == u"Наименование") column = c;
        if (column < 0) continue;
        int others = 0;
        for (int c = 0; c < model->columnCount(); ++c)
            if (c != column && !table->isColumnHidden(c)) others += table->columnWidth(c);
        const int room = table->viewport()->width() - others;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex cell = model->index(r, column);
            const QString name = cell.data().toString();
            const int need = table->sizeHintForIndex(cell).width();  // as the table draws it
            if (need > table->columnWidth(column) && need <= room)
                cut << QStringLiteral("\"%1\" needs %2 px, its column has %3 of %4")
                           .arg(name).arg(need).arg(table->columnWidth(column)).arg(room);
        }
    }
    return cut;
}

LoadDialogSeen openLoadDialog(TCalcForm* form)
{
    LoadDialogSeen seen;
    testsupport::onNextModal([&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        walk::settle(dialog);
        seen.dialog = dialog->windowTitle();
        seen.cut = loadWalkCutNames(dialog);
        seen.size = dialog->size();
        seen.wrapped = loadWalkWrappedLabels(dialog);
        dialog->reject();
    });
    form->ButtonFrame1->btnLoad->click();
    return seen;
}

// Each form saves two names (one long) and opens its load dialog; then, after every form opened
// it once, each opens it again (in the reverse order, so that other callers came between).
TEST_F(LoadDialogWalk, TheSavedNamesReadWholeAtOneSize)
{
    QStringList callers;
    QHash<QString, LoadDialogSeen> first;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        SCOPED_TRACE(form->objectName().toStdString());
        formactivation::windowActivated(form);
        msg::Recorder rec;
        if (!testsupport::giveValidCase(form, rec) || !form->ButtonFrame1->btnSave->isEnabled() ||
            !form->ButtonFrame1->btnLoad->isVisible()) {
            form->close();
            continue;
        }
        for (const QString& name : kLoadWalkNames) {
            rec.queueInput(name);
            form->ButtonFrame1->btnSave->click();
        }
        ASSERT_TRUE(form->ButtonFrame1->btnLoad->isEnabled()) << rec.texts().join(u'|').toStdString();
        const LoadDialogSeen seen = openLoadDialog(form);
        callers << text;
        first.insert(text, seen);
        EXPECT_TRUE(seen.cut.isEmpty()) << seen.dialog.toStdString() << ": " << seen.cut.join(u'\n').toStdString();
        form->close();
    }
    EXPECT_GT(callers.size(), 40);

    for (auto text = callers.crbegin(); text != callers.crend(); ++text) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(*text));
        ASSERT_TRUE(form);
        SCOPED_TRACE(form->objectName().toStdString());
        formactivation::windowActivated(form);
        const LoadDialogSeen& before = first[*text];
        const LoadDialogSeen again = openLoadDialog(form);
        EXPECT_EQ(again.size, before.size) << again.dialog.toStdString() << " opened again at " << again.size.width()
                                           << "x" << again.size.height() << ", first at " << before.size.width() << "x"
                                           << before.size.height();
        EXPECT_EQ(again.wrapped, before.wrapped) << again.dialog.toStdString() << " opened again with its labels wrapped: "
                                                 << again.wrapped.join(u'|').toStdString() << "; first: "
                                                 << before.wrapped.join(u'|').toStdString();
        form->close();
    }
}

}  // namespace
