#include "ParPrUnt.h"
#include "ParPrUntParts.h"

#include "DataUnit.h"
#include "Database.h"
#include "DbErrors.h"
#include "DlgCommon.h"
#include "EUCalc.h"
#include "FieldLabel.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "KitHooks.h"
#include "MainUnt.h"
#include "Messages.h"
#include "NormCalc.h"
#include "NumText.h"
#include "ParPrChecks.h"
#include "ParRdopU.h"
#include "RadioGroup.h"
#include "RaionUnt.h"
#include "RecordChecksReference.h"
#include "ReloadOnShow.h"
#include "SizeText.h"
#include "StalUnit.h"
#include "TableEdits.h"
#include "TableRoutines.h"
#include "UdelUnit.h"
#include "WinColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <cmath>

TParPrFrm* ParPrFrm = nullptr;

namespace {

DbTable* params() { return DataModule1 ? DataModule1->tblParams : nullptr; }

QString sizeHintOf(const QString& construction)
{
    static const QHash<QString, QString> hints{
        {QStringLiteral("сталь круглая"), QStringLiteral("Диаметр круглой стали")},
        {QStringLiteral("сталь трубчатая"), QStringLiteral("Внешний диаметр трубчатой стали")},
        {QStringLiteral("сталь квадратная"), QStringLiteral("Сторона квадратной стали")},
        {QStringLiteral("сталь круглая омедненная"), QStringLiteral("Диаметр круглой омедненной стали")},
        {QStringLiteral("сталь круглая нержавеющая"), QStringLiteral("Диаметр круглой нержавеющей стали")},
        {QStringLiteral("сталь круглая оцинкованная"), QStringLiteral("Диаметр круглой оцинкованной стали")},
        {QStringLiteral("медь круглая"), QStringLiteral("Диаметр круглой меди")},
        {QStringLiteral("сталь угловая"),
         QStringLiteral("Размеры угловой стали: ширина полки х ширина полки х толщина полки")},
        {QStringLiteral("сталь полосовая"), QStringLiteral("Размеры полосовой стали: ширина полосы х толщина полосы")},
        {QStringLiteral("сталь полосовая оцинкованная"),
         QStringLiteral("Размеры полосовой оцинкованной стали: ширина полосы х толщина полосы")},
        {QStringLiteral("медь полосовая"), QStringLiteral("Размеры полосовой меди: ширина полосы х толщина полосы")},
    };
    return hints.value(construction);
}

// Selects the item equal to the field's text, the first item when the text is empty.
// The list on the record the settings name. A record they name that its table no longer holds (a
// soil deleted) is shown as missing, by its name, and stays what the settings hold until the user
// chooses another: never the first record of the list in its place.
void selectFromSettings(QComboBox* list, const QString& text)
{
    const int i = text.isEmpty() ? -1 : list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const bool missing = !text.isEmpty() && i < 0;
    list->setProperty("missingRecord", missing ? text : QString());
    list->setPlaceholderText(missing ? msg::missingFromList(text) : QString());
    if (list->count() == 0) return;
    list->setCurrentIndex(missing ? -1 : i < 0 ? 0 : i);
}

// The list refilled after a dialog that may have changed its records: the record chosen before by
// its key, under the name it holds now (another record may hold its old name); a choice of no key
// (a missing one) by its name. One deleted there gives way to what the settings hold.
void reselect(QComboBox* list, const QVariant& key, const QString& before, const QString& stored)
{
    const int i = key.isValid()       ? list->findData(key)
                  : before.isEmpty() ? -1
                                     : list->findText(before, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return selectFromSettings(list, stored);
    list->setProperty("missingRecord", QString());
    list->setPlaceholderText(QString());
    list->setCurrentIndex(i);
}

void reselect(QComboBox* list, const QString& before, const QString& stored) { reselect(list, QVariant(), before, stored); }

// The record chosen; a missing one as the settings name it (see selectFromSettings).
QString selected(const QComboBox* list)
{
    return list->currentIndex() < 0 ? list->property("missingRecord").toString() : list->currentText();
}

}  // namespace

namespace parprui {

void paintSample(QFrame* sample, const QColor& colour)
{
    QPalette p = sample->palette();
    p.setColor(QPalette::Window, colour);
    sample->setPalette(p);
}

}  // namespace parprui

using parprui::paintSample;

QWidget* TParPrFrm::control(const QString& field) const
{
    if (QWidget* w = edits_.value(field)) return w;
    if (QWidget* w = soilLists_.value(field)) return w;
    if (QWidget* w = radios_.value(field)) return w;
    if (QWidget* w = indexLists_.value(field)) return w;
    if (QWidget* w = checks_.value(field)) return w;
    if (QWidget* w = colours_.value(field)) return w;
    static const QHash<QString, QString> named{
        {QStringLiteral("Raion"), QStringLiteral("cmbRaion")},
        {QStringLiteral("ConstructV"), QStringLiteral("cmbSech")},
        {QStringLiteral("RazmerV"), QStringLiteral("cmbDiam")},
        {QStringLiteral("ConstructG"), QStringLiteral("cmbSechG")},
        {QStringLiteral("RazmerG"), QStringLiteral("cmbDiamG")},
        {QStringLiteral("SourceRdop"), QStringLiteral("cmbSourceRdop")},
        {QStringLiteral("Rdop"), QStringLiteral("lblRdop")},
        {QStringLiteral("SelectKIManyRyad"), QStringLiteral("cmbSelectKIManyRyad")},
        {QStringLiteral("PlanFontName"), QStringLiteral("lblPlanFontName")},
        {QStringLiteral("PlanFontSize"), QStringLiteral("lblPlanFontSize")},
        {QStringLiteral("KrivFontName"), QStringLiteral("lblKrivFontName")},
        {QStringLiteral("KrivFontSize"), QStringLiteral("lblKrivFontSize")},
        {QStringLiteral("KartaFontName"), QStringLiteral("lblKartaFontName")},
        {QStringLiteral("KartaFontSize"), QStringLiteral("lblKartaFontSize")},
    };
    const QString name = named.value(field);
    return name.isEmpty() ? nullptr : findChild<QWidget*>(name);
}

QString TParPrFrm::ownCaption(const QString& field) const
{
    QWidget* w = control(field);
    if (!w) return {};
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title().simplified();
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        // A check without a text of its own is told by the flat button beside it that toggles it.
        auto* beside = check->text().isEmpty() ? findChild<QPushButton*>(QStringLiteral("lbl") + check->objectName().mid(3)) : nullptr;
        return (beside ? beside->text() : check->text()).simplified();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // A value shown in a label (the norm, a font) is told by its hint, else by its box.
        if (!label->toolTip().isEmpty()) return label->toolTip();
        auto* box = qobject_cast<QGroupBox*>(label->parentWidget());
        const QString size = label->objectName().endsWith(QStringLiteral("FontSize")) ? QStringLiteral(", размер") : QString();
        return box ? box->title().simplified() + size : QString();
    }
    // A field with its spin buttons sits in a row widget of its own on the page's grid.
    QWidget* cell = w;
    QString caption = FieldLabelOf(cell);
    if (caption.isEmpty() && w->parentWidget() && w->parentWidget() != this) {
        cell = w->parentWidget();
        caption = FieldLabelOf(cell);
    }
    // Over a column of such rows, its heading: a label in a row that has no caption of its own.
    auto* grid = cell->parentWidget() ? qobject_cast<QGridLayout*>(cell->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(cell) : -1;
    if (at < 0) return caption;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    for (int r = row - 1; column > 0 && r >= 0; --r) {
        QLayoutItem* item = grid->itemAtPosition(r, column);
        auto* heading = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        if (!heading) continue;
        if (grid->itemAtPosition(r, 0) || heading->text().isEmpty()) break;
        QString words = heading->text().simplified();
        words[0] = words[0].toLower();
        return caption.isEmpty() ? heading->text().simplified() : caption + QStringLiteral(": ") + words;
    }
    return caption;
}

QHash<QString, int> TParPrFrm::ownCaptionCounts() const
{
    QHash<QString, int> counts;
    DbTable* t = params();
    for (int i = 0; t && i < t->fieldCount(); ++i)
        if (control(t->fieldName(i))) ++counts[ownCaption(t->fieldName(i))];
    return counts;
}

QString TParPrFrm::captionOf(const QString& field) const { return captionOf(field, ownCaptionCounts()); }

QString TParPrFrm::captionOf(const QString& field, const QHash<QString, int>& counts) const
{
    const QString own = ownCaption(field);
    DbTable* t = params();
    bool itself = false;  // among the fields counted
    for (int i = 0; t && i < t->fieldCount() && !itself; ++i) itself = t->fieldName(i) == field && control(field);
    const bool shared = counts.value(own) > (itself ? 1 : 0);
    // Of two fields captioned alike (one in each box), each is told by its box.
    QWidget* w = shared ? control(field) : nullptr;
    QGroupBox* box = nullptr;
    for (QWidget* up = w ? w->parentWidget() : nullptr; up && !box; up = up->parentWidget()) box = qobject_cast<QGroupBox*>(up);
    if (!box || own.isEmpty()) return own;
    return box->title().simplified() + QStringLiteral(": ") + own.left(1).toLower() + own.mid(1);
}

QString TParPrFrm::fieldText(const QString& field) const
{
    DbTable* t = params();
    if (!t || !t->isActive() || t->isEmpty() || t->isNull(field)) return {};
    const int i = t->fieldIndex(field);
    if (i >= 0 && t->fieldKind(i) == DbFieldKind::Real) return num::exact(t->asFloat(field));
    return t->asString(field);
}

void TParPrFrm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TParPrFrm::fillSoilLists()
{
    for (QComboBox* list : std::as_const(soilLists_)) FillSoilList(list);
}

void TParPrFrm::fillSources()
{
    cmbSourceRdop->clear();
    DbTable* t = DataModule1 ? DataModule1->tblRdopVar : nullptr;
    if (!t || !t->isActive()) return;
    // The sources as the database holds them now: another copy may have renamed one.
    if (t->state() == DbState::Browse) t->refresh();
    const int f = t->fieldIndex(QStringLiteral("VarName"));
    const int kod = t->fieldIndex(QStringLiteral("Kod"));
    // Each source carries its Kod: of two sources of one name, the one chosen is the one the norms use.
    for (int row = 0; row < t->displayRowCount(); ++row) cmbSourceRdop->addItem(t->displayTextAt(row, f), t->valueAt(row, kod));
}

void TParPrFrm::FormActivate()
{
    // The record as it is now: another copy of the program may have saved it since it was read.
    DbTable* t = params();
    if (t && t->isActive() && t->state() == DbState::Browse) t->refresh();
    loaded_.clear();
    if (t && t->isActive() && !t->isEmpty())
        for (int i = 0; i < t->fieldCount(); ++i) loaded_.insert(t->fieldName(i), t->value(i));

    fillSoilLists();
    for (auto it = soilLists_.cbegin(); it != soilLists_.cend(); ++it) selectFromSettings(it.value(), fieldText(it.key()));

    FillRegionList(cmbRaion);
    selectFromSettings(cmbRaion, fieldText(QStringLiteral("Raion")));

    selectFromSettings(cmbSech, fieldText(QStringLiteral("ConstructV")));
    cmbSechChange();
    selectFromSettings(cmbDiam, fieldText(QStringLiteral("RazmerV")));
    selectFromSettings(cmbSechG, fieldText(QStringLiteral("ConstructG")));
    cmbSechGChange();
    selectFromSettings(cmbDiamG, fieldText(QStringLiteral("RazmerG")));

    fillSources();
    selectFromSettings(cmbSourceRdop, fieldText(QStringLiteral("SourceRdop")));

    for (auto it = radios_.cbegin(); it != radios_.cend(); ++it) {
        int index = 0;
        if (!num::tryParseInt(fieldText(it.key()), index) || index < 0 || index >= it.value()->count()) index = 0;
        it.value()->setItemIndex(index);
    }
    for (auto it = indexLists_.cbegin(); it != indexLists_.cend(); ++it) {
        int index = 0;
        if (!num::tryParseInt(fieldText(it.key()), index) || index < 0 || index >= it.value()->count()) index = 0;
        it.value()->setCurrentIndex(index);
    }
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) it.value()->setText(fieldText(it.key()));
    lblRdop->setText(u'(' + fieldText(QStringLiteral("Rdop")) + u')');
    markMissingObject();

