// Inputs the checks once let through to an impossible resistance: the rod forms refuse them with
// a message, show and save nothing, and calculate again once the inputs are set back.
#include "DGlubUnt.h"
#include "DVertUn.h"
#include "DVertUn1.h"
#include "RegistryFixture.h"
#include "FormRegistry.h"
#include "KitData.h"
#include "LayerFill.h"
#include "Messages.h"
#include "NumText.h"
#include "TestEntry.h"
#include "TestSupport.h"
#include "UVert2Un.h"
#include "UVertUn.h"
#include "Vert2_1U.h"
#include "Vert2_2U.h"
#include "VertNUn.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ResultGuard = RegistryFixture;

// Common start of the message for a calculated resistance that is not above 0; the cases append
// the reason to it.
const QString Inapplicable = "Ошибка. При заданных значениях расчетная формула неприменима: ";

// Gives null when the form is of another class, and the setters below use the result at once, so
// the class name and the type in a case must match.
template <class Form>
Form* as(TCalcForm* f)
{
    return qobject_cast<Form*>(f);
}

TEST_F(ResultGuard, ImpossibleResistancesAreRefusedAndTheFormRecovers)
{
    // One bad input: `className` finds the form, `set` spoils its fields and `message` is the
    // complete text expected, not a part of it.
    struct Case {
        const char* className;
        std::function<void(TCalcForm*)> set;
        QString message;
    };
    // 1e308 still parses as a finite double, whose maximum is about 1.8e308, but multiplied by a
    // ρ0 of 100 it overflows. That is why a check for "a positive number" is not enough and an
    // upper limit of 1000000 is expected.
    const QList<Case> cases{
        // Numbers beyond any earthing input: ρ = ρ0·K, L and the depth overflowed to INF or NAN.
        {"TUVertFm", [](TCalcForm* f) { as<TUVertFm>(f)->pFrame->EditPKV->setText("1e308"); },
         "Значение коэффициента поправки должно быть не больше 1000000."},
        {"TDVertFm", [](TCalcForm* f) { as<TDVertFm>(f)->EditDlina->setText("1e308"); },
         "Значение длины заземлителя должно быть не больше 1000000."},
        {"TDVertFm1", [](TCalcForm* f) { as<TDVertFm1>(f)->EditGlub->setText("1e308"); },
         "Значение расстояния от поверхности земли должно быть не больше 1000000."},
        {"TUVert2Fm", [](TCalcForm* f) { as<TUVert2Fm>(f)->pFrame->EditPKV->setText("1e308"); },
         "Значение коэффициента поправки верхнего слоя должно быть не больше 1000000."},
        {"TVert2_1F", [](TCalcForm* f) { as<TVert2_1F>(f)->EditDlina->setText("1e308"); },
         "Значение длины заземлителя должно быть не больше 1000000."},
        // A rod 5 m long 50 m deep: the buried-rod sum falls below 0 (−2,47 and −1,24 Ом).
        {"TDVertFm1",
         [](TCalcForm* f) {
             // Both sizes are set so that the case does not depend on the length the form starts
             // with.
             as<TDVertFm1>(f)->EditDlina->setText("5");
             as<TDVertFm1>(f)->EditGlub->setText("50");
         },
         Inapplicable + "сопротивление растеканию получается не больше нуля. Проверьте исходные данные."},
        {"TVert2_2F",
         [](TCalcForm* f) {
             as<TVert2_2F>(f)->EditDlina->setText("5");
             as<TVert2_2F>(f)->EditGlub->setText("50");
         },
         Inapplicable + "сопротивление растеканию получается не больше нуля. Проверьте исходные данные."},
        // The deep electrode: a huge length once thickened the last layer to INF for good, and a
        // negative depth gave a result; the buried forms refuse it, each with its own words.
        {"TDGlubFrm", [](TCalcForm* f) { as<TDGlubFrm>(f)->EditDlina->setText("1e308"); },
         "Значение длины заземлителя должно быть не больше 1000000."},
        {"TDGlubFrm", [](TCalcForm* f) { as<TDGlubFrm>(f)->EditGlub->setText("-5"); },
         "Ошибка. Расстояние от поверхности земли до заземлителя не может быть отрицательным."},
        {"TVertNFrm", [](TCalcForm* f) { as<TVertNFrm>(f)->EditGlub->setText("-5"); },
         "Ошибка. Расстояние от поверхности земли до заземлителя не может быть отрицательным."},
        {"TDVertFm", [](TCalcForm* f) { as<TDVertFm>(f)->EditGlub->setText("-5"); },
         "Значение глубины заложения должно быть больше 0."},
    };
    for (const Case& c : cases) {
        // Several classes appear twice in the list, so the trace carries the message too, to tell
        // their cases apart.
        SCOPED_TRACE(std::string(c.className) + ": " + c.message.toStdString());
        auto* form = qobject_cast<TCalcForm*>(app::formByClass(QString::fromLatin1(c.className)));
        ASSERT_TRUE(form);
        form->show();
        formactivation::windowActivated(form);
        // The layers are filled before the snapshot below, so that they belong to the state
        // restored later.
        testsupport::giveTwoLayers(form);
        QList<QPair<QLineEdit*, QString>> kept;
        // The search is recursive, so fields inside the soil frames, such as EditPKV, are kept
        // too. The pointers hold only until the forms are destroyed at the end of the pass.
        for (QLineEdit* e : form->findChildren<QLineEdit*>()) kept.append({e, e->text()});
        form->Calculate(true);
        const QString before = form->resultField()->text();
        // An empty starting result would make the final comparison pass with nothing calculated,
        // so the test stops here instead.
        ASSERT_FALSE(before.isEmpty()) << rec.texts().join("|").toStdString();

        rec.clear();
        c.set(form);
        form->Calculate(true);
        // Comparing the whole list also rules out a second message after the first.
        EXPECT_EQ(rec.texts(), QStringList{c.message});
        EXPECT_EQ(form->resultField()->text(), "");
        EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
        EXPECT_FALSE(form->ButtonFrame1->btnReport->isEnabled());
        // A table cell may have no item, hence the null check; forms without a table skip the
        // loops.
        for (QTableWidget* t : form->findChildren<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r)
                for (int col = 0; col < t->columnCount(); ++col)
                    if (t->item(r, col)) {
                        EXPECT_FALSE(t->item(r, col)->text().contains("INF")) << r << "," << col;
                    }

        // Read-only fields are not written back, so whatever they show afterwards has to come from
        // the form itself and not from the snapshot.
        for (const auto& [edit, text] : kept)
            if (!edit->isReadOnly()) edit->setText(text);
        rec.clear();
        form->Calculate(true);
        // The same text as before the bad input shows that no spoiled value, such as an infinite
        // layer thickness, stayed in the form.
        EXPECT_EQ(form->resultField()->text(), before);
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        // The next case may use the same class, as the two for TDGlubFrm do, and must not inherit
        // this form's state.
        app::destroyForms();
    }
}

}  // namespace
