#pragma once
// The layer dialogs of multi-layer soil: one layer as a soil frame plus its thickness H;
// the second dialog with the two-coefficient frame.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TFrameP;
class TFrameP_GV;
class TSoilFrame;
class TSpinButton;

// Presets of an existing layer, set by the caller before it shows a dialog.
struct LayerPreset {
    bool edit = false;  // true: open on an existing layer; false: a new layer
    QString soil, ro0, k, h;
};
struct LayerGVPreset {
    bool edit = false;
    QString soil, ro0, kg, kv, h;
};
extern LayerPreset Layer;      // LayerEdit, LayerSoil, LayerRo0, LayerK, LayerH
extern LayerGVPreset LayerGV;  // LayerGVEdit, LayerGVSoil, LayerGVRo0, LayerGVKG, LayerGVKV, LayerGVH

// What both layer dialogs share: H with its spin buttons, the buttons and the OK checks.
class TLayerDialog : public QDialog {
    Q_OBJECT
public:
    // Made by finishLayout(), after the layer's frame.
    QLabel* lblH = nullptr;
    QLineEdit* EditH = nullptr;
    TSpinButton *SpinButton1 = nullptr, *SpinButton2 = nullptr, *SpinButton001 = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnHelp = nullptr;

    void done(int result) override;
    // The checks of closing with OK; false keeps the dialog open.
    bool FormCloseQuery();

protected:
    TLayerDialog(QWidget* parent, const QString& name, const QString& caption, int helpContext);
    void showEvent(QShowEvent* e) override;
    virtual void FormActivate() = 0;
    virtual TSoilFrame* frame() const = 0;
    virtual QList<QLineEdit*> requiredEdits() const = 0;
    // Coefficients that must be above 0 (a 0 would keep the layer's former ρ), then the design
    // resistivities they give, which must be above 0 too.
    virtual QList<QLineEdit*> positiveEdits() const = 0;
    virtual QList<QLineEdit*> productEdits() const = 0;
    // The fields and buttons below the frame, and the layout.
    void finishLayout(QWidget* frameWidget);

private:
    int helpContext_;
};

class TPForm : public TLayerDialog {
    Q_OBJECT
public:
    explicit TPForm(QWidget* parent = nullptr);
    TFrameP* pFrame1;
    void FormActivate() override;

protected:
    TSoilFrame* frame() const override;
    QList<QLineEdit*> requiredEdits() const override;
    QList<QLineEdit*> positiveEdits() const override;
    QList<QLineEdit*> productEdits() const override;
};

class TPGVForm : public TLayerDialog {
    Q_OBJECT
public:
    explicit TPGVForm(QWidget* parent = nullptr);
    TFrameP_GV* FrameP_GV1;
    void FormActivate() override;

protected:
    TSoilFrame* frame() const override;
    QList<QLineEdit*> requiredEdits() const override;
    QList<QLineEdit*> positiveEdits() const override;
    QList<QLineEdit*> productEdits() const override;
};

TPForm* PForm();
TPGVForm* PGVForm();