    const bool record = t && t->isActive() && !t->isEmpty();
    for (auto it = checks_.cbegin(); it != checks_.cend(); ++it) it.value()->setChecked(record && t->asInteger(it.key()) != 0);
    for (auto it = colours_.cbegin(); it != colours_.cend(); ++it) {
        const QVariant v = record ? t->value(it.key()) : QVariant();
        it.value()->setProperty("winColor", v.isNull() ? QVariant() : QVariant(v.toLongLong()));
        paintSample(it.value(), wincolor::toColor(v.isNull() ? wincolor::clWindow : v.toLongLong()));
    }
    for (auto it = fonts_.cbegin(); it != fonts_.cend(); ++it) {
        it.value().name->setText(fieldText(it.key() + QStringLiteral("FontName")));
        it.value().size->setText(fieldText(it.key() + QStringLiteral("FontSize")));
    }
    cmbSelectKIManyRyad->setCurrentIndex(fieldText(QStringLiteral("SelectKIManyRyad")) == u"ряд" ? 0 : 1);
    lblMinNvManyRyad->setText(chkAllowTwoRyad->isChecked() ? QStringLiteral("(6 .. 300)") : QStringLiteral("(9 .. 300)"));

    copyLevels();
    showUColor();
}

void TParPrFrm::copyLevels()
{
    if (!levels_) {
        // The levels the dialog shows: a copy of u_color among the connection's temporary tables,
        // written over u_color by "Сохранить" alone (Отмена, Escape and the close drop it).
        levels_ = new DbTable(QStringLiteral("tblUColorEdit"), QStringLiteral("u_color_edit.db"), this);
        levels_->setBeforePost(recordchecks::tblUColorBeforePost);
        for (auto s : {&DbTable::afterScroll, &DbTable::afterPost, &DbTable::afterCancel, &DbTable::afterOpen,
                       &DbTable::afterClose, &DbTable::afterInsert, &DbTable::rowsChanged})
            connect(levels_, s, this, &TParPrFrm::showUColor);
        connect(levels_, &DbTable::fieldChanged, this, &TParPrFrm::showUColor);
        for (auto s : {&DbTable::afterPost, &DbTable::afterDelete}) connect(levels_, s, this, [this] { levelsChanged_ = true; });
        tableedits::discardOnClose(this);
    }
    levels_->close();
    levelsChanged_ = false;
    if (!db::isOpen()) return;
    // The levels as the database holds them now.
    db::exec(QStringLiteral("DROP TABLE IF EXISTS temp.u_color_edit"));
    const bool copied =
        db::exec(QStringLiteral("CREATE TEMP TABLE u_color_edit (Kod INTEGER PRIMARY KEY AUTOINCREMENT, MinU REAL, MaxU REAL, "
                                "UColor INTEGER)"))
        && db::exec(QStringLiteral("INSERT INTO temp.u_color_edit (Kod, MinU, MaxU, UColor) SELECT Kod, MinU, MaxU, UColor "
                                   "FROM u_color ORDER BY Kod"));
    if (copied) levels_->open();
    if (DBGrid1->table() != levels_) {
        DBGrid1->setTable(levels_);
        DBNavigator1->setTable(levels_);
        dlg::setColumns(DBGrid1, {dlg::col(QStringLiteral("MinU"), QStringLiteral("Минимум (U/Uз)"), 110),
                                  dlg::col(QStringLiteral("MaxU"), QStringLiteral("Максимум (U/Uз)"), 110)});
    }
}

