// What the layout check of KOIL sweeps.
#include "Targets.h"
#include <KoilProfile.h>
#include <KoilQuotation.h>
#include <Src_Language.h>
#include <Src_detail_Batteries.h>

kvlayout::Target kvlayout::target_KOIL() {
    kvlayout::Target t;
    t.key = QStringLiteral("KOIL");
    t.profile = [] {
        kv::ProgramProfile p = kv::koilProfile();
        koil::Seams().openQuotation = koil::OpenKoilQuotation;
        p.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
        p.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
        return p;
    };
    // A coil duty: the airflow typed, the other inputs left to their defaults (a field left
    // empty takes its default).
    t.enter = [](QWidget* form) {
        if (form->objectName() != QLatin1String("Frm_detail_batteries")) return;
        kvlayout::type(form, QStringLiteral("Edit32"), QStringLiteral("3600"));
        for (const char* e : {"Edit33", "Edit4", "Edit5", "Edit6", "Edit7"}) kvlayout::type(form, QString::fromLatin1(e), QString());
    };
    t.overlays = {kvlayout::coilFormLayers()};
    return t;
}
