#pragma once
// "Параметры программы.": the one settings record (params.db) on eight pages and the
// potential levels (u_color.db). Everything is loaded from the record as it is when the dialog
// is shown; "Сохранить" writes in one transaction what the user changed, over the record as it
// is then, and the levels as the dialog shows them. Nothing is written before: the level grid
// edits a copy, which Отмена drops.
#include "RUnit.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

class DbGrid;
class DbTable;
class DbNavigator;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TRadioGroup;
class TSpinButton;

class TParPrFrm : public QDialog {
    Q_OBJECT
public:
    explicit TParPrFrm(QWidget* parent = nullptr);

    // Dialogs this one opens; tests replace them (unset: the program's own dialogs).
    static inline std::function<std::optional<TRForm::Answer>(const TRForm::Request&)> normsDialog;
    static inline std::function<void()> sourcesDialog;
    static inline std::function<bool(QFont&)> fontChooser;

    // Loads every control from the record (run whenever the dialog is shown).
    void FormActivate();
    void cmbSechChange();
    void cmbSechGChange();
    void btnGruntClick();
    void btnRaionClick();
    void btnStalClick();
    void btnSourceClick();
    void btnRdopClick();
    void btnUColorClick();
    void btnPreviewClick();
    void chkAllowTwoRyadClick();
    // Checks and writes the record; true when it was saved (the dialog then closes).
    bool btnSaveClick();

    // The control that shows a params.db field (nullptr for a field without one).
    QWidget* control(const QString& field) const;
    // A field's caption as the dialog shows it, for the messages that name it.
    QString captionOf(const QString& field) const;
    QLineEdit* edit(const QString& field) const { return edits_.value(field); }
    QComboBox* soilList(const QString& field) const { return soilLists_.value(field); }
    TRadioGroup* radio(const QString& field) const { return radios_.value(field); }

    QTabWidget* PageControl1;
    QComboBox *cmbRaion, *cmbSech, *cmbDiam, *cmbSechG, *cmbDiamG, *cmbSourceRdop, *cmbSelectKIManyRyad;
    QLineEdit *EditTip, *EditMinNvManyRyad;
    QLabel *lblRdop, *lblMinNvManyRyad;
    QCheckBox *chkHrasMaxVertSet, *chkGraphicLuchInColor, *chkAllowTwoRyad;
    QPushButton *btnRaion, *btnGrunt, *btnStal, *btnSource, *btnRdop, *btnUColor, *btnPreview;
    QPushButton *btnSave, *btnCancel, *btnHelp;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    QFrame *shpUColor, *pnlPreview;
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString ownCaption(const QString& field) const;  // before another field of the same is told apart
    QHash<QString, int> ownCaptionCounts() const;     // of the fields that have a control, by own caption
    QString captionOf(const QString& field, const QHash<QString, int>& counts) const;
    struct FontRow {
        QLabel* name;
        QLabel* size;
    };
    QWidget* buildSoilPage();
    QWidget* buildElectrodePage();
    QWidget* buildSyncPage();
    QWidget* buildCorrosionPage();
    QWidget* buildModelPage();
    QWidget* buildGraphicsPage();
    QWidget* buildPotentialPage();
    QWidget* buildGeneralPage();
    QLineEdit* addEdit(QWidget* parent, const QString& field, const QString& name, bool integer = false);
    QFrame* addColour(QWidget* parent, const QString& field, const QString& name, const QString& button);
    TRadioGroup* addRadio(QWidget* parent, const QString& field, const QString& name, const QString& caption,
                          const QStringList& items);
    QWidget* fontRow(QWidget* parent, const QString& prefix, const QString& caption);
    void fillSoilLists();
    void fillSources();
    void markMissingObject();
    // The norm object shown followed by its record after a dialog that may have renamed or
    // deleted it (the norm tables, the norms dialog left with "Отмена").
    void followObject();
    void constructionChanged(QComboBox* sech, QComboBox* diam);
    void showUColor();
    // The levels copied afresh from u_color into the dialog's own table; written back by "Сохранить".
    void copyLevels();
    bool writeLevels();
    QString fieldText(const QString& field) const;
    // Every field the dialog writes with its control's value (a text as shown, else the value).
    QVector<std::pair<QString, QVariant>> shownValues() const;
    bool writeRecord();

    QHash<QString, QLineEdit*> edits_;       // by field
    QHash<QString, QComboBox*> soilLists_;   // by Grunt field
    QHash<QString, TRadioGroup*> radios_;    // by field
    QHash<QString, QComboBox*> indexLists_;  // formula lists, by field
    QHash<QString, QCheckBox*> checks_;      // by field
    QHash<QString, QFrame*> colours_;        // by field; the stored value in property "winColor"
    QHash<QString, FontRow> fonts_;          // by prefix ("Plan", "Kriv", "Karta")
    QHash<QString, QVariant> loaded_;        // the record as the dialog last loaded or wrote it
    QString missingObject_;                  // the supports' norm object TipEU names, gone from the norms
    QVariant objectKod_;                     // the record of the norm object EditTip names
    DbTable* levels_ = nullptr;              // the copy of u_color the level grid edits
    bool levelsChanged_ = false;             // a level saved or deleted in the copy since it was made
};

extern TParPrFrm* ParPrFrm;

// Shows the settings dialog modally (created on first use).
void ShowSettingsDialog(QWidget* parent = nullptr);
// Binds the dialog to the main menu's "Параметры" and the potentials window's "Параметры...".
void InstallSettingsDialog();
