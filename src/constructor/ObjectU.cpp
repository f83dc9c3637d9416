/*
 * Sets up the shared element dialog for objects by passing it a kind, captions and starting
 * values; the fields and their behaviour come from TElementDlg.
 */
#include "ObjectU.h"

namespace zu {

// The texts are matched by position, so their order in both braced lists must stay as TElementDlg
// expects. The length field is given "30" as its text.
TObjectFm::TObjectFm(QWidget* parent)
    : TElementDlg(parent, Kind::Object, QStringLiteral("ObjectFm"), QStringLiteral("Параметры объекта."), 816,
                  QStringLiteral("Длина объекта, м:"), QStringLiteral("30"), QStringLiteral("Добавить группу объектов"),
                  QStringLiteral("spnKolObj"), QStringLiteral("Количество объектов в группе, шт.:"),
                  QStringLiteral(" Сдвиг объектов группы "),
                  {QStringLiteral("координаты левого верхнего угла объекта"), QStringLiteral("длины объекта"),
                   QStringLiteral("ширины объекта"), QStringLiteral("сдвига объекта по оси Х"),
                   QStringLiteral("сдвига объекта по оси Y"), QStringLiteral("Сдвиг объектов группы")},
                  {QStringLiteral("Одиночный объект."), QStringLiteral("Группа объектов."),
                   QStringLiteral("Предварительный просмотр размещения объектов на схеме"), QSize(800, 610)})
{
}

}  // namespace zu
