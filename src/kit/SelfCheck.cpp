#include "SelfCheck.h"

#include "CalcForm.h"
#include "Database.h"
#include "DataUnit.h"
#include "DbFile.h"
#include "FormRegistry.h"
#include "HistUnt1.h"
#include "Messages.h"
#include "TempFolder.h"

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
    out << "database: " << db::path() << '\n';
    // The check saves a calculation: into a copy of the database in the private temporary folder,
    // which the rest of this run works on, so the user's saved calculations never see it.
    const QString copy = tempfolder::filePath(QStringLiteral("self-check.sqlite"));
    QString error = QStringLiteral("no private temporary folder");
    if (copy.isEmpty() || !dbfile::backup(copy, &error) || !db::open(copy, &error)) {
        out << "no copy of the database to check in: " << error << "\nself-check: FAILED\n";
        return 1;
    }
    out << "checked in the copy: " << copy << '\n';
    const QString text = firstSingleCalculation();
    auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
    if (!form || !form->resultField()) {
        out << "no calculation form for \"" << text << "\"\n";
        return 1;
    }
    formactivation::windowActivated(form);
    auto* score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
    if (score) score->click();
    const QString r = form->resultField()->text();
    out << text << ": R = " << r << '\n';

    rec.queueInput(kCheckName);
    form->ButtonFrame1btnSaveClick();
    const int saved = db::scalar(QStringLiteral("SELECT count(*) FROM hist1 WHERE Name = ?"), {kCheckName}).toInt();
    out << "saved: " << saved << '\n';

    form->ClearResult();
    QTimer::singleShot(0, [] {
        if (!HistFrm1) return;
        DataModule1->TableHist1->locate(QStringLiteral("Name"), kCheckName);
        HistFrm1->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    const QString loaded = form->resultField()->text();
    out << "loaded: R = " << loaded << '\n';

    bool quiet = true;  // the prompt and questions are expected; an error or a warning is not
    for (const msg::Box& box : rec.boxes()) {
        out << "message: " << box.text << '\n';
        if (box.kind == msg::Kind::Error || box.kind == msg::Kind::Warning) quiet = false;
    }
    const bool ok = !r.isEmpty() && saved == 1 && loaded == r && quiet;
    out << (ok ? "self-check: ok\n" : "self-check: FAILED\n");
    return ok ? 0 : 1;
}

}  // namespace selfcheck
