#pragma once
// The standard paragraphs of every calculation report: soil, electrode construction,
// installation characteristics and the verdict, the last two also as lines of the
// calculation-order text.
#include "ReportWriter.h"

#include <QString>
#include <QStringList>

class QWidget;

// The texts of the installation frame that the paragraphs read.
struct InstallationTexts {
    QString type;       // EditTip
    QString izo;        // EditIzo, fault current
    QString ulin;       // EditUlin, line voltage
    QString s;          // EditS, power
    QString p;          // EditP, resistivity of the installation
    QString rsu;        // EditRsu, existing resistance
    QString rtreb;      // EditRtreb, required resistance
    QString rdopLabel;  // caption of lblRdop: "(<Rдоп>)"

    // Reads the frame's edits and label by their component names.
    static InstallationTexts fromFrame(const QWidget* frame);
};

void WordWriteSoilParagraph(const QString& soilName, const QString& correctionText, const QString& designText,
                            double measured, ReportWriter& word);
// Types the construction line and returns the diameter the formulas use.
double WordWriteConstructionParagraph(const QString& construction, const QString& size,
                                      const QString& equivalentDiameter, const QString& diameterSymbol,
                                      ReportWriter& word);
// The rest of a construction line after its name: the size and the diameter D the formulas take,
// D with the index `sub`, then `end`. A strip written `tightStrip` has no blank after "0,5*B =".
void WordTypeConstructionSize(const QString& construction, const QString& size, const QString& equivalentDiameter,
                              const QString& sub, const QString& end, bool tightStrip, ReportWriter& word);
void WordWriteInstallationParagraph(const InstallationTexts& eu, ReportWriter& word);
void WordWriteConclusion(const InstallationTexts& eu, const QString& objectName, double r, ReportWriter& word);

void MemoWriteInstallationParagraph(const InstallationTexts& eu, QStringList& memo);
void MemoWriteConclusion(const InstallationTexts& eu, const QString& objectName, const QString& resistanceName,
                         double r, QStringList& memo);
