#pragma once
// The roads through a composer (ORN, VENTRA ORN) that the walks of a change after configuring
// share: the program started in a user's language, the composer of a size opened from the start
// form, an accessory's quantity typed, a fan confirmed at a typed external pressure.

#include "ComposerWalk.h"

#include <FormsWalk.h>

#include <ComposerStart.h>
#include <ModelChart.h>
#include <ProgramProfile.h>
#include <Src_Main.h>
#include <menu/Src_Menu.h>

#include <KvSettings.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

namespace kvsuite::cfg {

struct Composer {
    const char* key;
    kv::ProgramProfile (*profile)();
    const char* size;    // the size opened
    const char* module;  // the module group added
    bool special;        // the special execution is offered
};

// The user's ids of the four sample languages and their items in the language lists.
struct Language {
    int id;
    const char* item;
};
inline constexpr Language kEnglish{1, "English"}, kFrench{2, "Français"}, kDutch{3, "Nederlands"}, kGerman{4, "Deutsch"};

// The user's settings of a program started in `l`, as an earlier run in it leaves them.
inline std::function<void()> startingIn(Language l) {
    return [l] { kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), l.id); };
}

// The composer of `size`: the airflow (m³/h) typed and the size's button clicked where the start
// form has them, else the size's bar on the chart. `act` runs on the composer (a failure when
// it does not open).
inline void openComposer(Walk& w, kv::ComposerStartPart* part, const Composer& c, const std::function<void(kv::TFrm_Main*)>& act,
                         const QString& airflow = QStringLiteral("3000")) {
    auto opened = std::make_shared<bool>(false);
    whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer"), [act, opened](kv::TFrm_Main* f) {
        *opened = true;
        act(f);
    });
    struct Check {
        Walk& w;
        std::shared_ptr<bool> opened;
        ~Check() {
            if (!*opened) w.fail(QStringLiteral("the composer did not open"));
        }
    } check{w, opened};
    if (part->Edit1 && part->Edit1->isVisible()) {
        // An airflow the field shows already is not typed again (typing it sets the extract
        // airflow to it too).
        if (part->Edit1->text() != airflow) {
            w.step(QStringLiteral("the supply airflow typed on the start form"));
            typeInto(w, part->Edit1, airflow);
        }
        w.step(QStringLiteral("size %1 clicked").arg(QString::fromLatin1(c.size)));
        click(w, part->button(QStringLiteral("SpeedButton") + QString::fromLatin1(c.size)));
        return;
    }
    w.step(QStringLiteral("size %1 clicked on the model chart").arg(QString::fromLatin1(c.size)));
    kv::ModelChart* chart = part->PanelModel;
    if (!chart || !waitUntil(w, [chart] { return !chart->unrolling(); }, QStringLiteral("the chart's unrolling"), 10000)) return;
    click(w, chart->panel(QStringLiteral("PanelM%1tC").arg(QString::fromLatin1(c.size))));
}

// The options form opened by "Accessories": `qty` typed for the article `code` (empty: the
// first article offered without a quantity, whose code is kept), then its close button.
inline void typeOption(Walk& w, kv::TFrm_Main* f, QString& code, const QString& qty) { typeOptionQuantity(w, f->BitBtn5, code, qty); }

// The fan form of the line marker `j` opened by a click on it, `pressure` (Pa; empty: as the
// form opens) typed as the external pressure once it has rated the duty, then its OK button.
inline void confirmFanAt(Walk& w, kv::TFrm_Main* f, int j, const QString& pressure) {
    whenModalWidget(
        w, QStringLiteral("the fan of line %1 at %2 Pa").arg(j).arg(pressure.isEmpty() ? QStringLiteral("its") : pressure),
        [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Detail_ZEK"); },
        [&w, pressure](QWidget* fan) {
            auto* ok = forms::child<QPushButton>(w, fan, "BitBtnWithColor2");
            auto* edit = forms::child<QLineEdit>(w, fan, "EditPDCExterne");
            if (!ok || !edit || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
            if (!pressure.isEmpty() && edit->text() != pressure) {
                w.step(QStringLiteral("%1 Pa typed").arg(pressure));
                typeInto(w, edit, pressure);
                if (!waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan rated at %1 Pa").arg(pressure))) return;
            }
            click(w, ok);
        });
    w.step(QStringLiteral("the marker of line %1").arg(j));
    click(w, f->marker(j));
    if (f->markerRed(j)) w.fail(QStringLiteral("the marker of line %1 stays red").arg(j));
}

} // namespace kvsuite::cfg
