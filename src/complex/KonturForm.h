#pragma once
// What the contour forms described by their area share on top of the skeleton: the picture
// page, the inputs grid with the area (KonturArea), ρэ, the result with its button, the
// calculation order in Memo1 and its viewer. The two-layer contour (TKontur2F) and the
// contour in soil of varying resistivity (TKonturEiF) derive from it.
#include "CalcForm.h"
#include "KonturArea.h"

#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

class TKonturForm : public TCalcForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QLabel* Image1;
    QGridLayout* Inputs;  // the form's rows, then the area's, then the results'
    KonturArea* area = nullptr;
    QLineEdit *EditA = nullptr, *EditB = nullptr, *EditS = nullptr;
    QLineEdit* EditPekv = nullptr;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton* btnScore;
    QPlainTextEdit* Memo1;

    // Writes the calculation order into Memo1 and MemoParamList.
    virtual void WriteCalculationOrder() = 0;
    bool ButtonFrame1btnMemoClick() override;

    // The formulas of the equivalent hemisphere that two forms draw alike: r0 = 0,307·S^1/2
    // (one line of `probe` high) and R = ρЭ/(2·П·r0).
    static void DrawHemisphereR0(draw::Bitmap& bm, const QString& probe);
    static void DrawHemisphereR(draw::Bitmap& bm);
    // Binds the form and its formula drawers under its class name.
    using Drawer = void (*)(draw::Bitmap&);
    static void bindFormAndDrawers(const QString& className, QWidget* (*factory)(),
                                   const std::vector<std::pair<const char*, Drawer>>& drawers);

protected:
    explicit TKonturForm(QWidget* parent = nullptr);
    // The hemisphere's lines of the calculation order and of the reports: r0 from EditS, and
    // R = ρэ/(2·П·r0) typed or as two pictures; `tight` writes the numbers' line without the
    // blank before its slash.
    void orderRadius(KonturOrder& o, const QString& r0) const;
    void orderHemisphereR(KonturOrder& o, const QString& pe, const QString& r0, const QString& r) const;
    void reportRadius(ReportWriter& word, const QString& r0, bool blankAfter) const;
    static void reportHemisphereR(ReportWriter& word, bool pictures, const QString& pe, const QString& r0, const QString& r,
                                  bool tight);
    // The area's rows after the form's own; `onChanged` runs after each change of the area.
    void addArea();
    // A read-only result row of the inputs grid.
    QLineEdit* addResultRow(const QString& name, const QString& labelName, const QString& label);
    // Where the calculation order stands: below both columns; below both, and under the shorter
    // column on a screen too short for all; under the shorter column always (columns of unlike
    // height: the band the shorter leaves goes to the order).
    enum class OrderPlace { Below, BesideWhenShort, Beside };
    // The layout: the pages on the left, `soil` and the inputs in the middle, the order as `order`.
    void layOut(QWidget* soil, OrderPlace order = OrderPlace::BesideWhenShort);
    void ClearResultExtra() override;
    // Runs after every change of the area: ρэ on screen, the automatic step, the buttons.
    virtual void AreaChanged() = 0;
    QWidget* inputsBox_;
};
