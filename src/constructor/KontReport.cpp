// The report's frame, the distinct lengths, and its sections from the heading to the soil layers.
#include "KontReport.h"

#include "Canvas.h"
#include "Formula.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "SchemeBase.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"

#include <cmath>

namespace kont {

namespace {

// Writes the report from its heading to the soil layers and holds the helpers the other sections
// share. WriteKontReport runs the head first, because the head groups the electrodes by length and
// the two later sections are given those groups. Text is typed as a stream of plain pieces,
// subscripts and symbols, with \r ending a paragraph, so the order of calls is the order on the
// page. Results are copied from the input's texts and not calculated again; a length or coordinate
// that is not a number throws KontReportError and ends the writing.
QString kontReportCell(const QStringList& row, int c) { return c < row.size() ? row[c] : QString(); }

// The scheme pictures go in as the formula pictures do, through the numbered temporary file.
void kontReportPicture(const QImage& image, ReportWriter& word, int& counter)
{
    // A null image is replaced by a single pixel, so there is a bitmap to insert even without a
    // drawing. The counter is passed by reference and carries on from picture to picture.
    draw::Bitmap bm;
    bm.image = image.isNull() ? QImage(1, 1, QImage::Format_RGB32) : image;
    WordInsertFormulaBitmap(bm, word, counter);
}

}  // namespace

QString KontReportConstruction::formulaDiameter() const
{
    // The search is for a part of the text, so either word anywhere in the construction's name
    // selects the equivalent diameter; any other text, an empty one included, gives the size.
    return sech.contains(QStringLiteral("полосовая")) || sech.contains(QStringLiteral("угловая")) ? equivalent : size;
}

void KontReportInput::takeCalculation(const KontCalcInput& c, const KontCalcResult& res)
{
    // The pictures, the scale, the constructions v and g, and lgm are not touched here; the caller
    // fills them separately.
    options = c.options;
    toV = num::general(c.toV);
    toG = num::general(c.toG);
    lg = c.Lg;
    nv = c.Nv;
    lvSr = c.LvSr;
    a = c.A;
    row = !c.contour;
    rods = res.grid;
    soil = res.soil;
    cond = res.g;
    rv1 = res.rv1;
    kiv = res.kiv;
    rv = res.rv;
    rg1 = res.rg1;
    kig = res.kig;
    rg = res.rg;
    r = res.r;
    values = res.values;
}

QString kontOperand(const QString& shown, double value, int decimals, const QString& result)
{
    double v = 0;
    // The shown text is kept unless it is the value rounded to `decimals`. The tolerance is half a
    // unit of the last digit, with a little over for binary error: at 2 decimals, 3.14 stands for
    // 3.1416 (0.0016 apart) but 3.15 does not (0.0084). The comparison is negated, not turned
    // round, so that a NaN difference also keeps the text.
    if (!std::isfinite(value) || !num::tryParse(shown, v) || !(std::fabs(v - value) <= 0.5000001 * std::pow(10.0, -decimals)))
        return shown;
    return num::detailed(value, decimals, result);
}

double kontReportNumber(const QString& text)
{
    double v = 0;
    if (!num::tryParse(text, v))
        throw KontReportError{QStringLiteral("Ошибка. Значение \"%1\" не является числом. Отчет не завершен.").arg(text)};
    return v;
}

std::vector<KontLength> KontLengthCounts(const std::vector<QStringList>& rods)
{
    std::vector<KontLength> lengths;
    for (int r = 0; r < int(rods.size()); ++r) {
        const QString text = kontReportCell(rods[size_t(r)], 2);
        const double L = kontReportNumber(text);
        // Finds the first group not shorter than L; inserting there keeps the list ascending
        // without a sort. Lengths 3, 5, 3, 4 end as 3 (count 2, row 0), 4 (count 1, row 3) and 5
        // (count 1, row 1).
        auto at = lengths.begin();
        while (at != lengths.end() && kontReportNumber(at->text) < L) ++at;
        // The comparison is exact, so lengths that differ in any decimal form separate groups. A
        // repeated length only raises the count; text and row stay those of its first electrode.
        if (at != lengths.end() && kontReportNumber(at->text) == L)
            ++at->count;
        else
            lengths.insert(at, KontLength{text, 1, r});
    }
    return lengths;
}

QImage DrawKontLengthLabels(const QImage& scheme, int scale, const std::vector<QStringList>& rods)
{
    draw::Bitmap bm;
    // QImage shares its pixels until one copy is drawn on, so the labels do not reach the caller's
    // scheme.
    bm.image = scheme;
    // One height, taken from a digit, serves all labels and keeps their offset equal: with a
    // height of 12, a point at y = 100 gets its text at 100 - 12 - 4 = 84.
    const int h = draw::textHeight(bm, QStringLiteral("0"));
    for (const QStringList& row : rods) {
        const int x = draw::MetersToPixels(scale, kontReportNumber(kontReportCell(row, 0)));
        const int y = draw::MetersToPixels(scale, kontReportNumber(kontReportCell(row, 1)));
        draw::textOut(bm, x + 4, y - h - 4, kontReportCell(row, 2));
    }
    return bm.image;
}

void WriteKontLengthSum(const QString& x, ReportWriter& word)
{
    const QString indexes[] = {QStringLiteral("В1"), QStringLiteral("В2"), QStringLiteral("ВN")};
    const QString joins[] = {QString(), QStringLiteral("+"), QStringLiteral("+...+")};
    // The sum is symbolic: three terms are typed however many lengths there are. For x = "L" it
    // reads L*N with index В1, + L*N with В2, +...+ L*N with ВN.
    for (int i = 0; i < 3; ++i) {
        WordTypeText(joins[i] + x, word);
        WordTypeSubscript(indexes[i], word);
        WordTypeText(QStringLiteral("*N"), word);
        WordTypeSubscript(indexes[i], word);
    }
}

void WriteKontReport(const KontReportInput& in, ReportWriter& word, const std::function<void()>& step)
{
    const std::vector<KontLength> lengths = WriteKontReportHead(in, word, step);
    WriteKontReportModels(in, lengths, word, step);
    WriteKontReportResistances(in, lengths, word, step);
}

std::vector<KontLength> WriteKontReportHead(const KontReportInput& in, ReportWriter& word,
                                            const std::function<void()>& step)
{
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    // Shared by all the pictures of this call, so that each insertion continues the numbering.
    int counter = 0;

    // Section 1.
    WordTypeHeading(QStringLiteral("Стандартное заземляющее устройство в многослойной земле.\r\r"), word);
    t(QStringLiteral("Заземляющее устройство располагается в многослойной земле и представляет собой совокупность "
                     "вертикальных электродов, соединенных между собой горизонтальным проводником.\r"));

    // Section 2.
    t(QStringLiteral("\rСхема заземляющего устройства.\r"));
    kontReportPicture(in.scheme, word, counter);
    t(QStringLiteral("\r"));
    step();
    // A length that does not convert throws here, when the heading and the scheme are already in
    // the document.
    const std::vector<KontLength> lengths = KontLengthCounts(in.rods);
    // Chooses between the wording for one length and for several. With no electrodes it is false
    // as well, which is why the single-length branches also test that the list is not empty before
    // taking front().
    const bool several = lengths.size() > 1;

    // Section 3.
    if (several) {
        t(QStringLiteral("Длины вертикальных электродов заземляющего устройства.\r"));
        // The lengths are drawn on the plain scheme, not on the picture with spacings, so the two
        // kinds of numbers do not mix.
        kontReportPicture(DrawKontLengthLabels(in.scheme, in.scale, in.rods), word, counter);
        t(QStringLiteral("\r"));
    }
    // Outside the condition, so the number of steps does not depend on whether the lengths differ:
    // this function makes six, plus one for each soil layer.
    step();

    // Section 4.
    t(QStringLiteral("Расстояния между вертикальными электродами заземляющего устройства.\r"));
    kontReportPicture(in.spacings, word, counter);
    t(QStringLiteral("\r"));
    step();

    // Section 5.
    t(QStringLiteral("Параметры вертикальных электродов.\r"));
    // The construction and the depth of the electrodes or of the conductor.
    const auto construction = [&](const QString& whose, const KontReportConstruction& c, const QString& x,
                                  const QString& depthOf, const QString& to) {
        t(QStringLiteral("Конструкция ") + whose + QStringLiteral(": ") + c.sech);
        // The index x does double duty: it is the subscript, and comparing it with "Г" tells the
        // call whether this is the conductor.
        WordTypeConstructionSize(c.sech, c.size, c.equivalent, x, QStringLiteral(" м.\r"), x == u"Г", word);
        t(QStringLiteral("Глубина заложения ") + depthOf + QStringLiteral(": Т"));
        sub(QStringLiteral("O_") + x);
        t(QStringLiteral(" = ") + to + QStringLiteral(" м.\r"));
    };
    construction(QStringLiteral("электрода"), in.v, QStringLiteral("В"), QStringLiteral("электрода"), in.toV);
    // Column 11 holds the depth of the electrode's middle. The group's row indexes in.rods, so the
    // lengths must have been built from this same list.
    const auto middleRow = [&](const KontLength& l) { return kontReportCell(in.rods[size_t(l.row)], 11); };
    if (!several && !lengths.empty()) {
        const KontLength& l = lengths.front();
        t(QStringLiteral("Длина электродов: L"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" = ") + l.text + QStringLiteral(" м.\rКоличество электродов: N"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" = ") + QString::number(l.count) + QStringLiteral(" шт.\r"));
    } else if (several) {
        t(QStringLiteral("Длина и количество электродов:\r"));
        for (size_t k = 0; k < lengths.size(); ++k) {
            // Indexes count from 1 in ascending order of length, so В1 is the shortest electrode;
            // the depths below use the same numbering.
            const QString index = QStringLiteral("В") + QString::number(k + 1);
            t(QStringLiteral("- L"));
            sub(index);
            t(QStringLiteral(" = ") + lengths[k].text + QStringLiteral(" м; N"));
            sub(index);
            t(QStringLiteral(" = ") + QString::number(lengths[k].count) + QStringLiteral(" шт.;\r"));
        }
        t(QStringLiteral("- общее количество электродов: N"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" = ") + in.nv + QStringLiteral(" шт.\r"));
        t(QStringLiteral("Средняя длина электродов:\rL"));
        sub(QStringLiteral("В_СР"));
        t(QStringLiteral(" = ("));
        WriteKontLengthSum(QStringLiteral("L"), word);
        t(QStringLiteral(") / N"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(", м;\rL"));
        sub(QStringLiteral("В_СР"));
        QStringList products;
        // Only the left side is put together here; the divisor and the mean are the window's
        // texts. Lengths 3, 4 and 5 with counts 2, 1 and 1 give "3*2+4*1+5*1", divided by 4
        // electrodes, which is a mean of 3.75.
        for (const KontLength& l : lengths) products << l.text + u'*' + QString::number(l.count);
        t(QStringLiteral(" = (") + products.join(u'+') + QStringLiteral(") / ") + in.nv + QStringLiteral(" = ") + in.lvSr +
          QStringLiteral(" м.\r"));
    }
    t(QStringLiteral("Расстояние от поверхности земли до середины электрода:\r"));
    if (!several && !lengths.empty()) {
        t(QStringLiteral("T"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" = L"));
        sub(QStringLiteral("В"));
        t(QStringLiteral("/2+T"));
        sub(QStringLiteral("O_В"));
        t(QStringLiteral(", м;\rT"));
        sub(QStringLiteral("В"));
        // A non-empty list of lengths means there is at least one electrode, and here all have the
        // same length, so the first row's depth serves for all. Length 3 at depth 0.7 reads
        // 3/2+0.7, that is 2.2.
        t(QStringLiteral(" = ") + lengths.front().text + QStringLiteral("/2+") + in.toV + QStringLiteral(" = ") +
          kontReportCell(in.rods.front(), 11) + QStringLiteral(" м.\r"));
    } else if (several) {
        t(QStringLiteral("Т"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(" = L"));
        sub(QStringLiteral("В"));
        t(QStringLiteral("/2+T"));
        sub(QStringLiteral("O_В"));
        t(QStringLiteral(", м;\r"));
        for (size_t k = 0; k < lengths.size(); ++k) {
            const QString index = QStringLiteral("В") + QString::number(k + 1);
            t(QStringLiteral("- длина электрода ") + lengths[k].text + QStringLiteral(" м: T"));
            sub(index);
            t(QStringLiteral(" = L"));
            sub(index);
            t(QStringLiteral("/2+T"));
            sub(QStringLiteral("O_В"));
            t(QStringLiteral(" = ") + lengths[k].text + QStringLiteral("/2+") + in.toV + QStringLiteral(" = ") +
              middleRow(lengths[k]) + QStringLiteral(" м") +
              (k + 1 < lengths.size() ? QStringLiteral(";") : QStringLiteral(".")) + QStringLiteral("\r"));
        }
    }
    t(QStringLiteral("Суммарное расстояние между электродами: Lsв = ") + in.lgm + QStringLiteral(" м.\r"));
    // A row of N electrodes has N-1 gaps, a closed contour has N. A total of 20 m over 5
    // electrodes gives 20/4 = 5 m in a row and 20/5 = 4 m in a contour.
    if (in.row) {
        t(QStringLiteral("Порядок размещения электродов: ряд.\rСреднее расстояние между электродами:\ra = Lsв/(N"));
        sub(QStringLiteral("В"));
        t(QStringLiteral("-1), м;\ra = ") + in.lgm + QStringLiteral("/(") + in.nv + QStringLiteral("-1) = ") + in.a +
          QStringLiteral(" м.\r"));
    } else {
        t(QStringLiteral("Порядок размещения электродов: контур.\rСреднее расстояние между электродами:\ra = Lsв/N"));
        sub(QStringLiteral("В"));
        t(QStringLiteral(", м;\ra = ") + in.lgm + QStringLiteral("/") + in.nv + QStringLiteral(" = ") + in.a +
          QStringLiteral(" м.\r"));
    }
    step();

    // Section 6.
    t(QStringLiteral("\rПараметры горизонтального проводника.\r"));
    construction(QStringLiteral("проводника"), in.g, QStringLiteral("Г"), QStringLiteral("проводника"), in.toG);
    t(QStringLiteral("Длина проводника: L"));
    sub(QStringLiteral("Г"));
    t(QStringLiteral(" = ") + in.lg + QStringLiteral(" м.\r"));
    step();

    // Section 7.
    t(QStringLiteral("\rМногослойный грунт в месте расположения заземляющего устройства.\r"));
    for (int i = 0; i < int(in.soil.size()); ++i) {
        const QStringList& layer = in.soil[size_t(i)];
        const QString n = QString::number(i + 1);
        const QString ro0 = kontReportCell(layer, 1);
        t(n + QStringLiteral("-й слой:\r- тип грунта: ") + kontReportCell(layer, 0) +
          QStringLiteral(";\r- удельное сопротивление слоя: "));
        rho(n);
        t(QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м;\r"));
        // The coefficients are compared as texts: "1,0" counts as a correction.
        const auto corrected = [&](int kColumn, const QString& index, const QString& whom, const QString& afterK) {
            const QString k = kontReportCell(layer, kColumn);
            // An empty cell is not "1" either and takes the correction branch. The corrected
            // resistivity is read from the column after the coefficient, not multiplied here: 100
            // with a coefficient of 1.5 expects 150 in that column.
            if (k != u"1") {
                t(QStringLiteral("- поправочный коэффициент для ") + whom + QStringLiteral(": ") + k + afterK);
                t(QStringLiteral("- удельное сопротивление слоя для ") + whom +
                  QStringLiteral(" с учетом поправочного коэффициента: "));
                rho(n + index);
                t(QStringLiteral(" = ") + ro0 + u'*' + k + QStringLiteral(" = ") + kontReportCell(layer, kColumn + 1) +
                  QStringLiteral(" Ом м;\r"));
            } else {
                t(QStringLiteral("- удельное сопротивление слоя для ") + whom + QStringLiteral(": "));
                rho(n + index);
                t(QStringLiteral(" = "));
                rho(n);
                t(QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м;\r"));
            }
        };
        // Columns 2 and 3 hold the coefficient and the corrected resistivity for the vertical
        // electrodes, columns 4 and 5 the same for the conductor; column 6 is the layer's
        // thickness.
        corrected(2, QStringLiteral("_В"), QStringLiteral("вертикального электрода"), QStringLiteral("; \r"));
        corrected(4, QStringLiteral("_Г"), QStringLiteral("горизонтального проводника"), QStringLiteral(";\r"));
        t(QStringLiteral("- толщина слоя: Н"));
        sub(n);
        t(QStringLiteral(" = ") + kontReportCell(layer, 6) + QStringLiteral(" м.\r"));
        // One step per layer makes the total depend on the soil table, so the callback must bear
        // more calls than the bar has places.
        step();
    }
    step();
    return lengths;
}

}  // namespace kont
