#pragma once
// Whether the X server that DISPLAY names answers, asked before the application object exists:
// Qt's own attempt ends the process when it does not.
namespace display {

bool xServerAnswers();

}  // namespace display
