#include "KonturForm.h"

#include "FormWidgets.h"
#include "MemoUnit.h"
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
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setMinimumHeight(110);
    connect(Memo1, &QPlainTextEdit::textChanged, this,
            [this] { ButtonFrame1->btnMemo->setEnabled(!Memo1->toPlainText().isEmpty()); });
    ButtonFrame1->btnMemo->setEnabled(false);
}

void TKonturForm::addArea()
{
    area = new KonturArea(this, inputsBox_, Inputs);
    EditA = area->EditA;
    EditB = area->EditB;
    EditS = area->EditS;
    area->onChanged = [this] { AreaChanged(); };
}

QLineEdit* TKonturForm::addResultRow(const QString& name, const QString& labelName, const QString& label)
{
    QLineEdit* e = MakeResultEdit(inputsBox_, name, QString(), 110);
    const int r = Inputs->rowCount();
    Inputs->addWidget(MakeLabel(inputsBox_, labelName, label), r, 0);
    Inputs->addWidget(e, r, 1, 1, 3);
    return e;
}

void TKonturForm::layOut(QWidget* soil)
{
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
    auto* middle = new QHBoxLayout;
    middle->addWidget(PageControl1, 2);
    middle->addLayout(centre, 3);
    auto* order = new QVBoxLayout;
    order->addWidget(MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Порядок расчета:")));
    order->addWidget(Memo1, 1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(ButtonFrame1);
    main->addLayout(middle, 3);
    main->addLayout(order, 1);
    main->addWidget(frmEU1);
}

void TKonturForm::ClearResultExtra() { Memo1->clear(); }

bool TKonturForm::ButtonFrame1btnMemoClick()
{
    WriteCalculationOrder();
    TMemoForm* viewer = MemoForm();
    viewer->setLines(Memo1->toPlainText().split(u'\n'));
    viewer->exec();
    return true;
}
