#pragma once
// The projects of the grounding device constructor in the data store: project.DB with its
// five element tables and the corners of polygonal contours. Every command that writes more
// than one row runs in one transaction, so a failure leaves the project as it was.
#include "SaveName.h"
#include "ZuPlan.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace zu {

// The tables a project and its elements live in. The standard-device projects keep more
// settings in their project row and rows of their own per project; a copy takes them along.
struct StoreTables {
    QString project, region, corners, object, conductor, electrode, fence;
    QString extraFields;  // project columns beyond the plan settings, comma separated
    struct Detail {
        QString table, fields;  // rows by Kod0 = project, columns after Kod0
    };
    std::vector<Detail> details;
    QString of(Kind kind) const;
};
// project.DB and its element tables.
const StoreTables& groundingTables();

class ProjectStore {
public:
    explicit ProjectStore(const StoreTables& tables = groundingTables()) : t_(tables) {}
    const StoreTables& tables() const { return t_; }

    // The engine's text of the last failure.
    QString lastError() const { return error_; }

    std::vector<ProjectSettings> projects();  // ordered by Kod
    int projectCount();
    std::optional<ProjectSettings> project(qint64 kod);
    Plan loadPlan(qint64 kod);

    // A new project, or one's settings. `nameOnce`: the name the user gave in the project's dialog,
    // which another copy of the program may have given a project since the dialog looked: it is
    // looked up again in the write, and taken it is refused (lastError() the message, nameTakenBy()
    // the name the other project holds).
    std::optional<qint64> createProject(const ProjectSettings& p, bool nameOnce = false);
    // With `shown`, only the project as the window showed it to the dialog (refused as
    // deleteProject refuses).
    bool updateProject(const ProjectSettings& p, bool nameOnce = false,
                       const std::optional<ProjectSettings>& shown = std::nullopt);
    std::optional<QString> nameTakenBy() const { return takenBy_; }
    // The project with all its elements and corners.
    // With `shown`, only the project as the window shows it: one another copy of the program
    // deleted or changed since is not touched (false, the message naming it in lastError(),
    // staleRefusal() true).
    bool deleteProject(qint64 kod, const std::optional<ProjectSettings>& shown = std::nullopt);
    // What a window does with a project it shows, for the words of a refusal.
    enum class Act { Delete, Open, Copy, Edit };
    // A value the window showed beside the settings (the device type): as shown and as stored now.
    struct ShownValue {
        QString caption, shown, now;
    };
    // Whether the project is still stored as `shown` (its Kod with every setting as read, and
    // `more`): nullopt when it is; otherwise the message naming it by the name shown with what is
    // stored now ("не найден", "переименован …: теперь он называется «…»", "изменен …, теперь в
    // нем: …"), closed by what `act` did not do.
    std::optional<QString> changedSince(const ProjectSettings& shown, Act act, const std::vector<ShownValue>& more = {});
    bool staleRefusal() const { return stale_; }
    // The first project (by Kod) named `name` as the lists read names (letter case ignored), the
    // project `except` left out.
    std::optional<ProjectSettings> projectNamed(const QString& name, std::optional<qint64> except = std::nullopt);
    // A copy under a new name with every element renamed after its new Kod; its Kod. The project
    // `replacing` (the source itself too) is deleted in the same transaction. With `answered`
    // (savename::askAndWrite) the project replaced is the one holding the name in the write (the
    // source first), and only when it is the one the user answered for, by Kod and name. With
    // `shown`, the source only as the window shows it (refused as deleteProject refuses).
    std::optional<qint64> saveAs(qint64 kod, const QString& name, std::optional<qint64> replacing = std::nullopt,
                                 savename::Answered* answered = nullptr,
                                 const std::optional<ProjectSettings>& shown = std::nullopt);
    // The project a save under `name` replaces: the one `own` where it holds the name (where two
    // projects hold it, in a database written before names stood once), else the first that does.
    std::optional<savename::Stored> replacedBy(const QString& name, std::optional<qint64> own);

