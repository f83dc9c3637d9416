#include "TableRoutines.h"

#include "KitData.h"
#include "LongCaptions.h"
#include "PictureLoad.h"

#include <QComboBox>

void FillRegionList(QStringList& list) { list = kitdata::regionNames(); }
void FillSoilList(QStringList& list) { list = kitdata::soilNames(); }

namespace {
void fillCombo(QComboBox* combo, const QStringList& items)
{
    if (!combo) return;
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    FitComboToItems(combo);
}
}  // namespace

void FillRegionList(QComboBox* combo) { fillCombo(combo, kitdata::regionNames()); }
void FillSoilList(QComboBox* combo) { fillCombo(combo, kitdata::soilNames()); }

bool LoadPictureFile(QLabel* image, const QString& fileName)
{
    return picture::loadInto(image, kitdata::pictureDir() + fileName, Qt::white);
}
