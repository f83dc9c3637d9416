#pragma once
// The panel " Характеристика электроустановки ": the installation the grounding device
// serves, the allowed resistance Rдоп by the norms and the required resistance Rтреб.
#include "EUCalc.h"

#include <QFrame>
#include <QVariant>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrameP;
class TSpinButton;

// What the frame hands the norms dialog and gets back on OK.
struct NormsDialogData {
    // in: the type to select (empty: none), the object to select, the characteristics
    // (an empty text leaves the dialog's control disabled)
    QString type, object, izo, ulin, s, p, rsu;
    QVariant objectKod;  // the object's record, where the frame knows it
    // out, on OK: the chosen type and object, and the texts to show
    QString outType, outObject, outIzo, outUlin, outS, outP, outRsu, outRtreb, outRdop;
    QVariant outObjectKod;
};

class TfrmEU : public QFrame {
    Q_OBJECT
public:
    explicit TfrmEU(QWidget* parent = nullptr, const QString& name = QStringLiteral("frmEU1"));

    // The norms dialog; installed by the dialog, until then Button4 does nothing.
    static std::function<bool(NormsDialogData&)>& NormsDialog();

    void InitInstallation();
    void RememberInstallation();
    // The supports' norm object the type names, read again by its record: its name now shown
    // (renamed, another object given its old name); gone (deleted, here or by another copy), it is
    // named missing as the settings name it, with no Rдоп or Rтреб of it, until the user chooses
    // through "Изменить...".
    void FollowNormObject();
    // The norm object named that the norms no longer hold; empty while none is missing.
    QString missingObject() const { return missingObject_; }
    // What "Расчет" says of it.
    QString missingObjectMessage() const;
    // Rдоп and Rтреб (texts) of the given characteristics; an error box when no norm applies.
    void CalcRdopRtreb(const QString& type, const QString& izo, const QString& ulin, const QString& s,
                       const QString& p, const QString& rsu, QString& rdop, QString& rtreb);
    void SyncRo(bool linked, bool shown, TFrameP* soil);
    void SyncRoNap(bool linked, bool shown, TFrameP* mainSoil, TFrameP* filler);
    void SyncRoSloy(bool linked, bool shown, TFrameP* upper, TFrameP* lower);
    // The standard device: the electrodes' soil (SinhrSloy not 0) or the conductor's.
    void SyncRoStand(bool linked, bool shown, TFrameP* vertical, TFrameP* horizontal);
    void SyncRoNas(bool linked, bool shown, TFrameP* mainSoil, TFrameP* backfill);
    // The same from a resistivity that is no soil frame's (an equivalent one), named in the hint
    // after "Синхронизация по ".
    void SyncRoText(bool linked, bool shown, const QString& ro, const QString& what);

    // A step of a form too short for its screen: Rсущ. and Rтреб. join the type's row, and the frame
    // takes two rows. False once taken.
    bool ShorterLayout();

    // The allowed resistance kept in lblRdop, without its parentheses.
    QString rdopText() const;
    void setRdop(const QString& rdop);

    // Rсущ. empty (no existing device), or above 0, of at most 17 significant digits, written in 17
    // without a power of ten (as the reports write it), and, beside an Rдоп., not so near it that
    // Rтреб. to its hundredths takes more; otherwise, with `show`, the message naming it as the
    // field holds it.
    bool CheckExisting(bool show);
    // Rтреб. empty (no requirement), or above 0, of 17 digits as Rсущ. and, beside no Rсущ., one
    // whose Rсущ. of 17 digits some number tells from Rдоп.; otherwise, with `show`, the message
    // naming it as the field holds it.
    bool CheckRequired(bool show);
    static const QString& ExistingName();
    // Rтреб. as the refusals name it.
    static const QString& RequiredName();

    void Button4Click();
    void EditRsuChange();
    void EditRtrebChange();

    QGroupBox* GroupBox1;
    QLineEdit *EditTip, *EditIzo, *EditUlin, *EditS, *EditP, *EditRsu, *EditRtreb;
    QLabel* lblRdop;
    QCheckBox* chkInclude;
    QPushButton* Button4;
    TSpinButton *SpinButton1, *SpinButton2, *btnR1, *btnR01;

signals:
    // The user changed Rсущ. or Rтреб. (`typed`: in its field, key by key), or took the norms
    // dialog's values: what the form wrote from the frame as it was no longer follows it.
    void userChanged(bool typed);

private:
    void sync(bool linked, bool shown, TFrameP* source, const QString& mode);
    void step(TSpinButton* sender, double step, bool up);

    // Why the typed Rтреб. is refused (its digits, or those of its Rсущ., or no Rсущ. tells it from
    // Rдоп.), empty when it is not.
    QString requiredRefusal() const;

    bool shorter_ = false;
    QStringList remembered_;  // type, Iзо, Uлин, S, р, Rсущ, lblRdop text, Rтреб
    QVariant objectKod_;       // the record of the supports' norm object shown
    QString missingObject_;    // see missingObject()
};
