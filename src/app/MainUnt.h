#pragma once
// The main window: the menus from which every calculation, the methods reference, the
// settings, the constructor, help and the about box are reached, and the status line.
#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QMenu;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Opens the calculation form whose list text equals the text (a separator or an unknown
    // text opens nothing).
    void OpenCalculationForm(const QString& text);
    QString MakeSeparatorLine();
    // The calculation list restricted to the calculations that cite one book.
    void ShowBookCalculations(const QString& book);
    // Fills the calculation list with one of the three lists and shows it.
    void ShowCalcList(const QStringList& entries, const QString& title);

    void N9Click();
    void N8Click();
    void N20Click();
    void N139Click(QAction* sender);
    void N191Click();
    void N50Click();
    void N33Click();
    void N83Click();
    void N30Click();
    void N7Click();
    void DisplayHint(const QString& hint);

    QLabel* Memo1 = nullptr;  // the status line: a hint whole, in as many lines as it needs

    // The dialogs of other parts: the program-settings dialog and the standard-device
    // constructor are installed by their owners; until then the items do nothing.
    static inline std::function<void()> showSettingsDialog;
    static inline std::function<void()> showStandardConstructor;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addItem(QMenu* menu, const char* name, const QString& text, const QString& hint = {});
};

extern TMainForm* MainForm;
