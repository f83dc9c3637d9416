#include "MemoUnit.h"

#include "FileDialogs.h"
#include "FileWrite.h"
#include "HelpWindow.h"
#include "Messages.h"
#include "ProgramFolders.h"
#include "TableColumns.h"
#include "TextFileRead.h"

#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

QStringList MemoParamList;

namespace {
constexpr int HelpContext = 11;
// A calculation order is a few pages; a file far beyond that is no order and would hold the
// viewer up while it is read and laid out.
constexpr qint64 memoLargestOrderBytes = 16 * 1024 * 1024;
}

TMemoForm::TMemoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MemoForm"));
    setWindowTitle(QStringLiteral("Порядок расчета."));
    resize(800, 600);

    auto* top = new QVBoxLayout(this);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    top->addWidget(Splitter1);

    Memo1 = new QPlainTextEdit(Splitter1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // read whole, without a sideways scroll
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    Memo1->setFont(font);
    Memo1->setMinimumHeight(147);

    auto* lower = new QWidget(Splitter1);
    lower->setObjectName(QStringLiteral("Panel2"));
    lower->setMinimumHeight(147);
    auto* lowerBox = new QVBoxLayout(lower);
    lowerBox->setContentsMargins(0, 0, 0, 0);

    auto* searchRow = new QHBoxLayout;
    RadioGroup1 = new QGroupBox(QStringLiteral(" Поиск "), lower);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rg = new QHBoxLayout(RadioGroup1);
    rbParam = new QRadioButton(QStringLiteral("параметра"), RadioGroup1);
    rbParam->setObjectName(QStringLiteral("rbParam"));
    rbSubstring = new QRadioButton(QStringLiteral("подстроки"), RadioGroup1);
    rbSubstring->setObjectName(QStringLiteral("rbSubstring"));
    rg->addWidget(rbParam);
    rg->addWidget(rbSubstring);
    searchRow->addWidget(RadioGroup1);
    LabelFind = new QLabel(QStringLiteral("Искомая подстрока:"), lower);
    LabelFind->setObjectName(QStringLiteral("LabelFind"));
    searchRow->addWidget(LabelFind);
    EditFind = new QLineEdit(lower);
    EditFind->setObjectName(QStringLiteral("EditFind"));
    searchRow->addWidget(EditFind, 1);
    const auto tool = [&](QToolButton*& b, const char* name, const char* hint, const char* glyph) {
        b = new QToolButton(lower);
        b->setObjectName(QString::fromUtf8(name));
        b->setToolTip(QString::fromUtf8(hint));
        b->setText(QString::fromUtf8(glyph));
        searchRow->addWidget(b);
    };
    tool(btnFind, "btnFind", "Подготовка поиска подстроки", "Найти");
    tool(btnFirst, "btnFirst", "Поиск первого вхождения", "|<");
    tool(btnPrior, "btnPrior", "Поиск предыдущего вхождения", "<");
    tool(btnNext, "btnNext", "Поиск следующего вхождения", ">");
    tool(btnLast, "btnLast", "Поиск последнего вхождения", ">|");
    lblNo = new QLabel(QStringLiteral("0 из 0"), lower);
    lblNo->setObjectName(QStringLiteral("lblNo"));
    searchRow->addWidget(lblNo);
    lowerBox->addLayout(searchRow);

    StringGrid1 = new QTableWidget(0, 3, lower);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({"Наименование параметра", "Обозначение", "Значение"});
    StringGrid1->setColumnWidth(0, 582);
    StringGrid1->setColumnWidth(1, 83);
    StringGrid1->setColumnWidth(2, 81);
    HoldColumnTitlesWhole(StringGrid1);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long parameter name takes the room the symbol and the value leave it, wrapped into as
    // many lines as it needs there.
    GiveWayDownTo(StringGrid1, 0, StringGrid1->horizontalHeader()->sectionSizeHint(0));
    StringGrid1->setWordWrap(true);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lowerBox->addWidget(StringGrid1, 1);

    auto* buttons = new QHBoxLayout;
    const auto push = [&](QPushButton*& b, const char* name, const char* text) {
        b = new QPushButton(QString::fromUtf8(text), lower);
        b->setObjectName(QString::fromUtf8(name));
        buttons->addWidget(b);
    };
    buttons->addStretch(1);
    push(Button1, "Button1", "Шрифт...");
    push(Button2, "Button2", "Сохранить...");
    push(Button3, "Button3", "Открыть...");
    push(Button4, "Button4", "Закрыть");
    push(Button5, "Button5", "Справка...");
    Button4->setDefault(true);  // Return closes the viewer, never opens the font dialog
    lowerBox->addLayout(buttons);

    connect(rbParam, &QRadioButton::clicked, this, [this] { setSubstringMode(false); });
    connect(rbSubstring, &QRadioButton::clicked, this, [this] { setSubstringMode(true); });
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this] { StringGrid1Click(); });
    connect(EditFind, &QLineEdit::textChanged, this, &TMemoForm::forgetFinds);
    connect(btnFind, &QToolButton::clicked, this, &TMemoForm::btnFindClick);
    connect(btnFirst, &QToolButton::clicked, this, &TMemoForm::btnFirstClick);
    connect(btnPrior, &QToolButton::clicked, this, &TMemoForm::btnPriorClick);
    connect(btnNext, &QToolButton::clicked, this, &TMemoForm::btnNextClick);
    connect(btnLast, &QToolButton::clicked, this, &TMemoForm::btnLastClick);
    connect(Button1, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, Memo1->font(), this);
        if (ok) Memo1->setFont(f);
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        const auto chosen = filedialogs::askSaveFile(this, {}, folders::documentsDir(), {},
                                                     {QStringLiteral("Текстовые файлы (*.txt)")});
        if (chosen) saveToFile(chosen->path);
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        const QString path = filedialogs::getOpenFileName(this, {}, folders::documentsDir(), QStringLiteral("Текстовые файлы (*.txt)"));
        if (!path.isEmpty()) openFile(path);
    });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, HelpContext, Button5);
    UpdateButtons();
}

