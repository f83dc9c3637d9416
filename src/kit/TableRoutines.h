#pragma once
// Filling the soil and region lists and loading a form's picture.
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;

// Clears the list and adds every region name of raion.db, in table order. A list box's items
// carry their record's key (Qt::UserRole), by which the list's user picks the record.
void FillRegionList(QStringList& list);
void FillRegionList(QComboBox* combo);
// Clears the list and adds every soil offered (Vkl set) of P_udel.DB, in table order, the same way.
void FillSoilList(QStringList& list);
void FillSoilList(QComboBox* combo);

// Loads the Picture folder's file into the image. The picture may also be shipped as PNG,
// SVG or JPEG under the same base name. A missing file gives "Ошибка. Графический файл
// <path> не найден." and the image keeps its picture. True when a picture was loaded.
bool LoadPictureFile(QLabel* image, const QString& fileName);