bool TParPrFrm::writeLevels()
{
    if (!levelsChanged_) return true;
    QString error;
    const bool written =
        db::exec(QStringLiteral("DELETE FROM u_color"), {}, &error)
        && db::exec(QStringLiteral("INSERT INTO u_color (Kod, MinU, MaxU, UColor) SELECT Kod, MinU, MaxU, UColor FROM "
                                   "temp.u_color_edit ORDER BY Kod"),
                    {}, &error);
    if (!written) {
        msg::error(QStringLiteral("Ошибка. Уровни потенциала не сохранены: ") + error);
        return false;
    }
    return true;
}

// The supports' norm object the settings name, gone from the norms (deleted, here or by another
// copy): named missing as the lists name theirs, and the norms it gave shown as no one's. What the
// settings hold stays until the user chooses through "Изменить...".
void TParPrFrm::markMissingObject()
{
    missingObject_.clear();
    objectKod_.clear();
    const QString tip = fieldText(QStringLiteral("TipEU"));
    const QString& supports = eu::SupportsType();
    if (!tip.startsWith(supports + QStringLiteral(" ("))) return;
    const QString object = eu::ObjectName(tip);
    if (const auto found = norms::FollowObject(object, std::nullopt)) objectKod_ = found->first;
    if (object.isEmpty() || objectKod_.isValid()) return;
    missingObject_ = object;
    EditTip->setText(supports + QStringLiteral(" (") + msg::missingFromList(object) + u')');
    edits_.value(QStringLiteral("Rtreb"))->clear();
    lblRdop->setText(QStringLiteral("()"));
}

