/*
 * Brings the database to an open state at program start, or tells the user why that failed.
 * openStore first lets store::ensure open, build or upgrade the file; only a result marked damaged
 * leads to a question, then to a replacement by the backup copy or a new database, and then to a
 * second store::ensure. The names under which old files will be kept are settled before the
 * question, so that the question, the replacement and the closing message all speak of the same
 * ones. The remaining functions compose the Russian texts for these steps, and noteDataFolder
 * separately reports an unusual database location.
 */
#include "StoreStart.h"

#include "DataUnit1.h"
#include "DbErrors.h"
#include "DbFile.h"
#include "Messages.h"
#include "ProgramFolders.h"
#include "SeedStore.h"
#include "UserSettings.h"

#include <QDir>
#include <QFileInfo>

namespace app {
namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// Leave covers both Cancel in the three-button question and No in the two-button one.
enum class Choice { Backup, New, Leave };

// ": <why the copy cannot serve>" in the user's words; nothing when the engine's words have none.
QString copyCause(const QString& finding)
{
    QString cause = dberr::engineCause(finding);
    // A finding the engine wording cannot explain still gets a general reason; the result is empty
    // only when the finding gives no cause and is itself empty.
    if (cause.isEmpty() && !finding.isEmpty()) cause = QStringLiteral("проверка файла нашла ошибки в его содержимом");
    return cause.isEmpty() ? QString() : QStringLiteral(": ") + cause;
}

// Where the user's files go when the place is given to another database.
struct Kept {
    QString file;    // the unusable file, when there is one
    QString backup;  // the copy, when a new database takes the place and there is one
};

// Only asks and touches no file. A sound copy gives three answers: restore it, start new or leave.
// Otherwise the question is just whether to start new, and No means leaving, so the same button
// has opposite effects in the two forms.
Choice ask(const store::Result& r, const QString& dbPath, const Kept& kept, const dbfile::Check& copyCheck)
{
    const bool backupUsable = copyCheck.state == dbfile::State::Sound;
    const QString copy = store::backupPath(dbPath);
    QString head = r.error;
    // An empty name means there was no file to keep, so the promise to rename it is left out.
    if (!kept.file.isEmpty())
        head += QStringLiteral("\nФайл не будет изменен или удален; если работа продолжится, он будет переименован в ")
                + native(kept.file) + u'.';
    head += QStringLiteral("\n\n");
    // Belongs to the answer that starts a new database, the only one that moves the copy away; it
    // is therefore appended to that line of the question and not to the restore line.
    const QString copyKept = kept.backup.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" Резервная копия ") + native(copy)
                                       + QStringLiteral(" будет сохранена под именем ") + native(kept.backup) + u'.';
    if (backupUsable) {
        const QString when = QFileInfo(copy).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        // An empty file holds nothing that could be left behind in it.
        const QString later = r.empty ? QStringLiteral(" Пустой файл не содержит расчетов: ни восстановление из копии, "
                                                       "ни новая база данных ничего не потеряют.")
                              : kept.file.isEmpty() ? QString()
                                                    : QStringLiteral(" Восстановление вернет к состоянию копии всю базу данных: "
                                                                     "расчеты и проекты, сохраненные позже, и изменения, внесенные "
                                                                     "позже в справочные таблицы, нормы, таблицы коэффициентов и "
                                                                     "параметры программы, останутся только в файле ")
                                                          + native(kept.file) + u'.';
        const msg::Answer a = msg::question(
            head + QStringLiteral("Начать работу с последней исправной копии базы данных ") + native(copy)
                + QStringLiteral(" от ") + when + u'?' + later + u'\n'
                + QStringLiteral("Да - восстановить базу данных из этой копии.\n")
                + QStringLiteral("Нет - начать с новой базы данных из поставляемых данных.") + copyKept + u'\n'
                + QStringLiteral("Отмена - выйти из программы, ничего не меняя.") + r.detail,
            msg::Buttons::YesNoCancel);
        // Anything other than Yes or No counts as leaving, so an unexpected answer changes nothing
        // on disk.
        return a == msg::Answer::Yes ? Choice::Backup : a == msg::Answer::No ? Choice::New : Choice::Leave;
    }
    QString none = QStringLiteral("Исправной резервной копии базы данных нет.");
    // In this branch the copy did not pass as sound, so a name reserved for it means that it
    // exists but is unusable; with no copy at all the sentence is dropped.
    if (!kept.backup.isEmpty())
        none += QStringLiteral(" Копия ") + native(copy) + QStringLiteral(" непригодна") + copyCause(copyCheck.text) + u'.';
    // With a missing or empty file the earlier calculations can only be in the copy; otherwise
    // they are in the damaged file.
    const QString stays = kept.file.isEmpty() || r.empty
                              ? QStringLiteral("Сохраненные расчеты останутся только в резервной копии.")
                              : QStringLiteral("Сохраненные расчеты останутся только в поврежденном файле.");
    const msg::Answer a = msg::question(
        head + none + QStringLiteral(" Начать работу с новой базой данных из поставляемых данных? ") + stays + u'\n'
            + QStringLiteral("Да - создать новую базу данных.") + copyKept + u'\n'
            + QStringLiteral("Нет - выйти из программы, ничего не меняя.") + r.detail
            + (kept.backup.isEmpty() || dberr::engineDetail(copyCheck.text).isEmpty()
                   ? QString()
                   : QStringLiteral("\nПодробности о резервной копии: ") + copyCheck.text.simplified()),
        msg::Buttons::YesNo);
    return a == msg::Answer::Yes ? Choice::New : Choice::Leave;
}

