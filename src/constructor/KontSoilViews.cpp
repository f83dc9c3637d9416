// "Электрод" > "Двухслойная модель земли...": one section per distinct electrode length, the
// real layers with the electrode and, joined on the right, its two-layer model.
#include "CreateKontU.h"

#include "Canvas.h"
#include "KontCells.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SechFrame.h"
#include "UViewShem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace kont {

namespace {

bool kontViewNumber(const QString& text, double& v) { return num::tryParse(text, v); }

}  // namespace

// Draws one section for each length and joins them from left to right. It is all or nothing: one
// length without a complete model returns nullopt with the reason in missing, even if other
// sections are already drawn.
std::optional<QImage> DrawKontRodSections(const KontRodSections& in, QString& missing)
{
    draw::Bitmap joined;
    QStringList drawn;
    const layers::LayerRows rows = kontLayerRows(in.soil, false);
    for (const QStringList& r : in.rods) {
        const QString lText = r.value(2);
        // Lengths are compared as texts, so 3 and 3,0 would give two sections.
        if (drawn.contains(lText)) continue;
        double L = 0, h1 = 0, h2 = 0;
        // Columns 3 and 5 must be numbers, as they become h1 and h2. Columns 4 and 6 go to the
        // strip as texts and need only be filled.
        if (!kontViewNumber(lText, L) || !kontViewNumber(r.value(3), h1) || !kontViewNumber(r.value(5), h2) ||
            r.value(4).isEmpty() || r.value(6).isEmpty()) {
            missing = QStringLiteral("Двухслойная модель земли для вертикальных электродов длиной %1 м не построена. "
                                     "Проверьте таблицу слоев многослойного грунта и глубину заложения электродов.")
                          .arg(lText);
            return std::nullopt;
        }
        drawn << lText;
        draw::Bitmap p = drawLayeredRod(in.scale, rows, in.to, L, in.d);
        if (!in.realLayersOnly)
            draw::DrawTwoLayerModelStrip(p, r.value(4), r.value(6), h1, h2, 30, in.scale);
        const QString caption = QStringLiteral("Длина электрода %1 м").arg(num::general(L));
        const int th = draw::textHeight(p, caption), tw = draw::textWidth(p, caption);
        // The picture grows by the text height plus 10, which leaves 5 px above and below the
        // caption. A section 300 px high with a text of 16 becomes 326, and the caption runs from
        // 305 to 321.
        p.setSize(p.width(), p.height() + th + 10);
        p.canvas.brushStyle = draw::BrushStyle::Clear;
        draw::textOut(p, p.width() / 2 - tw / 2, p.height() - th - 5, caption);
        if (joined.image.isNull()) {
            joined = p;
            continue;
        }
        // Sections stand 10 px apart with their tops level: widths of 200 and 150 put the second
        // at x = 210 and make the whole 360 wide. The height is that of the tallest.
        const int x = joined.width() + 10;
        joined.setSize(x + p.width(), std::max(joined.height(), p.height()));
        draw::copyRect(joined, x, 0, x + p.width(), p.height(), p, 0, 0, p.width(), p.height());
    }
    // Reached only without any electrode, since a length that can't be drawn has already returned
    // above.
    if (joined.image.isNull()) {
        missing = QStringLiteral("В проекте нет вертикальных электродов.");
        return std::nullopt;
    }
    return joined.image;
}

void TCreateKontF::mnTwoSloyVertElekClick()
{
    KontRodSections in;
    // toInt() gives 0 for a text that is not a whole number, and the check of the scale below
    // turns that into the error message.
    in.scale = DBEditScale->text().toInt();
    in.soil = soilTable();
    for (int r = 0; r < StrGridVertElek->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 7; ++c) row << kontCell(StrGridVertElek, r, c);
        if (!row[2].isEmpty()) in.rods.push_back(row);
    }
    QString missing;
    // EditSH is emptied when the table has no layers, so reading it here also stops the command
    // for a missing soil table.
    if (!kontViewNumber(EditTo_v->text(), in.to) || !kontViewNumber(EditSH->text(), in.sh) ||
        !kontViewNumber(frmSechV->designDiameterText(), in.d) || in.scale <= 0) {
        msg::error(QStringLiteral("Двухслойная модель земли для вертикальных электродов не построена. Проверьте "
                                  "таблицу слоев многослойного грунта, глубину заложения и конструкцию электродов."));
        return;
    }
    // The same condition under which the switch has an effect in the soil panel. It needs in.to,
    // so it stands after the check that reads the depth.
    in.realLayersOnly = chkNoCreateModel->isChecked() && in.soil.size() == 2 && kontHasLayers(in.soil) &&
                        num::parseOr(in.soil[0].value(6), 0) > in.to;
    const auto picture = DrawKontRodSections(in, missing);
    if (!picture) {
        msg::error(missing);
        return;
    }
    showTwoLayerViews(*picture, {}, {}, QStringLiteral(" Двухслойная модель земли для вертикальных электродов."));
}

// The view window is one shared instance, so a view without an image is cleared; otherwise the
// picture of an earlier command would stay in it.
void TCreateKontF::showTwoLayerViews(const QImage& front, const QImage& side, const QImage& top, const QString& tip)
{
    TViewShemF& v = TViewShemF::instance();
    v.setView(v.ImageMainVid, front);
    if (side.isNull())
        v.ClearView(v.ImageVidSleva);
    else
        v.setView(v.ImageVidSleva, side);
    if (top.isNull())
        v.ClearView(v.ImageVidSverhu);
    else
        v.setView(v.ImageVidSverhu, top);
    v.MemoTip->setPlainText(windowTitle() + tip);
    v.lblScale->setText(QStringLiteral("1 : ") + DBEditScale->text());
    run(&v);
}

}  // namespace kont
