#pragma once
// Small helpers of the program fixtures: message boxes answered without a modal loop with
// their texts recorded, and copying a sample folder's files into a test tree.
#include <KvUi.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>

namespace kvtest {

// While it lives, every message box is answered `answer` (OK unless changed) and its text
// is appended to `seen`.
struct Dialogs {
    QStringList seen;
    int answer = QMessageBox::Ok;
    Dialogs() {
        kv::ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return answer;
        });
    }
    ~Dialogs() { kv::ui::setDialogRunner({}); }
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;
};

// Copies the files of `from` (those matching `filter`, all when empty; no subfolders) into
// `to`, which is created when missing.
inline void copyFolder(const QString& from, const QString& to, const QStringList& filter = {}) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(filter, QDir::Files)) QFile::copy(d.filePath(f), to + u'/' + f);
}

// Types `text` into the edit as a user does (what it shows replaced, key by key) and presses
// Return, which checks a number field as leaving it does.
inline void typeAndLeave(QLineEdit* e, const QString& text) {
    e->selectAll();
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
    else QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace kvtest
