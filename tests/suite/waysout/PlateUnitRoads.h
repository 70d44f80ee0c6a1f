#pragma once
// The plate-exchanger programs (VENTRA HS GT, PARIO DV, TESSEL UNIT DV) as the walks of this
// folder start them, and the road from the start form to their configuration form.

#include <WaysOut.h>

#include <ConfiguratorWalk.h>

#include <HsgtProgram.h>
#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <VentraHsGtProfile.h>
#include <menu/Src_Menu.h>

#include <KvControls.h>
#include <KvSettings.h>
#include <CoilFormWalk.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace plateroads {

using kvsuite::ProgramSession;
using kvsuite::Walk;
using kvsuite::closeBox;
namespace cfg = kvsuite::cfg;

struct PlateProgram {
    const char* name;
    const char* key;
    std::function<kv::ProgramProfile()> profile;
    QStringList airflows;
    const char* size;       // the size control of the start form
    const char* coilToggle; // the control that brings the coil page to the front, if any
    // Its size offers electric pre-heating (chosen, it shows the pre-heater's detail form).
    bool electricPreheating = false;
    // Machine settings the installation's presets give before the program starts (a size
    // kept for some dealers shown); none: the run tree's.
    std::function<void()> machine = {};
};
inline void PrintTo(const PlateProgram& p, std::ostream* os) { *os << p.key; }

inline const std::vector<PlateProgram>& plateProgramList() {
    static const std::vector<PlateProgram> all{
        {"VentraHsGt", "VENTRAHSGT",
         [] {
             kv::ProgramProfile p = kv::ventraHsGtProfile();
             hsgt::installProgramSeams(p);
             return p;
         },
         {"1000"}, "SpeedButton1000", "wwCheckBox1", true},
        {"ParioDv", "PARIODV",
         [] {
             kv::ProgramProfile p = kv::parioDvProfile();
             pario::installProgramSeams(p);
             return p;
         },
         {"600"}, "SpeedButton450", "wwCheckBox1"},
        {"TesselUnitDv", "TESSELUNITDV",
         [] {
             kv::ProgramProfile p = kv::tesselUnitDvProfile();
             tessel::installProgramSeams(p);
             return p;
         },
         {"1000"}, "Image1", nullptr}, // its coil page has no control that shows it
    };
    return all;
}

inline const PlateProgram& plateProgram(const char* key) {
    for (const PlateProgram& p : plateProgramList())
        if (QLatin1String(p.key) == QLatin1String(key)) return p;
    throw std::invalid_argument(key);
}

inline bool isConfigurationForm(QWidget* x) { return x->objectName() == QLatin1String("Frm_Main"); }

inline QAbstractButton* button(QWidget* form, const char* name) { return form->findChild<QAbstractButton*>(QString::fromLatin1(name)); }

// The configuration form of the program's size from its start form; `onForm` runs on it and
// ends with the form still open, which the walk then closes with its close box.
inline void onConfiguration(Walk& w, ProgramSession& s, const PlateProgram& p, const std::function<void(QWidget*)>& onForm) {
    kv::TFrm_Menu* start = cfg::startForm(w, s);
    if (!start) return;
    QWidget* size = start->findChild<QWidget*>(QString::fromLatin1(p.size));
    cfg::throughSize(w, start, p.airflows, size, isConfigurationForm, [&w, onForm](QWidget* f) {
        onForm(f);
        w.step(QStringLiteral("the configuration form closed by its close box"));
        closeBox(w, f);
    });
}

// A click on item `item` of the form's radio group, on its indicator.
inline void chooseItem(Walk& w, QWidget* form, const char* group, int item) {
    auto* g = form->findChild<kv::ui::RadioGroup*>(QString::fromLatin1(group));
    if (!g) return w.fail(QStringLiteral("the form has no %1").arg(QString::fromLatin1(group)));
    w.step(QStringLiteral("item %1 of %2").arg(item).arg(QString::fromLatin1(group)));
    tick(w, g->button(item));
    if (g->itemIndex() != item) w.fail(QStringLiteral("%1 is not on item %2 after the click").arg(QString::fromLatin1(group)).arg(item));
}

