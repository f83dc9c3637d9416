/*
 * Runs the frame in which the construction and size of an earthing electrode are chosen and its
 * design dimensions shown. Data flows one way: FillConstructions fills cmbSech, cmbSechChange
 * fills cmbDiam from it, and cmbDiamChange fills the two read-only fields. The checked mode button
 * picks the source, either the section tables or the corrosivity data for the resistivity in
 * RoEdit, so InitSection has to supply RoEdit and SechVid before the latter can be used. The Saved
 * members carry a choice over a refill, and MissingRazmer names a remembered size whose record is
 * gone.
 */
#include "SechFrame.h"

#include "Database.h"
#include "FieldChecks.h"
#include "KitData.h"
#include "LongCaptions.h"
#include "Messages.h"
#include "NumText.h"
#include "SechCalc.h"
#include "SpecUnit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

// Static, so shared by all frames: InitSection on one frame changes the letters another will show
// at its next cmbSechChange.
QString TfrmSech::SechSymbolD = QStringLiteral("D");
QString TfrmSech::SechSymbolB = QStringLiteral("B");

// Returns a reference, so other code installs the callback by assigning to it. It is empty until
// then, and LocateKorGrunt tests for that before calling.
std::function<void(int, int, int, int, int)>& TfrmSech::KorGruntLocator()
{
    static std::function<void(int, int, int, int, int)> locator;
    return locator;
}

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

QLineEdit* readOnly(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setReadOnly(true);
    // Keeps the field out of the Tab order, while a click still lets its text be selected and
    // copied.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMaximumWidth(80);
    // A size such as 0,0125 shows whole however narrow the frame gets.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0,00000")) + 12);
    return e;
}

// Not display texts: status() passes these words to the kitdata lookups as an argument.
const QString StatusRec = QStringLiteral("рекомендуется");
const QString StatusDop = QStringLiteral("допускается");

}  // namespace

