#pragma once
// The program block of every product program: the application, the data module, the
// main form and the forms of the profile, then the message loop.

#include <ProgramProfile.h>
#include <Src_DM1.h>

#include <QWidget>
#include <memory>

namespace kv {

struct ProgramRun {
    std::unique_ptr<TDM1> DM1;
    std::unique_ptr<QWidget> mainForm;
};

// Everything up to the message loop (the QApplication must exist).
ProgramRun startProgram(const ProgramProfile& profile, StartEnvironment env = {});
// The whole program: returns the exit code of the message loop.
int runProgram(const ProgramProfile& profile, int& argc, char** argv, const QString& version);

} // namespace kv
