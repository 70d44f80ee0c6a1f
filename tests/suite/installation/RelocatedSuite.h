#pragma once
// The checks of the suite relocated (a copy of the whole run tree elsewhere, an install into a
// temporary prefix), shared by the program groups' test programs: a start form looked at from
// inside the message loop and compared with the same start on the build's run tree, and the
// quotation form asked for its Ecodesign pages.

#include <SuiteWalk.h>

#include <ProgramProfile.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

// QStrings in failure messages and test names as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv::quotation {
class QuotationFormBase;
}

namespace kvsuite {

using ProfileOf = std::function<kv::ProgramProfile(const QString& key)>;

// A new user whose language is French (in the beforeStart of a session).
void frenchUser();

struct StartSeen {
    QStringList view;     // startFormView() of the start form
    QStringList messages; // the messages the start showed
};
StartSeen startFormOf(const QString& key, const kv::ProgramProfile& profile, const SessionTree& where);

// The program's start form on `where` shows what it shows on the build's run tree (captions in
// French, every picture by its content), no text key, no missing picture, and no message.
void expectTheStartFormOfTheRunTree(const QString& key, const ProfileOf& profile, const SessionTree& where);

// The quotation form's Ecodesign box ticked, and the working-point page's graph chosen where the
// installation offers it, as a user asks for the Ecodesign pages.
void withTheEcodesignPages(Walk& w, kv::quotation::QuotationFormBase* q);

// Where the relocated starts run: the whole tree copied elsewhere, an install; both with an
// empty machine folder.
inline SessionTree onACopyElsewhere() { return {RunTreeCopy::Kind::Whole, nullptr, false}; }
inline SessionTree onTheInstall(const RunTreeCopy& install) { return {RunTreeCopy::Kind::Install, &install, false}; }

// The group's programs as their mains start them (GroupStartForms.cpp): each group's test
// program defines it and instantiates StartFormOnACopyElsewhere with its programs' keys.
kv::ProgramProfile groupProfile(const QString& key);
class StartFormOnACopyElsewhere : public ::testing::TestWithParam<QString> {};
// The program's key as the name of its test.
inline std::string keyName(const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); }
// Every start form of the group on one install.
void expectEveryStartFormOnTheInstall(const QStringList& keys, const RunTreeCopy& install);

} // namespace kvsuite