void TParPrFrm::constructionChanged(QComboBox* sech, QComboBox* diam)
{
    diam->setToolTip(sizeHintOf(sech->currentText()));
    diam->clear();
    diam->addItems(sizetext::sizesOf(sech->currentText()));
    if (diam->count() > 0) diam->setCurrentIndex(0);
}

void TParPrFrm::cmbSechChange() { constructionChanged(cmbSech, cmbDiam); }
void TParPrFrm::cmbSechGChange() { constructionChanged(cmbSechG, cmbDiamG); }

void TParPrFrm::btnGruntClick()
{
    QHash<QString, QString> before;
    QHash<QString, QVariant> keys;
    for (auto it = soilLists_.cbegin(); it != soilLists_.cend(); ++it) {
        before.insert(it.key(), selected(it.value()));
        keys.insert(it.key(), it.value()->currentData());
    }
    if (kithooks::soilsDialog) kithooks::soilsDialog();
    else dlg::ensure(UdeForm)->exec();
    fillSoilLists();
    for (auto it = soilLists_.cbegin(); it != soilLists_.cend(); ++it)
        reselect(it.value(), keys.value(it.key()), before.value(it.key()), fieldText(it.key()));
}

void TParPrFrm::btnRaionClick()
{
    const QString before = selected(cmbRaion);
    const QVariant key = cmbRaion->currentData();
    if (kithooks::regionsDialog) kithooks::regionsDialog();
    else dlg::ensure(RaionFrm)->exec();
    FillRegionList(cmbRaion);
    reselect(cmbRaion, key, before, fieldText(QStringLiteral("Raion")));
}

