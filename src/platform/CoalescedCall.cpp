/*
 * Delays a call with one restartable timer; the owner's object tree is how waiting calls are
 * found.
 */
#include "CoalescedCall.h"

#include <algorithm>

CoalescedCall::CoalescedCall(QObject* owner, int waitMs, std::function<void()> call)
    : QObject(owner), call_(std::move(call))
{
    timer_.setSingleShot(true);
    timer_.setInterval(waitMs);
    connect(&timer_, &QTimer::timeout, this, [this] { call_(); });
}

// With a 300 ms wait, requests at 0 and 200 ms give one call at about 500.
void CoalescedCall::request() { timer_.start(); }

void CoalescedCall::cancel() { timer_.stop(); }

bool CoalescedCallWaits(const QObject* window)
{
    const QList<CoalescedCall*> calls = window->findChildren<CoalescedCall*>();
    return std::any_of(calls.begin(), calls.end(), [](const CoalescedCall* c) { return c->pending(); });
}
