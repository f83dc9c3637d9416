// Both electrolytic forms give their product table and their load dialog's notes the room they
// need: no product column cut (a material beside a column of short numbers), and every line of
// the load dialog's notes in view while the screen leaves the dialog room for them (a note cut
// only where the dialog stands as tall as the screen's room and the other note's part has no
// band it could give).
#include "DbGrid.h"
#include "HakGorU.h"
#include "HakVertU.h"
#include "HakelFixture.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

template <class Form>
class HakelRoom : public HakelFixture<Form> {
protected:
    // A calculation saved, so that the load dialog has a row to show.
    void saveOne()
    {
        QString r;
        if constexpr (std::is_same_v<Form, THakVertF>) this->saveTwelveInRows(this->form->SpinNV, r);
        else this->saveTwelveInRows(this->form->SpinNe, r);
    }
};

using HakelRoomForms = ::testing::Types<THakGorF, THakVertF>;
TYPED_TEST_SUITE(HakelRoom, HakelRoomForms);

// The lines of `list` not wholly in its view.
QStringList hakelRoomCutLines(const QListWidget* list)
{
    QStringList cut;
    const QRect view = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i)
        if (!view.contains(list->visualItemRect(list->item(i)))) cut << list->item(i)->text();
    return cut;
}

}  // namespace

TYPED_TEST(HakelRoom, ProductColumnsShowTheirValuesWhole)
{
    DbGrid* grid = this->form->DBGridHak;
    for (QWidget* p = grid; p && p != this->form; p = p->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            pages->setCurrentWidget(p);
    QApplication::processEvents();
    ASSERT_TRUE(grid->isVisible());
    ASSERT_GT(grid->model()->rowCount(), 0);
    QStringList cut;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const int need = std::max(static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(c),
                                  grid->horizontalHeader()->sectionSizeHint(c));
        if (grid->columnWidth(c) < need)
            cut << QStringLiteral("%1 %2 < %3").arg(grid->model()->headerData(c, Qt::Horizontal).toString().trimmed())
                       .arg(grid->columnWidth(c))
                       .arg(need);
    }
    EXPECT_EQ(cut.join(QStringLiteral("; ")).toStdString(), "");
}

TYPED_TEST(HakelRoom, TheLoadDialogsNotesShowEveryLine)
{
    this->saveOne();
    QStringList cut;
    bool shown = false;
    testsupport::onNextModal([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        shown = true;
        QApplication::processEvents();
        auto* upper = dialog->findChild<QListWidget*>(QStringLiteral("lstPrim0"));
        auto* lower = dialog->findChild<QListWidget*>(QStringLiteral("lstPrim1"));
        ASSERT_TRUE(upper && lower);
        for (QListWidget* list : {upper, lower}) {
            EXPECT_GT(list->count(), 0) << list->objectName().toStdString();
            const QStringList lines = hakelRoomCutLines(list);
            if (lines.isEmpty()) continue;
            // Cut where no room is left: the dialog as tall as the screen gives, the other note
            // showing no band below its last line.
            const QListWidget* other = list == upper ? lower : upper;
            const int band = other->viewport()->height() - other->visualItemRect(other->item(other->count() - 1)).bottom();
            // The room is the screen's less the frame a desktop gives the dialog as it opens (the
            // usual title bar and borders, 40 px high, before it has drawn one).
            // A band under the other note counts where its part could give it: not at its least
            // height (the grids beside the note hold it there).
            QWidget* part = other->parentWidget();
            while (part && !qobject_cast<QSplitter*>(part->parentWidget())) part = part->parentWidget();
            const bool atLeast = part && part->height() <= part->minimumSizeHint().height() + 1;
            const bool noRoom =
                dialog->height() >= ScreenArea(dialog).height() - 40 && (band < other->sizeHintForRow(0) || atLeast);
            if (!noRoom)
                for (const QString& line : lines)
                    cut << QStringLiteral("%1 (dialog %2 px high, the screen %3): %4")
                               .arg(list->objectName())
                               .arg(dialog->height())
                               .arg(ScreenArea(dialog).height())
                               .arg(line);
        }
        if (const QString folder = qEnvironmentVariable("TOLMAR_SHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            dialog->grab().save(folder + u'/' + this->form->objectName() + QStringLiteral("-load.png"));
        }
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    this->form->ButtonFrame1btnLoadClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(cut.join(u'\n').toStdString(), "");
}
