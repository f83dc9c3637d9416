/*
 * Finds numbers in a window's texts that do not read back as the double they stand for.
 * eachShownText hands the texts of the window's widgets to a callback, writtenOtherwiseIn runs
 * writtenOtherwise on each and puts the widget's name before what it finds. steppedOtherwise
 * instead changes one field by a key press and checks the text left in it.
 */
#include "WrittenNumbers.h"

#include "NumText.h"
#include "SpinKeys.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

namespace testsupport {

QStringList writtenOtherwise(const QString& text, const QStringList& typed)
{
    // A number with the comma or a point, an exponent too; not a piece of a longer one. Its sign
    // stays out: a plus or a minus may be an operation of a calculation's line.
    static const QRegularExpression number(QStringLiteral("(?<![\\d.,])\\d+(?:[.,]\\d+)?(?:[eE][-+]?\\d+)?(?!\\d)"));
    QStringList out;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QString written = it.next().captured();
        double value = 0;
        // A point is turned into a comma for parsing only. The text as written is what is compared
        // below, so "2.5" against a typed "2,5" has the same value but is reported as "2.5 (typed
        // 2,5)".
        if (!num::tryParse(QString(written).replace(u'.', u','), value)) {
            out << written + QStringLiteral(" (no double)");
            continue;
        }
        for (const QString& t : typed) {
            double was = 0;
            if (num::tryParse(t, was) && was == value && written != t) out << written + QStringLiteral(" (typed ") + t + u')';
        }
    }
    return out;
}

void eachShownText(QWidget* window, const std::function<void(const QWidget*, const QString&)>& look)
{
    for (const QLineEdit* e : window->findChildren<QLineEdit*>()) look(e, e->text());
    for (const QLabel* l : window->findChildren<QLabel*>()) look(l, l->text());
    for (const QPlainTextEdit* t : window->findChildren<QPlainTextEdit*>()) look(t, t->toPlainText());
    for (const QTextEdit* t : window->findChildren<QTextEdit*>()) look(t, t->toPlainText());
    for (const QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!m) continue;
        for (int r = 0; r < std::min(m->rowCount(), 200); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                for (int role : {int(Qt::DisplayRole), int(Qt::EditRole)}) look(v, m->index(r, c).data(role).toString());
    }
}

QStringList writtenOtherwiseIn(QWidget* window, const QStringList& typed)
{
    QStringList out;
    eachShownText(window, [&](const QWidget* w, const QString& text) {
        for (const QString& found : writtenOtherwise(text, typed)) out << w->objectName() + QStringLiteral(": ") + found;
    });
    return out;
}

QString steppedOtherwise(QLineEdit* field, const QString& typed)
{
    double step = 0;
    // The smallest step above zero: of 1, 0,1 and -0,1 it keeps 0,1. Zero means that no shown
    // button steps up.
    for (const spin::KeyButton& b : spin::keyButtons(field))
        if (b.button && !b.button->isHidden() && b.step > 0 && (step == 0 || b.step < step)) step = b.step;
    if (step == 0 || !field->isEnabled() || field->isReadOnly()) return {};
    field->setText(typed);
    // A field that refuses the value itself (Rтреб no Rсущ gives back) has no step of it to read.
    if (field->text() != typed) return {};
    QTest::keyClick(field, Qt::Key_Up);
    const QString now = field->text();
    double was = 0, value = 0;
    if (now == typed || !num::tryParse(typed, was)) return {};
    // The sum is compared as doubles, exactly: 1E308 with a step of 1 rounds back to 1E308, so a
    // changed text must still read as that. With nothing typed to compare, writtenOtherwise
    // reports only numbers that do not parse.
    if (num::tryParse(now, value) && value == was + step && writtenOtherwise(now, {}).isEmpty()) return {};
    return now;
}

}  // namespace testsupport
