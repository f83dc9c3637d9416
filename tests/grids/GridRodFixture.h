#pragma once
// A grid-and-rod form on the shipped database: loam of 100 Ом м without correction, a round
// grid conductor of 0,01 м and round electrodes of 0,016 м.
#include "FieldChecks.h"
#include "FormFixture.h"
#include "GridForms.h"
#include "GridRodForm.h"
#include "Param1Fm.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>

// A form whose report body notes the gauge at each of its steps.
template <class Form>
class GridRodGaugeProbe : public Form {
public:
    QList<int> atBodySteps;  // the gauge's value just before each step of the body
    int atBodyEnd = -1;

protected:
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override
    {
        QProgressBar* gauge = this->ButtonFrame1->Gauge1;
        Form::WriteReport(word, pictures, [&] {
            atBodySteps << gauge->value();
            advance();
        });
        atBodyEnd = gauge->value();
    }
};

template <class Form>
class GridRodFixture : public FormFixture<Form, grids::registerForms> {
protected:
    using Base = FormFixture<Form, grids::registerForms>;
    using Base::form;

    void SetUp() override
    {
        Base::SetUp();
        prepare(form);
    }

    static void prepare(TGridRodForm* f)
    {
        f->pFrame->selectSoil(QStringLiteral("суглинок"));
        f->pFrame->ComboGruntChange();
        f->pFrame->EditRo0->setText("100");
        f->pFrame->EditPKV->setText("1");
        for (auto [frame, size] : {std::pair{f->frmSechG, "0,01"}, std::pair{f->frmSechV, "0,016"}}) {
            frame->SetListMode(0);
            TfrmSech::selectText(frame->cmbSech, QStringLiteral("сталь круглая"));
            frame->cmbSechChange();
            TfrmSech::selectText(frame->cmbDiam, QString::fromLatin1(size));
            frame->cmbDiamChange();
        }
    }

    // Types into a field as the user does, with the focus on it.
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        SetFieldText(field, text);
    }
    void place(int placement)
    {
        form->rdgAutoScoreNe->item(placement)->click();
    }

    // Both reports fill the gauge one step at a time, exactly to its maximum: every value from 1
    // to the maximum is shown once and no step of the report falls on a full gauge.
    template <class Probe>
    void expectReportGaugesExact(Probe* f)
    {
        f->btnScore->click();
        ASSERT_FALSE(f->EditVS1->text().isEmpty());
        for (bool pictures : {false, true}) {
            QProgressBar* gauge = f->ButtonFrame1->Gauge1;
            QList<int> shown;
            const QMetaObject::Connection c =
                QObject::connect(gauge, &QProgressBar::valueChanged, [&shown](int v) { if (v > 0) shown << v; });
            f->atBodySteps.clear();
            clearReport();
            if (pictures) f->ButtonFrame1btnNewReportClick();
            else f->ButtonFrame1btnReportClick();
            QObject::disconnect(c);
            QList<int> expected;
            for (int v = 1; v <= gauge->maximum(); ++v) expected << v;
            EXPECT_EQ(shown, expected) << pictures;
            EXPECT_FALSE(f->atBodySteps.isEmpty());
            for (int v : f->atBodySteps) EXPECT_LT(v, gauge->maximum()) << pictures;
            EXPECT_LT(f->atBodyEnd, gauge->maximum()) << pictures;  // the closing step still to come
        }
        EXPECT_TRUE(this->rec.boxes().empty()) << this->rec.texts().join("|").toStdString();
    }

    // The exit checks of the three counts: the range of each spin edit, a required value, the
    // focus back to the count after a message.
    void expectCountExitMessages()
    {
        struct Case {
            TGridRodSpin* spin;
            void (TGridRodForm::*exit)();
            const char* text;
            QString message;
        };
        place(gridrod::AlongPerimeter);
        const QString required = QStringLiteral("Ошибка. Ввод значения обязателен.");
        const Case cases[] = {
            {form->SpinKolGor, &TGridRodForm::SpinKolGorExit, "150",
             QStringLiteral("Ошибка. Допустимые значения количества ячеек по горизонтали - 1 .. 100.")},
            {form->SpinKolGor, &TGridRodForm::SpinKolGorExit, "100", {}},
            {form->SpinKolGor, &TGridRodForm::SpinKolGorExit, "", required},
            {form->SpinKolVert, &TGridRodForm::SpinKolVertExit, "0",
             QStringLiteral("Ошибка. Допустимые значения количества ячеек по вертикали - 1 .. 100.")},
            {form->SpinKolVert, &TGridRodForm::SpinKolVertExit, "1", {}},
            {form->SpinNv, &TGridRodForm::SpinNvExit, "1001",
             QStringLiteral("Ошибка. Допустимые значения количества вертикальных электродов - 1 .. 1000.")},
            {form->SpinNv, &TGridRodForm::SpinNvExit, "500", {}},
            {form->SpinNv, &TGridRodForm::SpinNvExit, "", required},
        };
        for (const Case& c : cases) {
            this->rec.clear();
            form->EditLv->setFocus();
            c.spin->edit()->setText(QString::fromLatin1(c.text));
            (form->*c.exit)();
            EXPECT_EQ(this->rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message})
                << c.spin->objectName().toStdString() << " " << c.text;
            EXPECT_EQ(HasInputFocus(c.spin), !c.message.isEmpty()) << c.spin->objectName().toStdString() << " " << c.text;
        }
    }

    // The constructor's result: an equivalent 5 × 5 grid of 4 m cells with 16 electrodes of 2,5 m,
    // and an area and a conductor length of its own that the grid's figures do not match.
    static std::optional<zu::ModelTexts> sampleModel()
    {
        zu::ModelTexts m;
        m.B = "4";
        m.M = "5";
        m.LvSr = "2,5";
        m.Nv = "16";
        m.S = "410,5";
        m.Lgm = "230,5";
        m.Lg = "120";
        return m;
    }

    static void onNextModal(std::function<void()> action) { testsupport::onNextModal(std::move(action)); }

    static void clearReport()
    {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    }
    static QString reportText()
    {
        QTextDocument* doc = ReportWindow::instance().document();
        return doc ? doc->toPlainText() : QString();
    }
};