// How a start that found a table of the user's own data missing names it: what kind of table, what
// it held, what of it is not in the file.
struct OwnTableWords {
    // Compared without regard to case; the message shows the name as the caller spelled it.
    const char* table;
    // Follows the word for "table" in the message, hence the genitive.
    const char* kind;
    const char* what;
    // Subject of the closing "not found", which is plural, so this phrase has to be a nominative
    // plural.
    const char* held;
};
// A table absent from this list is still reported, through the general sentence at the end of
// ownTableLine.
const OwnTableWords kOwnTableWords[] = {
    {"hist1", "сохраненных расчетов", "расчеты заземлителей в однородной и двухслойной земле", "сохраненные в ней расчеты"},
    {"DGlubNap0", "сохраненных расчетов", "расчеты в многослойной земле", "сохраненные в ней расчеты"},
    {"DGlubNap1", "слоев сохраненных расчетов", "слои земли расчетов в многослойной земле", "сохраненные в ней слои"},
    {"DGlubNap2", "слоев сохраненных расчетов",
     "слои земли горизонтальных заземлителей расчетов в многослойной земле", "сохраненные в ней слои"},
    {"histmk0", "сохраненных расчетов", "расчеты фундаментного поля здания с металлическими колоннами",
     "сохраненные в ней расчеты"},
    {"histmk1", "колонн сохраненных расчетов", "колонны расчетов фундаментного поля здания", "сохраненные в ней колонны"},
    {"history", "сохраненных расчетов", "расчеты стандартного заземляющего устройства", "сохраненные в ней расчеты"},
    {"podbor0", "сохраненных наборов параметров подбора", "наборы параметров подбора", "сохраненные в ней наборы"},
    {"podbor1", "параметров сохраненных наборов подбора", "параметры наборов подбора", "сохраненные в ней параметры"},
    {"project", "проектов", "проекты конструктора заземляющих устройств", "сохраненные в ней проекты"},
    {"reg_obj", "элементов проектов", "контуры проектов конструктора заземляющих устройств", "сохраненные в ней контуры"},
    {"reg_obj1", "элементов проектов", "вершины контуров проектов конструктора заземляющих устройств",
     "сохраненные в ней вершины"},
    {"object", "элементов проектов", "объекты проектов конструктора заземляющих устройств", "сохраненные в ней объекты"},
    {"gor_obj", "элементов проектов", "горизонтальные заземлители проектов конструктора заземляющих устройств",
     "сохраненные в ней заземлители"},
    {"vert_obj", "элементов проектов", "вертикальные электроды проектов конструктора заземляющих устройств",
     "сохраненные в ней электроды"},
    {"ograda_obj", "элементов проектов", "ограды проектов конструктора заземляющих устройств", "сохраненные в ней ограды"},
    {"proj_kont", "проектов", "проекты конструктора стандартных заземляющих устройств", "сохраненные в ней проекты"},
    {"reg_kont", "элементов проектов", "контуры проектов конструктора стандартных заземляющих устройств",
     "сохраненные в ней контуры"},
    {"reg_kont1", "элементов проектов", "вершины контуров проектов конструктора стандартных заземляющих устройств",
     "сохраненные в ней вершины"},
    {"obj_kont", "элементов проектов", "объекты проектов конструктора стандартных заземляющих устройств",
     "сохраненные в ней объекты"},
    {"gor_kont", "элементов проектов",
     "горизонтальные заземлители проектов конструктора стандартных заземляющих устройств", "сохраненные в ней заземлители"},
    {"vert_kont", "элементов проектов", "вертикальные электроды проектов конструктора стандартных заземляющих устройств",
     "сохраненные в ней электроды"},
    {"ograd_kont", "элементов проектов", "ограды проектов конструктора стандартных заземляющих устройств",
     "сохраненные в ней ограды"},
    {"land_kont", "слоев земли проектов", "слои земли проектов конструктора стандартных заземляющих устройств",
     "сохраненные в ней слои"},
};

