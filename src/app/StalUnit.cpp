/*
 * Shows thirteen section tables through one navigator and one grid, which are pointed at another
 * table whenever the material changes. The id of the checked radio button is the index into
 * kItems, whose file name finds the table, so the button, the table and the construction name stay
 * in step through that index alone. User clicks, setItemIndex and each showing of the dialog all
 * end in RadioGroup1Click, which rebuilds the columns. Two free functions give other code the same
 * captions and field titles without a dialog.
 */
#include "StalUnit.h"

#include "DataUnit.h"
#include "DataUnit1.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "ReloadOnShow.h"
#include "SizeText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TStalForm* StalForm = nullptr;

namespace {

struct Item {
    const char* caption;
    const char* file;
    const char* construction;  // the name LocateMaterial takes
};

// The position of a row is its button id and its place in the dialog, so inserting or moving one
// also shifts kStripItem. A row more than ItemCount does not compile.
const Item kItems[TStalForm::ItemCount] = {
    {"сталь горячекатаная круглая", "st_krug.db", "сталь круглая"},
    {"сталь круглая омедненная", "st_krug_cu.DB", "сталь круглая омедненная"},
    {"сталь круглая нержавеющая", "st_krug_nzh.DB", "сталь круглая нержавеющая"},
    {"сталь круглая оцинкованная", "st_krug_zn.DB", "сталь круглая оцинкованная"},
    {"сталь горячекатаная квадратная", "st_kvad.db", "сталь квадратная"},
    {"сталь горячекатаная полосовая", "st_polos.db", "сталь полосовая"},
    {"сталь полосовая оцинкованная", "st_polos_zn.DB", "сталь полосовая оцинкованная"},
    {"сталь угловая равнополочная", "st_uglov.db", "сталь угловая"},
    {"стальные трубы", "st_truba.db", "сталь трубчатая"},
    {"медь круглая", "cu_krug.DB", "медь круглая"},
    {"медь полосовая", "cu_polos.DB", "медь полосовая"},
    {"трубы для трубопроводов", "truboprov.DB", "трубы для трубопроводов"},
    {"химические электроды ERICO", "ChemVert.DB", "химические электроды ERICO"},
};

// Index of the st_polos.db row; only this item gets pick lists, the zinc-coated strip after it
// does not.
const int kStripItem = 5;

// The display labels of the section tables' fields.
QString sectionLabel(const QString& file, const QString& field)
{
    // File names are compared here with exact case, so a caller has to pass the spelling used in
    // kItems. The two mass labels look alike but differ in the first letter, Latin M for these
    // files and Cyrillic for the rest.
    const bool latinM = file == u"st_krug.db" || file == u"cu_krug.DB" || file == u"cu_polos.DB" || file == u"st_krug_cu.DB"
                        || file == u"st_krug_nzh.DB" || file == u"st_krug_zn.DB" || file == u"st_polos_zn.DB";
    static const QHash<QString, QString> labels{
        {"Diam", "Диаметр, м"}, {"Sech", "Сечение, мм2"}, {"Storona", "Сторона, м"}, {"Shir", "Ширина, м"},
        {"Tol", "Толщина, м"},  {"L", "Длина, м"},         {"Ld", "Длина, фут."}};
    QString label = field == u"Massa" ? (latinM ? QStringLiteral("Mасса 1 м, кг") : QStringLiteral("Масса 1 м, кг"))
                                      : labels.value(field);
    // A field without a label must stay empty; padding it would give a title of two blanks.
    return label.isEmpty() ? QString() : u' ' + label + u' ';
}

}  // namespace

QString SectionMaterial(const QString& file)
{
    for (const Item& i : kItems)
        if (file.compare(QString::fromUtf8(i.file), Qt::CaseInsensitive) == 0) return QString::fromUtf8(i.caption);
    return {};
}

QString SectionFieldTitle(const QString& file, const QString& field)
{
    // Passes on the table's own spelling of the file name, since sectionLabel is case-sensitive:
    // "ST_KRUG.DB" is found here and looked up there as "st_krug.db". simplified() strips the
    // blanks that pad a grid title.
    for (const Item& i : kItems)
        if (file.compare(QString::fromUtf8(i.file), Qt::CaseInsensitive) == 0) return sectionLabel(QString::fromUtf8(i.file), field).simplified();
    return {};
}

