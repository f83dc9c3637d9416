#pragma once
// The soil-layer grid of the multi-layer forms: the layers from the surface down, one row each
// (soil, ρ0i, Кпi, ρi, Hi, Li, link mark), the toolbar that adds, edits, inserts, deletes,
// moves, links and thickens them through the one-layer dialog, and the summary fields. After
// every action the form's callback runs (the reduction, the calculation, the marks).
#include "LayerModel.h"
#include "ParamFit.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolButton;
class TfrmEU;

enum class LayerAction { Add, Edit, Insert, Delete, Up, Down, Link, IncH };

class TfrmSech;

class TLayerGrid : public QWidget {
    Q_OBJECT
public:
    // Model: total thickness, both minima with their marks and the status line beside the
    // grid; Thickness: the total thickness only (the form shows the rest itself).
    enum class Summary { Model, Thickness };
    explicit TLayerGrid(QWidget* parent = nullptr, Summary summary = Summary::Model,
                        const QString& name = QStringLiteral("LayerGrid"));

    // Rows 1..n of the grid; an empty grid is one row of empty cells.
    layers::LayerRows rows() const;
    // Fills the grid (no rows: one empty row); the current row stays where it can.
    void setRows(const layers::LayerRows& rows);
    int rowCount() const;
    int layerCount() const;
    bool hasLayers() const;
    // hasLayers(), else (with `show`) "Заполните таблицу параметров слоев грунта.".
    bool checkFilled(bool show) const;
    // Every layer's Кпi above 0 (a stored layer may hold 0 beside the ρ of a former Кп), else
    // (with `show`) the message naming the layer, its cell made current and its page shown.
    bool checkCoefficients(bool show) const;
    // The soils reference, opened on the current layer's soil when there is one.
    void showSoilsOnCurrentLayer() const;
    layers::LayerRow row(int row) const;  // 1-based
    void setRow(int row, const layers::LayerRow& layer);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    int currentRow() const;  // 1-based
    void setCurrentRow(int row);
    int currentColumn() const;
    // The first row carrying the link mark, 0 when none does.
    int linkedRow() const;
    // Empties every cell of the data rows; the row count stays.
    void ClearLayerGrid();
    // Sets the construction advice of `frame` by the least resistivity of the layers and stars
    // it: the design one when the settings correct the soil or right after the materials
    // dialog (which leaves the stars as they are), else the measured one.
    void AdviseSection(TfrmSech* frame, const QString& kind, bool afterMaterials = false);
    void setColumnWidths(const QList<int>& widths);
    // A step of a form too tall for its screen: the table asks for the rows it holds, two at
    // least, where it asked for more (it scrolls through more layers); false where it did not.
    bool askRowsHeld();

    // The reduction's results: the cells Li and Hi, the total, the minima and the status line.
    void showModel(const layers::Model& m);
    // The status line in its colour (green: sufficient).
    void setStatus(const QString& text, bool sufficient);

    // Buttons that need a layer or a neighbour.
    void UpdateButtons();

    // The resistivity link of the installation frame: the linked layer's ρi (SinhrUdel) or
    // ρ0i, else `fallback` with the hint's second line `fallbackLine`.
    void SyncInstallation(TfrmEU* eu, bool linked, bool shown, const QString& fallback,
                          const QString& fallbackLine) const;
    // The same for a form with a two-layer model: without a linked layer the installation takes
    // ρ1э or ρэ as SinhrNSloy2Sloy says.
    void SyncInstallationToModel(TfrmEU* eu, bool linked, bool shown, const QString& pe1, const QString& pe) const;
    // The star beside ρ1э (`upperMark`) or ρэ (`wholeMark`) that the installation follows while no
    // layer is linked; both cleared otherwise.
    void ShowModelSyncMark(QLabel* upperMark, QLabel* wholeMark) const;

    // The one-layer dialog: soil, ρ0, Кп, ρ and H of the layer on OK. The default shows TPForm
    // (presets in Layer, set by Edit).
    std::function<std::optional<layers::LayerRow>()> layerDialog;
    // Runs after every toolbar action that changed or may change the grid.
    std::function<void(LayerAction)> afterAction;

    void btnAddClick();
    void btnEditClick();
    void btnInsertClick();
    void btnDeleteClick();
    void btnUpClick();
    void btnDownClick();
    void btnLinkClick();
    void btnIncHClick();

    QLabel* lblParamSloy;
    QToolButton *btnAdd, *btnEdit, *btnInsert, *btnDelete, *btnLink, *btnIncH, *btnUp, *btnDown;
    QTableWidget* StringGrid1;
    QLabel* lblSH;
    QLineEdit* EditSH;
    // Summary::Model only (null otherwise).
    QLabel *lblRoMin0Caption = nullptr, *lblRoMinCaption = nullptr;
    QLineEdit *EditRoMin0 = nullptr, *EditRoMin = nullptr;
    QLabel *lblRoMin0 = nullptr, *lblRoMin = nullptr, *lblPrim = nullptr;

signals:
    // The current cell changed (a click or a move): the form refreshes its buttons.
    void currentLayerChanged();

private:
    // The height of the table showing `rows` rows whole.
    int rowsHeight(int rows) const;
    // Its layers in view, up to five, before a calculation order beside takes the room (three
    // layers stood half behind a scroll bar beside an order of ten lines).
    void holdLayersInView();
    int heldBase_ = -1;  // the least height before the layers asked more
    std::optional<layers::LayerRow> showLayerDialog();
    void swapRows(int a, int b);
    void finish(LayerAction action);
};

// Fitting over the grid's cells as the multi-layer forms share it: ρ0, Кп and the thickness of
// the current layer, and the popup that sweeps them.
namespace layerfit {

const QString& ro0Param();
const QString& kParam();
const QString& hParam();
// The parameter of the grid's column (1 ρ0, 2 Кп, 4 H); empty for the others.
QString paramOfColumn(int column);
// Where its sweep range is stored: 1 the soil's steps (ρ0), 2 real ranges.
int rangeTable(const QString& param);
// Whether a sweep of `param` needs every construction and size of the section frame: all but
// Кп unless the corrected resistivity picks the sizes.
bool needsAllSizes(const QString& param);
// Sets the cell of the working layer `row` (0-based; nothing outside the rows); ρ follows ρ0·Кп.
void setCell(layers::LayerRows& rows, int row, const QString& param, double value);
// An offer that only sweeps: its range table and its column in the sweep table.
FitOffer sweepOffer(const QString& name, int table, const QString& column, const QString& legend);
// The cells' offers in a sweep; for a sweep of ρ0 also the range of the layer's soil (false,
// with a message, when the soil is not in the table).
bool addSweepOffers(FitHost& host, const QString& param, const QString& soil);
// PMin and PMax of the layer's soil as the sweep's range (false, with a message, when the soil
// is not in the table).
bool addSoilRange(FitHost& host, const QString& soil);
// The popup PopupMenu1 with "Подбор параметра" (N1) and "... с выводом данных..." (N2).
QMenu* sweepMenu(QWidget* owner, const std::function<void(bool withTable)>& sweep);
// A right click on `field` focuses it, then shows `menu` when `gate` lets it.
void attachPopup(QWidget* field, QMenu* menu, const std::function<bool(QWidget*)>& gate);

}  // namespace layerfit
