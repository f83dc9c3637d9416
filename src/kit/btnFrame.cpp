#include "btnFrame.h"

#include "FormRun.h"

#include "BarIcons.h"
#include "EUFrame.h"
#include "KitHooks.h"
#include "MemoUnit.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

bool FitBreak = false;

namespace {

// A button's glyph: the standard action's icon of the theme, else the program's own drawing,
// else the style's icon, else the short text (kept as the button's text in every case).
struct ButtonDef {
    QToolButton* TButtonFrame::*member;
    const char* name;
    const char* hint;
    const char* glyph;
    const char* theme;  // a standard action
    const char* drawn;  // the program's own
    QStyle::StandardPixmap icon;
    bool toggle, down;
};

constexpr auto NoIcon = QStyle::SP_CustomBase;

// A synchronisation toggle a form disables has nothing to synchronise there: it stands up and
// its hint says why, whichever form disabled it.
class BtnFrameLinkHints : public QObject {
public:
    BtnFrameLinkHints(QToolButton* button, const QString& why) : QObject(button), hint_(button->toolTip()), why_(why)
    {
        button->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange) {
            auto* b = static_cast<QToolButton*>(watched);
            if (HeldByRun(b)) return false;  // of use as it was, once the run ends
            const bool unused = b->testAttribute(Qt::WA_ForceDisabled);  // its own, not its bar's
            if (unused) b->setChecked(false);
            b->setToolTip(unused ? hint_ + QStringLiteral(" недоступна: ") + why_ : hint_);
        }
        return false;
    }

private:
    QString hint_, why_;
};

}  // namespace

