/*
 * Supplies the texts and starting values that turn the shared element form into the one for
 * horizontal conductors.
 */
#include "GorProvU.h"

namespace zu {

// The name for the width check is empty because that field exists only for objects, so checkFields
// never uses it here. The other names must keep the order of the Names members, since they are
// matched by position.
TGorProvFm::TGorProvFm(QWidget* parent)
    : TElementDlg(parent, Kind::GorProv, QStringLiteral("GorProvFm"),
                  QStringLiteral("Параметры горизонтального проводника."), 814, QStringLiteral("Длина проводника, м:"),
                  QStringLiteral("30"), QStringLiteral("Добавить группу горизонтальных проводников"),
                  QStringLiteral("spnKolGor"), QStringLiteral("Количество проводников в группе, шт.:"),
                  QStringLiteral(" Сдвиг горизонтальных проводников группы "),
                  {QStringLiteral("координаты левого (верхнего) угла проводника"), QStringLiteral("длины проводника"),
                   QString(), QStringLiteral("сдвига проводника по оси Х"), QStringLiteral("сдвига проводника по оси Y"),
                   QStringLiteral("Сдвиг горизонтальных проводников группы")},
                  {QStringLiteral("Одиночный горизонтальный проводник."), QStringLiteral("Группа горизонтальных проводников."),
                   QStringLiteral("Предварительный просмотр размещения горизонтальных проводников на схеме"), QSize(740, 550)})
{
}

}  // namespace zu
