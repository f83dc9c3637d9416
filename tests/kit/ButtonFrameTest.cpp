/*
 * Exercises the button bar alone and inside small forms, checking starting states, click
 * forwarding and how toggles hide panels. A click either goes out through the ButtonFrameHost
 * interface, sets the global FitBreak flag, or acts on sibling widgets in the same form. Those
 * siblings must match by type as well as by name, so the tests build both matching and mismatching
 * ones. The form height is compared before and after each toggle, since hiding a panel also
 * resizes the window.
 */
#include "EUFrame.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Logs each callback in arrival order, so one list comparison checks both which calls came and
// their sequence. Being a QWidget too, it can also own the bar as its child.
struct Host : QWidget, ButtonFrameHost {
    QStringList calls;
    int HelpContext() const override { return 25; }
    void ButtonFrame1btnSaveClick() override { calls << "save"; }
    void ButtonFrame1btnAutoScoreClick() override { calls << "auto"; }
    void ButtonFrame1PopupMenuScorePopup(QMenu*) override { calls << "popup"; }
};

}  // namespace

TEST(ButtonFrame, ControlsHintsAndInitialStates)
{
    TButtonFrame bar;
    EXPECT_EQ(bar.objectName(), "ButtonFrame1");
    const std::pair<const char*, const char*> hints[] = {
        {"btnSave", "Сохранить параметры расчета в таблице базы данных"},
        {"btnNewReport", "Экспорт отчета в Microsoft Word (многоэтажные формулы)"},
        {"btnLinkRo", "Синхронизация изменения удельных сопротивлений грунта (воды) и электроустановки"},
        {"btnKorGrunt", "Справочник коррозионной активности грунтов"},
        {"btnBreak", "Прервать подбор параметров"},
        {"SpeedButton1", "Вызов справки"}};
    for (const auto& [name, hint] : hints) {
        auto* b = bar.findChild<QToolButton*>(name);
        // The fatal assertion leaves the test here when a button is missing, because the next line
        // dereferences the pointer.
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(hint));
    }
    EXPECT_FALSE(bar.btnPaste->isEnabled());
    EXPECT_FALSE(bar.btnMemo->isEnabled());
    EXPECT_FALSE(bar.btnKI->isEnabled());
    EXPECT_TRUE(bar.btnFormula->isChecked());
    EXPECT_TRUE(bar.btnEU->isChecked());
    EXPECT_TRUE(bar.btnPicture->isChecked());
    EXPECT_FALSE(bar.btnAutoScore->isChecked());
    // The bar is never shown here, so isVisible() would be false for every control; isHidden()
    // tells the ones explicitly hidden.
    EXPECT_TRUE(bar.Gauge1->isHidden());
    EXPECT_TRUE(bar.btnBreak->isHidden());
    EXPECT_EQ(bar.cmbScale->count(), 17);
    EXPECT_EQ(bar.cmbScale->currentText(), "100");
    EXPECT_EQ(bar.scale(), 100);
    EXPECT_EQ(bar.cmbScale->itemText(16), "1500");
}

TEST(ButtonFrame, BreakSetsTheFlagAndHostButtonsReachTheHost)
{
    Host host;
    auto* bar = new TButtonFrame(&host);
    bar->setHost(&host);
    // FitBreak outlives the test, so it is cleared first to prove the click sets it, and again at
    // the end to leave nothing for later tests.
    FitBreak = false;
    bar->btnBreak->click();
    EXPECT_TRUE(FitBreak);
    bar->btnSave->click();
    bar->btnAutoScore->click();
    EXPECT_TRUE(bar->btnAutoScore->isChecked());
    bar->btnAutoScore->click();
    EXPECT_FALSE(bar->btnAutoScore->isChecked());
    // Raising the signal directly reaches the host without opening a menu, which would need user
    // input to close.
    emit bar->PopupMenuScore->aboutToShow();
    EXPECT_EQ(host.calls, QStringList({"save", "auto", "auto", "popup"}));
    FitBreak = false;
}

