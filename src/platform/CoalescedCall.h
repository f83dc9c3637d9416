#pragma once
// A call that a burst of requests runs once: each request starts the wait anew, and the call
// runs when the requests have stopped for that long. A picture that every key typed in a field
// redraws is drawn once for what was typed, not once per key; keys typed while it draws come
// in together after it and bring one draw more.
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class CoalescedCall : public QObject {
    Q_OBJECT
public:
    // Belongs to `owner` (its window is asked about it below).
    CoalescedCall(QObject* owner, int waitMs, std::function<void()> call);
    // (Re)starts the wait.
    void request();
    // Drops a call that waits.
    void cancel();
    bool pending() const { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> call_;
};

// Whether a coalesced call of `window` (or of anything in it) waits to run: what a user who has
// stopped typing waits for before the window shows what was typed.
bool CoalescedCallWaits(const QObject* window);
