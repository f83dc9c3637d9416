#pragma once
// Saved calculations of the multi-layer forms (a master record in DGlubNap0.DB under the
// form's Tip, its layers in DGlubNap1.DB and, for the forms with a second layer table for the
// horizontal conductor, those in DGlubNap2.DB, all written in one transaction) and the forms'
// own input buffer with the layers.
#include "HistSave.h"
#include "LayerModel.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace layerstore {

// What a multi-layer form stores and buffers besides its own extra fields.
struct Inputs {
    QString construct, razmer;  // cmbSech and cmbDiam texts
    QString L, T;               // EditDlina and EditGlub texts
    bool hasT = true;           // false: the form has no T (the field stays empty)
    int listMode = 0;           // construction frame: 0 all, 1 recommended, 2 allowed
    bool modelNto2 = false;     // chkNoCreateModel
    layers::LayerRows rows;     // grid rows 1..n
    layers::LayerRows rows2;    // the conductor's grid of the forms with two (DGlubNap2.DB)
    QString count;              // Da: the ray count of the forms that keep one, else empty
    // Further master fields of the form by name (texts), saved with the record and read back
    // by the fields its LoadSetup names.
    QHash<QString, QString> extra;
    bool operator==(const Inputs&) const = default;
};

// Save steps 3 to 5: the record of `name` (letter case ignored) and `tip` in the whole table
// is overwritten, or a new one appended; its layers are replaced by `in.rows` and `in.rows2`.
// `result` is the text of EditVS1; `extra` further master fields of the form (a field named
// there overrides the shared one). One transaction.
// `answered`: as hist::SaveGlub takes it.
bool save(int tip, const QString& name, const Inputs& in, const QString& result, const hist::Values& extra = {},
          savename::Answered* answered = nullptr);
// Asks the name of the grounding device, offering `defaultName`, and saves with `write`; the name
// saved, nothing when the box was cancelled or the save failed. For the forms whose record goes to
// another store: `saved` finds the record of that store a name would replace (hist::SavedHistMK, ...).
std::optional<QString> askName(const QString& defaultName, const savename::Holder& saved, const savename::Write& write);
// Asks the name of the grounding device, offering `defaultName`, then saves; false when the box
// was cancelled or the save failed.
bool saveAsked(int tip, const QString& defaultName, const Inputs& in, const QString& result,
               const hist::Values& extra = {});

// How a form arranges the history dialog.
struct LoadSetup {
    QString caption;
    QStringList columns;     // visible master fields, in order
    QHash<QString, QString> titles;  // titles of those fields other than the dialog's own
    bool modelSwitch = false;  // chkModelNto2 enabled
    bool autoCountSwitch = false;  // chkAutoScoreNv enabled
    QStringList legend;      // lstPrim0
    // Forms with two layer tables: the titles of both layer grids and the notes of lstPrim1
    // (empty: one grid with the shared legend).
    QString firstLayersTitle;
    QHash<QString, QString> firstLayerTitles;  // the first grid's column titles by field
    QStringList layerLegend;
    bool withCount = false;  // the form keeps a count in Da
    QStringList extraFields; // master fields read back into Inputs::extra
    // The Li line of the shared layer legend for a form whose conductors are not one electrode
    // (empty: the shared line).
    QString lengthLegend;
};
// The legend of the layer grid (lstPrim1) that every multi-layer form shows.
QStringList layerLegend();
// The two grids of the forms with vertical elements and a conductor: the first grid's title and
// column titles and the legend, "для <whom>" and "длина <element> в слое".
void setPairLayers(LoadSetup& setup, const QString& whom, const QString& element);

// The load dialog over the form's records; on OK the chosen record with its layers.
std::optional<Inputs> load(int tip, const LoadSetup& setup);
// The current master record of DGlubNap0.DB with its layer records (both sets), in the order of Kod.
Inputs current(bool withCount = false, const QStringList& extraFields = {});

// The input buffer of one form unit: the texts as typed, seven strings per layer row.
class Buffer {
public:
    void copy(const Inputs& in);
    bool filled() const { return filled_; }
    Inputs paste() const;

private:
    Inputs texts_;
    QStringList cells_, cells2_;
    bool filled_ = false;
};

}  // namespace layerstore