// The choices of a plate unit before its options: VENTRA HS GT its coil section (application 1,
// the coil form calculated and closed), PARIO DV both heaters (on a T size), TESSEL UNIT DV its fan control and
// colour.
inline void plateChoices(Walk& w, QWidget* form, const PlateProgram& p) {
    const QString key = QString::fromLatin1(p.key);
    if (key == QLatin1String("VENTRAHSGT")) {
        w.step(QStringLiteral("the external coil section ticked"));
        tick(w, button(form, "wwCheckBox1"));
        kvsuite::calculateCoilFormWhenItOpens(w);
        chooseItem(w, form, "wwRadioGroupBAC", 1);
        w.step(QStringLiteral("the coil panel's OK"));
        click(w, button(form, "BitBtnWithColor5"));
    } else if (key == QLatin1String("PARIODV")) {
        chooseItem(w, form, "wwRadioGroup1", 1);
        chooseItem(w, form, "wwRadioGroup8", 1);
    } else {
        chooseItem(w, form, "wwRadioGroupKitCO2", 1);
        chooseItem(w, form, "wwRadioGroupColor", 1);
    }
}

// The quotation button: both fan forms confirmed, the quotation written (the options were
// chosen before); then what the form shows noted.
inline waysout::Quotation printPlateUnit(Walk& w, ProgramSession& s, QWidget* form, const QString& name,
                                        const QVector<kvsuite::ShownArticle>& options) {
    waysout::Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    // The catalogue's fan form or the fan maker's library form.
    auto isFan = [](QWidget* x) { return x->objectName().startsWith(QLatin1String("Frm_Detail_ZEK")); };
    auto confirm = [&w](QWidget* fan, const std::function<void()>& next) {
        auto* ok = fan->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor2"));
        if (!ok || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
        next();
        click(w, ok);
    };
    // The options form, should it come again, fills this list (it lives until the print ends).
    QVector<kvsuite::ShownArticle> again;
    whenModalWidget(w, QStringLiteral("the first fan form confirmed"), isFan, [&](QWidget* first) {
        confirm(first, [&] {
            whenModalWidget(w, QStringLiteral("the second fan form confirmed"), isFan, [&](QWidget* second) {
                confirm(second, [&] { waysout::expectOptionsThenQuotation(w, QStringLiteral("quotation button"), waysout::Way::Button, q, again); });
            });
        });
    });
    w.step(QStringLiteral("the quotation button"));
    click(w, button(form, "BitBtnWithColor1"));
    // The options were typed before: the quotation button does not show them again, filled anew.
    if (!again.isEmpty()) w.fail(QStringLiteral("the quotation button showed the options form again, filled anew"));
    auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridDetail"));
    q.shown.articles = kvsuite::shownPriceLines(grid) + options;
    if (!q.shown.articles.isEmpty()) q.shown.designation = q.shown.articles.front().text;
    auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
    if (auto* coil = form->findChild<QTableWidget*>(QStringLiteral("StringGridBA")); coil && box && box->isChecked())
        q.shown.articles += kvsuite::shownPriceLines(coil);
    return q;
}

// The program as these roads take it: PARIO DV on its 300T, which has both heaters, a size the
// machine presets show for some dealers.
inline PlateProgram roadProgram(const PlateProgram& program) {
    PlateProgram p = program;
    if (QLatin1String(p.key) == QLatin1String("PARIODV")) {
        p.size = "SpeedButton300UPECO";
        p.airflows = {QStringLiteral("300")};
        p.machine = [] {
            kv::IniFile(kv::SettingsStore::defaultMachineFile())
                .setValue(QStringLiteral("Kalvor Group\\PARIO DV Serie\\Customize"), QStringLiteral("SpeedButton300UPECO.Visible"),
                          QStringLiteral("True"));
        };
    }
    return p;
}

} // namespace plateroads
