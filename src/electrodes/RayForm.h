#pragma once
// What the forms of a ray electrode in homogeneous soil share on top of the rod base: the
// rays' length l (held to the form's bounds by its spin buttons), their depth T with the live
// bounds l > 4T and the link between them, the count of rays (a count field or the layout's
// read-only count), the coefficient row beside the result, the checks that every ray form
// makes first, the fitted parameters and a bill of materials of N rays.
#include "DlgCommon.h"
#include "RayStar.h"
#include "RodForm.h"
#include "VertNForm.h"

#include <optional>

class DbGrid;
class DbNavigator;
class DbTable;
class QTabWidget;
class TCountEdit;

class TRayForm : public TRodForm {
    Q_OBJECT
public:
    QLabel* Label3 = nullptr;
    QLineEdit* EditGlub = nullptr;  // none at the surface
    QList<TSpinButton*> depthSpins;
    QLabel *lblRangeL = nullptr, *lblRangeT = nullptr;
    QLabel* lblN = nullptr;
    TCountEdit* SpinN = nullptr;  // the typed count
    QLineEdit* EditN = nullptr;   // the layout's count (read-only)
    QLabel* lblKI = nullptr;
    QLineEdit* EditKI = nullptr;  // k, or N(n) at the surface
    // The pages "Условия" and the coefficient table's, in place of the picture (none without).
    QTabWidget* PageControl1 = nullptr;
    DbGrid* DBGrid1 = nullptr;
    DbNavigator* DBNavigator1 = nullptr;

    void UpdateLengthRange();
    void UpdateDepthRange();
    // The link after a typed length or depth (btnLinkParam down, the edit focused).
    void EditDlinaChange();
    void EditGlubChange();
    void ButtonFrame1btnLinkParamClick() override;
    // N rays of length l of the construction.
    void ButtonFrame1btnSpecifikationClick() override;

    double depth() const;
    int rayCount() const;

    // The three views of the scheme; the button shows them in the viewer.
    virtual draw::StarViews DrawSchemeViews(int scale) = 0;
    draw::Bitmap DrawScheme(int scale) override { return DrawSchemeViews(scale).main; }
    void ButtonFrame1btnViewSchemaClick() override;
    // The methods reference's pictures of a buried star: R1 of one ray ("R1 = ρ/(2πl)·Ln(l²/(T·D))"
    // with the length's letter) and R = R1/(N·Ки).
    // `equivalent`: ρэ of multi-layer soil in place of ρ.
    static void DrawRayFormulaR1(draw::Bitmap& bm, const QString& length, bool equivalent = false);
    static void DrawRayFormulaR(draw::Bitmap& bm);

protected:
    struct Spin {
        QString name;
        double step;
    };
    struct RayTexts {
        QList<Spin> depthSpins;            // empty: the rays lie on the surface
        QString lengthRange, depthRange;   // the fixed range labels (empty: none)
        bool countEdit = true;             // SpinN, else the read-only EditN
        int nMin = 2, nMax = 6, nDefault = 3;
        QString countCaption = QStringLiteral("N - количество лучей, шт.:");
        QString countRange = QStringLiteral("(2 .. 6)");
        QString coefName = QStringLiteral("EditKI"), coefCaption = QStringLiteral("k - коэффициент использования:");
    };
    TRayForm(const Texts& texts, const RayTexts& rays, QWidget* parent = nullptr);
    // The rod texts of a ray form: a horizontal electrode whose fitted length is the ray's, with
    // the spin buttons of l (btnL1, btnL01, btnL001 unless given).
    static Texts rayTexts(Texts t,
                          const std::array<Texts::Spin, 3>& lengthSpins = {
                              Texts::Spin{QStringLiteral("btnL1"), 1}, Texts::Spin{QStringLiteral("btnL01"), 0.1},
                              Texts::Spin{QStringLiteral("btnL001"), 0.01}})
    {
        t.kind = QStringLiteral("горизонтальный");
        t.length.name = QStringLiteral("Длина луча, м");
        t.lengthSpins = lengthSpins;
        return t;
    }

    // The bounds the length's spin buttons keep (false: none but a positive length).
    virtual bool lengthBounds(double& min, double& max) const = 0;
    virtual bool depthBounds(double& min, double& max) const = 0;
    // The depth the checks of l > 4T read (the depth as typed; a form may take it rounded).
    virtual double checkedDepth(double t) const { return t; }

    // The checks of every ray form, in order: soil, construction, l, T, the count filled,
    // the ρ0 range and D < l (then l > 4T for buried rays).
    void addRayChecks();
    // The picture and the conditions move to the page "Условия" beside the page of the
    // coefficient table, shown and edited in the grid.
    void addTablePage(const QString& picture, const TablePagesTexts& texts, DbTable* (*table)(),
                      const QVector<dlg::Column>& columns);
    // The stored depth, count, fitted parameters and the rod base's end. `countField` is the
    // hist1.db field of the count (none for the layout's count).
    void finishRays(const QString& countField, const FitOffer& lengthOffer, const std::optional<FitOffer>& countOffer);

    void ActivateFields() override;
    void ClearResultExtra() override;

    // Fitting: the working copies of the inputs and the one linked depth of a length sweep.
    double fitT_ = 0, fitN_ = 0, fitCoef_ = 0;
    bool sweepLinked_ = false;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    void writeBackInputs() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

    // The report of a buried star after the installation: soil, rays ("<device> с длиной луча
    // l = ..."), construction, depth, count, coefficient and R as text or pictures; `spaced`
    // writes the formula with the blanks of the layouts' method.
    void writeBuriedReport(ReportWriter& word, bool pictures, const std::function<void()>& advance, const QString& device,
                           bool spaced);
    // The ground of a view of homogeneous soil (2: the plan, from its top edge).
    std::function<void(draw::Bitmap&, int)> homogeneousGround() const;

private:
    DbTable* (*table_)() = nullptr;
    void stepLength(TSpinButton* sender, double step, bool up);
    void stepDepth(TSpinButton* sender, double step, bool up);
};

// The similar calculations of a ray electrode, all but the form `ownClass`.
void AddRaySiblings(TCalcForm& form, const QString& ownClass);
// The book of the multi-ray methods and of the layouts.
QString RayGuideBook();
