/*
 * Builds the dialog that shows the climatic region table as one column: a navigator, the region
 * name with its temperature and freezing ranges, the boxes of seasonal coefficients and the
 * buttons. The edits come from field(), which ties an edit to a table field and names the widget
 * after it; trio() calls it for the three moistures of an electrode length. fieldEdit() later
 * finds an edit by that same name. The table is taken from DataModule1 once, in the constructor,
 * so the data module has to exist before the dialog is created for the edits to have a table.
 */
#include "RaionUnt.h"

#include "DataUnit.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "ReloadOnShow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TRaionFrm* RaionFrm = nullptr;

namespace {

// A field of the region, titled as a message names it (an empty field the record checks refuse).
DbFieldEdit* field(QWidget* parent, DbTable* t, const char* name, const QString& title, int width = 60)
{
    // The object name is the key fieldEdit() searches by, so the prefix here and the one there
    // must stay the same.
    auto* e = new DbFieldEdit(parent, QStringLiteral("DBEdit") + QString::fromUtf8(name));
    // The title goes to the table, not to the edit, so it is skipped when there is no table, while
    // bind() below still receives the null.
    if (t) t->setDisplayLabel(QString::fromUtf8(name), title);
    e->bind(t, QString::fromUtf8(name));
    e->setFixedWidth(width);
    return e;
}

// A box of the three moistures of one electrode length; `what`: the electrodes and their length.
QGroupBox* trio(QWidget* parent, DbTable* t, const QString& title, const QString& prefix, const QString& what)
{
    auto* box = new QGroupBox(title, parent);
    auto* g = new QGridLayout(box);
    const char* labels[] = {"повышенная влажность", "средняя влажность", "малая влажность"};
    // Runs parallel to labels: the letter completes the field name, so prefix "V3" with "p" gives
    // the field "V3p" for the first label.
    const char* letters[] = {"p", "s", "m"};
    for (int i = 0; i < 3; ++i) {
        const QString moisture = QString::fromUtf8(labels[i]);
        g->addWidget(new QLabel(moisture + u':', box), i, 0);
        // The pointer from constData() lives only until this whole statement ends, which is enough
        // because field() turns the name into a QString at once.
        g->addWidget(field(box, t, (prefix + QString::fromUtf8(letters[i])).toUtf8().constData(),
                           QStringLiteral("Коэффициент сезонности: ") + what + QStringLiteral(", ") + moisture),
                     i, 1);
    }
    return box;
}

}  // namespace

TRaionFrm::TRaionFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RaionFrm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Климатические районы."));
    resize(554, 452);
    DbTable* t = DataModule1 ? DataModule1->TableRaion : nullptr;

    auto* top = new QVBoxLayout(this);
    DBNavigator1 = dlg::navigator(this, QStringLiteral("DBNavigator1"), t, true);
    top->addWidget(DBNavigator1);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Климатический район:"), this), 0, 0);
    g->addWidget(field(this, t, "Raion", QStringLiteral("Климатический район"), 160), 0, 1, 1, 3);
    const std::tuple<const char*, const char*, const char*> ranges[] = {
        {"Средняя многолетняя низшая температура (январь), градусы Цельсия", "JanTemp1", "JanTemp2"},
        {"Средняя многолетняя высшая температура (июль), градусы Цельсия", "JuneTemp1", "JuneTemp2"},
        {"Продолжительность замерзания вод, дней", "IceWater1", "IceWater2"},
    };
    // Row 0 holds the region name, so the three ranges take rows 1 to 3.
    int r = 1;
    for (const auto& [caption, from, to] : ranges) {
        const QString what = QString::fromUtf8(caption);
        auto* label = new QLabel(what + QStringLiteral(":  от"), this);
        g->addWidget(label, r, 0);
        g->addWidget(field(this, t, from, what + QStringLiteral(", от")), r, 1);
        g->addWidget(new QLabel(QStringLiteral("до"), this), r, 2);
        g->addWidget(field(this, t, to, what + QStringLiteral(", до")), r, 3);
        ++r;
    }
    g->setColumnStretch(0, 1);
    top->addLayout(g);

    auto* seasons = new QGroupBox(QStringLiteral(" Коэффициенты сезонности "), this);
    auto* sl = new QHBoxLayout(seasons);
    auto* vert = new QGroupBox(QStringLiteral(" Вертикальные электроды "), seasons);
    auto* vl = new QVBoxLayout(vert);
    vl->addWidget(trio(vert, t, QStringLiteral(" длина 3 метра "), QStringLiteral("V3"), QStringLiteral("вертикальные электроды длиной 3 м")));
    vl->addWidget(trio(vert, t, QStringLiteral(" длина 5 метров "), QStringLiteral("V5"), QStringLiteral("вертикальные электроды длиной 5 м")));
    auto* gor = new QGroupBox(QStringLiteral(" Горизонтальные электроды "), seasons);
    auto* gl = new QVBoxLayout(gor);
    gl->addWidget(trio(gor, t, QStringLiteral(" длина 10 метров "), QStringLiteral("G10"), QStringLiteral("горизонтальные электроды длиной 10 м")));
    gl->addWidget(trio(gor, t, QStringLiteral(" длина 50 метров "), QStringLiteral("G50"), QStringLiteral("горизонтальные электроды длиной 50 м")));
    sl->addWidget(vert);
    sl->addWidget(gor);
    top->addWidget(seasons);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = dlg::button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"));
    Button5 = dlg::button(this, QStringLiteral("Button5"), QStringLiteral("Справка..."));
    buttons->addWidget(Button1);
    buttons->addWidget(Button5);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The context number 6 is repeated in Button5Click(), so change both together.
    help::bind(this, 6, Button5);
}

// findChild() searches nested children too, which is needed because the coefficient edits sit
// inside group boxes: "G10s" finds the widget "DBEditG10s". The match is case-sensitive.
DbFieldEdit* TRaionFrm::fieldEdit(const QString& field) const { return findChild<DbFieldEdit*>(QStringLiteral("DBEdit") + field); }

void TRaionFrm::Button5Click() { help::showContext(6); }
