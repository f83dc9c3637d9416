// The eight pages of the settings dialog: their controls, names, captions and spin buttons.
#include "ParPrUnt.h"
#include "ParPrUntParts.h"

#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "InputChecks.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "ScreenFit.h"
#include "SizeText.h"
#include "SpinStep.h"
#include "WinColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using parprui::paintSample;

namespace {

constexpr int HelpContext = 100;

// The nine soil models: the list's and the edit's component names and their fields.
struct SoilModel {
    const char* caption;
    // Object name given to the soil combo box. The field is spelled out beside it because neither
    // follows from the other: cmbGrunt_2Sloy_Verh goes with Grunt_2sloy_Verh, which differs in
    // letter case.
    const char* list;
    // Key under which buildSoilPage registers the combo box in soilLists_.
    const char* soilField;
    // Object name of the coefficient edit. It must start with "Edit", because buildSoilPage drops
    // the first four characters to name the spin buttons.
    const char* edit;
    // Key under which addEdit registers the coefficient edit in edits_.
    const char* coefField;
};
// The order here is the order of the rows on the page, from grid row 2 down. An entry added here
// brings its caption, list, edit and three spin buttons with no other change in buildSoilPage.
const SoilModel kSoils[] = {
    {"Однородный грунт:", "cmbGrunt", "Grunt", "EditPK", "PK"},
    {"Двухслойный грунт, верхний слой:", "cmbGrunt_2Sloy_Verh", "Grunt_2sloy_Verh", "EditPK_2Sloy_Verh", "PK_2sloy_Verh"},
    {"Двухслойный грунт, нижний слой:", "cmbGrunt_2Sloy_Niz", "Grunt_2sloy_Niz", "EditPK_2Sloy_Niz", "PK_2sloy_Niz"},
    {"Однородный грунт с наполнителем, основной грунт:", "cmbGrunt_Nap_Main", "Grunt_Nap_Main", "EditPK_Nap_Main",
     "PK_Nap_Main"},
    {"Однородный грунт с наполнителем, наполнитель:", "cmbGrunt_Nap_Nap", "Grunt_Nap_Nap", "EditPK_Nap_Nap", "PK_Nap_Nap"},
    {"Однородный грунт с насыпным грунтом, основной грунт:", "cmbGrunt_Nas_Main", "Grunt_Nas_Main", "EditPK_Nas_Main",
     "PK_Nas_Main"},
    {"Однородный грунт с насыпным грунтом, насыпной грунт:", "cmbGrunt_Nas_Nas", "Grunt_Nas_Nas", "EditPK_Nas_Nas",
     "PK_Nas_Nas"},
    {"Многослойный грунт с наполнителем, наполнитель:", "cmbGrunt_NSloy_Nap", "Grunt_NSloy_Nap", "EditPK_NSloy_Nap",
     "PK_NSloy_Nap"},
    {"Электролитические электроды в наполнителе, наполнитель:", "cmbGrunt_Elektrolit_Nap", "Grunt_Elektrolit_Nap",
     "EditPK_Elektrolit_Nap", "PK_Elektrolit_Nap"},
};

// One minimum size of a material. The field is both the key in edits_ and the stem of the
// component names, so renaming it renames the edit and its buttons too.
struct MinSize {
    const char* field;
    const char* caption;
};
// The order is the row order in the group box on the electrode page.
const MinSize kMinSizes[] = {
    {"KrugMinDiam", "Сталь круглая: минимальный диаметр, мм:"},
    {"KvadMinStor", "Сталь квадратная: минимальная сторона, мм:"},
    {"PolosMinTol", "Сталь полосовая: минимальная толщина, мм:"},
    {"PolosMinSech", "Сталь полосовая: минимальное сечение, мм2:"},
    {"UgolMinTol", "Сталь угловая: минимальная толщина полки, мм:"},
    {"UgolMinSech", "Сталь угловая: минимальное сечение, мм2:"},
    {"TrubMinTol", "Сталь трубчатая: минимальная толщина стенки, мм:"},
    {"TrubMinDiam", "Сталь трубчатая: минимальный внешний диаметр, мм:"},
    {"StKrugCuMinDiam", "Сталь круглая омедненная: минимальный диаметр, мм:"},
    {"StKrugNzhMinDiam", "Сталь круглая нержавеющая: минимальный диаметр, мм:"},
    {"StKrugZnMinDiam", "Сталь круглая оцинкованная: минимальный диаметр, мм:"},
    {"StPolosZnMinTol", "Сталь полосовая оцинкованная: минимальная толщина, мм:"},
    {"StPolosZnMinSech", "Сталь полосовая оцинкованная: минимальное сечение, мм2:"},
    {"CuKrugMinDiam", "Медь круглая: минимальный диаметр, мм:"},
    {"CuPolosMinTol", "Медь полосовая: минимальная толщина, мм:"},
    {"CuPolosMinSech", "Медь полосовая: минимальное сечение, мм2:"},
};

// The installation characteristics: edit name and field.
const std::pair<const char*, const char*> kInstallation[] = {
    {"EditIzo", "Iz"}, {"EditUlin", "Ulin"}, {"EditS", "S"}, {"EditP", "P"}, {"EditRsu", "Rsu"}, {"EditRtreb", "Rtreb"},
};

// Shared by the four formula lists of the model page, so one index means the same formula in each
// of them. Reordering the two entries would change what an index stands for in all four at once.
const QStringList kFormulas{QStringLiteral("усреднение проводимостей: р2э = H2э/(H1/p1+...+Hn/pn)"),
                            QStringLiteral("усреднение сопротивлений: р2э = (p1·H1+...+pn·Hn)/H2э")};

// "1" for 1, "01" for 0.1, "001" for 0.01, "10" for 10.
QString stepSuffix(double step) { return step >= 1 ? QString::number(int(step)) : num::general(step).remove(u','); }

// Makes a label. The object name is set only when one is given, which the callers do for labels
// whose text is filled in or changed later, such as lblRdop and the font labels.
QLabel* text(QWidget* parent, const QString& t, const QString& name = {})
{
    auto* l = new QLabel(t, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// Makes a push button with its object name. It is neither connected nor placed here; both are left
// to the caller.
QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

// A row: the field and its spin buttons.
QWidget* withSpins(QWidget* parent, QLineEdit* edit, const QList<TSpinButton*>& spins, QWidget* extra = nullptr)
{
    // The row widget takes over the edit, the buttons and the extra widget, so afterwards their
    // parent is this row and no longer the widget they were created on. A findChild from the page
    // still reaches them, since it searches the whole subtree.
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    // A spacing of one pixel keeps the buttons against their edit, so that they read as one
    // control.
    h->setSpacing(1);
    edit->setParent(w);
    h->addWidget(edit);
    for (auto* s : spins) {
        s->setParent(w);
        h->addWidget(s);
    }
    // The optional widget is the range label of a bounded field; the wider gap sets it apart from
    // the buttons.
    if (extra) {
        h->addSpacing(6);
        extra->setParent(w);
        h->addWidget(extra);
    }
    // The stretch takes the spare width at the right end, so the edit and its buttons stay
    // together at the left when the dialog is widened.
    h->addStretch(1);
    return w;
}

// A page whole where the screen has the room (the window grows for the tallest), scrolling
// where it has not.
QScrollArea* scrolled(QWidget* page)
{
    // The area is made without a parent. It takes ownership of the page through setWidget, and the
    // tab widget in turn takes the area through addTab, so deleting the dialog frees them all.
    auto* area = new QScrollArea;
    area->setWidget(page);
    // The height passed on is ten text lines in the area's own font, so it follows the font size
    // and is not a fixed number of pixels.
    GiveWayWhenShort(area, 10 * area->fontMetrics().lineSpacing());
    return area;
}

}  // namespace

// Builds the tabs first, as the width below is measured from the finished pages. Each build method
// also registers its inputs by field name in maps such as edits_, radios_, checks_ and colours_,
// or keeps them in members. The soil lists and the edits are left empty here, so values have to be
// put in after construction.
TParPrFrm::TParPrFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ParPrFrm"));
    setWindowTitle(QStringLiteral("Параметры программы."));
    auto* box = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    box->addWidget(PageControl1, 1);
    PageControl1->addTab(scrolled(buildSoilPage()), QStringLiteral("Грунты"));
    PageControl1->addTab(scrolled(buildElectrodePage()), QStringLiteral("Заземлители"));
    PageControl1->addTab(scrolled(buildSyncPage()), QStringLiteral("Синхронизация"));
    PageControl1->addTab(scrolled(buildCorrosionPage()), QStringLiteral("Коррозия"));
    PageControl1->addTab(scrolled(buildModelPage()), QStringLiteral("Двухслойные модели"));
    PageControl1->addTab(scrolled(buildGraphicsPage()), QStringLiteral("Графика"));
    PageControl1->addTab(scrolled(buildPotentialPage()), QStringLiteral("Потенциал"));
    PageControl1->addTab(scrolled(buildGeneralPage()), QStringLiteral("Общие"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnSave = button(this, "btnSave", QStringLiteral("Сохранить"));
    btnCancel = button(this, "btnCancel", QStringLiteral("Отмена"));
    btnHelp = button(this, "btnHelp", QStringLiteral("Справка..."));
    for (auto* b : {btnSave, btnCancel, btnHelp}) buttons->addWidget(b);
    box->addLayout(buttons);
    // Enter presses this button unless another push button that can become the default has the
    // focus.
    btnSave->setDefault(true);
    // Wide enough for every page and every tab caption (no sideways scroll, no tab arrows),
    // within the screen.
    int wide = PageControl1->tabBar()->sizeHint().width();
    // The width of the vertical scroll bar is added to every page, because a bar that appears
    // takes its room from the page and would otherwise force sideways scrolling. A page 900 wide
    // with a bar of 17 asks for 917.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (auto* area = qobject_cast<QScrollArea*>(PageControl1->widget(i)))
            wide = std::max(wide, area->widget()->sizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    const QMargins m = box->contentsMargins();
    // The screen limit is applied last, so it wins even over the minimum of 760. With wide at 917
    // and margins of 9 on both sides the dialog asks for 917 + 18 + 8 = 943, but gets 800 if the
    // screen has room for 800. The height of 600 is only a starting size.
    resize(std::min(std::max(760, wide + m.left() + m.right() + 8), ScreenRoom(this).width()), 600);

    // The dialog closes as accepted only when btnSaveClick returns true. On false it stays open
    // with everything the user has entered, so a failed save loses nothing.
    connect(btnSave, &QPushButton::clicked, this, [this] {
        if (btnSaveClick()) accept();
    });
    // Cancel goes straight to reject without passing through btnSaveClick.
    connect(btnCancel, &QPushButton::clicked, this, &TParPrFrm::reject);
    help::bind(this, HelpContext, btnHelp);
}

// Makes an editable number field and registers it in edits_. The field name must be unique across
// all pages, since it is the key by which the edit is found again. The caller still has to place
// the edit in a layout, mostly through withSpins.
QLineEdit* TParPrFrm::addEdit(QWidget* parent, const QString& field, const QString& name, bool integer)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    // Both kinds get a key filter and an exit check, and the pair must suit the steps of the spin
    // buttons: the fields built with integer set step by whole numbers, while a field stepped by
    // 0.1 or 0.01 needs the float pair.
    if (integer) {
        InstallIntegerKeyFilter(e);
        BindIntegerExitCheck(e);
    } else {
        InstallFloatKeyFilter(e);
        BindFloatExitCheck(e);
    }
    edits_.insert(field, e);
    return e;
}

// Makes a colour sample and the button that changes it, and registers the sample in colours_. Only
// the sample is returned, so a caller that wants to place the button has to look it up on the same
// parent by buttonName.
QFrame* TParPrFrm::addColour(QWidget* parent, const QString& field, const QString& name, const QString& buttonName)
{
    auto* sample = new QFrame(parent);
    sample->setObjectName(name);
    sample->setFrameShape(QFrame::Box);
    sample->setFixedSize(40, 18);
    // Without this the frame would not fill itself with its palette's window colour, which is
    // where the sample shows its colour.
    sample->setAutoFillBackground(true);
    auto* b = new QPushButton(QStringLiteral("Изменить..."), parent);
    b->setObjectName(buttonName);
    // The dialog starts from the colour now on the sample, taken from its palette. If chooseColour
    // returns false, neither the palette nor the property is touched.
    connect(b, &QPushButton::clicked, this, [this, sample] {
        QColor c = sample->palette().color(QPalette::Window);
        if (!dlg::chooseColour(this, c)) return;
        paintSample(sample, c);
        // The colour is kept a second time as a property in the form wincolor gives. The property
        // and the painted colour must change together, or the value held would differ from the one
        // on show.
        sample->setProperty("winColor", wincolor::fromColor(c));
    });
    colours_.insert(field, sample);
    return sample;
}

// Makes a group of choices and registers it in radios_ under its field. The group is returned so
// that the caller can place it; the parent alone gives it no position.
TRadioGroup* TParPrFrm::addRadio(QWidget* parent, const QString& field, const QString& name, const QString& caption,
                                 const QStringList& items)
{
    auto* r = new TRadioGroup(parent, name, caption, items);
    radios_.insert(field, r);
    return r;
}

// The grid has the captions in column 0, the lists in column 1, the coefficients with their spin
// buttons in column 2 and the two directory buttons in column 3. Row 0 is the climate region, row
// 1 the headings, rows 2 to 10 the nine soils, and btnGrunt follows in row 11.
QWidget* TParPrFrm::buildSoilPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(text(page, QStringLiteral("Климатический район:")), 0, 0);
    cmbRaion = new QComboBox(page);
    cmbRaion->setObjectName(QStringLiteral("cmbRaion"));
    grid->addWidget(cmbRaion, 0, 1);
    btnRaion = button(page, "btnRaion", QStringLiteral("Районы..."));
    grid->addWidget(btnRaion, 0, 3);
    grid->addWidget(text(page, QStringLiteral("Грунт (вода)")), 1, 1);
    grid->addWidget(text(page, QStringLiteral("Коэффициент поправки")), 1, 2);
    int row = 2;
    for (const SoilModel& s : kSoils) {
        grid->addWidget(text(page, QString::fromUtf8(s.caption)), row, 0);
        auto* list = new QComboBox(page);
        list->setObjectName(QString::fromUtf8(s.list));
        list->setMaxVisibleItems(25);
        // The list is registered empty; its items are not added on this page.
        soilLists_.insert(QString::fromUtf8(s.soilField), list);
        grid->addWidget(list, row, 1);
        const QString field = QString::fromUtf8(s.coefField);
        const QString name = QString::fromUtf8(s.edit);
        QLineEdit* e = addEdit(page, field, name);
        e->setToolTip(QStringLiteral("Значение коэффициента поправки"));
        QList<TSpinButton*> spins;
        // The button names come from the edit's name and not from the field, as the two can differ
        // in letter case. EditPK_2Sloy_Verh without its first four characters is PK_2Sloy_Verh,
        // which gives btnPK_2Sloy_Verh1, btnPK_2Sloy_Verh01 and btnPK_2Sloy_Verh001.
        for (double step : {1.0, 0.1, 0.01})
            spins << MakeSpin(page, QStringLiteral("btn") + name.mid(4) + stepSuffix(step), e, step);
        grid->addWidget(withSpins(page, e, spins), row, 2);
        ++row;
    }
    btnGrunt = button(page, "btnGrunt", QStringLiteral("Грунты..."));
    grid->addWidget(btnGrunt, row, 3);
    // The empty row after the last button takes the spare height, so the rows above keep together
    // at the top.
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(1, 1);
    connect(btnRaion, &QPushButton::clicked, this, &TParPrFrm::btnRaionClick);
    connect(btnGrunt, &QPushButton::clicked, this, &TParPrFrm::btnGruntClick);
    return page;
}

// Two construction groups, vertical and horizontal, come first, then the table of minimum sizes
// and the materials button. The size edits are reached through edits_, the construction and size
// lists through their members.
QWidget* TParPrFrm::buildElectrodePage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // Builds one group with its two lists. The combo boxes are passed as references to pointers so
    // that the members of the dialog are set by the call. Capturing by reference is enough,
    // because the lambda is used only while this method runs.
    auto construction = [&](const QString& caption, QComboBox*& sech, const char* sechName, QComboBox*& diam,
                            const char* diamName) {
        auto* g = new QGroupBox(caption, page);
        auto* f = new QGridLayout(g);
        sech = new QComboBox(g);
        sech->setObjectName(QString::fromUtf8(sechName));
        // The items follow the order of sizetext::constructions(), so an index in this list is
        // also the index of the construction there. The list of sizes beside it is left empty at
        // this point.
        for (const auto& c : sizetext::constructions()) sech->addItem(c.name);
        diam = new QComboBox(g);
        diam->setObjectName(QString::fromUtf8(diamName));
        f->addWidget(text(g, QStringLiteral("Конструкция:")), 0, 0);
        f->addWidget(sech, 0, 1);
        f->addWidget(text(g, QStringLiteral("Размеры, м:")), 1, 0);
        f->addWidget(diam, 1, 1);
        f->setColumnStretch(1, 1);
        v->addWidget(g);
    };
    construction(QStringLiteral(" Вертикальный заземлитель "), cmbSech, "cmbSech", cmbDiam, "cmbDiam");
    construction(QStringLiteral(" Горизонтальный заземлитель "), cmbSechG, "cmbSechG", cmbDiamG, "cmbDiamG");
    // The activated signal comes only from a choice made by the user. Code that sets the current
    // index of cmbSech or cmbSechG does not reach these handlers and has to bring the list of
    // sizes up to date itself.
    connect(cmbSech, &QComboBox::activated, this, &TParPrFrm::cmbSechChange);
    connect(cmbSechG, &QComboBox::activated, this, &TParPrFrm::cmbSechGChange);

    auto* g = new QGroupBox(QStringLiteral(" Минимальные размеры материалов заземлителей "), page);
    auto* f = new QGridLayout(g);
    int row = 0;
    // All names are made from the field: KrugMinDiam gives EditKrugMinDiam with the buttons
    // btnKrugMinDiam1 and btnKrugMinDiam01.
    for (const MinSize& m : kMinSizes) {
        const QString field = QString::fromUtf8(m.field);
        QLineEdit* e = addEdit(g, field, QStringLiteral("Edit") + field);
        QList<TSpinButton*> spins;
        for (double step : {1.0, 0.1}) spins << MakeSpin(g, QStringLiteral("btn") + field + stepSuffix(step), e, step);
        f->addWidget(text(g, QString::fromUtf8(m.caption)), row, 0);
        f->addWidget(withSpins(g, e, spins), row, 1);
        ++row;
    }
    v->addWidget(g);
    btnStal = button(page, "btnStal", QStringLiteral("Материалы..."));
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(btnStal);
    v->addLayout(h);
    v->addStretch(1);
    connect(btnStal, &QPushButton::clicked, this, &TParPrFrm::btnStalClick);
    return page;
}

// The installation's figures on this page are for reading only; the source of the norms and the
// groups of choices are what the user sets directly. Each group is registered by addRadio in the
// same call that places it.
QWidget* TParPrFrm::buildSyncPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* source = new QHBoxLayout;
    source->addWidget(text(page, QStringLiteral("Источник норм допустимых сопротивлений:")));
    cmbSourceRdop = new QComboBox(page);
    cmbSourceRdop->setObjectName(QStringLiteral("cmbSourceRdop"));
    source->addWidget(cmbSourceRdop, 1);
    btnSource = button(page, "btnSource", QStringLiteral("Источники..."));
    source->addWidget(btnSource);
    v->addLayout(source);

