// Every number a window of the program shows reads whole in its field: the shell windows and
// the constructors as they open, and once each that calculates has calculated (a result field
// sized for an empty text cut "0,786" to "786"); and every label of every calculation form's
// scheme is written as the form writes its numbers.
#include "NumberRoom.h"
#include "ShellWindows.h"
#include "WindowWalk.h"

#include "AllForms.h"
#include "CalcForm.h"
#include "CanvasVectors.h"
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "EUCalc.h"
#include "FormData.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "KartaFrm.h"
#include "KontStore.h"
#include "Messages.h"
#include "NormCalc.h"
#include "NumText.h"
#include "PoprUnit.h"
#include "PrNapUnt.h"
#include "RadioGroup.h"
#include "ProjectStore.h"
#include "RUnit.h"
#include "ScreenFit.h"
#include "TestSupport.h"
#include "UViewShem.h"
#include "Upr_dopU.h"
#include "ValidCase.h"
#include "ViewModelU.h"
#include "WrittenNumbers.h"
#include "btnFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QSet>
#include <functional>
#include <iostream>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The words of a text box's lines, each whole: a line breaks after a space, or at the end.
QStringList numbersWalkBrokenWords(const QPlainTextEdit* box)
{
    QStringList broken;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int end = line.textStart() + line.textLength();
            if (end > 0 && !block.text().at(end - 1).isSpace()) broken << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return broken;
}

// The touch-voltage check as calculated: the installation's type reads whole, its words too, and
// (where the screen has the room the program is made for) neither column of the page leaves a
// band of 100 px empty under it.
void numbersWalkTouchPage(TUpr_dopF* touch)
{
    const QPlainTextEdit* type = touch->MemoTipElectro;
    EXPECT_EQ(type->verticalScrollBar()->maximum(), 0) << "the type scrolls";
    const QStringList broken = numbersWalkBrokenWords(type);
    EXPECT_TRUE(broken.isEmpty()) << "a word broken at the end of «" << broken.join(u'|').toStdString() << "»";
    if (walk::smallScreen()) return;
    const QWidget* page = touch->PageControl1->widget(0);
    // The lowest of the inputs' column, and of the results' with the bedding under them.
    const QWidget* lowestOfColumns[] = {type, touch->chkPodsupka->parentWidget()};
    for (const QWidget* lowest : lowestOfColumns) {
        const int band = page->contentsRect().bottom() - page->layout()->contentsMargins().bottom() -
                         (lowest->mapTo(page, QPoint()).y() + lowest->height() - 1);
        EXPECT_LT(band, 100) << "empty under " << lowest->metaObject()->className() << " " << lowest->objectName().toStdString();
    }
}

class NumbersWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testsupport::registerAllForms();
        walk::placeWindowsAsTheProgram();
    }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
    }
    void TearDown() override
    {
        testsupport::FormData::close();
        std::cout << "[ numbers  ] " << calculatedWindows.size() << " windows measured after their calculation ("
                  << calculatedWindows.values().join(u' ').toStdString() << "), " << measured << " as they opened; "
                  << walk::numbersMeasured() << " measurements of a number field\n";
        walk::resetNumbersMeasured();
    }

    // Every number the window shows, on every page, reads whole.
    void expectNumbersWhole(QWidget* window, const QString& step)
    {
        walk::settle(window);
        const QStringList cut = walk::onEveryPage(window, walk::cutNumber);
        EXPECT_TRUE(cut.isEmpty()) << window->objectName().toStdString() << " " << step.toStdString() << ":\n"
                                   << cut.join(u'\n').toStdString();
        // For a look by eye: TOLMAR_SHOTS=/tmp/shots build/test/bin/test_walk --gtest_filter=NumbersWalk.*
        if (const QString shots = qEnvironmentVariable("TOLMAR_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            window->grab().save(QStringLiteral("%1/numbers-%2-%3.png").arg(shots, window->objectName()).arg(++shot));
        }
    }

    // The window as it opens; once calculated where it calculates.
    void visit(QWidget* window)
    {
        ASSERT_NE(window, nullptr);
        if (window->objectName() == u"KartaFrm") return potentials();
        window->show();
        expectNumbersWhole(window, QStringLiteral("opened"));
        ++measured;
        if (const auto calculate = calculations().value(window->objectName())) {
            calculate(window, [this, window](const QString& step) { expectNumbersWhole(window, step); });
            calculatedWindows << window->objectName();
        }
        window->hide();
    }

    // The windows that calculate: each calculates and has its numbers measured after each step.
    using Calculation = std::function<void(QWidget*, const std::function<void(const QString& step)>& measure)>;
    static QHash<QString, Calculation> calculations()
    {
        return {
            {QStringLiteral("Upr_dopF"),
             [](QWidget* w, const auto& measure) {
                 // As a grid form hands it over, of the installation type with the longest text.
                 auto* touch = static_cast<TUpr_dopF*>(w);
                 touch->MemoTipElectro->setPlainText(eu::InstallationTypes().at(2));
                 touch->btnScore->click();
                 EXPECT_FALSE(touch->EditUpr->text().isEmpty());
                 measure(QStringLiteral("calculated"));
                 numbersWalkTouchPage(touch);
                 // A device of a few hundredths of an ohm: the largest currents the check gives.
                 touch->EditRz->setText(QStringLiteral("0,012"));
                 touch->EditIz->setText(QStringLiteral("99999"));
                 touch->btnScore->click();
                 EXPECT_FALSE(touch->EditIz_max->text().isEmpty());
                 measure(QStringLiteral("calculated for Rз 0,012"));
                 touch->EditRz->setText(QStringLiteral("5"));
                 touch->EditIz->setText(QStringLiteral("1900"));
             }},
            {QStringLiteral("RForm"),
             [](QWidget* w, const auto& measure) {
                 // The allowed and required resistances of every installation type.
                 auto* norms = static_cast<TRForm*>(w);
                 for (const QString& type : norms::InstallationTypes()) {
                     norms->Prepare({type, {}, QStringLiteral("25"), QStringLiteral("380/220"), QStringLiteral("1000"),
                                     QStringLiteral("1234,5"), QStringLiteral("10")});
                     EXPECT_FALSE(norms->EditRdop_->text().isEmpty()) << type.toStdString();
                     measure(type);
                 }
             }},
            {QStringLiteral("PoprForm"),
             [](QWidget* w, const auto& measure) {
                 // The coefficient by the lowest temperature, then by each climatic zone.
                 auto* correction = static_cast<TPoprForm*>(w);
                 correction->rdgKrit->setItemIndex(1);
                 correction->rdgKritClick();
                 correction->SpinTemp->setValue(correction->SpinTemp->minimum());
                 measure(QStringLiteral("by temperature"));
                 correction->rdgKrit->setItemIndex(0);
                 correction->rdgKritClick();
                 for (int zone = 0; zone < correction->ComboRaion->count(); ++zone) {
                     correction->ComboRaion->setCurrentIndex(zone);
                     correction->ComboRaionChange();
                     measure(correction->ComboRaion->currentText());
                 }
             }},
            {QStringLiteral("PrNapFrm"),
             [](QWidget* w, const auto& measure) {
                 auto* fill = static_cast<TPrNapFrm*>(w);
                 fill->EditA->setText(QStringLiteral("0,35"));
                 fill->EditB->setText(QStringLiteral("0,123"));
                 EXPECT_FALSE(fill->EditDa->text().isEmpty());
                 measure(QStringLiteral("Da"));
             }},
        };
    }

    // The potentials window opened by a calculated form, as the user opens it, and its potential
    // at a point calculated.
    void potentials()
    {
        TCalcForm* form = nullptr;
        for (const QString& text : app::registeredForms()) {
            auto* f = qobject_cast<TCalcForm*>(app::formByListText(text));
            if (f && f->findChild<QAbstractButton*>(QStringLiteral("btnPotencial"))) {
                form = f;
                break;
            }
        }
        ASSERT_NE(form, nullptr);
        form->show();
        formactivation::windowActivated(form);
        ASSERT_TRUE(testsupport::calculateValidCase(form)) << boxes.texts().join(u'|').toStdString();
        bool shown = false;
        testsupport::onNextModal([&] {
            auto* karta = qobject_cast<TKartaFrm*>(QApplication::activeModalWidget());
            if (!karta) return;
            shown = true;
            expectNumbersWhole(karta, QStringLiteral("opened"));
            ++measured;
            karta->btnScorePntClick();
            EXPECT_FALSE(karta->findChild<QLineEdit*>(QStringLiteral("EditF"))->text().isEmpty())
                << boxes.texts().join(u'|').toStdString();
            expectNumbersWhole(karta, QStringLiteral("potential at a point"));
            // Every field at the largest number it takes: the current up to 10¹² A ("99999999"
            // of 999999999999 stood half cut in 64 px), the zone, the point and the steps up to
            // the largest input; then what the window writes from them.
            QList<QLineEdit*> fields{karta->EditA_, karta->EditB_, karta->EditX0, karta->EditY0, karta->EditZ0,
                                     karta->EditShag, karta->EditDiamKoord, karta->EditDiamShag};
            QStringList before;
            for (QLineEdit* e : fields) {
                before << e->text();
                e->setText(num::general(MaxInputValue));
            }
            const QString current = karta->EditIz_->text();
            karta->EditIz_->setText(num::general(pot::MaxCurrent));
            karta->btnScorePntClick();
            EXPECT_FALSE(karta->EditF->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
            expectNumbersWhole(karta, QStringLiteral("the largest numbers"));
            karta->EditIz_->setText(QStringLiteral("999999999999"));
            expectNumbersWhole(karta, QStringLiteral("Iз 999999999999"));
            karta->EditIz_->setText(current);
            for (int i = 0; i < fields.size(); ++i) fields[i]->setText(before[i]);
            calculatedWindows << karta->objectName();
            static_cast<QDialog*>(karta)->reject();
        });
        form->findChild<QAbstractButton*>(QStringLiteral("btnPotencial"))->click();
        EXPECT_TRUE(shown) << "no potentials window";
        form->hide();
    }

    // The constructor calculated, then the model it calculated viewed (its dialog shown in place of
    // its modal loop).
    template <class Constructor>
    void calculateConstructor(Constructor* form, const std::function<void()>& calculate, const std::function<void()>& viewModel)
    {
        QString step = QStringLiteral("opened on the plan");
        form->runDialog = [this, &step](QDialog* d) {
            d->show();
            expectNumbersWhole(d, step);
            if (step == u"model viewed") calculatedWindows << d->objectName();
            ++measured;
            d->hide();
            return false;
        };
        form->show();
        expectNumbersWhole(form, QStringLiteral("opened"));
        ++measured;
        // The project's settings, then every element of the plan, in their dialogs.
        form->mnEditProjClick();
        for (const QString& shape : form->shapeNames()) {
            form->SelectShape(shape);
            for (zu::Kind kind : {zu::Kind::Region, zu::Kind::Object, zu::Kind::GorProv, zu::Kind::VertElek, zu::Kind::Ograda})
                form->editElement(kind);
        }
        calculate();
        expectNumbersWhole(form, QStringLiteral("calculated"));
        calculatedWindows << form->objectName();
        step = QStringLiteral("model viewed");
        viewModel();
        form->hide();
    }

    testsupport::FormData data;
    msg::Recorder boxes;
    int measured = 0;
    int shot = 0;
    QSet<QString> calculatedWindows;
};

TEST_F(NumbersWalk, EveryShellWindowShowsItsNumbersWhole)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { visit(window); });
}

