#pragma once
// What the two building-foundation forms measured by the area S share (the foundation field
// with metal columns and the building's reinforced-concrete foundation): the rule that ties
// the building's length a and width b to S, and ρэ derived from a two-layer soil through the
// equivalent-resistivity dialog, with its lines in the calculation order and in the reports.
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;
class ReportWriter;

namespace buildfund {

// When a and b both hold numbers above 0, S := a·b to 2 decimals; true when it did.
bool AreaFromSides(QLineEdit* a, QLineEdit* b, QLineEdit* s);
// After a change of S: an empty a empties b and an empty b empties a; an S that differs from
// the text a·b gives empties both, so a and b are either empty or agree with S.
void SidesFollowArea(QLineEdit* a, QLineEdit* b, QLineEdit* s);
// Before a one-parameter sweep of `field`: the required resistance above 0, a length only with a
// width and a width only with a length (their messages); a sweep of S empties a and b so that S
// runs alone. False when the sweep must not start.
bool SweepMayStart(QLineEdit* field, QLineEdit* rtreb, QLineEdit* a, QLineEdit* b, QLineEdit* s);

// The two-layer soil behind ρэ, kept for the whole run: the dialog's seven texts of its last
// OK (offered again at its next opening) and the layers' design resistivities and thickness.
class TwoLayerSoil {
public:
    QStringList presets;
    double p1 = 0, p2 = 0, h = 0;

    // Shows the dialog; on OK keeps the layers and returns ρэ over the area `s` as "0.##"
    // text; empty on Cancel or when S is no number above 0 (the kit's message, naming
    // `areaName`).
    QString derive(QLineEdit* s, const QString& areaName);
    // The lines of the derivation in the calculation order, with their parameter triples;
    // `bracketed` writes the exponents' coefficients as "(-A)".
    void orderLines(const QString& sText, const QString& pekvText, QStringList& memo, QStringList& params,
                    bool bracketed = false) const;
    // The derivation in a report; `pictures` draws A and B as formula pictures; `sameLine`
    // goes on with "так как" in the paragraph of the coefficients' heading.
    void writeReport(ReportWriter& word, bool pictures, int& counter, const QString& sText, const QString& pekvText,
                     bool sameLine = true) const;
};

}  // namespace buildfund
