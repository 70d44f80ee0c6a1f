/*
 * Runs the save dialog around one string kept for the process, the folder of the last chosen file:
 * chooseSaveFile takes its start folder from saveDialogFolder and stores a new one only after an
 * accepted dialog, so a cancelled one changes nothing.
 */
#include "KvSaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv::ui {

namespace {
QString& lastFolder()
{
    static QString folder;
    return folder;
}

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
} // namespace

QString saveDialogFolder(const QString& folder)
{
    if (isFolder(folder))
        return QDir::cleanPath(folder);
    // The remembered folder is tested again on each call, since it may have been removed after the
    // last save; the search then goes on to the documents folder.
    if (isFolder(lastFolder()))
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (isFolder(documents))
        return documents;
    return QDir::homePath();
}

void rememberSaveFolder(const QString& file)
{
    if (!file.isEmpty())
        lastFolder() = QFileInfo(file).absolutePath();
}

void forgetSaveFolder() { lastFolder().clear(); }

QString chooseSaveFile(QWidget* owner, const SaveFileRequest& request)
{
    QFileDialog dlg(owner, QString(), saveDialogFolder(request.folder), request.filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    if (!request.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dlg.selectFile(request.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    const QString file = dlg.selectedFiles().constFirst();
    rememberSaveFolder(file);
    return file;
}

} // namespace kv::ui
