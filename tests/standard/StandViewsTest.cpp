// The scheme views, the reports and the formula pictures of the standard device.
#include "Canvas.h"
#include "ReportWindow.h"
#include "SelKontU.h"
#include "StandFixture.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

using StandViews = StandFixture;

namespace {

std::vector<draw::Bitmap> views(TStandFrm* form, bool& cancelled) { return form->drawSchemeViews(200, cancelled); }

// The electrodes a view crosses at the height y: on the soil's colour, a black outline, a
// narrow white core and a black outline again (a label's white lies beside its strokes).
int electrodesAt(const draw::Bitmap& bm, int y)
{
    const auto kind = [&bm, y](int x) {
        const QColor c = bm.pixel(x, y);
        return c == QColor(Qt::white) ? 'w' : c == QColor(Qt::black) ? 'b' : 's';
    };
    QString runs;  // one letter per run of a kind, with the run lengths beside
    QList<int> lengths;
    for (int x = 0; x < bm.width(); ++x) {
        const QChar k = QLatin1Char(kind(x));
        if (!runs.isEmpty() && runs.back() == k) {
            ++lengths.back();
        } else {
            runs += k;
            lengths << 1;
        }
    }
    int count = 0;
    for (int i = 0; i + 4 < runs.size(); ++i)
        if (runs.mid(i, 5) == QLatin1String("sbwbs") && lengths[i + 1] <= 3 && lengths[i + 2] <= 6 && lengths[i + 3] <= 3)
            ++count;
    return count;
}

// Whether any black pixel (a dimension's ink) lies in the rectangle, ends excluded.
bool inkIn(const draw::Bitmap& bm, int x1, int x2, int y1, int y2)
{
    for (int x = std::max(0, x1); x < std::min(x2, bm.width()); ++x)
        for (int y = std::max(0, y1); y < std::min(y2, bm.height()); ++y)
            if (bm.pixel(x, y) == QColor(Qt::black)) return true;
    return false;
}

}  // namespace

TEST_F(StandViews, RowBreaksItsConductorOnlyWithTwoOrMoreThanThree)
{
    // At 1 : 200 a conductor of 30 m is 570 px, above the 400 px drawn whole.
    bool cancelled = false;
    form->EditDlinaV->setText("5");
    form->EditRasSt->setText("30");
    SetFieldText(form->SpinNV, "2");
    const std::vector<draw::Bitmap> two = views(form, cancelled);
    ASSERT_EQ(two.size(), 3u);
    form->EditRasSt->setText("15");
    SetFieldText(form->SpinNV, "3");
    const std::vector<draw::Bitmap> three = views(form, cancelled);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].width() - two[2].width(), 570 - 400);  // the plans: broken at 400, whole at 570
    // The plan of a row is 85 px high under three electrodes, else 110.
    EXPECT_EQ(two[2].height(), 85);
    EXPECT_EQ(three[2].height(), 110);
}

TEST_F(StandViews, RowsPlanTakesTheGridSize)
{
    SetFieldText(form->SpinNV, "12");
    pickLayout("ряды");
    form->cmbRazmerRyad->setCurrentText("4x3");
    bool cancelled = false;
    const std::vector<draw::Bitmap> v = views(form, cancelled);
    ASSERT_EQ(v.size(), 3u);
    // 4 electrodes a row (9 m, 171 px), 3 rows (6 m, 114 px) and the dimensions at + 90 below.
    EXPECT_EQ(v[2].height(), 114 + 140 - 30);
    // The main view is one row, the left view the section across the rows: the row is wider.
    EXPECT_GT(v[0].width(), v[1].width());
}

TEST_F(StandViews, CancelledPickerDrawsNothing)
{
    pickLayout("контур");
    TSelKontF* picker = SelKontF();
    whenShown(picker, [picker] { picker->reject(); });
    bool cancelled = false;
    EXPECT_TRUE(views(form, cancelled).empty());
    EXPECT_TRUE(cancelled);
}

TEST_F(StandViews, ChosenContourDrawsThreeViews)
{
    SetFieldText(form->SpinNV, "6");
    pickLayout("контур");
    TSelKontF* picker = SelKontF();
    whenShown(picker, [picker] {
        for (int k = 0; k * 7 < SelKontList.size(); ++k)
            if (SelKontList[k * 7] == "треугольник") SelKontIndex = k;
        picker->accept();
    });
    bool cancelled = false;
    const std::vector<draw::Bitmap> v = views(form, cancelled);
    ASSERT_FALSE(cancelled);
    ASSERT_EQ(v.size(), 3u);
    for (const draw::Bitmap& bm : v) EXPECT_GT(bm.width(), 50);
}

