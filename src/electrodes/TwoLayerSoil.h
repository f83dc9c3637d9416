#pragma once
// The two soil layers of a calculation form: the upper layer of thickness H over the lower
// one, each soil frame on its own page of PageControl2. A form with or without a
// construction frame creates it, lays out PageControl2 and declares the parts it uses, in
// the order of its own checks, stored fields and fitted rows.
#include "ParamFit.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QTabWidget;
class QWidget;
class ReportWriter;
class TCalcForm;
class TFrameP;
class TfrmEU;

// Two soil frames, each on its own page of a tab widget, with what the forms do alike with
// both: the skeleton's soil frames, their stored fields and fitted rows, the soils table on
// the page in front. The derived pieces keep their own words and checks.
class TwoSoilPages : public QObject {
    Q_OBJECT
public:
    struct Pages {
        QString control;             // object name of the tab widget
        QString first, second;       // captions of the pages
        QString firstKey, secondKey; // soil keys of params.db
    };
    // `first` is an existing frame named pFrame to put on the first page; null makes one.
    // With `takeFirstPlace` the tab widget takes that frame's place in the form's layout.
    TwoSoilPages(TCalcForm* form, TFrameP* first, const Pages& pages, bool takeFirstPlace);

    QWidget *TabSheet3, *TabSheet4;
    TFrameP *pFrame, *pFrame1;

    // Runs on every change of either frame's ρ0 or Кп, after the frame has recomputed its ρ
    // and before the skeleton's automatic step. Set it before the form is shown.
    std::function<void(TFrameP* frame, bool coefficient)> onValueChanged;

    // Both frames to the skeleton and their soil, ρ0 and Кп to the fields btnScore needs.
    void declare();
    // The stored soils: Grunt, P, KP of the first frame and Construct, D1, T of the second.
    void addStored();
    // Positions the soils table on the soil of the page in front (for the soils dialog).
    void locateShownSoil() const;
    // The resistivity label of a soil in the scheme (EditRo or EditRo0 by GraphicGruntRoUdel).
    static QString schemeLabel(const TFrameP* frame);

protected:
    // The words of one frame's two fitted rows: the row names, the sweep columns, and what
    // the columns' legends say the resistivity and the coefficient are of.
    struct FitWords {
        QString roName, kName, roColumn, kColumn, roOf, kOf;
    };
    // The four fitted rows (ρ0 and Кп of each frame), their popups and fitting-range fields.
    void addSoilFitParams(const FitWords& first, const FitWords& second);
    // ρ0, Кп and ρ of a frame as numbers, and back as shortest texts.
    static void readFrame(const TFrameP* frame, double& ro0, double& k, double& ro);
    static void writeFrame(TFrameP* frame, double ro0, double k, double ro);
    // "- <item>: <soil><after>; удельное сопротивление ρ<sub> = ρ0 Ом м" and, with Кп other
    // than "1", the corrected value with `correctedSub`; `last` ends the line with a full stop.
    static void writeSoilLine(ReportWriter& word, const TFrameP* frame, const QString& item, const QString& after,
                              const QString& sub, const QString& correctedSub, bool last);

    TCalcForm* form_;
    QTabWidget* pages_;
    Pages words_;
};

class TwoLayerSoil : public TwoSoilPages {
    Q_OBJECT
public:
    // `upper` is an existing frame named pFrame to put on the first page (the rod base's);
    // null makes one. The lower frame is always made here.
    explicit TwoLayerSoil(TCalcForm* form, TFrameP* upper = nullptr);

    QTabWidget* PageControl2;

    // The six checks: Кп, soil, ρ0 of the upper layer, then of the lower one.
    void addChecks();
    // ρ0 of each layer within the range of its soil, the upper one first.
    void addRangeChecks();
    // Their six caption and field pairs of the load dialog.
    static QStringList historyPairs();
    // The same with the lower layer in the fields Grunt1, P1 and KP1 (forms whose Construct,
    // D1 and T hold other inputs).
    static QStringList historyPairsOwnFields();

