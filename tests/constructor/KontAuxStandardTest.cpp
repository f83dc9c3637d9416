// The auxiliary calculation carries the project's model into the real standard form in
// multi-layer soil: the placement's bounds of Nв hold before the count is written.
#include "FormRegistry.h"
#include "KontCoefRows.h"
#include "KontWindowFixture.h"
#include "OpenUnit.h"
#include "StandNUn.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using kontwin::KontWindow;

namespace {

struct KontAuxStandard : KontWindow {
    void SetUp() override
    {
        KontWindow::SetUp();
        kontcoef::insertKontParams();
        app::bindForm(QStringLiteral("TStandNFm"), [] { return new TStandNFm; });
    }
    void TearDown() override
    {
        form.reset();
        app::destroyForms();
        KontWindow::TearDown();
    }
    // A 30 × 30 m contour with an electrode every metre of its perimeter: Nв 120, a 1.
    qint64 contourOf120()
    {
        const qint64 kod = kontProject(DeviceType::Contour, 1, QStringLiteral("Контур"));
        zu::Contour c = rect(0, 0, 30, 30);
        EXPECT_TRUE(kont.addContour(kod, c));
        for (int i = 0; i < 30; ++i)
            for (QPointF p : {QPointF(i, 0), QPointF(30, i), QPointF(30 - i, 30), QPointF(0, 30 - i)}) {
                zu::Electrode e = rod(p.x(), p.y(), 3);
                EXPECT_TRUE(kont.addElectrode(kod, e));
            }
        return kod;
    }
    // A conductor of 10 m with three electrodes 5 m apart.
    qint64 rowOf3()
    {
        const qint64 kod = kontProject(DeviceType::Row, 1, QStringLiteral("Ряд"));
        zu::Segment g = along(0, 5, 10);
        EXPECT_TRUE(kont.addConductor(kod, g));
        for (double x : {0.0, 5.0, 10.0}) {
            zu::Electrode e = rod(x, 5, 3);
            EXPECT_TRUE(kont.addElectrode(kod, e));
        }
        return kod;
    }
    // The project opened in the constructor, its model handed over; the standard form's
    // placement, Nв and Lг.
    QStringList handOver(qint64 kod)
    {
        if (!form) open();
        answer = [kod](QDialog* d) {
            static_cast<zu::TOpenForm*>(d)->choose(kod);
            return true;
        };
        form->mnOpenProjClick();
        EXPECT_EQ(form->openProject()->kod, kod);
        form->N21Click();
        auto* f = qobject_cast<TStandNFm*>(app::formByClass(QStringLiteral("TStandNFm")));
        if (!f) return {};
        return {f->ComboRazm->currentText(), f->SpinNV->text(), f->EditLg->text()};
    }
};

}  // namespace

TEST_F(KontAuxStandard, CountAndConductorLengthFollowTheProjectWhateverThePlacementBefore)
{
    const qint64 contour = contourOf120(), row = rowOf3();
    // From the form's start ("ряд", 2…100) to a contour of 120, back to a row of 3 (below the
    // contour's least 4), and to the contour again.
    EXPECT_EQ(handOver(contour), (QStringList{"контур", "120", "120"}));
    EXPECT_EQ(handOver(row), (QStringList{"ряд", "3", "10"}));
    EXPECT_EQ(handOver(contour), (QStringList{"контур", "120", "120"}));
    // The same placement again keeps its bounds.
    EXPECT_EQ(handOver(contour), (QStringList{"контур", "120", "120"}));
}
