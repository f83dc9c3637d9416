// "Выбор размеров заземлителя." as the corrosivity dialog opens it: every size of the
// construction reads whole, whatever the number of columns, so the user sees which are ticked.
#include "DlgFixture.h"
#include "SelRazUn.h"
#include "SizeText.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QListWidget>
#include <QSpinBox>
#include <QStyleOptionViewItem>

namespace {

using SizeChooser = ShippedData;

// The sizes whose cell is narrower than the item's check box and text need.
QStringList cutSizes(QListWidget* list)
{
    QStringList cut;
    for (int i = 0; i < list->count(); ++i) {
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.widget = list;
        option.font = list->font();
        const QModelIndex index = list->model()->index(i, 0);
        const int need = list->itemDelegate()->sizeHint(option, index).width();
        const int cell = list->gridSize().isValid() ? list->gridSize().width() : list->visualRect(index).width();
        if (cell < need) cut << list->item(i)->text();
    }
    return cut;
}

TEST_F(SizeChooser, EverySizeReadsWholeWhenTheDialogOpens)
{
    for (const QString& construct : {QStringLiteral("сталь угловая"), QStringLiteral("сталь круглая")}) {
        SCOPED_TRACE(construct.toStdString());
        const QStringList sizes = sizetext::sizesOf(construct);
        ASSERT_GT(sizes.size(), 3);
        TSelRazFm f;
        f.EditMaterial->setText(construct);
        f.setItems(sizes, {sizes[1]});
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(cutSizes(f.CheckListBox1), QStringList());
        EXPECT_EQ(f.checkedItems(), QStringList{sizes[1]});
        // Ten columns do not fit the width: the list scrolls instead of cutting the sizes.
        f.SpinKol->setValue(10);
        QApplication::processEvents();
        EXPECT_EQ(f.columnsCount(), 10);
        EXPECT_EQ(cutSizes(f.CheckListBox1), QStringList());
        f.SpinKol->setValue(1);
        QApplication::processEvents();
        EXPECT_EQ(cutSizes(f.CheckListBox1), QStringList());
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    }
}

}  // namespace
