#pragma once
// Soil frames: the soil or water around an electrode, its measured resistivity ρ0 within
// the soil's range, the seasonal correction coefficient Кп and ρ = Кп·ρ0.
#include "KitData.h"

#include <QFrame>
#include <QVariant>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class TSpinButton;

// What both soil frames share: the soil list, ρ0 with its range and its three steps.
class TSoilFrame : public QFrame {
    Q_OBJECT
public:
    // Refills the soil list and restores the remembered soil, or applies the key's defaults.
    void InitSoil(const QString& key);
    virtual void RememberSoil();
    double GetRoMin() const;
    double GetRoMax() const;
    // ρ0 after the positive-number check (with its message); 0 when it fails.
    // ρ0 as a number above 0; 0, the user told naming the field, when its text is none.
    double GetRo0();
    // How a message names ρ0: "удельного сопротивления грунта".
    static QString Ro0Name();
    // Published handlers.
    void ComboGruntChange();
    void EditPKVChange() { UpdateRo(); }
    void EditRo0Exit();
    // The digit count of a ρ0 step: 0 from 1 up, else 2 minus the length of its text.
    static int StepRoundDigits(double step);
    // Selects a soil by its text the way a host does before ComboGruntChange (none when
    // it is not offered: the soil is then missing).
    void selectSoil(const QString& grunt);
    // Reads the chosen soil's record as the database holds it now (another copy may have
    // renamed, changed or deleted it): its name shown, its range taken; a record gone leaves
    // the choice empty and the soil missing, until a record of its name stands in the table
    // again (added back by this copy, another one or another application), which is then chosen.
    void FollowSoilRecord();
    // The soil the frame stands for whose record is gone (deleted since it was chosen, or a
    // stored soil the table does not hold); empty while a soil is chosen.
    QString missingSoil() const;
    // "Ошибка. Грунт "<soil>" в таблице грунтов не найден. Выберите тип грунта."
    QString missingMessage() const;
    // The message naming a value of the chosen soil that is stored as a word where a number
    // belongs; empty while its values are numbers.
    const QString& wordFault() const { return WordFault; }
    // The list names the missing soil, as the settings name theirs ("«глина» — нет в списке").
    void nameMissingSoil();
    // Positions the soils table on this frame's soil, so the soils reference opens on it.
    void LocateSoil() const;
    // The range message that the frame and the hosts show; for a missing soil, the message
    // naming it (it has no range).
    QString rangeMessage() const;
    // Colours of the input edits (money green in the forms, the window colour in dialogs).
    virtual void setInputColor(const QColor& color);
    // Arranges the frame more narrowly for a form short of room; false when it has no narrower
    // arrangement left.
    virtual bool NarrowLayout() { return false; }

    double RMin = 0, RMax = 0;
    double Shag1 = 0, Shag2 = 0, Shag3 = 0;
    QString SavedGrunt, SavedRo0, SavedPKV;
    QVariant SavedKey;  // the remembered soil's record
    QString MissingGrunt;  // see missingSoil()
    QVariant MissingKey;   // its record, when it was chosen by its key
    QString WordFault;     // see wordFault()

    QFrame* Panel1;
    QLabel *Label24, *Label3, *lblRMinMax;
    QComboBox* ComboGrunt;
    QLineEdit* EditRo0;
    TSpinButton *btnShag1, *btnShag2, *btnShag3;
    QToolButton* btnParamShag;
    QLineEdit* EditPKV = nullptr;

protected:
    explicit TSoilFrame(QWidget* parent, const QString& name);
    virtual void UpdateRo() = 0;
    // The key's defaults when the homogeneous default soil is offered; false for a key the
    // frame does not know.
    virtual bool applyKey(const QString& key);
    virtual void restoreCoefficients();
    virtual void setUnitCoefficients();
    void shag(TSpinButton* button, double step, bool up);
    // The missing soil chosen again where a record of its name stands in the table again.
    void takeSoilBack();
    // The soil's range as read (none shown for a word, which wordFault() names).
    void takeSoilRange(const kitdata::SoilRange& soil);
    // Its default ρ0; empty for a word.
    static QString defaultRo0(const kitdata::SoilRange& soil);
    // Opens the coefficient dialog; true and the text on OK.
    bool chooseCoefficient(QString& text);
    QLineEdit* makeCoefficientEdit(QWidget* parent, const QString& name, const QString& hint);
    static void updateProduct(QLineEdit* k, QLineEdit* ro0, QLineEdit* result);

    QGridLayout* grid_;
};

class TFrameP : public TSoilFrame {
    Q_OBJECT
public:
    explicit TFrameP(QWidget* parent = nullptr, const QString& name = QStringLiteral("pFrame"));

    QLabel *Label30, *Label18;
    TSpinButton *btnPKV1, *btnPKV01, *btnPKV001;
    QToolButton* SpeedButton2;
    QLineEdit* EditRo;

    // ρ under the coefficient, on a row of its own.
    bool NarrowLayout() override;

protected:
    void UpdateRo() override;

private:
    bool narrow_ = false;
};
