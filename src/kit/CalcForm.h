#pragma once
// The skeleton every calculation form is built on: it owns the button bar and the frames,
// runs activation and deactivation, the automatic-mode step, the button-enabling rule, the
// ordered input checks, calculate and clear result. A form declares its fields, checks,
// computation and texts.
#include "FitEngine.h"
#include "FormValues.h"
#include "ParamFit.h"
#include "ReportWriter.h"
#include "btnFrame.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QAbstractButton;
class QAction;
class TSoilFrame;
class TfrmEU;
class TfrmSech;
class TSizeList;
class TKartaFrm;
class TLayerGrid;
class QMenu;
class FormRun;
namespace draw {
struct Bitmap;
}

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
    // A form's own list of sizes: its size read again before every calculation and save, a size
    // gone named ("Выберите <what>.").
    void addSizeList(TSizeList* list, const QString& what);
    void setInstallationFrame(TfrmEU* frame);
    void setPicture(QLabel* image, const QString& fileName);
    // The result field (EditVS1) and the calculate button (btnScore).
    void setResult(QLineEdit* result, QAbstractButton* score);
    // The result guard. After Compute() the skeleton reads the resistance back from the result
    // field and every field declared here: each must be a finite number, the resistance above
    // 0. Otherwise it says "Ошибка. При заданных значениях расчетная формула неприменима: ...",
    // clears the result and keeps Save, reports and the rest disabled. Fitting and the sweeps
    // count a step whose R is not finite or not above 0 as a violated condition.
    // A derived quantity shown as a result (ρэ, a coefficient, T), named as the message names it;
    // it goes with R whenever the result is cleared, a refused calculation included.
    void addResultField(QLineEdit* field, const QString& name);
    // The same for a resistance (of one element, a mutual one): held above 0 as R is.
    void addResultResistance(QLineEdit* field, const QString& name);
    // A value the form derives from the inputs as they are typed, before any calculation (ρэ of
    // a rod in two-layer soil): the guard reads it as a result, but it stays with the inputs.
    void addDerivedField(QLineEdit* field, const QString& name);
    // What the message advises to check ("Проверьте ..."); a general advice by default.
    void setInapplicableAdvice(const QString& advice) { inapplicableAdvice_ = advice; }
    // The message for `what` went wrong: "сопротивление растеканию получается не больше нуля".
    QString InapplicableText(const QString& what) const;
    // What the guard says of a value (named as the message names it) that comes out 0 within the
    // decimals it is rounded to, where a later step would divide by it (inapplicable::zeroText).
    QString ZeroRefusal(const QString& what) const;
    // What the guard says of R that it refuses, as "Расчет" says it (R as the form shows it: 0 is
    // a resistance too small for its decimals); a sweep's step refused for its R says the same.
    QString ResistanceRefusal(double shown) const;
    // The guard's test of a resistance.
    static bool UsableResistance(double r) { return std::isfinite(r) && r > 0; }
    // The field setResult declared (null when none).
    QLineEdit* resultField() const { return result_; }
    // The results addResultField declared.
    QList<QLineEdit*> resultFields() const;
    // Fields that must be non-empty for btnScore (checked as texts, not validated).
    void addRequiredField(QWidget* field);
    // A further condition of btnScore that is no field text (a layer in the grid).
    void addRequiredCondition(std::function<bool()> condition) { requiredConditions_.append(std::move(condition)); }
    // Buttons enabled with btnSave (such as the potentials button).
    void addResultButton(QAbstractButton* button);
    // btnCopy enabled with btnSave (a result shown) instead of with btnScore.
    void setCopyWithSave(bool on) { copyWithSave_ = on; }
    // An input of the form itself: its change runs the automatic-mode step.
    void bindInput(QLineEdit* edit);
    // The same only while the user edits it (it or its spin buttons have the focus): a text the
    // program writes there (a link, a load, a paste, a write-back) runs no step.
    void bindUserInput(QLineEdit* edit);

    // Ordered input checks. Every number is also held to MaxInputValue (InputChecks.h); a
    // depth is refused below 0 with the one negative-depth message, PositiveDepth at 0 too.
    enum class Check { Filled, Float, PositiveFloat, PositiveInteger, Depth, PositiveDepth };
    // `negativeText`: what a depth check says of a negative number (the common text when empty).
    void addCheck(QWidget* field, Check kind, const QString& name, const QString& negativeText = {});
    // The same check of a field that counts only while `applies` (a size of the kind chosen); a
    // run reads `applies` once, and a step still compares the number alone.
    void addCheckWhile(std::function<bool()> applies, QWidget* field, Check kind, const QString& name);
    // The usual checks of a soil frame (Кп, soil, ρ0) and of a construction frame
    // (construction, size, diameter), and the ρ0 range check of a soil frame.
    void addSoilChecks(TSoilFrame* frame);
    void addSectionChecks(TfrmSech* frame);
    void addSoilRangeCheck(TSoilFrame* frame);
    // A condition of the form's own over its values (for example D < L), in the order of the checks:
    // "Расчет" reads the values from the fields and says its words as an error, showing `focus`
    // when given; a fitting or a sweep step reads them from the step's numbers.
    void addCondition(FormCondition condition, QWidget* focus = nullptr);
    // The same for a condition of several fields, which shows the one its words name: `focusOf`
    // tells which from the values it refused.
    void addCondition(FormCondition condition, std::function<QWidget*(const FormValues&)> focusOf);
    // A condition that is a relation of two fields refused in fixed `words` (2T > D): one condition
    // as above, which a step tests as a comparison of its two numbers.
    void addRelation(const StepRelation& relation, const QString& words, QWidget* focus = nullptr);
    // A check of a field that "Расчет" runs as leaving the field does (an empty field has words of
    // its own, which no step's number is), and a step of a fitting or a sweep as `refuses` from
    // the step's numbers, in the same words. `field`: the one field it reads, when it reads one.
    void addFieldCheck(std::function<bool(bool show)> check, FormCondition refuses, QWidget* field = nullptr);
    // A check of the form's own that reads its widgets, only `field` and what no step changes (a
    // layer table filled): true to go on. A run of a fitting or a sweep runs it once from the
    // widgets, and a step that changes `field` with the step's value put in it for the moment; a
    // condition over the form's values (addCondition) says the same from the numbers.
    void addCustomCheck(std::function<bool(bool show)> check, QWidget* field);
    // A check of what the form derives from its inputs (a reduced layer model, a ratio or size it
    // shows beside them), which it may derive afresh itself: "Расчет" runs it in its order, but not
    // a step of a fitting or a sweep, whose values are in the fields only for the moment of the
    // check; the step's own computation derives and checks the same from the step's values.
    void addDerivedCheck(std::function<bool(bool show)> check);
    // The fields whose fitting ranges btnParPodbor opens when focused.
    void addFitRangeField(QWidget* field, int kind, const QString& caption);
    // The same with a caption that depends on the inputs at the time.
    void addFitRangeField(QWidget* field, int kind, std::function<QString()> caption);

    // --- saved calculations (hist1.db) and the input buffer ------------------------------
    // The form's code in hist1.db and the name the save box offers.
    void setSavedCalculation(int kodTip, const QString& defaultName);
    // The caption and prompt of the save box when the object is no grounding device.
    void setSaveQuery(const QString& caption, const QString& prompt)
    {
        saveCaption_ = caption;
        savePrompt_ = prompt;
    }
    // A stored input, in the order load and paste restore them: its hist1.db field, its
    // caption in the load dialog (empty: not listed), how to read it and how to set it.
    void addStored(const QString& field, const QString& caption, std::function<QVariant()> get,
                   std::function<void(const QString&)> set);
    // The same for a count kept in a plain field: `takes` tells whether the field holds a count
    // the calculation can take.
    void addStored(const QString& field, const QString& caption, std::function<QVariant()> get,
                   std::function<void(const QString&)> set, std::function<bool()> takes);
    void addStoredSoil(TSoilFrame* frame, const QString& gruntField = QStringLiteral("Grunt"),
                       const QString& roField = QStringLiteral("P"), const QString& kField = QStringLiteral("KP"));
    void addStoredSection(TfrmSech* frame, const QString& sizeCaption = QStringLiteral("Размер стержня, м:"),
                          const QString& modeField = QStringLiteral("N"),
                          const QString& constructField = QStringLiteral("Construct"),
                          const QString& sizeField = QStringLiteral("Razmer"));
    void addStoredEdit(QLineEdit* edit, const QString& field, const QString& caption);
    // A count kept in a plain field: a stored value that is no whole number above 0 is refused
    // (an empty one is the calculation's to ask for).
    void addStoredCount(QLineEdit* edit, const QString& field, const QString& caption);
    // The widget that shows a stored value kept in no field of its own (a check box, the number
    // of a scheme chosen among pictures): a value refused on load is named as it is labelled.
    void setStoredShownIn(const QString& field, QWidget* shownIn) { storedShownIn_.insert(field, shownIn); }
    // A stored soil given to its frame during a load (a store of the form's own): a soil gone
    // from the soils reference is said as the stored value of the soil field, as addStoredSoil does.
    void giveStoredSoil(TSoilFrame* frame, const QString& field, const QString& soil);
    // A stored size given to its construction panel during such a load: a size its table no
    // longer holds is said as the stored value of `caption`, no other size shown for it.
    void giveStoredSize(TfrmSech* frame, const QString& field, const QString& caption, const QString& size);
    // The load dialog's caption and field pairs in the order the form lists them.
    void setHistoryList(const QStringList& pairs) { historyList_ = pairs; }
    QStringList historyList() const;
    // The stored inputs by their hist1.db fields, with the values they would be saved with now.
    QVector<std::pair<QString, QVariant>> storedValues() const;

    // --- fitting ----------------------------------------------------------------------------
    // An offered parameter; with a field, the field's popup sweeps it ("Подбор параметра").
    // A parameter of soil steps takes the range of `soil` (the first soil frame when null).
    void addFitParam(const FitOffer& offer, QLineEdit* field = nullptr, TSoilFrame* soil = nullptr);
    // A parameter whose row depends on the inputs at the time (for the sweep or the dialog);
    // an offer without a name is left out.
    void addDynamicFitParam(std::function<FitOffer(bool sweep)> offer, QLineEdit* field, TSoilFrame* soil = nullptr);
    // A field that carries the popup without a parameter of its own: its items check the
    // required resistance and sweep nothing.
    void addFitPopupField(QLineEdit* field);
    // The field that shows an offered parameter given without one (its sweep runs from a popup of
    // the form's own): a step of a fitting or a sweep is checked with its value there.
    void addFitField(const QString& name, QWidget* field) { fitParamFields_.insert(name, field); }
    // The field a popup of sweeps was opened on (by the skeleton's popup or a form's own): the
    // next sweep's value is checked there when no field is declared for its parameter.
    void setSweptField(QWidget* field) { sweptField_ = field; }
    // What a sweep of the named parameter makes of each value, the other inputs as they stand: the
    // words of the check or condition that refuses it (empty where it names none), none where it
    // gives R. `field`: where the value shows when the form declares no field for the parameter.
    // Empty when the form offers no such parameter.
    std::vector<std::optional<QString>> SweepVerdicts(const QString& name, const std::vector<double>& values,
                                                      QWidget* field = nullptr);
    // The code of the form's stored sweep ranges.
    int fittingCode() const { return FormCode(); }
    // The parameters offered for the inputs as they stand (to the fitting dialog, or to the sweeps),
    // each with the field that shows it (null when none).
    QList<QPair<FitOffer, QLineEdit*>> fitParams(bool sweep) const;

    // --- reference tables ------------------------------------------------------------------
    // The bar's table button opens the utilisation-coefficient tables the calculation reads.
    void offerUtilisationTables();

    // --- similar calculations --------------------------------------------------------------
    // An item of the bar's popup that opens another form beside this one.
    void addSibling(const QString& itemName, const QString& caption, const QString& className,
                    const QString& hint = {});  // hint: the book of the sibling's method
    // A text for the close veto: "Вертикальный заземлитель в земле".
    virtual QString closeVetoName() const;

    // --- bill of materials -------------------------------------------------------------------
    // The vertical elements (count, length field) and the horizontal ones (may be absent).
    void setSpecification(TfrmSech* vertical, std::function<double()> verticalLength, int verticalCount,
                          TfrmSech* horizontal = nullptr, std::function<double()> horizontalLength = {},
                          int horizontalCount = 0);

    // --- the skeleton --------------------------------------------------------------------------
    void FormActivate();
    void FormDeactivate();
    bool CheckInputs(bool show);
    // Every record the form shows from a reference table read again by its key (its name now,
    // its values); false, naming it when `show`, where one is gone. A form with lists of its
    // own adds them in FollowOwnRecords.
    bool FollowRecords(bool show);
    // The checks of the installation frame alone, as CheckInputs runs them.
    bool CheckInstallation(bool show);
    // The data changed since the form was last settled against it (a record it follows, its
    // values or its name, changed in this copy or another): the frames read their records
    // again and the result stands only where a calculation from what the form now shows gives
    // it back; else it is calculated again in automatic mode or cleared. Nothing while the form
    // is hidden, not yet activated, or under a dialog (whose closing settles it).
    void FollowData();
    // Before a result is saved: the data followed; false when the result the form showed is gone
    // (said, where nothing else said why).
    bool ResultOnCurrentData();
    // Whether the form has followed the data as the database holds it now.
    bool followsCurrentData() const;
    void Calculate(bool show);
    void ClearResult();
    void UpdateButtons();
    // After every change of an input: calculate with automatic mode on, else clear the result.
    void AutoStep();
    virtual void SyncInstallationRo();
    // The user changed the installation frame: calculated again in automatic mode, else cleared.
    void InstallationChanged(bool typed);
    bool isActiveForm() const;

    TButtonFrame* ButtonFrame1;
    TfrmEU* frmEU1 = nullptr;

    // The button-bar handlers the skeleton serves itself.
    void ButtonFrame1btnAutoScoreClick() override;
    void ButtonFrame1btnLinkRoClick() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnKorGruntClick() override;
    void ButtonFrame1btnKIClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnPodborClick() override;
    void ButtonFrame1btnReportClick() override;
    void ButtonFrame1btnNewReportClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    void ButtonFrame1PopupMenuScorePopup(QMenu* menu) override;
    void btnPotencialClick();
    // The popup of a fitted field: the gate, then the menu; the two items.
    virtual bool PopupMenu1Popup();
    void N1Click(QLineEdit* field) { SweepParameter(field, false); }
    void N2Click(QLineEdit* field) { SweepParameter(field, true); }
    virtual void SweepParameter(QLineEdit* field, bool withTable);
    // A failed sweep without a table is reported as an error rather than as information.
    void setSweepFailureError(bool on) { sweepFailureError_ = on; }
    // The popup menu of the fitted fields (PopupMenu1 with N1 and N2); null before the first
    // fitted field.
    QMenu* PopupMenu1() const { return popupMenu_; }
    // The fitting host of the form (tests drive fitting through it); `sweep` builds the rows
    // as the one-parameter sweeps name them.
    FitHost fitHost(bool sweep = false);
    // A fitting or a sweep of the form runs (FormRun.h): its inputs and commands are unavailable,
    // Esc breaks it as btnBreak does, and closing the form breaks it and then closes the form (a
    // close the similar calculations it opened refuse leaves it running).
    bool running() const { return run_ != nullptr; }
    // The report, with the formulas as pictures or as one-line text.
    void Report(bool pictures);
    // The main view of the scheme at the scale 1 : n.
    virtual draw::Bitmap DrawScheme(int scale);
    // Shows the scheme viewer with the main view and, when given, the view from the left and
    // the view from above (a view not given is cleared), the form's caption and the scale.
    void ShowSchemeViews(const draw::Bitmap& main, const draw::Bitmap* left = nullptr,
                         const draw::Bitmap* top = nullptr);
    // The text of the viewer's memo: the caption unless the form names its device otherwise.
    virtual QString SchemeTitle() const { return windowTitle(); }

    // The button of the potentials (btnPotencial), enabled with btnSave.
    void setPotentialButton(QAbstractButton* button);
    // The one potentials window of the program.
    static TKartaFrm* PotentialWindow();

