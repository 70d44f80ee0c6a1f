#pragma once
// Qt's save dialog as every program opens it. The working directory is no place to offer:
// a program started from a launcher tile runs in the launcher's folder. A save dialog opens
// in the folder its caller names (where the program's own rules put the file), else in the
// folder of the last file chosen in a save dialog of this program run, else in the user's
// documents folder (the home folder when there is none).

#include <QString>

class QWidget;

namespace kv::ui {

struct SaveFileRequest {
    QString filter;        // "Adobe pdf (*.pdf)"
    QString defaultSuffix; // added to a name typed without one: "pdf"
    QString fileName;      // the proposed name, without a folder; empty: none
    QString folder;        // the caller's folder; empty or missing: the folder rule above
};

// The folder a save dialog opens in, by the rule above.
QString saveDialogFolder(const QString& folder = QString());
// The folder of a file chosen in a save dialog becomes the last folder used.
void rememberSaveFolder(const QString& file);
// Forgets the last folder used (a new program run).
void forgetSaveFolder();

// Runs the save dialog: the chosen file (its folder remembered), or empty when cancelled.
QString chooseSaveFile(QWidget* owner, const SaveFileRequest& request);

} // namespace kv::ui
