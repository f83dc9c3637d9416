#pragma once
// The standard-device projects in the data store: proj_kont.DB with its element tables, the
// corners of its contour and its soil layers. The plan is kept by the grounding device's store
// over these tables; this adds the device type and the a/Lв permission of the project row.
#include "KontModel.h"
#include "ProjectStore.h"

namespace kont {

// "ряд" and "контур" as TipZU stores them.
extern const QString kTipRow;
extern const QString kTipContour;

const zu::StoreTables& standardTables();

// "ряд" is a row device; any other text, an empty one included, a contour device.
DeviceType deviceTypeOf(const QString& tipZU);
QString tipOf(DeviceType type);

class KontStore : public zu::ProjectStore {
public:
    KontStore() : zu::ProjectStore(standardTables()) {}

    struct Options {
        DeviceType type = DeviceType::Contour;
        bool allowALv = false;  // the calculation may leave a/Lв_ср = 0,5 .. 6
    };
    std::optional<Options> options(qint64 kod);
    bool setOptions(qint64 kod, const Options& o);
    // A new project with its options in one transaction; its Kod. `nameOnce` as ProjectStore takes it.
    std::optional<qint64> createProject(const zu::ProjectSettings& p, const Options& o, bool nameOnce = false);
    // Turning a contour device into a row device drops its contour and corners with it.
    bool convertToRow(qint64 kod);

    // "Проект N", N one above the count of projects, whether or not that name is taken.
    QString proposedName();

    // The depths and the model switch the window keeps in the project row, as their texts
    // (an empty text is an empty field).
    struct Panel {
        QString toV, toG;
        bool modelNto2 = false;
        // The construction frames' choices: construction, size and list mode; no list mode
        // while the window has not stored the project's settings since its creation.
        QString constructV, razmerV, constructG, razmerG;
        std::optional<int> btnNumV, btnNumG;
        // The fill soil: its soil, ρ0, Кп_в and Кп_г, all empty while it is not used.
        bool useGruntNap = false;
        QString gruntNap, r0Nap, kpvNap, kpgNap;
    };
    std::optional<Panel> panel(qint64 kod);
    bool setPanel(qint64 kod, const Panel& p);

    // The soil layers in table order, seven texts each: Grunt, Ro0, KPV, RoV, KPG, RoG, H.
    std::vector<QStringList> layers(qint64 kod);
    // The project's layers made to match the rows: surplus records go from the front, the
    // rest are rewritten in order and missing ones appended; one transaction.
    bool setLayers(qint64 kod, const std::vector<QStringList>& rows);
};

}  // namespace kont
