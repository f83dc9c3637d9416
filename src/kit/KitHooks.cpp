/*
 * Forwards both calls to the functions installed in kithooks, doing nothing while none is.
 */
#include "KitHooks.h"

void ShowFitRangesDialog(int formCode, int kind, const QString& paramName)
{
    if (kithooks::fitRangesDialog) kithooks::fitRangesDialog(formCode, kind, paramName);
}

void ShowHelpContext(int context)
{
    if (kithooks::help) kithooks::help(context);
}
