#pragma once
// The contour dialog: a rectangle by its corner and sizes, or a rectilinear polygon by its
// corner table or by a start point and a table of side directions and lengths; the contour is
// drawn over the plan and tested before it is handed back.
#include "ContourTables.h"
#include "ZuDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class QToolButton;
class TRadioGroup;

namespace zu {

class TRegionFm : public TZuDialog {
    Q_OBJECT
public:
    explicit TRegionFm(QWidget* parent = nullptr);

    // Set by the caller before every showing: the contour type applied on showing.
    int RegionForma = 0;
    void setPlan(int scale, double snap, const PlanPainting& plan, const QImage& top, const QImage& left);
    // Both tables to one empty row, the start point emptied.
    void clearTables();
    void setVertexRows(const TableRows& rows);
    TableRows vertexRows() const;
    TableRows sideRows() const;
    void setSideRows(const TableRows& rows);
    bool polygon() const;
    bool CloseQuery() override;

    bool TestVertexTable();
    bool TestSideTable();
    void DrawContour();
    void ClearContourLayer();
    void btnPreviewClick();
    void applyForma();
    void ShowHelpText();

    TRadioGroup* rdgForma;
    TRadioGroup* rdgRejim;
    QLineEdit *EditX, *EditY, *EditL, *EditS, *EditXb, *EditYb, *EditScale, *EditShagPriv, *EditMouseX, *EditMouseY;
    QTabWidget* PageUgol;
    QTableWidget* StringGrid1;
    QTableWidget* StringGrid2;
    QToolButton* btnAutoDraw;
    QPlainTextEdit* MemoHelp;
    TPlanPreview* preview_;

    // Marking on the plan: corners added by clicks, dragged, inserted and deleted.
    bool marking() const;
    void addCorner(QPoint planPx);
    void moveCorner(int row, QPoint from, QPoint to);
    void insertCorner(int row, bool after);
    void deleteCorner(int row);
    // The corner row whose marker lies under the plan pixel, or -1.
    int cornerAt(QPoint planPx) const;
    // The hover hint of a corner marker.
    QString cornerHint(int row) const;
    // Dragging a marker: a dotted frame follows the pointer, the release moves the corner.
    void startDrag(int row, QPoint planPx);
    void dragTo(QPoint planPx);
    void endDrag(QPoint planPx);
    void showPointer(QPoint planPx);

protected:
    void showEvent(QShowEvent* e) override;
    // The form the dialog opens on travels with its fields.
    void keepValues(QVariantHash& values) const override;
    void recallValues(const QVariantHash& values) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void rejimClick();
    void verticesToMarking();
    void sidesToMarking();
    void cornersChanged();
    double snapped(int pixels) const;
    int dragRow_ = -1;
    QPoint dragFrom_;
    PlanPainting dragBase_;
    void rowCommand(const QString& name);
    void pageChanged(int page);
    void autoDraw();
    QWidget* rectPanel_;
    QWidget* polyPanel_;
    int scale_ = 500;
    double snap_ = 1;
    int page_ = 0;
};

}  // namespace zu