void TParPrFrm::btnStalClick()
{
    const QString v = selected(cmbDiam), g = selected(cmbDiamG);
    if (kithooks::materialsDialog) {
        kithooks::materialsDialog(cmbSech->currentText(), v);
    } else {
        TStalForm* f = dlg::ensure(StalForm);
        f->LocateMaterial(cmbSech->currentText(), v);
        f->exec();
    }
    cmbSechChange();
    cmbSechGChange();
    reselect(cmbDiam, v, fieldText(QStringLiteral("RazmerV")));
    reselect(cmbDiamG, g, fieldText(QStringLiteral("RazmerG")));
}

void TParPrFrm::btnSourceClick()
{
    const QString before = selected(cmbSourceRdop);
    const QVariant key = cmbSourceRdop->currentData();
    if (sourcesDialog) sourcesDialog();
    else TParRdopF::instance()->Execute();
    fillSources();
    reselect(cmbSourceRdop, key, before, fieldText(QStringLiteral("SourceRdop")));
    followObject();  // the norm tables hold the objects too
}

void TParPrFrm::followObject()
{
    const QString& supports = eu::SupportsType();
    const QString tip = EditTip->text();
    if (!missingObject_.isEmpty() || !tip.startsWith(supports + QStringLiteral(" ("))) return;
    const QString object = eu::ObjectName(tip);
    const auto found =
        norms::FollowObject(object, objectKod_.isValid() ? std::optional<qint64>(objectKod_.toLongLong()) : std::nullopt);
    if (found) {
        objectKod_ = found->first;
        if (found->second != object) EditTip->setText(supports + QStringLiteral(" (") + found->second + u')');
        return;
    }
    // Deleted under the dialog: named missing, the norms it gave shown as no one's; the settings
    // keep what they hold until the user chooses.
    missingObject_ = object;
    objectKod_.clear();
    EditTip->setText(supports + QStringLiteral(" (") + msg::missingFromList(object) + u')');
    edits_.value(QStringLiteral("Rtreb"))->clear();
    lblRdop->setText(QStringLiteral("()"));
}

