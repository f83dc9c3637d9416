#pragma once
// The standard grounding device constructor: the grounding constructor's plan editor over the
// standard-device projects, where a project is a contour device (one closed contour with
// electrodes on its sides) or a row device (conductors joined into branches with electrodes on
// them). Every edit runs the refresh chain: the silent scheme test and the model totals, the
// electrode grid, the soil models and the command states.
#include "CreateZUU.h"
#include "KontCalc.h"
#include "KontRules.h"
#include "KontStore.h"

#include <functional>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QTableWidget;
class QTabWidget;
class QToolButton;
class TfrmSech;
class TFrameP_GV;

namespace kont {

class TInsVertGF;
class TProjKonF;
struct KontReportInput;

// CreateKontTipZU of a contour and of a row device.
extern const QString kKonturVertElek;
extern const QString kRyadVertElek;

class TCreateKontF : public zu::TCreateZUF {
    Q_OBJECT
public:
    explicit TCreateKontF(QWidget* parent = nullptr);

    // "KonturVertElek" or "RyadVertElek" from the last load; kept when the last project goes.
    QString CreateKontTipZU;
    DeviceType deviceType() const { return CreateKontTipZU == kRyadVertElek ? DeviceType::Row : DeviceType::Contour; }
    KontStore& kontStore() { return kont_; }

    // The refresh chain.
    void RefreshModel();
    void FillElectrodeGrid();
    // The soil panel's steps: the two-layer models with the status line, and its buttons.
    virtual void RefreshSoilModel(bool autoIncH);
    virtual void UpdateLayerButtons();
    void ClearConductorSoilModel();

    // The layer table's commands; each refreshes the window after it.
    void btnAddClick();
    void btnEditClick();
    void btnInsertClick();
    void btnDeleteClick();
    void btnUpClick();
    void btnDownClick();
    void btnIncHClick();
    // The layer dialog's seven texts on OK; the default shows the two-coefficient layer dialog.
    std::function<std::optional<QStringList>()> layerDialog;
    SoilTable soilTable() const;
    void setSoilTable(const SoilTable& rows);

    // "Расчет модели": the model, the two-layer models and the resistances.
    void mnKontScoreProjClick();
    // "Вспомогательный расчет...": the model into the multi-layer standard device form, shown
    // beside the window; "Спецификация материалов...".
    void N21Click();
    void mnSpecMatClick();
    // "Просмотр расчетной модели...": the device and its model side by side.
    void mnKontViewModelClick();
    // "Электрод" > "Двухслойная модель земли...": a message instead when a model is missing.
    void mnTwoSloyVertElekClick();
    // "Проводник" > "Двухслойная модель земли...": front, side and top views of the conductor.
    void mnTwoSloyGorProvClick();
    // "Экспорт отчета в Microsoft Word...": the calculated project into the report document.
    void mnWordReportClick();
    KontReportInput reportInput() const;
    // The depths, the model switch and the layer table into the open project.
    virtual void SaveProjectSettings();

    // With messages: rules 1 to 5 in an error box, the others in the fault picture.
    bool TestScheme() override;
    bool TestSchemeSilently();

    void mnCreateProjClick() override;
    void mnEditProjClick() override;
    void mnOpenProjClick() override;
    void mnSaveAsProjClick() override;
    void addElement(zu::Kind kind) override;
    void cloneElement(zu::Kind kind) override;
    void mnGorProvInsVertElekClick();

    TProjKonF* projKonForm();
    TInsVertGF* insVertGForm();

