// The largest numbers a double holds in every window apart from the calculation forms: each number
// field of every shell window and dialog (the norms, the settings, the touch voltage, the
// potentials, the sweep's ranges, the reference dialogs) and of the constructors and their
// element dialogs is pasted with 1E308 and 1,7976931348623157E308, left with Tab and given Return
// (the window's main action); each number cell of the first row of its tables is typed with them
// and left with Tab (its record's checks). The window then shows no INF or NAN anywhere, and no
// table of the database holds one ("Rтреб. INF" stood in the norms dialog and went into the
// settings from Rсущ. 1e308). A window a step opens is closed; it is counted.
// The smallest, 1E-320, goes the same way, and the window writes each back as typed: in its
// fields, its messages and its cells read again from the database after the record's save, and a
// field's spin button steps it to a number (the settings gave "1,79769313486232E308", a number
// beyond the largest double, and "9,99988867182683E-321").
#include "../forms/RegisteredFormWalk.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "DlgInputs.h"
#include "FieldChecks.h"
#include "FormData.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ShellDialogsInstalled.h"
#include "ShellWindows.h"
#include "TestSupport.h"
#include "WrittenNumbers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const char* const kLargestWindowValues[] = {"1E308", "1,7976931348623157E308", "1E-320"};

const QRegularExpression& largestWindowNotFinite()
{
    static const QRegularExpression notFinite(QStringLiteral("(^|[^A-Za-zА-Яа-я])(INF|NAN|inf|nan)($|[^A-Za-zА-Яа-я])"));
    return notFinite;
}

// The texts of the window that show INF or NAN: fields, labels, text boxes and table cells.
QStringList largestWindowImpossible(QWidget* window)
{
    QStringList found;
    testsupport::eachShownText(window, [&](const QWidget* w, const QString& text) {
        if (text.contains(largestWindowNotFinite())) found << w->objectName() + QStringLiteral(" «") + text.left(80) + u'»';
    });
    return found;
}

// One line per table and column of the database holding a value no number is: an infinite REAL
// or the text INF or NAN.
QStringList largestWindowStored()
{
    QStringList found;
    QSqlQuery tables(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    QStringList names;
    while (tables.next()) names << tables.value(0).toString();
    for (const QString& table : names) {
        QSqlQuery columns(QStringLiteral("SELECT * FROM \"%1\" LIMIT 0").arg(table));
        const QSqlRecord record = columns.record();
        for (int i = 0; i < record.count(); ++i) {
            const QString c = u'"' + record.fieldName(i) + u'"';
            QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE (typeof(%2) = 'real' AND abs(%2) > 1.7976931348623157e308) "
                                       "OR (typeof(%2) = 'text' AND upper(trim(%2)) IN ('INF', '-INF', 'NAN'))")
                            .arg(table, c));
            if (q.next() && q.value(0).toInt() > 0) found << table + u'.' + record.fieldName(i);
        }
    }
    return found;
}

