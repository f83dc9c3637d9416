// The electrode's own potential in the potentials window is Iз·R of the form that opened it:
// opened as the user opens it from every form that has potentials, and, on a form of two-layer
// soil, with the upper layer from half the rod's length to twice it (the rod at the surface of
// ρ1 300 over ρ2 40, H 3, L 5 showed Uз 5 901 V at 100 A where the form's R of 18,92 Ом gives
// 1 892 V).
#include "FormsWalkFixture.h"

#include "CalcForm.h"
#include "FormRegistry.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "TestSupport.h"
#include "ValidCase.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <iostream>

namespace {

class PotentialOwnWalk : public walk::FormsData {
protected:
    struct Reading {
        bool shown = false;
        double uz = 0, iz = 0, rz = 0, h = 0, l = 0;
    };

    // The window opened from the form as it stands, its fields read.
    static Reading open(QAbstractButton* button)
    {
        Reading r;
        r.shown = testsupport::onModalOf<TKartaFrm>([button] { button->click(); }, [&](TKartaFrm* karta) {
            r.uz = num::parseOr(karta->EditFz_->text(), 0);
            r.iz = num::parseOr(karta->EditIz_->text(), 0);
            r.rz = num::parseOr(karta->EditRz_->text(), 0);
            r.h = karta->EditH_->isEnabled() ? num::parseOr(karta->EditH_->text(), 0) : 0;
            r.l = num::parseOr(karta->EditL_->text(), 0);
            static_cast<QDialog*>(karta)->reject();
        });
        return r;
    }

    msg::Recorder rec;
};

TEST_F(PotentialOwnWalk, ElectrodePotentialIsCurrentTimesTheFormsResistance)
{
    int forms = 0, cases = 0, off = 0;
    double worst = 0;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        QAbstractButton* button = form ? form->findChild<QAbstractButton*>(QStringLiteral("btnPotencial")) : nullptr;
        if (!button) continue;
        formactivation::windowActivated(form);
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << text.toStdString() << ": " << rec.texts().join(u'|').toStdString();
        if (!button->isVisibleTo(form) || !button->isEnabled()) {
            form->hide();
            continue;
        }
        ++forms;
        const Reading first = open(button);
        ASSERT_TRUE(first.shown) << text.toStdString() << ": no potentials window";
        // the upper layer around the rod's length, where the form takes it as typed
        std::vector<double> layers{0};
        auto* editH = form->findChild<QLineEdit*>(QStringLiteral("EditH"));
        if (first.h > 0 && editH && editH->isEnabled() && !editH->isReadOnly())
            for (double share : {0.5, 0.8, 0.95, 1.0, 1.05, 1.25, 2.0}) layers.push_back(num::round(first.l * share, 2));
        for (double h : layers) {
            if (h > 0) {
                editH->setText(num::general(h));
                if (!testsupport::calculatesShowingR(form, rec)) continue;  // a depth the form refuses
            }
            const Reading r = h > 0 ? open(button) : first;
            ++cases;
            const double expected = r.iz * r.rz;
            const double ratio = expected > 0 ? r.uz / expected : 0;
            // The forms' methods differ by up to 6 % among themselves: the potential at the rod's
            // middle against its average along the rod.
            const bool agrees = std::abs(ratio - 1) <= 0.07;
            worst = std::max(worst, std::abs(ratio - 1));
            off += !agrees;
            EXPECT_TRUE(agrees) << text.toStdString() << (h > 0 ? " / H " + std::to_string(h) : std::string()) << ": Uз "
                                << r.uz << " against Iз·R " << expected << " (" << r.iz << " × " << r.rz << ")";
        }
        form->hide();
    }
    EXPECT_GT(forms, 0);
    std::cout << "[ own      ] potentials opened from " << forms << " forms, " << cases << " cases: " << off
              <<  " with Uз more than 7 % from Iз·R, the farthest " << worst * 100 << " %\n";
}

}  // namespace

namespace {

// The one potentials window, opened from one form and then from another, stands on the form
// that opened it each time and comes up with the keys (from the parallel strips, after another
// form, the main window kept them in 2 of 3 openings).
TEST_F(PotentialOwnWalk, OpensOwnedByTheFormThatOpensIt)
{
    const QStringList texts{QStringLiteral("Вертикальный заземлитель у поверхности земли..."),
                            QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды..."),
                            QStringLiteral("Вертикальный заземлитель у поверхности земли...")};
    int openings = 0;
    for (const QString& text : texts) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        ASSERT_NE(form, nullptr) << text.toStdString();
        form->show();
        formactivation::windowActivated(form);
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << text.toStdString();
        auto* button = form->findChild<QAbstractButton*>(QStringLiteral("btnPotencial"));
        ASSERT_NE(button, nullptr) << text.toStdString();
        const bool shown = testsupport::onModalOf<TKartaFrm>([button] { button->click(); }, [&](TKartaFrm* karta) {
            ++openings;
            EXPECT_EQ(karta->parentWidget(), form) << text.toStdString();
            EXPECT_EQ(karta->windowHandle()->transientParent(), form->windowHandle()) << text.toStdString();
            EXPECT_TRUE(QTest::qWaitForWindowActive(karta)) << text.toStdString() << ": opened without the keys";
            static_cast<QDialog*>(karta)->reject();
        });
        EXPECT_TRUE(shown) << text.toStdString();
        form->hide();
    }
    EXPECT_EQ(openings, 3);
}

}  // namespace
