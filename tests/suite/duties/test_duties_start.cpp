// VENTRA HS's start form on the assembled run tree, typed as a user types: each duty input is
// checked when it is left; an empty airflow, letters, a decimal in a whole-number field or a
// value outside the field's range is answered by one message (a number beyond the range by the
// form's own) and the value stored before is shown and kept, never the bound nor a figure typed on
// the way; a typed point is never dropped ("1.5" never becomes 15); a good value is stored silently.
#include "DutyWalk.h"

#include <KvNumberField.h>
#include <ProgramProfile.h>
#include <Src_DM1.h>
#include <VentraHsProfile.h>
#include <menu/Src_Menu.h>

#include <KvSettings.h>
#include <QLabel>
#include <gtest/gtest.h>

using namespace kvsuite;
using duties::MessageWatch;

namespace {

QString caption(QLabel* l) { return l ? l->text().trimmed() : QString(); }

} // namespace

TEST(DutyInputs, VentraHsStartFormAnswersEachBadDutyOnceAndKeepsTheStoredValue) {
    ProgramSession s(QStringLiteral("VENTRAHS"), ventrahs::ventraHsProfile());
    kv::TDM1& dm = s.dm();
    auto* f = dynamic_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(f, nullptr);
    const QString ini = dm.profile().iniInitialValues();
    const int limit = dm.profile().airflowLimit;
    const auto r = runInApplicationLoop([&](Walk& w) {
        MessageWatch messages;
        messages.take();
        // A refusal: the field's caption and the reason; beyond the range: the form's own text.
        auto refusal = [&](QLineEdit* e, QLabel* label, const QString& typed) {
            return caption(label) + QStringLiteral(": ") + dm.numberRefusal(kv::ui::NumberField::of(e)->rule(), typed);
        };
        const QString airflowBeyond = dm.Text(QStringLiteral("txt0326")) + QStringLiteral(" %1 m³/h").arg(limit);
        const QString supplyBeyond = dm.Text(QStringLiteral("txt0911")) + QStringLiteral(" [-20°C..50°C]");
        struct Case {
            const char* what;
            QLineEdit* edit;
            const char* name;  // the stored setting
            const char* typed; // keys
            QString said;      // the one message; none when empty
            QString shown;     // afterwards; null: the value before
            QString stored;    // afterwards; null: the value before
        };
        const Case cases[] = {
            {"an empty supply airflow", f->Edit1, "debitpulsion", "", refusal(f->Edit1, f->Label2, ""), {}, {}},
            {"letters as the supply airflow", f->Edit1, "debitpulsion", "abc", refusal(f->Edit1, f->Label2, ""), {}, {}},
            {"an airflow with a point", f->Edit4, "debitextraction", "834.5", refusal(f->Edit4, f->Label8, "834,5"), {}, {}},
            {"an airflow beyond the limit", f->Edit1, "debitpulsion", "2147483647", airflowBeyond, {}, {}},
            {"a supply temperature with a point", f->Edit2, "Temppulsion", "1.5", refusal(f->Edit2, f->Label3, "1,5"), {}, {}},
            {"a supply temperature beyond its range", f->Edit2, "Temppulsion", "60", supplyBeyond, {}, {}},
            {"an empty extract temperature", f->Edit5, "Tempextraction", "", refusal(f->Edit5, f->Label9, ""), {}, {}},
            {"150 % humidity", f->Edit3, "HRpulsion", "150", QStringLiteral("   0 < % < 100   "), {}, {}},
            {"quotes and a semicolon as the humidity", f->Edit6, "HRextraction", "\"4;0'", QString(), QStringLiteral("40"), QStringLiteral("40")},
            {"a good humidity", f->Edit3, "HRpulsion", "45", QString(), QStringLiteral("45"), QStringLiteral("45")},
            {"a good supply temperature", f->Edit2, "Temppulsion", "-5", QString(), QStringLiteral("-5"), QStringLiteral("-5")},
        };
        for (const Case& c : cases) {
            w.step(QStringLiteral("%1 typed and the field left").arg(QString::fromUtf8(c.what)));
            const QString before = c.edit->text();
            const QString storedBefore = dm.settings().readString(ini, QString::fromLatin1(c.name), QStringLiteral("?"));
            duties::typeKeys(w, c.edit, QString::fromUtf8(c.typed), true);
            const QStringList said = messages.take();
            const QStringList expected = c.said.isEmpty() ? QStringList{} : QStringList{c.said};
            if (said != expected)
                w.fail(QStringLiteral("said \"%1\" instead of \"%2\"").arg(said.join(u'|'), expected.join(u'|')));
            const QString shown = c.shown.isNull() ? before : c.shown;
            if (c.edit->text() != shown) w.fail(QStringLiteral("shows \"%1\" instead of \"%2\"").arg(c.edit->text(), shown));
            const QString stored = c.stored.isNull() ? storedBefore : c.stored;
            const QString now = dm.settings().readString(ini, QString::fromLatin1(c.name), QStringLiteral("?"));
            if (now != stored) w.fail(QStringLiteral("stored \"%1\" instead of \"%2\"").arg(now, stored));
        }
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
