// Every help page true to its windows. Each caption of a label, button, check box, group box or
// tab of a window with a help context stands in the text of that context's page (letter case,
// spaces, dashes and quotes aside) in a table row or a sentence that says more than the captions it
// names, the potentials window's captions as each form that opens it fills them; a caption is never
// pasted into the prose with its colon; no page names a table by the program's internal name or
// writes a Latin letter for a Russian one; the messages a window gives are told on its page with
// what to do, and every message a walk of the windows' fields triggers is quoted there with the
// text the window shows, as no page tells one otherwise; the potentials window's page lists the
// forms that show its button.
#include "CalcForm.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "KartaFrm.h"
#include "ParPodFm.h"
#include "ShellDialogsInstalled.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "btnFrame.h"
#include "PotentialsWindows.h"
#include "ShellWindows.h"
#include "TestSupport.h"
#include "ValidCase.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionMatchIterator>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <iostream>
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

// The places where a page writes a Latin letter for a Russian one: a Russian word with a Latin
// look-alike in it ("нaпример", "oт"), or a lone c, o, y, a, e, p or x standing as a Russian word
// ("проводника c учетом"). The symbols the windows show keep their letters: a Latin symbol with a
// Russian index ("Rтреб", "Hрасч", "pэ") and a letter with a one-letter index ("Тo", "рa").
QStringList helpCaptionsLatinInRussian(QString html)
{
    // An index is a word of its own: "D<sub>г</sub>T" is two symbols, not one word.
    static const QRegularExpression index(QStringLiteral("</?(sub|sup)>"), QRegularExpression::CaseInsensitiveOption);
    html.replace(index, QStringLiteral(" "));
    QTextDocument doc;
    doc.setHtml(html);
    const QString text = doc.toPlainText();
    const QString lookalikes = QStringLiteral("aceopxyABCEHKMOPTX");
    const auto cyrillic = [](QChar c) { return c.script() == QChar::Script_Cyrillic; };
    const auto latin = [](QChar c) { return c.script() == QChar::Script_Latin && c.isLetter(); };
    QStringList out;
    const auto place = [&](qsizetype from, qsizetype to) { return text.mid(std::max<qsizetype>(0, from - 25), to - from + 50).simplified(); };
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString w = m.captured(0);
        bool anyCyrillic = false, anyLatin = false, foreign = false, latinAfterCyrillic = false;
        for (qsizetype i = 0; i < w.size(); ++i) {
            anyCyrillic = anyCyrillic || cyrillic(w[i]);
            if (!latin(w[i])) continue;
            anyLatin = true;
            foreign = foreign || !lookalikes.contains(w[i]);
            latinAfterCyrillic = latinAfterCyrillic || (i > 0 && cyrillic(w[i - 1]));
        }
        if (!anyCyrillic || !anyLatin || foreign) continue;  // one script, or a Latin symbol with its index
        const bool symbolIndex = w.size() == 2 && (w[0].isUpper() || w[0] == QChar(0x0440) || w[0] == u'p');
        qsizetype latinLead = 0;
        while (latinLead < w.size() && latin(w[latinLead])) ++latinLead;
        const bool russianLead = latinLead > 0 && !latinAfterCyrillic &&
                                 (QStringLiteral("aceoxy").contains(w[0]) || w.size() - latinLead >= 6);
        if ((latinAfterCyrillic && !symbolIndex) || russianLead) out << w + QStringLiteral(": ") + place(m.capturedStart(), m.capturedEnd());
    }
    // A lone letter: c, o, y as a preposition before a word; a after a comma, where no other lone
    // Latin letter in the sentence makes it a symbol; e, p, x between two Russian words; none of them
