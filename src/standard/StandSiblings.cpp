/*
 * Keeps one table of related grounding calculations and offers them on a form as sibling items.
 * Each call builds the table, walks it once and passes every row to the form's addSibling, leaving
 * out the row of the calling form.
 */
#include "StandSiblings.h"

#include "CalcForm.h"

namespace standard {

void AddStandSiblings(TCalcForm& form, const QString& ownClass)
{
    const QString book1987 = QStringLiteral("Заземляющие устройства электроустановок. М.: Энергоатомиздат. 1987.");
    const QString book1982 = QStringLiteral("Справочник по технике безопасности. М.: Энергоиздат. 1982.");
    const QString book1988 = QStringLiteral("Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. "
                                            "Справочник. М.: Военное издательство. 1988.");
    const QString rd = QStringLiteral("Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних "
                                      "перенапряжений РД 153-34.3-35.125-99. 1999.");
    struct Item {
        const char* item;
        QString caption;
        const char* className;
        QString hint;
    };
    // The order of the rows is the order in which the items are added. A class name must be
    // spelled exactly as the caller passes its own, otherwise a form would list itself. Where a
    // method rests on two books, the hint holds both, one to a line.
    const Item items[] = {
        {"popStandFrm", QStringLiteral("Стандартное заземляющее устройство..."), "TStandFrm", book1982 + u'\n' + book1988},
        {"popGreben2F", QStringLiteral("Сложный заземлитель в виде \"гребенки\" в двухслойной земле..."), "TGreben2F",
         book1987},
        {"popKontur2F1", QStringLiteral("Сложный заземлитель в виде \"контура\" в двухслойной земле..."), "TKontur2F1",
         book1987},
        {"popStandFmD", QStringLiteral("Стандартное заземляющее устройство в двухслойной земле..."), "TStandFmD", book1982},
        {"popStandNFm", QStringLiteral("Стандартное заземляющее устройство в многослойной земле (2-слойная модель)..."),
         "TStandNFm", book1982 + u'\n' + rd},
        {"popStandNFm1", QStringLiteral("Стандартное заземляющее устройство в многослойной земле 1 (2-слойная модель)..."),
         "TStandNFm1", book1982 + u'\n' + rd},
        {"popStanNapNF",
         QStringLiteral("Стандартное заземляющее устройство в многослойной земле с наполнителем (2-слойная модель)..."),
         "TStanNapNF", book1982 + u'\n' + rd},
    };
    // The comparison is case-sensitive. A class that is not in the table matches no row and gets
    // all seven items.
    for (const Item& i : items)
        if (ownClass != QLatin1String(i.className))
            form.addSibling(QLatin1String(i.item), i.caption, QLatin1String(i.className), i.hint);
}

}  // namespace standard
