#include "KvShell.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace kv::Shell {

QUrl addressOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (QFileInfo::exists(t))
        return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
    return QUrl::fromUserInput(t);
}

bool openLink(const QString& text)
{
    const QUrl url = addressOf(text);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace kv::Shell