// beside another lone Latin letter ("x и y").
    static const QRegularExpression lone(QStringLiteral("(?<![\\p{L}\\d.])([coyaepx])(?![\\p{L}\\d])"));
    static const QRegularExpression russianAfter(QStringLiteral("^\\s+\\p{Cyrillic}{2,}"));
    static const QRegularExpression russianBefore(QStringLiteral("\\p{Cyrillic}\\s+$"));
    static const QRegularExpression commaBefore(QStringLiteral(",\\s+$"));
    static const QRegularExpression otherLone(QStringLiteral("(?<![\\p{L}\\d])[A-Za-z](?![\\p{L}\\d])"));
    for (auto it = lone.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QChar c = m.captured(1).front();
        const QString before = text.mid(std::max<qsizetype>(0, m.capturedStart() - 40), std::min<qsizetype>(40, m.capturedStart()));
        const QString after = text.mid(m.capturedEnd(), 40);
        const bool wordAfter = russianAfter.match(after).hasMatch(), wordBefore = russianBefore.match(before).hasMatch();
        // "x и y", "a и b": a symbol beside another.
        if (otherLone.match(before.right(12)).hasMatch() || otherLone.match(after.left(12)).hasMatch()) continue;
        bool russian = false;
        if (QStringLiteral("coy").contains(c)) russian = wordBefore && wordAfter;
        else if (QStringLiteral("epx").contains(c)) russian = wordBefore && wordAfter;
        else if (c == u'a' && wordAfter && commaBefore.match(before).hasMatch()) {
            const qsizetype start = std::max(text.lastIndexOf(u'.', m.capturedStart()), text.lastIndexOf(u'\n', m.capturedStart()));
            russian = !otherLone.match(text.mid(start + 1, m.capturedStart() - start - 1)).hasMatch();
        }
        if (russian) out << QString(c) + QStringLiteral(": ") + place(m.capturedStart(), m.capturedEnd());
    }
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
    // The potentials window names its fields as the form that fills it has them.
    msg::Recorder quiet;
    testsupport::eachPotentialsWindow(quiet, [this](const QString&, TKartaFrm* karta) { visit(karta); });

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

TEST_F(HelpCaptionsWalk, NoPageWritesALatinLetterForARussianOne)
{
    QStringList lines;
    for (const QFileInfo& file : QDir(dir).entryInfoList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile page(file.filePath());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        for (const QString& place : helpCaptionsLatinInRussian(QString::fromUtf8(page.readAll())))
            lines << file.fileName() + QStringLiteral(": ") + place;
    }
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " Latin letters stand for Russian ones:\n" << lines.join(u'\n').toStdString();
}

// A made-up page of each fault and of the symbols the windows show: the check tells them apart.
TEST(HelpCaptionsLatinLetters, FaultsAreFoundAndSymbolsLeft)
{
    struct Case {
        const char* html;
        int faults;
    };
    const Case cases[] = {
        {"<p>Сопротивление проводника c учетом стоек.</p>", 1},
        {"<p>Это, нaпример, ошибка; и oт края.</p>", 2},
        {"<p>Расстояние, a также глубина.</p>", 1},
        {"<p>Стойки: b в ряду, a рядов.</p>", 0},
        {"<p>Rтреб, Hрасч, pэ, Тo, рa, D<sub>г</sub>T и Lв; размер c  м; на расстоянии a друг от друга.</p>", 0},
        {"<p>Между x и y координаты.</p>", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpCaptionsLatinInRussian(QString::fromUtf8(c.html)).size(), c.faults) << c.html;
}

// Every message a window gives when its fields are walked is quoted on the window's page, with the
// text the window shows; a calculation form's page may leave the messages every form shares to
// «Окно расчета», which it links to. Each field of each registered form, of the potentials window
// as each of them fills it, of each other shell window with a "Расчет" and of the constructors'
// placement dialogs (by their «Просмотр», at each choice of their radio buttons) is emptied, set
// to 0, below 0, to a large and to small values in turn, and calculated. And the other way: no
// page quotes a message of its windows otherwise than they give it.
QString helpMessagesDir() { return testsupport::sourceDir() + QStringLiteral("/help"); }

QString helpMessagesHtml(const QString& page)
{
    QFile file(QDir(helpMessagesDir()).filePath(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Compared letter case, runs of blanks, dashes and quote kinds aside.
QString helpMessagesFolded(QString text) { return helpCaptionsFolded(text.remove(QChar(0x200B))); }

// What a page quotes in «…», each quotation whole (one quoted inside another stays in it) and
// folded, where it holds a word: "…" stands for what the window puts in.
QStringList helpMessagesQuotedTexts(const QString& page)
{
    QTextDocument doc;
    doc.setHtml(helpMessagesHtml(page));
    const QString text = doc.toPlainText();
    QStringList out;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0x00AB)) {
            if (depth++ == 0) start = i + 1;
        } else if (text[i] == QChar(0x00BB) && depth > 0 && --depth == 0) {
            const QString quotation = helpMessagesFolded(text.mid(start, i - start));
            // A name standing for any («…») quotes no message.
            static const QRegularExpression word(QStringLiteral("\\p{L}{3}"));
            if (word.match(quotation).hasMatch()) out << quotation;
        }
    }
    return out;
}

// A quotation as a pattern of the whole message, "…" matching what the window puts in.
QRegularExpression helpMessagesPattern(const QString& quotation)
{
    QStringList parts = quotation.split(QChar(0x2026));
    for (QString& part : parts) part = QRegularExpression::escape(part);
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))));
}

