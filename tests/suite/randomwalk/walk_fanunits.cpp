// The random walks of the fan-unit selectors (KEV, KORDA, RMTKPV) on the assembled run tree.
#include "RandomWalk.h"

#include <KevProfile.h>
#include <KordaProfile.h>
#include <RmtkpvProfile.h>

#include <QLabel>


using namespace kvrandom;

namespace {

// The duty typed where the program takes it: the airflow in m³/h (or l/s where the units form
// set them) and the pressure.
std::vector<Entry> duty(const QString& form, const QString& airflow, const QString& airflowLs, const QString& pressure,
                        const QStringList& m3h, const QStringList& ls, const QStringList& pa) {
    const QRegularExpression f(QStringLiteral("^%1$").arg(form));
    std::vector<Entry> out = settingsEntries(QStringLiteral("^Frm_Menu$"));
    out.insert(out.end(), {{f, airflow, m3h, {}}, {f, airflowLs, ls, {}}, {f, pressure, pa, {}}});
    return out;
}

Program fanUnit(const char* name, const char* key, std::function<kv::ProgramProfile()> profile, std::vector<Entry> entries,
                std::vector<quint64> seeds = {1, 2, 3}) {
    Program p;
    p.name = QString::fromLatin1(name);
    p.key = QString::fromLatin1(key);
    p.profile = std::move(profile);
    p.entries = std::move(entries);
    // The detail form's print button: the options, then the quotation.
    p.printButtons = {{QStringLiteral("Frm_Detail_ECM"), {QStringLiteral("BitBtn5")}},
                      {QStringLiteral("Frm_Detail_AC"), {QStringLiteral("BitBtn5")}},
                      {QStringLiteral("Frm_Detail"), {QStringLiteral("BitBtn5")}}};
    // The candidate lists and the detail forms carry the unit.
    p.unitForms = QRegularExpression(QStringLiteral("^(Frm_Choix.*|Frm_Detail.*|Frm_Liste.*)$"));
    // The candidate list goes on from the fan an earlier detail form was left on.
    p.earlierUnits = true;
    // The detail form names the unit and shows its code ("(CID : 911101)"; on RMTKPV's EC form
    // in a label of its own); its price is in the quotation's gross.
    p.unitShown = [](QWidget* form) {
        UnitShown out;
        if (!form->objectName().startsWith(QLatin1String("Frm_Detail"))) return out;
        auto* name = form->findChild<QLabel*>(QStringLiteral("Label19"));
        QRegularExpressionMatch m;
        for (const char* label : {"Label20", "Label44"})
            if (auto* code = form->findChild<QLabel*>(QString::fromLatin1(label)); code && !m.hasMatch())
                m = QRegularExpression(QStringLiteral("\\b\\d{6}\\b")).match(code->text());
        if (!name || !m.hasMatch()) return out;
        out.designation = name->text();
        out.lines.push_back({m.captured(), 1, QString(), kvsuite::ShownArticle::Kind::Unit, out.designation});
        return out;
    };
    // The options form the print button opens by itself is compared with the document too.
    p.optionsInPrintChain = true;
    p.seeds = std::move(seeds);
    return p;
}

std::vector<Program> programs() {
    return {
        fanUnit("Kev", "KEV",
                [] {
                    kv::ProgramProfile p = kv::kevProfile();
                    kv::installKevProgram(p);
                    return p;
                },
                duty(QStringLiteral("Frm_Menu"), QStringLiteral("wwEdit1"), QStringLiteral("wwEdit1LS"), QStringLiteral("wwEdit2"),
                     {QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000")},
                     {QStringLiteral("300"), QStringLiteral("550"), QStringLiteral("800")},
                     {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")})),
        fanUnit("Korda", "KORDA",
                [] {
                    kv::ProgramProfile p = kv::kordaProfile();
                    kv::installKordaProgram(p);
                    return p;
                },
                duty(QStringLiteral("Frm_Menu"), QStringLiteral("wwEdit1"), QStringLiteral("wwEdit1LS"), QStringLiteral("wwEdit2"),
                     {QStringLiteral("2000"), QStringLiteral("3000"), QStringLiteral("4000")},
                     {QStringLiteral("550"), QStringLiteral("800"), QStringLiteral("1100")},
                     {QStringLiteral("150"), QStringLiteral("250")}),
                // 1051: the test room's room stored on an earlier unit holds for the unit printed.
                {1, 2, 3, 1051}),
        fanUnit("Rmtkpv", "RMTKPV",
                [] {
                    kv::ProgramProfile p = kv::rmtkpvProfile();
                    kv::installRmtkpvProgram(p);
                    return p;
                },
                duty(QStringLiteral("Frm_Choix_.*"), QStringLiteral("Edit1"), QStringLiteral("Edit1LS"), QStringLiteral("Edit2"),
                     {QStringLiteral("1000"), QStringLiteral("1500")}, {QStringLiteral("280"), QStringLiteral("420")},
                     {QStringLiteral("100"), QStringLiteral("150")}),
                {1, 2, 3, 4}),
    };
}

} // namespace

int main(int argc, char** argv) { return walkMain(argc, argv, programs()); }
