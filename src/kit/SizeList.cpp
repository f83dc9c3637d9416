#include "SizeList.h"

#include "Database.h"
#include "KitData.h"
#include "NumText.h"

#include <QComboBox>
#include <cmath>

TSizeList::TSizeList(QComboBox* list, const QString& table, const QString& field, std::function<bool(double)> offered)
    : QObject(list), list_(list), table_(table), field_(field), offered_(std::move(offered))
{
    // A size shown, chosen or loaded, ends the missing one.
    connect(list, &QComboBox::currentIndexChanged, this, [this](int at) {
        if (at >= 0) setMissing(QString());
    });
}

// The list stays "filled" while it names a size gone: the calculation names it.
void TSizeList::setMissing(const QString& size)
{
    missing_ = size;
    list_->setProperty("missingRecord", size);
}

void TSizeList::Refill(const QString& kept)
{
    const bool byKey = kept.isNull() && list_->currentIndex() >= 0 && list_->currentData().isValid();
    const QVariant key = list_->currentData();
    const QString text = kept.isNull() ? list_->currentText() : kept;
    const QString wasMissing = kept.isNull() ? missing() : QString();
    // Sizes not read (another copy's lock) are no sizes gone: the list stays as it was.
    const db::FaultWatch reads;
    const std::vector<kitdata::SizeValue> values = kitdata::sizeValues(table_, field_);
    if (reads.failed()) return;
    list_->clear();
    for (const kitdata::SizeValue& v : values) {
        // A row whose size is a word is listed by its word: chosen, the calculation names it.
        const QString t = v.word.isEmpty() ? num::general(v.value) : v.word;
        if ((!v.word.isEmpty() || !offered_ || offered_(v.value)) && list_->findText(t) < 0) list_->addItem(t, v.key);
    }
    if (!wasMissing.isEmpty()) {  // still named until the user chooses a size
        list_->setCurrentIndex(-1);
        setMissing(wasMissing);
        return;
    }
    int at = byKey ? list_->findData(key) : list_->findText(text);
    if (at < 0 && byKey) {
        list_->setCurrentIndex(-1);
        setMissing(text);  // its record gone, or its value no longer one the form offers
        return;
    }
    if (at < 0) at = list_->count() > 0 ? 0 : -1;
    list_->setCurrentIndex(at);
    setMissing(QString());
}

void TSizeList::Follow()
{
    const QVariant key = list_->currentData();
    if (list_->currentIndex() < 0 || !key.isValid()) return;
    const db::FaultWatch reads;
    const auto value = kitdata::sizeValue(table_, field_, key.toLongLong());
    if (reads.failed()) return;  // not read (another copy's lock): nothing is known gone
    if (value && !value->word.isEmpty()) {  // a word, named: the calculation refuses it
        if (value->word != list_->currentText()) {
            list_->setItemText(list_->currentIndex(), value->word);
            emit sizeChanged();
        }
        return;
    }
    if (!value || (offered_ && !offered_(value->value))) {
        const QString gone = list_->currentText();
        list_->setCurrentIndex(-1);
        setMissing(gone);
        emit sizeChanged();
        return;
    }
    const QString now = num::general(value->value);
    if (now == list_->currentText()) return;
    list_->setItemText(list_->currentIndex(), now);
    emit sizeChanged();
}

QString TSizeList::missing() const { return list_->currentIndex() < 0 ? missing_ : QString(); }

QString TSizeList::missingMessage(const QString& what) const
{
    return QStringLiteral("Ошибка. Размер \"%1\" в таблице материалов не найден. Выберите %2.").arg(missing(), what);
}