    QTabWidget* PageControl1;
    QTableWidget* StringGridGrunt;
    QTableWidget* StrGridVertElek;
    QLineEdit *EditTo_v, *EditTo_g;
    QCheckBox *chkNoCreateModel, *chkAutoIncH;
    QLineEdit *EditRv1_, *EditKIV_, *EditRv_, *EditRg1_, *EditKIG_, *EditRg_, *EditR_;
    QToolButton *btnAdd, *btnEdit, *btnInsert, *btnDelete, *btnIncH, *btnUp, *btnDown;
    QLineEdit* EditSH;
    QLabel* lblPrim;
    TfrmSech *frmSechV, *frmSechG;
    QCheckBox* chkUseGruntNap;
    TFrameP_GV* pFrameNap;
    // TabSheet4 " Заземлители "; the sub-pages of the electrodes (TabSheet5, TabSheet6) and of
    // the conductor (TabSheet7, TabSheet8); TabSheet1 " Модель ".
    QWidget *TabSheet1, *TabSheet4, *TabSheet5, *TabSheet6, *TabSheet7, *TabSheet8;
    QTabWidget *PageControlV, *PageControlG;
    QLineEdit *EditRoMin0_v, *EditRoMin_v;
    QLabel *lblRoMin0_v, *lblRoMin_v, *lblRoMin0_g, *lblRoMin_g;
    // The conductor's two-layer model, in the order it is emptied.
    QLineEdit *EditRoMin0_g, *EditRoMin_g, *EditHe1_g, *EditPe1_g, *EditHe2_g, *EditPe2_g, *EditPe1_Pe2_g,
        *EditH_T_L_g, *EditPe_Pe2_g, *EditPe_g;
    QPlainTextEdit* MemoSteps;

protected:
    void FormActivate() override;
    void FormDeactivate() override;
    // Focus going to another modeless window of the program deactivates the window (settings
    // stored, images freed); its return activates it again. Its own modal dialogs do neither.
    void changeEvent(QEvent* e) override;
    void loadShapes() override;
    QHash<QString, bool> menuRules() const override { return kontMenuEnabling(kontState()); }
    QHash<QString, bool> toolRules() const override { return kontToolEnabling(kontState()); }
    void afterPlanChange() override;
    void ClearModelResults() override;
    void showNoProject() override;
    QStringList projectTypes(const std::vector<zu::ProjectSettings>& projects) override;

private:
    KontEditorState kontState() const;
    void buildKontPages();
    void buildKontCommands();
    void loadPanel();
    void clearLayerTable();
    void buildSoilButtons(QWidget* parent, QBoxLayout* layout);
    void buildRodPages(QWidget* page);
    void initSections();
    void buildReferenceMenu();
    void buildReportCommand();
    QList<QLineEdit*> conductorEdits() const;
    // After a layer command or a new depth: the electrode grid, the model and the soil refreshed.
    void afterSoilInput(bool autoIncH);
    // The selection repainted and every command state set again.
    void refreshAfterCommand();
    // The fault in its box or picture; the selection painted plain.
    void showFault(const SchemeFault& fault);
    // A two-layer model view in the scheme viewer, shown modally; a null side or top view is
    // cleared. `tip` follows the window's caption.
    void showTwoLayerViews(const QImage& front, const QImage& side, const QImage& top, const QString& tip);

    // The model results on show with the inputs they came from: kept over a deactivation, so
    // that coming back to an unchanged project shows them again instead of an empty model.
    struct ShownModel {
        QStringList inputs;
        QStringList texts;              // modelEdits(), then the status line and its colour
        std::vector<QStringList> rods;  // StrGridVertElek
        KontValues values;
    };
    QStringList modelInputs() const;
    QList<QLineEdit*> modelEdits() const;
    ShownModel shownModel() const;
    void showModel(const ShownModel& m);

    // nameTakenSaid() for the project store of this window's own (kont_).
    bool kontNameTakenSaid();

    KontStore kont_;
    KontValues values_;  // the numbers behind the model's results on show (the report writes them)
    bool leftForWindow_ = false;  // deactivated by another modeless window taking the focus
    std::optional<ShownModel> keptModel_;
    TProjKonF* projKonForm_ = nullptr;
    TInsVertGF* insVertGForm_ = nullptr;
};

// The device in grey on the plan with its rulers and the faulty conductor, electrode or
// branch in red, marked so that it shows however small it is drawn.
zu::PlanPainting PaintSchemeFault(const zu::ProjectSettings& p, const zu::Plan& plan, const SchemeFault& fault);

// The device without objects and fences, and over it the electrodes joined in the model's order
// with each spacing written on its segment: the paintings the model view shows, the images the
// report takes.
zu::PlanPainting PaintKontDevice(const zu::ProjectSettings& p, const zu::Plan& plan);
zu::PlanPainting PaintKontSpacings(const zu::ProjectSettings& p, const zu::Plan& plan, DeviceType type);
QImage DrawKontDevice(const zu::ProjectSettings& p, const zu::Plan& plan);
void DrawKontSpacings(QImage& img, const zu::ProjectSettings& p, const zu::Plan& plan, DeviceType type);

// The sections of the electrodes' two-layer models, one per distinct length text in grid order.
struct KontRodSections {
    int scale = 100;
    SoilTable soil;
    std::vector<QStringList> rods;  // StrGridVertElek's columns 0 to 6
    double to = 0, sh = 0, d = 0;
    bool realLayersOnly = false;    // two real layers taken as they are: no model strip
};
// None, with `missing` saying what is not built, when a row lacks its model.
std::optional<QImage> DrawKontRodSections(const KontRodSections& in, QString& missing);

// The one window of the run, and the menu's command: shown modally.
TCreateKontF* CreateKontF();
void ShowCreateKont();

}  // namespace kont
