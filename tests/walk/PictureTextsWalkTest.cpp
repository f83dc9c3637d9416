// Every picture the program ships or draws shows its texts whole: no shape drawn over a label of
// the drawing ("ρ1, H1" under a column of fill reads "ρ1,"), and no label beyond the picture's
// edge («1033,3» over the top of a scheme read «1033,»).
#include "FormsWalkFixture.h"
#include "LayoutChecks.h"

#include "btnFrame.h"
#include "Canvas.h"
#include "FormRegistry.h"
#include "TestSupport.h"
#include "ValidCase.h"

#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(PictureTextsWalk, EveryShippedPictureShowsItsTextsWhole)
{
    const QDir pictures(testsupport::sourceDir() + QStringLiteral("/pictures"));
    const QStringList files = pictures.entryList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QStringList covered;
    for (const QString& file : files)
        covered << walk::coveredPictureTexts(pictures.filePath(file)) << walk::picturePassingTexts(pictures.filePath(file));
    EXPECT_TRUE(covered.isEmpty()) << covered.join(u'\n').toStdString();
}

namespace {

using SchemeTextsWalk = walk::FormsData;

// Inputs that set a label at a picture's edge: a layer as thin as its thickness's text is long. The
// cases of a form apply one after the other.
struct SchemeEdgeCase {
    const char* form;
    std::vector<std::pair<const char*, const char*>> fields;
};

}  // namespace

// The main view of every registered form's scheme, as the form opens and calculates, and in the
// cases that put a label at the picture's edge, keeps its texts within the picture.
TEST_F(SchemeTextsWalk, EveryFormsSchemeKeepsItsTextsWithinThePicture)
{
    const std::vector<SchemeEdgeCase> edges{
        {"TDPlRebro2F", {{"EditH", "1,0333"}}},
        // Plates whose thickness, depth or spacing is too short for its text, the last one at the edge.
        {"TDPlManyF", {{"EditA", "0,02"}}},
        {"TDPlManyF", {{"EditS", "0,1"}, {"EditB", "0,1"}}},
        {"TDPlManyF", {{"EditGlub", "0,05"}, {"SpinN", "10"}}},
        // Rods far deeper than the layers, and layers far deeper than the rods.
        {"TVertSetN1F", {{"EditLv", "40"}}},
        {"TVertSetN1F", {{"EditLv", "0,5"}, {"EditT", "0,1"}}},
        {"TVertSetF", {{"EditLv", "0,5"}, {"EditT", "0,1"}}},
    };
    QStringList out;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::formByListText(text));
        if (!form) continue;
        const QString name = form->metaObject()->className();
        msg::Recorder boxes;
        form->show();
        testsupport::calculateValidCase(form);
        out << walk::drawingPassingTexts(form->DrawScheme(form->ButtonFrame1->scale()), name);
        for (const SchemeEdgeCase& edge : edges) {
            if (name != QLatin1String(edge.form)) continue;
            for (const auto& [field, value] : edge.fields)
                if (auto* e = form->findChild<QLineEdit*>(QLatin1String(field))) e->setText(QString::fromUtf8(value));
            out << walk::drawingPassingTexts(form->DrawScheme(form->ButtonFrame1->scale()), name + QStringLiteral(" at its edge"));
        }
        form->close();
    }
    EXPECT_TRUE(out.isEmpty()) << out.join(u'\n').toStdString();
}
