/*
 * Shows two plan pictures side by side above their read-only values, and saves or exports them.
 * setPictures keeps a copy of both paintings, which saving and exporting use later, so it has to
 * be called first. The values are not computed here: they are put into the public fields from
 * outside. The full report reads them back from the widgets, where a field's enabled state decides
 * whether its line is written and one label's text chooses the wording.
 */
#include "ViewModelU.h"

#include "Canvas.h"
#include "PlanPicture.h"
#include "HelpWindow.h"
#include "PictureSave.h"
#include "ProgramFolders.h"
#include "SchemeBase.h"
#include "WordReport.h"

#include <QBoxLayout>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>

namespace zu {

QString ModelPictureDir() { return folders::picturesDir(); }

namespace {
QLineEdit* valueEdit(QWidget* parent, const QString& name)
{
    QLineEdit* e = readOnlyEdit(parent, name);
    e->setMaximumWidth(90);
    return e;
}
QLabel* label(QWidget* parent, const QString& name, const QString& text) { return namedLabel(parent, name, text); }
}  // namespace

TViewModelF::TViewModelF(QWidget* parent)
    : TZuDialog(parent, QStringLiteral("ViewModelF"), QStringLiteral("Просмотр расчетной модели ЗУ. "), 813)
{
    auto* l = new QVBoxLayout(this);
    auto* split = new QSplitter(this);
    split->setObjectName(QStringLiteral("CenterSplitter"));
    // Builds one half of the window and returns the empty form of its value box for the caller to
    // fill. The picture widget goes out through the reference, so the same code sets ImageZU and
    // ImageModel. A widget created with the splitter as parent joins it in order of creation,
    // which puts the first call on the left.
    auto side = [&](const QString& panel, const QString& title, const QString& scrollName, TPaintedImage*& image,
                    const QString& imageName, const QString& frame) {
        auto* w = new QWidget(split);
        w->setObjectName(panel);
        w->setMinimumWidth(380);
        auto* v = new QVBoxLayout(w);
        v->addWidget(new QLabel(title, w));
        auto* scroll = new QScrollArea(w);
        scroll->setObjectName(scrollName);
        // Created without a parent because setWidget below makes the scroll area its owner.
        image = new TPaintedImage;
        image->setObjectName(imageName);
        // With this policy a right click emits customContextMenuRequested, which the menu code at
        // the end of the constructor relies on.
        image->setContextMenuPolicy(Qt::CustomContextMenu);
        scroll->setWidget(image);
        v->addWidget(scroll, 1);
        auto* box = new QGroupBox(frame, w);
        v->addWidget(box);
        return new QFormLayout(box);
    };
    QFormLayout* a = side(QStringLiteral("LPanel"), QStringLiteral("Заземляющее устройство."), QStringLiteral("ScrollBox1"),
                          ImageZU, QStringLiteral("ImageZU"), QStringLiteral(" Параметры заземляющего устройства "));
    // The form layout sits on the group box, so its parentWidget is that box, which then owns the
    // labels and fields of the rows.
    auto* box = a->parentWidget();
    // This label alone among the value labels is not kept in a member. The others are, so that
    // their text and state can be reached from outside.
    a->addRow(label(box, "lblL1", QStringLiteral("Lг - длина горизонтальных проводников, м:")),
              EditLg_ = valueEdit(box, "EditLg_"));
    a->addRow(lblS_ = label(box, "lblS_", QStringLiteral("S - площадь сетки, м2:")), EditS_ = valueEdit(box, "EditS_"));
    a->addRow(lblNv_ = label(box, "lblNv_", QStringLiteral("Nв - количество вертикальных электродов, шт.:")),
              EditNv_ = valueEdit(box, "EditNv_"));
    a->addRow(lblLv_sr_ = label(box, "lblLv_sr_", QStringLiteral("Lв_ср - средняя длина электрода, м:")),
              EditLv_sr_ = valueEdit(box, "EditLv_sr_"));
    QFormLayout* b = side(QStringLiteral("RPanel"), QStringLiteral("Расчетная модель."), QStringLiteral("ScrollBox2"),
                          ImageModel, QStringLiteral("ImageModel"), QStringLiteral(" Параметры расчетной модели "));
    box = b->parentWidget();
    b->addRow(lblRootS_ = label(box, "lblRootS_", QStringLiteral("Корень(S) - сторона сетки модели, м:")),
              EditRootS_ = valueEdit(box, "EditRootS_"));
    b->addRow(lblM_ = label(box, "lblM_", QStringLiteral("m - количество ячеек на сторону модели, шт.:")),
              EditM_ = valueEdit(box, "EditM_"));
    b->addRow(lblB_ = label(box, "lblB_", QStringLiteral("b - размер ячейки модели, м:")), EditB_ = valueEdit(box, "EditB_"));
    b->addRow(lblLgm_ = label(box, "lblLgm_", QStringLiteral("Lгм - длина горизонтальных проводников модели, м:")),
              EditLgm_ = valueEdit(box, "EditLgm_"));
    b->addRow(lblA_ = label(box, "lblA_", QStringLiteral("a - расстояние между вертикальными электродами, м:")),
              EditA_ = valueEdit(box, "EditA_"));
    l->addWidget(split, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Масштаб:"), this));
    lblScale = label(this, "lblScale", QString());
    row->addWidget(lblScale);
    row->addStretch(1);
    auto* exportButton = new QPushButton(QStringLiteral("Экспорт..."), this);
    exportButton->setObjectName(QStringLiteral("btnExport"));
    exportButton->setToolTip(QStringLiteral("Экспорт отчёта в документ Microsoft Word"));
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setDefault(true);
    auto* helpButton = new QPushButton(QStringLiteral("Справка..."), this);
    helpButton->setObjectName(QStringLiteral("btnHelp"));
    helpButton->setAutoDefault(false);  // Return closes, never opens help
    row->addWidget(exportButton);
    row->addWidget(close);
    row->addWidget(helpButton);
    l->addLayout(row);
    connect(exportButton, &QPushButton::clicked, this, [this] { btnExportClick(); });
    // Closing goes through reject, so CloseQuery is not asked; the inherited done still runs and
    // records the field values.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { help::showContext(helpContext()); });
    // The image is captured by value, so each connection keeps its own picture and the slot can
    // tell which one was clicked.
    for (TPaintedImage* image : {ImageZU, ImageModel})
        connect(image, &QWidget::customContextMenuRequested, this, [this, image](const QPoint& at) {
            QMenu menu(this);
            QAction* save = menu.addAction(QStringLiteral("Сохранить..."));
            save->setObjectName(QStringLiteral("popSave"));
            QAction* word = menu.addAction(QStringLiteral("Экспорт в Word..."));
            word->setObjectName(QStringLiteral("popExportWord"));
            // The position comes in the image's own coordinates and has to be mapped to the
            // screen. exec waits for the choice and returns null when the menu is dismissed, in
            // which case neither branch runs.
            QAction* chosen = menu.exec(image->mapToGlobal(at));
            if (chosen == save)
                savePicture(image == ImageZU ? device_ : model_);
            else if (chosen == word)
                exportPicture(image == ImageZU);
        });
    setMinimumSize(820, 480);
    resize(1000, 680);
}

void TViewModelF::setPictures(const PlanPainting& device, const PlanPainting& model, int scale)
{
    device_ = device;
    model_ = model;
    ImageZU->setPainting(device);
    ImageModel->setPainting(model);
    // The reports reuse this text as their scale, so it has to be set before an export: a scale of
    // 500 reads "1 : 500".
    lblScale->setText(QStringLiteral("1 : ") + QString::number(scale));
}

void TViewModelF::savePicture(const PlanPainting& picture)
{
    const QRect whole(QPoint(0, 0), picture.size());
    // The closure holds its own copy of the painting. It fills the background first, so places the
    // painting leaves untouched don't stay blank, and then asks for the whole rectangle instead of
    // the part scrolled into view.
    picture::saveWithDialog(this, ModelPictureDir(), picture.size(), [picture, whole](QPainter& g) {
        g.fillRect(whole, draw::clWindow());
        picture.paint(g, whole);
    });
}

namespace {
// The counter belongs to the caller and is passed by reference, so the two pictures of one report
// share it while each new export starts again from 0.
void insertImage(const PlanPainting& picture, ReportWriter& word, int& counter)
{
    draw::Bitmap bm;
    bm.image = OpaqueImage(picture);
    WordInsertFormulaBitmap(bm, word, counter);
}
}  // namespace

void TViewModelF::exportPicture(bool device)
{
    ReportWriter word = WordConnectDocument();
    int counter = 0;
    // For the device at 1 : 500 the line reads "Заземляющее устройство (М 1 : 500).".
    WordTypeText((device ? QStringLiteral("Заземляющее устройство (М ") : QStringLiteral("Расчетная модель (М ")) +
                     lblScale->text() + QStringLiteral(").\n"),
                 word);
    insertImage(device ? device_ : model_, word, counter);
}

// Writes the report strictly from top to bottom, since each call adds the next piece of the
// document: the device with its values, then the model with its own. Disabled fields stand for
// values that don't apply and are left out.
void TViewModelF::btnExportClick()
{
    ReportWriter word = WordConnectDocument();
    int counter = 0;
    WordTypeHeading(QStringLiteral("Расчетная модель ЗУ."), word);
    WordTypeText(QStringLiteral("\n\nМасштаб ") + lblScale->text() + QStringLiteral(".\n\n"), word);
    WordTypeText(QStringLiteral("Заземляющее устройство.\n"), word);
    insertImage(device_, word, counter);
    WordTypeText(QStringLiteral("Параметры заземляющего устройства:\n- длина горизонтальных проводников: Lг = ") +
                     EditLg_->text() + QStringLiteral(" м;\n"),
                 word);
    // The count and the mean length go together, on the state of the count field alone. The line
    // ends with ";" when the area still follows and with "." when it is the last of the list.
    if (EditNv_->isEnabled())
        WordTypeText(QStringLiteral("- количество вертикальных электродов: Nв = ") + EditNv_->text() +
                         QStringLiteral(" шт.;\n- средняя длина вертикального электрода: Lв_ср = ") +
                         EditLv_sr_->text() + QStringLiteral(" м") + (EditS_->isEnabled() ? ";" : ".") + "\n",
                     word);
    if (EditS_->isEnabled()) {
        WordTypeText(QStringLiteral("- площадь сетки: S = ") + EditS_->text() + QStringLiteral(" м"), word);
        // A raised digit needs a call of its own, so the sentence is written in three pieces that
        // must stay in this order.
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(".\n"), word);
    }
    WordTypeText(QStringLiteral("\n\nРасчетная модель.\n"), word);
    insertImage(model_, word, counter);
    WordTypeText(QStringLiteral("Параметры расчетной модели:\n"), word);
    // The state of this one field decides for the side, the cell count and the cell size together;
    // EditM_ and EditB_ are not asked about theirs.
    if (EditRootS_->isEnabled()) {
        WordTypeText(QStringLiteral("- сторона сетки модели: S"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = ") + EditRootS_->text() + QStringLiteral(" м;\n") +
                         QStringLiteral("- количество ячеек на сторону модели: m = ") + EditM_->text() +
                         QStringLiteral(" шт.;\n- размер ячейки модели: b = ") + EditB_->text() + QStringLiteral(" м;\n"),
                     word);
    }
    // The label's text tells which kind of model is shown. It must match the text given in the
    // constructor letter for letter: if only one of the two is edited, the report switches to the
    // wording about distances between electrodes.
    const bool standard = lblLgm_->text() == QStringLiteral("Lгм - длина горизонтальных проводников модели, м:");
    WordTypeText((standard ? QStringLiteral("- длина горизонтальных проводников модели: Lгм = ")
                           : QStringLiteral("- суммарное расстояние между вертикальными электродами: Lsв = ")) +
                     EditLgm_->text() + QStringLiteral(" м") + (EditA_->isEnabled() ? ";" : ".") + "\n",
                 word);
    // The previous line ended with ";" on this same condition, so the two tests must stay alike.
    if (EditA_->isEnabled())
        WordTypeText((standard ? QStringLiteral("- расстояние между вертикальными электродами модели: a = ")
                               : QStringLiteral("- среднее расстояние между вертикальными электродами: a = ")) +
                         EditA_->text() + QStringLiteral(" м.\n"),
                     word);
}

}  // namespace zu
