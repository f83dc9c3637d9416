#pragma once
// Saved fitting sets of the older fitting dialog: podbor0 holds a set's name and required
// resistance, podbor1 its parameter rows. The dialog lists the sets for loading and deleting.
#include "FitEngine.h"
#include "SaveName.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class DbGrid;
class DbNavigator;
class DbTable;
class QPushButton;

class TPodborFm : public QDialog {
    Q_OBJECT
public:
    explicit TPodborFm(QWidget* parent = nullptr);

    DbTable* Table1;  // podbor0.DB, the sets
    DbTable* Table2;  // podbor1.DB, the rows of the current set
    DbGrid *DBGrid1, *DBGrid2;
    DbNavigator* DBNavigator1;
    QPushButton *btnOK, *btnCancel, *btnHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateButtons();
};

// The dialog of the run, created on first use.
TPodborFm* PodborFm();

// The set the fitting dialog loaded last (the current set of the dialog's list): a later save
// under the name it still has overwrites that set, whatever other set holds the name.
void NotePodborSetOpened();
// Stores a set under `name`: the set of that name (letter case ignored; the set loaded last
// first) is overwritten, otherwise a new one is added; its rows are replaced by `rows`. One
// transaction: on a failure nothing changes and the engine's text is in `error`. With `answered`
// (savename::askAndWrite) a set found under the name other than the one answered for is not
// written over (false, `error` untouched).
bool SavePodborSet(const QString& name, double r, const std::vector<FitRange>& rows, QString* error = nullptr,
                   savename::Answered* answered = nullptr);
// The set (its Kod and name) a save under `name` would overwrite; nullopt when it would add one.
std::optional<savename::Stored> SavedPodborSet(const QString& name);