    // The four fitted rows (ρ0 and Кп of each layer), their popups and fitting-range fields.
    void addFitParams();
    // The row of H after them: its direction follows ρ1 ≥ ρ2; the sweep names it with the
    // ratio. Limits may be empty.
    void addThicknessParam(QLineEdit* editH, const QString& minimum, const QString& maximum,
                           const QString& step = QStringLiteral("1"));
    // The check before a calculation that H lies within [minimum, maximum] ("1 .. 5 м").
    void addThicknessRangeCheck(QLineEdit* editH, double minimum, double maximum);
    static QString thicknessName() { return QStringLiteral("Толщина (мощность) верхнего слоя земли, м"); }
    // ρ1 ≥ ρ2 by the texts of the frames' EditRo.
    bool upperNotBetter() const;
    // " (p1>=p2)" or " (p1<p2)", and the name of H with it in the sweeps and the
    // fitting-range dialog.
    QString ratioSuffix() const;
    QString thicknessSweepName() const;

    // Working values of fitting: what the soil rows set, the rest follows in ComputeR.
    struct Values {
        double ro01 = 0, k1 = 0, ro1 = 0, ro02 = 0, k2 = 0, ro2 = 0;
    };
    Values values() const;
    // Sets the value of a soil row; false for another name.
    static bool setValue(Values& v, const QString& name, double value);
    // ρ0, Кп and ρ of the upper, then of the lower layer, as shortest texts.
    void writeBack(const Values& v) const;
    // The same from ρ0 and Кп of each layer, ρ = ρ0·Кп rounded as the frames round it.
    void writeBack(double ro01, double k1, double ro02, double k2) const;

    // ρ1/ρ2 rounded to 2 decimals (or `decimals`) as the shortest text, from the frames' EditRo;
    // empty unless both are positive numbers.
    QString ratioText(int decimals = 2) const;
    // Sets a soil row's value of fitting and recomputes ρ1, ρ2 and ρ1/ρ2 (3 decimals) from it;
    // false for another name.
    static bool setValueWithRatio(Values& v, const QString& name, double value, double& ratio);
    // The soils reference for the layer in front, then the automatic step of the form.
    void soilsDialog() const;
    // The installation's resistivity from the layer params.db SinhrSloy chooses.
    void sync(TfrmEU* eu, bool linked, bool shown) const;
    // Rтреб, and ρ0 or Кп of either layer while the construction list is restricted.
    bool fitPreconditions(QWidget* rtreb, bool allSizes) const;

    // "Грунт в месте расположения заземляющего устройства:" with both layers and H; no break after.
    void writeSoilParagraph(ReportWriter& word, const QString& h) const;
    // "Отношение удельных сопротивлений ...: ρ1 / ρ2 = <ρ1> / <ρ2> = <ratio>."
    void writeRatioSentence(ReportWriter& word, const QString& ratio) const;
    // The table's coefficient A, then R = A·ρ2 centred, typed and with the numbers.
    void writeCoefficientR(ReportWriter& word, const QString& a, const QString& r) const;
    // "\rОтношение удельных сопротивлений верхнего и нижнего слоев грунта:\r" and
    // "ρ1 / ρ2 = <ρ1> / <ρ2> = <ratio>.\r" on its own line.
    void writeRatioParagraph(ReportWriter& word, const QString& ratio) const;
    // "Коэффициент A:" and A = F(L; ρ1/ρ2; H; То) centred, typed and with the numbers.
    void writeTableA(ReportWriter& word, const QString& l, const QString& ratio, const QString& h, const QString& to,
                     const QString& a) const;
    // R = (A*ρ2) / (N*Ки) centred, typed or as two formula pictures; the alignment is left
    // centred.
    void writeAOverNK(ReportWriter& word, bool pictures, const QString& a, const QString& n, const QString& k,
                      const QString& r) const;
};
