#pragma once
// "Спецификация материалов.": the materials of the calculated device with unit masses,
// quantities and masses, exported to the report document.
#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// One profile of the bill of materials: N pieces of length L metres.
struct SpecRow {
    QString material;
    double massPerMetre = 0;
    int n = 0;
    double length = 0;
    QString unit = QStringLiteral("м");  // pieces: "шт." with length 1 and the mass of one piece
};

class TSpecForm : public QDialog {
    Q_OBJECT
public:
    explicit TSpecForm(QWidget* parent = nullptr);

    // Rows for the given profiles (an absent one is left out) and, with two, the total.
    void fill(const QString& caption, const std::vector<std::optional<SpecRow>>& rows);
    // Writes the heading and the table into the report document.
    void btnExportClick();

    QLabel *lblScore, *lblSpec;
    QTableWidget* StringGrid1;
    QPushButton *btnClose, *btnHelp, *btnExport;

protected:
    void showEvent(QShowEvent* e) override;
};

TSpecForm* SpecForm();
