#include "TableRoutines.h"

#include "KitData.h"
#include "Messages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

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
}

QPixmap loadAny(const QString& path)
{
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(path);
        if (!svg.isValid()) return {};
        QPixmap pm(svg.defaultSize());
        pm.fill(Qt::white);
        QPainter p(&pm);
        svg.render(&p);
        return pm;
    }
    return QPixmap(path);
}
}  // namespace

void FillRegionList(QComboBox* combo) { fillCombo(combo, kitdata::regionNames()); }
void FillSoilList(QComboBox* combo) { fillCombo(combo, kitdata::soilNames()); }

bool LoadPictureFile(QLabel* image, const QString& fileName)
{
    const QString path = kitdata::pictureDir() + fileName;
    QStringList candidates{path};
    const QString base = QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName();
    for (const char* ext : {".png", ".svg", ".jpg", ".bmp"}) candidates << base + QLatin1String(ext);
    for (const QString& c : candidates) {
        if (!QFileInfo(c).isFile()) continue;
        const QPixmap pm = loadAny(c);
        if (pm.isNull()) continue;
        if (image) image->setPixmap(pm);
        return true;
    }
    msg::error(QStringLiteral("Ошибка. Графический файл ") + path + QStringLiteral(" не найден."));
    return false;
}
