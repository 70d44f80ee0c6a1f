/*
 * Starts a program once on the default tree and once on the tree under test, and compares what the
 * two start forms show. Each start gathers its form's view and its message texts into a StartSeen,
 * and the checks run only after both sessions have ended. A separate helper makes the Ecodesign
 * choices on a quotation form.
 */
#include "RelocatedSuite.h"

#include "StartFormView.h"

#include <KvSettings.h>
#include <QuotationFormBase.h>

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace kvsuite {

void frenchUser() { kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 2); }

StartSeen startFormOf(const QString& key, const kv::ProgramProfile& profile, const SessionTree& where) {
    // Created before the session so that it exists while the program starts; its texts are read
    // even when no main form came up.
    MessageAnswers answers;
    StartSeen seen;
    ProgramSession s(key, profile, frenchUser, where);
    if (s.mainForm()) {
        const LoopResult r = runInApplicationLoop([&](Walk& w) {
            w.step(QStringLiteral("the start form looked at"));
            seen.view = startFormView(s.mainForm());
        });
        EXPECT_TRUE(r.ok()) << r.report();
    }
    seen.messages = answers.texts();
    return seen;
}

void expectTheStartFormOfTheRunTree(const QString& key, const ProfileOf& profile, const SessionTree& where) {
    SCOPED_TRACE(key.toStdString());
    const StartSeen reference = startFormOf(key, profile(key), {});
    const StartSeen moved = startFormOf(key, profile(key), where);
    EXPECT_TRUE(reference.messages.isEmpty()) << reference.messages.join(u'\n').toStdString();
    EXPECT_TRUE(moved.messages.isEmpty()) << moved.messages.join(u'\n').toStdString();
    // Stops here because an empty view would give the caption and picture checks nothing to find.
    ASSERT_FALSE(moved.view.isEmpty()) << "no start form";
    EXPECT_TRUE(untranslatedCaptions(moved.view).isEmpty()) << untranslatedCaptions(moved.view).join(u'\n').toStdString();
    EXPECT_TRUE(missingPictures(moved.view).isEmpty()) << missingPictures(moved.view).join(u'\n').toStdString();
    EXPECT_GT(pictureCount(moved.view), 0);
    // Equality alone would also hold if both starts lacked the same picture, hence the separate
    // checks above.
    EXPECT_EQ(moved.view, reference.view) << changedLines(reference.view, moved.view).toStdString();
}

void withTheEcodesignPages(Walk& w, kv::quotation::QuotationFormBase* q) {
    w.step(QStringLiteral("the Ecodesign pages asked for"));
    if (!q->wwCheckBoxLOT6->isVisible()) return w.fail(QStringLiteral("the quotation form offers no Ecodesign box"));
    if (!q->wwCheckBoxLOT6->isChecked()) tick(w, q->wwCheckBoxLOT6);
    // A graph button that is hidden or disabled is passed over without a failure.
    if (q->RadioButtonAvecGraphLOT6->isVisible() && q->RadioButtonAvecGraphLOT6->isEnabled() &&
        !q->RadioButtonAvecGraphLOT6->isChecked())
        tick(w, q->RadioButtonAvecGraphLOT6);
}

} // namespace kvsuite
