#pragma once
// The method window: the method text and literature of the calculation whose window is
// active, opened from the button bar of every calculation form.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TScrollBox;

class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    QLabel* lblScore1 = nullptr;
    QLabel* lblMetod = nullptr;
    QCheckBox* chkAlignFormula = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    QLabel* lblLiter = nullptr;
    QPlainTextEdit* MemoLiter = nullptr;
    QCheckBox* chkLiterNum = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnHelp = nullptr;

    // Shows the method of the calculation with this caption ("...земли.").
    void ShowFor(const QString& caption);
    void chkAlignFormulaClick();
    void chkLiterNumClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutBelowTitle();
    void render();
};

extern THelpForm* HelpForm;
THelpForm* helpForm();
// Opens the method window for the active window of the program, modally.
void ShowMethodWindow();
