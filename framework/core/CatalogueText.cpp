/*
 * Turns stored catalogue labels into the text shown, through a lookup the caller supplies, and
 * joins labels with added text once their heater markers are dropped. Where the lookup gives
 * nothing, the stored wording stays.
 */
#include "CatalogueText.h"

#include <QRegularExpression>

namespace kv {

QString CatalogueText(const QString& stored, const std::function<std::optional<QString>(const QString&)>& text)
{
    // The word boundaries hold a key to exactly four digits, so "txt12345" stays as stored.
    static const QRegularExpression key(QStringLiteral("\\btxt\\d{4}\\b"));
    if (!text || !stored.contains(QLatin1String("txt")))
        return stored;
    QString out;
    qsizetype from = 0;
    auto it = key.globalMatch(stored);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(stored).mid(from, m.capturedStart() - from);
        const std::optional<QString> t = text(m.captured());
        out += t && !t->isEmpty() ? *t : m.captured();
        from = m.capturedEnd();
    }
    out += QStringView(stored).mid(from);
    return out;
}

QString WithoutHeaterMarkers(const QString& label)
{
    // The lookahead leaves the following blank unconsumed, so in "IBA KW_IN" the second marker
    // still finds its leading blank.
    static const QRegularExpression marker(QStringLiteral("(^|\\s)(IBA_2H|IBA_4H|IBA|KW_IN|KW_OUT)(?=\\s|$)"));
    QString out = label;
    out.replace(marker, QStringLiteral("\\1"));
    return out.simplified();
}

QString CaptionInLine(const QString& caption)
{
    return caption.isEmpty() ? caption : u'(' + caption + u')';
}

QString MarkedLine(const QString& label, const QString& added)
{
    const QString l = WithoutHeaterMarkers(label);
    // A label made only of markers gives the added text alone; a blank label still gets the
    // separating space.
    return l.isEmpty() && !label.trimmed().isEmpty() ? added : l + u' ' + added;
}

QString FluidNameShown(const QString& libraryName, const std::function<std::optional<QString>(const QString&)>& text) {
    if (libraryName.trimmed().compare(QLatin1String("Water"), Qt::CaseInsensitive) != 0 || !text) return libraryName;
    const std::optional<QString> t = text(QStringLiteral("txt9930"));
    return t && !t->isEmpty() ? *t : libraryName;
}

} // namespace kv
