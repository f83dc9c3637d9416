/*
 * Drives a real calculation form through calculate, save, clear and load, as a user would by its
 * buttons, and compares the result text before and after. The recorder is alive for the whole run,
 * answering the prompt for a name and collecting the messages that are judged at the end. Failing
 * to get a form ends the run at once; later failures are counted so that all are reported.
 */
#include "SelfCheck.h"

#include "CalcForm.h"
#include "Database.h"
#include "DataUnit.h"
#include "FormRegistry.h"
#include "HistUnt1.h"
#include "Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace selfcheck {
namespace {

const QString kCheckName = QStringLiteral("Проверка установки");

QString firstSingleCalculation()
{
    for (const app::CalcListEntry& e : app::calcList(app::CalcListKind::Single))
        if (!e.isSeparator()) return e.text;
    return {};
}

}  // namespace

int run(QTextStream& out)
{
    msg::Recorder rec;  // no box may wait for a user; the save prompt gets its name from here
    // Returns 1 so that it serves both as the exit code and as an addend to the count.
    const auto problem = [&out](const QString& text) {
        out << "problem: " << text << '\n';
        return 1;
    };
    const QString text = firstSingleCalculation();
    auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
    if (!form || !form->resultField()) return problem(QStringLiteral("no calculation form for \"") + text + u'"');
    formactivation::windowActivated(form);
    auto* score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
    if (score) score->click();
    const QString r = form->resultField()->text();
    out << "calculated \"" << text << "\": R = " << r << '\n';

    rec.queueInput(kCheckName);
    form->ButtonFrame1btnSaveClick();
    // Exactly one record is expected, so a record of this name left from before fails the check
    // too.
    const int saved = db::scalar(QStringLiteral("SELECT count(*) FROM hist1 WHERE Name = ?"), {kCheckName}).toInt();

    // Empties the field, so that the old result cannot pass for the loaded one.
    form->ClearResult();
    // Queued before the load because it has to fire from an event loop running during that call,
    // where it finds the saved record in the history window and presses OK.
    QTimer::singleShot(0, [] {
        if (!HistFrm1) return;
        DataModule1->TableHist1->locate(QStringLiteral("Name"), kCheckName);
        HistFrm1->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    const QString loaded = form->resultField()->text();

    int problems = 0;
    if (r.isEmpty()) problems += problem(QStringLiteral("the calculation gave no resistance"));
    // The results are compared only when the save left a single record; otherwise the load proves
    // nothing.
    if (saved != 1)
        problems += problem(QStringLiteral("the calculation was not saved as \"") + kCheckName + QStringLiteral("\" (")
                            + QString::number(saved) + QStringLiteral(" records of that name)"));
    else if (loaded != r)
        problems += problem(QStringLiteral("loaded back, the calculation shows R = ") + loaded);
    else
        out << "saved as \"" << kCheckName << "\" and loaded back: R = " << loaded << '\n';
    // The save prompt and its questions are expected; an error or a warning is not.
    for (const msg::Box& box : rec.boxes())
        if (box.kind == msg::Kind::Error || box.kind == msg::Kind::Warning)
            problems += problem(QStringLiteral("the program said: \u00ab") + box.text.simplified() + QStringLiteral("\u00bb"));
    return problems == 0 ? 0 : 1;
}

}  // namespace selfcheck