void TParPrFrm::btnRdopClick()
{
    TRForm::Request r;
    const QString tip = EditTip->text();
    if (!missingObject_.isEmpty()) {
        r.type = eu::SupportsType();
        r.object = missingObject_;  // the dialog names it and chooses none in its place
    } else if (tip.contains(QStringLiteral("опоры ВЛ"))) {
        const int open = tip.indexOf(QStringLiteral(" ("));
        r.type = open < 0 ? tip : tip.left(open);
        if (open >= 0) {
            const int close = tip.lastIndexOf(u')');
            r.object = tip.mid(open + 2, (close > open ? close : tip.size()) - open - 2);
        }
    } else {
        r.type = tip;
    }
    r.izo = edits_.value(QStringLiteral("Iz"))->text();
    r.ulin = edits_.value(QStringLiteral("Ulin"))->text();
    r.s = edits_.value(QStringLiteral("S"))->text();
    r.p = edits_.value(QStringLiteral("P"))->text();
    r.rsu = edits_.value(QStringLiteral("Rsu"))->text();
    r.objectKod = objectKod_;
    const auto a = normsDialog ? normsDialog(r) : TRForm::instance()->Execute(r);
    if (!a) {
        followObject();  // renamed or deleted in the norm tables meanwhile
        return;
    }
    missingObject_.clear();
    objectKod_ = a->objectKod;
    const bool objects = norms::InstallationTypes().indexOf(a->type) == norms::OpVL;
    EditTip->setText(objects ? a->type + QStringLiteral(" (") + a->object + u')' : a->type);
    edits_.value(QStringLiteral("Iz"))->setText(a->izo);
    edits_.value(QStringLiteral("Ulin"))->setText(a->ulin);
    edits_.value(QStringLiteral("S"))->setText(a->s);
    edits_.value(QStringLiteral("P"))->setText(a->p);
    edits_.value(QStringLiteral("Rsu"))->setText(a->rsu);
    edits_.value(QStringLiteral("Rtreb"))->setText(a->rtreb);
    lblRdop->setText(u'(' + a->rdop + u')');
}

void TParPrFrm::showUColor()
{
    DbTable* u = levels_;
    const bool row = u && u->isActive() && !u->isEmpty() && u->state() != DbState::Insert;
    const QVariant v = row ? u->value(QStringLiteral("UColor")) : QVariant();
    paintSample(shpUColor, row && !v.isNull() ? wincolor::toColor(v.toLongLong()) : palette().color(QPalette::Button));
}

void TParPrFrm::btnUColorClick()
{
    DbTable* u = levels_;
    if (!u || !u->isActive()) return;
    QColor c = shpUColor->palette().color(QPalette::Window);
    if (!dlg::chooseColour(this, c)) return;
    if (u->state() != DbState::Edit && u->state() != DbState::Insert && !u->edit()) return;
    u->setFieldValue(QStringLiteral("UColor"), wincolor::fromColor(c));
    paintSample(shpUColor, c);
}

