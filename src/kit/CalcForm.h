#pragma once
// The skeleton every calculation form is built on: it owns the button bar and the frames,
// runs activation and deactivation, the automatic-mode step, the button-enabling rule, the
// ordered input checks, calculate and clear result. A form declares its fields, checks,
// computation and texts.
#include "btnFrame.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QAbstractButton;
class TSoilFrame;
class TfrmEU;
class TfrmSech;

class TCalcForm : public QWidget, public ButtonFrameHost {
    Q_OBJECT
public:
    explicit TCalcForm(QWidget* parent = nullptr);
    ~TCalcForm() override;

    // --- what a form declares in its constructor -------------------------------------------
    // A soil frame with the key of its soil role.
    void addSoilFrame(TSoilFrame* frame, const QString& key);
    // A construction frame: its symbols, kind, and the soil frame whose resistivity chooses
    // the recommended and allowed sizes (the design one when KorGrunt is not 0).
    void addSectionFrame(TfrmSech* frame, const QString& symbolD, const QString& symbolB, const QString& kind,
                         TSoilFrame* soil);
    void setInstallationFrame(TfrmEU* frame);
    void setPicture(QLabel* image, const QString& fileName);
    // The result field (EditVS1) and the calculate button (btnScore).
    void setResult(QLineEdit* result, QAbstractButton* score);
    // Fields that must be non-empty for btnScore (checked as texts, not validated).
    void addRequiredField(QWidget* field);
    // Buttons enabled with btnSave (such as the potentials button).
    void addResultButton(QAbstractButton* button);
    // An input of the form itself: its change runs the automatic-mode step.
    void bindInput(QLineEdit* edit);

    // Ordered input checks.
    enum class Check { Filled, Float, PositiveFloat, PositiveInteger };
    void addCheck(QWidget* field, Check kind, const QString& name);
    // The usual checks of a soil frame (Кп, soil, ρ0) and of a construction frame
    // (construction, size, diameter), and the ρ0 range check of a soil frame.
    void addSoilChecks(TSoilFrame* frame);
    void addSectionChecks(TfrmSech* frame);
    void addSoilRangeCheck(TSoilFrame* frame);
    // A check of the form's own (for example D < L): true to go on.
    void addCustomCheck(std::function<bool(bool show)> check);
    // The fields whose fitting ranges btnParPodbor opens when focused.
    void addFitRangeField(QWidget* field, int kind, const QString& caption);

    // --- the skeleton --------------------------------------------------------------------------
    void FormActivate();
    void FormDeactivate();
    bool CheckInputs(bool show);
    void Calculate(bool show);
    void ClearResult();
    void UpdateButtons();
    // After every change of an input: calculate with automatic mode on, else clear the result.
    void AutoStep();
    virtual void SyncInstallationRo();
    bool isActiveForm() const;

    TButtonFrame* ButtonFrame1;
    TfrmEU* frmEU1 = nullptr;

    // The button-bar handlers the skeleton serves itself.
    void ButtonFrame1btnAutoScoreClick() override;
    void ButtonFrame1btnLinkRoClick() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnKorGruntClick() override;
    void ButtonFrame1btnParPodborClick() override;

protected:
    // The form's computation: writes the result fields; false when it found no result.
    virtual bool Compute() = 0;
    // Clears the form's own result texts besides the result field.
    virtual void ClearResultExtra() {}
    // The code of the form in the fitting-range tables.
    virtual int FormCode() const { return 0; }

    void hideEvent(QHideEvent* e) override;

private:
    struct SoilEntry {
        TSoilFrame* frame;
        QString key;
    };
    struct SectionEntry {
        TfrmSech* frame;
        QString symbolD, symbolB, kind;
        TSoilFrame* soil;
    };
    struct CheckEntry {
        std::function<bool(bool)> run;
    };
    struct FitField {
        QWidget* field;
        int kind;
        QString caption;
    };
    void initSection(const SectionEntry& s);
    void soilValueChanged(TSoilFrame* frame, bool coefficient);
    void inputChanged();
    void reselectSections(const QList<QPair<QString, QString>>& kept);

    QList<SoilEntry> soils_;
    QList<SectionEntry> sections_;
    QList<CheckEntry> checks_;
    QList<FitField> fitFields_;
    QList<QWidget*> required_;
    QList<QAbstractButton*> resultButtons_;
    QLabel* image_ = nullptr;
    QString pictureFile_;
    QLineEdit* result_ = nullptr;
    QAbstractButton* score_ = nullptr;
    bool activating_ = false;
    bool pendingStep_ = false;
};

// Follows which calculation form is the active one: a form is activated when it becomes
// the active window after another non-modal window of the program was, and deactivated
// when such a window becomes active or the form is hidden. Modal dialogs, message boxes,
// menus and other applications do not count.
namespace formactivation {
// Called for every change of the application's active window (nullptr: none of ours).
void windowActivated(QWidget* window);
TCalcForm* activeForm();
}  // namespace formactivation
