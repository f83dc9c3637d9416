// Every help page names the controls of its window as the window shows them: each caption of a
// label, button, check box, group box or tab of a window with a help context stands in the text of
// that context's page (letter case, spaces, dashes and quotes aside) in a table row or a sentence that
// says more than the captions it names, a caption is never pasted into the prose with its colon, no
// page names a table by the program's internal name, and the messages a window gives are told on its
// page with what to do.
#include "CalcForm.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "ShellWindows.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionMatchIterator>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <iostream>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {

// The page of the frames, fields and buttons every calculation form shares.
const QString kHelpCaptionsFormPage = QStringLiteral("form.html");

// Texts a window shows that a page does not name as controls: units standing beside a field.
const std::set<QString> kHelpCaptionsUnits = {
    QStringLiteral("м"),   QStringLiteral("мм"), QStringLiteral("ом"), QStringLiteral("ом·м"), QStringLiteral("ом м"),
    QStringLiteral("ом*м"), QStringLiteral("в"), QStringLiteral("а"),  QStringLiteral("шт"),   QStringLiteral("шт."),
    QStringLiteral("%"),   QStringLiteral("°"),  QStringLiteral("м2"), QStringLiteral("м²"),   QStringLiteral("кг"),
};

// The form in which texts are compared: lower case, one space for any run of blanks, one dash,
// one kind of quotes, е for ё, and the accelerator marks dropped.
QString helpCaptionsFolded(QString text)
{
    text = text.toLower();
    text.replace(QChar(0x0451), QChar(0x0435));  // ё
    for (QChar q : {QChar(0x00AB), QChar(0x00BB), QChar(0x201C), QChar(0x201D), QChar(0x201E)}) text.replace(q, u'"');
    for (QChar d : {QChar(0x2014), QChar(0x2013), QChar(0x2212)}) text.replace(d, u'-');
    text.replace(QChar(0x00A0), u' ');
    return text.simplified();
}

// A control's caption as the user reads it: accelerator marks and a closing colon dropped.
QString helpCaptionsCaption(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    text = text.simplified();
    while (text.endsWith(u':') || text.endsWith(u' ')) text.chop(1);
    return text;
}

// A formula, a condition or a range a form writes beside its fields ("L >> D", "Для полосы шириной B:
// D = 0,5 B", "Nв = 2 .. 100 (ряд)", "Расчетная формула: R = …"): the page gives it in its own notation,
// with indices and signs. A field's caption may hold a ratio ("p1э/p2э - отношение …"), not an equation.
bool helpCaptionsFormula(const QString& caption)
{
    static const QRegularExpression relation(QStringLiteral("=|<|>"));
    static const QRegularExpression sign(QStringLiteral("\\.\\.|\\*|/"));
    if (relation.match(caption).hasMatch()) return true;
    return sign.match(caption).hasMatch() && !caption.contains(QStringLiteral(" - "));
}

// A line of a window's note that explains a sign ("N, шт. - количество лучей.", "- добавляемые
// вертикальные электроды." beside the mark), or a count the window
// keeps ("0 из 0"): the window's own words about its values, not a control's name.
bool helpCaptionsNoteOrCount(const QString& caption)
{
    static const QRegularExpression count(QStringLiteral("^\\d+ из \\d+$"));
    const bool noteLine = caption.endsWith(u'.') || caption.endsWith(u';');
    const bool explains = caption.contains(QStringLiteral(" - ")) || caption.startsWith(QStringLiteral("- "));
    return (noteLine && explains) || count.match(caption).hasMatch();
}

// Whether a text names a control at all: it has a letter and is not a unit beside a field, or it is
// a button's sign ("+", "✓"); numbers and ranges ("( 0,5 .. 6 )") are values, not names.
bool helpCaptionsNamesControl(const QString& caption, bool button)
{
    bool letter = false, digit = false;
    for (QChar c : caption) {
        letter = letter || c.isLetter();
        digit = digit || c.isDigit();
    }
    if (!letter) return button && !digit && !caption.isEmpty();
    if (!button && (helpCaptionsFormula(caption) || helpCaptionsNoteOrCount(caption))) return false;
    // A choice between formulas is captioned by its formula ("R = p/(2*П*a) * …"); a sign ("p->p") is not.
    if (button && caption.contains(u'=')) return false;
    // A note the window writes in sentences under "Примечание" is prose itself, not a control's name.
    if (!button && caption.size() > 100) return false;
    // The help button opens the very page that would name it.
    if (caption == QStringLiteral("Справка...")) return false;
    return !kHelpCaptionsUnits.contains(helpCaptionsFolded(caption));
}