void TParPrFrm::btnPreviewClick()
{
    for (QWidget* w : pnlPreview->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
    DbTable* u = levels_;
    if (!u || !u->isActive()) return;
    const int minU = u->fieldIndex(QStringLiteral("MinU"));
    const int maxU = u->fieldIndex(QStringLiteral("MaxU"));
    const int colour = u->fieldIndex(QStringLiteral("UColor"));
    for (int row = 0; row < u->displayRowCount(); ++row) {
        auto* cell = new QFrame(pnlPreview);
        cell->setObjectName(QStringLiteral("shpLevel%1").arg(row + 1));
        cell->setGeometry(20 * row, 2, 20, 20);
        cell->setAutoFillBackground(true);
        const QVariant v = u->valueAt(row, colour);
        paintSample(cell, wincolor::toColor(v.isNull() ? wincolor::clWindow : v.toLongLong()));
        cell->setToolTip(QStringLiteral("Цвет уровня U/Up = ") + u->displayTextAt(row, minU) + QStringLiteral(" - ") +
                         u->displayTextAt(row, maxU));
        cell->show();
    }
}

void TParPrFrm::chkAllowTwoRyadClick()
{
    if (chkAllowTwoRyad->isChecked()) {
        lblMinNvManyRyad->setText(QStringLiteral("(6 .. 300)"));
        return;
    }
    lblMinNvManyRyad->setText(QStringLiteral("(9 .. 300)"));
    int count = 0;
    if (num::tryParseInt(EditMinNvManyRyad->text(), count) && count < 9) EditMinNvManyRyad->setText(QStringLiteral("9"));
}

bool TParPrFrm::btnSaveClick()
{
    QHash<QString, QString> texts;
    for (const QString& field : parpr::CheckedFields()) texts.insert(field, edits_.value(field)->text());
    if (const auto failure = parpr::CheckSettings(texts, chkAllowTwoRyad->isChecked())) {
        msg::error(failure->message);
        QLineEdit* e = edits_.value(failure->field);
        for (QWidget* w = e; w; w = w->parentWidget()) {
            const int page = PageControl1->indexOf(w);
            if (page >= 0) {
                PageControl1->setCurrentIndex(page);
                break;
            }
        }
        FocusField(e);
        return false;
    }
    // A level being edited is saved with the settings (its own checks may refuse it).
    if (levels_ && levels_->isActive() && !levels_->checkBrowseMode()) return false;
    // The record and the levels in one transaction: either both are written or neither.
    db::Transaction transaction;
    if (!transaction.active()) {
        msg::error(QStringLiteral("Ошибка. Параметры программы не сохранены: ") + transaction.error().text());
        return false;
    }
    // What the record held stays what it holds where the transaction is not kept: the values
    // the user typed are still changes, written by the next save.
    const auto loadedBefore = loaded_;
    if (!writeRecord()) return false;  // the dialog shows what it refused over
    if (!writeLevels()) {
        loaded_ = loadedBefore;
        return false;
    }
    if (!transaction.commit()) {
        loaded_ = loadedBefore;
        msg::error(QStringLiteral("Ошибка. Параметры программы не сохранены: ") + transaction.error().text());
        if (DbTable* t = params()) t->refresh();
        return false;
    }
    levelsChanged_ = false;
    if (DbTable* u = DataModule1 ? DataModule1->tblUColor : nullptr; u && u->isActive() && u->state() == DbState::Browse) u->refresh();
    return true;
}

QVector<std::pair<QString, QVariant>> TParPrFrm::shownValues() const
{
    QVector<std::pair<QString, QVariant>> v;
    const auto text = [&v](const QString& field, const QString& t) { v.append({field, QVariant(t)}); };
    for (auto it = soilLists_.cbegin(); it != soilLists_.cend(); ++it) text(it.key(), selected(it.value()));
    text(QStringLiteral("Raion"), selected(cmbRaion));
    text(QStringLiteral("ConstructV"), selected(cmbSech));
    text(QStringLiteral("RazmerV"), selected(cmbDiam));
    text(QStringLiteral("ConstructG"), selected(cmbSechG));
    text(QStringLiteral("RazmerG"), selected(cmbDiamG));
    text(QStringLiteral("SourceRdop"), selected(cmbSourceRdop));
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) text(it.key(), it.value()->text());
    QString rdop = lblRdop->text();
    if (rdop.startsWith(u'(')) rdop.remove(0, 1);
    if (rdop.endsWith(u')')) rdop.chop(1);
    text(QStringLiteral("Rdop"), rdop);
    for (auto it = radios_.cbegin(); it != radios_.cend(); ++it)
        v.append({it.key(), qint64(std::max(it.value()->itemIndex(), 0))});
    for (auto it = indexLists_.cbegin(); it != indexLists_.cend(); ++it)
        v.append({it.key(), qint64(std::max(it.value()->currentIndex(), 0))});
    for (auto it = checks_.cbegin(); it != checks_.cend(); ++it) v.append({it.key(), qint64(it.value()->isChecked() ? 1 : 0)});
    for (auto it = colours_.cbegin(); it != colours_.cend(); ++it) v.append({it.key(), it.value()->property("winColor")});
    for (auto it = fonts_.cbegin(); it != fonts_.cend(); ++it) {
        text(it.key() + QStringLiteral("FontName"), it.value().name->text());
        text(it.key() + QStringLiteral("FontSize"), it.value().size->text());
    }
    v.append({QStringLiteral("SelectKIManyRyad"),
              cmbSelectKIManyRyad->currentIndex() == 0 ? QStringLiteral("ряд") : QStringLiteral("контур")});
    // A missing norm object and its norms stay as the settings hold them (markMissingObject).
    if (!missingObject_.isEmpty())
        v.removeIf([](const std::pair<QString, QVariant>& f) {
            return f.first == u"TipEU" || f.first == u"Rtreb" || f.first == u"Rdop";
        });
    return v;
}

