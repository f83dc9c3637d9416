/*
 * Turns the construction and size chosen in a panel into the text lines of a calculation order.
 * The construction's name picks the branch, which appends its lines, adds the diameter to
 * MemoParamList and returns the diameter's text. Nothing is calculated here: for an angle or a
 * strip the result is the text already in EditDiam, for a square or a round section the size
 * itself.
 */
#include "SechOrder.h"

#include "MemoUnit.h"
#include "SechFrame.h"

#include <QComboBox>
#include <QLineEdit>

QString WriteSechOrder(QStringList& lines, const TfrmSech* f, const QString& whose, const QString& symbol,
                       const SechOrderWords& words)
{
    const QString sech = f->cmbSech->currentText(), size = f->cmbDiam->currentText();
    // The width is the part of the size before the first "x": "0,05x0,005" gives "0,05".
    const QString b = size.section(QLatin1Char('x'), 0, 0), d = f->EditDiam->text();
    const QString design = QStringLiteral("Расчетный диаметр ") + whose;
    // Writes the order line and the name, symbol, value triple together, so the two cannot show
    // different values.
    const auto both = [&lines, &symbol](const QString& text, const QString& name, const QString& value) {
        lines << text;
        MemoParamList << name << symbol << value;
    };
    if (sech == u"сталь угловая") {
        lines << QStringLiteral("Размеры угловой стали: ") + size + QStringLiteral(" м.");
        lines << QStringLiteral("Ширина полки: ") + words.flange + QStringLiteral(" = ") + b + QStringLiteral(" м.");
        both(design + QStringLiteral(": ") + symbol + QStringLiteral(" = 0,95*") + words.factor + QStringLiteral(" = ") + d
                 + QStringLiteral(" м."),
             design, d);
        return d;
    }
    // The match is on part of the name, so an unlisted strip also lands here; without anyStripHead
    // it gets no size line, but still its width and diameter.
    if (sech.contains(QStringLiteral("полосовая"))) {
        if (sech == u"сталь полосовая оцинкованная")
            lines << QStringLiteral("Размеры полосовой оцинкованной стали: ") + size + QStringLiteral(" м.");
        else if (sech == u"медь полосовая") lines << QStringLiteral("Размеры полосовой меди: ") + size + QStringLiteral(" м.");
        else if (sech == u"сталь полосовая" || words.anyStripHead)
            lines << QStringLiteral("Размеры полосовой стали: ") + size + QStringLiteral(" м.");
        lines << QStringLiteral("Ширина полосы: В = ") + b + QStringLiteral(" м.");
        both(design + QStringLiteral(": ") + symbol + QStringLiteral(" = 0,5*") + words.factor + QStringLiteral(" = ") + d
                 + QStringLiteral(" м."),
             design, d);
        return d;
    }
    if (sech == u"сталь квадратная") {
        lines << QStringLiteral("Сторона квадрата стали: ") + size + QStringLiteral(" м.");
        both(design + QStringLiteral(": ") + symbol + QStringLiteral(" = ") + size + QStringLiteral(" м."), design, size);
        return size;
    }
    const QString plain = QStringLiteral("Диаметр ") + whose;
    both(plain + QStringLiteral(": ") + symbol + QStringLiteral(" = ") + size + QStringLiteral(" м."), plain, size);
    return size;
}
