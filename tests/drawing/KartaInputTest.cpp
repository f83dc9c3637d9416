// The potentials window's own number checks hold what the user types to the largest input; the
// values a form hands over (read-only) pass whatever they are.
#include "KartaInput.h"
#include "Messages.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(KartaInput, ATypedNumberBeyondTheLargestInputIsRefused)
{
    msg::Recorder rec;
    QLineEdit typed, handed;
    handed.setReadOnly(true);
    const struct {
        const char* text;
        bool taken;
    } cases[] = {{"1000000", true}, {"-1000000", true}, {"1000000,5", false}, {"1E308", false}, {"1,7976931348623157E308", false}};
    for (const auto& c : cases) {
        rec.clear();
        typed.setText(QString::fromLatin1(c.text));
        double v = 0;
        EXPECT_EQ(karta::checkFloat(&typed, QStringLiteral("абсциссы расчетной точки"), true, &v), c.taken) << c.text;
        EXPECT_EQ(rec.texts(), c.taken ? QStringList()
                                       : QStringList{QStringLiteral("Значение абсциссы расчетной точки должно быть не больше 1000000.")})
            << c.text;
        handed.setText(QString::fromLatin1(c.text));
        EXPECT_TRUE(karta::checkFloat(&handed, QStringLiteral("сопротивления"), true)) << c.text;
    }
}
