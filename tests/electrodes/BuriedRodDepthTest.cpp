// The depth of the two rods buried in homogeneous soil: a number not above 0, a negative one
// included, gets the form's own words, and the calculation shows no result.
#include "DVertUn.h"
#include "DVertUn1.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "RegistryFixture.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using BuriedRodDepth = RegistryFixture;

// Both forms go through the same steps with their own wording. The value -0,1 uses the decimal
// comma and shows that a fraction just below zero is refused as firmly as -5.
TEST_F(BuriedRodDepth, DepthsNotAboveZeroGetTheFormsOwnMessage)
{
    const QString deep = "Значение глубины заложения должно быть больше 0.";
    const QString top = "Значение расстояния от поверхности земли должно быть больше 0.";
    struct Case {
        const char* className;
        const char* depth;
        QString message;
    };
    const Case cases[] = {
        {"TDVertFm", "-5", deep},  {"TDVertFm", "-0,1", deep}, {"TDVertFm", "0", deep},
        {"TDVertFm1", "-5", top},  {"TDVertFm1", "-0,1", top}, {"TDVertFm1", "0", top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.depth);
        auto* form = qobject_cast<TCalcForm*>(app::formByClass(QString::fromLatin1(c.className)));
        ASSERT_TRUE(form);
        form->show();
        formactivation::windowActivated(form);
        auto* depth = form->findChild<QLineEdit*>("EditGlub");
        ASSERT_TRUE(depth);
        // A valid depth is calculated first, so the empty result field at the end proves that the
        // refused calculation cleared an existing result.
        depth->setText("1");
        form->Calculate(true);
        ASSERT_FALSE(form->resultField()->text().isEmpty()) << rec.texts().join("|").toStdString();

        // Drops what the first calculation may have reported, so the list must hold exactly the
        // one expected message.
        rec.clear();
        depth->setText(QString::fromUtf8(c.depth));
        form->Calculate(true);
        EXPECT_EQ(rec.texts(), QStringList{c.message});
        EXPECT_TRUE(form->resultField()->text().isEmpty());
        // The focus has to return to the depth field, where the user corrects the value.
        EXPECT_EQ(form->focusWidget(), depth);
        form->hide();
    }
}

}  // namespace
