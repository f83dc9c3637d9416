// A calculation form in miniature: the button bar, the soil and construction frames and
// the installation frame laid out as the forms lay them out. With TOLMAR_SHOTS naming a
// folder the form is saved there as a picture for a look by eye.
#include "CalcForm.h"
#include "EUFrame.h"
#include "KitTestDb.h"
#include "Messages.h"
#include "SechFrame.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The widgets are created after the TCalcForm part and before the constructor body, which lays
// them out and then registers them with the base class. Each has the form as its parent, so Qt
// deletes them with it.
class ShotForm : public TCalcForm {
public:
    TFrameP* pFrame = new TFrameP(this);
    TfrmSech* frmSech1 = new TfrmSech(this);
    TfrmEU* eu = new TfrmEU(this);
    QLineEdit* EditDlina = new QLineEdit("5", this);
    QLineEdit* EditVS1 = new QLineEdit(this);
    QPushButton* btnScore = new QPushButton("Расчет", this);

    ShotForm()
    {
        setWindowTitle("Вертикальный электрод");
        auto* inputs = new QGroupBox("Исходные данные", this);
        auto* grid = new QGridLayout(inputs);
        grid->addWidget(new QLabel("L - длина, м:", inputs), 0, 0);
        grid->addWidget(EditDlina, 0, 1);
        grid->setRowStretch(1, 1);
        auto* resultRow = new QHBoxLayout;
        resultRow->addWidget(new QLabel("R, Ом:", this));
        resultRow->addWidget(EditVS1);
        resultRow->addWidget(btnScore);
        auto* left = new QVBoxLayout;
        left->addWidget(pFrame);
        left->addWidget(frmSech1);
        auto* centre = new QVBoxLayout;
        centre->addWidget(inputs, 1);
        centre->addLayout(resultRow);
        auto* middle = new QHBoxLayout;
        // Equal stretch factors split the width evenly between the frames and the inputs.
        middle->addLayout(left, 3);
        middle->addLayout(centre, 3);
        auto* main = new QVBoxLayout(this);
        main->addWidget(ButtonFrame1);
        // Only this row has a stretch factor, so it takes the spare height while the button bar
        // and the installation frame keep theirs.
        main->addLayout(middle, 1);
        main->addWidget(eu);
        addSoilFrame(pFrame, "1Sloy");
        // The section frame is handed the soil frame too. "вертикальный" is the kind for which the
        // test database has corrosivity rows.
        addSectionFrame(frmSech1, "D", "B", "вертикальный", pFrame);
        setInstallationFrame(eu);
        setResult(EditVS1, btnScore);
        resize(861, 409);
    }
    int HelpContext() const override { return 25; }

protected:
    bool Compute() override { return true; }
};

TEST(KitScreenshot, FramesShowWithoutAMessage)
{
    KitTestDb db;
    // Created before the form, so that messages raised during its construction are caught as well.
    msg::Recorder rec;
    ShotForm form;
    form.show();
    // Called by hand, since show() alone does not guarantee that the window becomes active.
    formactivation::windowActivated(&form);
    QApplication::processEvents();
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("\n").toStdString();
    // A widget counts as visible even when a layout has squeezed it flat, so the height is checked
    // too.
    for (QWidget* w : std::initializer_list<QWidget*>{form.ButtonFrame1, form.pFrame, form.frmSech1, form.eu}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_GT(w->height(), 0) << w->objectName().toStdString();
    }
    const QString dir = qEnvironmentVariable("TOLMAR_SHOTS");
    // Without the variable the test ends here, passed on the checks above.
    if (dir.isEmpty()) return;
    // mkpath also succeeds when the folder is already there.
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(form.grab().save(QDir(dir).filePath("kit-form.png")));
}

}  // namespace
