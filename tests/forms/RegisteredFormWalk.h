#pragma once
// The fixture of the walks over every registered calculation form: the data open, every form
// library registered, the message boxes recorded, the form of the test's record open and active;
// one test per record of the calculation list.
#include "CalcForm.h"
#include "FormData.h"
#include "AllForms.h"
#include "FormRegistry.h"
#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

class RegisteredFormWalk : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        testsupport::registerAllForms();
        const app::CalcForm* entry = app::calcFormByRecord(GetParam());
        ASSERT_TRUE(entry);
        text = entry->listText();
        if (!app::registeredForms().contains(text)) GTEST_SKIP() << "not built yet";
        form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) GTEST_SKIP() << "not a calculation form";
        formactivation::windowActivated(form);
    }
    void TearDown() override { testsupport::FormData::close(); }
    // "Расчет", the boxes of this one alone recorded: whether a result stands.
    bool calculated()
    {
        rec.clear();
        form->Calculate(true);
        return form->resultField() && !form->resultField()->text().isEmpty();
    }
    // The form the active window, as the user brings it up.
    void activate()
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        formactivation::windowActivated(form);
    }
    testsupport::FormData data;
    msg::Recorder rec;
    QString text;  // the form's line of the calculation list
    TCalcForm* form = nullptr;
};

// The fields the user types numbers in: editable, enabled edits of the window holding a number,
// or left empty where only a number goes (Rсущ. of the installation); spin boxes and combo boxes
// keep their ranges and lists.
inline QList<QLineEdit*> registeredFormNumberInputs(const QWidget* window)
{
    QList<QLineEdit*> inputs;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        const QWidget* owner = e->parentWidget();
        double v = 0;
        if (!e->isReadOnly() && e->isEnabled() && !qobject_cast<const QAbstractSpinBox*>(owner) &&
            !qobject_cast<const QComboBox*>(owner) && (num::tryParse(e->text(), v) || (e->text().isEmpty() && IsNumberField(e))))
            inputs << e;
    }
    return inputs;
}

// The depths and lengths the method lays on its millimetre grid, which may be 0 there as the method
// has them, though what they come from is above 0: a rod's or a plate's part in a layer it does not
// reach, the thicknesses and relative depths of a layer model, r0 of a contour (a radius the method refuses as 0
// in its own words; the trestle's Ro, of the same name, is a resistance).
inline bool walkOnTheMethodsGrid(const QWidget* field)
{
    static const QSet<QString> names{"EditL1",    "EditL2",    "EditHe1",   "EditHe2",     "EditH_T_L",  "EditHe1_v",
                                     "EditHe2_v", "EditHe1_g", "EditHe2_g", "EditH_T_L_v", "EditH_T_L_g", "EditH_T_Lv",
                                     "EditA1",    "EditA2"};
    if (names.contains(field->objectName())) return true;
    // The grids' sizes and ratios, to the decimals their methods round them to (S to 0,01 м2, Тотн
    // to 0,0001, c/Lв to 0,00001): a grid too small or too large for them has 0 there, and the
    // calculation refuses what would divide by it.
    static const QSet<QString> gridForms{"TSet1_Frm", "TSet2_Frm", "TSet3_Frm", "TSet4_Frm", "TSet5_Frm",  "TSet6_Frm",
                                         "THorSet2F", "TGorSetNF", "TGorSetN1F", "TVertSetF", "TVertSetN1F"};
    static const QSet<QString> gridRounded{"EditS",     "EditL",     "EditLg",    "EditTotn",    "EditP1_P2",
                                           "EditA_B",   "EditB_A",   "EditKts",   "EditT_S",     "EditLv_S",
                                           "EditD_S",   "EditL_S",   "EditC_Lv",  "EditH_To_Lv", "EditCellA",
                                           "EditCellB", "EditM",     "EditQ"};
    if (gridRounded.contains(field->objectName()) && gridForms.contains(QLatin1String(field->window()->metaObject()->className())))
        return true;
    return field->objectName() == QLatin1String("EditR0") && field->window()->inherits("TKonturForm");
}

// The test's name: the form's class and its record.
inline std::string registeredFormName(const ::testing::TestParamInfo<int>& info)
{
    const app::CalcForm* f = app::calcFormByRecord(info.param);
    return f ? f->className.toStdString() + "_" + std::to_string(info.param) : std::to_string(info.param);
}

// The lines of two snapshots of a form that differ, "before -> after".
inline QString changedLines(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i)) changed << before.value(i).left(60) + QStringLiteral(" -> ") + after.value(i).left(60);
    return changed.join(QStringLiteral("; "));
}

// The field's name with the named frames around it ("pFrame2/Panel1/EditRo0"): the frames of two
// soils name their fields alike.
inline std::string walkFieldName(const QWidget* w)
{
    QString path = w->objectName();
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty()) path = p->objectName() + u'/' + path;
    return path.toStdString();
}

// The fields the user types into: editable line edits (not the edit of a combo or spin box),
// editable combo boxes and spin boxes, enabled and within reach.
inline QList<QWidget*> typedFieldsOf(QWidget* form)
{
    QList<QWidget*> fields;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form || !w->isEnabled() || !IsWithinReach(w)) continue;
        bool typed = false;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            typed = !e->isReadOnly() && !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        else if (auto* c = qobject_cast<QComboBox*>(w)) typed = c->isEditable();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) typed = !s->isReadOnly();
        if (typed) fields << w;
    }
    return fields;
}

// `text` typed over the field's text as the user types it. The field left before may say once
// what it refuses and take the focus back; the user goes on to this field all the same.
inline void typeIntoField(QWidget* field, const QString& text)
{
    const auto focused = [field] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == field || field->isAncestorOf(f));
    };
    ShowField(field);
    if (!focused()) FocusWithoutExitCheck(field, Qt::TabFocusReason);
    ASSERT_TRUE(focused()) << walkFieldName(field) << " takes no focus";
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (!edit) edit = field->findChild<QLineEdit*>();
    ASSERT_TRUE(edit) << walkFieldName(field);
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    else QTest::keyClicks(QApplication::focusWidget(), text);
}