// Whether the user can meet the control in the window: not hidden on the way up, the pages a
// stacked widget or a tab widget keeps aside counting as shown.
bool helpCaptionsReachable(const QWidget* w, const QWidget* window)
{
    for (; w && w != window; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
    return w == window;
}

// The captions of the window's controls, each once, in the order they were found.
QStringList helpCaptionsOf(QWidget* window)
{
    QStringList out;
    const auto take = [&](const QWidget* w, const QString& text) {
        if (!helpCaptionsReachable(w, window)) return;
        const QString caption = helpCaptionsCaption(text);
        const bool button = qobject_cast<const QAbstractButton*>(w) != nullptr;
        if (helpCaptionsNamesControl(caption, button) && !out.contains(caption)) out << caption;
    };
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        // The text of the chosen calculation's method, a value shown in a label (the potentials
        // window's electrode type) and a status line of the window's messages (those are held to
        // the page as messages): what the window reads or says, not its controls.
        if (l->property("methodText").toBool() || l->property("valueText").toBool() || l->objectName() == QStringLiteral("lblStatus"))
            continue;
        if (l->pixmap().isNull()) take(l, l->text());
    }
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const auto* tool = qobject_cast<const QToolButton*>(b);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) continue;
        if (qobject_cast<const QTabBar*>(b->parentWidget())) continue;  // a tab bar's scroll arrows
        take(b, b->text());
    }
    for (const QGroupBox* g : window->findChildren<QGroupBox*>()) take(g, g->title());
    for (const QTabBar* bar : window->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i)) take(bar, bar->tabText(i));
    return out;
}

// A page's text as the help window shows it.
QString helpCaptionsPageText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(file.readAll()));
    return doc.toPlainText();
}

// The places of a page where the user reads about its controls, folded: each table row whole (its
// cells one after another) and each paragraph or list item of the rest, to be cut into sentences.
struct HelpCaptionsPlaces {
    QStringList rows, paragraphs;
};
HelpCaptionsPlaces helpCaptionsPlacesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString html = QString::fromUtf8(file.readAll());
    const auto plain = [](const QString& part) {
        QTextDocument doc;
        doc.setHtml(part);
        return doc.toPlainText();
    };
    HelpCaptionsPlaces out;
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>.*?</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    for (auto it = row.globalMatch(html); it.hasNext();) {
        const QString cells = plain(QStringLiteral("<table>") + it.next().captured(0) + QStringLiteral("</table>"));
        out.rows << helpCaptionsFolded(QString(cells).replace(u'\n', QStringLiteral(" | ")));
    }
    html.replace(row, QStringLiteral("<p></p>"));
    for (const QString& paragraph : plain(html).split(u'\n', Qt::SkipEmptyParts)) out.paragraphs << helpCaptionsFolded(paragraph);
    return out;
}

// Whether `text` holds `what` at `at` as a whole: no letter or digit glued to either end.
bool helpCaptionsWholeAt(const QString& text, qsizetype at, const QString& what)
{
    const auto glued = [](QChar a, QChar b) { return (a.isLetterOrNumber() && b.isLetterOrNumber()); };
    if (at > 0 && glued(text[at - 1], what.front())) return false;
    const qsizetype end = at + what.size();
    return end >= text.size() || !glued(what.back(), text[end]);
}

// A place says more than the captions it names when it has, beside them, at least two words of its own
// for each: "T - глубина заложения, м — от поверхности земли до верха полос" does; "Поля окна расчета —
// A, B, C и D" lists captions and tells nothing of them. Words of one or two letters do not count.
bool helpCaptionsSaysMore(const QString& place, int captions)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}]{3,}"));
    int words = 0;
    for (auto it = word.globalMatch(place); it.hasNext(); it.next()) ++words;
    return words >= 2 * captions;
}

