#pragma once
// The grounding device constructor: a plan editor in which the user draws a device from
// contours, objects, conductors, vertical electrodes and fence sections, tests the scheme and
// reduces it to an equivalent grid whose nine values the grid forms take over after OK. Every
// change is written into the project at once.
#include "EditorRules.h"
#include "PlanPainting.h"
#include "ProjectStore.h"
#include "ShapePictures.h"
#include "ZuModelCalc.h"
#include "ZuPlan.h"

#include <QDialog>
#include <QGraphicsObject>
#include <QHash>
#include <functional>
#include <optional>

class QAction;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QHBoxLayout;
class QScrollArea;
class QToolBar;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QToolButton;

namespace zu {

class TElementDlg;
class TGorProvFm;
class TInsVertF;
class TMessageF;
class TObjectFm;
class TOgradaFm;
class TOpenForm;
class TProjForm;
class TRegionFm;
class TSdvigFrm;
class TVertElFm;
class TVertEqFm;
class TViewModelF;

// One element on the plan, named like its record's ShapeName, painted where it is in view.
class TShapeItem : public QGraphicsObject {
    Q_OBJECT
public:
    TShapeItem(const QString& name, Kind kind);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;
    void setDrawing(const ShapeDrawing& drawing, QPoint corner);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
    ShapeDrawing drawing_;
};

// What tells the two constructors apart at creation: their tables, captions and help.
struct EditorVariant {
    QString name = QStringLiteral("CreateZUF");
    // One title with or without a project: the window is the same constructor.
    QString caption = QStringLiteral("Конструктор заземляющих устройств.");
    int help = 810;
    const StoreTables* tables = &groundingTables();
    bool modelPage = true;  // the equivalent grid's page at the right
};

class TCreateZUF : public QDialog {
    Q_OBJECT
public:
    explicit TCreateZUF(QWidget* parent = nullptr);
    ~TCreateZUF() override;

    // "GorGrid" or "GorGridVertElek"; set before every showing.
    QString CreateZUTipZU = kModeGrid;
    bool electrodeMode() const { return CreateZUTipZU == kModeGridElectrodes; }

    // Shows a modal dialog of a command; true on OK. Tests replace it to fill and answer.
    std::function<bool(QDialog*)> runDialog;

    // The open project and its plan as the tables hold them.
    std::optional<ProjectSettings> openProject() const { return project_; }
    const Plan& plan() const { return plan_; }
    ProjectStore& store() { return store_; }
    QString selectedShape() const { return selected_; }
    TShapeItem* shapeItem(const QString& name) const { return items_.value(name); }
    QList<QString> shapeNames() const { return items_.keys(); }
    ModelTexts results() const;

    // Routines of the editor.
    void LoadProjectShapes();
    void FreeProjectShapes();
    void SelectShape(const QString& name);
    void MoveSelected(double dY, double dX);
    virtual void ClearModelResults();
    void UpdateMenuItems();
    void UpdateToolButtons();
    void UpdateMoveButtons();
    void UpdateSpeedInputButtons();
    void DrawGridAndRulers();
    PlanPainting DrawProjectPlan(bool editMode) const;
    virtual bool TestScheme();
    EditorState editorState() const;

    // The pointer on the plan, in plan pixels (the scene and tests call them).
    void planPress(QPoint px, Qt::MouseButton button, const QString& shape);
    void planMove(QPoint px);
    void planRelease(QPoint px);

    // Commands.
    virtual void mnCreateProjClick();
    virtual void mnOpenProjClick();
    virtual void mnEditProjClick();
    void mnDeleteProjClick();
    virtual void mnSaveAsProjClick();
    void mnLinkToGridClick();
    void mnSdvigClick();
    void mnRangeElementClick();
    virtual void mnTestShemaClick();
    void mnScoreProjClick();
    void mnViewModelClick();
    virtual void addElement(Kind kind);
    void editElement(Kind kind);
    void deleteElement(Kind kind);
    virtual void cloneElement(Kind kind);
    void mnDeleteGorProvAllClick();
    void mnDeleteVertElekAllClick();
    void mnRegionSendToBackClick();
    void mnRegionInsVertElekClick();
    void mnVertElekEqualClick();
    void SpeedInputClick(double x, double y);

    // The dialogs, created once and kept for the run.
    TProjForm* projForm();
    TOpenForm* openForm();
    TRegionFm* regionForm();
    TElementDlg* elementForm(Kind kind);
    TMessageF* messageForm();
    TSdvigFrm* sdvigForm();
    TVertEqFm* vertEqForm();
    TInsVertF* insVertForm();
    TViewModelF* viewModelForm();

    QGraphicsView* ScrollBox1;
    QLineEdit *EditProjectName, *EditTipZU, *DBEditScale;
    QLineEdit *EditLg_ = nullptr, *EditNv_ = nullptr, *EditLv_sr_ = nullptr, *EditS_ = nullptr,
              *EditRootS_ = nullptr, *EditM_ = nullptr, *EditB_ = nullptr, *EditLgm_ = nullptr, *EditA_ = nullptr;
    QLabel *lblNv_ = nullptr, *lblLv_sr_ = nullptr, *lblA_ = nullptr;
    QLineEdit *EditTekX, *EditTekY, *EditTekX1, *EditTekY1;
    QLineEdit* EditSpeedL;
    QPlainTextEdit* Memo1;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;

