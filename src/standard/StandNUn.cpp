/*
 * Defines two thin forms over one shared base: each constructor hands TStandNBase its variant,
 * caption, picture name, class name and store code. Registration then makes both available by
 * class name and adds the drawers.
 */
#include "StandNUn.h"

#include "FormRegistry.h"
#include "StandNFormulas.h"

TStandNFm::TStandNFm(QWidget* parent)
    : TStandNBase(parent, standn::Variant::Tops,
                  {QStringLiteral("Стандартное заземляющее устройство в многослойной земле (2-слойная модель)."),
                   QStringLiteral("StandNFm.bmp"), QStringLiteral("TStandNFm"), standn::TipTops})
{
    setObjectName(QStringLiteral("StandNFm"));
}

TStandNFm1::TStandNFm1(QWidget* parent)
    : TStandNBase(parent, standn::Variant::Surface,
                  {QStringLiteral("Стандартное заземляющее устройство в многослойной земле 1 (2-слойная модель)."),
                   QStringLiteral("StandNFm1.bmp"), QStringLiteral("TStandNFm1"), standn::TipSurface})
{
    setObjectName(QStringLiteral("StandNFm1"));
}

namespace standard {

void registerStandNFm()
{
    // The key repeats the class name given to the base above. Each call of the factory builds a
    // new form without a parent.
    app::bindForm(QStringLiteral("TStandNFm"), [] { return new TStandNFm; });
    app::bindForm(QStringLiteral("TStandNFm1"), [] { return new TStandNFm1; });
    registerStandNDrawers();
}

}  // namespace standard