    auto* eu = new QGroupBox(QStringLiteral(" Характеристики электроустановки "), page);
    auto* f = new QGridLayout(eu);
    EditTip = new QLineEdit(eu);
    EditTip->setObjectName(QStringLiteral("EditTip"));
    // Made directly and not through addEdit, as it holds a type as text and takes no typing, so
    // number filters have no place here. It is still registered in edits_, which therefore holds
    // read-only edits beside the editable ones.
    EditTip->setReadOnly(true);
    edits_.insert(QStringLiteral("TipEU"), EditTip);
    f->addWidget(text(eu, QStringLiteral("Тип электроустановки:")), 0, 0);
    f->addWidget(EditTip, 0, 1, 1, 4);  // the widest type with its object whole
    // These captions run parallel to kInstallation and are matched by position alone. An entry
    // added, removed or moved in one list needs the same change in the other, or an edit gets the
    // wrong caption or the index runs past the end.
    const QStringList captions{QStringLiteral("Iзо, А:"), QStringLiteral("Uлин., В:"), QStringLiteral("S, кВА:"),
                               QStringLiteral("р, Ом м:"), QStringLiteral("Rсущ., Ом:"), QStringLiteral("Rтреб., Ом:")};
    int i = 0;
    for (const auto& [name, field] : kInstallation) {
        auto* e = new QLineEdit(eu);
        e->setObjectName(QString::fromUtf8(name));
        e->setReadOnly(true);
        e->setMaximumWidth(90);
        edits_.insert(QString::fromUtf8(field), e);
        // Two fields go in each row, each taking a caption column and an edit column, below the
        // type in row 0. For i = 3 the row is 1 + 3 / 2 = 2 and the caption goes in column 2, with
        // the edit in column 3.
        f->addWidget(text(eu, captions[i]), 1 + i / 2, (i % 2) * 2);
        f->addWidget(e, 1 + i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // Starts empty and is given a name and a member so that its text can be set later. It stands
    // in column 4 of the row that ends with Rtreb, directly above btnRdop.
    lblRdop = text(eu, QString(), QStringLiteral("lblRdop"));
    lblRdop->setToolTip(QStringLiteral("Допустимое сопротивление заземляющего устройства, Ом"));
    f->addWidget(lblRdop, 3, 4);
    btnRdop = button(eu, "btnRdop", QStringLiteral("Изменить..."));
    f->addWidget(btnRdop, 4, 4);
    v->addWidget(eu);

    const QStringList measured{QStringLiteral("измеренное"), QStringLiteral("расчетное")};
    // Used by two groups below, SinhrNSloy2Sloy and SinhrNSloy2SloyGrunt, so a change to the
    // wording or the order affects both.
    const QStringList multi{QStringLiteral("многослойного грунта"), QStringLiteral("верхнего слоя двухслойной модели")};
    v->addWidget(addRadio(page, QStringLiteral("SinhrUdel"), QStringLiteral("rdgUdel"),
                          QStringLiteral(" Удельное сопротивление грунта для характеристик электроустановки "), measured));
    v->addWidget(addRadio(page, QStringLiteral("SinhrSloy"), QStringLiteral("rdgSloy"),
                          QStringLiteral(" Двухслойный грунт: удельное сопротивление "),
                          {QStringLiteral("верхнего слоя"), QStringLiteral("нижнего слоя")}));
    v->addWidget(addRadio(page, QStringLiteral("SinhrNap"), QStringLiteral("rdgNap"),
                          QStringLiteral(" Однородный грунт с наполнителем: удельное сопротивление "),
                          {QStringLiteral("основного грунта"), QStringLiteral("наполнителя")}));
    v->addWidget(addRadio(page, QStringLiteral("SinhrNas"), QStringLiteral("rdgNas"),
                          QStringLiteral(" Однородный грунт с насыпным грунтом: удельное сопротивление "),
                          {QStringLiteral("основного грунта"), QStringLiteral("насыпного грунта")}));
    v->addWidget(addRadio(page, QStringLiteral("SinhrNSloyNap"), QStringLiteral("rdgNSloyNap"),
                          QStringLiteral(" Многослойный грунт с наполнителем: удельное сопротивление "),
                          {QStringLiteral("многослойного грунта"), QStringLiteral("наполнителя")}));
    v->addWidget(addRadio(page, QStringLiteral("SinhrNSloy2Sloy"), QStringLiteral("rdgNSloy2Sloy"),
                          QStringLiteral(" Многослойный грунт, приведенный к двухслойной модели: удельное сопротивление "),
                          multi));
    v->addWidget(addRadio(page, QStringLiteral("SinhrNSloy2SloyGrunt"), QStringLiteral("rdgNSloy2SloyGrunt"),
                          QStringLiteral(" Многослойный грунт для устройств с электродами двух видов: удельное сопротивление "),
                          multi));
    v->addWidget(addRadio(page, QStringLiteral("SinhrNSloy2SloyZazem"), QStringLiteral("rdgNSloy2SloyZazem"),
                          QStringLiteral(" Двухслойная модель для устройств с электродами двух видов принимается для "),
                          {QStringLiteral("вертикального электрода"), QStringLiteral("горизонтального проводника")}));
    v->addStretch(1);
    connect(btnSource, &QPushButton::clicked, this, &TParPrFrm::btnSourceClick);
    connect(btnRdop, &QPushButton::clicked, this, &TParPrFrm::btnRdopClick);
    return page;
}

// The page consists of choice groups alone. They have no handlers and no members of their own, so
// the keys in radios_ are the way to them.
QWidget* TParPrFrm::buildCorrosionPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(addRadio(page, QStringLiteral("KorGrunt"), QStringLiteral("rdgKorGrunt"),
                          QStringLiteral(" Выбор конструкций заземлителей по коррозионной активности грунта: удельное "
                                         "сопротивление грунта "),
                          {QStringLiteral("измеренное"), QStringLiteral("расчетное")}));
    v->addWidget(addRadio(page, QStringLiteral("Kor_1Sloy_Nap"), QStringLiteral("rdgKor_1Sloy_Nap"),
                          QStringLiteral(" Однородный грунт с наполнителем: коррозионная активность по "),
                          {QStringLiteral("основному грунту"), QStringLiteral("наполнителю")}));
    v->addWidget(addRadio(page, QStringLiteral("Kor_1Sloy_Nas"), QStringLiteral("rdgKor_1Sloy_Nas"),
                          QStringLiteral(" Однородный грунт с насыпным грунтом: коррозионная активность по "),
                          {QStringLiteral("основному грунту"), QStringLiteral("насыпному грунту")}));
    v->addWidget(addRadio(page, QStringLiteral("Kor_NSloy_Nap"), QStringLiteral("rdgKor_NSloy_Nap"),
                          QStringLiteral(" Многослойный грунт с наполнителем: коррозионная активность по "),
                          {QStringLiteral("основному грунту"), QStringLiteral("наполнителю")}));
    v->addStretch(1);
    return page;
}

// Two groups with the same pattern, one for devices with vertical electrodes and one for those
// with horizontal conductors only. Both use the local helpers for the K rows and the formula
// lists, and the helpers count on the grid layout being already set on its group box.
QWidget* TParPrFrm::buildModelPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // A K edit with its range label and spin buttons bound to the range.
    auto kRow = [&](QGridLayout* f, int row, const QString& caption, const QString& field, double low, double high,
                    const QString& range) {
        // The layout was constructed on the group box, so its parent widget is that box, and the
        // controls can be made on it without passing it as an argument.
        QWidget* parent = f->parentWidget();
        QLineEdit* e = addEdit(parent, field, QStringLiteral("Edit") + field);
        QList<TSpinButton*> spins;
        // These buttons are not made with MakeSpin, because each K has its own limits. The limits
        // come as numbers and again as text in the range label, so a changed limit has to be
        // changed in both arguments of the kRow call.
        for (double step : {0.1, 0.01}) {
            auto* s = new TSpinButton(parent, QStringLiteral("btn") + field + stepSuffix(step));
            // The step handlers receive only the button, so this link is what ties the button to
            // its edit.
            s->setFocusControl(e);
            s->setStep(step);
            // The step and the limit are captured by value, as the handler runs long after the
            // loop and the call have ended. Stepping up is held to the upper limit and stepping
            // down to the lower one: for KHrasVert these are 2 and 1.1.
            connect(s, &TSpinButton::upClick, this, [step, high](TSpinButton* b) { SpinUpInRange(b, step, high); });
            connect(s, &TSpinButton::downClick, this, [step, low](TSpinButton* b) { SpinDownInRange(b, step, low); });
            spins << s;
        }
        f->addWidget(text(parent, caption), row, 0);
        f->addWidget(withSpins(parent, e, spins, text(parent, range)), row, 1);
    };
    auto formula = [&](QGridLayout* f, int row, const QString& caption, const QString& field) {
        QWidget* parent = f->parentWidget();
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("cmb") + field);
        c->addItems(kFormulas);
        // Registered in indexLists_ and not in a member, so the four formula lists are reached by
        // their field names.
        indexLists_.insert(field, c);
        f->addWidget(text(parent, caption), row, 0);
        f->addWidget(c, row, 1);
    };

    auto* vert = new QGroupBox(
        QStringLiteral(" Двухслойная модель земли для заземляющих устройств, содержащих вертикальные электроды "), page);
    auto* fv = new QGridLayout(vert);
    kRow(fv, 0, QStringLiteral("К - коэффициент определения расчетной глубины Нрасч. = K*(T+L):"),
         QStringLiteral("KHrasVert"), 1.1, 2, QStringLiteral("(1,1 .. 2)"));
    // The box has no caption of its own; the flat button beside it carries the long text.
    chkHrasMaxVertSet = new QCheckBox(vert);
    chkHrasMaxVertSet->setObjectName(QStringLiteral("chkHrasMaxVertSet"));
    checks_.insert(QStringLiteral("HrasMaxVertSet"), chkHrasMaxVertSet);
    auto* longLabel = new QPushButton(
        QStringLiteral("Для горизонтальной сетки с вертикальными электродами принимать большую из расчетных глубин "
                       "вертикального электрода и сетки"),
        vert);
    longLabel->setObjectName(QStringLiteral("lblHrasMaxVertSet"));
    // Flat and aligned to the left, the button looks like the caption of the check box.
    longLabel->setFlat(true);
    longLabel->setStyleSheet(QStringLiteral("text-align: left"));
    // A click on the caption flips the box as a click on the box would. However, toggle raises
    // toggled and not clicked, so a handler that must see both ways has to listen to toggled.
    connect(longLabel, &QPushButton::clicked, chkHrasMaxVertSet, &QCheckBox::toggle);
    auto* chkRow = new QHBoxLayout;
    chkRow->addWidget(chkHrasMaxVertSet);
    chkRow->addWidget(longLabel, 1);
    fv->addLayout(chkRow, 1, 0, 1, 2);
    formula(fv, 2, QStringLiteral("Удельное сопротивление уменьшается с глубиной:"), QStringLiteral("DecRoFormulaVert"));
    formula(fv, 3, QStringLiteral("Удельное сопротивление увеличивается с глубиной:"), QStringLiteral("IncRoFormulaVert"));
    v->addWidget(vert);

    auto* gor = new QGroupBox(
        QStringLiteral(" Двухслойная модель земли для заземляющих устройств, содержащих только горизонтальные проводники "),
        page);
    auto* fg = new QGridLayout(gor);
    kRow(fg, 0, QStringLiteral("К - коэффициент определения расчетной глубины Нрасч. = K*L+T:"), QStringLiteral("KHrasGor"),
         0.05, 0.5, QStringLiteral("(0,05 .. 0,5)"));
    kRow(fg, 1, QStringLiteral("К для горизонтальных электролитических электродов:"), QStringLiteral("KHrasGorHakel"), 0.05,
         0.5, QStringLiteral("(0,05 .. 0,5)"));
    // The three depth limits have no range of their own, so they use MakeSpin with the steps 1,
    // 0.1 and 0.01, unlike the K rows above them.
    const std::pair<const char*, const char*> depths[] = {
        {"HrasMaxGor", "Максимальная расчетная глубина для одиночного горизонтального заземлителя, м:"},
        {"HrasMaxGorSet", "Максимальная расчетная глубина для горизонтальной сетки, м:"},
        {"HrasMaxGorLuch", "Максимальная расчетная глубина для лучевого заземлителя, м:"},
    };
    // Rows 0 and 1 are taken by the two K values. The depths fill rows 2 to 4, and the formula
    // lists follow in rows 5 and 6.
    int row = 2;
    for (const auto& [f, caption] : depths) {
        const QString field = QString::fromUtf8(f);
        QLineEdit* e = addEdit(gor, field, QStringLiteral("Edit") + field);
        QList<TSpinButton*> spins;
        for (double step : {1.0, 0.1, 0.01})
            spins << MakeSpin(gor, QStringLiteral("btn") + field + stepSuffix(step), e, step);
        fg->addWidget(text(gor, QString::fromUtf8(caption)), row, 0);
        fg->addWidget(withSpins(gor, e, spins), row, 1);
        ++row;
    }
    formula(fg, row++, QStringLiteral("Удельное сопротивление уменьшается с глубиной:"), QStringLiteral("DecRoFormulaGor"));
    formula(fg, row, QStringLiteral("Удельное сопротивление увеличивается с глубиной:"), QStringLiteral("IncRoFormulaGor"));
    v->addWidget(gor);
    v->addStretch(1);
    return page;
}