TfrmSech::TfrmSech(QWidget* parent, const QString& name) : QFrame(parent)
{
    setObjectName(name);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setToolTip(QStringLiteral("Панель выбора конструкции заземлителя"));
    outer->addWidget(Panel1);

    Label9 = label(Panel1, "Label9", "Конструкция:");
    cmbSech = new QComboBox(Panel1);
    cmbSech->setObjectName(QStringLiteral("cmbSech"));
    cmbSech->setMaxVisibleItems(11);
    cmbSech->setToolTip(QStringLiteral("Конструкция заземлителя"));
    lblD = label(Panel1, "lblD", "D - диаметр, м:");
    EditDiam0 = readOnly(Panel1, "EditDiam0");
    const auto modeButton = [&](QToolButton*& b, const char* name, const char* text, const char* hint) {
        b = new QToolButton(Panel1);
        b->setObjectName(QString::fromUtf8(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        b->setCheckable(true);
        b->setAutoRaise(true);
    };
    modeButton(btnAllMat, "btnAllMat", "В", "Все конструкции и размеры заземлителя");
    modeButton(btnRecMat, "btnRecMat", "Р", "Рекомендуемые конструкции и размеры заземлителя");
    modeButton(btnDopMat, "btnDopMat", "Д", "Допустимые конструкции и размеры заземлителя");
    // Exclusive, and btnAllMat is checked below, so one button is down at any time; GetListMode()
    // and status() rely on this.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (auto* b : {btnAllMat, btnRecMat, btnDopMat}) group->addButton(b);
    btnAllMat->setChecked(true);
    Label1 = label(Panel1, "Label1", "Размеры, м:");
    cmbDiam = new QComboBox(Panel1);
    cmbDiam->setObjectName(QStringLiteral("cmbDiam"));
    cmbDiam->setMaxVisibleItems(20);
    cmbDiam->setToolTip(QStringLiteral("Значение диаметра (ширины полки уголка, ширины полосы и т.д.)"));
    lblRD = label(Panel1, "lblRD", "D - диаметр, м:");
    EditDiam = readOnly(Panel1, "EditDiam");
    lblRD->hide();
    EditDiam->hide();

    layOut(false);

    // `activated` is sent for the user's choice, not for setCurrentIndex() or a refill. Code that
    // moves a selection therefore has to call cmbSechChange() or cmbDiamChange() itself, or the
    // sizes and design fields stay those of the former choice.
    connect(cmbSech, &QComboBox::activated, this, [this] { cmbSechChange(); });
    connect(cmbDiam, &QComboBox::activated, this, [this] { cmbDiamChange(); });
    // `clicked` is likewise not sent by setChecked(), which is why SetListMode calls the handler
    // directly.
    for (auto* b : {btnAllMat, btnRecMat, btnDopMat}) connect(b, &QToolButton::clicked, this, [this] { btnAllMatClick(); });
}

void TfrmSech::layOut(bool narrow)
{
    // A widget takes no new layout while it has one, so the old one goes first, together with the
    // nested row of mode buttons. In the constructor's call there is none yet, and deleting null
    // does nothing.
    delete Panel1->layout();  // the widgets stay
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(4, 4, 4, 4);
    auto* modes = new QHBoxLayout;
    modes->setSpacing(0);
    for (auto* b : {btnAllMat, btnRecMat, btnDopMat}) modes->addWidget(b);
    g->addWidget(Label9, 0, 0);
    g->addWidget(Label1, 1, 0);
    if (narrow) {
        // The lists above, the design sizes in rows of their own below them, their fields in
        // the column of the lists.
        g->addWidget(cmbSech, 0, 1, 1, 2);
        g->addWidget(cmbDiam, 1, 1);
        g->addLayout(modes, 1, 2);
        g->addWidget(lblD, 2, 0);
        g->addWidget(EditDiam0, 2, 1, Qt::AlignLeft);
        g->addWidget(lblRD, 3, 0);
        g->addWidget(EditDiam, 3, 1, Qt::AlignLeft);
        // The rows of the sizes keep their place while a construction hides one: the frame is
        // as high for every construction, and so on every page.
        for (QWidget* w : std::initializer_list<QWidget*>{lblD, EditDiam0, lblRD, EditDiam}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
        g->setColumnStretch(1, 1);
        g->setRowStretch(4, 1);
        return;
    }
    g->addWidget(cmbSech, 0, 1);
    g->addWidget(lblD, 0, 2);
    g->addWidget(EditDiam0, 0, 3);
    g->addLayout(modes, 0, 4);
    g->addWidget(cmbDiam, 1, 1);
    g->addWidget(lblRD, 1, 2);
    g->addWidget(EditDiam, 1, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);  // a taller frame keeps its rows at the top
}

void TfrmSech::NarrowLayout() { layOut(true); }

bool TfrmSech::selectText(QComboBox* combo, const QString& text)
{
    // On a miss findText() gives -1 and the list ends with nothing selected, not with its former
    // entry. A caller that gets false has to choose an entry itself, or leave the list empty on
    // purpose.
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(i);
    return i >= 0;
}

int TfrmSech::GetListMode() const { return btnDopMat->isChecked() ? 2 : btnRecMat->isChecked() ? 1 : 0; }

// Tells only the recommended mode apart: in mode 0 it returns StatusDop as well, so it has a
// meaning in modes 1 and 2 alone, where it is called.
QString TfrmSech::status() const { return btnRecMat->isChecked() ? StatusRec : StatusDop; }

// Reads RoEdit afresh at each call and reports an unreadable text to the user; a frame without
// RoEdit counts as an empty text. Use it where a message is wanted, and num::tryParse where it is
// not.
bool TfrmSech::resistivity(double& p) const
{
    const QString text = RoEdit ? RoEdit->text() : QString();
    if (num::tryParse(text, p)) return true;
    msg::error(InvalidValueText(text, QStringLiteral("числового параметра")));
    return false;
}

void TfrmSech::FillConstructions()
{
    cmbSech->clear();
    if (GetListMode() == 0) {
        for (const auto& c : sech::Constructions()) cmbSech->addItem(c.text);
        cmbSech->setCurrentIndex(0);
    } else {
        double p = 0;
        // When the resistivity cannot be read, cmbSech stays empty, and the cmbSechChange() below
        // then empties the sizes as well.
        if (resistivity(p)) {
            const QStringList list = kitdata::corrosivityConstructs(p, SechVid, status());
            cmbSech->addItems(list);
            cmbSech->setCurrentIndex(list.isEmpty() ? -1 : 0);
        }
    }
    FitComboToItems(cmbSech);
    cmbSechChange();
}

void TfrmSech::cmbSechChange()
{
    MissingRazmer.clear();  // the sizes are read afresh: a size of another list is missing from none
    // The property repeats MissingRazmer on the list itself; whoever changes one has to change the
    // other, as InitSection and FollowSizeRecord do.
    cmbDiam->setProperty("missingRecord", QString());
    const QString c = cmbSech->currentText();
    const sech::Profile profile = sech::ProfileOf(c);
    if (profile == sech::Profile::Angle || profile == sech::Profile::Strip) {
        const bool angle = profile == sech::Profile::Angle;
        lblD->setText(SechSymbolB + (angle ? QStringLiteral(" - ширина полки, м:") : QStringLiteral(" - ширина полосы, м:")));
        lblRD->setText(SechSymbolD + QStringLiteral(" - диаметр, м:"));
        lblRD->show();
        EditDiam->show();
        static const QHash<QString, QString> hints{
            {"сталь угловая", "Размеры угловой стали: ширина полки х ширина полки х толщина полки"},
            {"сталь полосовая", "Размеры полосовой стали: ширина полосы х толщина полосы"},
            {"сталь полосовая оцинкованная", "Размеры полосовой оцинкованной стали: ширина полосы х толщина полосы"},
            {"медь полосовая", "Размеры полосовой меди: ширина полосы х толщина полосы"}};
        // A name without an entry keeps the tooltip of the previous construction.
        if (hints.contains(c)) cmbDiam->setToolTip(hints.value(c));
    } else {
        lblD->setText(SechSymbolD + QStringLiteral(" - диаметр, м:"));
        lblRD->hide();
        EditDiam->hide();
        static const QHash<QString, QString> hints{
            {"сталь круглая", "Диаметр круглой стали"},
            {"сталь трубчатая", "Внешний диаметр трубчатой стали"},
            {"сталь квадратная", "Сторона квадратной стали"},
            {"сталь круглая омедненная", "Диаметр круглой омедненной стали"},
            {"сталь круглая нержавеющая", "Диаметр круглой нержавеющей стали"},
            {"сталь круглая оцинкованная", "Диаметр круглой оцинкованной стали"},
            {"медь круглая", "Диаметр круглой меди"}};
        if (hints.contains(c)) cmbDiam->setToolTip(hints.value(c));
    }
    // Sizes not read (another copy's lock) are no sizes gone: the list stays as it was.
    const db::FaultWatch reads;
    const sech::Construction* info = GetListMode() == 0 ? sech::Find(c) : nullptr;
    // `rows` is filled in mode 0 only and `designed` in the other modes only, so appending both
    // below never mixes the two sources.
    const std::vector<QSqlRecord> rows = info ? kitdata::sectionRows(info->table) : std::vector<QSqlRecord>();
    QStringList designed;
    double p = 0;
    // The name is tested before resistivity() is called: after FillConstructions has failed on the
    // resistivity the name is empty, and the same message is not shown twice.
    if (GetListMode() != 0 && !c.isEmpty() && resistivity(p)) designed = kitdata::corrosivitySizes(p, SechVid, status(), c);
    // Both reads come before clear(), so this return can leave the old entries in place. A read
    // moved below clear() would lose them on a failure.
    if (reads.failed()) return;
    cmbDiam->clear();
    // The record's SizeKey travels as the item's data: InitSection finds a remembered record by
    // it, and FollowSizeRecord rereads the record. Sizes from `designed` carry no key.
    for (const QSqlRecord& row : rows) cmbDiam->addItem(sech::SizeText(info->profile, row), row.value(QStringLiteral("SizeKey")));
    cmbDiam->addItems(designed);
    cmbDiam->setCurrentIndex(cmbDiam->count() > 0 ? 0 : -1);
    FitComboToItems(cmbDiam);
    cmbDiamChange();
}

// With nothing selected the size text is empty, and both fields come out blank.
void TfrmSech::cmbDiamChange()
{
    QString diam0, diam;
    sech::DesignDimensions(cmbSech->currentText(), cmbDiam->currentText(), diam0, diam);
    EditDiam0->setText(diam0);
    EditDiam->setText(diam);
}

QString TfrmSech::designDiameterText() const
{
    // For angle and strip this is the computed diameter; otherwise it is the size text as it
    // stands. That may be a word, in which case EditDiam0 is blank but this is not.
    const auto p = sech::ProfileOf(cmbSech->currentText());
    return p == sech::Profile::Angle || p == sech::Profile::Strip ? EditDiam->text() : cmbDiam->currentText();
}

void TfrmSech::InitSection(const QString& symbolD, const QString& symbolB, const QString& kind, const QString& hintSuffix,
                           QLineEdit* roEdit)
{
    // These members are set before FillConstructions(), which reads SechVid and RoEdit and,
    // through cmbSechChange(), the two symbols for the labels.
    SechSymbolD = symbolD;
    SechSymbolB = symbolB;
    SechVid = kind;
    RoEdit = roEdit;
    FillConstructions();
    const bool vertical = kind == u"вертикальный";
    if (cmbSech->count() > 0) {
        // Tries the remembered construction, then the one in the stored parameters, then the first
        // entry. The last step is needed because each failed selectText() has left the list with
        // no selection.
        if (SavedConstruct.isEmpty() || !selectText(cmbSech, SavedConstruct))
            if (!selectText(cmbSech, kitdata::paramText(vertical ? QStringLiteral("ConstructV") : QStringLiteral("ConstructG"))))
                cmbSech->setCurrentIndex(0);
        // FillConstructions() read the sizes for its own first entry, so they are read again for
        // the construction now selected.
        cmbSechChange();
    }
    // The size remembered in the list of all the materials of its construction: gone from the
    // table, it is named by the calculation, never replaced by another size.
    // Its record is kept by its key, under the value it holds now (edited in its table).
    const bool ownList = !SavedConstruct.isEmpty() && cmbSech->currentText() == SavedConstruct && GetListMode() == 0;
    MissingRazmer.clear();
    if (cmbDiam->count() > 0) {
        // A key outranks the text. If the record with key 7 was remembered as 0.016 and now reads
        // 0.018, findData() still selects it, while a search for "0.016" would fail.
        const bool keyed = ownList && SavedSizeKey.isValid();
        if (keyed) cmbDiam->setCurrentIndex(cmbDiam->findData(SavedSizeKey));
        if (keyed ? cmbDiam->currentIndex() < 0 : SavedRazmer.isEmpty() || !selectText(cmbDiam, SavedRazmer)) {
            // Reached when the remembered size was not selected. With ownList its absence means
            // the record is gone, so the list stays without a selection and the size is named.
            // Under another construction or in modes 1 and 2 a size may well be absent, so the
            // stored parameter is tried and then the first entry.
            if (ownList && !SavedRazmer.isEmpty()) MissingRazmer = SavedRazmer;
            else if (!selectText(cmbDiam, kitdata::paramText(vertical ? QStringLiteral("RazmerV") : QStringLiteral("RazmerG"))))
                cmbDiam->setCurrentIndex(0);
        }
        cmbDiamChange();
    }
    cmbDiam->setProperty("missingRecord", MissingRazmer);
    btnRecMat->setToolTip(QStringLiteral("Рекомендуемые конструкции и размеры заземлителя ") + hintSuffix);
    btnDopMat->setToolTip(QStringLiteral("Допустимые конструкции и размеры заземлителя ") + hintSuffix);
}

// `design` picks the tooltip wording and the field the resistivity is read from together: roMin
// when true, roMin0 when false. Changing one without the other would make the tooltips describe a
// different value from the one used.
void TfrmSech::InitLayeredSection(const QString& kind, bool design, QLineEdit* roMin, QLineEdit* roMin0)
{
    InitSection(QStringLiteral("D"), QStringLiteral("B"), kind,
                design ? QStringLiteral("по минимальному расчетному удельному сопротивлению слоя многослойного грунта")
                       : QStringLiteral("по минимальному удельному сопротивлению слоя многослойного грунта"),
                design ? roMin : roMin0);
}

void TfrmSech::RememberSection()
{
    SavedConstruct = cmbSech->currentText();
    // While a size is missing, its name is saved again and SavedSizeKey keeps its value, so the
    // next InitSection looks for the same record and not for an empty selection.
    SavedRazmer = missingSize().isEmpty() ? cmbDiam->currentText() : MissingRazmer;
    // Sizes of modes 1 and 2 have no data, so this stores an invalid key, and the next InitSection
    // goes by the text.
    if (missingSize().isEmpty()) SavedSizeKey = cmbDiam->currentData();
}

// Brings the selected size into line with its record, which may have been edited or deleted since
// the list was filled. The other entries are not reread.
void TfrmSech::FollowSizeRecord()
{
    const QVariant key = cmbDiam->currentData();
    const sech::Construction* info = sech::Find(cmbSech->currentText());
    // Ends here for sizes without a key, as in modes 1 and 2, and for a size already known
    // missing, which has no index.
    if (cmbDiam->currentIndex() < 0 || !key.isValid() || !info) return;
    const db::FaultWatch reads;
    const auto row = kitdata::sectionRow(info->table, key.toLongLong());
    if (reads.failed()) return;  // not read (another copy's lock): nothing is known gone
    if (!row) {
        // The text is taken before the selection is dropped, since currentText() is empty
        // afterwards.
        MissingRazmer = cmbDiam->currentText();
        cmbDiam->setCurrentIndex(-1);
        cmbDiam->setProperty("missingRecord", MissingRazmer);
        cmbDiamChange();
        return;
    }
    const QString now = sech::SizeText(info->profile, *row);
    if (now == cmbDiam->currentText()) return;
    // Changes the entry in place, so its selection and its key stay; only the design fields have
    // to be computed again.
    cmbDiam->setItemText(cmbDiam->currentIndex(), now);
    cmbDiamChange();
}

bool TfrmSech::sizeIsWord() const
{
    // No selection and an empty size are not words; missingSize() covers the case of a lost
    // record.
    if (cmbDiam->currentIndex() < 0 || cmbDiam->currentText().isEmpty()) return false;
    double v = 0;
    // One part that is no number is enough: a strip with a numeric width and a word for its
    // thickness gives true.
    for (const QString& part : cmbDiam->currentText().split(u'x'))
        if (!num::tryParse(part, v)) return true;
    return false;
}

// MissingRazmer is not cleared when the user picks a size, so it counts only while nothing is
// selected. Ask this method, not the member.
QString TfrmSech::missingSize() const { return cmbDiam->currentIndex() < 0 ? MissingRazmer : QString(); }

QString TfrmSech::missingSizeMessage() const
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the size text would
    // not be replaced.
    return QStringLiteral("Ошибка. Размер \"%1\" (%2) в таблице материалов не найден. Выберите размер заземлителя.")
        .arg(missingSize(), cmbSech->currentText());
}

void TfrmSech::btnAllMatClick()
{
    // The choice is saved before FillConstructions(), which rebuilds both lists and loses it.
    // These are the same members InitSection restores from.
    SavedConstruct = cmbSech->currentText();
    SavedRazmer = cmbDiam->currentText();
    SavedSizeKey = cmbDiam->currentData();
    FillConstructions();
    if (selectText(cmbSech, SavedConstruct)) {
        cmbSechChange();
        // The sizes are matched by text, since those of modes 1 and 2 have no key. After a miss
        // the first entry is selected again without cmbDiamChange(): when cmbSechChange() filled
        // the list, it had already computed the fields for that entry.
        if (selectText(cmbDiam, SavedRazmer)) cmbDiamChange();
        else if (cmbDiam->count() > 0) cmbDiam->setCurrentIndex(0);
    } else if (cmbSech->count() > 0) {
        // Undoes the -1 left by the failed selectText(). The sizes need no refill, as
        // FillConstructions() had already run cmbSechChange() for the first entry.
        cmbSech->setCurrentIndex(0);
    }
}

void TfrmSech::SetListMode(int mode)
{
    if (mode == 0) btnAllMat->setChecked(true);
    else if (mode == 1) btnRecMat->setChecked(true);
    else if (mode == 2) btnDopMat->setChecked(true);
    // Runs for any `mode`: a value other than 0, 1 or 2 leaves the checked button as it is but
    // still refills the lists.
    btnAllMatClick();
}

void TfrmSech::LocateKorGrunt()
{
    // In mode 0 the choice comes from the section tables, so there is no corrosivity record to
    // locate.
    if (GetListMode() == 0) return;
    double p = 0;
    // Uses tryParse() and not resistivity(), so an unreadable value ends the call without a
    // message.
    if (!num::tryParse(RoEdit ? RoEdit->text() : QString(), p)) return;
    const auto pos = kitdata::locateKorGrunt(p, SechVid, status(), cmbSech->currentText(), cmbDiam->currentText());
    // A zero kod0 is taken as no record found, and the callback is then not called.
    if (pos.kod0 && KorGruntLocator()) KorGruntLocator()(pos.kod0, pos.kod1, pos.kod2, pos.kod3, pos.kod4);
}

// Reads the frame passed in, not this one; a null frame gives 0.
double TfrmSech::GetMassPerMetre(const TfrmSech* frame) const
{
    return frame ? sech::MassPerMetre(frame->cmbSech->currentText(), frame->cmbDiam->currentText()) : 0;
}

QString TfrmSech::SpecMaterialText(const TfrmSech* frame, int n, double length) const
{
    return frame ? sech::MaterialText(frame->cmbSech->currentText(), frame->cmbDiam->currentText(), n, length) : QString();
}

void TfrmSech::ShowSpecification(const QString& caption, TfrmSech* frame1, double l1, int n1, TfrmSech* frame2, double l2,
                                 int n2)
{
    TSpecForm* spec = SpecForm();
    // The null test stands here although both helpers accept null: they would return an empty text
    // and 0, making a blank row where nullopt passes none.
    spec->fill(caption, {frame1 ? std::optional<SpecRow>(SpecRow{SpecMaterialText(frame1, n1, l1), GetMassPerMetre(frame1), n1, l1})
                                : std::nullopt,
                         frame2 ? std::optional<SpecRow>(SpecRow{SpecMaterialText(frame2, n2, l2), GetMassPerMetre(frame2), n2, l2})
                                : std::nullopt});
    spec->exec();
}