TEST_F(StandViews, LinearReportWritesTheDeviceInOrder)
{
    form->btnScore->click();
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    const QStringList expected{
        "Стандартное заземляющее устройство.",
        "- грунт вертикального электрода: глина; удельное сопротивление ρВ = 40 Ом м.",
        "rВ = 40/(2*3,1416*3) * [Ln(2*3/0,016)+1/2*Ln((4*2,2+3)/(4*2,2-3))] = 13,33 Ом.",
        "Они располагаются в ряд.",
        "RВ = 13,33 / (5 * 0,742) = 3,59 Ом.",
        "= (5 - 1) * 3 = 12 м.",
        "R = 3,59*117,44 / (3,59+117,44) = 3,48 Ом.",
    };
    qsizetype at = 0;
    for (const QString& part : expected) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, 0) << part.toStdString() << "\n" << text.toStdString();
        if (found >= 0) at = found;
    }
    // A strip conductor: the equivalent diameter right after the equals sign.
    EXPECT_TRUE(text.contains(" = 0,5*B =0,02 м.")) << text.toStdString();
}

TEST_F(StandViews, MethodPicturesAreDrawn)
{
    for (auto draw : {&TStandFrm::DrawFormulaRV1, &TStandFrm::DrawFormulaRV, &TStandFrm::DrawFormulaRG1,
                      &TStandFrm::DrawFormulaRG, &TStandFrm::DrawFormulaR}) {
        draw::Bitmap bm(1000, 40);
        draw(bm);
        EXPECT_GT(bm.width(), 60);
        EXPECT_LT(bm.width(), 1000);
    }
}


TEST_F(StandViews, LeftViewOfARowDimensionsThePartBelowTheBoundaryOnlyWhenThereIsOne)
{
    // The soil boundary lies 0,3 m below To: an electrode of 0,3 m ends on it and has no
    // lower part; 0,31 m leaves 10 mm, whose dimension needs 25 px more room.
    bool cancelled = false;
    const auto leftOf = [&](const char* lv) {
        form->EditDlinaV->setText(lv);
        return views(form, cancelled)[1];
    };
    const draw::Bitmap none = leftOf("0,3"), tiny = leftOf("0,31"), full = leftOf("3");
    EXPECT_EQ(tiny.width(), none.width() + 25);
    EXPECT_EQ(full.width(), none.width());
    // Right of the electrode's own dimensions (x0 + 40 on) and below the boundary's, only
    // the lower part's dimension draws.
    const int x0 = none.width() - 80;
    EXPECT_FALSE(inkIn(none, x0 + 40, none.width(), 60, none.height()));
    EXPECT_TRUE(inkIn(tiny, x0 + 60, tiny.width(), 0, tiny.height()));
    EXPECT_TRUE(inkIn(full, x0 + 40, full.width(), 60, 90));
}


TEST_F(StandViews, HexagonShowsSideCFromTheLeftOnlyWithAnOddCount)
{
    // 9 = sides of 2, 4, 3 and 2 electrodes: side c's 3 stand between side b's 4. 10 = 2, 4, 2
    // and 3: side c's coincide with side b's; the d sides' inner electrodes fall between them.
    TSelKontF* picker = SelKontF();
    picker->chkSixUgol->setChecked(true);
    struct Case {
        const char* nv;
        const char* intervals;
        int shown;
    };
    for (const Case& c : {Case{"9", "1,3,2,1", 4 + 3}, Case{"10", "1,3,1,2", 4 + 2}}) {
        SetFieldText(form->SpinNV, c.nv);
        pickLayout("контур");
        whenShown(picker, [picker, &c] {
            for (int k = 0; k * 7 < SelKontList.size(); ++k)
                if (SelKontList[k * 7] == "шестиугольник" && SelKontList.mid(k * 7 + 1, 4).join(',') == c.intervals)
                    SelKontIndex = k;
            picker->accept();
        });
        bool cancelled = false;
        const std::vector<draw::Bitmap> v = views(form, cancelled);
        ASSERT_EQ(v.size(), 3u) << c.nv;
        EXPECT_EQ(electrodesAt(v[1], 80), c.shown) << c.nv;  // mid-depth of the electrodes
    }
    picker->chkSixUgol->setChecked(false);
}
