// VENTRA HS GT on the assembled run tree, inside the application loop: the offer chain of the
// configuration form (fans, options, the real quotation form, Qt's save dialog) and the
// settings forms that the configuration form opens end back on the configuration form with
// every choice, however the form on top is closed; the program ends only with its start form.
#include "FormsWalk.h"

#include <HsgtProgram.h>
#include <VentraHsGtProfile.h>

#include <QFileDialog>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::forms;
using kv::ui::RadioGroup;

namespace {

kv::ProgramProfile hsgtProfile() {
    kv::ProgramProfile p = kv::ventraHsGtProfile();
    hsgt::installProgramSeams(p);
    return p;
}

bool fanIdle(QWidget* fan) {
    auto* ok = fan->findChild<QWidget*>(QStringLiteral("BitBtnWithColor2"));
    return ok && ok->isEnabled();
}

// Opens the configuration form of the 1000 GT size from the start form and runs `onForm`
// on it with Right hand and electric pre-heating chosen; `onForm` ends with the
// configuration form on top. The walk then closes it with its close box.
void onConfiguration(Walk& w, ProgramSession& s, const std::function<void(QWidget*)>& act) {
    QWidget* start = s.mainForm();
    w.step("preview of the 1000 GT size");
    QWidget* size = child(w, start, "SpeedButton1000");
    hover(w, size);
    onForm(w, "the configuration form", "Frm_Main", [&](QWidget* f) {
        w.step("Right hand");
        clickItem(w, child<RadioGroup>(w, f, "wwRadioGroupRL"), 0);
        onForm(w, "the pre-heater's detail closed with Escape", "Frm_detail_KWin",
               [&](QWidget* k) { key(w, k, Qt::Key_Escape); });
        w.step("electric pre-heating");
        clickItem(w, child<RadioGroup>(w, f, "wwRadioGroup1"), 1);
        act(f);
        w.step("the configuration form closed with its close box");
        closeBox(w, f);
    });
    click(w, size);
    w.step("back on the start form");
    if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
}

enum class Leave { Escape, CloseBox, Pdf };

void offerChain(Leave leave) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    ASSERT_NE(s.mainForm(), nullptr);
    const QString pdf = s.outDir() + QStringLiteral("/offer.pdf");
    bool quoted = false;
    const auto r = runInApplicationLoop([&](Walk& w) {
        onConfiguration(w, s, [&](QWidget* f) {
            const QStringList before = formState(f);
            const QString model = s.dm().S.ModeleHR;
            onForm(w, "the supply fan confirmed", "Frm_Detail_ZEK", [&](QWidget* supply) {
                onForm(w, "the extract fan confirmed", "Frm_Detail_ZEK", [&](QWidget* extract) {
                    onForm(w, "the options closed", "Frm_Options", [&](QWidget* options) {
                        onForm(w, "the quotation form", "Frm_Offert_a", [&](QWidget* q) {
                            quoted = true;
                            if (leave == Leave::Escape) {
                                key(w, q, Qt::Key_Escape);
                            } else if (leave == Leave::CloseBox) {
                                closeBox(w, q);
                            } else {
                                whenModal<QFileDialog>(w, "the PDF saved", [&](QFileDialog* d) { saveAs(w, d, pdf); });
                                click(w, child(w, q, "BitBtn2"));
                            }
                        });
                        click(w, child(w, options, "BitBtnWithColor1"));
                    });
                    click(w, child(w, extract, "BitBtnWithColor2"));
                }, fanIdle);
                click(w, child(w, supply, "BitBtnWithColor2"));
            }, fanIdle);
            w.step("Print");
            click(w, child(w, f, "BitBtnWithColor1"));
            w.step("back on the configuration form after the quotation");
            expectBack(w, f, before);
            if (s.dm().S.ModeleHR != model) w.fail(QStringLiteral("the model is now ") + s.dm().S.ModeleHR);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(quoted) << r.report();
    if (leave == Leave::Pdf) {
        EXPECT_TRUE(QFileInfo(pdf).size() > 0);
        EXPECT_TRUE(s.opened.contains(pdf)) << s.opened.join(u' ').toStdString();
    }
}

} // namespace

TEST(HsgtForms, QuotationClosedWithEscapeLeavesTheConfigurationForm) { offerChain(Leave::Escape); }
TEST(HsgtForms, QuotationClosedWithItsCloseBoxLeavesTheConfigurationForm) { offerChain(Leave::CloseBox); }
TEST(HsgtForms, QuotationWrittenAsPdfLeavesTheConfigurationForm) { offerChain(Leave::Pdf); }

// Currency, Mark-up and About from the configuration form's menu, each closed another way (the
// mark-up form has no close box and keeps Escape in its entry box: its OK button).
TEST(HsgtForms, SettingsFormsFromTheConfigurationFormLeaveItOnTop) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = runInApplicationLoop([&](Walk& w) {
        onConfiguration(w, s, [&](QWidget* f) {
            const QStringList before = formState(f);
            struct Case {
                const char* menu;
                const char* form;
                Leave leave;
                const char* button = nullptr; // closed by this button instead
            };
            for (const Case& c : {Case{"Menu2", "Frm_devise", Leave::Escape}, Case{"Menu6", "Frm_MarkUp", Leave::CloseBox, "BitBtn1"},
                                  Case{"Menu4", "Frm_About", Leave::Escape}, Case{"Menu2", "Frm_devise", Leave::CloseBox},
                                  Case{"Menu4", "Frm_About", Leave::CloseBox}}) {
                onForm(w, QStringLiteral("%1 closed").arg(QString::fromLatin1(c.form)), c.form, [&](QWidget* m) {
                    if (c.button) click(w, child(w, m, c.button));
                    else if (c.leave == Leave::Escape) key(w, m, Qt::Key_Escape);
                    else closeBox(w, m);
                });
                w.step(QStringLiteral("%1 of the configuration form").arg(QString::fromLatin1(c.menu)));
                click(w, child(w, f, c.menu));
                w.step(QStringLiteral("back on the configuration form after %1").arg(QString::fromLatin1(c.form)));
                expectBack(w, f, before);
            }
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
