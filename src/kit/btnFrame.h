#pragma once
// The tool bar at the top of every calculation form: the buttons of one calculation's
// road, the scheme scale, the progress gauge and the break button of the long loops.
#include <QFrame>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QToolButton;

// Break flag of fitting and of the one-parameter sweeps: set by the bar's break button,
// cleared by each run when it starts.
extern bool FitBreak;

// What a calculation form does with the bar. A form overrides the handlers of the buttons
// it binds; the bar handles the rest itself. The four "bool" handlers replace the bar's own
// handling when they return true.
class ButtonFrameHost {
public:
    virtual ~ButtonFrameHost() = default;

    virtual void ButtonFrame1btnSaveClick() {}
    virtual void ButtonFrame1btnLoadClick() {}
    virtual void ButtonFrame1btnCopyClick() {}
    virtual void ButtonFrame1btnPasteClick() {}
    virtual void ButtonFrame1btnReportClick() {}
    virtual void ButtonFrame1btnNewReportClick() {}
    virtual void ButtonFrame1btnPodborClick() {}
    virtual void ButtonFrame1btnParPodborClick() {}
    virtual void ButtonFrame1btnAutoScoreClick() {}
    virtual void ButtonFrame1btnLinkRoClick() {}
    virtual void ButtonFrame1btnLinkParamClick() {}
    virtual void ButtonFrame1btnKIClick() {}
    virtual void ButtonFrame1btnGruntClick() {}
    virtual void ButtonFrame1btnMaterialClick() {}
    virtual void ButtonFrame1btnKorGruntClick() {}
    virtual void ButtonFrame1btnSpecifikationClick() {}
    virtual void ButtonFrame1btnViewSchemaClick() {}
    // Fills the similar-calculations menu just before it opens.
    virtual void ButtonFrame1PopupMenuScorePopup(QMenu*) {}

    virtual bool ButtonFrame1btnFormulaClick() { return false; }
    virtual bool ButtonFrame1btnMemoClick() { return false; }
    virtual bool ButtonFrame1btnKPClick() { return false; }
    virtual bool ButtonFrame1SpeedButton1Click() { return false; }

    // Help context of the form (help button of the bar, F1).
    virtual int HelpContext() const = 0;
};

class TButtonFrame : public QFrame {
    Q_OBJECT
public:
    explicit TButtonFrame(QWidget* parent = nullptr, const QString& name = QStringLiteral("ButtonFrame1"));
    void setHost(ButtonFrameHost* host) { host_ = host; }
    ButtonFrameHost* host() const { return host_; }

    // The scale 1 : n of the scheme (the number selected in cmbScale).
    int scale() const;

    // The bar's own handlers.
    void btnBreakClick();
    void btnFormulaClick();
    void btnEUClick();
    void btnMemoClick();
    void btnKPClick();
    void btnMetodikaClick();
    void SpeedButton1Click();
    void btnShodScoreClick();

    QToolButton *btnSave, *btnLoad, *btnCopy, *btnPaste, *btnReport, *btnNewReport, *btnPodbor, *btnParPodbor,
        *btnAutoScore, *btnLinkRo, *btnLinkParam, *btnFormula, *btnEU, *btnPicture, *btnMemo, *btnKI, *btnGrunt,
        *btnKP, *btnMaterial, *btnKorGrunt, *btnSpecifikation, *btnViewSchema, *btnShodScore, *btnMetodika,
        *SpeedButton1, *btnBreak;
    QLabel* Label1;
    QComboBox* cmbScale;
    QProgressBar* Gauge1;
    QMenu* PopupMenuScore;

private:
    // Shows or hides the owner's panel with the toggle, growing or shrinking the owner.
    void togglePanel(QWidget* panel, bool down);

    ButtonFrameHost* host_ = nullptr;
};