TEST(ButtonFrame, FormulaAndInstallationTogglesShowThePanelsAndKeepTheHeight)
{
    QWidget form;
    auto* box = new QVBoxLayout(&form);
    auto* bar = new TButtonFrame(&form);
    auto* panel = new QFrame(&form);
    panel->setObjectName("PanelRaschet");
    panel->setFixedHeight(60);
    auto* eu = new TfrmEU(&form);
    box->addWidget(bar);
    box->addWidget(panel);
    box->addWidget(eu);
    // The stretch absorbs spare height, so the panels keep their own and the form can shrink by
    // exactly what is hidden: from 650, hiding the 60 high panel gives 590 less the spacing.
    box->addStretch(1);
    form.resize(900, 650);
    form.show();
    const int h = form.height();
    // A panel takes its height and the layout's spacing beside it: both go with it.
    bar->btnFormula->click();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(form.height(), h - 60 - box->spacing());
    bar->btnFormula->click();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(form.height(), h);
    // This frame has no fixed height, so it is measured while still laid out and visible.
    const int euHeight = eu->height();
    bar->btnEU->click();
    EXPECT_TRUE(eu->isHidden());
    EXPECT_EQ(form.height(), h - euHeight - box->spacing());
    bar->btnEU->click();
    EXPECT_EQ(form.height(), h);
}

TEST(ButtonFrame, TogglingAPanelOfATightFormNeverMakesItGrow)
{
    // A form at its smallest height: hiding a panel cannot shrink it by the panel's full height.
    QWidget form;
    auto* box = new QVBoxLayout(&form);
    auto* bar = new TButtonFrame(&form);
    auto* eu = new TfrmEU(&form);
    auto* tall = new QFrame(&form);
    tall->setMinimumHeight(300);
    box->addWidget(bar);
    box->addWidget(eu);
    box->addWidget(tall);
    form.show();
    // The minimum is taken after show(), leaving no slack for the toggles to use up.
    form.resize(900, form.minimumSizeHint().height());
    const int h = form.height();
    // Adding back more height than was removed would accumulate, so three rounds expose a drift.
    for (int i = 0; i < 3; ++i) {
        bar->btnEU->click();
        // Layout updates are posted events; running them lets the form settle before the next
        // click.
        QApplication::processEvents();
        bar->btnEU->click();
        QApplication::processEvents();
        EXPECT_EQ(form.height(), h) << i;
    }
}

TEST(ButtonFrame, TogglesWithoutTheirPanelsChangeNothing)
{
    QWidget form;
    auto* bar = new TButtonFrame(&form);
    auto* wrong = new QWidget(&form);  // not a panel
    wrong->setObjectName("PanelRaschet");
    auto* notEu = new QFrame(&form);  // not the installation frame
    notEu->setObjectName("frmEU1");
    form.resize(500, 300);
    form.show();
    bar->btnFormula->click();
    bar->btnEU->click();
    EXPECT_EQ(form.height(), 300);
    EXPECT_FALSE(wrong->isHidden());
    EXPECT_FALSE(notEu->isHidden());
}

// A synchronisation toggle a form disables stands up and says why; enabled again it has its hint.
TEST(ButtonFrame, ADisabledSynchronisationSaysWhy)
{
    TButtonFrame bar;
    const std::pair<QToolButton*, const char*> links[] = {
        {bar.btnLinkParam, "Синхронизация изменения связанных параметров недоступна: в этом расчете нет связанных "
                           "параметров."},
        {bar.btnLinkRo, "Синхронизация изменения удельных сопротивлений грунта (воды) и электроустановки недоступна: в "
                        "этом расчете удельное сопротивление грунта электроустановки не связано с грунтом расчета."}};
    for (const auto& [button, why] : links) {
        const QString hint = button->toolTip();
        // Checked first, so that disabling has a state to clear.
        button->setChecked(true);
        button->setEnabled(false);
        EXPECT_FALSE(button->isChecked()) << why;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(why));
        button->setEnabled(true);
        EXPECT_EQ(button->toolTip(), hint);
    }
    // A bar disabled as a whole (a long loop) leaves the toggles' state and hints alone.
    bar.btnLinkParam->setChecked(true);
    // Qt disables the children along with their parent, so each toggle becomes disabled here too,
    // yet must not react as it does to its own setEnabled(false).
    bar.setEnabled(false);
    EXPECT_TRUE(bar.btnLinkParam->isChecked());
    EXPECT_EQ(bar.btnLinkParam->toolTip(), "Синхронизация изменения связанных параметров");
}