// A quotation that reads as a message the window gives, told otherwise: a word or two apart, its
// numbers the same (standard.html quoted «…должно быть больше 2.» where the window says «…не
// меньше 2.»). A message of another bound or another field parts by more.
bool helpMessagesMisquotes(const QString& quotation, const QString& message)
{
    const QStringList quoted = quotation.split(u' ', Qt::SkipEmptyParts);
    const QStringList said = helpMessagesFolded(message).split(u' ', Qt::SkipEmptyParts);
    qsizetype head = 0, tail = 0;
    const qsizetype shorter = std::min(quoted.size(), said.size());
    while (head < shorter && quoted[head] == said[head]) ++head;
    while (tail < shorter - head && quoted[quoted.size() - 1 - tail] == said[said.size() - 1 - tail]) ++tail;
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const auto numbers = [](const QStringList& words) {
        QStringList out;
        for (const QString& w : words)
            if (w.contains(digit)) out << w;
        return out;
    };
    return head + tail >= 4 && quoted.size() - head - tail <= 2 && said.size() - head - tail <= 2 &&
           numbers(quoted) == numbers(said);
}

// The fields the user types numbers in: editable, enabled and shown; spin boxes and lists keep
// their ranges.
QList<QLineEdit*> helpMessagesInputs(const QWidget* window)
{
    QList<QLineEdit*> inputs;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        const QWidget* owner = e->parentWidget();
        if (!e->isReadOnly() && e->isEnabled() && e->isVisibleTo(window) && !qobject_cast<const QAbstractSpinBox*>(owner) &&
            !qobject_cast<const QComboBox*>(owner))
            inputs << e;
    }
    return inputs;
}

// The texts each field is given in turn: empty, 0, below 0, large, small (a length under its
// diameter) and a text the keys let through that is no number.
const QStringList& helpMessagesTexts()
{
    static const QStringList texts{QString(),           QStringLiteral("0"),     QStringLiteral("-1"),
                                   QStringLiteral("1000"), QStringLiteral("0,001"), QStringLiteral("0,1"), QStringLiteral("1,,2")};
    return texts;
}

// Where a message's own words (what the window puts in quotes aside) break a sentence: a comma
// before the full stop ("… при однофазном КЗ,.") or two commas.
bool helpMessagesMispunctuated(QString message)
{
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|«[^»]*»"));
    static const QRegularExpression fault(QStringLiteral(",\\s*\\.(?!\\.)|,\\s*,"));
    return fault.match(message.remove(quoted)).hasMatch();
}

