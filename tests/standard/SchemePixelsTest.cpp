// The three scheme views of every standard device form, pixel for pixel: a row, rows and each
// contour shape, whole and broken, against the checksums of the pictures as they are drawn
// (SchemePixels.txt beside this file).
// A change of the drawing routines that moves a single pixel of any of them shows here.
#include "FieldChecks.h"
#include "FormFixture.h"
#include "ImageChecksum.h"
#include "LayerGridPair.h"
#include "SelKontU.h"
#include "StanNapNU.h"
#include "StandNUn.h"
#include "StandUnD.h"
#include "StandUnt.h"
#include "StandardForms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <type_traits>


namespace {

// Sets up each of five device forms for every scheme of a table, draws its views and compares
// their checksum with the pinned one. The test adds the soils, loads the pins and checks the font,
// then hands the entries one by one to render(), which works the form's widgets before it draws.
// One form serves all entries of its type, so what an entry needs must be set in render() and not
// left over from the entry before.
struct SchemePixelsCase {
    const char* name;
    int nv;
    const char* s;
    const char* layout;
    QStringList contour;  // the picker's answer: the shape and the interval counts of the sides
};

const std::vector<SchemePixelsCase>& schemePixelsCases()
{
    // The names are part of the keys in the pin file, so a renamed entry loses its checksum.
    // Broken entries are long through the spacing: eight rods 9 apart span 63, the plain row of
    // five 3 apart spans 12.
    static const std::vector<SchemePixelsCase> cases{
        {"row", 5, "3", "ряд", {}},
        {"row of two, broken", 2, "30", "ряд", {}},
        {"row broken", 8, "9", "ряд", {}},
        {"rows", 12, "3", "ряды", {}},
        {"rows broken", 12, "25", "ряды", {}},
        {"rectangle", 9, "3", "контур", {"прямоугольник", "3", "2", "0", "0"}},
        {"rectangle of two", 4, "3", "контур", {"прямоугольник", "1", "1", "0", "0"}},
        {"triangle", 9, "3", "контур", {"треугольник", "3", "0", "0", "0"}},
        {"triangle of two", 3, "3", "контур", {"треугольник", "1", "0", "0", "0"}},
        {"triangle of three", 6, "3", "контур", {"треугольник", "2", "0", "0", "0"}},
        {"trapezium", 9, "3", "контур", {"трапеция", "4", "2", "2", "0"}},
        {"trapezium small", 5, "3", "контур", {"трапеция", "2", "1", "1", "0"}},
        {"pentagon", 9, "3", "контур", {"пятиугольник", "3", "2", "0", "0"}},
        {"pentagon small", 5, "3", "контур", {"пятиугольник", "1", "1", "0", "0"}},
        {"hexagon", 9, "3", "контур", {"шестиугольник", "3", "4", "1", "2"}},
        {"hexagon small", 6, "3", "контур", {"шестиугольник", "1", "3", "2", "2"}},
        {"rectangle broken", 9, "30", "контур", {"прямоугольник", "3", "2", "0", "0"}},
        {"triangle broken", 9, "30", "контур", {"треугольник", "3", "0", "0", "0"}},
        {"triangle of two broken", 3, "30", "контур", {"треугольник", "1", "0", "0", "0"}},
        {"trapezium broken", 9, "30", "контур", {"трапеция", "4", "2", "2", "0"}},
        {"pentagon broken", 9, "30", "контур", {"пятиугольник", "3", "2", "0", "0"}},
        {"pentagon of two broken", 5, "30", "контур", {"пятиугольник", "1", "1", "0", "0"}},
        {"hexagon broken", 9, "30", "контур", {"шестиугольник", "3", "4", "1", "2"}},
        {"hexagon of two broken", 6, "30", "контур", {"шестиугольник", "1", "3", "2", "2"}},
    };
    return cases;
}

// The base depends on Form, so its members are not found by plain name: hence the
// using-declaration for form and the this-> in the test body.
template <class Form>
class StandSchemePixels : public FormFixture<Form, standard::registerForms> {
protected:
    using FormFixture<Form, standard::registerForms>::form;
    // Two soils under the device, the lower one reached by the rods.
    void addSoils()
    {
        // For a form not derived from TStandNBase this branch is discarded at compile time, so
        // such a form needs no Layers member.
        if constexpr (std::is_base_of_v<TStandNBase, Form>)
            for (const auto& [soil, ro, h] : {std::tuple{"суглинок", "100", "2"}, std::tuple{"песок", "300", "20"}}) {
                const layers::LayerRow row{QString::fromUtf8(soil), ro, "1", ro, h, {}, {}};
                // Answers in place of the dialog, so the click on btnAdd goes straight through.
                // The row is captured by value because the function stays in the form after the
                // loop's row is gone.
                form->Layers->layerDialog = [row] { return std::optional{std::pair{row, row}}; };
                form->Layers->btnAdd->click();
            }
    }
    QString render(const SchemePixelsCase& c)
    {
        SetFieldText(form->SpinNV, QString::number(c.nv));
        form->ComboRazm->setCurrentText(QString::fromUtf8(c.layout));
        // Qt emits activated for a user's choice but not for setCurrentText(), so it is emitted by
        // hand.
        emit form->ComboRazm->activated(form->ComboRazm->currentIndex());
        form->EditRasSt->setFocus();
        SetFieldText(form->EditRasSt, QString::fromUtf8(c.s));
        if (!c.contour.isEmpty()) {
            TSelKontF* picker = SelKontF();
            const QStringList answer = c.contour + QStringList{"", ""};
            // Must be set before drawSchemeViews(), during which the picker opens. The answer is
            // in the shared SelKontList and SelKontIndex before accept() closes the picker; the
            // captures are copies, as the block's locals are gone by then.
            whenShown(picker, [picker, answer] {
                SelKontList = answer;
                SelKontIndex = 0;
                picker->accept();
            });
        }
        bool cancelled = false;
        const std::vector<draw::Bitmap> views = form->drawSchemeViews(200, cancelled);
        EXPECT_FALSE(cancelled) << c.name;
        EXPECT_EQ(views.size(), 3u) << c.name;
        std::vector<QImage> images;
        for (const draw::Bitmap& bm : views) images.push_back(bm.image);
        return testsupport::imageChecksum(images);
    }
};

using SchemePixelsForms = ::testing::Types<TStandFrm, TStandFmD, TStandNFm, TStandNFm1, TStanNapNF>;

TYPED_TEST_SUITE(StandSchemePixels, SchemePixelsForms);

TYPED_TEST(StandSchemePixels, EveryShapeDrawsAsPinned)
{
    this->addSoils();
    const QMap<QString, QString> pinned = testsupport::pinnedChecksums(QStringLiteral("tests/standard/SchemePixels.txt"));
    // Text in the pictures depends on the machine's font; where it draws otherwise the checksums
    // could not match, so the test is skipped and does not fail.
    if (!testsupport::fontDrawsAsPinned(pinned)) GTEST_SKIP() << "the scheme font draws otherwise on this machine";
    const QString form = QString::fromLatin1(TypeParam::staticMetaObject.className());
    for (const SchemePixelsCase& c : schemePixelsCases()) {
        const QString name = form + u'/' + QString::fromUtf8(c.name);
        // The key is class name, slash, scheme name, as in TStandFrm/row. A missing one ends the
        // run for this form.
        ASSERT_TRUE(pinned.contains(name)) << name.toStdString();
        EXPECT_EQ(this->render(c), pinned[name]) << name.toStdString();
    }
}

}  // namespace
