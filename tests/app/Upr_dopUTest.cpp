/*
 * Drives the touch-voltage dialog through its widgets: text goes into the fields, one button
 * calculates, another writes a report, and the tests read back fields, labels, message boxes and
 * the document. The dialog and the report window are reached through instance(), so the fixture
 * prepares the tables before it asks for the dialog and hides the report window afterwards. A
 * report needs a successful calculation first, and a changed input takes that permission away
 * again. The last test recalculates what the report prints.
 */
#include "../forms/PrintedArithmetic.h"
#include "DlgFixture.h"
#include "DlgInputs.h"
#include "MarkedReport.h"
#include "ReportWindow.h"
#include "Upr_dopU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

// The touch-voltage dialog offscreen, on the shipped tables with small coefficient tables.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct Upr_dop : ShippedData {
    TUpr_dopF* f = nullptr;
    // The tables are filled before instance() and show(), so whatever the dialog reads then is
    // already the test data. Apart from the installation type no input is set here: the tests
    // start from the values the dialog holds.
    void SetUp() override
    {
        ShippedData::SetUp();
        db::exec("DELETE FROM Koef_M");
        db::exec("DELETE FROM Koef_D");
        for (auto [x, m] : {std::pair{1.0, 0.5}, {2.0, 0.62}, {3.0, 0.7}}) db::exec("INSERT INTO Koef_M VALUES (?, ?)", {x, m});
        for (auto [h, d] : {std::pair{0.0, 0.0}, {1.0, 0.1}, {2.0, 0.2}}) db::exec("INSERT INTO Koef_D VALUES (?, ?)", {h, d});
        f = TUpr_dopF::instance();
        // The host fills its fields, then shows the dialog.
        f->MemoTipElectro->setPlainText(u("напряжением до 1 кВ с заземленной нейтралью"));
        f->show();
    }
    void TearDown() override
    {
        // The window is shared through instance(), so one test must not leave it open for the
        // next.
        ReportWindow::instance().hide();
        ShippedData::TearDown();
    }
    // The name must be that of an existing line edit: findChild gives null for an unknown one, and
    // the pointer is used at once.
    QString text(const char* name) const { return f->findChild<QLineEdit*>(name)->text(); }
    // The order is that of the expected list in the first test. Joined into one string, the texts
    // are empty only if each field is, which is how a refused calculation is checked.
    QStringList results() const
    {
        QStringList r;
        for (const char* n : {"EditUpr_dop", "EditM", "EditB", "EditKp", "EditUz", "EditRz_dop", "EditUpr", "EditIz_max"}) r << text(n);
        return r;
    }
};

}  // namespace

TEST_F(Upr_dop, CheckOfTheDesignValues)
{
    EXPECT_FALSE(f->btnReport->isEnabled());
    f->btnScore->click();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(results(), QStringList({"160", "0,62", "0,86", "0,189", "846,56", "0,446", "1795,5", "169,31"}));
    EXPECT_EQ(f->lblUz->text(), u("Uз<=10000"));
    // Uпр. = 1795,5 against the allowed 160.
    EXPECT_EQ(f->lblResult->text(), u("Uпр.>Uпр.доп."));
    EXPECT_TRUE(f->btnReport->isEnabled());

    // A change of an input empties the results: a report only for the inputs shown.
    f->EditIz->setText("1000");
    // setText alone has emptied the field, before any new calculation.
    EXPECT_EQ(text("EditUpr"), "");
    EXPECT_FALSE(f->btnReport->isEnabled());
    f->btnScore->click();
    // 0,189·1000·5 = 945, as Kп does not change with the current.
    EXPECT_EQ(text("EditUpr"), "945");
    // At a current of 1E8 A the allowed resistance is written whole, as a field writes it.
    f->EditIz->setText("100000000");
    f->btnScore->click();
    EXPECT_FALSE(text("EditRz_dop").contains(u'E')) << text("EditRz_dop").toStdString();
    // 846,56/1E8 = 0,0000084656, kept to four significant digits; fixed decimals would show 0.
    EXPECT_EQ(text("EditRz_dop"), "0,000008466");
}

