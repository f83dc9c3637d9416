#pragma once
// The panel of the electrode's construction and size, its design dimension, the lists of
// all, recommended or allowed constructions, and the bill of materials.
#include <QFrame>
#include <QVariant>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TfrmSech : public QFrame {
    Q_OBJECT
public:
    explicit TfrmSech(QWidget* parent = nullptr, const QString& name = QStringLiteral("frmSech1"));

    // Lays the panel out for a narrow pane: the design sizes in rows of their own under the lists.
    void NarrowLayout();

    void InitSection(const QString& symbolD, const QString& symbolB, const QString& kind, const QString& hintSuffix,
                     QLineEdit* roEdit);
    // The advice by the least resistivity of a layer of multi-layer soil: the design one when
    // the settings correct the soil, the measured one otherwise.
    void InitLayeredSection(const QString& kind, bool design, QLineEdit* roMin, QLineEdit* roMin0);
    void RememberSection();
    void FillConstructions();
    void LocateKorGrunt();
    int GetListMode() const;
    void SetListMode(int mode);
    double GetMassPerMetre(const TfrmSech* frame) const;
    QString SpecMaterialText(const TfrmSech* frame, int n, double length) const;
    // Fills the bill of materials and shows it; a frame may be null.
    void ShowSpecification(const QString& caption, TfrmSech* frame1, double l1, int n1, TfrmSech* frame2, double l2, int n2);

    // Published handlers.
    void cmbSechChange();
    void cmbDiamChange();
    void btnAllMatClick();
    // Selects a text of a list (none when it is not offered); true when found.
    static bool selectText(QComboBox* combo, const QString& text);
    // The diameter for the formulas: EditDiam for angle and strip, the size otherwise.
    QString designDiameterText() const;

    // Shared by all construction frames: the symbols of the last host activated.
    static QString SechSymbolD, SechSymbolB;
    // Positions the corrosivity tables for the corrosivity dialog; installed by the data
    // modules (the default does nothing).
    static std::function<void(int kod0, int kod1, int kod2, int kod3, int kod4)>& KorGruntLocator();

    QString SechVid;
    QLineEdit* RoEdit = nullptr;
    QString SavedConstruct, SavedRazmer;
    QVariant SavedSizeKey;  // the remembered size's record, when chosen from its table
    // A size of all the materials the form showed that its table no longer holds (its row deleted
    // or changed in the materials): no other size is chosen in its place; empty while one is.
    QString missingSize() const;
    // "Ошибка. Размер "<size>" (<construction>) в таблице материалов не найден. Выберите размер заземлителя."
    QString missingSizeMessage() const;
    QString MissingRazmer;
    // The size chosen is listed by a word its record holds in place of a number (stored so by
    // another application): its fields stay "filled", the calculation names the word.
    bool sizeIsWord() const;
    // Reads the chosen size's record as its table holds it now (edited or deleted in the materials,
    // here or by another copy): its value shown; a record gone leaves no size chosen, missing.
    void FollowSizeRecord();

    QFrame* Panel1;
    QLabel *Label9, *lblD, *Label1, *lblRD;
    QComboBox *cmbSech, *cmbDiam;
    QLineEdit *EditDiam0, *EditDiam;
    QToolButton *btnAllMat, *btnRecMat, *btnDopMat;

private:
    void layOut(bool narrow);
    QString status() const;
    // The resistivity for the corrosivity lists; false (after a message) when not a number.
    bool resistivity(double& p) const;
};
