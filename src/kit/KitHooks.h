#pragma once
// Dialogs of other parts of the program that the kit opens. Each part installs its own
// function at start; until then the kit calls a harmless stand-in.
#include <QString>
#include <functional>

class QWidget;

namespace kithooks {

// The fitting-range editor (one form code, the table kind 1..3, the parameter to select).
inline std::function<void(int formCode, int kind, const QString& param)> fitRangesDialog;
// The climatic-regions reference (button bar "Справочник климатических районов").
inline std::function<void()> regionsDialog;
// The method window of the active form.
inline std::function<void()> methodWindow;
// The soils reference (it may edit the soil table).
inline std::function<void()> soilsDialog;
// The materials reference, located on a construction and size (it may edit the sections).
inline std::function<void(const QString& construct, const QString& size)> materialsDialog;
// The soil-corrosivity reference.
inline std::function<void()> corrosivityDialog;
// Help at a context number.
inline std::function<void(int context)> help;

}  // namespace kithooks

// Shows the fitting-range editor for one calculation form with the row of one parameter
// selected (kind 1: soil-resistivity steps, 2: real ranges, 3: integer ranges).
void ShowFitRangesDialog(int formCode, int kind, const QString& paramName);
// Opens the help page of a context number.
void ShowHelpContext(int context);
