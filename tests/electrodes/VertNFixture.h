#pragma once
// A form of one rod in multi-layer soil on the real shipped database: layers entered through
// the grid's toolbar (the layer dialog answered in place), the construction chosen as a user
// chooses it.
#include "LayerGrid.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"
#include "VertNForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

struct LayerSpec {
    const char *soil, *ro0, *k, *ro, *h;
};

// The texts of column `c` of the grid, row by row.
inline QStringList gridColumn(const TLayerGrid* g, int c)
{
    QStringList texts;
    for (int r = 1; r <= g->rowCount(); ++r) texts << g->cell(r, c);
    return texts;
}

// The fitting dialog that opens next takes the one parameter `name` and starts.
inline void fitOnly(const char* name)
{
    onNextModal([name] {
        TParam1Fm* dlg = Param1Fm();
        dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems(QString::fromUtf8(name), Qt::MatchExactly).value(0));
        dlg->btnAdd->click();
        dlg->btnOK->click();
    });
}

template <class Form>
class VertNFixture : public VertFixture<Form> {
protected:
    // Replaces the grid's layers by `specs`, each added with the toolbar's Add button.
    void setLayers(std::initializer_list<LayerSpec> specs)
    {
        TLayerGrid* g = this->form->LayerGrid1;
        while (g->hasLayers()) {
            g->setCurrentRow(1);
            g->btnDeleteClick();
        }
        for (const LayerSpec& s : specs) {
            const layers::LayerRow row{QString::fromUtf8(s.soil), QString::fromUtf8(s.ro0), QString::fromUtf8(s.k),
                                       QString::fromUtf8(s.ro), QString::fromUtf8(s.h), QString(), QString()};
            g->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
            g->btnAddClick();
        }
    }
    void setSection(const char* size = "0,016")
    {
        TfrmSech* s = this->form->frmSech1;
        TfrmSech::selectText(s->cmbSech, QStringLiteral("сталь круглая"));
        s->cmbSechChange();
        TfrmSech::selectText(s->cmbDiam, QString::fromUtf8(size));
        s->cmbDiamChange();
    }
    QStringList column(int c) const { return gridColumn(this->form->LayerGrid1, c); }
    // The text report without pictures: what it appends to the open document.
    QString reportText()
    {
        this->form->ButtonFrame1->btnPicture->setChecked(false);
        const QTextDocument* doc = ReportWindow::instance().document();
        const qsizetype before = doc ? doc->toPlainText().size() : 0;
        this->form->ButtonFrame1btnReportClick();
        return ReportWindow::instance().document()->toPlainText().mid(before);
    }
};

// The worked example of the model: four layers whose model boundary lies in layer 2.
inline constexpr std::initializer_list<LayerSpec> kFourLayers = {{"суглинок", "100", "1", "100", "2"},
                                                                  {"глина", "50", "1", "50", "4"},
                                                                  {"глина", "30", "1", "30", "1"},
                                                                  {"супесь", "200", "1", "200", "10"}};
