// The standard-device constructor as a new user meets it: a new project starts with the
// constructions its sizes belong to, a message about a field shows that field, a calculation
// shows its result, and the caption says whether a project exists.
#include "KontCoefRows.h"
#include "KontWindowFixture.h"
#include "ProjKonU.h"
#include "SechFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>

using kontwin::KontWindow;

namespace {

const QString kProjects = "Конструктор стандартных заземляющих устройств.";
// The window keeps its one title before the first project and after the last one is deleted.
const QString kNoProject = kProjects;

struct KontNewProject : KontWindow {
    void SetUp() override
    {
        KontWindow::SetUp();
        kontcoef::insertKontParams();
        // Round steel of the catalogue: 16 and 20 mm.
        for (const QVariantList& r : {QVariantList{0.016, 201.1, 1.58}, QVariantList{0.02, 314.2, 2.47}})
            ASSERT_TRUE(db::exec("INSERT INTO st_krug VALUES (?, ?, ?)", r));
    }
    // Construction, size and first dimension of both frames.
    QStringList sections() const
    {
        QStringList out;
        for (const TfrmSech* f : {form->frmSechV, form->frmSechG})
            out << f->cmbSech->currentText() << f->cmbDiam->currentText() << f->EditDiam0->text();
        return out;
    }
    void createProject(const QString& type = "контур")
    {
        answer = [type](QDialog* d) {
            auto* p = static_cast<kont::TProjKonF*>(d);
            p->cmbTipZU->setCurrentText(type);
            return p->CloseQuery();
        };
        form->mnCreateProjClick();
    }
    // Whether the control lies whole inside the visible part of every scroll area around it.
    static bool inView(QWidget* control)
    {
        if (!control->isVisible()) return false;
        for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                const QRect r(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
                if (!area->viewport()->rect().contains(r)) return false;
            }
        return true;
    }
    QScrollArea* devicePage() const { return form->TabSheet4->findChild<QScrollArea*>(); }
};

TEST_F(KontNewProject, ANewProjectStartsWithTheConstructionsItsSizesBelongTo)
{
    open();
    EXPECT_EQ(form->windowTitle(), kNoProject);
    const QStringList offered = sections();
    EXPECT_EQ(offered, (QStringList{"сталь круглая", "0,016", "0,016", "сталь круглая", "0,016", "0,016"}));

    createProject();
    EXPECT_EQ(form->windowTitle(), kProjects);
    EXPECT_EQ(sections(), offered);

    // The next project keeps what the window showed for the one before.
    TfrmSech* g = form->frmSechG;
    ASSERT_TRUE(TfrmSech::selectText(g->cmbDiam, "0,02"));
    g->cmbDiamChange();
    const QStringList chosen = sections();
    createProject("ряд");
    EXPECT_EQ(sections(), chosen);
    EXPECT_EQ(form->windowTitle(), kProjects);
    // ... and stores it with the project.
    form->close();
    EXPECT_EQ(count("SELECT COUNT(*) FROM proj_kont WHERE ConstructV = 'сталь круглая' AND RazmerG = '0,02'"), 2);

    // The caption follows the store: none left, then a new one.
    form->show();
    for (int left = 2; left > 0; --left) {
        boxes.queueAnswer(msg::Answer::Yes);
        form->mnDeleteProjClick();
        EXPECT_EQ(form->windowTitle(), left > 1 ? kProjects : kNoProject);
    }
    createProject();
    EXPECT_EQ(form->windowTitle(), kProjects);
    EXPECT_EQ(sections(), chosen);
    EXPECT_TRUE(boxes.texts().filter("Введите").isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(KontNewProject, AMessageAboutAFieldShowsItAndAResultIsShown)
{
    kontcoef::fillKontCoefTables(false);
    rectangleDevice();
    openWithDialog();
    form->resize(form->minimumSize());
    add(kontcoef::kClay);
    add(kontcoef::kSand);
    form->EditTo_v->setText("0,5");

    struct Case {
        const char* what;
        std::function<QWidget*()> spoil;
        int scroll;  // where the user left the page: 0 top, 1 bottom
        QString message;
    };
    const Case cases[] = {
        {"electrode construction",
         [this] {
             form->frmSechV->cmbSech->setCurrentIndex(-1);
             return form->frmSechV->cmbSech;
         },
         1, "Введите значение конструкции вертикального электрода."},
        {"conductor depth",
         [this] {
             form->EditTo_g->clear();
             return form->EditTo_g;
         },
         0, "Введите значение глубины заложения горизонтального проводника."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->PageControl1->setCurrentIndex(0);  // the user is on the soil page
        QWidget* field = c.spoil();
        form->PageControl1->setCurrentWidget(form->TabSheet4);
        QApplication::processEvents();
        QScrollBar* bar = devicePage()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the page does not scroll at the window's least height";
        bar->setValue(c.scroll ? bar->maximum() : 0);
        form->PageControl1->setCurrentIndex(0);

        boxes.clear();
        form->mnKontScoreProjClick();
        EXPECT_EQ(boxes.texts(), QStringList{c.message});
        EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet4);
        EXPECT_TRUE(inView(field));
        EXPECT_EQ(form->focusWidget(), field);

        // Mended, the calculation shows its result where the user looks.
        TfrmSech* v = form->frmSechV;
        v->SetListMode(0);
        ASSERT_TRUE(TfrmSech::selectText(v->cmbSech, "сталь круглая"));
        v->cmbSechChange();
        ASSERT_TRUE(TfrmSech::selectText(v->cmbDiam, "0,016"));
        v->cmbDiamChange();
        form->EditTo_g->setText("0,7");
        form->PageControl1->setCurrentIndex(0);
        boxes.clear();
        form->mnKontScoreProjClick();
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        ASSERT_FALSE(form->EditR_->text().isEmpty());
        EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
        EXPECT_TRUE(inView(form->EditR_));
    }
}

}  // namespace
