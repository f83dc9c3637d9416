#include "CoalescedCall.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void waitForCalls(const QWidget& window)
{
    while (CoalescedCallWaits(&window)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

// Keys typed while the call runs (a large plan drawing) come in after it, together: one call more.
TEST(CoalescedCall, ABurstRunsItOnceAndRequestsWhileItRunsOnceMore)
{
    QWidget window;
    auto* field = new QWidget(&window);
    int calls = 0;
    CoalescedCall* call = nullptr;
    call = new CoalescedCall(field, 10, [&] {
        if (++calls == 1)
            for (int key = 0; key < 3; ++key) call->request();
    });
    EXPECT_FALSE(CoalescedCallWaits(&window));
    for (int key = 0; key < 5; ++key) call->request();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(CoalescedCallWaits(&window));
    waitForCalls(window);
    EXPECT_EQ(calls, 2);

    call->request();
    call->cancel();
    EXPECT_FALSE(CoalescedCallWaits(&window));
    QTest::qWait(30);
    EXPECT_EQ(calls, 2);
}