TButtonFrame::TButtonFrame(QWidget* parent, const QString& name) : QFrame(parent)
{
    setObjectName(name);
    setFixedHeight(30);
    setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);

    const ButtonDef defs[] = {
        {&TButtonFrame::btnSave, "btnSave", "Сохранить параметры расчета в таблице базы данных", "", "document-save", "", QStyle::SP_DialogSaveButton, false, false},
        {&TButtonFrame::btnLoad, "btnLoad", "Загрузить параметры расчета из таблицы базы данных", "", "document-open", "", QStyle::SP_DialogOpenButton, false, false},
        {&TButtonFrame::btnCopy, "btnCopy", "Копировать параметры расчета в оперативную память", "К", "edit-copy", "", NoIcon, false, false},
        {&TButtonFrame::btnPaste, "btnPaste", "Вставить параметры расчета из оперативной памяти", "В", "edit-paste", "", NoIcon, false, false},
        {&TButtonFrame::btnReport, "btnReport", "Экспорт отчета в Microsoft Word", "W", "x-office-document", "", NoIcon, false, false},
        {&TButtonFrame::btnNewReport, "btnNewReport", "Экспорт отчета в Microsoft Word (многоэтажные формулы)", "W²", "", "newreport", NoIcon, false, false},
        {&TButtonFrame::btnPodbor, "btnPodbor", "Подбор параметров", "П", "", "podbor", NoIcon, false, false},
        {&TButtonFrame::btnParPodbor, "btnParPodbor", "Настройка параметров подбора", "Н", "", "parpodbor", NoIcon, false, false},
        {&TButtonFrame::btnAutoScore, "btnAutoScore", "Режим авторасчета", "А", "", "autoscore", NoIcon, true, false},
        {&TButtonFrame::btnLinkRo, "btnLinkRo", "Синхронизация изменения удельных сопротивлений грунта (воды) и электроустановки", "ρ", "", "linkro", NoIcon, true, false},
        {&TButtonFrame::btnLinkParam, "btnLinkParam", "Синхронизация изменения связанных параметров", "∞", "", "linkparam", NoIcon, true, false},
        {&TButtonFrame::btnFormula, "btnFormula", "Формула и порядок расчета", "f", "", "formula", NoIcon, true, true},
        {&TButtonFrame::btnEU, "btnEU", "Характеристика электроустановки", "ЭУ", "", "eu", NoIcon, true, true},
        {&TButtonFrame::btnPicture, "btnPicture", "Экспорт изображения с отчетом в Microsoft Word", "", "image-x-generic", "", QStyle::SP_FileDialogContentsView, true, true},
        {&TButtonFrame::btnMemo, "btnMemo", "Просмотр порядка расчета", "", "text-x-generic", "", QStyle::SP_FileDialogDetailedView, false, false},
        {&TButtonFrame::btnKI, "btnKI", "Таблицы данных", "Т", "x-office-spreadsheet", "", NoIcon, false, false},
        {&TButtonFrame::btnGrunt, "btnGrunt", "Справочник удельных сопротивлений грунтов", "Г", "", "grunt", NoIcon, false, false},
        {&TButtonFrame::btnKP, "btnKP", "Справочник климатических районов", "КР", "", "kp", NoIcon, false, false},
        {&TButtonFrame::btnMaterial, "btnMaterial", "Справочник материалов заземлителей", "М", "", "material", NoIcon, false, false},
        {&TButtonFrame::btnKorGrunt, "btnKorGrunt", "Справочник коррозионной активности грунтов", "КА", "", "korgrunt", NoIcon, false, false},
        {&TButtonFrame::btnSpecifikation, "btnSpecifikation", "Спецификация материалов", "С", "", "specifikation", NoIcon, false, false},
    };
    const auto make = [&](const ButtonDef& d) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(d.name));
        b->setToolTip(QString::fromUtf8(d.hint));
        b->setAutoRaise(true);
        b->setFixedSize(23, 22);
        // Reached with Tab, never taken by a click: a click must not pull the focus out of a field.
        b->setFocusPolicy(Qt::TabFocus);
        b->setText(QString::fromUtf8(d.glyph));
        QIcon icon = *d.theme ? baricons::themed(QString::fromUtf8(d.theme)) : QIcon();
        if (icon.isNull() && *d.drawn) icon = baricons::drawn(QString::fromUtf8(d.drawn));
        if (icon.isNull() && d.icon != NoIcon) icon = style()->standardIcon(d.icon);
        if (!icon.isNull()) b->setIcon(icon);
        b->setCheckable(d.toggle);
        b->setChecked(d.down);
        this->*d.member = b;
        row->addWidget(b);
        return b;
    };
    for (const auto& d : defs) make(d);
    btnPaste->setEnabled(false);
    btnMemo->setEnabled(false);
    btnKI->setEnabled(false);
    new BtnFrameLinkHints(btnLinkRo, QStringLiteral("в этом расчете удельное сопротивление грунта электроустановки не "
                                                  "связано с грунтом расчета."));
    new BtnFrameLinkHints(btnLinkParam, QStringLiteral("в этом расчете нет связанных параметров."));

    row->addSpacing(4);
    Label1 = new QLabel(QStringLiteral("М 1 : "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    row->addWidget(Label1);
    cmbScale = new QComboBox(this);
    cmbScale->setObjectName(QStringLiteral("cmbScale"));
    cmbScale->setToolTip(QStringLiteral("Масштаб графической схемы"));
    cmbScale->addItems({"25", "50", "75", "100", "125", "150", "200", "250", "300", "400", "500", "600", "700",
                        "800", "900", "1000", "1500"});
    cmbScale->setCurrentText(QStringLiteral("100"));
    cmbScale->setMaxVisibleItems(20);
    row->addWidget(cmbScale);

    const ButtonDef tail[] = {
        {&TButtonFrame::btnViewSchema, "btnViewSchema", "Просмотр графической схемы", "Сх", "", "viewschema", NoIcon, false, false},
        {&TButtonFrame::btnShodScore, "btnShodScore", "Похожие расчеты", "≈", "", "shodscore", NoIcon, false, false},
        {&TButtonFrame::btnMetodika, "btnMetodika", "Просмотр методики расчета", "Мт", "", "metodika", NoIcon, false, false},
        {&TButtonFrame::SpeedButton1, "SpeedButton1", "Вызов справки", "?", "help-browser", "", NoIcon, false, false},
    };
    for (const auto& d : tail) make(d);
    PopupMenuScore = new QMenu(this);
    PopupMenuScore->setObjectName(QStringLiteral("PopupMenuScore"));
    // Its items' hints name the book of each method.
    PopupMenuScore->setToolTipsVisible(true);

    row->addSpacing(6);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: blue; }"));
    Gauge1->setFixedWidth(120);
    Gauge1->hide();
    row->addWidget(Gauge1);
    btnBreak = make({&TButtonFrame::btnBreak, "btnBreak", "Прервать подбор параметров", "", "process-stop", "", QStyle::SP_BrowserStop, false, false});
    btnBreak->hide();
    row->addStretch(1);

    // Buttons the host handles.
    const std::pair<QToolButton*, void (ButtonFrameHost::*)()> hosted[] = {
        {btnSave, &ButtonFrameHost::ButtonFrame1btnSaveClick},
        {btnLoad, &ButtonFrameHost::ButtonFrame1btnLoadClick},
        {btnCopy, &ButtonFrameHost::ButtonFrame1btnCopyClick},
        {btnPaste, &ButtonFrameHost::ButtonFrame1btnPasteClick},
        {btnReport, &ButtonFrameHost::ButtonFrame1btnReportClick},
        {btnNewReport, &ButtonFrameHost::ButtonFrame1btnNewReportClick},
        {btnPodbor, &ButtonFrameHost::ButtonFrame1btnPodborClick},
        {btnParPodbor, &ButtonFrameHost::ButtonFrame1btnParPodborClick},
        {btnAutoScore, &ButtonFrameHost::ButtonFrame1btnAutoScoreClick},
        {btnLinkRo, &ButtonFrameHost::ButtonFrame1btnLinkRoClick},
        {btnLinkParam, &ButtonFrameHost::ButtonFrame1btnLinkParamClick},
        {btnKI, &ButtonFrameHost::ButtonFrame1btnKIClick},
        {btnGrunt, &ButtonFrameHost::ButtonFrame1btnGruntClick},
        {btnMaterial, &ButtonFrameHost::ButtonFrame1btnMaterialClick},
        {btnKorGrunt, &ButtonFrameHost::ButtonFrame1btnKorGruntClick},
        {btnSpecifikation, &ButtonFrameHost::ButtonFrame1btnSpecifikationClick},
        {btnViewSchema, &ButtonFrameHost::ButtonFrame1btnViewSchemaClick},
    };
    for (const auto& [button, handler] : hosted)
        connect(button, &QToolButton::clicked, this, [this, handler] {
            if (host_) (host_->*handler)();
        });
    connect(btnBreak, &QToolButton::clicked, this, &TButtonFrame::btnBreakClick);
    connect(btnFormula, &QToolButton::clicked, this, &TButtonFrame::btnFormulaClick);
    connect(btnEU, &QToolButton::clicked, this, &TButtonFrame::btnEUClick);
    connect(btnMemo, &QToolButton::clicked, this, &TButtonFrame::btnMemoClick);
    connect(btnKP, &QToolButton::clicked, this, &TButtonFrame::btnKPClick);
    connect(btnMetodika, &QToolButton::clicked, this, &TButtonFrame::btnMetodikaClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TButtonFrame::SpeedButton1Click);
    connect(btnShodScore, &QToolButton::clicked, this, &TButtonFrame::btnShodScoreClick);
    connect(PopupMenuScore, &QMenu::aboutToShow, this, [this] {
        if (host_) host_->ButtonFrame1PopupMenuScorePopup(PopupMenuScore);
    });
}

