// A size typed into the reference table of a foundation form (the catalogue of foundations, the
// stands of the two-layer and of the multi-layer foundations) and left by Tab stays an edit until
// it is saved; Escape closes the form without a word and stores it, the form opened again shows
// the stored value with nothing left to post or cancel. A size typed and not stored takes no part in the form's checks.
#include "CalcForm.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "Messages.h"
#include "StructureForms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct CatalogueCase {
    const char* form;   // the form's class
    const char* table;  // the SQL table of its reference grid DBGrid2
    const char* field;  // the size typed
};

void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.form << ' ' << c.table << '.' << c.field; }

class FundTableEdit : public ::testing::TestWithParam<CatalogueCase> {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        structures::registerForms();
    }
    void TearDown() override { testsupport::FormData::close(); }

    TCalcForm* open()
    {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(app::calcFormByClass(GetParam().form)->listText()));
        if (!form) return nullptr;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        formactivation::windowActivated(form);
        return form;
    }

    testsupport::FormData data;
    msg::Recorder rec;
};

TEST_P(FundTableEdit, TabKeepsTheSizeInEditAndTheFormsCloseStoresIt)
{
    const CatalogueCase& c = GetParam();
    TCalcForm* form = open();
    ASSERT_TRUE(form);
    auto* grid = form->findChild<DbGrid*>(QStringLiteral("DBGrid2"));
    ASSERT_TRUE(grid && grid->table());
    DbTable* t = grid->table();
    const qint64 kod = t->asInteger(QStringLiteral("Kod"));
    const int column = grid->tableModel()->columnOfField(t->fieldIndex(c.field));
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(t->currentDisplayRow(), column));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "7,5");
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(t->state(), DbState::Edit);  // an edit until it is saved: ✔ and ✖ offered
    const QString stored = QStringLiteral("SELECT %1 FROM %2 WHERE Kod = ?").arg(QString::fromLatin1(c.field), QString::fromLatin1(c.table));
    EXPECT_NE(db::scalar(stored, {kod}).toDouble(), 7.5);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join(u'|').toStdString();
    EXPECT_EQ(db::scalar(stored, {kod}).toDouble(), 7.5);

    ASSERT_EQ(open(), form);
    ASSERT_EQ(grid->table(), t);
    auto* navigator = form->findChild<DbNavigator*>(QStringLiteral("DBNavigator2"));
    ASSERT_TRUE(navigator);
    EXPECT_FALSE(navigator->button(DbNavigator::Post)->isEnabled());
    EXPECT_FALSE(navigator->button(DbNavigator::Cancel)->isEnabled());
    EXPECT_EQ(t->state(), DbState::Browse);
    ASSERT_TRUE(t->locate(QStringLiteral("Kod"), kod));
    EXPECT_EQ(grid->model()->index(t->currentDisplayRow(), column).data().toString(), QStringLiteral("7,5"));
}

INSTANTIATE_TEST_SUITE_P(Catalogues, FundTableEdit,
                         ::testing::Values(CatalogueCase{"TFundForm", "sb_fund", "DlinaSt"},
                                           CatalogueCase{"TFundFrm2", "sv_fund1", "Dlina"},
                                           CatalogueCase{"TFundSvNF", "sv_fund1", "Dlina"}),
                         [](const ::testing::TestParamInfo<CatalogueCase>& info) { return std::string(info.param.form); });

}  // namespace
