// The report of the touch-voltage check, written into the report document.
#include "NumText.h"
#include "ReportWriter.h"
#include "Upr_dopU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

const QString kFont = QStringLiteral("Times New Roman");

// Sets the whole character state before inserting, so a run starts plain at size 12 whatever was
// written last, such as the bold title or an index.
void text(ReportWriter& w, const QString& t)
{
    w.setFont(kFont, 12, false, false);
    w.setSubscript(false);
    w.setSuperscript(false);
    w.insertText(t);
}

// Changes size and position only, so the index keeps the font name and weight of the run before
// it. The state is put back to size 12 on the line, the size that text() uses.
void sub(ReportWriter& w, const QString& t)
{
    w.setFontSize(10);
    w.setSubscript(true);
    w.insertText(t);
    w.setSubscript(false);
    w.setFontSize(12);
}

// Mirror of sub() for powers: the squared metres of S and the exponent d. The insertion point is
// back on the line at size 12 when it returns.
void sup(ReportWriter& w, const QString& t)
{
    w.setFontSize(10);
    w.setSuperscript(true);
    w.insertText(t);
    w.setSuperscript(false);
    w.setFontSize(12);
}

// ρ with an index.
void rho(ReportWriter& w, const QString& index)
{
    // An empty index gives a bare ρ, the form used for homogeneous earth, which has no layers to
    // number.
    text(w, QStringLiteral("ρ"));
    if (!index.isEmpty()) sub(w, index);
}

// The newline closes the paragraph, so pieces written before by text(), rho() or sup() end up on
// the same line as t. An empty t leaves a blank line.
void line(ReportWriter& w, const QString& t) { text(w, t + u'\n'); }

// One piece of a formula picture: rich text, or a fraction when `denominator` is given.
struct Piece {
    // Stands alone as plain rich text, or above the bar as the numerator when the denominator is
    // not empty.
    QString html;
    QString denominator;
};

// Sets one piece of a formula so that it can be measured and then painted. The parent owns the
// document, so the caller doesn't delete it. The font is sized in pixels, which keeps the
// picture's dimensions independent of the screen's resolution.
QTextDocument* layout(const QString& html, QObject* parent)
{
    auto* doc = new QTextDocument(parent);
    QFont f(kFont);
    f.setPixelSize(16);
    doc->setDefaultFont(f);
    doc->setDocumentMargin(0);
    doc->setHtml(html);
    // A width of -1 turns wrapping off: the piece stays on one line and size() gives its natural
    // width, from which the picture is sized.
    doc->setTextWidth(-1);
    return doc;
}

