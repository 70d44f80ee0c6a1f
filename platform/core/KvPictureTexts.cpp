/*
 * Replaces the text keys in an SVG with words from one process-wide source. withPictureTexts walks
 * the matches from left to right, copying the stretch before each one and then the source's text
 * or the given English. A source stays set until another replaces it or its owner clears it.
 */
#include "KvPictureTexts.h"

#include <QRegularExpression>

namespace kv {

namespace {
struct Source {
    const void* owner = nullptr;
    std::function<QString(const QString&)> texts;
};
Source& source() {
    static Source s;
    return s;
}
QString escaped(const QString& t) { return t.toHtmlEscaped(); }
} // namespace

void setPictureTextSource(const void* owner, std::function<QString(const QString& key)> texts) {
    source() = Source{owner, std::move(texts)};
}

void clearPictureTextSource(const void* owner) {
    if (source().owner == owner) source() = Source{};
}

bool hasPictureTexts(const QByteArray& svg) { return svg.contains("{txt"); }

QByteArray withPictureTexts(const QByteArray& svg) {
    if (!hasPictureTexts(svg)) return svg;
    // The English part can hold neither "|" nor "}". A key without exactly four digits does not
    // match and stays in the picture.
    static const QRegularExpression token(QStringLiteral("\\{(txt\\d{4})\\|([^}|]*)\\}"));
    const QString text = QString::fromUtf8(svg);
    QString out;
    qsizetype at = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(at, m.capturedStart() - at);
        QString t = source().texts ? source().texts(m.captured(1)) : QString();
        // The English given is already escaped as the SVG holds it.
        out += t.isEmpty() ? m.captured(2) : escaped(t);
        at = m.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out.toUtf8();
}

} // namespace kv
