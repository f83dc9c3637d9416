#include "TableRoutines.h"

#include "Database.h"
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

// A list not read (another copy's lock) keeps what it offered: no record is known gone.
void FillRegionList(QComboBox* combo)
{
    const db::FaultWatch reads;
    const auto rows = kitdata::regionRows();
    if (!reads.failed()) fillCombo(combo, rows);
}
void FillSoilList(QComboBox* combo)
{
    const db::FaultWatch reads;
    const auto rows = kitdata::soilRows();
    if (!reads.failed()) fillCombo(combo, rows);
}

bool LoadPictureFile(QLabel* image, const QString& fileName)
{
    return picture::loadInto(image, kitdata::pictureDir() + fileName, Qt::white);
}
