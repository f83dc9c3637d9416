// The scheme test as a rule over every pair of elements: the reference the quick test is held
// to (tests and benchmark); the program runs TestScheme.
#include "SchemeTest.h"

namespace zu {

namespace {

std::optional<std::pair<int, int>> plainContoursIntersect(const std::vector<Contour>& contours)
{
    for (std::size_t i = 0; i < contours.size(); ++i)
        for (std::size_t j = i + 1; j < contours.size(); ++j)
            if (OutlinesIntersect(outline(contours[i]), outline(contours[j])))
                return std::make_pair(int(i), int(j));
    return std::nullopt;
}

std::optional<std::pair<int, int>> plainContoursNested(const std::vector<Contour>& contours)
{
    for (std::size_t i = 0; i < contours.size(); ++i)
        for (std::size_t j = i + 1; j < contours.size(); ++j) {
            const Outline a = outline(contours[i]), b = outline(contours[j]);
            if (ContourInsideContour(a, b) || ContourInsideContour(b, a))
                return std::make_pair(int(i), int(j));
        }
    return std::nullopt;
}

Seg plainSegOf(const Segment& s) { return Seg::ordered(s.start(), s.end()); }

}  // namespace

std::optional<SchemeFault> PlainTestScheme(const Plan& plan, bool withElectrodes)
{
    if (auto p = plainContoursIntersect(plan.contours))
        return SchemeFault{FaultKind::Kontur,
                           QStringLiteral("Не должно быть пересечения площадей контуров заземляющего устройства. "
                                          "Контуры могут только соприкасаться. Пересекающиеся контуры выделены "
                                          "красным цветом."),
                           p->first, p->second};
    if (auto p = plainContoursNested(plan.contours))
        return SchemeFault{FaultKind::Kontur,
                           QStringLiteral("Не должно быть полного вхождения контуров заземляющего устройства друг "
                                          "в друга. Контуры выделены красным цветом."),
                           p->first, p->second};

    std::vector<std::vector<Seg>> sides;
    for (const Contour& c : plan.contours)
        sides.push_back(contourSides(c));
    const auto& g = plan.conductors;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Seg t = plainSegOf(g[i]);
        bool joined = false;
        for (const auto& cs : sides)
            for (const Seg& s : cs)
                joined = joined || SegmentsTouch(t, s);
        for (std::size_t j = 0; !joined && j < g.size(); ++j)
            joined = j != i && SegmentsTouch(t, plainSegOf(g[j]));
        if (!joined)
            return SchemeFault{FaultKind::GorProv,
                               QStringLiteral("Горизонтальный проводник должен быть соединен хотя бы с одним из "
                                              "контуров или хотя бы с одним из горизонтальных проводников "
                                              "заземляющего устройства. Проводник выделен красным цветом."),
                               int(i)};
    }
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Seg t = plainSegOf(g[i]);
        for (std::size_t c = 0; c < sides.size(); ++c)
            for (const Seg& s : sides[c]) {
                // A polygon side whose ends coincide has no length to lie along.
                if (plan.contours[c].polygon() && s.horizontal() && s.vertical())
                    continue;
                if (SegmentsOverlap(t, s))
                    return SchemeFault{FaultKind::GorProv,
                                       QStringLiteral("Горизонтальный проводник не должен накладываться на сторону "
                                                      "контура заземляющего устройства. Проводник выделен красным "
                                                      "цветом."),
                                       int(i)};
            }
        for (std::size_t j = 0; j < g.size(); ++j)
            if (j != i && SegmentsOverlap(t, plainSegOf(g[j])))
                return SchemeFault{FaultKind::GorProv,
                                   QStringLiteral("Горизонтальный проводник не должен накладываться на другой "
                                                  "горизонтальный проводник заземляющего устройства. Один из этих "
                                                  "проводников выделен красным цветом."),
                                   int(i)};
    }
    if (!withElectrodes)
        return std::nullopt;
    const auto& v = plan.electrodes;
    if (v.empty())
        return SchemeFault{FaultKind::NoElectrodes,
                           QStringLiteral("Схема заземляющего устройства обязательно должна содержать вертикальные "
                                          "электроды.")};
    for (std::size_t i = 0; i < v.size(); ++i) {
        bool on = false;
        for (const auto& cs : sides)
            for (const Seg& s : cs)
                on = on || PointOnSegment(v[i].left, v[i].top, s);
        for (const Segment& c : g)
            on = on || PointOnSegment(v[i].left, v[i].top, plainSegOf(c));
        if (!on)
            return SchemeFault{FaultKind::VertElek,
                               QStringLiteral("Вертикальный электрод должен быть соединен либо с одним из контуров, "
                                              "либо с одним из горизонтальных проводников заземляющего устройства. "
                                              "Электрод выделен красным цветом."),
                               int(i)};
    }
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = 0; j < v.size(); ++j)
            if (j != i && v[i].left == v[j].left && v[i].top == v[j].top)
                return SchemeFault{FaultKind::VertElek,
                                   QStringLiteral("Вертикальный электрод не должен накладываться на другой "
                                                  "вертикальный электрод заземляющего устройства (координаты "
                                                  "нескольких электродов совпадают). Один из этих электродов "
                                                  "выделен красным цветом."),
                                   int(i), int(j)};
    return std::nullopt;
}

}  // namespace zu
