#pragma once
// The calculation-list dialog: the user picks one calculation of a list, sees its picture,
// method text and literature, and may mark two methods for the comparison window.
#include <QDialog>
#include <QListWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TScrollBox;

// The text chosen with OK; empty after any other close. Read by the main window.
extern QString ChosenCalculation;
// Kod of the prim.db records marked for comparison (-1: none), and the display states
// saved with the last mark.
extern int CompareSlot1;
extern int CompareSlot2;
extern bool CompareAlign;
extern bool CompareLiterNum;

// The list box: each item drawn with its icon from the Buttons folder.
class TCalcListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCalcListBox(QWidget* parent = nullptr);
};

class TSubMenuF : public QDialog {
    Q_OBJECT
public:
    explicit TSubMenuF(QWidget* parent = nullptr);

    void SetListTitle(const QString& text);
    // Fills a memo with the literature of the current prim.db record.
    static void FillLiteratureMemo(QPlainTextEdit* memo, bool numbered);
    // The separator line: the longest run of "-" within the list's inner width minus 15 pixels.
    QString MakeSeparatorLine() const;
    // Clears the list and adds the entries ("-" stands for a separator).
    void FillList(const QStringList& entries);

    QLabel* lblSelScore = nullptr;
    TCalcListBox* ListBox1 = nullptr;
    QWidget* PanelImage = nullptr;
    QLabel* Image1 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    QCheckBox* chkAlignFormula = nullptr;
    QPlainTextEdit* MemoLiter = nullptr;
    QCheckBox* chkLiterNum = nullptr;
    QToolButton* btnScore1 = nullptr;
    QToolButton* btnScore2 = nullptr;
    QToolButton* btnCompare = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QLabel* lblStatus = nullptr;  // one line about the selected calculation (a missing picture, a form not built)

    void ListBox1Click();
    void ListBox1DblClick();
    void chkAlignFormulaClick();
    void chkLiterNumClick();
    void btnScore1Click();
    void btnScore2Click();
    void btnCompareClick();
    // FormCloseQuery: every close records the choice (the selected text after OK only).
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Places the controls for the dialog's size: the list and the method text take what the
    // user adds or the screen takes away; the picture keeps its width while the list's longest
    // line has room beside it, and is scaled down within a smaller panel.
    void placeControls();
    // The picture in the middle of its panel, no larger than the panel.
    void placePicture();
    // The height the literature's box needs to show every book, 62 px at least.
    int literatureNeed() const;
    QString selectedText() const;
    bool locateSelected();
    void storeSlot(int& slot);
    QLabel* lblPicture_ = nullptr;
    QLabel* lblMethod_ = nullptr;
    QLabel* lblLiterature_ = nullptr;
    int listBottom_ = 345;
    int listNeed_ = 0;  // the width the list's longest line needs
};

extern TSubMenuF* SubMenuF;
TSubMenuF* subMenuF();
