// The constructor window and the modeless windows of the program beside it (the auxiliary
// calculation, help): focus leaving for one of them stores the project's settings and frees the
// element images; focus coming back loads the project again. Modal dialogs and message boxes
// of the window take the focus without either. A calculated model survives the round when
// nothing it was computed from changed meanwhile: the project, the window's inputs, the
// reduction's settings and the coefficient tables.
#include "CreateKontU.h"

#include "Database.h"
#include "KitData.h"
#include "KontCells.h"
#include "SechFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

namespace kont {

namespace {

bool kontTakesFocusAsModeless(const QWidget* w, const QWidget* self)
{
    if (!w || w == self || !w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return false;
    return w->windowModality() == Qt::NonModal;
}

QString kontActivationNumber(double v) { return QString::number(v, 'g', 17); }

// The rows of a coefficient table the calculation reads, as one digest: an edit made in
// another window shows as a change.
QString kontActivationTableDigest(const QString& table)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    QSqlQuery q = db::query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    while (q.next())
        for (int i = 0; i < q.record().count(); ++i) {
            h.addData(q.value(i).toString().toUtf8());
            h.addData(QByteArrayView("|"));
        }
    return QString::fromLatin1(h.result().toHex());
}

QString kontActivationSettings(const layers::ModelSettings& s)
{
    return QStringList{kontActivationNumber(s.kHras), QString::number(s.incRoFormula), QString::number(s.decRoFormula),
                       kontActivationNumber(s.hMax)}
        .join(u' ');
}

}  // namespace

QStringList TCreateKontF::modelInputs() const
{
    QStringList in;
    if (!project_) return in;
    const auto o = const_cast<KontStore&>(kont_).options(project_->kod);
    in << QString::number(project_->kod) << CreateKontTipZU << QString::number(o && o->allowALv)
       << QString::number(kitdata::paramInt(QStringLiteral("KorGrunt")));
    // The reduction's settings and the coefficient tables, both open to edits elsewhere.
    const SoilOptions settings;
    in << kontActivationSettings(settings.vert) << kontActivationSettings(settings.gor);
    for (const char* table : {"vert_2land1", "gor_2land1", "Kivz", "KIGZ"})
        in << kontActivationTableDigest(QLatin1String(table));
    // The device as the model sees it: objects and fences do not count.
    for (const zu::Contour& c : plan_.contours) {
        QStringList corners;
        for (QPointF p : zu::absoluteCorners(c)) corners << kontActivationNumber(p.x()) << kontActivationNumber(p.y());
        in << QStringLiteral("C ") + corners.join(u' ');
    }
    for (const zu::Segment& g : plan_.conductors)
        in << QStringLiteral("G %1 %2 %3 %4")
                  .arg(kontActivationNumber(g.left), kontActivationNumber(g.top), kontActivationNumber(g.L), g.orient);
    for (const zu::Electrode& e : plan_.electrodes)
        in << QStringLiteral("V %1 %2 %3")
                  .arg(kontActivationNumber(e.left), kontActivationNumber(e.top), kontActivationNumber(e.L));
    for (const QStringList& layer : soilTable()) in << QStringLiteral("S ") + layer.join(u'|');
    in << EditTo_v->text() << EditTo_g->text() << QString::number(chkNoCreateModel->isChecked())
       << QString::number(chkAutoIncH->isChecked());
    for (const TfrmSech* f : {frmSechV, frmSechG})
        in << f->cmbSech->currentText() << f->cmbDiam->currentText() << f->designDiameterText();
    return in;
}

QList<QLineEdit*> TCreateKontF::modelEdits() const
{
    return QList<QLineEdit*>{EditLg_,   EditNv_,  EditLv_sr_, EditLgm_,     EditA_,      EditRv1_, EditKIV_,
                             EditRv_,   EditRg1_, EditKIG_,   EditRg_,      EditR_,      EditRoMin0_v,
                             EditRoMin_v, EditSH} +
           conductorEdits();
}

TCreateKontF::ShownModel TCreateKontF::shownModel() const
{
    ShownModel m;
    m.inputs = modelInputs();
    for (const QLineEdit* e : modelEdits()) m.texts << e->text();
    m.texts << lblPrim->text() << lblPrim->styleSheet();
    for (int r = 0; r < StrGridVertElek->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < StrGridVertElek->columnCount(); ++c) row << kontCell(StrGridVertElek, r, c);
        m.rods.push_back(row);
    }
    m.values = values_;
    return m;
}

void TCreateKontF::showModel(const ShownModel& m)
{
    // The texts as they were: nothing reacts to them, so no refresh clears them again.
    const QList<QLineEdit*> edits = modelEdits();
    for (int i = 0; i < edits.size(); ++i) {
        const QSignalBlocker block(edits[i]);
        edits[i]->setText(m.texts.value(i));
    }
    lblPrim->setText(m.texts.value(edits.size()));
    lblPrim->setStyleSheet(m.texts.value(edits.size() + 1));
    values_ = m.values;
    {
        const QSignalBlocker block(StrGridVertElek);
        StrGridVertElek->setRowCount(std::max<int>(1, int(m.rods.size())));
        for (int r = 0; r < int(m.rods.size()); ++r)
            for (int c = 0; c < StrGridVertElek->columnCount(); ++c) kontSetCell(StrGridVertElek, r, c, m.rods[size_t(r)].value(c));
    }
    UpdateMenuItems();
    UpdateToolButtons();
}

void TCreateKontF::changeEvent(QEvent* e)
{
    zu::TCreateZUF::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isVisible()) return;
    if (isActiveWindow()) {
        if (leftForWindow_) FormActivate();
        return;
    }
    if (!leftForWindow_ && kontTakesFocusAsModeless(QApplication::activeWindow(), this)) {
        leftForWindow_ = true;
        FormDeactivate();
    }
}

}  // namespace kont