    // The project a plan write goes into: its Kod, and the name the window shows it under, for
    // the words of a refusal.
    struct PlanOf {
        PlanOf(qint64 kod) : kod(kod) {}
        PlanOf(const ProjectSettings& p) : kod(p.kod), name(p.name) {}
        qint64 kod;
        QString name;
    };
    // Every plan write below goes only into the project's own elements, in one transaction: where
    // another copy of the program deleted the project or an element written since the plan was
    // read, nothing is written (false, staleRefusal() true, lastError() naming what is gone).

    // Each appends the record, names it after its new Kod (the element gets both) and, for a
    // contour, appends its corners.
    bool addContour(PlanOf project, Contour& c);
    bool addObject(PlanOf project, PlanObject& o);
    bool addConductor(PlanOf project, Segment& s);
    bool addFence(PlanOf project, Segment& s);
    bool addElectrode(PlanOf project, Electrode& e);

    // A contour's fields and corners (a rectangle keeps none).
    bool updateContour(PlanOf project, const Contour& c);
    bool updateObject(PlanOf project, const PlanObject& o);
    bool updateConductor(PlanOf project, const Segment& s);
    bool updateFence(PlanOf project, const Segment& s);
    bool updateElectrode(PlanOf project, const Electrode& e);
    // Several positions in one write: (kind, kod, left, top).
    struct Move {
        Kind kind;
        qint64 kod;
        double left, top;
    };
    bool moveElements(PlanOf project, const std::vector<Move>& moves);
    // Electrode lengths in one write: (kod, L).
    bool setElectrodeLengths(PlanOf project, const std::vector<std::pair<qint64, double>>& lengths);

    // The elements of a kind the plan shows (a contour with its corners).
    bool deleteElements(PlanOf project, Kind kind, const std::vector<qint64>& kods);

protected:
    // Keeps the engine's text for lastError(); false.
    bool fail(const QString& text);
    // createProject() inside the caller's transaction.
    std::optional<qint64> insertProject(const ProjectSettings& p, bool nameOnce);

private:
    // The text with {P}, {C}, {C1}, {O}, {G}, {V}, {F} replaced by the table names.
    QString sql(QString text) const;
    bool insertContour(qint64 project, Contour& c);
    bool insertObject(qint64 project, PlanObject& o);
    bool insertSegment(const QString& table, Kind kind, qint64 project, Segment& s);
    bool insertElectrode(qint64 project, Electrode& e);
    bool insertCorners(qint64 contour, const std::vector<QPointF>& corners);
    bool deleteProjectRows(qint64 kod);
    bool copyProjectExtras(qint64 from, qint64 to);
    // False, the refusal kept, when a project other than `except` holds `name`.
    bool nameFree(const QString& name, std::optional<qint64> except);
    // Inside a write: false, the refusal kept (staleRefusal()), when the project is not stored as shown.
    bool storedAsShown(const std::optional<ProjectSettings>& shown, Act act);
    // Runs a plan write in a transaction of its own, the project looked up first inside it; rolls
    // back when it fails.
    bool planWrite(const PlanOf& project, const std::function<bool()>& write);
    // One statement on one element of the project (its Kod and the project's, the last two values
    // bound); an element it finds none of is counted in `gone`.
    struct Gone {
        int count = 0;
        Kind kind = Kind::Region;
    };
    bool elementWrite(const QString& statement, QVariantList values, Kind kind, Gone& gone);
    // False, the refusal kept, where `gone` counts an element.
    bool noneGone(const PlanOf& project, const Gone& gone);
    // One element of the project updated by `statement` in a plan write of its own.
    bool updateElement(const PlanOf& project, const QString& statement, QVariantList values, Kind kind);

    StoreTables t_;
    QString error_;
    std::optional<QString> takenBy_;
    bool stale_ = false;
};

// The table of each element kind of a grounding-device project.
QString tableOf(Kind kind);

}  // namespace zu
