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

#include <QAbstractButton>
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

} // namespace plateroads