// The first group holds sizes, choices and the two model colours, the second the settings for
// rays. One row counter runs through the whole first group, so a row put in anywhere moves the
// ones below it without further changes.
QWidget* TParPrFrm::buildGraphicsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* g = new QGroupBox(QStringLiteral(" Параметры графических схем "), page);
    auto* f = new QGridLayout(g);
    struct Row {
        const char* field;
        const char* caption;
        // Passed to addEdit to choose between the integer and the float checks.
        bool integer;
        // One spin button is made for each element, in this order. A braced {2} is a list holding
        // the single step 2, not a list of two elements.
        std::vector<double> steps;
    };
    // The two minimum diameters are meant to be even, so their only step is 2: it leads from 8 to
    // 10 and never offers the odd value between. Their buttons get the suffix 2, as in
    // btnGraphicDiamVertMin2.
    const Row rows[] = {
        {"GraphicDiamVertMin", "Минимальный диаметр заземлителя, пикселей (четные значения):", true, {2}},
        {"GraphicDiamNapMin", "Минимальный диаметр наполнителя, пикселей (четные значения):", true, {2}},
        {"GraphicGorZazDlinaMax", "Максимальная длина горизонтального заземлителя, выводимая без разрывов, пикселей:", true, {10, 1}},
        {"Graphic_dLa_Def", "Полуразница длин наполнителя и заземлителя по умолчанию, м:", false, {0.1, 0.01}},
        {"Graphic_Da_Def", "Диаметр наполнителя по умолчанию, м:", false, {0.1, 0.01}},
    };
    int row = 0;
    for (const Row& r : rows) {
        const QString field = QString::fromUtf8(r.field);
        QLineEdit* e = addEdit(g, field, QStringLiteral("Edit") + field, r.integer);
        QList<TSpinButton*> spins;
        for (double step : r.steps) spins << MakeSpin(g, QStringLiteral("btn") + field + stepSuffix(step), e, step);
        f->addWidget(text(g, QString::fromUtf8(r.caption)), row, 0);
        f->addWidget(withSpins(g, e, spins), row, 1);
        ++row;
    }
    f->addWidget(addRadio(g, QStringLiteral("GraphicGruntRoUdel"), QStringLiteral("rdgGraphicGruntRoUdel"),
                          QStringLiteral(" Удельное сопротивление грунта на графических схемах "),
                          {QStringLiteral("измеренное"), QStringLiteral("расчетное")}),
                 row++, 0, 1, 2);
    // The object name of this group does not follow from its field, so both have to be written out
    // in full.
    f->addWidget(addRadio(g, QStringLiteral("GraphicGruntRoUdelV_or_G"), QStringLiteral("rdgGraphicGruntRoUdelVertOrGor"),
                          QStringLiteral(" При разных коэффициентах поправки на схемах выводится расчетное удельное "
                                         "сопротивление "),
                          {QStringLiteral("вертикального электрода"), QStringLiteral("горизонтального проводника")}),
                 row++, 0, 1, 2);
    // The two colours take rows 7 and 8, after the five sizes and two choice groups. The row
    // advances only when the second widget of the pair is placed, so the caption and its sample
    // share a row.
    for (int i = 1; i <= 2; ++i) {
        const QString n = QString::number(i);
        auto* line = new QWidget(g);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        // This has to come before the lookup below, since the call makes the button as well as the
        // sample. Both become children of the line widget, which keeps the search to this one
        // colour.
        QFrame* sample = addColour(line, QStringLiteral("GraphicModelColor") + n, QStringLiteral("shpGraphicModelColor") + n,
                                   QStringLiteral("btnGraphicModelColor") + n);
        h->addWidget(sample);
        // The name must be exactly the one passed to addColour; findChild returns null for a name
        // it does not find, and the button would then be missing from the row.
        h->addWidget(line->findChild<QPushButton*>(QStringLiteral("btnGraphicModelColor") + n));
        h->addStretch(1);
        f->addWidget(text(g, i == 1 ? QStringLiteral("Цвет первого слоя двухслойной модели:")
                                    : QStringLiteral("Цвет второго слоя двухслойной модели:")),
                     row, 0);
        f->addWidget(line, row++, 1);
    }
    v->addWidget(g);

    auto* rays = new QGroupBox(QStringLiteral(" Лучевые заземлители "), page);
    auto* fr = new QGridLayout(rays);
    const QString luch = QStringLiteral("GraphicGorLuchDlinaMax");
    QLineEdit* e = addEdit(rays, luch, QStringLiteral("Edit") + luch, true);
    QList<TSpinButton*> spins;
    for (double step : {10.0, 1.0}) spins << MakeSpin(rays, QStringLiteral("btn") + luch + stepSuffix(step), e, step);
    fr->addWidget(text(rays, QStringLiteral("Максимальная длина луча без разрывов, пикселей:")), 0, 0, 1, 2);
    fr->addWidget(withSpins(rays, e, spins), 0, 2, 1, 2);
    chkGraphicLuchInColor = new QCheckBox(QStringLiteral("Отображать лучи разноцветными"), rays);
    chkGraphicLuchInColor->setObjectName(QStringLiteral("chkGraphicLuchInColor"));
    checks_.insert(QStringLiteral("GraphicLuchInColor"), chkGraphicLuchInColor);
    fr->addWidget(chkGraphicLuchInColor, 1, 0, 1, 4);
    for (int i = 1; i <= 12; ++i) {
        const QString n = QString::number(i);
        // The twelve rays stand in two blocks of six, starting in row 2 below the length and the
        // check box. Each block takes three columns for caption, sample and button. Ray 6 gives
        // row 7, column 0; ray 7 gives row 2, column 3; ray 12 gives row 7, column 3.
        const int r = 2 + (i - 1) % 6;
        const int c = ((i - 1) / 6) * 3;
        fr->addWidget(text(rays, QStringLiteral("Луч %1:").arg(i)), r, c);
        fr->addWidget(addColour(rays, QStringLiteral("GraphicLuchColor") + n, QStringLiteral("shpGraphicLuchColor") + n,
                                QStringLiteral("btnGraphicLuchColor") + n),
                      r, c + 1);
        // The button exists already, made by the addColour call just before, and is found by the
        // same name. It is placed in the third column of the ray's block.
        fr->addWidget(rays->findChild<QPushButton*>(QStringLiteral("btnGraphicLuchColor") + n), r, c + 2);
    }
    v->addWidget(rays);
    v->addStretch(1);
    return page;
}