// A message told a word or two otherwise is a misquote; a message of another field or bound is
// another message.
TEST(HelpMessagesMisquote, TellsAMisquoteFromAnotherMessage)
{
    struct Case {
        const char* quoted;
        const char* said;
        bool misquote;
    };
    const Case cases[] = {
        {"Ошибка. Значение количества вертикальных электродов должно быть больше 2.",
         "Ошибка. Значение количества вертикальных электродов должно быть не меньше 2.", true},
        {"Ошибка. Диаметр наполнителя должен быть не меньше 0,15 м.", "Ошибка. Диаметр наполнителя должен быть не менее 0,15 м.", true},
        {"Значение длины заземлителя должно быть больше 0.", "Значение тока, стекающего в землю должно быть больше 0.", false},
        {"Значение тока, стекающего в землю должно быть не больше 1000000000000.",
         "Значение тока, стекающего в землю должно быть больше 0.", false},
        {"Ошибка. Значение количества вертикальных электродов должно быть не больше 300.",
         "Ошибка. Значение количества вертикальных электродов должно быть не больше 100.", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpMessagesMisquotes(helpMessagesFolded(QString::fromUtf8(c.quoted)), QString::fromUtf8(c.said)), c.misquote)
            << c.quoted;
}

class HelpMessagesWalk : public walk::FormsData {
protected:
    // Each field given each text and `calculate` run, the field's text then put back; what the
    // window said goes to its page.
    void walkFields(QWidget* window, const QString& page, bool formPage, const std::function<void()>& calculate,
                    const std::function<void()>& restored = {})
    {
        ++windows;
        for (QLineEdit* input : helpMessagesInputs(window)) {
            const QString valid = input->text();
            for (const QString& text : helpMessagesTexts()) {
                // Set as a calculation reads it, not typed: the field's own reactions to typing
                // are walked elsewhere.
                if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
                input->setText(text);
                calculate();
            }
            input->setText(valid);
            if (restored) restored();
            // What the changes posted (layouts, repaints) is done, as between a user's keys.
            QApplication::processEvents();
        }
        hear(window, page, formPage);
    }
    // What the window said goes to its page; what it said out of punctuation, to the faults.
    void hear(const QWidget* window, const QString& page, bool formPage)
    {
        for (const msg::Box& box : rec.boxes()) {
            ++said;
            heard[page].insert(box.text);
            if (!quotedOn(page, box.text) && !(formPage && quotedOn(kHelpCaptionsFormPage, box.text)))
                unquoted[page].emplace(box.text, window->windowTitle());
            if (helpMessagesMispunctuated(box.text)) mispunctuated.insert(box.text);
        }
        rec.clear();
    }
    // Every cell of the range editor's rows that the user types in given each text of the fields,
    // and a step too small for its range, each posted as the navigator's "✔" posts it; a row added
    // and one deleted.
    void walkRangeEditor(TParPodFm* editor)
    {
        ++windows;
        const QStringList& texts = helpMessagesTexts();
        for (int kind = 1; kind <= 3; ++kind) {
            DbGrid* grid = editor->gridOf(kind);
            DbTable* table = grid->table();
            QAbstractItemModel* model = grid->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                if (grid->isColumnHidden(column) || !(model->flags(model->index(0, column)) & Qt::ItemIsEditable)) continue;
                for (const QString& text : texts) {
                    model->setData(model->index(0, column), text);
                    table->post();
                    if (table->state() != DbState::Browse) table->cancel();
                }
            }
            // A step too small for its range to change a value of it.
            const auto columnTitled = [model](const char* title) {
                for (int c = 0; c < model->columnCount(); ++c)
                    if (model->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(title)) return c;
                return -1;
            };
            if (const int end = columnTitled("Конец"), step = columnTitled("Шаг"); kind == 2 && end >= 0 && step >= 0) {
                model->setData(model->index(0, end), QStringLiteral("1000000000000000"));
                model->setData(model->index(0, step), QStringLiteral("0,00001"));
                table->post();
                if (table->state() != DbState::Browse) table->cancel();
            }
            table->append();
            if (table->state() != DbState::Browse) table->cancel();
            table->first();
            table->deleteRecord();
        }
        hear(editor, pageOf(help::contextOf(editor)), false);
    }
    QString pageOf(int context) const { return map.page(context).section(u'#', 0, 0); }
    bool quotedOn(const QString& page, const QString& message)
    {
        auto it = quoted.find(page);
        if (it == quoted.end()) {
            std::vector<QRegularExpression> patterns;
            for (const QString& q : quotationsOf(page)) patterns.push_back(helpMessagesPattern(q));
            it = quoted.emplace(page, std::move(patterns)).first;
        }
        const QString folded = helpMessagesFolded(message);
        for (const QRegularExpression& q : it->second)
            if (q.match(folded).hasMatch()) return true;
        return false;
    }
    const QStringList& quotationsOf(const QString& page)
    {
        auto it = quotations.find(page);
        if (it == quotations.end()) it = quotations.emplace(page, helpMessagesQuotedTexts(page)).first;
        return it->second;
    }
    // The quotations of each page walked that read as a message its windows gave, told otherwise
    // than any message they gave.
    QStringList misquoted()
    {
        QStringList lines;
        for (const auto& [page, messages] : heard)
            for (const QString& q : quotationsOf(page)) {
                const QRegularExpression pattern = helpMessagesPattern(q);
                if (std::any_of(messages.begin(), messages.end(),
                                [&](const QString& m) { return pattern.match(helpMessagesFolded(m)).hasMatch(); }))
                    continue;
                for (const QString& m : messages)
                    if (helpMessagesMisquotes(q, m)) {
                        lines << page + QStringLiteral(" quotes «") + q + QStringLiteral("», the window says «") + m +
                                     QStringLiteral("»");
                        break;
                    }
            }
        return lines;
    }
    bool linksToFormPage(const QString& page)
    {
        return helpMessagesHtml(page).contains(QStringLiteral("href=\"") + kHelpCaptionsFormPage + u'"');
    }

    msg::Recorder rec;
    const help::HelpMap map = help::HelpMap::load(QDir(helpMessagesDir()).filePath(QStringLiteral("map.txt")));
    std::map<QString, std::vector<QRegularExpression>> quoted;
    std::map<QString, QStringList> quotations;                    // page -> what it quotes, folded
    std::map<QString, std::set<QString>> heard;                   // page -> the messages its windows gave
    std::map<QString, std::map<QString, QString>> unquoted;       // page -> message -> the window
    std::set<QString> mispunctuated;
    int windows = 0, said = 0;

    void expectAllQuoted()
    {
        QStringList lines;
        for (const auto& [page, messages] : unquoted)
            for (const auto& [message, where] : messages)
                lines << page + QStringLiteral(": «") + message + QStringLiteral("» (") + where + u')';
        int distinct = 0;
        for (const auto& [page, messages] : heard) distinct += int(messages.size());
        EXPECT_TRUE(lines.isEmpty()) << lines.size() << " messages are not quoted on their windows' pages:\n"
                                     << lines.join(u'\n').toStdString();
        const QStringList told = misquoted();
        EXPECT_TRUE(told.isEmpty()) << told.size() << " quotations tell a message otherwise than the window:\n"
                                    << told.join(u'\n').toStdString();
        QStringList faults(mispunctuated.begin(), mispunctuated.end());
        EXPECT_TRUE(faults.isEmpty()) << "messages out of punctuation:\n" << faults.join(u'\n').toStdString();
        std::cout << "[ messages ] " << windows << " windows, " << said << " messages, " << distinct
                  << " distinct by page, " << lines.size() << " not quoted, " << faults.size() << " out of punctuation\n";
    }
};