namespace {
// A control's value is what the record held when the dialog opened, as the field stores it (a
// text as typed, with the decimal comma; an empty text none).
bool parprSameAsLoaded(DbFieldKind kind, const QVariant& shown, const QVariant& loaded)
{
    const bool text = shown.typeId() == QMetaType::QString;
    const QString typed = text ? (kind == DbFieldKind::Text ? shown.toString() : shown.toString().trimmed()) : QString();
    const bool none = shown.isNull() || !shown.isValid() || (text && typed.isEmpty());
    const bool noneLoaded = loaded.isNull() || !loaded.isValid();
    if (none || noneLoaded) return none && noneLoaded;
    if (kind == DbFieldKind::Text) return (text ? typed : shown.toString()) == loaded.toString();
    double value = 0;
    if (!text) value = shown.toDouble();
    else if (!num::tryParse(typed, value)) return false;
    if (kind != DbFieldKind::Real) return qint64(std::llround(value)) == loaded.toLongLong();
    return value == loaded.toDouble();
}
}  // namespace

bool TParPrFrm::writeRecord()
{
    DbTable* t = params();
    if (!t || !t->isActive() || t->isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Запись параметров программы не найдена."));
        return false;
    }
    // Only what the user changed here is written, over the record as it is now: what another
    // copy of the program saved since this dialog opened stays.
    // A field another copy changed since this dialog showed it is not written over: the save is
    // refused and the dialog shows the record as stored.
    const QVector<std::pair<QString, QVariant>> shown = shownValues();
    if (!t->refresh()) {
        const QString fault = dberr::faultMessage(t->lastReadError());
        msg::error(fault.isEmpty() ? t->lastError() : fault);
        return false;
    }
    if (!t->edit()) return false;
    QString refused;
    for (const auto& [field, value] : shown) {
        const int i = t->fieldIndex(field);
        if (i < 0 || parprSameAsLoaded(t->fieldKind(i), value, loaded_.value(field))) continue;
        // Written over a value another writer saved since the dialog showed it: refused. A value
        // the record holds already (this copy's rename of a record the settings name) loses nothing.
        if (!parprSameAsLoaded(t->fieldKind(i), value, t->value(i))) t->setReadValue(i, loaded_.value(field));
        const bool text = value.typeId() == QMetaType::QString;
        if (!(text ? t->setFieldText(i, value.toString()) : t->setFieldValue(i, value)) && text && refused.isEmpty())
            refused = InvalidValueText(value.toString(), QStringLiteral("числового параметра"));
    }
    const QHash<QString, int> counts = ownCaptionCounts();  // the fields' words, asked once for all
    for (const auto& [field, value] : shown) t->setFieldCaption(field, captionOf(field, counts));
    if (!refused.isEmpty()) {
        t->cancel();
        msg::error(refused);
        return false;
    }
    if (!t->post()) {
        const bool shownAsStored = t->state() == DbState::Browse;
        t->cancel();
        if (shownAsStored) FormActivate();
        return false;
    }
    for (int i = 0; i < t->fieldCount(); ++i) loaded_.insert(t->fieldName(i), t->value(i));
    // The source chosen is the one the norms use, also where another source holds its name.
    const QVariant source = cmbSourceRdop->currentData();
    DbTable* sources = DataModule1->tblRdopVar;
    if (!source.isValid() || !sources || !sources->locate(QStringLiteral("Kod"), source)) DataModule1->positionRdopVar();
    return true;
}

void ShowSettingsDialog(QWidget*)
{
    if (!DataModule1) return;
    dlg::ensure(ParPrFrm)->exec();
}

void InstallSettingsDialog()
{
    TMainForm::showSettingsDialog = [] { ShowSettingsDialog(); };
    TKartaFrm::setSettingsOpener([](QWidget* parent) { ShowSettingsDialog(parent); });
}