int TButtonFrame::scale() const { return cmbScale->currentText().toInt(); }

void TButtonFrame::btnBreakClick() { FitBreak = true; }

namespace {

// Every layout of the window takes in what was shown or hidden at once, so that the window's
// minimum follows before it is resized (a resize below the old minimum would not take). A tab
// widget learns its page's new minimum only from the layout request posted to it.
void settleLayouts(QWidget* window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QList<QLayout*> all = window->findChildren<QLayout*>();
    for (QLayout* l : all) l->invalidate();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if ((*it)->parentWidget() && (*it)->parentWidget()->layout() == *it) (*it)->activate();
    if (window->layout()) window->layout()->activate();
}

// What a layout needs at `width`: its minimum, or the height its wrapped labels take there, as the
// window's fitting sizes it.
int btnFrameLayoutNeed(const QLayout* layout, int width)
{
    return std::max(layout->totalMinimumSize().height(), layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : 0);
}

// The height the window needs to show all it holds: its layout's, or, where its body scrolls,
// what the body needs beside the rest of the window.
int heightToShowAll(QWidget* window)
{
    if (QWidget* body = ScrolledContent(window)) {
        auto* area = qobject_cast<QScrollArea*>(body->parentWidget() ? body->parentWidget()->parentWidget() : nullptr);
        const int need = body->layout() ? btnFrameLayoutNeed(body->layout(), body->width()) : body->minimumSizeHint().height();
        if (area) return window->height() - area->viewport()->height() + need;
    }
    return window->layout() ? btnFrameLayoutNeed(window->layout(), window->width()) : window->minimumSizeHint().height();
}

}  // namespace