    void setVisible(bool visible) override;
    // Menu items and tool buttons by their names.
    QAction* menuItem(const QString& name) const { return menu_.value(name); }
    QToolButton* button(const QString& name) const { return buttons_.value(name); }

protected:
    TCreateZUF(const EditorVariant& variant, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    // Showing the window: the last project loaded. Closing it: the images freed.
    virtual void FormActivate();
    virtual void FormDeactivate();
    // The project open when the window last closed (the first one else, or none), quick
    // entry off.
    void showLastProject();
    // The project's images, the current one selected last.
    virtual void loadShapes();
    // Enabled state by name for the menu items and the tool buttons.
    virtual QHash<QString, bool> menuRules() const { return menuEnabling(editorState()); }
    virtual QHash<QString, bool> toolRules() const { return toolEnabling(editorState()); }
    // After every change of the plan: the scene fitted to it (the scroll bars reach every
    // element), the rulers in front, then the variant's own refresh.
    void afterChange();
    virtual void afterPlanChange();
    virtual void showNoProject();
    // The column "Тип ЗУ" of the open dialog (hidden when empty).
    virtual QStringList projectTypes(const std::vector<ProjectSettings>&) { return {}; }

    void buildMenus();
    void buildToolBars(QVBoxLayout* layout);
    void buildPage(QHBoxLayout* layout);
    // The panel beside the plan scrolls down on its own where the window is short: the plan
    // takes the height the window shows, its scroll bars in view.
    void addSidePanel(QWidget* panel);
    bool eventFilter(QObject* watched, QEvent* event) override;
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                        std::function<void()> run);
    // A tool button that runs a menu item; before `before` when given, else at the end.
    void bindButton(QToolBar* bar, const QString& name, const QString& command, const QString& glyph,
                    QAction* before = nullptr);
    void reloadPlan();
    // The project dialog refuses a name another project holds (the project `editing` keeps its own).
    void guardProjectName(TProjForm* d, std::optional<qint64> editing);
    // Images for every record and none for a deleted one; the load steps the progress bar.
    void syncItems(bool stepProgress = false);
    void refreshItem(const QString& name, bool highlighted);
    void createItem(Kind kind, const QString& name);
    void storeFailed();
    // The plan after a write, read again with its images, `select` (when given) selected and
    // the change's refresh; a refused write is reported first and ends alike.
    void afterWrite(bool ok, const QString* select = nullptr);
    // Placed electrodes written with their anchors snapped; the last one selected.
    void addSnappedElectrodes(const std::vector<Electrode>& rods);
    void selectLastOf(const std::vector<Kind>& order);
    // Every conductor or every electrode of the project, when it has any.
    void deleteAllOf(Kind kind, bool any);
    void openProject(qint64 kod);
    void placeRulers();
    // The scene as large as the plan and every element: none lies beyond the scroll bars' reach.
    void fitScene();
    void blink();
    bool run(QDialog* d);
    // Whether the store's last write was refused for a name another project took: then said.
    bool nameTakenSaid();
    // Whether the file was replaced or the project open is no more stored as shown (another copy
    // deleted or changed it): then said, the project shown as stored now, nothing done (`act`).
    bool projectChangedSaid(ProjectStore::Act act);
    // The store's refusal of a project not stored as shown, said; the project shown as stored now.
    void projectRefusedSaid();
    bool hasProject() const { return project_.has_value(); }
    std::vector<QPointF> contourCornersAbsolute(const Contour& c) const;
    // The record of a shape name in the plan (null when none).
    const Contour* contourOf(const QString& shape) const;
    // DLeft and DTop of an element.
    QPointF positionOf(const QString& shape) const;
    template <typename T>
    const T* find(const std::vector<T>& list, const QString& shape) const;

    EditorVariant variant_;
    QMenuBar* menuBar_ = nullptr;
    QHash<Kind, QMenu*> kindMenus_;
    QMenu* projectMenu_ = nullptr;
    QToolBar* toolBar1_ = nullptr;
    QHBoxLayout* middle_ = nullptr;
    QWidget* sidePanel_ = nullptr;
    QScrollArea* sideScroll_ = nullptr;
    ProjectStore store_;
    std::optional<ProjectSettings> project_;
    qint64 lastKod_ = 0;  // the project open when the window last closed
    Plan plan_;
    QString selected_;
    bool blinkOn_ = false;
    QHash<QString, TShapeItem*> items_;
    QHash<QString, QAction*> menu_;
    QHash<QString, QToolButton*> buttons_;
    QHash<Kind, QMenu*> popups_;
    QGraphicsScene* scene_;
    QGraphicsItem* grid_ = nullptr;
    QGraphicsPixmapItem* topRuler_ = nullptr;
    QGraphicsPixmapItem* leftRuler_ = nullptr;
    QGraphicsRectItem* dragFrame_ = nullptr;
    bool dragging_ = false;
    QPoint dragStart_, dragLast_;
    QRect dragRect_;
    SpeedEntry speed_;

    TProjForm* projForm_ = nullptr;
    TOpenForm* openForm_ = nullptr;
    TRegionFm* regionForm_ = nullptr;
    QHash<Kind, TElementDlg*> elementForms_;
    TMessageF* messageForm_ = nullptr;
    TSdvigFrm* sdvigForm_ = nullptr;
    TVertEqFm* vertEqForm_ = nullptr;
    TInsVertF* insVertForm_ = nullptr;
    TViewModelF* viewModelForm_ = nullptr;
};

// The one constructor of the run.
TCreateZUF* CreateZUF();
// What a grid form does from its button "Модель...": the constructor in the mode, modally;
// the nine results after OK, nothing after Cancel.
std::optional<ModelTexts> ShowCreateZU(const QString& mode);

}  // namespace zu
