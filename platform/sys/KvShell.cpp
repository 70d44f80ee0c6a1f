#include "KvShell.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace kv::Shell {

QUrl webAddress(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // A scheme is a name and a colon not followed by a port number ("www.example.be:8080" has none).
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
    const QUrl url = QUrl::fromUserInput(scheme.match(t).hasMatch() ? t : QStringLiteral("https://") + t);
    const QString s = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()
        || (s != QLatin1String("http") && s != QLatin1String("https")))
        return {};
    return url;
}

bool openWebLink(const QString& text)
{
    const QUrl url = webAddress(text);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace kv::Shell
