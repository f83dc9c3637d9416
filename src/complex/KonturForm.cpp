/*
 * Supplies what the contour forms share: the window with its picture page, input grid, result row
 * and calculation order, and the texts and pictures of the equivalent hemisphere. A derived
 * constructor works in a fixed sequence: the base constructor makes the common widgets, the
 * derived one creates its frames and adds its rows and the area, and layOut then places
 * everything. The hemisphere methods take r0, ρэ and R as ready texts, so they print the figures
 * as shown and calculate nothing. bindFormAndDrawers registers a form class together with its
 * formula drawers.
 */
#include "KonturForm.h"

#include "EUFrame.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "WordReport.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "ShorterColumn.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

TKonturForm::TKonturForm(QWidget* parent) : TCalcForm(parent)
{
    setWindowFlag(Qt::Dialog);
    // These commands of the common button frame are switched off for the whole family here; a
    // derived form that needs one has to enable it after this constructor.
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnLinkParam), static_cast<QWidget*>(ButtonFrame1->btnViewSchema),
                       static_cast<QWidget*>(ButtonFrame1->cmbScale),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(false);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    Image1 = MakeLabel(TabSheet1, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(220, 200);
    auto* p1 = new QVBoxLayout(TabSheet1);
    p1->addWidget(Image1, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Изображение"));

    // The grid starts empty and belongs to inputsBox_; the derived forms append their rows, and
    // the box itself enters the window in layOut.
    inputsBox_ = new QWidget(this);
    Inputs = new QGridLayout(inputsBox_);
    Inputs->setContentsMargins(0, 0, 0, 0);
    const ResistanceResult resistance = MakeResistanceResult(this);
    Label10 = resistance.label;
    EditVS1 = resistance.result;
    btnScore = MakeScoreButton(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // read whole, without a sideways scroll
    // Ties the order button to the memo, so the memo has to exist by this line.
    EnableWithOrder(ButtonFrame1->btnMemo, Memo1);
}

void TKonturForm::addArea()
{
    // Needs the input grid of the base constructor and appends the area rows at its current end.
    // EditA, EditB and EditS are second pointers to the fields of area, not separate widgets;
    // until this call they must not be used, and orderRadius and reportRadius read EditS.
    area = new KonturArea(this, inputsBox_, Inputs);
    EditA = area->EditA;
    EditB = area->EditB;
    EditS = area->EditS;
    // AreaChanged is virtual, so a change of the area reaches the derived form's own handler.
    area->onChanged = [this] { AreaChanged(); };
}

QLineEdit* TKonturForm::addResultRow(const QString& name, const QString& labelName, const QString& label)
{
    QLineEdit* e = MakeResultEdit(inputsBox_, name, QString(), 110);
    // The row number is read once, before anything is added: the label would enlarge the grid, and
    // a second rowCount() would then put the field one row lower. The field spans columns 1 to 3.
    const int r = Inputs->rowCount();
    Inputs->addWidget(MakeLabel(inputsBox_, labelName, label), r, 0);
    Inputs->addWidget(e, r, 1, 1, 3);
    return e;
}

void TKonturForm::layOut(QWidget* soil, OrderPlace place)
{
    // Called once, after the derived constructor has created frmEU1 and, where it has one, its
    // soil frame, since the window layout installed here takes them as they are. A form without a
    // soil frame passes null and the column begins with the inputs.
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(Label10);
    resultRow->addWidget(EditVS1);
    resultRow->addWidget(btnScore);
    resultRow->addStretch();
    auto* centre = new QVBoxLayout;
    if (soil) centre->addWidget(soil);
    centre->addWidget(inputsBox_);
    centre->addLayout(resultRow);
    centre->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(PageControl1, 1);
    auto* middle = new QHBoxLayout;
    // The spare width is shared 2 to 3 between the picture pages and the column with the inputs
    // and R.
    middle->addLayout(left, 2);
    middle->addLayout(centre, 3);
    QWidget* order = MakeOrderPanel(this, QStringLiteral("Label5"), Memo1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(ButtonFrame1);
    // The height the window has beyond what its parts need goes to the calculation order; on a
    // screen too short for all, the order stands under the shorter column, beside R.
    main->addLayout(middle);
    main->addWidget(order, 1);
    main->addWidget(frmEU1);
    // Below both it keeps seven lines of its own; beside, its column gives it the room.
    switch (place) {
    case OrderPlace::Below: Memo1->setMinimumHeight(110); break;
    case OrderPlace::BesideWhenShort: addShorterStep(OrderUnderShorterColumn(order, left, centre)); break;
    case OrderPlace::Beside: KeepUnderShorterColumnTakingRoom(order, left, centre); break;
    }
}

void TKonturForm::ClearResultExtra() { Memo1->clear(); }

bool TKonturForm::ButtonFrame1btnMemoClick()
{
    // The order is written anew from the fields before it is shown, so the window never opens with
    // lines from earlier inputs.
    WriteCalculationOrder();
    ShowMemoLines(Memo1);
    return true;
}

// --- the equivalent hemisphere -----------------------------------------------------------------

void TKonturForm::orderRadius(KonturOrder& o, const QString& r0) const
{
    o.line(QStringLiteral("Радиус эквивалентного полусферического заземлителя:"));
    o.line(QStringLiteral("r0 = 0,307 * S**1/2, м;"));
    // S is read from its field while r0 comes from the caller, so r0 has to belong to the S now
    // shown: for S = 100 the line reads r0 = 0,307 * 100**1/2 = 3,07 м. The caption, symbol and
    // value are also passed apart from the finished line.
    o.both(QStringLiteral("r0 = 0,307 * ") + EditS->text() + QStringLiteral("**1/2 = ") + r0 + QStringLiteral(" м."),
           QStringLiteral("Радиус эквивалентного полусферического заземлителя"), QStringLiteral("r0"), r0);
    o.line(QString());
}

void TKonturForm::orderHemisphereR(KonturOrder& o, const QString& pe, const QString& r0, const QString& r) const
{
    o.line(QStringLiteral("Сопротивление растеканию заземлителя:"));
    o.line(QStringLiteral("Rз = pэ / (2*П*r0), Ом;"));
    // The printed values are the rounded ones: ρэ = 87,96 and r0 = 3,07 give 87,96 / (2*П*3,07) =
    // 4,56 Ом. Unlike orderRadius, no empty line follows, so the caller adds one if more text is
    // to come.
    o.both(QStringLiteral("Rз = ") + pe + QStringLiteral(" / (2*П*") + r0 + QStringLiteral(") = ") + r + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление растеканию заземлителя"), QStringLiteral("Rз"), r);
}

void TKonturForm::reportRadius(ReportWriter& word, const QString& r0, bool blankAfter) const
{
    WordTypeText(QStringLiteral("Радиус эквивалентного полусферического заземлителя:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("0"), word);
    WordTypeText(QStringLiteral(" = 0,307 * S"), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(QStringLiteral(", м;\r"), word);
    WordTypeText(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("0"), word);
    WordTypeText(QStringLiteral(" = 0,307 * ") + EditS->text(), word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    // blankAfter adds a second paragraph mark, which leaves an empty line before the next section.
    WordTypeText(QStringLiteral(" = ") + r0 + (blankAfter ? QStringLiteral(" м.\r\r") : QStringLiteral(" м.\r")), word);
    word.alignLeft();
}

void TKonturForm::reportHemisphereR(ReportWriter& word, bool pictures, const QString& pe, const QString& r0, const QString& r,
                                    bool tight)
{
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (pictures) {
        int counter = 0;
        // One bitmap serves both pictures: the general formula is inserted first, then the same
        // bitmap is redrawn with the numbers. Inserting after the second drawing would lose the
        // first picture.
        draw::Bitmap bm = NewFormulaBitmap();
        DrawHemisphereR(bm);
        WordInsertFormulaBitmap(bm, word, counter);
        DrawFormulaPicture(bm, QStringLiteral("d = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            DrawFraction(bm, y, pe, QStringLiteral("2*") + num::pi(r) + u'*' + r0, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" / (2*П*r"), word);
        WordTypeSubscript(QStringLiteral("0"), word);
        WordTypeText(QStringLiteral("), Ом;\r"), word);
        // tight affects only this text form, by dropping the space before the division sign; with
        // pictures it has no effect.
        WordTypeText(QStringLiteral("R = ") + pe + (tight ? QStringLiteral("/ (2*П*") : QStringLiteral(" / (2*П*")) + r0
                         + QStringLiteral(") = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    }
    // Ends the centring for both branches, so the text that the caller types next starts at the
    // left again.
    word.alignLeft();
}

void TKonturForm::DrawHemisphereR0(draw::Bitmap& bm, const QString& probe)
{
    // probe sets just the height of the strip, the height of its text plus 10; the formula itself
    // is fixed. Thus each form can match the line height of its other pictures.
    SetFormulaFont(bm);
    ResetFormulaBitmap(bm, 1000, draw::textHeight(bm, probe) + 10);
    int x = 10;
    FormulaMarks m;
    // Counted from 1, position 2 is the index 0 of r and 13 to 15 are the 1/2 after S, which is
    // raised to show the square root as a power.
    formula::mark(m, 2, QStringLiteral("Sub"));
    formula::markRange(m, 13, 15, QStringLiteral("Super"));
    DrawCenteredFormulaText(bm, bm.height() / 2, QStringLiteral("r0 = 0,307*S1/2, м,"), m, x);
    bm.setSize(x + 10, bm.height());
}

void TKonturForm::DrawHemisphereR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("d = "), [&bm](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        // The numerator becomes ρ with the index Э; in the denominator 2*П*r0 the sixth character
        // is the index 0.
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("2*П*r0"), formula::greekWithIndex(QStringLiteral("rЭ")),
                            formula::marked(6, 6, QStringLiteral("Sub")), x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом."), x);
    });
}

void TKonturForm::bindFormAndDrawers(const QString& className, QWidget* (*factory)(),
                                     const std::vector<std::pair<const char*, Drawer>>& drawers)
{
    app::bindForm(className, factory);
    // Each drawer is registered as class name, dot, method name, for example
    // TKonturEiF.DrawFormulaR. The function pointer is copied into the lambda because the lambda
    // outlives the loop and the list, and the int that the registry passes is ignored, since these
    // pictures have no variants.
    for (const auto& [name, fn] : drawers)
        app::bindDrawer(className + u'.' + QLatin1String(name), [fn = fn](draw::Bitmap& bm, int) { fn(bm); });
}