void TMemoForm::setLines(const QStringList& lines) { Memo1->setPlainText(lines.join(u'\n')); }

QStringList TMemoForm::lines() const
{
    const QString text = Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TMemoForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TMemoForm::hideEvent(QHideEvent* e)
{
    FormDeactivate();
    QDialog::hideEvent(e);
}

void TMemoForm::FormActivate()
{
    const int rows = static_cast<int>(MemoParamList.size() / 3);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem(MemoParamList[3 * r + c]));
    StringGrid1->resizeColumnToContents(1);
    StringGrid1->resizeColumnToContents(2);
    if (rows > 0) StringGrid1->setCurrentCell(0, 1);
    else StringGrid1->setCurrentCell(-1, -1);
    rbParam->setEnabled(true);
    {
        const QSignalBlocker block(EditFind);
        EditFind->clear();
    }
    rbParam->setChecked(true);
    setSubstringMode(false);
}

void TMemoForm::FormDeactivate()
{
    MemoFindPositions.clear();
    textPositions_.clear();
    UpdateButtons();
}

void TMemoForm::setSubstringMode(bool substring)
{
    (substring ? rbSubstring : rbParam)->setChecked(true);
    LabelFind->setEnabled(substring);
    EditFind->setEnabled(substring);
    StringGrid1->setEnabled(!substring);
    if (substring) {
        forgetFinds();
    } else {
        StringGrid1Click();
    }
}

void TMemoForm::forgetFinds()
{
    MemoFindPositions.clear();
    textPositions_.clear();
    MemoFindIndex = -1;
    lblNo->setText(QStringLiteral("0 из 0"));
    UpdateButtons();
}

void TMemoForm::StringGrid1Click()
{
    if (rbSubstring->isChecked()) return;
    const int column = StringGrid1->currentColumn();
    findAll(searchedText(), column < 0 ? 1 : column);
}

void TMemoForm::btnFindClick()
{
    if (!EditFind->text().isEmpty()) findAll(EditFind->text(), -1);
}

QString TMemoForm::searchedText() const
{
    if (rbSubstring->isChecked()) return EditFind->text();
    const auto* item = StringGrid1->currentItem();
    return item ? item->text() : QString();
}