// Builds the group for one font, with names made from the prefix: Plan gives lblPlanFontName,
// lblPlanFontSize and btnPlanFont. The two labels are more than display: their texts are the
// current font, from which the next choice starts.
QWidget* TParPrFrm::fontRow(QWidget* parent, const QString& prefix, const QString& caption)
{
    auto* g = new QGroupBox(caption, parent);
    auto* h = new QHBoxLayout(g);
    FontRow row{text(g, QString(), QStringLiteral("lbl") + prefix + QStringLiteral("FontName")),
                text(g, QString(), QStringLiteral("lbl") + prefix + QStringLiteral("FontSize"))};
    h->addWidget(row.name);
    h->addWidget(row.size);
    h->addStretch(1);
    auto* b = new QPushButton(QStringLiteral("Изменить..."), g);
    b->setObjectName(QStringLiteral("btn") + prefix + QStringLiteral("Font"));
    h->addWidget(b);
    // The entry holds pointers to the labels, which belong to the group box, so it is valid only
    // as long as the dialog's widgets are.
    fonts_.insert(prefix, row);
    // The row is captured by value, which copies only the two label pointers; the local variable
    // itself is gone by the time the button is pressed.
    connect(b, &QPushButton::clicked, this, [this, row] {
        // An empty or unreadable size text turns into 0, and for a size of 0 QFont takes its
        // default size.
        QFont font(row.name->text(), row.size->text().toInt());
        // When fontChooser is set it replaces the standard dialog and changes the font in place.
        // With either one, a refusal returns before the labels are touched, so the old font stays.
        if (fontChooser) {
            if (!fontChooser(font)) return;
        } else {
            bool ok = false;
            font = QFontDialog::getFont(&ok, font, this);
            if (!ok) return;
        }
        row.name->setText(font.family());
        // Only the family and the size in points are kept, not the weight or slant. A fontChooser
        // must give the font a point size, because pointSize returns -1 for a font sized in
        // pixels.
        row.size->setText(QString::number(font.pointSize()));
    });
    return g;
}