// A formula drawn on a white picture: the pieces side by side, fractions with their bar on
// the middle line.
QImage formula(const QList<Piece>& pieces)
{
    // Parent of all the documents laid out here. They live through both the measuring and the
    // painting loop and are deleted when the function returns.
    QObject owner;
    struct Laid {
        QTextDocument *top, *bottom;
        int width;
    };
    QList<Laid> laid;
    // half is the largest extent above or below the middle line. width starts with the left margin
    // of 8 pixels; the right one is added when the image is made.
    int half = 0, width = 8;
    for (const Piece& p : pieces) {
        Laid l{layout(p.html, &owner), p.denominator.isEmpty() ? nullptr : layout(p.denominator, &owner), 0};
        const QSizeF a = l.top->size(), b = l.bottom ? l.bottom->size() : QSizeF();
        // A fraction is as wide as its wider part plus 6 pixels, so the bar reaches a little past
        // the text on both sides.
        l.width = int(std::ceil(std::max(a.width(), b.width()))) + (l.bottom ? 6 : 0);
        // A fraction needs its taller part plus 3 pixels on each side of the bar, plain text only
        // half its height. With a numerator of 19 and a denominator of 22 pixels half is 25, the
        // image is 58 high and the bar lies at 29; plain text 19 high would ask for just 10.
        half = std::max(half, l.bottom ? int(std::ceil(std::max(a.height(), b.height()))) + 3 : int(std::ceil(a.height() / 2)));
        width += l.width;
        laid << l;
    }
    // A new QImage holds undefined pixels, so the white fill has to come before any painting.
    QImage image(width + 8, 2 * half + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int mid = half + 4;
    int x = 8;
    for (const Laid& l : laid) {
        const QSizeF a = l.top->size();
        if (!l.bottom) {
            // drawContents paints from the origin, so each piece is moved into place by a
            // translation. Restoring afterwards keeps the offsets of successive pieces from adding
            // up.
            painter.save();
            painter.translate(x, mid - a.height() / 2);
            l.top->drawContents(&painter);
            painter.restore();
        } else {
            const QSizeF b = l.bottom->size();
            painter.save();
            painter.translate(x + (l.width - a.width()) / 2, mid - 2 - a.height());
            l.top->drawContents(&painter);
            painter.restore();
            painter.drawLine(x + 1, mid, x + l.width - 2, mid);
            painter.save();
            painter.translate(x + (l.width - b.width()) / 2, mid + 2);
            l.bottom->drawContents(&painter);
            painter.restore();
        }
        x += l.width;
    }
    return image;
}

// The formula as one line of text, for the picture's alt text: a fraction «((num)/(den))»,
// a superscript «^{x}», an index as plain text.
QString plainLine(const QList<Piece>& pieces)
{
    // Takes its string by value because replace and remove change it in place. Only the sup and
    // sub tags are handled, so a piece using other markup would carry its tags into the alt text.
    // S<sup>1/2</sup> becomes S^{1/2}.
    const auto plain = [](QString html) {
        return html.replace(QStringLiteral("<sup>"), QStringLiteral("^{"))
            .replace(QStringLiteral("</sup>"), QStringLiteral("}"))
            .remove(QStringLiteral("<sub>"))
            .remove(QStringLiteral("</sub>"));
    };
    // The pieces are joined without separators, so spaces and equals signs must be part of the
    // pieces. The first picture for B reads B = ((Rч)/(Rч+Rс)).
    QString out;
    for (const Piece& p : pieces)
        out += p.denominator.isEmpty() ? plain(p.html)
                                       : QStringLiteral("((") + plain(p.html) + QStringLiteral(")/(") + plain(p.denominator) +
                                             QStringLiteral("))");
    return out;
}

// Gives the picture a centred paragraph of its own. The return to left alignment follows the new
// paragraph, so it applies to the text after the picture and not to the picture.
void picture(ReportWriter& w, const QList<Piece>& pieces)
{
    w.alignCenter();
    w.insertPicture(formula(pieces), plainLine(pieces));
    w.newParagraph();
    w.alignLeft();
}

// Index markup for the pieces of a picture; sub() does the same job for text typed into the
// document.
QString s(const QString& t) { return QStringLiteral("<sub>") + t + QStringLiteral("</sub>"); }

}  // namespace