TEST_F(Upr_dop, HostFieldsAndTablesThatCannotServe)
{
    // Each case spoils one field. The limits are probed just outside, at 10,00001 and 5,00001, and
    // the accepted ends follow after the loop. The wording differs from field to field, so
    // messages are compared whole.
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"EditRz", "", "Ошибка. Не задано значение параметра \"Rз - сопротивление заземляющего устройства, Ом\"."},
        {"EditRz", "abc", "Ошибка. \"abc\" - некорректное значение параметра \"Rз - сопротивление заземляющего устройства, Ом\"."},
        {"EditC_", "0", "Ошибка. Значение параметра \"c - среднее расстояние между электродами, м\" должно быть больше 0."},
        {"EditP1_P2_", "", "Ошибка. Не задано значение параметра \"р1/р2 - отношение удельных сопротивлений верхнего и нижнего слоев земли\"."},
        {"EditP1_P2_", "10,00001",
         "Отношение удельных сопротивлений верхнего и нижнего слоев земли р1/р2 должно быть в пределах от 0,1 до 10."},
        {"EditTv", "5,00001", "Расчетная длительность воздействия Tв должна быть не более 5 секунд."},
        // The name's closing comma belongs to a sentence that goes on, never before its full stop.
        {"EditIz", "", "Введите значение тока, стекающего с заземляющего устройства при однофазном КЗ."},
        {"EditIz", "1,,2", "\"1,,2\" - некорректное значение для тока, стекающего с заземляющего устройства при однофазном КЗ."},
        {"EditIz", "0", "Значение тока, стекающего с заземляющего устройства при однофазном КЗ, должно быть больше 0."},
    };
    for (const auto& c : cases) {
        QLineEdit* e = f->findChild<QLineEdit*>(c.field);
        // The old text goes back at the end of the pass; a field left bad could answer for the
        // next case with its own message.
        const QString old = e->text();
        e->setText(u(c.value));
        boxes.clear();
        f->btnScoreClick();
        // The expected list has one entry, so a second error box for the same mistake fails too.
        EXPECT_EQ(boxes.texts(msg::Kind::Error), QStringList{u(c.message)}) << c.field << " " << c.value;
        EXPECT_EQ(results().join(""), "") << c.field;
        e->setText(old);
    }
    // Bounds that are accepted.
    f->EditTv->setText("5");
    // 0,1 lies below the smallest key of Koef_M, which is 1, so the calculation also depends on
    // the lookup giving a value outside its keys.
    f->EditP1_P2_->setText("0,1");
    boxes.clear();
    f->btnScoreClick();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(text("EditUpr_dop"), "20");

    // An empty coefficient table: the message names it as the tab "Справочники" titles it, no result.
    db::exec("DELETE FROM Koef_M");
    boxes.clear();
    f->btnScoreClick();
    EXPECT_EQ(boxes.texts(msg::Kind::Error), QStringList{u("Ошибка. В справочнике \"Коэффициент М\" (вкладка \"Справочники\") не "
                                                           "найдено значение коэффициента М для р1/р2 = 0,1.")});
    QStringList titles;
    for (const QGroupBox* g : f->findChildren<QGroupBox*>()) titles << g->title().trimmed();
    EXPECT_TRUE(titles.contains(u("Коэффициент М"))) << titles.join('|').toStdString();
    // No field has changed since the successful calculation above, so the results are emptied by
    // the failed calculation itself and not by the handling of a changed input.
    EXPECT_EQ(results().join(""), "");
}