QString ownTableLine(const QString& table)
{
    for (const OwnTableWords& w : kOwnTableWords)
        if (table.compare(QLatin1String(w.table), Qt::CaseInsensitive) == 0)
            return QStringLiteral("В базе данных не было таблицы %1 %2 (%3): она создана пустой; %4 в этом файле не найдены.")
                .arg(QString::fromUtf8(w.kind), table, QString::fromUtf8(w.what), QString::fromUtf8(w.held));
    return QStringLiteral("В базе данных не было таблицы %1 с данными пользователя: она создана пустой; сохраненные в ней "
                          "данные в этом файле не найдены.")
        .arg(table);
}

// Which tables of the user's database a start gave shipped rows: the tables new to it, and the
// fitting ranges it lacked; empty when none (or the database is new: all of it is shipped). Before
// them the tables of the user's own data it lacked, and where the file as found was kept.
QString seedNote(const store::Result& r)
{
    // In a new database every row is shipped, so listing tables would tell the user nothing.
    if (r.created) return {};
    // Turns table names into the data file names shown to the user, separated by commas.
    const auto files = [](const QStringList& tables) {
        QStringList out;
        for (const QString& t : tables) out << DataFileOfTable(t);
        return out.join(QStringLiteral(", "));
    };
    QStringList lines;
    for (const QString& table : r.missingOwnTables) lines << ownTableLine(table);
    // The kept file matters here only when the user's own tables were missing, since it and the
    // previous copy are where that data might still be found.
    if (!r.missingOwnTables.isEmpty()) {
        QString kept = QStringLiteral("Файл базы данных в том виде, в каком он был найден, сохранен под именем ")
                       + native(r.foundAs) + u'.';
        if (!r.backupKeptAs.isEmpty())
            kept += QStringLiteral(" Резервная копия прошлого запуска сохранена под именем ") + native(r.backupKeptAs)
                    + QStringLiteral(": в ней могут быть эти данные.");
        lines << kept;
    }
    if (!r.filledTables.isEmpty())
        lines << QStringLiteral("В базу данных добавлены поставляемые данные таблиц: ") + files(r.filledTables) + u'.';
    if (!r.toppedUpTables.isEmpty())
        lines << QStringLiteral("В таблицы диапазонов подбора параметров добавлены недостающие поставляемые строки: ")
                     + files(r.toppedUpTables) + u'.';
    // With no lines this gives an empty string, which both callers take as nothing to report.
    return lines.join(u'\n');
}

// Where the user's files are now, for every message after a replacement.
QString keptText(const Kept& kept)
{
    // The names in Kept were chosen before anything was renamed, so each is checked on disk and
    // only a file that is really there gets mentioned. Each sentence starts with a blank because
    // it is appended to another one.
    QString out;
    if (!kept.file.isEmpty() && QFileInfo::exists(kept.file))
        out += QStringLiteral(" Прежний файл базы данных сохранен под именем ") + native(kept.file) + u'.';
    if (!kept.backup.isEmpty() && QFileInfo::exists(kept.backup))
        out += QStringLiteral(" Прежняя резервная копия сохранена под именем ") + native(kept.backup) + u'.';
    return out;
}

}  // namespace