// Copies the texts of the dialog's fields, so the result fields must already hold the figures of
// the calculation being reported. Each formula comes first in letters, then with the numbers put
// in.
void TUpr_dopF::writeReport(ReportWriter& w)
{
    const bool fill = chkPodsupka->isChecked();
    // A filled-in H means two-layer earth. With an empty one the report speaks of a single ρ and
    // calls the earth homogeneous.
    const bool withH = !EditH_->text().trimmed().isEmpty();
    const touch::Inputs in = inputs();

    w.setFont(kFont, 12, true, false);
    w.alignCenter();
    w.insertText(fill ? QStringLiteral("Напряжение прикосновения (применяется подсыпка).")
                      : QStringLiteral("Напряжение прикосновения (подсыпка отсутствует)."));
    w.newParagraph();
    w.alignLeft();
    w.setBold(false);
    w.newParagraph();

    line(w, QStringLiteral("Ток, стекающий с заземляющего устройства при однофазном КЗ: Iз = ") + EditIz->text() + QStringLiteral(" А."));
    line(w, QStringLiteral("Расчетная длительность воздействия: Тв = ") + EditTv->text() + QStringLiteral(" c."));
    if (withH) {
        line(w, QStringLiteral("Толщина (мощность) верхнего слоя двухслойной земли: Н = ") + EditH_->text() + QStringLiteral(" м."));
        text(w, QStringLiteral("Удельное сопротивление верхнего слоя земли: "));
        rho(w, QStringLiteral("1"));
        line(w, QStringLiteral(" = ") + EditP1_->text() + QStringLiteral(" Ом м."));
        text(w, QStringLiteral("Удельное сопротивление нижнего слоя земли: "));
        rho(w, QStringLiteral("2"));
        line(w, QStringLiteral(" = ") + EditP2_->text() + QStringLiteral(" Ом м."));
    } else {
        text(w, QStringLiteral("Удельное сопротивление земли: "));
        rho(w, {});
        line(w, QStringLiteral(" = ") + EditP1_->text() + QStringLiteral(" Ом м."));
    }
    text(w, QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли: "));
    rho(w, QStringLiteral("1"));
    text(w, QStringLiteral("/"));
    rho(w, QStringLiteral("2"));
    // Two-layer earth shows the division itself, for example 100/50 = 2; homogeneous earth shows
    // the ratio alone.
    if (withH)
        line(w, QStringLiteral(" = ") + EditP1_->text() + u'/' + EditP2_->text() + QStringLiteral(" = ") + EditP1_P2_->text() + u'.');
    else
        line(w, QStringLiteral(" = ") + EditP1_P2_->text() + QStringLiteral(" (однородная земля)."));
    line(w, QStringLiteral("Длина горизонтальных проводников заземляющего устройства: Lг = ") + EditLg_->text() + QStringLiteral(" м."));
    text(w, QStringLiteral("Площадь горизонтальной сетки заземляющего устройства: S = ") + EditS_->text() + QStringLiteral(" м"));
    sup(w, QStringLiteral("2"));
    line(w, QStringLiteral("."));
    line(w, QStringLiteral("Длина отдельного вертикального электрода заземляющего устройства: Lв = ") + EditLv_->text() + QStringLiteral(" м."));
    line(w, QStringLiteral("Среднее расстояние между вертикальными электродами: с = ") + EditC_->text() + QStringLiteral(" м."));
    line(w, QStringLiteral("Сопротивление заземляющего устройства: Rз = ") + EditRz->text() + QStringLiteral(" Ом."));
    line(w, QStringLiteral("Сопротивление тела человека: Rч = 1000 Ом."));

    // Rс and d are computed again; everything else is the text of the fields.
    const std::optional<double> d = touch::UsesKoefD(in) ? touch::LookupKoefD(*in.h) : std::nullopt;
    // Rounded to 3 decimals once and used both in the Rс line and in the picture for B, so the two
    // agree. A resistivity of 100 under the feet gives 142.
    const QString rc = num::general(num::round(1.42 * touch::FeetResistivity(in, d), 3));
    // The fill is asked about first, because with it the layers of the earth no longer matter for
    // Rс. Without it H decides: 2,5 m takes the ρ1 line, exactly 2 m still takes the line with d,
    // and an empty H takes the single ρ.
    if (fill) {
        text(w, QStringLiteral("Сопротивление растеканию тока от ступней (применяется подсыпка: материал - ") +
                    cmbTipPodsupka->currentText() + QStringLiteral(", "));
        rho(w, QStringLiteral("П"));
        line(w, QStringLiteral(" = ") + EditRoPodsupka->text() + QStringLiteral(" Ом м):"));
        text(w, QStringLiteral("Rс = 1,42*"));
        rho(w, QStringLiteral("П"));
        line(w, QStringLiteral(" = 1,42*") + EditRoPodsupka->text() + QStringLiteral(" = ") + rc + QStringLiteral(" Ом."));
    } else if (withH && in.h && *in.h > 2) {
        line(w, QStringLiteral("Сопротивление растеканию тока от ступней (подсыпка отсутствует, H>2 м):"));
        text(w, QStringLiteral("Rс = 1,42*"));
        rho(w, QStringLiteral("1"));
        line(w, QStringLiteral(" = 1,42*") + EditP1_->text() + QStringLiteral(" = ") + rc + QStringLiteral(" Ом."));
    } else if (withH) {
        // Without a value from the table the text stays empty, both here and in the exponent
        // below.
        const QString dText = d ? num::general(*d) : QString();
        line(w, QStringLiteral("Коэффициент d (при H = ") + EditH_->text() + QStringLiteral(" м): d = ") + dText + u'.');
        line(w, QStringLiteral("Сопротивление растеканию тока от ступней (подсыпка отсутствует, H<=2 м):"));
        text(w, QStringLiteral("Rс = 1,42*"));
        rho(w, QStringLiteral("2"));
        text(w, QStringLiteral("*("));
        rho(w, QStringLiteral("1"));
        text(w, QStringLiteral("/"));
        rho(w, QStringLiteral("2"));
        text(w, QStringLiteral(")"));
        sup(w, QStringLiteral("d"));
        // The power takes ρ1/ρ2 as the host gave it (its 3 decimals): the line writes that, not ρ1/ρ2.
        text(w, QStringLiteral(" = 1,42*") + EditP2_->text() + QStringLiteral("*(") + EditP1_P2_->text() + u')');
        // d is the exponent of the ratio. With ρ2 = 50, a ratio of 2 and d = 0,5 the printed
        // formula stands for 71*1,414, about 100,4 Ом.
        sup(w, dText);
        line(w, QStringLiteral(" = ") + rc + QStringLiteral(" Ом."));
    } else {
        line(w, QStringLiteral("Сопротивление растеканию тока от ступней (подсыпка отсутствует):"));
        text(w, QStringLiteral("Rс = 1,42*"));
        rho(w, {});
        line(w, QStringLiteral(" = 1,42*") + EditP1_->text() + QStringLiteral(" = ") + rc + QStringLiteral(" Ом."));
    }

    line(w, QStringLiteral("Тип электроустановки: ") + MemoTipElectro->toPlainText() + u'.');
    line(w, {});
    line(w, QStringLiteral("Предельно допустимое напряжение прикосновения (при Тв = ") + EditTv->text() +
                QStringLiteral(" c): Uпр.доп. = ") + EditUpr_dop->text() + QStringLiteral(" В."));
    text(w, QStringLiteral("Коэффициент М (при "));
    rho(w, QStringLiteral("1"));
    text(w, QStringLiteral("/"));
    rho(w, QStringLiteral("2"));
    line(w, QStringLiteral(" = ") + EditP1_P2_->text() + QStringLiteral("): М = ") + EditM->text() + u'.');

    line(w, QStringLiteral("Коэффициент B:"));
    picture(w, {{QStringLiteral("B = "), {}}, {QStringLiteral("R") + s("ч"), QStringLiteral("R") + s("ч") + "+R" + s("с")}});
    // The 1000 is the body resistance stated earlier in the report. With Rс = 142 the fraction is
    // 1000/1142, about 0,876.
    picture(w, {{QStringLiteral("B = "), {}}, {QStringLiteral("1000"), QStringLiteral("1000+") + rc},
                {QStringLiteral(" = ") + EditB->text(), {}}});

    line(w, QStringLiteral("Коэффициент напряжения прикосновения:"));
    // A Piece holds one level of fraction only, so the inner quotient is written with a slash, and
    // the root of S as the power 1/2.
    picture(w, {{QStringLiteral("K") + s("п") + " = ", {}},
                {QStringLiteral("М·В"), QStringLiteral("(L") + s("в") + "·L" + s("г") + "/(с·S<sup>1/2</sup>))<sup>0,45</sup>"}});
    picture(w, {{QStringLiteral("K") + s("п") + " = ", {}},
                {EditM->text() + u'*' + EditB->text(),
                 u'(' + EditLv_->text() + u'*' + EditLg_->text() + "/(" + EditC_->text() + u'*' + EditS_->text() +
                     "<sup>1/2</sup>))<sup>0,45</sup>"},
                {QStringLiteral(" = ") + EditKp->text(), {}}});

    line(w, QStringLiteral("Потенциал на заземлителе:"));
    picture(w, {{QStringLiteral("U") + s("з") + " = ", {}}, {QStringLiteral("U") + s("пр.доп."), QStringLiteral("К") + s("п")},
                {QStringLiteral(", В"), {}}});
    // For example, 100 В allowed and Кп = 0,2 give Uз = 500 В.
    picture(w, {{QStringLiteral("U") + s("з") + " = ", {}}, {EditUpr_dop->text(), EditKp->text()},
                {QStringLiteral(" = ") + EditUz->text() + QStringLiteral(" В"), {}}});

    line(w, QStringLiteral("Допустимое сопротивление заземляющего устройства:"));
    picture(w, {{QStringLiteral("R") + s("з.доп.") + " = ", {}}, {QStringLiteral("U") + s("з"), QStringLiteral("I") + s("з")},
                {QStringLiteral(", Ом"), {}}});
    // Continuing with Uз = 500 В, a current of 1000 А allows 0,5 Ом.
    picture(w, {{QStringLiteral("R") + s("з.доп.") + " = ", {}}, {EditUz->text(), EditIz->text()},
                {QStringLiteral(" = ") + EditRz_dop->text() + QStringLiteral(" Ом"), {}}});

    line(w, QStringLiteral("Напряжение прикосновения:"));
    // With Кп = 0,2, 1000 А and Rз = 0,4 Ом this is 80 В, below the 100 В allowed.
    line(w, QStringLiteral("Uпр. = Кп*Iз*Rз = ") + EditKp->text() + u'*' + EditIz->text() + u'*' + EditRz->text() +
                QStringLiteral(" = ") + EditUpr->text() + QStringLiteral(" В."));

    line(w, QStringLiteral("Наибольший допустимый ток, стекающий с заземлителей при однофазном КЗ: "));
    picture(w, {{QStringLiteral("I") + s("з.max") + " = ", {}},
                {QStringLiteral("U") + s("пр.доп."), QStringLiteral("К") + s("п") + "·R" + s("з")}, {QStringLiteral(", A"), {}}});
    // The same numbers give 100/(0,2*0,4) = 1250 A, which agrees with the line above: 1000 А stays
    // under the limit.
    picture(w, {{QStringLiteral("I") + s("з.max") + " = ", {}}, {EditUpr_dop->text(), EditKp->text() + u'*' + EditRz->text()},
                {QStringLiteral(" = ") + EditIz_max->text() + QStringLiteral(" A"), {}}});

    // The conclusions from the texts of the result fields.
    const double uz = num::parseOr(EditUz->text(), 0);
    // The conclusions compare the rounded figures the reader sees, so they can't contradict the
    // numbers printed above. Two fields that both show 100 count as within the limit. A text that
    // is no number counts as 0.
    const double upr = num::parseOr(EditUpr->text(), 0), uprDop = num::parseOr(EditUpr_dop->text(), 0);
    // Above 10000 В this is the only conclusion, and the touch voltage isn't judged at all.
    // Exactly 10000 falls into the other branch.
    if (uz > 10000) {
        line(w, QStringLiteral("Потенциал (напряжение) на заземлителе превышает допустимое значение: Uз>10000 В."));
    } else {
        // Independent of the check after it: Uз = 6000 В with Uпр. = 80 В and 100 В allowed prints
        // the insulation warning and then the favourable conclusion.
        if (uz > 5000)
            line(w, QStringLiteral("Потенциал (напряжение) на заземлителе Uз>5000 В. Необходимо принять меры по защите изоляции "
                                   "отходящих кабелей и предотвращению выноса высокого потенциала за пределы электроустановки."));
        if (upr > uprDop)
            line(w, QStringLiteral("Так как Uпр.>Uпр.доп., то необходимо принять меры по снижению Uпр. путем расширения заземляющего "
                                   "устройства, использования естественных заземлителей или применения подсыпки слоя гравия или "
                                   "щебня толщиной 0,1-0,2 м в районе рабочих мест территории электроустановки."));
        else
            line(w, QStringLiteral("Так как Uпр.<=Uпр.доп., то заземляющее устройство обеспечивает Uпр. до нормированного значения "
                                   "в пределах всей территории электроустановки."));
    }
}
