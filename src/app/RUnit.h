#pragma once
// The norms dialog "Предельно допустимые сопротивления заземляющих устройств.": the allowed
// resistance of an installation by the norm tables, its justification and the required
// resistance beside an existing device. The lookups themselves are in NormCalc.h.
#include <QDialog>
#include <QVariant>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace dlg {
class SpinPair;
}

class TRForm : public QDialog {
    Q_OBJECT
public:
    explicit TRForm(QWidget* parent = nullptr);
    // The one dialog of the run (created on first use, gone with the data module).
    static TRForm* instance();

    // What a caller (the installation frame, the settings dialog) hands in; an empty Iзо,
    // Uлин or S leaves that control disabled.
    struct Request {
        QString type, object, izo, ulin, s, p, rsu;
        QVariant objectKod = {};  // the object's record, where the caller knows it
    };
    // What it takes back on OK: the type and object chosen, the enabled inputs (empty for
    // a disabled one), р, Rсущ and both resistances as shown.
    struct Answer {
        QString type, object, izo, ulin, s, p, rsu, rtreb, rdop;
        QVariant objectKod = {};  // the object's record (none for the other types)
    };
    // Prepares the dialog from the request, shows it modally; the answer on OK.
    std::optional<Answer> Execute(const Request& request);
    // The same steps without showing: for callers that show the dialog themselves.
    void Prepare(const Request& request);
    Answer Current() const;

    int typeIndex() const;
    void setTypeIndex(int index);  // raises RadioGroup1Click, as a user's choice does
    // Refills the object list from the current source and selects `object` by its record `kod`
    // where given (see norms::FollowObject), else by its name (the first one when `object` is
    // empty, none, named missing, when it is not in the list).
    void FillObjects(const QString& object, const QVariant& kod = {});

    void Button1Click();
    void RadioGroup1Click();
    void FormActivate();
    void EditIChange();
    void ComboSChange();
    void chkAutoClick();
    void cmbObjChange();
    void btnParamClick();

    QGroupBox* RadioGroup1;
    QButtonGroup* typeGroup;
    QLabel *lblObj, *stI, *stUlin, *stS, *stPekv, *stRsu, *lblObos, *lblSR;
    QComboBox *cmbObj, *ComboUlin, *ComboS;
    QLineEdit *EditI, *EditPekv, *EditRsu_, *EditRdop_, *EditRtreb_, *EditRpovtor;
    dlg::SpinPair *btnIzo10, *btnIzo1, *btnIzo01, *btnS100, *btnS10, *btnS1, *btnP100, *btnP10, *btnP1, *btnRsu1, *btnRsu01;
    QPlainTextEdit* MemoScore;
    QCheckBox* chkAuto;
    QPushButton *Button1, *btnParam, *btnOK, *btnCancel, *btnHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool CheckInput(QWidget* control, const QString& name);
    void UpdateButtons();
    void clearResults();
    void justifyWhenAuto();
    void refreshSourceLabel();
};

// The global instance (created on first use by TRForm::instance()).
extern TRForm* RForm;
