#pragma once
// The main soil and the fill soil around one rod (a column of fill or a backfilled pit), each
// soil frame on its own page of PageControl1. The form creates it before declaring its
// parts and declares what it uses in the order of its own checks, stored fields and fitted
// rows. The words differ between the fill forms ("грунта-наполнителя", "насыпного грунта").
#include "TwoLayerSoil.h"

class QLabel;
class QLineEdit;
class QToolButton;
class TSpinButton;
class TfrmSech;

// The overhang rows of a fill longer than its rod, as the forms name their widgets.
struct FillOverhangFields {
    QLabel* Label8 = nullptr;
    QLineEdit* Edit_dL = nullptr;
    TSpinButton *SpinButton2 = nullptr, *SpinButton3 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* EditLa = nullptr;
};

class FillSoil : public TwoSoilPages {
    Q_OBJECT
public:
    struct Words {
        QString mainKey, fillKey;   // soil keys of params.db ("Nap_Main", "Nap_Nap")
        QString fillPage;           // caption of the fill page ("Наполнитель")
        QString fill;               // the fill in the genitive ("грунта-наполнителя")
        QString fillItem;           // the fill's line in the report ("грунт-наполнитель")
        QString adviceParam;        // params.db switch of the construction advice ("Kor_1Sloy_Nap")
        QString linkParam;          // params.db switch of the installation link ("SinhrNap")
        QString fillColumn;         // column title of the fill's ρ0 in the sweep table ("pа, Ом м")
    };
    // `main` is the rod base's pFrame; it moves onto the first page. The fill frame is made here.
    FillSoil(TCalcForm* form, TFrameP* main, const Words& words);
    // The words of a fill of another soil (the keys "Nap_Main" and "Nap_Nap").
    static Words napWords();

    // The construction lists follow a changed ρ0 (or, with KorGrunt 1, Кп) of either soil while
    // they show recommended or allowed constructions; a typed main ρ0 with automatic mode off
    // keeps the calculation line (keepsLine). `activating` tells the frames' own restoring.
    // Call after declare(); `section` may be null (no construction frame).
    void followSoilChanges(TfrmSech* section, std::function<bool()> activating);
    bool keepsLine() const { return keepLine_; }

    // The fill diameter Da in `box`: its label, the edit coloured like `like`, two spin buttons
    // (0,1 and 0,01) and "..." of a rectangular fill, declared to the form as a required input.
    struct DiameterRow {
        QLabel* lblDa;
        QLineEdit* EditDa;
        TSpinButton *SpinButton5, *SpinButton6;
        QToolButton* btnParPrNap;
    };
    DiameterRow addDiameterRow(QWidget* box, QLineEdit* like, const QString& value);
    // The overhang of a fill longer than its rod in `box`: dL (Label8, Edit_dL coloured like
    // `like`, spin buttons 0,1 and 0,01) and the read-only fill length La (Label9, EditLa).
    static void makeOverhangRows(FillOverhangFields& rows, QWidget* box, QLineEdit* like, const QString& value);
    // La = L + 2·dL into `la`, empty while L or dL is no positive number within the maximum.
    static void showFillLength(QLineEdit* l, QLineEdit* dl, QLineEdit* la);
    // The stored pairs of a rod in an overhanging fill: the soils, construction, L, depth, dL, Da.
    QStringList overhangHistoryPairs() const;

    QTabWidget* PageControl1;

    // The six checks: soil, ρ0, Кп of the main soil, then of the fill.
    void addChecks();
    // ρ0 of each soil within its range, with messages naming the soil.
    void addRangeChecks();
    QStringList historyPairs() const;

    // The four fitted rows (ρ0 and Кп of each soil), their popups and fitting-range fields.
    void addFitParams();
    // Working values of fitting.
    struct Values {
        double ro0 = 0, k = 0, ro = 0, ro0n = 0, kn = 0, ron = 0;
    };
    Values values() const;
    // Sets the value of a soil row; false for another name.
    bool setValue(Values& v, const QString& name, double value) const;
    void writeBack(const Values& v) const;

    // The construction frame's advice by the settings (the fill or the main soil).
    void applySectionAdvice(TfrmSech* section, const QString& kind = QStringLiteral("вертикальный")) const;
    // The installation's resistivity from the soil the settings link it to.
    void sync(TfrmEU* eu, bool linked, bool shown) const;

    // "Грунты в месте расположения заземляющего устройства:" with both soils; `fillSub` and
    // `correctedSub` are the subscripts of the fill's ρ and of its corrected value ("н", or
    // "Н" in the reports with drawn formulas).
    void writeSoilParagraph(ReportWriter& word, const QString& fillSub,
                            const QString& correctedSub = QStringLiteral("н")) const;

    QString mainRoName() const { return QStringLiteral("Удельное сопротивление основного грунта, Ом м"); }
    QString mainKName() const { return QStringLiteral("Коэффициент поправки основного грунта"); }
    QString fillRoName() const { return QStringLiteral("Удельное сопротивление ") + fill_.fill + QStringLiteral(", Ом м"); }
    QString fillKName() const { return QStringLiteral("Коэффициент поправки ") + fill_.fill; }

private:
    Words fill_;
    bool keepLine_ = false;
};
