#include "TableRoutines.h"

#include "KitData.h"
#include "LongCaptions.h"
#include "PictureLoad.h"

#include <QComboBox>

void FillRegionList(QStringList& list) { list = kitdata::regionNames(); }
void FillSoilList(QStringList& list) { list = kitdata::soilNames(); }

namespace {
// Each item carries its record's key: two records of one name are two items of their own.
void fillCombo(QComboBox* combo, const std::vector<kitdata::NamedRow>& rows)
{
    if (!combo) return;
    const QSignalBlocker block(combo);
    combo->clear();
    for (const kitdata::NamedRow& r : rows) combo->addItem(r.name, r.key);
    combo->setCurrentIndex(-1);
    FitComboToItems(combo);
}
}  // namespace

void FillRegionList(QComboBox* combo) { fillCombo(combo, kitdata::regionRows()); }
void FillSoilList(QComboBox* combo) { fillCombo(combo, kitdata::soilRows()); }

bool LoadPictureFile(QLabel* image, const QString& fileName)
{
    return picture::loadInto(image, kitdata::pictureDir() + fileName, Qt::white);
}
