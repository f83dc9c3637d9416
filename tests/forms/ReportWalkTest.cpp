// Every registered form's reports open in the report window on their own title, and the window
// shows each run in the weight the saved .docx gives it.
#include "CalcForm.h"
#include "DocxBody.h"
#include "RegisteredFormWalk.h"
#include "ReportWindow.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

class ReportWalk : public RegisteredFormWalk {};

// The visible characters of a text, each with its weight: bold or not.
struct WeightedText {
    QString chars;
    QList<bool> bold;
    void add(const QString& text, bool isBold)
    {
        for (const QChar c : text)
            if (!c.isSpace() && c != QChar::ObjectReplacementCharacter) {
                chars += c;
                bold << isBold;
            }
    }
};

// As the window draws the document: each fragment in the font its format gives it there.
WeightedText reportWalkShown(const QTextDocument& document)
{
    WeightedText shown;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid() && !it.fragment().charFormat().isImageFormat())
                shown.add(it.fragment().text(), it.fragment().charFormat().font().bold());
    return shown;
}

// As the saved .docx has it: the runs of word/document.xml, bold where their properties say <w:b/>.
WeightedText reportWalkSaved(const QTextDocument& document)
{
    WeightedText saved;
    QXmlStreamReader xml(docx::buildBody(document).documentXml);
    bool inRun = false, bold = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == u"w:r") inRun = true, bold = false;
        else if (xml.isEndElement() && xml.qualifiedName() == u"w:r") inRun = false;
        else if (inRun && xml.isStartElement() && xml.qualifiedName() == u"w:b") bold = true;
        else if (inRun && xml.isStartElement() && xml.qualifiedName() == u"w:t") saved.add(xml.readElementText(), bold);
    }
    return saved;
}

// Where the shown and saved weights part, with the text around it; empty when they agree.
QString reportWalkWeightsDiffer(const WeightedText& shown, const WeightedText& saved)
{
    if (shown.chars != saved.chars) return QStringLiteral("the .docx holds other text");
    for (qsizetype i = 0; i < shown.bold.size(); ++i)
        if (shown.bold[i] != saved.bold[i])
            return QStringLiteral("\"%1\" shows %2 and is saved %3")
                .arg(shown.chars.mid(std::max<qsizetype>(0, i - 10), 40), shown.bold[i] ? "bold" : "regular",
                     saved.bold[i] ? "bold" : "regular");
    return {};
}

// The report's first line lies within the window's view.
bool reportWalkTitleInView(QTextEdit* edit, int start)
{
    QTextDocument* document = edit->document();
    const QTextBlock block = document->findBlock(start);
    const QRectF rect = document->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(start - block.position());
    const double top = rect.top() + (line.isValid() ? line.y() : 0);
    const double bottom = top + (line.isValid() ? line.height() : rect.height());
    const int shownFrom = edit->verticalScrollBar()->value();
    return top >= shownFrom && bottom <= shownFrom + edit->viewport()->height();
}

void reportWalkDiscard(ReportWindow& window)
{
    if (window.hasDocument()) window.document()->setModified(false);
    window.closeDocument();
}

// Both reports, each into a new document, then the first once more behind it: each opens on its
// own title, and the window shows the weights the .docx saves.
TEST_P(ReportWalk, OpensOnItsTitleInTheWeightsItSaves)
{
    ASSERT_TRUE(testsupport::calculateValidCase(form)) << rec.texts().join("|").toStdString();
    ReportWindow& window = ReportWindow::instance();
    reportWalkDiscard(window);
    for (QToolButton* button : {form->ButtonFrame1->btnReport, form->ButtonFrame1->btnNewReport}) {
        if (!button->isVisible() || !button->isEnabled()) continue;
        SCOPED_TRACE(button->objectName().toStdString());
        rec.clear();
        button->click();
        ASSERT_TRUE(window.hasDocument() && !window.document()->isEmpty()) << rec.texts().join("|").toStdString();
        EXPECT_TRUE(reportWalkTitleInView(window.editor(), 0))
            << "scrolled to " << window.editor()->verticalScrollBar()->value() << " of "
            << window.editor()->verticalScrollBar()->maximum();
        const QString differ = reportWalkWeightsDiffer(reportWalkShown(*window.document()), reportWalkSaved(*window.document()));
        EXPECT_TRUE(differ.isEmpty()) << differ.toStdString();
        if (button == form->ButtonFrame1->btnReport) {
            // Appended to the open document: the new report's title is in view.
            const int second = window.editor()->textCursor().selectionEnd();
            button->click();
            EXPECT_TRUE(reportWalkTitleInView(window.editor(), second))
                << "scrolled to " << window.editor()->verticalScrollBar()->value() << " of "
                << window.editor()->verticalScrollBar()->maximum();
        }
        reportWalkDiscard(window);
    }
    window.hide();
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ReportWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
