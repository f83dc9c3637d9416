#pragma once
// The potentials window: the potential that one grounding electrode raises in the ground,
// at a point, as equipotential curves on a plan of the zone, along a line and as two colour
// maps. A calculation form writes its electrode's type text and inputs into the read-only
// fields, arranges the rows with one of the three layout operations and shows it modally.
#include "KartaLevels.h"
#include "PictureTexts.h"
#include "PotentialCalc.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPainter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class LineChart;

// Sides of the rectangular contour along x and y, written by the contour's form.
extern double KonturA;
extern double KonturB;
// The stop request of the window's long loops: set by "Стоп", cleared by each loop.
extern bool PotentialBreak;

// An image that reports the pointer over it.
class KartaImage : public QLabel {
    Q_OBJECT
public:
    explicit KartaImage(QWidget* parent = nullptr);
signals:
    void pointerMoved(QPoint pos);
    void clicked(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The view of a plan or a map: it asks for the room that shows its picture whole.
class KartaView : public QScrollArea {
public:
    explicit KartaView(QWidget* parent = nullptr);
    void setPictureSize(const QSize& size);
    QSize pictureSize() const { return picture_; }
    QSize sizeHint() const override;

private:
    QSize picture_;
};

class TKartaFrm : public QDialog {
    Q_OBJECT
public:
    explicit TKartaFrm(QWidget* parent = nullptr);

    // The three arrangements of the description rows.
    void SetHomogeneousInputs(bool lRow, bool toRow, bool zRow);
    void SetTwoLayerInputs(bool lRow, bool toRow, bool zRow);
    void SetTwoLayerDeviceInputs(bool lRow, bool toRow, bool zRow);

    // The potential at a point from the window's inputs; nullopt (after one message when
    // `report`) when the inputs cannot be evaluated.
    std::optional<double> PotentialAt(double x, double y, double z, bool report = false);

    // Handlers, public so that forms and tests can drive them.
    void EditIz_Change();
    void btnScorePntClick();
    void btnScoreKrivClick();
    void btnScoreKartaClick();
    void btnLevelClick();
    void btnDiagClick();
    void btnStopClick() { PotentialBreak = true; }
    void BuildColourLegend();
    void ClearMap();
    void ClearDiagram();
    void DrawEmptyPlan();
    // "Ширина ячейки, м" and "Высота ячейки, м": the cell the map will take, or nothing while
    // the zone or a count is no valid number.
    void ShowCellSize();
    // Whether the electrode has equipotential curves (a device of several has none).
    bool HasCurves() const;
    void Image1MouseMove(QPoint pos);
    void Image1Click(QPoint pos);
    void Image2MouseMove(QPoint pos);

    bool loopRunning() const { return running_; }
    const std::vector<karta::ColourLevel>& colourLevels() const { return levels_; }
    const QImage& planImage() const { return plan_; }
    const QImage& mapImage() const { return map_; }
    // Where the texts of the plan and of the map were written, in the picture's pixels.
    const std::vector<QRect>& planTexts() const { return planTexts_; }
    const std::vector<QRect>& mapTexts() const { return mapTexts_; }
    // The values the cell map wrote into its cells, each whole on one line.
    const QStringList& cellLabels() const { return cellLabels_; }
    QString mapNote() const { return lblMapNote->isHidden() ? QString() : lblMapNote->text(); }
    QString planNote() const { return lblPlanNote->isHidden() ? QString() : lblPlanNote->text(); }

    // The settings dialog is the application's; it sets this opener at start.
    static void setSettingsOpener(std::function<void(QWidget*)> opener);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void reject() override;

private:
    void buildUi();
    QWidget* buildElectrodeTab();
    QWidget* buildPlanTab();
    QWidget* buildMapTab();
    QWidget* buildDiagramTab();
    void FormActivate();
    void setRow(QLabel* label, QLineEdit* edit, bool enabled, const QString& caption = {}, const QString& hint = {});

    // The electrode's inputs as numbers and its formula; an error text when one is not a number.
    bool readInputs(pot::Inputs& in, QString& error) const;
    pot::Formula formula() const;
    // Reads and checks the inputs once for a run; shows the one message and returns false.
    bool prepareRun(pot::Inputs& in, bool needUz, double* uz = nullptr);
    // The cell and level maps: the zone, z and Uз read and checked, the formula, the map's
    // scale and an image size that fits; false after the one message.
    struct MapRun {
        double A = 0, B = 0, z = 0, uz = 0;
        pot::Inputs in;
        pot::Formula f{};
        int n = 0;
    };
    bool prepareMapRun(MapRun& run);

    // Writes a cell's value whole on one line in its room, in the first of the fonts that fits.
    bool writeCellLabel(QPainter& p, karta::PictureTexts& texts, const std::vector<QFont>& fonts, const QString& text,
                        const QRect& room);

    int planScale() const;
    int mapScale() const;
    // Whether the zone's picture at the scale can be drawn: refused with the reason (too large
    // for a bitmap, or a side under a pixel) otherwise.
    bool zoneFits(double A, double B, int scale);
    QImage newPlanBitmap(int scale, double A, double B);
    void DrawCoordinateGrid(QImage& bm, int scale, karta::PictureTexts& texts);
    // Returns the outlines of the shapes drawn.
    std::vector<QRect> DrawElectrodeOnPlan(QImage& bm, int scale, bool solidBrush, const pot::Inputs& in);
    // A picture drawn from the inputs that one changed no longer stands: the curves give way to
    // the empty plan, a map and the diagram are cleared.
    void ClearCurves();
    void ClearCellMap();
    void ClearPictures();
    // The pane's caption says the depth (depthText) of the curves or the map drawn.
    void showPlan(const QImage& plan, const karta::PictureTexts& texts, bool curves, const QString& depth = {});
    void showMap(const QImage& map, const karta::PictureTexts& texts, bool cells, const QString& depth);
    // "на глубине Z = 5 м" for the depth the pictures are drawn at, or nothing at the surface.
    QString depthText(double z) const;
    // The size of a picture of the zone at the scale, where one can be drawn; pictureSize() is
    // that of the empty picture otherwise.
    std::optional<QSize> zonePixels(int scale) const;
    QSize pictureSize(int scale) const;
    // The window grows, as far as the screen has room, until its views show their pictures
    // whole, and the panes share the height by what their pictures need.
    bool growForPictures();  // true when it grew
    void takeRoomForPictures();
    void planSettled();  // the plan takes its room where its size changed
    void sharePanes();
    int paneNeed(int pane) const;  // the height that shows its picture whole

    // The long loops: lock the commands, count progress, let events run, watch the break flag.
    void beginLoop(int maximum);
    bool stepLoop(int done);  // `done` steps behind; false when the loop must stop
    void endLoop();

    // The current and the zone as the window last took them: an opening puts back one it refused
    // since, so that it never begins with a message about what the user typed in an earlier one.
    bool ownInputTaken(const QLineEdit* edit) const;
    void putBackRefusedInputs();
    std::vector<std::pair<QLineEdit*, QString>> taken_;

    std::vector<karta::ColourLevel> levels_;
    QImage plan_, map_;
    std::vector<QRect> planTexts_, mapTexts_;
    QStringList cellLabels_;
    bool planHasCurves_ = false;
    enum class MapShown { None, Cells, Levels } mapShown_ = MapShown::None;
    bool running_ = false;
    bool closeAfterLoop_ = false;
    bool panesMoved_ = false;  // moved by the user: the panes keep the share given them  // closed while a loop ran: the window closes as it ends
    qint64 lastPump_ = 0;
    std::vector<QWidget*> locked_;  // disabled while a loop runs
    std::vector<bool> lockedState_;

public:
    // Components, named as the window's components.
    // The electrode's type, wrapped to read whole in the tab's width.
    QLabel* EditTipZaz;
    QLineEdit *EditRo_, *EditRo2_, *EditH_, *EditL_, *EditD_, *EditTo_, *EditN_, *EditS_,
        *EditRazm_, *EditLg_, *EditDg_, *EditRz_, *EditFz_, *EditIz_;
    QLabel *lblRo, *lblRo2, *lblH, *lblL, *lblD, *lblTo, *lblN, *lblS, *lblRazm, *lblLg, *lblDg, *lblZ0;
    QLineEdit *EditX0, *EditY0, *EditZ0, *EditF;
    QPushButton* btnScorePnt;
    QComboBox *cmbPlanScale, *cmbTochKoord, *cmbToch, *cmbKartaScale, *cmbDiagParam, *cmbU;
    QLineEdit *EditA_, *EditB_, *EditShag, *EditDiamKoord, *EditDiamShag, *EditShir, *EditVus;
    QRadioButton *rdgScore0, *rdgScore1, *rdgScore2;
    QPushButton *btnScoreKriv, *btnScoreKarta, *btnLevel, *btnDiag, *btnStop, *btnClose, *btnHelp, *btnParam;
    QSpinBox *SpinCol, *SpinRow;
    QCheckBox *chkScoreKartaPoint, *chkMapLabel, *chkMapGrid, *chkMapKontur;
    QProgressBar* ProgressBar1;
    KartaImage *Image1, *Image2;
    KartaView *ScrollBox1, *ScrollBox2;
    QSplitter* SplitterHoriz;
    QLabel* lblColorU;
    QLabel* lblMapNote;  // under the map: values the cells could not take
    QLabel* lblPlanNote;  // under the curves' button: curves whose labels had no room
    // The panes of the plan and of the map, and the diagram's caption: each names the depth of
    // what it shows when that is not the surface.
    QGroupBox *pnlPlan, *pnlMap;
    QLabel* lblDiag;
    QWidget* Legend;
    QTabWidget* PageControl1;
    LineChart* Chart1;

private:
    std::vector<QWidget*> zRow_;  // EditZ0 and its spin buttons
};