// A rectangle of 12,3 x 7,9 m with a conductor across and a rod of its own length in each corner.
template <class Store>
qint64 numbersWalkDevice(Store& store, qint64 project)
{
    zu::Contour c;
    c.left = 2;
    c.top = 3;
    c.L = 12.3;
    c.S = 7.9;
    EXPECT_TRUE(store.addContour(project, c));
    const double lengths[] = {3.3, 2.5, 4.7, 3.1};
    int i = 0;
    for (QPointF p : zu::absoluteCorners(c)) {
        zu::Electrode e{0, {}, p.x(), p.y(), lengths[i++ % 4]};
        EXPECT_TRUE(store.addElectrode(project, e));
    }
    return project;
}

TEST_F(NumbersWalk, BothConstructorsShowTheirNumbersWholeOnceCalculated)
{
    zu::ProjectSettings settings;
    settings.name = QStringLiteral("Подстанция");
    settings.snap = 0.1;
    zu::ProjectStore plans;
    const std::optional<qint64> plan = plans.createProject(settings);
    ASSERT_TRUE(plan);
    numbersWalkDevice(plans, *plan);
    zu::Segment across{0, {}, 8.1, 3, 7.9, zu::kAcross};
    ASSERT_TRUE(plans.addConductor(*plan, across));
    for (const QString& mode : {zu::kModeGrid, zu::kModeGridElectrodes}) {
        auto grid = std::make_unique<zu::TCreateZUF>();
        grid->CreateZUTipZU = mode;
        calculateConstructor(
            grid.get(),
            [&] {
                grid->mnScoreProjClick();
                EXPECT_FALSE(grid->EditLgm_->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
            },
            [&] { grid->mnViewModelClick(); });
    }

    kont::KontStore devices;
    const std::optional<qint64> device = devices.createProject(settings, {kont::DeviceType::Contour, false});
    ASSERT_TRUE(device);
    numbersWalkDevice(devices, *device);
    auto standard = std::make_unique<kont::TCreateKontF>();
    QList<QStringList> layers{{QStringLiteral("Глина"), "100", "1", "100", "1", "100", "2,35"},
                              {QStringLiteral("Песок"), "50", "1", "50", "1", "50", "10"}};
    standard->layerDialog = [&layers]() -> std::optional<QStringList> {
        if (layers.isEmpty()) return std::nullopt;
        return layers.takeFirst();
    };
    calculateConstructor(
        standard.get(),
        [&] {
            standard->btnAddClick();
            standard->btnAddClick();
            standard->mnKontScoreProjClick();
            EXPECT_FALSE(standard->EditR_->text().isEmpty()) << boxes.texts().join(u'|').toStdString();
        },
        [&] { standard->mnKontViewModelClick(); });
}

// The numbers of a scheme's labels that are written otherwise than the form writes its numbers:
// more decimals than the drawing's millimetres take ("0.###"), unless the form shows the number
// so itself (a resistivity it worked out).
QStringList numbersWalkLabelMisses(const QStringList& labels, const QSet<QString>& formNumbers)
{
    static const QRegularExpression number(QStringLiteral(R"((?<![\d,])-?\d+(?:,(\d+))?(?:E[-+]?\d+)?)"));
    QStringList misses;
    for (const QString& label : labels)
        for (auto it = number.globalMatch(label); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1).size() > 3 && !formNumbers.contains(m.captured(0))) misses << QStringLiteral("«%1» in «%2»").arg(m.captured(0), label);
        }
    return misses;
}