TEST_F(HelpMessagesWalk, EveryMessageIsQuotedOnItsWindowsPage)
{
    for (const QString& listText : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(listText));
        ASSERT_NE(form, nullptr) << listText.toStdString();
        const QString page = pageOf(form->HelpContext());
        formactivation::windowActivated(form);  // as shown: the soil and construction lists filled
        EXPECT_TRUE(testsupport::calculateValidCase(form)) << listText.toStdString() << ": no valid case";
        rec.clear();
        walkFields(form, page, linksToFormPage(page), [form] { form->Calculate(true); },
                   [form] { testsupport::fillBoltDistances(form); });
        form->close();
    }
    // The potentials window as each form that has it fills it: its point's "Расчет" reads every field.
    testsupport::eachPotentialsWindow(rec, [this](const QString&, TKartaFrm* karta) {
        walkFields(karta, pageOf(help::contextOf(karta)), false, [karta] { karta->btnScorePnt->click(); });
    });
    // The other shell windows that calculate, and the constructors' placement dialogs by their
    // «Просмотр», a dialog one opens on its own closed as the user would.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    closer.start(0);
    walk::eachShellWindow({}, [this](QWidget* window) {
        QPushButton* score = nullptr;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->window() == window && (b->text() == QStringLiteral("Расчет") || b->text() == QStringLiteral("Просмотр")))
                score = b;
        const QString page = pageOf(help::contextOf(window));
        if (!score || page.isEmpty() || qobject_cast<TCalcForm*>(window) || qobject_cast<TKartaFrm*>(window)) return;
        window->show();
        walkFields(window, page, false, [score] { score->click(); });
        // Each choice of its radio buttons, as a choice enables fields of its own (the placement's
        // count of electrodes).
        for (QRadioButton* choice : window->findChildren<QRadioButton*>()) {
            if (!choice->isEnabled() || !choice->isVisibleTo(window) || choice->isChecked()) continue;
            choice->click();
            walkFields(window, page, false, [score] { score->click(); });
        }
        window->hide();
    });
    closer.stop();
    expectAllQuoted();
}

