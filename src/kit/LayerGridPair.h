#pragma once
// The two mirrored layer grids of the forms whose vertical elements and horizontal conductor
// stand in the same multi-layer soil with their own seasonal coefficients: one page per grid
// (StringGrid_v, StringGrid_g) over TLayerGrid, one toolbar that edits both through the
// two-coefficient layer dialog (TPGVForm), so both always hold the same layers, thicknesses and
// current row and differ only in Кпi, ρi, Li and the link mark. A reduction's thickening of the
// last layer is copied into the other grid. The pair also says which grid and which model value
// feed the installation frame (the link marks and SyncInstallation), and which grid the popup
// was opened on.
#include "LayerGrid.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TfrmEU;
class TfrmSech;
namespace draw {
struct LayerGrid;
}

class TLayerGridPair : public QWidget {
    Q_OBJECT
public:
    enum Side { V = 0, G = 1 };
    // Page captions and the words that name each element in hints ("для железобетонных стоек").
    struct Texts {
        QString pageV, pageG;
        QString forV, forG;
    };
    explicit TLayerGridPair(QWidget* parent, const Texts& texts);

    TLayerGrid* grid(Side side) const { return side == V ? LayerGrid_v : LayerGrid_g; }
    layers::LayerRows rows(Side side) const { return grid(side)->rows(); }
    // A grid's layers as the scheme drawings read them, under a header row.
    draw::LayerGrid drawingGrid(Side side) const;
    // Fills both grids (load, paste); an empty set leaves one empty row.
    void setRows(const layers::LayerRows& v, const layers::LayerRows& g);
    bool hasLayers() const { return LayerGrid_v->hasLayers(); }
    int currentRow() const { return LayerGrid_v->currentRow(); }
    void setCurrentRow(int row);
    // The grid on the active page.
    Side activeSide() const;
    // The grid that has the keyboard focus, if any.
    std::optional<Side> focusedSide() const;

    // A reduction's results into its grid (Li, the status line, the minima of the conductor's
    // grid) and the total into EditSH; a thickened last layer is written into both grids.
    void showModel(Side side, const layers::Model& m);
    // The last layer's thickness equal in both grids, the larger one kept.
    void equaliseLastThickness();

    // Which grid feeds the installation's resistivity (SinhrNSloy2SloyZazem: 0 the vertical
    // elements', else the conductor's).
    static Side syncSide();
    // The model value that stands in when that grid has no linked layer: ρ1э when
    // SinhrNSloy2SloyGrunt is not 0, else ρэ. None while a layer is linked.
    struct LinkMark {
        Side side = V;
        bool upper = false;  // ρ1э; false: ρэ
    };
    std::optional<LinkMark> linkMark() const;
    // The star of linkMark on its side's ρ1э or ρэ mark; the other marks cleared.
    void ShowLinkMarks(QLabel* upperV, QLabel* wholeV, QLabel* upperG, QLabel* wholeG) const;
    // The installation frame's ρ from the linked layer of the chosen grid (ρi or ρ0i by
    // SinhrUdel) or from the model value of linkMark (`pe1` and `pe` of each side), with its hint,
    // then Rдоп and Rтреб again.
    void SyncInstallation(TfrmEU* eu, bool linked, bool shown, const QString (&pe1)[2], const QString (&pe)[2]) const;
    // The same from the model fields of both sides (ρ1э and ρэ of the vertical elements, then of
    // the conductor); linked while `linkRo` is down, shown while the frame shows.
    void SyncInstallationFrom(TfrmEU* eu, bool linkRo, QLineEdit* pe1V, QLineEdit* peV, QLineEdit* pe1G,
                              QLineEdit* peG) const;

    void UpdateButtons();
    // The vertical grid shows its minima too (EditRoMin0_v ...), for vertical elements that
    // choose their construction by them.
    void ShowMinimaV();
    // Binds a construction frame to the minimum resistivity of `side`'s grid (the design one
    // when KorGrunt is not 0, else the measured one) and puts the star beside the one it follows.
    void InitSectionAdvice(Side side, TfrmSech* frame, const QString& kind) const;

    // The layer dialog: the vertical and the conductor's row of a new layer on OK. The default
    // shows TPGVForm.
    std::function<std::optional<std::pair<layers::LayerRow, layers::LayerRow>>()> layerDialog;
    // Add and Insert open the dialog on its defaults (coefficients "1"); false keeps the values
    // the last Edit preset.
    bool newLayerOnDefaults = true;
    // Runs after every toolbar action that changed or may change the grids.
    std::function<void(LayerAction)> afterAction;

    void btnAddClick();
    void btnEditClick();
    void btnInsertClick();
    void btnDeleteClick();
    void btnUpClick();
    void btnDownClick();
    void btnLinkClick();
    void btnIncHClick();

    QToolButton *btnAdd, *btnEdit, *btnInsert, *btnDelete, *btnLink, *btnIncH, *btnUp, *btnDown;
    QTabWidget* PageControl_VG;
    TLayerGrid *LayerGrid_v, *LayerGrid_g;
    QTableWidget *StringGrid_v, *StringGrid_g;
    QLineEdit* EditSH;

signals:
    void currentLayerChanged();

private:
    std::optional<std::pair<layers::LayerRow, layers::LayerRow>> showDialog(bool edit);
    // Runs `act` on the vertical grid with `v` as its dialog's answer, then on the conductor's.
    void onBoth(const std::function<void(TLayerGrid*)>& act, const layers::LayerRow& v = {},
                const layers::LayerRow& g = {});
    void finish(LayerAction action);
    Texts texts_;
    bool syncing_ = false;
};
