#pragma once
// The ground of a buried star in two-layer soil: the left margin from the wider of the two
// resistivity labels, the two layers in the sections and the layer the rays lie in under the plan.
#include "RayStar.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "TwoLayerSoil.h"
#include "pFrame.h"

#include <QComboBox>
#include <algorithm>

inline void SetTwoLayerStarGround(draw::BuriedStar& s, const TwoLayerSoil& soil, double h)
{
    const QString upper = TwoLayerSoil::schemeLabel(soil.pFrame), lower = TwoLayerSoil::schemeLabel(soil.pFrame1);
    const QString upperSoil = soil.pFrame->ComboGrunt->currentText(), lowerSoil = soil.pFrame1->ComboGrunt->currentText();
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    s.x0 = std::max(draw::textWidth(probe, draw::resistivityLabel(upper)), draw::textWidth(probe, draw::resistivityLabel(lower)))
           + 57;
    const int x0 = s.x0, scale = s.scale;
    const bool below = s.t > h;
    s.ground = [=](draw::Bitmap& bm, int view) {
        if (view == 2) {
            draw::DrawHomogeneousSoil(bm, below ? lowerSoil : upperSoil, below ? lower : upper, 0);
            return;
        }
        draw::DrawGroundSurface(bm, 30);
        draw::DrawTwoLayerSoil(bm, upperSoil, upper, lowerSoil, lower, h, x0, 30, bm.width() - 30, scale);
    };
}
