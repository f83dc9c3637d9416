#pragma once
// The area of a contour device given as S or as a × b, shared by the contour forms: the three
// fields with their spin buttons, the rule that keeps them together (S = a·b to 2 decimals
// while both sides are numbers, the sides emptied once S is typed apart from them), the
// fitting rows of the area, the stored fields and the area lines of the calculation order
// and of the reports.
#include "ParamFit.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;
class QLineEdit;
class QWidget;
class ReportWriter;
class TCalcForm;
class TSpinButton;

// The lines of a calculation order and the parameter triples that go with them.
struct KonturOrder {
    QStringList lines;
    void line(const QString& text) { lines << text; }
    // A line and its triple (name, symbol, value) of MemoParamList.
    void both(const QString& text, const QString& name, const QString& symbol, const QString& value);
};

class KonturArea : public QObject {
    Q_OBJECT
public:
    // Adds the rows of a, b and S to `grid` (labels, fields, spin buttons).
    KonturArea(TCalcForm* form, QWidget* parent, QGridLayout* grid);

    QLineEdit *EditA, *EditB, *EditS;
    TSpinButton *btnA10, *btnA1, *btnA01, *btnB10, *btnB1, *btnB01, *btnS100, *btnS10, *btnS1, *btnS01;

    // Runs after the area's own rule on every change of a, b (when both are numbers) or S.
    std::function<void()> onChanged;

    static const QString LengthName, WidthName, AreaName;

    // Both sides hold a text: the area is fitted as a × b.
    bool sides() const;
    // S required for btnScore and its check, named as the form's messages name it.
    void addAreaCheck(const QString& name = QStringLiteral("площади контурного заземлителя"));
    void addRequired();

    // Working values of fitting; S follows a and b by the form's rule.
    struct Values {
        double a = 0, b = 0, s = 0;
        double area() const;
    };
    Values values() const;
    static bool setValue(Values& v, const QString& name, double value);
    // a and b when they are set (S then follows them), else S.
    void writeBack(const Values& v) const;

    // The fitting rows: length and width with both sides, the area otherwise.
    void addFitParams();
    // Before a sweep of `field`: a side needs the other one (false after the message); a sweep
    // of S empties the sides.
    bool prepareSweep(const QLineEdit* field) const;

    // A, B and S in hist1.db and their pairs of the load dialog.
    void addStored();
    static QStringList historyPairs();

    // The area lines of the calculation order and of the reports.
    void writeOrder(KonturOrder& o) const;
    void writeReport(ReportWriter& word) const;

private:
    void sideChanged();
    void areaChanged();
    TCalcForm* form_;
};

// The calculation order into the memo and MemoParamList, with the installation lines when
// the frame includes them.
class QPlainTextEdit;
class TfrmEU;
KonturOrder BeginKonturOrder(const QString& title, const TfrmEU* eu);
// The lines of the two soil layers and of H (with their triples), the corrected resistivities
// only where a coefficient is not the text "1".
class TFrameP;
void WriteTwoLayerSoilOrder(KonturOrder& o, const TFrameP* upper, const TFrameP* lower, const QString& h);
void EndKonturOrder(KonturOrder& o, const TfrmEU* eu, const QString& objectName, const QString& resistanceName,
                    const QString& r, QPlainTextEdit* memo);
