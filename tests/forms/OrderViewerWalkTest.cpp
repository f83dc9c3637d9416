// Every registered form that shows a calculation order once calculated lets the user open it:
// "Просмотр порядка расчета" enabled, and the viewer holding the form's order line for line (the
// forms on the two-layer-model base left the button disabled beside an order of 140 lines).
#include "MemoUnit.h"
#include "RegisteredFormWalk.h"
#include "TestSupport.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class OrderViewerWalk : public RegisteredFormWalk {};

// The form's order: a read-only text box of the form that holds text with the result and none
// once the result is cleared (a fixed description beside the inputs is no order).
QPlainTextEdit* orderViewerWalkOrder(TCalcForm* form)
{
    QList<QPlainTextEdit*> filled;
    for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>())
        if (memo->window() == form && memo->isReadOnly() && !memo->toPlainText().isEmpty()) filled << memo;
    form->ClearResult();
    QPlainTextEdit* order = nullptr;
    for (QPlainTextEdit* memo : filled)
        if (memo->toPlainText().isEmpty()) order = memo;
    return order;
}

TEST_P(OrderViewerWalk, AnOrderShownOpensInTheViewerLineForLine)
{
    ASSERT_TRUE(testsupport::calculateValidCase(form)) << rec.texts().join("|").toStdString();
    QPlainTextEdit* order = orderViewerWalkOrder(form);
    if (!order) GTEST_SKIP() << "no calculation order on the form";
    ASSERT_TRUE(calculated()) << rec.texts().join("|").toStdString();
    const QStringList lines = order->toPlainText().split(u'\n');
    ASSERT_FALSE(order->toPlainText().isEmpty()) << "the order stays empty after \"Расчет\"";
    QToolButton* button = form->ButtonFrame1->btnMemo;
    ASSERT_TRUE(button->isEnabled()) << "\"Просмотр порядка расчета\" disabled beside an order of " << lines.size() << " lines";
    QStringList viewed;
    const bool shown = testsupport::onModalOf<TMemoForm>([button] { button->click(); },
                                                         [&viewed](TMemoForm* viewer) {
                                                             viewed = viewer->lines();
                                                             viewer->close();
                                                         });
    ASSERT_TRUE(shown) << "no viewer";
    EXPECT_EQ(viewed, lines);
}

INSTANTIATE_TEST_SUITE_P(Registered, OrderViewerWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
