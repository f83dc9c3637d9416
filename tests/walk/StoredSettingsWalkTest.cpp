// The largest and the smallest numbers a double holds, typed into the settings, saved and read
// again after a restart (a fresh connection to the database): every number field of the settings
// page, and Rсущ. that the norms dialog hands it, shows them as typed; the norms dialog opened
// with them has its result, a calculation form takes them into its installation and calculates,
// and the spin buttons step them to a number. (Rсущ. 1,7976931348623157E308 came back as
// "1,79769313486232E308", above the largest double: the norms dialog showed nothing and every form
// refused "Расчет" with it; 1E-320 came back as "9,99988867182683E-321".) A value the settings
// refuse is named as typed.
#include "../forms/RegisteredFormWalk.h"
#include "FormsWalkFixture.h"
#include "WrittenNumbers.h"

#include "CalcForm.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "ParPrUnt.h"
#include "RUnit.h"
#include "ShellDialogsInstalled.h"
#include "TestSupport.h"
#include "ValidCase.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class StoredSettingsWalk : public walk::FormsData {
protected:
    // The data closed and opened again, as the program restarted; the settings page shown afresh.
    TParPrFrm* restart()
    {
        QString error;
        EXPECT_TRUE(data.reopen(&error)) << error.toStdString();
        return page();
    }
    static TParPrFrm* page()
    {
        TParPrFrm* p = dlg::ensure(ParPrFrm);
        p->show();
        p->FormActivate();
        return p;
    }
    QLineEdit* field(const QString& name) const { return ParPrFrm->findChild<QLineEdit*>(name); }
    // Saved as "Сохранить" saves it: the messages of a refusal.
    QStringList save()
    {
        rec.clear();
        ParPrFrm->btnSaveClick();
        const QStringList errors = rec.texts(msg::Kind::Error);
        rec.clear();
        return errors;
    }

    msg::Recorder rec;
    testsupport::ShellDialogsInstalled shell;
};

TEST_F(StoredSettingsWalk, EveryNumberOfTheSettingsReadsAsTypedAfterARestart)
{
    QStringList names;
    for (QLineEdit* e : registeredFormNumberInputs(page())) names << e->objectName();
    ASSERT_FALSE(names.isEmpty());
    int refused = 0, restored = 0;
    for (const char* value : testsupport::kNumberExtremes) {
        const QString typed = QString::fromLatin1(value);
        // Each field in turn, saved with the fields taken before it; a field refused goes back.
        QList<std::pair<QString, QString>> taken;  // the field and its text before
        page();
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString() + " = " + value);
            const QString valid = field(name)->text();
            field(name)->setText(typed);
            if (const QStringList errors = save(); !errors.isEmpty()) {
                ++refused;
                const QStringList otherwise = testsupport::writtenOtherwise(errors.join(u'|'), {typed});
                EXPECT_TRUE(otherwise.isEmpty()) << errors.join(u'|').toStdString();
                field(name)->setText(valid);
                continue;
            }
            taken.append({name, valid});
        }
        restart();
        for (const auto& [name, valid] : taken) {
            ++restored;
            EXPECT_EQ(field(name)->text(), typed) << name.toStdString();
            field(name)->setText(valid);
        }
        EXPECT_EQ(save(), QStringList()) << value;
    }
    std::printf("[stored settings] %lld number fields of the settings page at 1,7976931348623157E308, 1E308 and 1E-320: "
                "%d refused naming the value, %d read again after a restart\n",
                qlonglong(names.size()), refused, restored);
}

TEST_F(StoredSettingsWalk, TheExistingResistanceOfTheNormsReadsAsTypedAfterARestart)
{
    const app::CalcForm* rod = app::calcFormByRecord(17);
    ASSERT_TRUE(rod);
    // The numbers a double holds at its extremes take more digits than a report writes an Rсущ. in
    // without a power of ten: the norms dialog refuses them naming them as typed, OK off.
    for (const char* value : testsupport::kNumberExtremes) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(testsupport::onModalOf<TRForm>([] { page()->btnRdopClick(); }, [&](TRForm* norms) {
            norms->EditRsu_->setText(QString::fromLatin1(value));
            EXPECT_TRUE(norms->MemoScore->toPlainText().contains(QStringLiteral("= %1 Ом").arg(QString::fromLatin1(value))))
                << norms->MemoScore->toPlainText().toStdString();
            EXPECT_FALSE(norms->btnOK->isEnabled());
            // Its spin button steps it to a number.
            EXPECT_EQ(testsupport::steppedOtherwise(norms->EditRsu_, QString::fromLatin1(value)), QString());
            norms->btnCancel->click();
        }));
    }
    // Ones it takes; Rтреб. of Rдоп. 4 beside each: none where the device there keeps to the norm alone.
    const std::pair<const char*, const char*> cases[] = {{"4,0001", "160004"}, {"0,0001", ""}};
    for (const auto& [value, rtreb] : cases) {
        SCOPED_TRACE(value);
        const QString typed = QString::fromLatin1(value);
        // Typed into the norms dialog the settings page opens, taken with OK, saved.
        ASSERT_TRUE(testsupport::onModalOf<TRForm>([] { page()->btnRdopClick(); }, [&](TRForm* norms) {
            norms->EditRsu_->setText(typed);
            EXPECT_TRUE(norms->btnOK->isEnabled());
            norms->btnOK->click();
        }));
        EXPECT_EQ(field(QStringLiteral("EditRsu"))->text(), typed);
        ASSERT_EQ(save(), QStringList());

        restart();
        EXPECT_EQ(field(QStringLiteral("EditRsu"))->text(), typed);
        // The norms dialog opened with it has its result.
        ASSERT_TRUE(testsupport::onModalOf<TRForm>([] { ParPrFrm->btnRdopClick(); }, [&](TRForm* norms) {
            EXPECT_EQ(norms->EditRsu_->text(), typed);
            EXPECT_EQ(norms->EditRdop_->text(), "4");
            EXPECT_EQ(norms->EditRtreb_->text(), rtreb);
            EXPECT_TRUE(norms->btnOK->isEnabled());
            norms->btnCancel->click();
        }));
        // A form takes it into its installation and calculates.
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(rod->listText()));
        ASSERT_TRUE(form);
        formactivation::windowActivated(form);
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("EditRsu"))->text(), typed);
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("EditRtreb"))->text(), rtreb);
        EXPECT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
        form->close();
        rec.clear();
    }
}

}  // namespace