TStalForm::TStalForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StalForm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Материалы заземлителей."));
    resize(620, 560);

    auto* top = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral(" Материал "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    QFont bold = RadioGroup1->font();
    bold.setBold(true);
    RadioGroup1->setFont(bold);
    auto* rl = new QGridLayout(RadioGroup1);
    radioItems = new QButtonGroup(this);
    // Rounded up, so 13 items make 7 rows filled column by column: item 6 ends the first column,
    // item 7 starts the second and item 12 lands in its sixth row.
    const int rows = (ItemCount + 1) / 2;
    for (int i = 0; i < ItemCount; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kItems[i].caption), RadioGroup1);
        b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        // The buttons inherit the bold font of the group box, which is meant for its title only.
        QFont normal = b->font();
        normal.setBold(false);
        b->setFont(normal);
        radioItems->addButton(b, i);
        rl->addWidget(b, i % rows, i / rows);
    }
    radioItems->button(0)->setChecked(true);
    // idClicked comes from clicks, not from setChecked, so code that checks a button must call
    // RadioGroup1Click itself.
    connect(radioItems, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    top->addWidget(RadioGroup1);

    DBNavigator1 = dlg::navigator(this, QStringLiteral("DBNavigator1"), nullptr);
    top->addWidget(DBNavigator1);
    DBGrid1 = dlg::grid(this, QStringLiteral("DBGrid1"), nullptr);
    top->addWidget(DBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = dlg::button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"));
    Button2 = dlg::button(this, QStringLiteral("Button2"), QStringLiteral("Справка..."));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    help::bind(this, 8, Button2);
    // Last, because it fills the navigator and the grid, which were created without a table.
    RadioGroup1Click();
}

DbTable* TStalForm::itemTable(int index)
{
    // Also catches the -1 that checkedId gives when no button is checked.
    if (index < 0 || index >= ItemCount) return nullptr;
    return DataTableByFileName(QString::fromUtf8(kItems[index].file));
}

int TStalForm::itemIndex() const { return radioItems->checkedId(); }

void TStalForm::setItemIndex(int index)
{
    if (auto* b = radioItems->button(index)) {
        b->setChecked(true);
        RadioGroup1Click();
    }
}

// Without a table for the item it returns early, and the navigator and grid stay on the previous
// one.
void TStalForm::RadioGroup1Click()
{
    const int item = itemIndex();
    DbTable* t = itemTable(item);
    if (!t) return;
    DBNavigator1->setTable(t);
    if (DBGrid1->table() != t) DBGrid1->setTable(t);
    // The grid shows the table's fields with their labels (one blank either side).
    QVector<dlg::Column> cols;
    for (int i = 0; i < t->fieldCount(); ++i) {
        // Hidden fields and the automatic record number get no column.
        if (!t->fieldVisible(i) || t->fieldKind(i) == DbFieldKind::AutoInc) continue;
        dlg::Column c(t->fieldName(i));
        // A display label equal to the field name means that none was set, so the title comes from
        // sectionLabel.
        if (t->displayLabel(i) == t->fieldName(i)) c.title = sectionLabel(t->fileName(), c.field);
        if (item == kStripItem && c.field == u"Shir") {
            // Values are in metres with a decimal comma, so "0,02" is 20 mm; dropDownRows matches
            // the 21 entries so that all show without scrolling.
            c.pickList = QStringList{"0,02", "0,022", "0,025", "0,028", "0,03", "0,032", "0,036", "0,04", "0,045", "0,05", "0,055",
                                     "0,06", "0,063", "0,065", "0,07", "0,075", "0,08", "0,085", "0,09", "0,095", "0,1"};
            c.dropDownRows = 21;
        } else if (item == kStripItem && c.field == u"Tol") {
            c.pickList = QStringList{"0,004", "0,005", "0,006", "0,007", "0,008", "0,009", "0,01"};
        }
        cols << c;
    }
    dlg::setColumns(DBGrid1, cols);
}

void TStalForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not move the focus or rebuild the grid.
    if (!e->spontaneous()) FormActivate();
}

void TStalForm::FormActivate()
{
    RadioGroup1->setFocus();
    RadioGroup1Click();
}

void TStalForm::LocateMaterial(const QString& construction, const QString& sizeText)
{
    for (int i = 0; i < ItemCount; ++i) {
        if (construction != QString::fromUtf8(kItems[i].construction)) continue;
        setItemIndex(i);
        // Passing true extends the search to the pipeline pipes and the chemical electrodes;
        // without it their material would be selected but the row never located.
        if (const sizetext::Construction* c = sizetext::find(construction, true)) sizetext::locate(*c, sizeText);
        return;
    }
}

void TStalForm::Button2Click() { help::showContext(8); }