protected:
    // The form's computation: writes the result fields; false when it found no result.
    virtual bool Compute() = 0;
    // Clears the form's own result texts besides R and the declared results (the calculation
    // line, a memo, a result it does not declare).
    virtual void ClearResultExtra() {}
    // The form's own reference lists read again by their keys (see FollowRecords).
    virtual bool FollowOwnRecords(bool /*show*/) { return true; }
    // Activation after the frames: the form's derived fields. With setStepOnActivation(true)
    // every activation ends with the automatic-mode step.
    virtual void ActivateFields() {}
    void setStepOnActivation(bool on) { stepOnActivation_ = on; }
    // The code of the form in the fitting-range tables.
    virtual int FormCode() const { return savedCode_; }
    // Sets the construction frames up for their soils (activation, after the materials).
    virtual void ApplySectionAdvice();
    // True while activation or the soils reference restores the frames.
    bool activating() const { return activating_; }

    // Fitting: take the working copies of the inputs, set one by name, compute R from them,
    // and write them back (then R or the cleared result).
    virtual void FitStart() {}
    virtual void FitSet(const QString& /*name*/, double /*value*/) {}
    virtual FitStep FitCompute() { return FitStep::violated(); }
    virtual void FitWriteBack(const FitOutcome& /*outcome*/) {}
    // After every run, written back or not: what FitStart set for the run's sake is undone.
    virtual void FitEnded() {}
    // Columns a sweep of the named parameter shows between the value and R (none by default).
    virtual std::vector<FitHost::SweepColumn> SweepColumns(const QString& /*name*/) { return {}; }

    // Reports: what the form writes between the installation paragraph and the conclusion,
    // advancing the gauge after each paragraph; the object's name in the conclusion; the
    // count of gauge steps.
    virtual void WriteReport(ReportWriter& /*word*/, bool /*pictures*/, const std::function<void()>& /*advance*/) {}
    virtual QString ReportObjectName() const { return QStringLiteral("заземлитель"); }
    // The heading of both reports; the caption unless a form's method names it otherwise.
    virtual QString ReportHeading() const { return windowTitle(); }
    virtual int ReportSteps() const { return 5; }
    // The pictures after the heading while btnPicture is down: the form's picture by default.
    virtual void WriteReportPictures(ReportWriter& word);
    // Report paragraphs every form of one soil and one construction writes.
    void WriteSoilParagraph(ReportWriter& word, TSoilFrame* soil);
    double WriteConstructionParagraph(ReportWriter& word, TfrmSech* section, const QString& symbol);
    // The picture name of the form (reports and activation).
    QString pictureFile() const { return pictureFile_; }

    // Potentials: fills the window's inputs; false when the form has none.
    virtual bool FillPotentials(TKartaFrm& /*karta*/) { return false; }

    // Loading a saved calculation or the buffer through a form's own code begins here, before
    // the first value is given, and ends with storedTaken() and the calculation: a value the
    // calculation's checks then refuse is said as the stored value of its field. A load begun
    // goes on until storedTaken() (a form's restore may begin before its base's does).
    void beginStoredLoad();
    // A stored value given to its field through `set` (`takes`, when given, tells whether the
    // field took it). The first value a field cannot take is kept, the field left for the user
    // with it.
    void giveStored(const QString& field, const QString& caption, const QString& text,
                    const std::function<void(const QString&)>& set, const std::function<QVariant()>& get,
                    const std::function<bool()>& takes = {});
    // After the values were given: true when every field took its value; else the one message
    // naming the field and the stored value is said and no result shown.
    bool storedTaken();
    // The same for a count kept in a plain field (the rule of addStoredCount).
    void giveCount(QLineEdit* edit, const QString& field, const QString& caption, const QString& text);

    // A step that arranges a part of the form so that it takes less height, taken (once, in the
    // order given) where the form is too tall for its screen, before its body scrolls; false
    // when it has nothing to offer.
    void addShorterStep(std::function<bool()> step) { shorterSteps_.append(std::move(step)); }

    void setVisible(bool visible) override;
    // A dialog over the form (its soils, materials, norms, tables) may change the data the
    // result was calculated from: WindowBlocked notes the data as it was, and once the form is
    // free again the result is settled against the data as it now is.
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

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
        QWidget* field = nullptr;  // the field the check reads, when it reads one
        QString name = {};         // the field as a declared check names it
        bool count = false;        // a count's range, checked after the form's own checks
        bool steps = true;         // run on a fitting step as well (not a derived check)
        FormCondition refuses = {};  // the check from the values (a step's numbers); none: from the widgets
        StepTest test = {};          // what `refuses` holds of one number, where that is all
    };
    // Before every declared check: each number field the user can reach holds a number or
    // nothing, so no check, lookup or formula reads a text that is no number as 0; a count (a
    // spin box, a count field) holds a whole number within its range, with the message its
    // field gives on leaving, after the form's own checks (their messages are the method's).
    // Return in a field runs its entry, so it refuses as "Расчет" does.
    QList<CheckEntry> numberTextChecks() const;
    // A field a load filled: its text before and after the load, and its caption.
    struct LoadedField {
        QPointer<QWidget> field;
        QString before, loaded, caption;
    };
    bool SayStoredRefusal(const CheckEntry& check, const QList<LoadedField>& loaded);
    struct FitField {
        QWidget* field;
        int kind;
        std::function<QString()> caption;
    };
    void initSection(const SectionEntry& s);
    // What the result guard refuses, in its message; empty when every result is usable.
    QString GuardResults();
    void soilValueChanged(TSoilFrame* frame, bool coefficient);
    void inputChanged();
    void reselectSections(const QList<QPair<QString, QString>>& kept);
    QStringList activationState() const;
    static QString dataVersionText();
    // The frames keep the user's choices, then read their reference rows again (activation).
    void RememberFrames();
    void RestoreFromData();
    // After the data changed under the form: the result stands where a calculation from what
    // the form now shows gives it back, else the automatic-mode step calculates or clears it.
    // `kept`: the widgets' state before the change, `hadResult` whether it showed a result;
    // `calculationsBefore`: the count of shown calculations before the data was read again (a
    // refusal said since is not said twice).
    void SettleResult(const QStringList& kept, bool hadResult, int calculationsBefore);
    // Queued after the last dialog over the form closed.
    void DialogsClosed();
    // Whether a key is typing into a field of the form.
    bool typingHere() const;
    // In automatic mode, the calculation waits for the end of the edit being typed to say what it refuses.
    void HoldCalculation();

    QList<SoilEntry> soils_;
    QList<SectionEntry> sections_;
    QList<QPair<TSizeList*, QString>> sizeLists_;
    QList<CheckEntry> checks_;
    QList<FitField> fitFields_;
    struct StoredField {
        QString field, caption;
        std::function<QVariant()> get;
        std::function<void(const QString&)> set;
        std::function<bool()> takes;
    };
    struct Sibling {
        QAction* item;
        QString className;
    };
    struct FitParam {
        std::function<FitOffer(bool sweep)> offer;
        QLineEdit* field;
        TSoilFrame* soil;
    };
    // A run's check of its steps: the ordered checks "Расчет" runs, the run's values (the fields
    // that show the parameters, those that follow the swept one) and what stands for every step.
    struct StepCheck {
        QList<CheckEntry> checks;
        FormValues::Run values;
        struct Param {
            QString name;
            int slot = -1;           // in `values`; -1 where no field shows it
            QPointer<QWidget> field;  // where a check from the widgets finds its text
            double value = 0;  // where no field shows it (else in the slot)
            bool given = false;  // by a step of this run
        };
        std::vector<Param> params;
        bool sweep = false;
        bool columnsKnown = false;  // the sweep's columns asked for its parameter
        QPointer<QWidget> swept;  // of a sweep: where its parameter shows without a declared field
        QList<const TLayerGrid*> grids;
        std::vector<FitHost::SweepColumn> columns;  // of a sweep that shows inputs beside its own
        // Set at the run's first step: the checks a step's values may refuse (those that read a field
        // the steps change, or may read any), the first of the others that refuses and its words,
        // and the layer grids'.
        bool prepared = false;
        QList<int> live;
        // The live checks a step runs, in order, up to the first standing one: a check that holds
        // a number to plain bounds as a comparison of the number in its slot (`slot` ≥ 0) before
        // its condition, a condition of its own, or a check from the widgets (no condition).
        // A relation of two numbers compares the number in `slot` with the one in `other` (or, where
        // that is -1, with `fixed`, read once a run) and, where that fails, refuses in `words`
        // with no condition asked.
        struct Test {
            int slot = -1;
            int other = -1;
            double lo = 0, hi = 0;  // a relation's p and q
            double fixed = 0;
            bool relation = false;
            bool integer = false;
            bool orEqual = false;  // of a relation: p·x >= q·y, else p·x > q·y
            int check = 0;
            const FormCondition* condition = nullptr;  // the check's own, where it has one
            const QString* words = nullptr;           // a relation's
            bool holds(double x) const { return x >= lo && x <= hi && (!integer || x == std::round(x)); }
            bool relates(double x, double y) const { return orEqual ? lo * x >= hi * y : lo * x > hi * y; }
        };
        std::vector<Test> plan;
        std::vector<int> fresh;  // the following slots the plan compares, read first at each step
        std::size_t lastParam = 0;  // the parameter set last: the next one set is most often it
        // That parameter given again under the same text (the innermost level's next value): false
        // where it is another.
        bool setAgain(const QString& name, double value)
        {
            if (name.constData() != againName || name.size() != againSize) return false;
            // A parameter its field shows holds its value in the field's slot.
            if (againSlot >= 0) values.set(againSlot, value);
            else params[lastParam].value = value;
            return true;
        }
        // Of the parameter set last, once a step gave it: its text, and its slot.
        const QChar* againName = nullptr;
        qsizetype againSize = -1;
        int againSlot = -1;
        std::optional<int> standing;
        QString standingWords;
        bool gridsRefuse = false;
    };
    void BeginStepCheck(StepCheck& run, bool sweep) const;
    void SetStepValue(StepCheck& run, const QString& name, double value) const;
    void PrepareStepCheck(StepCheck& run);
    // A step of the run as its host computes it: the form's arithmetic, refused where "Расчет"
    // refuses the step's values, in its words (the formula's own where "Расчет" says none). A step
    // it refuses is never counted nor written back.
    FitStep CheckedStep(StepCheck& run);
    // The step refused in `words`; without a word, by the formula where it refuses the step too.
    FitStep RefusedStep(QString words);
    // The step refused by the check `check` in `words` (the counts' after it where it says none).
    FitStep RefuseStep(StepCheck& run, int check, QString words);
    // The words of the first count after the check `at` that refuses without a word (empty: none).
    std::optional<QString> CountWordsAfter(StepCheck& run, int at);
    // The words of a check from the widgets; `stepValues`: with the step's values in their fields
    // for the moment, none when it then takes them.
    std::optional<QString> StepWordsFromWidgets(StepCheck& run, int check, bool stepValues);
    QHash<QString, QWidget*> fitParamFields_;
    QPointer<QWidget> sweptField_;
    // The state of a run; the form closed under it closes once it ended.
    void BeginRun();
    void EndRun();
    std::unique_ptr<FormRun> run_;
    bool closeAfterRun_ = false;
    void restoreStored(const std::function<QString(const StoredField&)>& valueOf);
    QList<TCalcForm*> shownSiblings() const;
    // Whether a close is refused now: a similar calculation this form opened is shown.
    bool closeRefused() const;
    void openFitPopup(QLineEdit* field, const QPoint& pos);
    void bindFitPopup(QLineEdit* field);
    QList<StoredField> stored_;
    QHash<QString, QWidget*> storedShownIn_;
    QMenu* popupMenu_ = nullptr;
    QLineEdit* popupField_ = nullptr;
    QList<Sibling> siblings_;
    QList<QPointer<TCalcForm>> opened_;
    QList<FitParam> fitParams_;
    QStringList historyList_;
    QString storedRefusal_;  // of the load under way
    QPointer<QWidget> storedRefusedField_;
    QString storedRefusedText_;
    bool loadingStored_ = false;     // between beginStoredLoad() and storedTaken()
    QList<LoadedField> loadFields_;  // the inputs as the load under way found them
    QList<LoadedField> loaded_;      // the inputs the last load filled, until its calculation
    QStringList buffer_;
    QString defaultName_;
    QString saveCaption_ = QStringLiteral("Введите наименование заземляющего устройства.");
    QString savePrompt_ = QStringLiteral("Наименование заземляющего устройства:");
    QString savedName_;  // of the calculation last saved or loaded
    int savedCode_ = 0;
    QAbstractButton* potential_ = nullptr;
    TfrmSech* specVertical_ = nullptr;
    TfrmSech* specHorizontal_ = nullptr;
    std::function<double()> specVerticalLength_, specHorizontalLength_;
    int specVerticalCount_ = 0, specHorizontalCount_ = 0;
    QList<QWidget*> required_;
    QList<std::function<bool()>> requiredConditions_;
    QList<QAbstractButton*> resultButtons_;
    bool copyWithSave_ = false;
    QLabel* image_ = nullptr;
    QString pictureFile_;
    QLineEdit* result_ = nullptr;
    struct ResultField {
        QLineEdit* field;
        QString name;
        bool derived = false;  // follows the inputs: not cleared with the result
        bool resistance = false;
    };
    QList<ResultField> resultFields_;
    QString inapplicableAdvice_ = QStringLiteral("Проверьте исходные данные.");
    QAbstractButton* score_ = nullptr;
    bool activating_ = false;
    QStringList keptState_;  // at deactivation with a result shown
    QString leftDataVersion_;  // of the data when another window took over; empty once hidden
    QString settledVersion_;  // of the data the form's result was last settled against
    bool following_ = false;  // within FollowData
    QString blockedDataVersion_;  // of the data when a dialog opened over the active form
    QStringList blockedState_;    // the widgets' state then
    bool blockedResult_ = false;  // and whether it showed a result
    int shownCalculations_ = 0;   // calculations that said what they refused
    int unblockedCalculations_ = 0;  // their count when the last dialog closed
    bool pendingStep_ = false;
    // Alive while a refusal of what is being typed waits for the edit's end.
    std::weak_ptr<char> heldCalculation_;
    bool stepOnActivation_ = false;
    bool sweepFailureError_ = false;
    bool tabOrdered_ = false;
    bool focusFirstField_ = true;  // until activated after being shown
    bool screenFitted_ = false;
    QList<std::function<bool()>> shorterSteps_;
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
