// The layout check of one program: its target (KV_LAYOUT_TARGET) swept in every language.
#include "Targets.h"

#include <SuiteWalk.h>

#ifdef KV_LAYOUT_CRM
#include <PgTestDb.h>
#include <QTemporaryDir>
#include <cstdlib>
#endif

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <iostream>

namespace kvlayout {

namespace {
// The target waits here between layoutMain and the test, because a gtest body takes no arguments
// of its own. Until layoutMain assigns it, it is a default-constructed Target.
Target& theTarget() {
    static Target t;
    return t;
}

class Layout : public ::testing::TestWithParam<Language> {};

TEST_P(Layout, EveryFormShowsWhatItHolds) {
    const int id = GetParam().id;
    const QString name = GetParam().name;
    // A copy, since the CRM build adds settings and changes the expected forms below. Changing the
    // shared target would pile those entries up again with each further language run in the same
    // process.
    Target t = theTarget();
#ifdef KV_LAYOUT_CRM
    // The quotations linked with the CRM (a database of its own on the fixture's server): the
    // CRM-linked quotation form and its pick lists instead of the plain form.
    ::setenv("KV_CRM_PG_STATE", KV_CRM_PG_STATE_FILE, 0);
    // db and archive are locals of the test body, so they outlive the sweep that uses their names
    // and path; the directory is deleted when the test ends.
    kvtest::PgTestDb db;
    QTemporaryDir archive;
    ASSERT_TRUE(archive.isValid());
    const QString crm = QStringLiteral("CrmSQL");
    t.user.push_back({crm, QStringLiteral("LinkedWithCRMKVG"), QStringLiteral("1")});
    t.user.push_back({crm, QStringLiteral("dbCRM"), db.crm()});
    t.user.push_back({crm, QStringLiteral("dbMIS"), db.mis()});
    t.user.push_back({crm, QStringLiteral("DossierPdfPath"), archive.path()});
    // Only the report's file name gets the suffix. t.key stays as it is, so the known violations
    // are looked up under the same key as in the plain build.
    const QString reportName = t.key + QStringLiteral("-CRM");
    // Matches on the end of the entry, so the plain form is dropped whatever namespace stands
    // before it.
    t.expect.removeIf([](const QString& f) { return f.endsWith(QLatin1String("TFrm_Offert_a Frm_Offert_a")); });
    t.expect << QStringLiteral("kv::quotation::TFrm_KVGsql Frm_KVGsql") << QStringLiteral("kv::quotation::TFrm_KVGsql_Concerne Frm_KVGsql_Concerne")
             << QStringLiteral("kv::quotation::TFrm_KVGsql_Reference Frm_KVGsql_Reference")
             << QStringLiteral("kv::quotation::TFrm_KVGsql_Localite Frm_KVGsql_Localite");
#else
    const QString reportName = t.key;
#endif
    const SweepResult r = sweep(t, id);
    const QStringList lines = reportLines(r, name);
    // The violations still listed as known are reported without failing; any other fails.
    const QStringList known = knownViolations(t.key);
    QStringList fresh, stillKnown;
    // isKnown gets the bare violation; the language name is put in front only for the text that is
    // printed.
    for (const Violation& v : r.violations)
        (isKnown(v, known) ? stillKnown : fresh) << name + QStringLiteral(" | ") + v.line();
    // The list also goes to a file of the build, one per program and language.
    const QString dir = QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/../layout-report");
    QDir().mkpath(dir);
    // Key ORN in language 2 gives ORN-2.txt, or ORN-CRM-2.txt in the CRM build, so neither build
    // overwrites the other's report.
    QFile f(dir + u'/' + reportName + u'-' + QString::number(id) + QStringLiteral(".txt"));
    // A report that cannot be opened is skipped without failing; the checks below work from r, not
    // from the file.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream ts(&f);
        for (const QString& l : lines) ts << t.key << " | " << l << '\n';
        ts << "# forms: " << r.forms.join(QStringLiteral(", ")) << '\n';
        ts << "# states: " << r.states.join(QStringLiteral(", ")) << '\n';
        for (const QString& u : unreached(r, t.expect)) ts << "# unreached: " << u << '\n';
        for (const QString& p : r.problems) ts << "# problem: " << p << '\n';
        for (const QString& n : r.notes) ts << "# note: " << n << '\n';
        for (const QString& u : r.unpressed) ts << "# unpressed: " << u << '\n';
        for (const QString& c : r.closed) ts << "# closed page: " << c << '\n';
        for (const QString& h : r.hinted) ts << "# hinted: " << h << '\n';
        for (const QString& m : r.messages) ts << "# message: " << m << '\n';
        for (const QString& u : r.unlooked) ts << "# unlooked: " << u << '\n';
        for (const QString& q : r.qtDialogs) ts << "# Qt's own dialog: " << q << '\n';
        for (const QString& d : r.dumps) ts << d << '\n';
    }
    // A sweep that reached no form has no violations either, and would otherwise pass the check on
    // fresh.
    EXPECT_FALSE(r.forms.isEmpty()) << "no form was looked at";
    for (const QString& u : unreached(r, t.expect)) ADD_FAILURE() << t.key.toStdString() << " | " << name.toStdString() << " | " << u.toStdString();
    // The report lists all of r.unpressed, while only what unpressedFailures picks from it fails;
    // the unlooked entries are treated alike.
    for (const QString& u : unpressedFailures(r)) ADD_FAILURE() << t.key.toStdString() << " | " << name.toStdString() << " | " << u.toStdString();
    for (const QString& u : unlookedFailures(r)) ADD_FAILURE() << t.key.toStdString() << " | " << name.toStdString() << " | " << u.toStdString();
    for (const QString& p : r.problems) ADD_FAILURE() << t.key.toStdString() << " | " << name.toStdString() << " | " << p.toStdString();
    for (const QString& k : stillKnown)
        std::cout << "known violation (listed in known_violations.txt, not failing): " << t.key.toStdString() << " | "
                  << k.toStdString() << '\n';
    // join puts its separator only between entries, so the first needs its key added by hand: a
    // and b become "ORN | a" and "ORN | b" on two lines.
    EXPECT_TRUE(fresh.isEmpty()) << fresh.size() << " violations:\n"
                                 << (t.key + QStringLiteral(" | ") + fresh.join(QStringLiteral("\n") + t.key + QStringLiteral(" | "))).toStdString();
}

// gtest accepts only letters, digits and underscores in these names and needs them unique, hence
// the id rather than the language's name.
std::string languageName(const ::testing::TestParamInfo<Language>& i) {
    return "language" + std::to_string(i.param.id);
}

INSTANTIATE_TEST_SUITE_P(Languages, Layout, ::testing::ValuesIn(languagesWithTexts()), languageName);
} // namespace

int layoutMain(int argc, char** argv, Target target) {
    // Must come before suiteMain, which runs the tests that read it.
    theTarget() = std::move(target);
    return kvsuite::suiteMain(argc, argv);
}

} // namespace kvlayout

// KV_LAYOUT_TARGET has to be defined by the build as the bare name of a target function, such as
// target_ORN, for the qualified call to compile.
int main(int argc, char** argv) { return kvlayout::layoutMain(argc, argv, kvlayout::KV_LAYOUT_TARGET()); }
