/*
 * Filters the text by Unicode category, taking a surrogate pair as one character and copying what
 * stays in its order.
 */
#include "VisibleText.h"

QString VisibleText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate()) {
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                // The tag characters of plane 14 are format characters too.
                if (QChar::category(QChar::surrogateToUcs4(c, text.at(i + 1))) != QChar::Other_Format) out += text.mid(i, 2);
                // Steps past the low half, whether its pair was copied or dropped; a lone
                // surrogate reaches the continue below uncopied.
                ++i;
            }
            continue;
        }
        const QChar::Category category = c.category();
        if (category == QChar::Other_Format) continue;
        if (category == QChar::Other_Control && !c.isSpace()) continue;  // tabs and line breaks stay
        out += c;
    }
    return out;
}