// The range editor opened from a form whose rows are of every kind: each of its messages is quoted
// on its page.
TEST_F(HelpMessagesWalk, EveryMessageOfTheRangeEditorIsQuotedOnItsPage)
{
    testsupport::ShellDialogsInstalled shell;
    bool walked = false;
    for (const QString& listText : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(listText));
        ASSERT_NE(form, nullptr) << listText.toStdString();
        formactivation::windowActivated(form);
        testsupport::onNextModal([this, &walked] {
            auto* editor = qobject_cast<TParPodFm*>(QApplication::activeModalWidget());
            if (!editor) return;
            bool everyKind = true;
            for (int kind = 1; kind <= 3; ++kind) everyKind = everyKind && editor->gridOf(kind)->model()->rowCount() > 0;
            if (everyKind) {
                walkRangeEditor(editor);
                walked = true;
            }
            editor->reject();
        });
        form->ButtonFrame1->btnParPodbor->click();
        form->close();
        if (walked) break;
    }
    ASSERT_TRUE(walked) << "no form has parameters of every kind";
    expectAllQuoted();
}

// The page of the potentials window names, by their titles in «», exactly the calculation forms
// whose window shows the button that opens it.
using HelpPotentialsPageWalk = walk::FormsData;

TEST_F(HelpPotentialsPageWalk, ListsTheFormsThatShowThePotentialsButton)
{
    QFile file(QDir(testsupport::sourceDir() + QStringLiteral("/help")).filePath(QStringLiteral("karta.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(file.readAll()));
    QSet<QString> quoted;
    static const QRegularExpression quotation(QStringLiteral("«([^«»]+)»"));
    for (auto it = quotation.globalMatch(doc.toPlainText()); it.hasNext();) quoted << it.next().captured(1).simplified();

    QStringList unlisted, listedWithout;
    int shown = 0;
    for (const QString& listText : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::formByListText(listText));
        ASSERT_NE(form, nullptr) << listText.toStdString();
        const auto* button = form->findChild<QAbstractButton*>(QStringLiteral("btnPotencial"));
        const bool has = button && button->isVisibleTo(form);
        const QString title = form->windowTitle().simplified();
        shown += has ? 1 : 0;
        if (has && !quoted.contains(title)) unlisted << title;
        if (!has && quoted.contains(title)) listedWithout << title;
    }
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(unlisted.isEmpty()) << "karta.html does not list " << unlisted.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(listedWithout.isEmpty()) << "karta.html lists forms without the button: "
                                         << listedWithout.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