// Every label of every registered form's scheme, as the viewer shows it once the form calculated,
// is written as the form writes its numbers (a grid of 3 by 4 cells labelled a cell
// «6666,66666666667»); a form with Na and Nb is drawn with 3 and 4 cells as well. Each view
// holds its drawing as vectors, whose texts are its labels.
TEST_F(NumbersWalk, EverySchemeLabelIsWrittenAsTheFormWritesItsNumbers)
{
    QStringList misses;
    int schemes = 0, labels = 0;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        formactivation::windowActivated(form);
        QList<std::function<void()>> cases{[] {}};
        auto* na = form->findChild<QLineEdit*>(QStringLiteral("EditNa"));
        auto* nb = form->findChild<QLineEdit*>(QStringLiteral("EditNb"));
        if (na && nb)
            cases << [na, nb] {
                na->setText(QStringLiteral("3"));
                nb->setText(QStringLiteral("4"));
            };
        for (const auto& give : cases) {
            give();
            if (!testsupport::calculateValidCase(form)) {
                misses << text + QStringLiteral(": no result, ") + boxes.texts().join(u'|');
                continue;
            }
            QToolButton* scheme = form->ButtonFrame1->btnViewSchema;
            if (scheme->isHidden() || !scheme->isEnabled()) continue;
            QSet<QString> formNumbers;
            testsupport::eachShownText(form, [&formNumbers](const QWidget*, const QString& shown) {
                for (const QString& word : shown.split(QRegularExpression(QStringLiteral("[^0-9,E+-]+")), Qt::SkipEmptyParts))
                    formNumbers << word;
            });
            const bool shown = testsupport::onModalOf<TViewShemF>([scheme] { scheme->click(); }, [&](TViewShemF* viewer) {
                for (QLabel* view : {viewer->ImageMainVid, viewer->ImageVidSleva, viewer->ImageVidSverhu}) {
                    if ((view == viewer->ImageVidSleva && LeftViewEmpty) || (view == viewer->ImageVidSverhu && TopViewEmpty)) continue;
                    const std::shared_ptr<const draw::vec::Drawing> drawing = viewer->vectors(view);
                    if (!drawing) {
                        misses << text + u' ' + view->objectName() + QStringLiteral(": drawn past the canvas, its labels unread");
                        continue;
                    }
                    const QStringList texts = draw::vec::texts(*drawing);
                    labels += int(texts.size());
                    for (const QString& miss : numbersWalkLabelMisses(texts, formNumbers))
                        misses << text + u' ' + view->objectName() + QStringLiteral(": ") + miss;
                }
                viewer->reject();
            });
            EXPECT_TRUE(shown) << text.toStdString() << ": no scheme viewer";
            ++schemes;
        }
        form->hide();
    }
    std::cout << "[ numbers  ] " << schemes << " schemes, " << labels << " labels read\n";
    EXPECT_TRUE(misses.isEmpty()) << misses.join(u'\n').toStdString();
}

}  // namespace
