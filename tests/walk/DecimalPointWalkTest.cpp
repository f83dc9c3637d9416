// Every number field of every window (the shell windows and dialogs, the potentials window, both
// constructors and their dialogs, every registered form) is on the one key filter: "2.5" typed key
// by key reads "2,5" in a field of real numbers, with the point of the main keys and of the
// keypad, whatever the locale (the potentials window read "25" and calculated 25), and a field of
// whole numbers takes neither the point nor the comma.
#include "../forms/RegisteredFormWalk.h"
#include "FieldChecks.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ShellWindows.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class DecimalPointWalk : public walk::FormsData {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        walk::FormsData::TearDown();
    }

    // The fields of the window the user types a number into: edits holding one (or empty where
    // only a number goes), lists a number is typed into, spin boxes.
    static QList<QWidget*> numberFieldsOf(QWidget* window)
    {
        QList<QWidget*> fields;
        for (QLineEdit* e : registeredFormNumberInputs(window)) fields << e;
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (c->isEditable() && c->lineEdit() && c->isEnabled() && IsNumberField(c)) fields << c;
        for (QAbstractSpinBox* s : window->findChildren<QAbstractSpinBox*>())
            if (s->isEnabled() && !s->isReadOnly() && !qobject_cast<QDateTimeEdit*>(s)) fields << s;  // a date is no number
        QList<QWidget*> reached;
        for (QWidget* f : fields)
            if (f->window() == window && IsWithinReach(f)) reached << f;
        return reached;
    }

    // `keys` typed as a user types them into the field emptied (all of it chosen and deleted): what
    // it reads after.
    static QString typed(QWidget* field, const QList<std::pair<Qt::Key, QString>>& keys, Qt::KeyboardModifiers point)
    {
        ShowField(field);
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && (focus == field || field->isAncestorOf(focus)) ? focus : field;
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
        for (const auto& [key, text] : keys)
            QTest::sendKeyEvent(QTest::Click, target, key, text, key == Qt::Key_Period ? point : Qt::NoModifier);
        return FieldText(field);
    }

    void walk(QWidget* window)
    {
        const QList<QWidget*> fields = numberFieldsOf(window);
        if (fields.isEmpty()) return;
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);  // offscreen a window may never be told it is active
        QStringList names;
        for (QWidget* field : numberFieldsOf(window)) {
            const std::string where = window->objectName().toStdString() + '/' + walkFieldName(field) + " (" +
                                      field->metaObject()->className() + ')';
            SCOPED_TRACE(where);
            if (!field->isEnabled() || !IsWithinReach(field)) continue;  // a value typed before took it away
            EXPECT_TRUE(IsNumberField(field)) << "not on the key filter of the number fields";
            const QString before = FieldText(field);
            const bool whole = IsIntegerField(field);
            for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)})
                for (const Qt::KeyboardModifiers point : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
                    QLocale::setDefault(locale);
                    const QString shows = typed(field, {{Qt::Key_2, QStringLiteral("2")}, {Qt::Key_Period, QStringLiteral(".")},
                                                        {Qt::Key_5, QStringLiteral("5")}},
                                                point);
                    EXPECT_EQ(shows, whole ? QStringLiteral("25") : QStringLiteral("2,5"))
                        << locale.name().toStdString() << (point ? ", the keypad's point" : "");
                }
            QLocale::setDefault(QLocale::system());
            if (field->isEnabled()) {
                FocusWithoutExitCheck(field, Qt::OtherFocusReason);
                SetFieldText(field, before);
            }
            names << walkFieldName(field).c_str();
            ++checked;
        }
        std::printf("[decimal point] %s: %s\n", qPrintable(window->objectName()), qPrintable(names.join(u' ')));
        window->hide();
        rec.clear();
    }

    msg::Recorder rec;
    int checked = 0;
};

TEST_F(DecimalPointWalk, EveryNumberFieldOfEveryWindowTakesThePointAsTheComma)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
    walk::eachConstructor([this](QWidget* window) { walk(window); });
    for (const QString& text : app::registeredForms()) walk(app::formByListText(text));
    std::printf("[decimal point] %d number fields\n", checked);
    EXPECT_GT(checked, 300);
}

}  // namespace