// True is returned only after a store::ensure that succeeded. The question is asked at most once:
// if the second attempt fails, even with damage again, the function reports it and gives up
// instead of looping.
bool openStore(const QString& dbPath, const QString& seedRoot)
{
    store::Result r = store::ensure(dbPath, seedRoot);
    if (r.ok) {
        if (const QString note = seedNote(r); !note.isEmpty()) msg::information(note);
        warnIfReadOnly(dbPath);
        return true;
    }
    // Failures other than damage offer no replacement, so the user's file is not put aside for a
    // cause that a new database would not cure.
    if (!r.damaged) {
        msg::error(r.error + r.detail);
        return false;
    }
    const QString copy = store::backupPath(dbPath);
    // The copy is checked before the question, because its state decides which answers are
    // offered.
    const dbfile::Check copyCheck = dbfile::checkFile(copy);
    Kept kept;
    // A missing file leaves nothing to rename, and the empty name carries that through the
    // question, the replacement and the final message.
    if (!r.missing) kept.file = store::damagedPath(dbPath);
    // Existence is enough here, not soundness: an unusable copy is also put aside when a new
    // database takes the place.
    if (QFileInfo::exists(copy)) kept.backup = store::keptBackupPath(dbPath);
    const Choice choice = ask(r, dbPath, kept, copyCheck);
    if (choice == Choice::Leave) return false;
    // Cleared so that the later messages do not claim the copy was renamed.
    if (choice == Choice::Backup) kept.backup.clear();  // the copy stays where it is

    QString error;
    const bool replaced = choice == Choice::Backup ? store::restoreBackup(dbPath, kept.file, &error)
                                                   : store::startNew(dbPath, kept.file, kept.backup, &error);
    if (!replaced) {
        msg::error(error);
        return false;
    }
    // The replacement only puts a file in place or clears the way; this call opens the database
    // and brings it up to date, and its result replaces the first one, so the notes below describe
    // the new state.
    r = store::ensure(dbPath, seedRoot);
    if (!r.ok) {
        // By now the old files may already have been renamed, so even this failure tells the user
        // where they are.
        msg::error(r.error + keptText(kept) + r.detail);
        return false;
    }
    const QString note = seedNote(r);
    // One message covers the outcome, the kept files and any seeded tables; the seed note is empty
    // for a new database and so appears mainly after a restore.
    msg::information((choice == Choice::Backup ? QStringLiteral("База данных восстановлена из резервной копии.")
                                               : QStringLiteral("Создана новая база данных из поставляемых данных."))
                     + keptText(kept) + (note.isEmpty() ? QString() : u'\n' + note));
    warnIfReadOnly(dbPath);
    return true;
}

void warnIfReadOnly(const QString& dbPath)
{
    // Reads the state of the open connection, not of the path, so it has to come after a
    // successful store::ensure; dbPath only supplies the name in the text.
    if (!dbfile::readOnly()) return;
    msg::warning(QStringLiteral("База данных ") + native(dbPath)
                 + QStringLiteral(" открыта только для чтения: нет права на запись в этот файл. Расчеты можно выполнять "
                                  "и загружать, но сохранить их не удастся. Чтобы сохранять расчеты, разрешите запись "
                                  "в файл и запустите программу снова."));
}

void noteDataFolder(const QString& exeDir)
{
    const QString note = folders::dataDirNote(exeDir);
    UserSettings settings;
    // The stored value is the text of the last note shown, not a yes/no flag, so a note with
    // different wording or another folder is shown again.
    const QString key = QStringLiteral("start/dataFolderNote");
    if (note.isEmpty()) {
        settings.remove(key);  // told again should the folder become unwritable again
        return;
    }
    // Only the latest note is remembered: after notes A, B and then A again, the second A is shown
    // too, while A twice in a row is shown once.
    if (settings.value(key).toString() == note) return;
    msg::information(note);
    // Stored after the message has been shown, so a start that ends before then will show it next
    // time.
    settings.setValue(key, note);
}

}  // namespace app
