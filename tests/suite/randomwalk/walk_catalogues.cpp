// The random walks of the catalogue programs (VENTRA KM, ZDV, DV VARD, KM VARD, VENTRA HS,
// LUMERA KM VARD, DV MODA, DV VARD) on the assembled run tree.
#include "ChartStands.h"
#include "RandomWalk.h"
#include <CataloguePrograms.h>

#include <LumeraDvModaProfile.h>
#include <LumeraDvVardProfile.h>
#include <LumeraProfile.h>
#include <VentraDvVardProfile.h>
#include <VentraHsProfile.h>
#include <VentraKmProfile.h>
#include <VentraKmVardProfile.h>
#include <VentraZdvProfile.h>

#include <KvUi.h>

#include <QAbstractButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>


using namespace kvrandom;

namespace {

Program catalogue(const char* name, const char* key, std::function<kv::ProgramProfile()> profile,
                  std::vector<quint64> seeds = {1, 2, 3}) {
    Program p;
    p.name = QString::fromLatin1(name);
    p.key = QString::fromLatin1(key);
    p.profile = std::move(profile);
    p.entries = settingsEntries();
    // The model chart unrolls row by row: its bars are offered once it stands still.
    p.ready = chartStands;
    p.actions = [](QWidget* form, std::vector<Action>& out) {
        if (form->objectName() == QLatin1String("Frm_Menu")) chartBars(form, out);
    };
    p.printButtons = {{QStringLiteral("Frm_Main"), {QStringLiteral("BitBtnWithColor1")}}};
    // The currency changed on the configuration form (Menu2) as often as a choice.
    p.weight = currencyOften(QStringLiteral("(.*/)?Menu2"));
    p.unitForms = QRegularExpression(QStringLiteral("^Frm_Main$"));
    // The configuration form's price grid: the unit's lines, the first naming the unit; with an
    // external coil section chosen, the coil section's grid too (its own block of the quotation).
    // The section is chosen by the form's "External coil" box where the form has one (VENTRA KM,
    // ZDV, DV VARD, KM VARD and the forms built like theirs), else by the external coil group
    // (item 0 "None"). The grid alone says nothing: it stands on its page, shown or not, with
    // the lines of the last set-up.
    p.unitShown = [](QWidget* form) {
        UnitShown out = priceGridLines(QStringLiteral("StringGridDetail"))(form);
        bool chosen = false;
        if (auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1")))
            chosen = box->isChecked();
        else if (auto* coil = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup9")))
            chosen = coil->itemIndex() > 0;
        if (!chosen) return out;
        if (auto* section = form->findChild<QTableWidget*>(QStringLiteral("StringGridBA"))) addPriceGrid(out, section);
        return out;
    };
    // The options form the print button opens by itself is compared with the document too.
    p.optionsInPrintChain = true;
    // The coil page's buttons back to the unit.
    p.pageBacks = {QStringLiteral("BitBtnWithColor4"), QStringLiteral("BitBtnBA")};
    // A right click on the external coil box brings its page forward again.
    p.pageOpener = QStringLiteral("wwCheckBox1");
    p.seeds = std::move(seeds);
    return p;
}

// The valve kits follow the unit's choices: VENTRA ZDV's base tick (catwalk::optionBaseByUnit),
// VENTRA DV VARD's offer (catwalk::optionOfferedByUnit).
Program valveKitByUnit(Program p) {
    p.optionBaseNow = [key = p.key](const QString& code, QWidget* unit) { return catwalk::optionBaseByUnit(key, code, unit); };
    p.optionOfferedNow = [key = p.key](const QString& code, QWidget* unit) { return catwalk::optionOfferedByUnit(key, code, unit); };
    return p;
}

// What the seeds 1 to 3 take besides the common roads: VentraKm 1 and VentraKmVard 1 a language
// change after the coil section (its lines in the new language); VentraDvVard 2, VentraKmVard 3
// and LumeraDvVard 2 a change of the unit's choices after the option quantities were typed
// (they stay); LumeraDvModa 1 a new unit of a size whose first fans are too small for the
// airflow, on the right hand (the "ZA" fans, as on the form); VentraKmVard 2 and 3 a new unit or
// another duct connection with the coil section's page behind the unit's page (its sides as the
// size and duct offer them; the shortest road brings that page forward by a right click on the
// coil box to set them).
std::vector<Program> programs() {
    return {
        catalogue("LumeraKmVard", "LUMERAKMVARD", [] { return lumera::lumeraKmVardProfile(); }),
        // 21: a print's chain leaves the options form by the window system's close and the
        // quotation unwritten; three choices later the unit is printed without the options form.
        catalogue("VentraKm", "VENTRAKM", [] { return ventrakm::ventraKmProfile(); }, {1, 2, 3, 21}),
        // 8: a print's chain leaves the options form by the window system's close and the
        // quotation unwritten; a choice later the unit is printed without the options form (the
        // options its grid showed, priced in the document and its CSV lists).
        valveKitByUnit(catalogue("VentraZdv", "VENTRAZDV", [] { return ventrazdv::ventraZdvProfile(); }, {1, 2, 3, 8})),
        valveKitByUnit(catalogue("VentraDvVard", "VENTRADVVARD", [] { return ventradvvard::ventraDvVardProfile(); })),
        catalogue("VentraKmVard", "VENTRAKMVARD", [] { return ventrakmvard::ventraKmVardProfile(); }),
        catalogue("VentraHs", "VENTRAHS", [] { return ventrahs::ventraHsProfile(); }),
        catalogue("LumeraDvModa", "LUMERADVMODA", [] { return lumeradvmoda::lumeraDvModaProfile(); }),
        catalogue("LumeraDvVard", "LUMERADVVARD", [] { return lumeradvvard::lumeraDvVardProfile(); }),
    };
}

const Program& program(const QString& name) {
    static const std::vector<Program> all = programs();
    return *std::find_if(all.begin(), all.end(), [&name](const Program& p) { return p.name == name; });
}

} // namespace

// The options form left by each of its ways (its Close button, Escape, the window system's
// close: the form shows no close box of its own), the unit printed at once, then the mark-up
// and the currency changed, then the unit printed again without the options form in between:
// both documents and their CSV lists carry the options the grid showed, the second at their
// prices in the new settings (a currency without decimals). The first print holds each way of
// leaving the form to what the grid showed; the second, the repricing of the options.
TEST(RandomWalkRoads, OptionsLeftEachWayThenMarkUpAndCurrencyChangedArePrintedAtTheNewPrices) {
    for (const QString& way : {QStringLiteral("press BitBtnWithColor1"), QStringLiteral("Escape"), QStringLiteral("window manager's close")}) {
        const QStringList steps{
            QStringLiteral("Frm_Menu | bar 04@1"),
            QStringLiteral("Frm_Main | press Panel1/BitBtnWithColor2"),
            QStringLiteral("Frm_Options | quantity 372211=2"),
            QStringLiteral("Frm_Options | ") + way,
            QStringLiteral("Frm_Main | print Panel1/BitBtnWithColor1"),
            QStringLiteral("Frm_Offert_a | pdf"),
            QStringLiteral("Frm_Main | press Panel1/Menu6"),
            QStringLiteral("Frm_MarkUp | type Edit1=1,3"),
            QStringLiteral("Frm_MarkUp | press BitBtn1"),
            QStringLiteral("Frm_Main | press Panel1/Menu2"),
            QStringLiteral("Frm_devise | row JvDBGrid1=CHF"),
            QStringLiteral("Frm_devise | press BitBtnWithColor2"),
            QStringLiteral("Frm_Main | print Panel1/BitBtnWithColor1"),
            QStringLiteral("Frm_Offert_a | pdf"),
        };
        const WalkOutcome o = walk(program(QStringLiteral("VentraZdv")), 0, steps);
        EXPECT_TRUE(o.failures.isEmpty()) << way.toStdString() << ": " << o.report(0);
        EXPECT_TRUE(o.notes.isEmpty()) << way.toStdString() << ": " << o.notes.join(u'\n').toStdString();
        ASSERT_EQ(o.prints.size(), 2) << way.toStdString() << ": " << o.report(0);
        // The roads it checks: the options as the grid showed them, in the print's settings;
        // then in other price settings than the print's.
        EXPECT_EQ(o.prints.front().optionsInOtherSettings, 0) << way.toStdString();
        EXPECT_GT(o.prints.back().optionsInOtherSettings, 0) << way.toStdString();
    }
}

int main(int argc, char** argv) { return walkMain(argc, argv, programs()); }