TEST_F(Upr_dop, FillUnderTheFeet)
{
    // Checking the box fills the soil list and brings the chosen soil's default and range into the
    // dialog.
    f->chkPodsupka->click();
    EXPECT_TRUE(f->cmbTipPodsupka->isEnabled());
    EXPECT_EQ(f->cmbTipPodsupka->currentText(), u("гравий"));
    EXPECT_EQ(f->EditRoPodsupka->text(), "3000");
    EXPECT_EQ(f->lblRMinMax->text(), "(1000 - 5000)");
    EXPECT_EQ(f->btnShag1->toolTip(), u("Изменение значения параметра на 1000"));
    // Two steps of 1000 lead from 3000 to 4000 and then to 5000, the upper end, which is itself
    // allowed.
    f->btnShag1->clickUp();
    f->btnShag1->clickUp();
    EXPECT_EQ(f->EditRoPodsupka->text(), "5000");
    f->btnShag1->clickUp();  // would pass the soil's maximum
    EXPECT_EQ(f->EditRoPodsupka->text(), "5000");
    f->btnScore->click();
    // ρ = ρп: B = 1000/(1000 + 1,42·5000)
    EXPECT_EQ(text("EditB"), "0,123");

    // Text set directly goes past the limit the step button keeps, so the calculation has to check
    // the range again.
    f->EditRoPodsupka->setText("6000");
    boxes.clear();
    f->btnScoreClick();
    EXPECT_EQ(boxes.texts(), QStringList{u("Ошибка. Допустимые значения удельного сопротивления грунта подсыпки: 1000 .. 5000.")});
    EXPECT_EQ(text("EditB"), "");

    // Unchecking empties the soil list and the field, so the refused 6000 does not linger.
    f->chkPodsupka->click();
    EXPECT_EQ(f->cmbTipPodsupka->count(), 0);
    EXPECT_EQ(f->EditRoPodsupka->text(), "");
    EXPECT_FALSE(f->EditRoPodsupka->isEnabled());
    // The result is the power of ten of the step's digit: 0,05 is 5·10^-2 and gives -2.
    EXPECT_EQ(TUpr_dopF::StepDigits(1), 0);
    EXPECT_EQ(TUpr_dopF::StepDigits(0.1), -1);
    EXPECT_EQ(TUpr_dopF::StepDigits(0.05), -2);
}

// A soil another writer put back with its values alone (no use flag) is offered, as the forms offer it;
// one marked out of use is not.
TEST_F(Upr_dop, FillSoilsFollowTheUseFlagAsTheFormsDo)
{
    // The INSERT leaves Vkl out, while the UPDATE sets it to 0 for another soil. Both come before
    // the click, because checking the box is what fills the list.
    db::exec("DELETE FROM P_udel WHERE Grunt = ?", {u("гравий")});
    db::exec("INSERT INTO P_udel (Grunt, PMin, PMax, PDefault) VALUES (?, 1000, 5000, 3000)", {u("гравий")});
    db::exec("UPDATE P_udel SET Vkl = 0 WHERE Grunt = ?", {u("глина")});
    f->chkPodsupka->click();
    EXPECT_EQ(f->cmbTipPodsupka->currentText(), u("гравий"));
    EXPECT_EQ(f->EditRoPodsupka->text(), "3000");
    EXPECT_EQ(f->cmbTipPodsupka->findText(u("глина")), -1);
}

TEST_F(Upr_dop, ReportIntoTheDocument)
{
    // The calculation must come first: a click on a disabled button does nothing, so there would
    // be no report to read.
    f->btnScore->click();
    f->btnReport->click();
    QTextDocument* doc = ReportWindow::instance().document();
    ASSERT_TRUE(doc);
    const QString report = doc->toPlainText();
    EXPECT_TRUE(report.contains(u("Напряжение прикосновения (подсыпка отсутствует).")));
    EXPECT_TRUE(report.contains(u("Коэффициент d (при H = 2 м): d = 0,2.")));
    EXPECT_TRUE(report.contains(u("Uпр. = Кп*Iз*Rз = 0,189*1900*5 = 1795,5 В.")));
    EXPECT_TRUE(report.contains(u("Так как Uпр.>Uпр.доп., то необходимо принять меры")));
    EXPECT_FALSE(report.contains(u("Uз>5000")));
    // 0,2 is the exponent; plain text loses the raised position, so it stands right behind the
    // bracket. 142·2^0,2 = 163,115.
    EXPECT_TRUE(report.contains(u(" = 1,42*100*(2)0,2 = 163,115 Ом.")));

    // The power takes ρ1/ρ2 as the host gave it, to 3 decimals, and the line writes that.
    f->EditP1_->setText(u("107,13"));
    f->EditP1_P2_->setText(u("1,071"));
    f->btnScore->click();
    f->btnReport->click();
    // 142·1,071^0,2 = 143,961. Dividing 107,13 by 100 instead would give 1,0713 and 143,97, which
    // does not follow from the printed ratio.
    EXPECT_TRUE(ReportWindow::instance().document()->toPlainText().contains(u(" = 1,42*100*(1,071)0,2 = 143,961 Ом.")));
}

