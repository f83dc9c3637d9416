/*
 * Sets up the shared element dialog for fence sections by passing it a kind, captions and starting
 * values; the fields and their behaviour come from TElementDlg.
 */
#include "OgradaU.h"

namespace zu {

// The empty third text holds the place where the object dialog names its width. Dropping it would
// move the shift texts after it one place forward.
TOgradaFm::TOgradaFm(QWidget* parent)
    : TElementDlg(parent, Kind::Ograda, QStringLiteral("OgradaFm"), QStringLiteral("Параметры участка ограждения."),
                  908, QStringLiteral("Длина участка, м:"), QStringLiteral("30"),
                  QStringLiteral("Добавить группу участков ограждения "), QStringLiteral("spnKolGor"),
                  QStringLiteral("Количество участков в группе, шт.:"), QStringLiteral(" Сдвиг участков группы "),
                  {QStringLiteral("координаты левого (верхнего) края участка ограждения"),
                   QStringLiteral("длины участка ограждения"), QString(),
                   QStringLiteral("сдвига участка ограждения по оси Х"),
                   QStringLiteral("сдвига участка ограждения по оси Y"), QStringLiteral("Сдвиг участков группы")},
                  {QStringLiteral("Одиночный участок ограждения."), QStringLiteral("Группа участков ограждения."),
                   QStringLiteral("Предварительный просмотр размещения участков ограждения на схеме"), QSize(740, 550)})
{
}

}  // namespace zu