// Each caption of `captions` (folded) the places tell: named in a table row or a sentence that says
// more than the window's captions in it.
std::set<QString> helpCaptionsTold(const HelpCaptionsPlaces& places, const QStringList& captions)
{
    // Longer captions first, so that one holding another ("D - расчетный диаметр электрода, м") is
    // taken whole; each is replaced by a mark of its own.
    QStringList order = captions;
    std::sort(order.begin(), order.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const auto marked = [&order](QString text) {
        for (int i = 0; i < order.size(); ++i) {
            const QString& c = order[i];
            for (qsizetype at = text.indexOf(c); at >= 0; at = text.indexOf(c, at + 1))
                if (helpCaptionsWholeAt(text, at, c)) text.replace(at, c.size(), QString(QChar(0xE000 + i)));
        }
        return text;
    };
    // A sign or a letter ("+", "−", "В") also stands in the prose as a dash or a preposition: it is
    // told where its place says more, but does not crowd the place for the others.
    const auto sign = [](const QString& caption) {
        int letters = 0;
        for (QChar c : caption) letters += c.isLetter() ? 1 : 0;
        return letters < 2;
    };
    std::set<QString> told;
    const auto take = [&](const QString& place) {
        int count = 0;
        bool any = false;
        for (int i = 0; i < order.size(); ++i) {
            if (!place.contains(QChar(0xE000 + i))) continue;
            any = true;
            count += sign(order[i]) ? 0 : 1;
        }
        if (any && count == 0) count = 1;
        if (count == 0 || !helpCaptionsSaysMore(place, count)) return;
        for (int i = 0; i < order.size(); ++i)
            if (place.contains(QChar(0xE000 + i))) told.insert(order[i]);
    };
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
    for (const QString& row : places.rows) take(marked(row));
    for (const QString& paragraph : places.paragraphs)
        for (const QString& sentence : marked(paragraph).split(sentenceEnd, Qt::SkipEmptyParts)) take(sentence);
    return told;
}

// The program's tables by their internal names (the names in the database's schema), as a page must
// not name them: a table is named as the windows name it. Names of one or two characters ("m", "k1",
// "ei") are the symbols of the formulas the tables serve, and a page writes those formulas.
QStringList helpCaptionsTableNames()
{
    QFile file(testsupport::sourceDir() + QStringLiteral("/data/schema.sql"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression create(QStringLiteral("CREATE TABLE (?:IF NOT EXISTS )?\"?([A-Za-z0-9_]+)"));
    QStringList out;
    for (auto it = create.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name.size() > 2) out << name;
    }
    return out;
}

// The places where a page pastes a caption with its colon into its prose: "…, м:, b - …",
// "…, А: (ток…", "…, м: — кнопки…".
QStringList helpCaptionsGluedColons(const QString& text)
{
    static const QRegularExpression glued(QStringLiteral("[^\\s:]{1,40}:\\s*(,|\\(|[—–-]\\s)"));
    QStringList out;
    for (auto it = glued.globalMatch(text); it.hasNext();) out << it.next().captured(0);
    return out;
}

// The messages windows give that their pages must tell, with what to do after them.
struct HelpCaptionsMessage {
    const char* page;
    const char* message;  // as the page quotes it, "…" for what the window puts in
};
const HelpCaptionsMessage kHelpCaptionsMessages[] = {
    {"udel.html", "Ошибка. Запись «…» уже есть в таблице. Значение поля \"…\" не должно повторяться (без учета регистра букв)."},
    {"raion.html", "Ошибка. Запись «…» уже есть в таблице. Значение поля \"…\" не должно повторяться (без учета регистра букв)."},
    {"pokr.html", "Ошибка. Запись «…» уже есть в таблице. Значение поля \"…\" не должно повторяться (без учета регистра букв)."},
    {"korgr.html", "Ошибка. Запись «…» уже есть в таблице. Значение поля \"…\" не должно повторяться (без учета регистра букв)."},
    {"diag.html", "подбор параметра неудачен."},
    {"calclist.html", "Графический файл … не найден."},
    {"parrdop.html", "Ошибка. Запись «…» уже есть в таблице. Значение поля \"…\" не должно повторяться (без учета регистра букв)."},
    {"fund.html", "Ошибка. Запись «…» уже есть в таблице. Значение поля \"…\" не должно повторяться (без учета регистра букв)."},
    {"fund2.html", "Ошибка. Запись «…» уже есть в таблице. Значение поля \"…\" не должно повторяться (без учета регистра букв)."},
    {"hist1.html", "Ошибка. Расчет «…» уже сохранен. Введите другое наименование."},
    {"history.html", "Ошибка. Расчет «…» уже сохранен. Введите другое наименование."},
    {"histmk.html", "Ошибка. Расчет «…» уже сохранен. Введите другое наименование."},
    {"histglub.html", "Ошибка. Расчет «…» уже сохранен. Введите другое наименование."},
    {"vert2_2.html", "Значение длины заземлителя должно быть больше 0."},
    {"karta.html", "Значение длины заземлителя должно быть больше 0."},
    {"set1.html", "Ошибка. Допустимые значения количества ячеек по горизонтали - 1 .. 100."},
    {"estak.html", "Ошибка. Допустимые значения количества труб - 1 .. 100."},
    {"fund.html", "Ошибка. Заполните таблицу фундаментов."},
    {"stand.html", "Глубина заложения должна быть не менее 0,5 м."},
    {"dglubnap1.html", "Ошибка. Разность полудлин наполнителя и заземлителя не должна быть больше расстояния от поверхности земли до верхнего края заземлителя."},
    {"rdop.html", "расчетное значение сопротивления растеканию не найдено в таблице настройки."},
    {"rdop.html", "Значение сопротивления растеканию существующего заземляющего устройства должно быть больше 0."},
    {"parpr.html", "Количество вертикальных электродов, допускающее формирование многорядных конфигураций контуров, должно быть в пределах от 6 до 300."},
};

class HelpCaptionsWalk : public walk::FormsData {
protected:
    void visit(QWidget* window)
    {
        const int context = qobject_cast<TCalcForm*>(window) ? qobject_cast<TCalcForm*>(window)->HelpContext()
                                                             : help::contextOf(window);
        if (context == 0) return;
        const QString page = map.page(context).section(u'#', 0, 0);
        if (page.isEmpty()) return;  // the help pages walk names it
        ++windows;
        QString text = helpCaptionsFolded(pageText(page));
        HelpCaptionsPlaces where = pagePlaces(page);
        // A calculation form's page may leave the frames every form shares to the page it links to.
        if (qobject_cast<TCalcForm*>(window) && linksToFormPage(page)) {
            text += u'\n' + helpCaptionsFolded(pageText(kHelpCaptionsFormPage));
            const HelpCaptionsPlaces& shared = pagePlaces(kHelpCaptionsFormPage);
            where.rows += shared.rows;
            where.paragraphs += shared.paragraphs;
        }
        const QStringList shown = helpCaptionsOf(window);
        QStringList folded;
        for (const QString& caption : shown) folded << helpCaptionsFolded(caption);
        const std::set<QString> told = helpCaptionsTold(where, folded);
        QStringList& lacking = missing[page];
        QStringList& bare = untold[page];
        for (int i = 0; i < shown.size(); ++i) {
            ++captions;
            if (!text.contains(folded[i])) {
                if (!lacking.contains(shown[i])) lacking << shown[i];
            } else if (!told.contains(folded[i]) && !bare.contains(shown[i])) {
                bare << shown[i];
            }
        }
    }
    const HelpCaptionsPlaces& pagePlaces(const QString& page)
    {
        auto it = places.find(page);
        if (it == places.end()) it = places.emplace(page, helpCaptionsPlacesOf(QDir(dir).filePath(page))).first;
        return it->second;
    }
    bool linksToFormPage(const QString& page)
    {
        QFile file(QDir(dir).filePath(page));
        return file.open(QIODevice::ReadOnly)
               && QString::fromUtf8(file.readAll()).contains(QStringLiteral("href=\"") + kHelpCaptionsFormPage + u'"');
    }
    QString pageText(const QString& page)
    {
        auto it = texts.find(page);
        if (it == texts.end()) it = texts.emplace(page, helpCaptionsPageText(QDir(dir).filePath(page))).first;
        return it->second;
    }

    const QString dir = testsupport::sourceDir() + QStringLiteral("/help");
    const help::HelpMap map = help::HelpMap::load(QDir(dir).filePath(QStringLiteral("map.txt")));
    std::map<QString, QString> texts;
    std::map<QString, HelpCaptionsPlaces> places;
    std::map<QString, QStringList> missing;  // page -> the captions of its windows it does not name
    std::map<QString, QStringList> untold;   // page -> the captions it names but says nothing more of
    int windows = 0, captions = 0;
};

TEST_F(HelpCaptionsWalk, EveryPageNamesItsWindowsControls)
{
    for (const QString& text : app::registeredForms()) visit(app::formByListText(text));
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { visit(window); });
    walk::eachConstructor([this](QWidget* window) { visit(window); });

    const auto listed = [](const std::map<QString, QStringList>& byPage, int& total) {
        QStringList lines;
        for (const auto& [page, list] : byPage) {
            if (list.isEmpty()) continue;
            total += int(list.size());
            lines << page + QStringLiteral(": ") + list.join(QStringLiteral(" | "));
        }
        return lines;
    };
    int total = 0, bare = 0;
    const QStringList lines = listed(missing, total), bareLines = listed(untold, bare);
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " pages do not name their windows' captions:\n"
                                 << lines.join(u'\n').toStdString();
    EXPECT_TRUE(bareLines.isEmpty()) << bareLines.size()
                                     << " pages name captions only in lists that tell nothing of them:\n"
                                     << bareLines.join(u'\n').toStdString();
    std::cout << "[ captions ] " << windows << " windows, " << captions << " captions, " << total
              << " not named on their pages, " << bare << " named without a word of what they are ("
              << bareLines.size() << " pages)\n";
}

TEST_F(HelpCaptionsWalk, NoPageNamesAProgramTableByItsInternalName)
{
    const QStringList tables = helpCaptionsTableNames();
    ASSERT_FALSE(tables.isEmpty());
    QStringList lines;
    for (const QFileInfo& file : QDir(dir).entryInfoList({QStringLiteral("*.html")}, QDir::Files)) {
        const QString text = helpCaptionsPageText(file.filePath());
        QStringList named;
        for (const QString& table : tables) {
            const QRegularExpression whole(QStringLiteral("(?<![A-Za-z0-9_])") + QRegularExpression::escape(table)
                                           + QStringLiteral("(?![A-Za-z0-9_])"));
            if (whole.match(text).hasMatch()) named << table;
        }
        if (!named.isEmpty()) lines << file.fileName() + QStringLiteral(": ") + named.join(QStringLiteral(", "));
    }
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " pages name tables by their internal names:\n"
                                 << lines.join(u'\n').toStdString();
}

TEST_F(HelpCaptionsWalk, NoPagePastesACaptionWithItsColon)
{
    QStringList lines;
    for (const QFileInfo& file : QDir(dir).entryInfoList({QStringLiteral("*.html")}, QDir::Files))
        for (const QString& glued : helpCaptionsGluedColons(helpCaptionsPageText(file.filePath())))
            lines << file.fileName() + QStringLiteral(": ") + glued;
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}

TEST_F(HelpCaptionsWalk, PagesTellTheirWindowsMessages)
{
    for (const HelpCaptionsMessage& m : kHelpCaptionsMessages) {
        const QString text = helpCaptionsFolded(pageText(QString::fromLatin1(m.page)));
        // The parts the window writes as they are, in their order, around what it puts in.
        qsizetype at = 0;
        for (const QString& part : helpCaptionsFolded(QString::fromUtf8(m.message)).split(QChar(0x2026))) {
            if (at < 0) break;
            if (part.isEmpty()) continue;
            at = text.indexOf(part, at);
            if (at >= 0) at += part.size();
        }
        EXPECT_GE(at, 0) << m.page << " does not tell " << m.message;
        if (at < 0) continue;
        // What to do follows the message: " — " and a sentence.
        const QString after = text.mid(at, 4);
        EXPECT_TRUE(after.startsWith(QStringLiteral(" - ")) || after.startsWith(QStringLiteral("\" - ")))
            << m.page << " gives no next step after " << m.message;
    }
}

}  // namespace

