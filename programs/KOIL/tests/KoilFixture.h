#pragma once
// A KOIL run on the sample catalogue: the run tree, the data module of the program and,
// on demand, its main form shown (offscreen); the messages the form shows are recorded.

#include "KvTestTree.h"

#include <KoilProfile.h>
#include <Src_DM1.h>
#include <Src_detail_Batteries.h>

#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <memory>

namespace koiltest {

struct KoilRun {
    // before: runs on the tree before the data module starts (settings, folders).
    explicit KoilRun(const std::function<void(kvtest::RunTree&)>& before = {}, bool buildDatabases = true);
    ~KoilRun();
    kvtest::RunTree t;
    QString programDir; // <root>/KOIL Serie/
    std::unique_ptr<kv::TDM1> dm;
    QStringList dmMessages;
};

// The run with its main form created and shown; the form's messages are recorded.
struct KoilForm : KoilRun {
    explicit KoilForm(const std::function<void(kvtest::RunTree&)>& before = {});
    ~KoilForm();
    koil::TFrm_detail_batteries& f() { return *form; }
    koil::KoilCoilVariant& v() { return koil::KoilOf(*form); }
    std::unique_ptr<koil::TFrm_detail_batteries> form;
    QStringList messages;
    // Chooses a duty as the user does (and lets the deferred checks run).
    void duty(int item);
    // Chooses a coil type of the lookup by its text.
    void coil(const QString& type);
    // Fills the inputs a calculation needs in the current duty (the defaults of the settings).
    void fillInputs(const QString& airflowM3h = QStringLiteral("3600"));
    QString text(const QString& key) { return dm->Text(key); }
};

void typeKeys(QLineEdit* e, const QString& keys);
void settle();
// Writes a user setting before the data module starts.
void writeUserSetting(const QString& section, const QString& name, const QString& value);

} // namespace koiltest
