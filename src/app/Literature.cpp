#include "Literature.h"

#include "Database.h"
#include "FormRegistry.h"

#include <QSqlQuery>

namespace literature {
namespace {

QString special()
{
    return QStringLiteral("Янке Е., Эмде Ф., Лёш Ф. Специальные функции. Формулы, графики, таблицы / Пер. с нем. - "
                          "М.: Наука, 1968.");
}

}  // namespace

const QStringList& menuBooks()
{
    static const QStringList books{
        QStringLiteral("Справочник по электрическим установкам высокого напряжения / Под ред. И.А. Баумштейна, "
                       "С.А. Бажанова. - 3-е изд., перераб. и доп. - М.: Энергоатомиздат, 1989."),
        QStringLiteral("Бургсдорф В.В., Якобс А.И. Заземляющие устройства электроустановок. - М.: Энергоатомиздат, "
                       "1987."),
        QStringLiteral("Электробезопасность при эксплуатации электроустановок напряжением до 1000 В: Справочник. - "
                       "1988."),
        QStringLiteral("Долин П.А. Справочник по технике безопасности. - 5-е изд., перераб. и доп. - М.: "
                       "Энергоиздат, 1982."),
        QStringLiteral("Карякин Р.Н., Солнцев В.И. Заземляющие устройства промышленных электроустановок: "
                       "Справочник электромонтажника. - М.: Энергоатомиздат, 1989."),
        QStringLiteral("Карякин Р.Н. Справочник по молниезащите. - М.: Энергосервис, 2005."),
        QStringLiteral("Основы расчета заземляющих устройств: Учебное пособие. - 2001."),
        QStringLiteral("Защитное заземление и зануление электроустановок: Справочник. - 2005."),
        QStringLiteral("Заземление, защитные меры электробезопасности. - 1971."),
        QStringLiteral("Рожкова Л.Д., Козулин В.С. Электрооборудование станций и подстанций. - 3-е изд., перераб. "
                       "и доп. - М.: Энергоатомиздат, 1987."),
        QStringLiteral("Справочник по проектированию подстанций 35 - 500 кВ / Под ред. С.С. Рокотяна, "
                       "Я.С. Самойлова. - М.: Энергоиздат, 1982."),
        QStringLiteral("В578.2. Заземление и зануление электроустановок промышленных предприятий. "
                       "Тяжпромэлектропроект. Волгоград. 1991."),
        QStringLiteral("Нормы проектирования электрохимической защиты магистральных трубопроводов и площадок МН. "
                       "РД 153-39.4-039-99. Разработан АО ВНИИСТ, ТОО КоррОлл и ОАО Гипротрубопровод. Москва. 1999."),
        QStringLiteral("Designing For A Low Resistance Earth Interface (Grouding). Фирма ERICO."),
        QStringLiteral("Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних перенапряжений "
                       "РД 153-34.3-35.125-99. Разработан АО НИИПТ и АО ВНИИЭ. 1999."),
        QStringLiteral("Руководство по проектированию, строительству и эксплуатации заземлений в установках "
                       "проводной связи и радиотрансляционных узлов. - М.: Связь. 1971."),
        QStringLiteral("Hakel. Каталог продукции 2014. Заземляющие устройства."),
    };
    return books;
}

const QStringList& pickListBooks()
{
    static const QStringList books = [] {
        const QStringList& m = menuBooks();
        QStringList out;
        for (int n : {1, 2, 3, 8, 4, 5, 6, 7, 9, 10}) out << m[n - 1];
        out << special();
        for (int n = 11; n <= 17; ++n) out << m[n - 1];
        return out;
    }();
    return books;
}

QStringList menuNamesOfBook(const QString& book)
{
    QStringList names;
    QSqlQuery q = db::query(QStringLiteral("select p.MenuName from Prim p, Prim1 p1 "
                                           "where p1.Kod0=p.Kod and p1.BookName=?"),
                            {book});
    while (q.isActive() && q.next()) names << q.value(0).toString();
    return names;
}

QStringList calculationsOfBook(const QStringList& menuNames)
{
    QStringList out;
    for (app::CalcListKind kind : {app::CalcListKind::Single, app::CalcListKind::Complex,
                                   app::CalcListKind::Structures}) {
        QStringList group;
        for (const app::CalcListEntry& e : app::calcList(kind)) {
            if (e.isSeparator()) continue;
            for (int n = int(menuNames.count(e.text)); n > 0; --n) group << e.text;
        }
        if (group.isEmpty()) continue;
        if (!out.isEmpty()) out << QStringLiteral("-");
        out << group;
    }
    return out;
}

}  // namespace literature
