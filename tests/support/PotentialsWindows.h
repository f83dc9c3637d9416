#pragma once
// The potentials window as the user opens it: from every registered form that has potentials,
// the form calculated and its "Потенциалы" button pressed.
#include "CalcForm.h"
#include "FormRegistry.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "TestSupport.h"
#include "ValidCase.h"

#include <QAbstractButton>
#include <QDialog>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// Runs `walk` on the potentials window of each registered form that has potentials (of those
// `which` takes, when given), while the window is up, and closes it after; a form that calculates
// no case or whose button opens no window fails the test.
inline void eachPotentialsWindow(msg::Recorder& rec, const std::function<void(const QString& form, TKartaFrm*)>& walk,
                                 const std::function<bool(const QString& form)>& which = {})
{
    for (const QString& text : app::registeredForms()) {
        if (which && !which(text)) continue;
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        QAbstractButton* button = form ? form->findChild<QAbstractButton*>(QStringLiteral("btnPotencial")) : nullptr;
        if (!button) continue;
        formactivation::windowActivated(form);
        EXPECT_TRUE(giveValidCase(form, rec)) << text.toStdString() << ": " << rec.texts().join(u'|').toStdString();
        if (button->isVisibleTo(form) && button->isEnabled()) {  // hidden on a form without potentials
            rec.clear();
            const bool shown = onModalOf<TKartaFrm>([button] { button->click(); }, [&](TKartaFrm* karta) {
                walk(text, karta);
                static_cast<QDialog*>(karta)->reject();
            });
            EXPECT_TRUE(shown) << text.toStdString() << ": no potentials window";
        }
        form->hide();
    }
}

}  // namespace testsupport
