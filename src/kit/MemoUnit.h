#pragma once
// The calculation-order viewer: the full calculation order of a form with the table of its
// parameters, search of a parameter or a substring in the text, font, save and open.
#include <QDialog>
#include <QStringList>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTableWidget;
class QToolButton;

// The calculation's parameters as triples (description, symbol, value), rebuilt by a form
// whenever it builds its calculation-order text.
extern QStringList MemoParamList;

class TMemoForm : public QDialog {
    Q_OBJECT
public:
    explicit TMemoForm(QWidget* parent = nullptr);

    // The host's protocol: its calculation-order lines, then exec().
    void setLines(const QStringList& lines);
    QStringList lines() const;

    void FormActivate();
    void FormDeactivate();
    // A click on a cell of the parameter table (parameter mode).
    void StringGrid1Click();
    void btnFindClick();
    void btnFirstClick();
    void btnPriorClick();
    void btnNextClick();
    void btnLastClick();
    void setSubstringMode(bool substring);

    bool saveToFile(const QString& path);
    bool openFile(const QString& path);

    // Occurrences: 1-based positions in the whole text, each line break counting as two.
    const QStringList& findPositions() const { return MemoFindPositions; }
    int findIndex() const { return MemoFindIndex; }

    QPlainTextEdit* Memo1;
    QTableWidget* StringGrid1;
    QGroupBox* RadioGroup1;
    QRadioButton *rbParam, *rbSubstring;
    QLabel *LabelFind, *lblNo;
    QLineEdit* EditFind;
    QToolButton *btnFind, *btnFirst, *btnPrior, *btnNext, *btnLast;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
    QSplitter* Splitter1;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void findAll(const QString& text, int column);
    void forgetFinds();
    void select(int index);
    QString searchedText() const;
    void UpdateButtons();

    QStringList MemoFindPositions;
    std::vector<int> textPositions_;  // the same occurrences as positions of the editor
    int MemoFindIndex = -1;
};

// The one viewer of the program.
TMemoForm* MemoForm();
// The viewer over the lines of a form's calculation-order memo, modal.
void ShowMemoLines(const QPlainTextEdit* memo);
// "Просмотр порядка расчета" (`button`) enabled while the form's order memo holds an order.
void EnableWithOrder(QAbstractButton* button, QPlainTextEdit* order);
