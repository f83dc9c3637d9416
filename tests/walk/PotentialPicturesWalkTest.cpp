// The pictures of the potentials window read whole at any current it takes: no text of the plan,
// the curves or the maps covers another or leaves its picture, and every legend label stands whole
// in its column beside its colour ("2754 - 4130" under the next column's squares read "2754 - 41").
// The window is opened as the user opens it, from every form that has potentials.
#include "FormsWalkFixture.h"

#include "KartaFrm.h"
#include "Messages.h"
#include "PotentialsWindows.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iostream>

namespace {

QString potentialWalkRect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class PotentialPicturesWalk : public walk::FormsData {
protected:
    // No two texts of a picture meet and each lies inside it.
    void expectApart(const std::vector<QRect>& texts, const QSize& picture, const QString& where)
    {
        ++pictures;
        measured += int(texts.size());
        QStringList faults;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (!QRect(QPoint(0, 0), picture).contains(texts[i]))
                faults << QStringLiteral("%1 leaves the picture of %2 x %3").arg(potentialWalkRect(texts[i])).arg(picture.width()).arg(picture.height());
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].intersects(texts[j]))
                    faults << potentialWalkRect(texts[i]) + QStringLiteral(" covers ") + potentialWalkRect(texts[j]);
        }
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ": " << faults.size() << " faults, first "
                                      << faults.mid(0, 5).join(u"; ").toStdString();
    }

    // Each legend label whole, beside its colour, inside its column and in the legend's view.
    void expectLegendWhole(TKartaFrm* karta, const QString& where)
    {
        ++pictures;
        QWidget* legend = karta->Legend;
        const int viewHeight = legend->parentWidget()->height();  // the scroll box's view
        std::vector<QRect> squares, labels;
        QStringList faults;
        for (size_t k = 0; k < karta->colourLevels().size(); ++k) {
            auto* square = legend->findChild<QFrame*>(QStringLiteral("shpLevel%1").arg(k));
            auto* label = legend->findChild<QLabel*>(QStringLiteral("lblLevel%1").arg(k));
            if (!square || !label) {
                faults << QStringLiteral("level %1 has no square or label").arg(k);
                continue;
            }
            ++measured;
            squares.push_back(square->geometry());
            labels.push_back(label->geometry());
            const QFontMetrics fm(label->font());
            const QRect text = label->contentsRect().translated(label->pos());
            if (text.width() < fm.horizontalAdvance(label->text()) || text.height() < fm.height())
                faults << QStringLiteral("\"%1\" in %2").arg(label->text(), potentialWalkRect(text));
            if (label->x() < square->geometry().right() || std::abs(label->geometry().center().y() - square->geometry().center().y()) > 3)
                faults << QStringLiteral("\"%1\" not beside its colour").arg(label->text());
            if (label->geometry().bottom() >= viewHeight || !legend->rect().contains(label->geometry()))
                faults << QStringLiteral("\"%1\" out of the legend's view").arg(label->text());
        }
        // A column runs from its squares' left edge to the next column's.
        for (size_t k = 0; k < labels.size(); ++k)
            for (size_t j = 0; j < squares.size(); ++j) {
                if (squares[j].left() > squares[k].left() && labels[k].right() >= squares[j].left())
                    faults << QStringLiteral("level %1 runs into the column of level %2").arg(k).arg(j);
                if (j != k && (labels[k].intersects(labels[j]) || labels[k].intersects(squares[j])))
                    faults << QStringLiteral("level %1 covers level %2").arg(k).arg(j);
            }
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ": " << faults.join(u"; ").toStdString();
    }

    void shoot(TKartaFrm* karta, const QString& name)
    {
        const QString shots = qEnvironmentVariable("TOLMAR_SHOTS");
        if (shots.isEmpty()) return;
        QDir().mkpath(shots);
        karta->planImage().save(QStringLiteral("%1/potentials-%2-plan.png").arg(shots, name));
        karta->mapImage().save(QStringLiteral("%1/potentials-%2-map.png").arg(shots, name));
        karta->Legend->grab().save(QStringLiteral("%1/potentials-%2-legend.png").arg(shots, name));
    }

    // Every picture of the window at the currents and precisions that write the longest numbers.
    void walkPictures(TKartaFrm* karta, const QString& form)
    {
        karta->btnLevel->click();
        expectApart(karta->mapTexts(), karta->mapImage().size(), form + " / levels");
        for (const char* current : {"100", "1000", "10000", "999999999999"})
            for (const char* digits : {"0", "3"}) {
                const QString where = QStringLiteral("%1 / Iз %2, precision %3").arg(form, current, digits);
                karta->EditIz_->setText(QString::fromLatin1(current));
                karta->cmbToch->setCurrentText(QString::fromLatin1(digits));
                if (karta->btnScoreKriv->isEnabled()) {
                    karta->btnScoreKriv->click();
                    expectApart(karta->planTexts(), karta->planImage().size(), where + " / curves");
                }
                karta->btnScoreKarta->click();
                expectApart(karta->mapTexts(), karta->mapImage().size(), where + " / cell map");
                // Cells of 30 pixels: most have room for their value in some form.
                EXPECT_GE(karta->mapTexts().size(), 50u) << where.toStdString() << " / cell map";
                for (const char* parameter : {"U/Uз", "U"}) {
                    karta->cmbU->setCurrentText(QString::fromUtf8(parameter));
                    expectLegendWhole(karta, where + " / legend " + QString::fromUtf8(parameter));
                }
                EXPECT_TRUE(rec.boxes().empty()) << where.toStdString() << ": " << rec.texts().join(u'|').toStdString();
                rec.clear();
                shoot(karta, QStringLiteral("%1-%2-%3").arg(forms).arg(QString::fromLatin1(current), QString::fromLatin1(digits)));
            }
        karta->EditIz_->setText(QStringLiteral("100"));
        karta->cmbToch->setCurrentText(QStringLiteral("0"));
        karta->cmbU->setCurrentText(QStringLiteral("U/Uз"));
    }

    msg::Recorder rec;
    int forms = 0, pictures = 0, measured = 0;
};

TEST_F(PotentialPicturesWalk, EveryTextReadsWholeAtAnyCurrent)
{
    testsupport::eachPotentialsWindow(rec, [this](const QString& form, TKartaFrm* karta) {
        ++forms;
        walkPictures(karta, form);
    });
    EXPECT_GT(forms, 0);
    std::cout << "[ pictures ] potentials opened from " << forms << " forms: " << pictures << " pictures drawn, "
              << measured << " texts measured\n";
}

}  // namespace