// Every line of the report follows from the numbers it prints, the formula pictures read from
// their alt text: each picture says what it draws, the five with numbers as lines of numbers.
TEST_F(Upr_dop, ReportLinesFollowFromTheirNumbers)
{
    // The cases build on each other, since the loop does not restore the fields: the third keeps
    // the current 2500, the time 0,5 and the other values of the second that it does not name.
    // Reordering them changes the inputs. The host's ratio is set to match the two resistivities,
    // as in 80/250 = 0,32.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> fields;
        bool fill;
    } cases[] = {
        {"two layers, H<=2 with d", {}, false},
        {"homogeneous",
         {{"EditH_", ""}, {"EditP1_", "150"}, {"EditP2_", "150"}, {"EditP1_P2_", "1"}, {"EditIz", "2500"}, {"EditTv", "0,5"},
          {"EditLg_", "320"}, {"EditS_", "900"}, {"EditLv_", "3"}, {"EditC_", "6"}, {"EditRz", "0,4"}},
         false},
        {"fill, H>2", {{"EditH_", "3"}, {"EditP1_", "80"}, {"EditP2_", "250"}, {"EditP1_P2_", "0,32"}, {"EditRz", "0,7"}}, true},
    };
    // A paragraph can hold several lines split by soft breaks, among them U+2028; each line is
    // checked by itself.
    static const QRegularExpression breaks(QStringLiteral("[\r\n\u2028]"));
    ReportWindow& window = ReportWindow::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, value] : c.fields) f->findChild<QLineEdit*>(name)->setText(u(value));
        // A click toggles the box, so it is made only when the state differs from the one the case
        // wants.
        if (c.fill != f->chkPodsupka->isChecked()) f->chkPodsupka->click();
        boxes.clear();
        f->btnScore->click();
        ASSERT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
        if (window.hasDocument()) {
            // The report of the case before is closed, so that the counts below belong to one
            // report.
            window.document()->setModified(false);
            window.closeDocument();
        }
        f->btnReport->click();
        ASSERT_TRUE(window.hasDocument());
        QStringList lines;
        for (const QString& paragraph : testsupport::markedParagraphs(window.document())) lines << paragraph.split(breaks);
        int pictures = 0, numeric = 0, checked = 0;
        QStringList bare, misses;
        // Pictures sit in the text as fragments with an image format. Their alt texts join the
        // lines, so drawn formulas are checked along with the written ones.
        for (QTextBlock b = window.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat()) continue;
                ++pictures;
                const QString alt = format.property(QTextFormat::ImageAltText).toString();
                // The picture's ordinal is noted, so a failure tells which one lacks its text.
                if (alt.isEmpty()) bare << QString::number(pictures);
                int read = 0;
                // Only the count of calculations read matters here, and the returned misses are
                // dropped: the alt text is checked again with the other lines below, where a miss
                // is recorded once.
                printedarith::misses(alt, &read, true);
                numeric += read > 0;
                lines << alt;
            }
        // What misses and unread return both count as failures, each kept with its line for the
        // message. checked adds up over the lines and is only reported.
        for (const QString& line : lines)
            for (const QString& miss : printedarith::misses(line, &checked, true) + printedarith::unread(line))
                misses << miss + QStringLiteral("   ← ") + line;
        // The picture count is the same in the three cases, whatever the soil or the fill, so a
        // formula dropped in one of them shows here.
        EXPECT_EQ(pictures, 10);
        EXPECT_TRUE(bare.isEmpty()) << "pictures with no alt text: " << bare.join(' ').toStdString();
        // Guards the check itself: if a formula's numbers were no longer recognised, it would
        // produce no misses and pass unnoticed.
        EXPECT_EQ(numeric, 5) << "pictures whose calculation is read";
        EXPECT_TRUE(misses.isEmpty()) << checked << " calculations:\n" << misses.join(u'\n').toStdString();
    }
}
