#include "InputChecks.h"

#include "NumText.h"

int GetRoundDigits(double x)
{
    const QString text = num::general(x);
    const int comma = text.indexOf(u',');
    if (comma < 0) return 0;
    return -static_cast<int>(text.size() - comma - 1);
}
