/*
 * Turns the editor's state into on/off flags for menu items and tool buttons, keyed by their
 * names. Shared conditions are worked out first, the menu table is built from them, and the button
 * table is then mostly copied from the menu table. A rule changed for a menu item therefore
 * reaches its button as well. Nothing is stored between calls, so both tables must be asked for
 * again after the state changes.
 */
#include "KontRules.h"

namespace kont {

namespace {

struct KontTerms {
    bool project, elements, contour, row, scorable, contourAdd;
};

KontTerms kontTermsOf(const KontEditorState& s)
{
    KontTerms t;
    t.project = s.P > 0;
    t.elements = t.project && s.C + s.O + s.G + s.V > 0;
    t.contour = s.type == DeviceType::Contour;
    t.row = s.type == DeviceType::Row;
    // A contour needs exactly one C, while a row needs no C and at least one G. Both also need V
    // and a named first layer.
    t.scorable = t.project && s.firstLayerNamed && s.V > 0 &&
                 ((t.contour && s.C == 1) || (t.row && s.C == 0 && s.G > 0));
    t.contourAdd = t.project && t.contour && s.C == 0;
    return t;
}

bool kontSelected(const KontEditorState& s, zu::Kind k) { return s.selection == k; }

// The order must follow the numeric values of zu::Kind, because the loop below turns an index into
// a kind. Region has to stay first: index 0 gets its own rules for adding and cloning.
const char* const kKontKinds[] = {"Region", "Object", "GorProv", "VertElek", "Ograda"};

}  // namespace

QHash<QString, bool> kontMenuEnabling(const KontEditorState& s)
{
    const KontTerms t = kontTermsOf(s);
    QHash<QString, bool> e;
    e["mnCreateProj"] = true;
    for (const char* n : {"mnOpenProj", "mnEditProj", "mnDeleteProj", "mnSaveAsProj"})
        e[n] = t.project;
    for (const char* n : {"mnLinkToGrid", "mnSdvig", "mnRangeElement", "mnTestShema"})
        e[n] = t.elements;
    e["mnScoreProj"] = t.scorable;
    e["mnViewModel"] = s.aFilled;
    e["mnSpecMat"] = s.materialsFilled;
    e["mnWordReport"] = s.resultComplete;
    for (int k = 0; k < 5; ++k) {
        const QString w = QLatin1String(kKontKinds[k]);
        const bool sel = kontSelected(s, zu::Kind(k));
        e["mnAdd" + w] = k == 0 ? t.contourAdd : t.project;
        e["mnEdit" + w] = sel;
        e["mnDelete" + w] = sel;
        e["mnClone" + w] = k == 0 ? false : sel;  // a contour has no duplicate
    }
    e["mnRegionSendToBack"] = e["mnRegionInsVertElek"] = kontSelected(s, zu::Kind::Region);
    e["mnGorProvInsVertElek"] = kontSelected(s, zu::Kind::GorProv) && t.row;
    e["mnDeleteGorProvAll"] = t.project && s.G > 0;
    e["mnVertElekEqual"] = e["mnDeleteVertElekAll"] = t.project && s.V > 0;
    // Looser than scoring: no V is required, and a contour also passes with G alone.
    e["mnTwoSloyGorProv"] = t.project && s.firstLayerNamed &&
                          ((t.contour && (s.C == 1 || s.G > 0)) || (t.row && s.C == 0 && s.G > 0));
    e["mnTwoSloyVertElek"] = t.project && s.V > 0 && s.firstLayerNamed;
    e["mnKI"] = e["N21"] = true;
    return e;
}

QHash<QString, bool> kontToolEnabling(const KontEditorState& s)
{
    const QHash<QString, bool> m = kontMenuEnabling(s);
    QHash<QString, bool> e;
    const std::pair<const char*, const char*> pairs[] = {
        {"btnCreateProj", "mnCreateProj"},           {"btnOpenProj", "mnOpenProj"},
        {"btnRangeElement", "mnRangeElement"},       {"btnTestShema", "mnTestShema"},
        {"btnScoreProj", "mnScoreProj"},             {"btnViewModel", "mnViewModel"},
        {"btnWordReport", "mnWordReport"},           {"btnSendToBackRegion", "mnRegionSendToBack"},
        {"btnRegionInsVertElek", "mnRegionInsVertElek"}, {"btnGorProvInsVertElek", "mnGorProvInsVertElek"}};
    for (const auto& [button, item] : pairs)
        e[button] = m.value(item);
    e["btnSpeedVvod"] = s.P > 0;  // quick entry writes into the open project
    for (const char* k : kKontKinds)
        for (const char* c : {"Add", "Edit", "Delete", "Clone"})
            e[QStringLiteral("btn%1%2").arg(c, k)] = m.value(QStringLiteral("mn%1%2").arg(c, k));
    return e;
}

}  // namespace kont