// Joins the table of potential levels, with its colour and preview controls, and three font
// groups. The navigator and the grid are only created and placed here, with no data given to them.
QWidget* TParPrFrm::buildPotentialPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* g = new QGroupBox(QStringLiteral(" Уровни потенциала на карте потенциалов "), page);
    auto* f = new QGridLayout(g);
    DBNavigator1 = new DbNavigator(g);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    // The four buttons that move through the records are hidden, which leaves the navigator for
    // its other actions; a row can be picked in the grid itself.
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last})
        DBNavigator1->setButtonVisible(b, false);
    DBGrid1 = dlg::grid(g, QStringLiteral("DBGrid1"), nullptr);
    f->addWidget(DBNavigator1, 0, 0, 1, 2);
    // The grid spans rows 1 to 4 in column 0, so the caption, the sample and the button for the
    // level colour can stand beside it in rows 1 to 3 of column 1.
    f->addWidget(DBGrid1, 1, 0, 4, 1);
    // Made by hand and not with addColour, because the colour belongs to a level and has its own
    // handler, btnUColorClick. It is therefore not among the samples in colours_.
    shpUColor = new QFrame(g);
    shpUColor->setObjectName(QStringLiteral("shpUColor"));
    shpUColor->setFrameShape(QFrame::Box);
    shpUColor->setFixedSize(60, 40);
    shpUColor->setAutoFillBackground(true);
    btnUColor = button(g, "btnUColor", QStringLiteral("Изменить..."));
    f->addWidget(text(g, QStringLiteral("Цвет уровня:")), 1, 1);
    f->addWidget(shpUColor, 2, 1);
    f->addWidget(btnUColor, 3, 1);
    pnlPreview = new QFrame(g);
    pnlPreview->setObjectName(QStringLiteral("pnlPreview"));
    pnlPreview->setFrameShape(QFrame::StyledPanel);
    pnlPreview->setMinimumHeight(24);
    btnPreview = button(g, "btnPreview", QStringLiteral("Просмотр"));
    f->addWidget(pnlPreview, 5, 0);
    f->addWidget(btnPreview, 5, 1);
    Memo1 = new QPlainTextEdit(g);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(70);
    Memo1->setPlainText(QStringLiteral(
        "Уровни задаются отношением потенциала точки поверхности земли к потенциалу заземляющего устройства (U/Uз). "
        "На карте потенциалов точка окрашивается цветом того уровня, в пределы которого попадает это отношение."));
    f->addWidget(Memo1, 6, 0, 1, 2);
    f->setColumnStretch(0, 1);
    v->addWidget(g);
    // The prefixes Plan, Kriv and Karta are the keys in fonts_ as well as parts of the component
    // names, so they must differ from one another.
    v->addWidget(fontRow(page, QStringLiteral("Plan"), QStringLiteral(" Шрифт плана расчетной зоны ")));
    v->addWidget(fontRow(page, QStringLiteral("Kriv"), QStringLiteral(" Шрифт потенциальных кривых на плане ")));
    v->addWidget(fontRow(page, QStringLiteral("Karta"), QStringLiteral(" Шрифт карты потенциалов ")));
    v->addStretch(1);
    connect(btnUColor, &QPushButton::clicked, this, &TParPrFrm::btnUColorClick);
    connect(btnPreview, &QPushButton::clicked, this, &TParPrFrm::btnPreviewClick);
    return page;
}

