// The bad-input check of one program: its layout target (KV_BADINPUT_TARGET) swept in every
// language, the table of bad inputs typed into each typed field of each form it reaches. With
// KV_BADINPUT_CRM the program's quotations are linked with the CRM (a database of its own on the
// throw-away PostgreSQL server of the CTest fixture), so the sweep reaches the CRM-linked
// quotation form and its pick lists instead of the plain one.
#include "BadInput.h"

#ifdef KV_BADINPUT_CRM
#include <PgTestDb.h>
#include <QTemporaryDir>
#include <cstdlib>
#endif

#include <Targets.h>
#include <SuiteWalk.h>

#include <gtest/gtest.h>
#include <iostream>

namespace {

kvlayout::Target& theTarget() {
    static kvlayout::Target t;
    return t;
}

class BadInput : public ::testing::TestWithParam<kvlayout::Language> {};

TEST_P(BadInput, EveryTypedFieldRefusesWhatMakesNoSenseWithOneMessage) {
    kvlayout::Target t = theTarget();
    kvbadinput::Typist typist(GetParam().id == 1);
    t.visit = [&typist](QWidget* form) { typist.visit(form); };
#ifdef KV_BADINPUT_CRM
    // The fixture's server (the environment of one test holds one variable only).
    ::setenv("KV_CRM_PG_STATE", KV_CRM_PG_STATE_FILE, 0);
    kvtest::PgTestDb db;
    QTemporaryDir archive;
    ASSERT_TRUE(archive.isValid());
    const QString crm = QStringLiteral("CrmSQL");
    t.user.push_back({crm, QStringLiteral("LinkedWithCRMKVG"), QStringLiteral("1")});
    t.user.push_back({crm, QStringLiteral("dbCRM"), db.crm()});
    t.user.push_back({crm, QStringLiteral("dbMIS"), db.mis()});
    t.user.push_back({crm, QStringLiteral("DossierPdfPath"), archive.path()});
#endif
    const kvlayout::SweepResult r = kvlayout::sweep(t, GetParam().id);
    const std::string where = t.key.toStdString() + " | " + GetParam().name.toStdString() + " | ";
    for (const QString& p : r.problems) ADD_FAILURE() << where << p.toStdString();
    EXPECT_FALSE(typist.fields.isEmpty()) << "no typed field was reached";
#ifdef KV_BADINPUT_CRM
    EXPECT_FALSE(typist.fields.filter(QStringLiteral("Frm_KVGsql |")).isEmpty())
        << "the CRM-linked quotation form was not reached; messages: "
        << r.messages.join(QStringLiteral(" / ")).toStdString();
#endif
    const QStringList known = kvbadinput::knownAnswers(t.key);
    QStringList seen;
    for (const kvbadinput::Finding& f : typist.findings) seen << f.key();
    for (const QString& k : known)
        if (!seen.contains(k)) std::cout << "known answer no longer seen (remove it from known_answers.txt): " << where << k.toStdString() << '\n';
    for (const kvbadinput::Finding& f : typist.findings) {
        if (known.contains(f.key())) {
            std::cout << "known (listed in known_answers.txt, not failing): " << where << f.line().toStdString() << '\n';
            continue;
        }
        ADD_FAILURE() << where << f.line().toStdString();
    }
    std::cout << typist.fields.size() << " typed fields:\n  " << typist.fields.join(QStringLiteral("\n  ")).toStdString() << '\n';
}

std::string languageName(const ::testing::TestParamInfo<kvlayout::Language>& i) {
    return "language" + std::to_string(i.param.id);
}

INSTANTIATE_TEST_SUITE_P(Languages, BadInput, ::testing::ValuesIn(kvlayout::languagesWithTexts()), languageName);

} // namespace

int main(int argc, char** argv) {
    theTarget() = kvlayout::KV_BADINPUT_TARGET();
    return kvsuite::suiteMain(argc, argv);
}