void TMemoForm::findAll(const QString& t, int column)
{
    MemoFindPositions.clear();
    textPositions_.clear();
    int offset = 0, qtOffset = 0;
    if (!t.isEmpty()) {
        for (const QString& line : lines()) {
            for (int at = line.indexOf(t); at >= 0; at = line.indexOf(t, at + t.size())) {
                MemoFindPositions << QString::number(offset + at + 1);
                textPositions_.push_back(qtOffset + at);
            }
            offset += line.size() + 2;
            qtOffset += line.size() + 1;
        }
    }
    if (MemoFindPositions.isEmpty()) {
        if (!t.isEmpty()) {
            const QString q = u'"' + t + u'"';
            if (column < 0) msg::error(QStringLiteral("Подстрока ") + q + QStringLiteral(" в порядке расчета не найдена."));
            else if (column == 0) msg::error(QStringLiteral("Наименование параметра ") + q + QStringLiteral(" в порядке расчета не найдено."));
            else if (column == 1) msg::error(QStringLiteral("Обозначение параметра ") + q + QStringLiteral(" в порядке расчета не найдено."));
            else msg::error(QStringLiteral("Численное значение параметра ") + q + QStringLiteral(" в порядке расчета не найдено."));
        }
        MemoFindIndex = -1;
        lblNo->setText(QStringLiteral("0 из 0"));
        QTextCursor c = Memo1->textCursor();
        c.clearSelection();
        Memo1->setTextCursor(c);
    } else {
        Memo1->setFocus();
        select(0);
    }
    UpdateButtons();
}

void TMemoForm::select(int index)
{
    const int n = static_cast<int>(textPositions_.size());
    if (n == 0) return;
    MemoFindIndex = std::clamp(index, 0, n - 1);
    QTextCursor c(Memo1->document());
    c.setPosition(textPositions_[MemoFindIndex]);
    c.setPosition(textPositions_[MemoFindIndex] + static_cast<int>(searchedText().size()), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(c);
    lblNo->setText(QStringLiteral("%1 из %2").arg(MemoFindIndex + 1).arg(n));
    UpdateButtons();
}

void TMemoForm::btnFirstClick() { select(0); }
void TMemoForm::btnPriorClick() { select(MemoFindIndex - 1); }
void TMemoForm::btnNextClick() { select(MemoFindIndex + 1); }
void TMemoForm::btnLastClick() { select(static_cast<int>(textPositions_.size()) - 1); }

void TMemoForm::UpdateButtons()
{
    const int n = static_cast<int>(MemoFindPositions.size());
    btnFind->setEnabled(rbSubstring->isChecked() && !EditFind->text().isEmpty());
    btnFirst->setEnabled(n >= 2 && MemoFindIndex > 0);
    btnPrior->setEnabled(n >= 2 && MemoFindIndex > 0);
    btnNext->setEnabled(n >= 2 && MemoFindIndex < n - 1);
    btnLast->setEnabled(n >= 2 && MemoFindIndex < n - 1);
}

bool TMemoForm::saveToFile(const QString& path)
{
    QString text;
    for (const QString& line : lines()) text += line + u'\n';
    QString cause;
    if (filewrite::replace(path, text.toUtf8(), &cause)) return true;
    msg::error(QStringLiteral("Ошибка. ") + filewrite::failure(QStringLiteral("Не удалось записать файл %1"), path, cause));
    return false;
}

bool TMemoForm::openFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        msg::error(QStringLiteral("Ошибка. Не удалось открыть файл ") + shown + u'.');
        return false;
    }
    if (f.size() > memoLargestOrderBytes) {
        msg::error(QStringLiteral("Ошибка. Файл ") + shown +
                   QStringLiteral(" слишком велик для порядка расчета (более 16 МБ). Порядок расчета не изменен."));
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        msg::error(QStringLiteral("Ошибка. Не удалось прочитать файл ") + shown + QStringLiteral(": ") + f.errorString() + u'.');
        return false;
    }
    std::optional<QString> text = textread::decode(bytes);
    if (!text) {
        msg::error(QStringLiteral("Ошибка. Файл ") + shown +
                   QStringLiteral(" не является текстовым: в нем есть двоичные данные. Порядок расчета не изменен."));
        return false;
    }
    if (text->endsWith(u'\n')) text->chop(1);
    Memo1->setPlainText(*text);
    // The parameters and the occurrences found belonged to the order just replaced: the file is
    // searched for what the user types.
    StringGrid1->clearContents();
    StringGrid1->setRowCount(0);
    rbParam->setEnabled(false);
    setSubstringMode(true);
    return true;
}

TMemoForm* MemoForm()
{
    static TMemoForm* form = new TMemoForm;
    return form;
}

void ShowMemoLines(const QPlainTextEdit* memo)
{
    TMemoForm* viewer = MemoForm();
    viewer->setLines(memo->toPlainText().split(u'\n'));
    viewer->exec();
}

void EnableWithOrder(QAbstractButton* button, QPlainTextEdit* order)
{
    button->setEnabled(!order->toPlainText().isEmpty());
    QObject::connect(order, &QPlainTextEdit::textChanged, button,
                     [button, order] { button->setEnabled(!order->toPlainText().isEmpty()); });
}