// Settings for arrangements in several rows. The least number of vertical electrodes depends on
// whether two rows are allowed, so the edit, its spin button and the check box work together.
QWidget* TParPrFrm::buildGeneralPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* g = new QGroupBox(QStringLiteral(" Многорядные конфигурации типовых заземляющих устройств "), page);
    auto* f = new QGridLayout(g);
    const QString field = QStringLiteral("MinNvManyRyad");
    EditMinNvManyRyad = addEdit(g, field, QStringLiteral("EditMinNvManyRyad"), true);
    // MakeSpin is not used here because the lower limit is not fixed; the button is set up by hand
    // with its own handlers.
    auto* spin = new TSpinButton(g, QStringLiteral("btnMinNvManyRyad1"));
    spin->setFocusControl(EditMinNvManyRyad);
    spin->setStep(1);
    connect(spin, &TSpinButton::upClick, this, [](TSpinButton* b) { SpinUp(b, 1); });
    // The limit is read from the check box at each press: 6 when two rows are allowed, 9 when not.
    // The check box is made further down, which does no harm, as the handler reads the member
    // through this and cannot run before the page is complete.
    connect(spin, &TSpinButton::downClick, this,
            [this](TSpinButton* b) { SpinDownInRange(b, 1, chkAllowTwoRyad->isChecked() ? 6 : 9); });
    lblMinNvManyRyad = text(g, QStringLiteral("(6 .. 300)"), QStringLiteral("lblMinNvManyRyad"));
    f->addWidget(text(g, QStringLiteral("Количество вертикальных электродов, начиная с которого формируются "
                                        "многорядные конфигурации контуров:")),
                 0, 0);
    f->addWidget(withSpins(g, EditMinNvManyRyad, {spin}, lblMinNvManyRyad), 0, 1);
    chkAllowTwoRyad = new QCheckBox(QStringLiteral("Допускать формирование двухрядных конфигураций"), g);
    chkAllowTwoRyad->setObjectName(QStringLiteral("chkAllowTwoRyad"));
    checks_.insert(QStringLiteral("AllowTwoRyad"), chkAllowTwoRyad);
    f->addWidget(chkAllowTwoRyad, 1, 0, 1, 2);
    cmbSelectKIManyRyad = new QComboBox(g);
    cmbSelectKIManyRyad->setObjectName(QStringLiteral("cmbSelectKIManyRyad"));
    // The list is kept in a member and not in indexLists_, so code that goes through that map does
    // not meet it.
    cmbSelectKIManyRyad->addItems(
        {QStringLiteral("как для заземляющих устройств с размещением электродов в ряд"),
         QStringLiteral("как для заземляющих устройств с размещением электродов в замкнутом контуре")});
    f->addWidget(text(g, QStringLiteral("Коэффициенты использования многорядных конфигураций принимаются:")), 2, 0, 1, 2);
    f->addWidget(cmbSelectKIManyRyad, 3, 0, 1, 2);
    v->addWidget(g);
    v->addStretch(1);
    // The clicked signal comes from the user and not from setChecked, so code that sets the box
    // while loading values has to do by itself whatever chkAllowTwoRyadClick is needed for.
    connect(chkAllowTwoRyad, &QCheckBox::clicked, this, &TParPrFrm::chkAllowTwoRyadClick);
    return page;
}

