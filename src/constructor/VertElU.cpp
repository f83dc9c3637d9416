/*
 * Fits the shared element dialog to vertical electrodes by handing it their kind, texts, starting
 * length and preview size; the behaviour itself is inherited from TElementDlg.
 */
#include "VertElU.h"

namespace zu {

// The texts are matched by position, not by name. The empty QString() in the first braced list
// holds the third place: without it the texts after it would each move up by one.
TVertElFm::TVertElFm(QWidget* parent)
    : TElementDlg(parent, Kind::VertElek, QStringLiteral("VertElFm"),
                  QStringLiteral("Параметры вертикального электрода."), 815,
                  QStringLiteral("Длина вертикального электрода, м:"), QStringLiteral("3"),
                  QStringLiteral("Добавить группу вертикальных электродов"), QStringLiteral("spnKolVert"),
                  QStringLiteral("Количество электродов в группе, шт.:"),
                  QStringLiteral(" Сдвиг вертикальных электродов группы "),
                  {QStringLiteral("координаты вертикального электрода"), QStringLiteral("длины вертикального электрода"),
                   QString(), QStringLiteral("сдвига вертикального электрода по оси Х"),
                   QStringLiteral("сдвига вертикального электрода по оси Y"),
                   QStringLiteral("Сдвиг вертикальных электродов группы")},
                  {QStringLiteral("Одиночный вертикальный электрод."), QStringLiteral("Группа вертикальных электродов."),
                   QStringLiteral("Предварительный просмотр размещения вертикальных электродов на схеме"), QSize(740, 510)})
{
}

}  // namespace zu
