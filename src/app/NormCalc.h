#pragma once
// The allowed resistance Rдоп of grounding devices by the norm tables of the current norm
// source, with the justification lines, and the required resistance Rтреб beside an
// existing device. Plain functions over the database; the norms dialog and the
// installation frame call them.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

class DbTable;

namespace norms {

// The eight installation types, in the order of the norms dialog.
const QStringList& InstallationTypes();
enum Type { After1Ezn, After1In, Befaf1InBefore1Zn, Befaf1InBef1In, Before1Zn, PBef1Zn, Bef1In, OpVL };

// Kod of the current norm source (the current row of sRdopVar.db); nothing without one.
std::optional<qint64> CurrentSource();
// Its name (VarName), empty without one.
QString CurrentSourceName();
// The objects of the eighth type of the current source (op_VL0.db Name), in table order.
QStringList ObjectNames();
// The same with each object's Kod, in the same order.
std::vector<std::pair<qint64, QString>> ObjectRows();
// The object that stands for the one chosen as `name` with the record `kod`: that record under
// the name it holds now (renamed, another object given its old name), its namesake of the current
// source where the record is of another one; by its name among the current source's objects where
// it was chosen by no record; nothing where its record is gone or no object holds the name.
std::optional<std::pair<qint64, QString>> FollowObject(const QString& name, std::optional<qint64> kod);

// The lookups: the allowed resistance, or nothing when no row of the current source holds.
// With `lines` given, the justification lines are appended to it.
std::optional<double> LookupRdopAfter1Ezn(double p, QStringList* lines = nullptr);
std::optional<double> LookupRdopAfter1In(double izo, double p, QStringList* lines = nullptr);
std::optional<double> LookupRdopBefaf1In(double izo, double p, QStringList* lines = nullptr);
std::optional<double> LookupRdopBefore1Zn(const QString& ulin, double p, QStringList* lines = nullptr);
struct Repeated {
    double each = 0;   // one repeated grounding
    double total = 0;  // all repeated groundings together
};
std::optional<Repeated> LookupRdopPBef1Zn(const QString& ulin, double p, QStringList* lines = nullptr);
std::optional<double> LookupRdopBef1In(double s, double p, QStringList* lines = nullptr);
// The object is located by its exact name among the objects of the current source; by its Kod
// where the caller's list gives it (two objects of one name are two objects).
std::optional<double> LookupRdopOpVL(const QString& object, double p, QStringList* lines = nullptr,
                                     std::optional<qint64> objectKod = std::nullopt);

// The condition texts of a norm row (also written into its Prim by the record checks).
QString ResistivityConditionText(const QVariant& pmin, const QVariant& pmax);
QString PowerConditionText(const QVariant& smin, const QVariant& smax);
// "при " + the chosen parts joined by " и " + " --> ", or empty.
QString BuildConditionText(const QVariant& pmin, const QVariant& pmax, const QVariant& smin, const QVariant& smax,
                           const QVariant& ulin, bool withP, bool withS, bool withU);
// The same for a norm table positioned on a row.
QString ResistivityConditionText(DbTable* table);
QString PowerConditionText(DbTable* table);
QString BuildConditionText(DbTable* table, bool withP, bool withS, bool withU);

// Rтреб beside an existing device Rсущ: Rдоп without one; Rдоп·Rсущ/(Rсущ − Rдоп) rounded to
// 2 decimals when Rсущ > Rдоп; nothing when the existing device alone keeps to the norm. Taken
// as Rдоп·(Rсущ/(Rсущ − Rдоп)), it tends to Rдоп as Rсущ grows and stays finite up to the
// largest Rсущ a double holds. The same relation gives Rсущ from Rдоп and Rтреб.
std::optional<double> RequiredResistance(double rdop, std::optional<double> rsu);

// What the justification of one type gives.
struct Justification {
    QStringList lines;
    std::optional<double> rdop;   // of each repeated grounding for that type
    std::optional<double> total;  // repeated groundings: all together
};
struct Inputs {
    int type = -1;
    double p = 0, izo = 0, s = 0;
    QString ulin, object;
    std::optional<qint64> objectKod;  // the object's record, where the list picked it
};
// The lookups of the type with their lines; for the combined types both tables must hold
// and the smaller value is taken (with the closing line).
Justification Justify(const Inputs& in);

}  // namespace norms
