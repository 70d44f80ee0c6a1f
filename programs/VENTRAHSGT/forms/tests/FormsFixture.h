#pragma once
// A data module started on a temporary run tree with the sample catalogue and the drawings,
// a stand-in exchanger, the duty of the start form, and hooks that show each modal form,
// let the test act on it, then close it.

#include <HsgtControls.h>
#include <HsgtDm.h>
#include "HsgtFormState.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace hsgt::test {

struct Env {
    Env();
    ~Env();
    HsgtDm& dm() { return *m_dm; }
    HsgtState& st() { return StateOf(m_dm->tdm1()); }
    // Duty of a size in the middle of its airflow range.
    void setDutyFor(const QString& model);
    // The exchanger: default 80 % recovery, state 0; a test may replace the rule.
    std::function<void(const double* in, double* out)> rule;
    int exchangerCalls = 0;

    QStringList messages;       // every message shown (dialogs and data-module reports)
    QStringList shown;          // objectNames of the forms shown modally, in order
    // Called while a modal form is shown (after its activation); it may act on the form.
    std::function<void(QDialog&)> onShow;
    QString programDir() const;
    QString tempDir() const;
    void writeSetting(const QString& section, const QString& name, const QString& value);
    // The machine settings file of the tree (an INI text).
    void writeMachineSettings(const QByteArray& ini);

    struct Impl;
    std::unique_ptr<Impl> m;
    std::unique_ptr<HsgtDm> m_dm;
};

// Runs the event loop for ms milliseconds.
void wait(int ms);
// Mouse actions on a widget at a position.
void mouseMove(QWidget* w, QPoint p);
void mouseClick(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton);

} // namespace hsgt::test

#include "KvTestTree.h" // PrintTo of QString
