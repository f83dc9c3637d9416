// The three scheme views of every standard device form, pixel for pixel: a row, rows and each
// contour shape, whole and broken, against the checksums of the pictures as they are drawn.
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

struct SchemePixelsCase {
    const char* name;
    int nv;
    const char* s;
    const char* layout;
    QStringList contour;  // the picker's answer: the shape and the interval counts of the sides
};

const std::vector<SchemePixelsCase>& schemePixelsCases()
{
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

// The checksums of each form, in the order of the cases.
template <class Form>
struct SchemePixels;

template <class Form>
class StandSchemePixels : public FormFixture<Form, standard::registerForms> {
protected:
    using FormFixture<Form, standard::registerForms>::form;
    void SetUp() override
    {
        FormFixture<Form, standard::registerForms>::SetUp();
        if constexpr (std::is_base_of_v<TStandNBase, Form>) {
            // Two soils under the device, the lower one reached by the rods.
            for (const auto& [soil, ro, h] : {std::tuple{"суглинок", "100", "2"}, std::tuple{"песок", "300", "20"}}) {
                const layers::LayerRow row{QString::fromUtf8(soil), ro, "1", ro, h, {}, {}};
                form->Layers->layerDialog = [row] { return std::optional{std::pair{row, row}}; };
                form->Layers->btnAdd->click();
            }
        }
    }
    QString render(const SchemePixelsCase& c)
    {
        SetFieldText(form->SpinNV, QString::number(c.nv));
        form->ComboRazm->setCurrentText(QString::fromUtf8(c.layout));
        emit form->ComboRazm->activated(form->ComboRazm->currentIndex());
        form->EditRasSt->setFocus();
        SetFieldText(form->EditRasSt, QString::fromUtf8(c.s));
        if (!c.contour.isEmpty()) {
            TSelKontF* picker = SelKontF();
            const QStringList answer = c.contour + QStringList{"", ""};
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

template <>
struct SchemePixels<TStandFrm> {
    static inline const std::vector<const char*> hashes{
        "8a94ecfc0fdf8bb5", "13d3f3d9ae99c7bc", "ed3bb85b118fe154", "3be7c1813643db34",
        "5366e1c59c33eae5", "327d68649a12e6c5", "2c32f067c3255a2f", "d708e365a281e916",
        "deafe81c79f8b1a", "614d8053eec7f435", "8837674db4db12c6", "9cb1db76bf51d405",
        "9433bd0f82115f02", "3711d35e391df3da", "a7be073754d13e96", "521cc3ceb47004fa",
        "21ca81dbc47bf051", "6578d7052a89fae9", "c08a4ea8acf11c4a", "55a7bf01705cdee5",
        "3c1c282ce53b60a", "11199c2491395ba6", "6a0e263c2aecd1a4", "7d0b052fe37f49de",
    };
};
template <>
struct SchemePixels<TStandFmD> {
    static inline const std::vector<const char*> hashes{
        "c03003ae1a2a40f2", "1a48457764b6da77", "b35e922d7f403a1f", "1f3239c67a612d6",
        "828ac93a06b27d58", "cdaad1a4661324fe", "5f3d16c077116abb", "bf0695b9b5312da9",
        "5690afd561ceb21a", "5741a1c22326b08e", "d09c211def6f4d91", "51bed307c5615a44",
        "78152e5b05ba48c6", "6f243eb52973f0a1", "bd906e2f4d94d8be", "3db3fdf8f1930a1a",
        "3d7e9306575246a1", "e9d430458c3ce932", "79b3919d726d9676", "aa343f610b4f569a",
        "284fb925b6f60ae9", "cc70e74cf965a53e", "10b80237873d846c", "c5ab77609f643d26",
    };
};
template <>
struct SchemePixels<TStandNFm> {
    static inline const std::vector<const char*> hashes{
        "89bd335e2941952d", "63d1df8438743496", "b73fdb8d4c729bca", "2268bbd291a8a8f",
        "e718d5a206763e2f", "4453d8585f7084f0", "bf809221c8e0dfe7", "67d613419d9e7fa3",
        "eee29a59d739a751", "2f4388efd588e431", "625dad89227bb936", "da80dab6d8ad3483",
        "99855f4f1b6b3984", "9a27683f1ca1ecb8", "d9161153e0559842", "9e90aa08ec7d7c24",
        "12cd03ffbb267e91", "8e257123d629301a", "5dffb725e1899329", "98821734e193f6e2",
        "2837b2c53b962edd", "1897bedcf77ca5a6", "8ff65fa54d4cda5e", "f10bbc23dc2b8a24",
    };
};
template <>
struct SchemePixels<TStandNFm1> {
    static inline const std::vector<const char*> hashes{
        "c3e3dd05009286b1", "1bb1c9f13bf0acc6", "259e1952e337c0fe", "411c43b0387ab84f",
        "6a2e3c93432102ed", "d6f1cae441bae6c8", "31009a66fd7f0a2b", "cee73fb2a02bd903",
        "42b64fdfdc93f2be", "d5320ab7b7d13bc2", "36a0606c9a548749", "6fc5a54e5c14386f",
        "800ad8511ebaef86", "f484d1a5d955439a", "b2059722f7ef89fc", "7cfb96c09d6c7780",
        "55f10ae9c1d2a347", "107971d255ebd22e", "1a802344cfbd99c9", "1b26424e44ae40a4",
        "6a861d92b98a02f9", "fc1b442bfe7ae1f0", "7f75ca2a3cb30088", "f28bd982ee12aa58",
    };
};
template <>
struct SchemePixels<TStanNapNF> {
    static inline const std::vector<const char*> hashes{
        "9055c21742340d11", "4fb6340a62e7dd06", "617f0fc7a2bdec5c", "c572bc4ddf47229d",
        "e73a8febf951c8f3", "ce4437fa95987859", "ba3702102d4d7fe1", "844df1b06a3969f4",
        "3cf3e55789475718", "1311812eacdd465e", "a6e8285e6eb6796a", "a652d06e569e61df",
        "eed4fe327abfcac9", "2b0baa7dda905aa7", "6add7c9ae9aa2cfd", "48f61f30c108cf61",
        "c3f8ada912282792", "ad2f38ff6958b3fd", "cde5f1b4be87b263", "fa6f2a9af8e28391",
        "48725b93549e9900", "aff157b205c3887f", "d8c1e693424d9204", "3bbd4c9ea68c16f7",
    };
};

using SchemePixelsForms = ::testing::Types<TStandFrm, TStandFmD, TStandNFm, TStandNFm1, TStanNapNF>;
TYPED_TEST_SUITE(StandSchemePixels, SchemePixelsForms);

TYPED_TEST(StandSchemePixels, EveryShapeDrawsAsPinned)
{
    const std::vector<const char*>& pinned = SchemePixels<TypeParam>::hashes;
    const std::vector<SchemePixelsCase>& cases = schemePixelsCases();
    ASSERT_EQ(pinned.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(this->render(cases[i]), QString::fromLatin1(pinned[i])) << cases[i].name;
}

}  // namespace
