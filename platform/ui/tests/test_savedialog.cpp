// The save dialog's folder: never the working directory (a program started from a launcher
// tile runs in the launcher's folder), but the caller's folder, else the last folder used,
// else the user's documents folder, else the home folder. Qt's real dialog, run modally.
#include "KvSaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv::ui;

namespace {

// A home of its own with a documents folder, and the working directory somewhere else.
struct Home {
    QTemporaryDir home, elsewhere;
    QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    QString oldCwd = QDir::currentPath();
    explicit Home(bool documents = true)
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        if (documents)
            QDir().mkpath(home.path() + "/Documents");
        QDir::setCurrent(elsewhere.path());
        forgetSaveFolder();
    }
    ~Home()
    {
        QDir::setCurrent(oldCwd);
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        forgetSaveFolder();
    }
};

// Runs the dialog; once it shows, notes the folder it opened in and saves `name` there (or
// cancels when `name` is empty).
struct Dialog {
    QString opened, chosen;
    Dialog(const SaveFileRequest& r, const QString& name)
    {
        QTimer::singleShot(0, [this, name] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            opened = d->directory().absolutePath();
            if (name.isEmpty()) {
                d->reject();
                return;
            }
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            static_cast<QDialog*>(d)->accept();
        });
        chosen = chooseSaveFile(nullptr, r);
    }
};

const SaveFileRequest kPdf{QStringLiteral("Adobe pdf (*.pdf)"), QStringLiteral("pdf"), {}, {}};

} // namespace

TEST(SaveDialog, OpensInTheDocumentsFolderThenInTheLastFolderUsed)
{
    Home h;
    const QString documents = h.home.path() + "/Documents";
    Dialog first(kPdf, "offer");
    EXPECT_EQ(first.opened, documents);
    EXPECT_EQ(first.chosen, documents + "/offer.pdf"); // the default suffix
    // Another folder chosen by its full path: the next dialog opens there.
    const QString other = h.home.path() + "/projects";
    QDir().mkpath(other);
    Dialog second(kPdf, other + "/quote.pdf");
    EXPECT_EQ(second.opened, documents);
    EXPECT_EQ(second.chosen, other + "/quote.pdf");
    Dialog third(kPdf, QString());
    EXPECT_EQ(third.opened, other);
    EXPECT_TRUE(third.chosen.isEmpty()); // cancelled
    // A folder that has gone since: the documents folder again.
    QDir(other).removeRecursively();
    EXPECT_EQ(saveDialogFolder(), documents);
}

TEST(SaveDialog, TheCallersFolderAndTheProposedName)
{
    Home h;
    QTemporaryDir given;
    SaveFileRequest r{QStringLiteral("Zip file (*.zip)"), QStringLiteral("zip"), QStringLiteral("Export_2024_03_07.zip"),
                      given.path()};
    QString proposed;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        proposed = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        EXPECT_EQ(d->directory().absolutePath(), QDir(given.path()).absolutePath());
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(chooseSaveFile(nullptr, r), QDir(given.path()).absolutePath() + "/Export_2024_03_07.zip");
    EXPECT_EQ(proposed, "Export_2024_03_07.zip");
    // A caller's folder that does not exist falls back to the rule (here the last folder used).
    EXPECT_EQ(saveDialogFolder(given.path() + "/missing"), QDir(given.path()).absolutePath());
}

TEST(SaveDialog, WithoutADocumentsFolderTheHomeFolder)
{
    Home h(false);
    EXPECT_EQ(saveDialogFolder(), QDir(h.home.path()).absolutePath());
    EXPECT_NE(saveDialogFolder(), QDir::currentPath());
}
