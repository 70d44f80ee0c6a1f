// The random walks of the plate-exchanger programs (VENTRA HS GT, PARIO DV, TESSEL UNIT DV)
// on the assembled run tree.
#include "RandomWalk.h"

#include <HsgtProgram.h>
#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <VentraHsGtProfile.h>

#include <QAbstractButton>
#include <QTableWidget>


using namespace kvrandom;

namespace {

// The start form's duty: the airflows in the sizes' range (in m³/h, or in l/s where the units
// form set them) and, with `states`, the outdoor and extract air states; the settings forms' entries.
std::vector<Entry> duty(const QStringList& m3h, const QStringList& ls, bool states) {
    const QRegularExpression menu(QStringLiteral("^Frm_Menu$"));
    std::vector<Entry> out = settingsEntries();
    out.insert(out.end(), {
        {menu, QStringLiteral("Edit1"), m3h, {}},
        {menu, QStringLiteral("Edit4"), m3h, {}},
        {menu, QStringLiteral("Edit1LS"), ls, {}},
        {menu, QStringLiteral("Edit4LS"), ls, {}},
    });
    if (states) {
        out.push_back({menu, QStringLiteral("Edit2"), {QStringLiteral("-10"), QStringLiteral("-5"), QStringLiteral("0")}, {}});
        out.push_back({menu, QStringLiteral("Edit3"), {QStringLiteral("90"), QStringLiteral("80")}, {}});
        out.push_back({menu, QStringLiteral("Edit5"), {QStringLiteral("22"), QStringLiteral("20")}, {}});
        out.push_back({menu, QStringLiteral("Edit6"), {QStringLiteral("50"), QStringLiteral("40")}, {}});
    }
    return out;
}

// `seeds`: CI's; beyond 1 to 3, seeds that point at one size after another before the click
// that opens the configuration (the figures of the size pointed at last, not of an earlier one),
// and PARIO DV's 1015, whose print follows an options form left by the window system's close
// (the options its grid showed, priced in the document and its CSV lists), and 28, whose
// options form is left by the window system's close and the unit printed after a visit of the
// units form; 1029 types the exchanger form's pressure, leaves it by Escape and opens it again.
Program plateUnit(const char* name, const char* key, std::function<kv::ProgramProfile()> profile, const QStringList& m3h,
                  const QStringList& ls, std::vector<quint64> seeds = {1, 2, 3}, bool states = true) {
    Program p;
    p.name = QString::fromLatin1(name);
    p.key = QString::fromLatin1(key);
    p.profile = std::move(profile);
    p.entries = duty(m3h, ls, states);
    p.printButtons = {{QStringLiteral("Frm_Main"), {QStringLiteral("BitBtnWithColor1")}}};
    // The currency changed on the configuration form (Menu2) as often as a choice.
    p.weight = currencyOften(QStringLiteral("(.*/)?Menu2"));
    p.unitForms = QRegularExpression(QStringLiteral("^Frm_Main$"));
    // The configuration form's price grid: the unit's lines, the first naming the unit; with the
    // external coil ticked (TESSEL: its coil button down), the coil section's grid too.
    p.unitShown = [](QWidget* form) {
        UnitShown out = priceGridLines(QStringLiteral("StringGridDetail"))(form);
        bool coil = false;
        for (const char* name : {"wwCheckBox1", "SpeedButtonBA"})
            if (auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name))) coil = coil || b->isChecked();
        if (!coil) return out;
        if (auto* section = form->findChild<QTableWidget*>(QStringLiteral("StringGridBA"))) addPriceGrid(out, section);
        return out;
    };
    p.chainForms = QRegularExpression(QStringLiteral("^Frm_Detail_ZEK.*$"));
    // The options form the print button opens by itself is compared with the document too.
    p.optionsInPrintChain = true;
    p.seeds = std::move(seeds);
    return p;
}

// What the seeds take besides the common roads: VentraHsGt 1017 the language changed on the
// configuration form, the unit printed at once (its price lines in the new language);
// TesselUnitDv 3 a change of the unit's choices after the option quantities were typed (they
// stay).
std::vector<Program> programs() {
    return {
        plateUnit("VentraHsGt", "VENTRAHSGT",
                  [] {
                      kv::ProgramProfile p = kv::ventraHsGtProfile();
                      hsgt::installProgramSeams(p);
                      return p;
                  },
                  {QStringLiteral("450"), QStringLiteral("800"), QStringLiteral("1000")},
                  {QStringLiteral("125"), QStringLiteral("220"), QStringLiteral("280")}, {1, 2, 3, 1011, 1017}),
        plateUnit("ParioDv", "PARIODV",
                  [] {
                      kv::ProgramProfile p = kv::parioDvProfile();
                      pario::installProgramSeams(p);
                      return p;
                  },
                  {QStringLiteral("450"), QStringLiteral("700"), QStringLiteral("900")},
                  {QStringLiteral("125"), QStringLiteral("200"), QStringLiteral("250")}, {1, 2, 3, 28, 1002, 1015, 1029}),
        plateUnit("TesselUnitDv", "TESSELUNITDV",
                  [] {
                      kv::ProgramProfile p = kv::tesselUnitDvProfile();
                      tessel::installProgramSeams(p);
                      return p;
                  },
                  {QStringLiteral("800"), QStringLiteral("1000")}, {QStringLiteral("220"), QStringLiteral("280")}),
    };
}

} // namespace

int main(int argc, char** argv) { return walkMain(argc, argv, programs()); }