void TButtonFrame::togglePanel(QWidget* panel, bool down)
{
    QWidget* owner = window();
    const bool resizes = owner && owner != this && owner->isWindow();
    if (!resizes) {
        panel->setVisible(down);
        return;
    }
    // What hiding the panel took off the window, given back when it shows again.
    const char* const kFreed = "formHeightFreedByPanel";
    if (down) {
        const int freed = panel->property(kFreed).isValid() ? panel->property(kFreed).toInt() : panel->sizeHint().height();
        panel->setProperty(kFreed, QVariant());
        const int was = owner->height();  // the layout may grow the window to its new minimum
        panel->setVisible(true);
        settleLayouts(owner);
        const int height = std::min(was + freed, std::max(was, ScreenRoom(owner).height()));
        owner->resize(owner->width(), std::max(height, owner->minimumHeight()));
        return;
    }
    settleLayouts(owner);
    const int before = heightToShowAll(owner);
    // The room the window has beyond what it shows (none while its body scrolls) stays as it
    // was: the window shrinks with the panel, no blank band where it stood; a scrolled body
    // gives back only what it no longer scrolls.
    const int spare = std::max(0, owner->height() - before);
    panel->setVisible(false);
    settleLayouts(owner);
    const int height = std::max(std::min(owner->height(), heightToShowAll(owner) + spare), owner->minimumHeight());
    panel->setProperty(kFreed, owner->height() - height);
    owner->resize(owner->width(), height);
}

void TButtonFrame::btnFormulaClick()
{
    if (host_ && host_->ButtonFrame1btnFormulaClick()) return;
    auto* panel = qobject_cast<QFrame*>(window()->findChild<QWidget*>(QStringLiteral("PanelRaschet")));
    if (panel) togglePanel(panel, btnFormula->isChecked());
}

void TButtonFrame::btnEUClick()
{
    auto* frame = window()->findChild<TfrmEU*>(QStringLiteral("frmEU1"));
    if (frame) togglePanel(frame, btnEU->isChecked());
}

void TButtonFrame::btnMemoClick()
{
    if (host_ && host_->ButtonFrame1btnMemoClick()) return;
    MemoForm()->exec();
}

void TButtonFrame::btnKPClick()
{
    if (host_ && host_->ButtonFrame1btnKPClick()) return;
    if (kithooks::regionsDialog) kithooks::regionsDialog();
}

void TButtonFrame::btnMetodikaClick()
{
    if (kithooks::methodWindow) kithooks::methodWindow();
}

void TButtonFrame::SpeedButton1Click()
{
    if (host_ && host_->ButtonFrame1SpeedButton1Click()) return;
    ShowHelpContext(host_ ? host_->HelpContext() : 0);
}

void TButtonFrame::btnShodScoreClick()
{
    PopupMenuScore->popup(btnShodScore->mapToGlobal(QPoint(btnShodScore->width(), height())));
}
