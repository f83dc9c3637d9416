#pragma once
// The arithmetic of the installation frame: the allowed resistance Rдоп by the norm rule of
// the installation type, and the required resistance Rтреб of the device being calculated
// beside an existing device Rсущ. Texts in and out, as the frame shows them.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace eu {

// The eight installation types, in the order of the norms dialog.
const QStringList& InstallationTypes();
// The type of overhead-line supports, followed in the frame by " (<object>)".
const QString& SupportsType();

// The norm lookups (of the norms dialog); each gives the allowed resistance or nothing.
struct NormLookups {
    std::function<std::optional<double>(double p)> after1Ezn;
    std::function<std::optional<double>(double izo, double p)> after1In;
    std::function<std::optional<double>(double izo, double p)> befaf1In;
    std::function<std::optional<double>(const QString& ulin, double p)> before1Zn;
    // Of each repeated grounding (not the total).
    std::function<std::optional<double>(const QString& ulin, double p)> pBef1Zn;
    std::function<std::optional<double>(double s, double p)> bef1In;
    std::function<std::optional<double>(const QString& object, double p)> opVL;
    // The same for the object of a record (where the frame knows it; by its name otherwise).
    std::function<std::optional<double>(qint64 objectKod, double p)> opVLOfRecord;
};
// Installed by the norms dialog; until then every lookup finds nothing.
NormLookups& Lookups();

struct Inputs {
    QString type, izo, ulin, s, p, rsu;
    QString tipText;  // the frame's own type text, where the object name is read from
    std::optional<qint64> objectKod = std::nullopt;  // the object's record, where known
};

// Rдоп as text in the general format, empty when no norm applies (a type without a rule, a
// value the rule needs that is empty or not a number, or no row of the norm table).
QString AllowedResistance(const Inputs& in, const NormLookups& norms);

// Rтреб from Rдоп and Rсущ: Rдоп when Rсущ is empty, else norms::RequiredText.
std::optional<QString> RequiredFromExisting(const QString& rdop, const QString& rsu);
// Rсущ from Rдоп and Rтреб: empty when Rтреб is empty, else norms::ExistingText.
std::optional<QString> ExistingFromRequired(const QString& rdop, const QString& rtreb, bool* indistinct = nullptr);

// The object name of a type text "опоры ВЛ ... (<object>)": after the first "(" without the
// last character; empty without "(".
QString ObjectName(const QString& tipText);
// The type of such a text for the norms dialog: before the blank that precedes the first
// "(" (empty without "("); other texts are their own type.
QString DialogType(const QString& tipText);

}  // namespace eu
