#pragma once
// "Параметры сложного комбинированного заземлителя.": the area of several sections, the total
// length of horizontal elements of several lengths and the mean spacing of the vertical
// electrodes, for the complex combined device to take on OK.
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

class TSLAForm : public QDialog {
    Q_OBJECT
public:
    static TSLAForm* instance();
    explicit TSLAForm(QWidget* parent = nullptr);
    // Shows the dialog modally; true on OK. Tests replace it to fill and answer.
    static inline std::function<bool(TSLAForm*)> runDialog;
    bool run();

    QLineEdit *EditKolS, *EditKolL, *EditKolA;
    QTableWidget *GridS, *GridL, *GridA;
    QLineEdit *EditS, *EditL, *EditA;
    QPushButton *btnScoreS, *btnScoreL, *btnScoreA, *btnClearS, *btnClearL, *btnClearA, *btnOK, *btnHelp;

    void FormActivate();
    void UpdateOkButton();
    // Columns 1 and 2 of the data rows: filled, numbers, above 0; false after the message.
    bool ValidateGrid(QTableWidget* grid);
    void btnScoreSClick();
    void btnScoreLClick();
    void btnScoreAClick();
    void Clear(QTableWidget* grid);

private:
    // Column 3 := column 1 × column 2 ("0.##"), the sum of what column 3 shows.
    QString productSum(QTableWidget* grid);
};