class LargestNumberWindowsWalk : public walk::FormsData {
protected:
    // Any window a step opens modally (a file dialog, a question of its own) is closed at once.
    void SetUp() override
    {
        walk::FormsData::SetUp();
        QObject::connect(&closer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == visited) return;
            ++opened;
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            else modal->close();
        });
        closer.start(20);
    }
    void TearDown() override
    {
        closer.stop();
        walk::FormsData::TearDown();
    }

    void show(QWidget* window)
    {
        window->show();
        window->activateWindow();
        // Offscreen, a window may never be told it is active; the walk goes on either way.
        (void)QTest::qWaitForWindowActive(window);
    }

    void walk(QWidget* window)
    {
        visited = window;
        show(window);
        ++windows;
        QStringList names;
        QList<QLineEdit*> fields = registeredFormNumberInputs(window);
        // The edit of a list the user may type a number into (S of the norms).
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (c->isEditable() && c->lineEdit() && c->isEnabled() && IsNumberField(c)) fields << c->lineEdit();
        // A field spin buttons step takes a number, left empty too (Rсущ. of the norms).
        for (const dlg::SpinPair* spins : window->findChildren<dlg::SpinPair*>())
            if (auto* e = qobject_cast<QLineEdit*>(spins->field());
                e && !fields.contains(e) && !e->isReadOnly() && e->isEnabled() && e->text().isEmpty())
                fields << e;
        for (QLineEdit* input : fields) {
            if (input->window() != window || !IsWithinReach(input)) continue;
            const QString valid = input->text();
            const std::string where = window->objectName().toStdString() + '/' + walkFieldName(input);
            names << input->objectName();
            ++inputs;
            for (const char* value : kLargestWindowValues) {
                SCOPED_TRACE(where + " = " + value);
                if (!window->isVisible()) show(window);
                if (!input->isEnabled() || !IsWithinReach(input)) break;  // a value before took it away
                ShowField(input);
                const QString typed = QString::fromLatin1(value);
                // Stepped by its spin buttons: to a number, the value stepped.
                const QString stepped = testsupport::steppedOtherwise(input, typed);
                EXPECT_TRUE(stepped.isEmpty()) << "stepped up, it reads " << stepped.toStdString() << " after "
                                               << rec.texts().join(u'|').left(200).toStdString();
                rec.clear();
                input->selectAll();
                QApplication::clipboard()->setText(typed);
                input->paste();
                ++tried;
                // Left with Tab (its exit check), then Return where the focus came back or went.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : input, Qt::Key_Tab);
                if (window->isVisible()) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Return);
                const QStringList shown = largestWindowImpossible(window);
                EXPECT_TRUE(shown.isEmpty()) << shown.join(QStringLiteral("; ")).toStdString() << " after "
                                             << rec.texts().join(u'|').left(200).toStdString();
                const QStringList otherwise = testsupport::writtenOtherwiseIn(window, {typed}) +
                                              testsupport::writtenOtherwise(rec.texts().join(u'|'), {typed});
                EXPECT_TRUE(otherwise.isEmpty()) << "written otherwise: " << otherwise.join(QStringLiteral("; ")).toStdString();
                rec.clear();
                if (input->isEnabled()) {
                    FocusWithoutExitCheck(input, Qt::OtherFocusReason);
                    input->setText(valid);
                }
            }
        }
        cells(window, names);
        const QStringList stored = largestWindowStored();
        EXPECT_TRUE(stored.isEmpty()) << window->objectName().toStdString() << " stored: " << stored.join(u' ').toStdString();
        std::printf("[largest numbers] %s: %s\n", qPrintable(window->objectName()), qPrintable(names.join(u' ')));
        window->hide();
        rec.clear();
        visited = nullptr;
    }

    // The number cells of the first row of each table the window shows, typed with the largest
    // numbers and left with Tab; the cell's text typed back after.
    void cells(QWidget* window, QStringList& names)
    {
        for (DbGrid* g : window->findChildren<DbGrid*>()) {
            if (g->window() != window || !g->table() || !g->table()->isActive() || !g->model() || g->model()->rowCount() == 0)
                continue;
            ShowField(g);
            if (!g->isVisible() || !g->isEnabled()) continue;
            QAbstractItemModel* m = g->model();
            for (int column = 0; column < m->columnCount(); ++column) {
                const QModelIndex index = m->index(0, column);
                double v = 0;
                const QString valid = index.data(Qt::EditRole).toString();
                if (g->isColumnHidden(column) || !(m->flags(index) & Qt::ItemIsEditable) || !num::tryParse(valid, v)) continue;
                names << g->objectName() + u'.' + m->headerData(column, Qt::Horizontal).toString().simplified();
                ++inputs;
                QStringList values;
                for (const char* v : kLargestWindowValues) values << QString::fromLatin1(v);
                for (const QString& value : values << valid) {
                    SCOPED_TRACE(window->objectName().toStdString() + '/' + g->objectName().toStdString() + '[' +
                                 std::to_string(column) + "] = " + value.toStdString());
                    if (!window->isVisible()) show(window);
                    g->setFocus(Qt::TabFocusReason);
                    g->setCurrentIndex(index);
                    QTest::keyClick(g, Qt::Key_F2);
                    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    if (!editor || !g->isAncestorOf(editor)) break;  // a list of fixed choices
                    editor->selectAll();
                    QApplication::clipboard()->setText(value);
                    editor->paste();
                    QTest::keyClick(editor, Qt::Key_Tab);
                    QApplication::processEvents();
                    if (value == valid) break;
                    ++tried;
                    const QStringList shown = largestWindowImpossible(window);
                    EXPECT_TRUE(shown.isEmpty()) << shown.join(QStringLiteral("; ")).toStdString() << " after "
                                                 << rec.texts().join(u'|').left(200).toStdString();
                    // A row saved reads back from the database as typed.
                    if (g->table()->state() == DbState::Browse) g->table()->refresh();
                    const QStringList otherwise = testsupport::writtenOtherwiseIn(window, {value}) +
                                                  testsupport::writtenOtherwise(rec.texts().join(u'|'), {value});
                    EXPECT_TRUE(otherwise.isEmpty()) << "written otherwise: " << otherwise.join(QStringLiteral("; ")).toStdString();
                    rec.clear();
                }
                if (g->table()->state() == DbState::Edit || g->table()->state() == DbState::Insert) g->table()->cancel();
                rec.clear();
            }
        }
    }

    msg::Recorder rec;
    QTimer closer;
    QPointer<QWidget> visited;
    // The norms behind the installation's Rдоп. and Rтреб., as the program has them.
    testsupport::ShellDialogsInstalled shell;
    int windows = 0, inputs = 0, tried = 0, opened = 0;
};

TEST_F(LargestNumberWindowsWalk, EveryShellWindowDialogAndConstructor)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
    walk::eachConstructor([this](QWidget* window) { walk(window); });
    std::printf("[largest numbers] %d windows and dialogs, %d number fields and cells, %d pastes of 1E308, "
                "1,7976931348623157E308 and 1E-320, %d windows a step opened closed\n",
                windows, inputs, tried, opened);
}

}  // namespace
