#include "ProgramPictures.h"

#include <KvUi.h>
#include <Src_DM1.h>

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace kv {

QString pictureFolder(TDM1& dm) { return dm.programFolder() + QStringLiteral("Drawings/"); }

bool pictureFolderMissing(TDM1& dm) { return !QFileInfo(pictureFolder(dm)).isDir(); }

bool watchPictures(TDM1& dm, const std::function<void(const QString&)>& say) {
    QPointer<TDM1> texts(&dm);
    ui::setMissingPictureCaption([texts](const QString& file) {
        const QString name = QFileInfo(file).fileName();
        QString t = texts ? texts->Text(QStringLiteral("txt9436")) : QString();
        if (t.isEmpty() || t == QLatin1String("txt9436")) t = QStringLiteral("Picture missing: %1");
        return t.replace(QStringLiteral("%1"), name);
    });
    if (!pictureFolderMissing(dm)) return true;
    // Once per run, whichever form looks first.
    if (dm.property("kvPictureFolderSaid").toBool()) return false;
    dm.setProperty("kvPictureFolderSaid", true);
    QString folder = pictureFolder(dm);
    folder.chop(1);
    if (say) say(dm.Text(QStringLiteral("txt9435")).replace(QStringLiteral("%1"), QDir::toNativeSeparators(folder)));
    else dm.showTextMessage(QStringLiteral("txt9435"), {QDir::toNativeSeparators(folder)});
    return false;
}

} // namespace kv
