#include "VentraKmImpressions.h"

#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <algorithm>
#include <cmath>

namespace ventrakm {

namespace {
constexpr int kPageHeight = 560; // page units of the estimate
int pagesOf(int height) { return (height + kPageHeight - 1) / kPageHeight; }
} // namespace

QString TFrm_Impressions::ROTORType() const {
    const QString& t = m_cat.S.ROTORtypeHR;
    if (!t.isEmpty()) return t;
    return inputs.choices.rotor == 1 ? QStringLiteral("STANDARD") : QStringLiteral("PREMIUM");
}

bool TFrm_Impressions::PrintOffreVTKMPDF(const QString& choix, int nochoix, bool PEB, bool /*LOT6*/,
                                          bool /*GRAPHLOT6*/) {
    return runJob(choix, nochoix, [&] { layout(choix, nochoix, PEB); });
}

void TFrm_Impressions::layout(const QString& choix, int nochoix, bool PEB) {
    NoPage = 0;
    Ligne = PosY = 10;
    const bool technical = nochoix == kOffre || nochoix == kFicheTechnique;
    if (technical) technicalPart(choix, nochoix);
    if (technical || nochoix == kBonCommande) PrintPricePart(choix, nochoix);
    if (inputs.choices.coilSection) PrintCoilSectionPart(choix, nochoix);
    if (inputs.filterSection) PrintFilterSectionPart(choix, nochoix);
    if (PEB) PrintPebPart();
}

void TFrm_Impressions::technicalPart(const QString& choix, int nochoix) {
    const kv::RotaryChoices& c = inputs.choices;
    NoPage += 1;
    Ligne = PosY = 10;
    PrintEntetePDF(choix, Ligne);
    PrintDescriptionPDF(Ligne);
    PrintSchemaVTKMPDF(Ligne);
    PrintSchemaLateralVTKMPDF(Ligne);
    NouvellePagePDF(choix, nochoix); // the schemas fill the first page
    kit().setFont(kv::PdfFont{});
    PrintAlimentationPDF(Ligne);
    const QString fanKey = c.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu");
    if (m_doc.DescriptionExists(fanKey)) breakForDescription(choix, nochoix, fanKey);
    PrintVentiloBWPDF(Ligne);
    if (m_doc.DescriptionExists(keys().controlBox)) breakForDescription(choix, nochoix, keys().controlBox);
    PrintCB4PDF(Ligne, nochoix);
    breakForDescription(choix, nochoix, c.rotor == 0 ? QStringLiteral("HR_ROTpremium") : QStringLiteral("HR_ROT"));
    PrintHRROT2PDF(Ligne);
    if (c.antifreeze != 0 && ROTORType() == QLatin1String("PREMIUM")) {
        breakForDescription(choix, nochoix, QStringLiteral("ANTIFREEZEKMPremium"));
        PrintAntigelPremiumPDF(Ligne);
    }
    if (c.antifreeze != 0 && ROTORType() == QLatin1String("STANDARD")) {
        breakForDescription(choix, nochoix, QStringLiteral("ANTIFREEZEKMStandard"));
        PrintAntigelStandardPDF(Ligne, c.antifreeze);
    }
    if (c.antifreeze == 0) {
        breakForDescription(choix, nochoix, keys().antifreezeDisabled);
        PrintAntigelDisclaimerPDF(Ligne);
    }
    if (c.postHeating == 2 || c.postHeating == 3) {
        breakForDescription(choix, nochoix, keys().heaterOut);
        PrintKWPDF(c.postHeating == 2 ? QStringLiteral("KWout400") : QStringLiteral("KWout230"), Ligne);
    }
    if (c.postHeating == 1) {
        breakForDescription(choix, nochoix, keys().hotWaterCoil);
        PrintBatteriePDF(Ligne);
    }
    if (c.prefilter) {
        breakForDescription(choix, nochoix, keys().preFilter);
        PrintPrefiltreVTKMPDF(Ligne);
    }
    breakForDescription(choix, nochoix, keys().filter);
    PrintfiltreVTKMPDF(Ligne);
    const bool damper = std::any_of(c.side.begin(), c.side.end(), [](int i) { return i == 2 || i == 3 || i == 6; });
    if (damper) {
        breakForDescription(choix, nochoix, QStringLiteral("CTsmo0_2"));
        PrintClapetHRdPDF(Ligne);
    }
    if (c.small) {
        breakFor(choix, nochoix, 12);
        PrintERSRHRdPDF(Ligne);
    }
    if (c.duct == 1 && std::any_of(c.side.begin(), c.side.end(), [](int i) { return i >= 0 && i < 4; })) {
        breakFor(choix, nochoix, 12);
        PrintSlipClampHRdPDF(Ligne);
    }
    breakFor(choix, nochoix, 12);
    PrintMSHRdPDF(Ligne);
    if (c.kitMontage) {
        breakForDescription(choix, nochoix, QStringLiteral("KitAssembly"));
        PrintKitMontagePDF(Ligne, nochoix);
    }
    if (c.insulation == 1) {
        breakForDescription(choix, nochoix, QStringLiteral("T2_TB2"));
        PrintT2TB2PDF(Ligne, nochoix);
    }
    PrintVEXBAHRdPDF(Ligne);
    PrintAddressLine();
    if (nochoix == kFicheTechnique) PrintNoticeLines();
}

// ---------------------------------------------------------------------------------------
// Page estimate

int TFrm_Impressions::GetNbrePage(int nochoix, bool PEB, bool LOT6) {
    const kv::RotaryChoices& c = inputs.choices;
    auto block = [this](const QString& key) { return (m_doc.DescriptionLinesToFirstEmpty(key) + 1) * 8 + 12; };
    int p1 = 0;
    if (nochoix == kOffre || nochoix == kFicheTechnique) {
        int h = 48;
        h += block(c.fan == 1 ? QStringLiteral("ZEK_alu") : QStringLiteral("ZEK_composite"));
        h += block(keys().controlBox);
        h += block(c.rotor == 0 ? QStringLiteral("HR_ROTpremium") : QStringLiteral("HR_ROT"));
        if (c.antifreeze != 0 && ROTORType() == QLatin1String("STANDARD")) h += block(QStringLiteral("ANTIFREEZEKMStandard"));
        if (c.antifreeze != 0 && ROTORType() == QLatin1String("PREMIUM")) h += block(QStringLiteral("ANTIFREEZEKMPremium"));
        if (c.antifreeze == 0) h += block(keys().antifreezeDisabled);
        if (c.postHeating == 2 || c.postHeating == 3) h += block(keys().heaterOut);
        if (c.postHeating == 1) h += block(keys().hotWaterCoil);
        if (c.prefilter) h += block(keys().preFilter);
        h += block(keys().filter);
        if (std::any_of(c.side.begin(), c.side.end(), [](int i) { return i == 2 || i == 3 || i == 6; }))
            h += block(QStringLiteral("CTsmo0_2"));
        if (c.kitMontage) h += block(QStringLiteral("KitAssembly"));
        if (c.insulation == 1) h += block(QStringLiteral("T2_TB2"));
        if (c.small) h += 18;
        if (c.duct == 1 && std::any_of(c.side.begin(), c.side.end(), [](int i) { return i >= 0 && i < 4; })) h += 18;
        if (std::any_of(c.side.begin(), c.side.end(), [](int i) { return i == 1 || i == 3; })) h += 18;
        if (c.mounting == 1) h += 18;
        p1 = pagesOf(h) + 1;
    }
    int result = p1 + PricePartPages(nochoix);
    if (!m_cat.S.Mybatterie[kv::iBatterieExterne1].NVapplication.isEmpty()) result += 1; // BatterieNV2
    if (inputs.filterSection) result += 1;
    if (PEB) result += 1;
    if (LOT6) {
        result += 1;
        try {
            const auto cells = kv::GridCells(m_cat.S.StringGridDetail, 14);
            const auto rows = m_dm.KalvorGroupSession.select(
                m_dm.profile().databaseName, QStringLiteral("SELECT TYPOLOGIE FROM CertifLOT6 WHERE CODEID=:c"),
                {{QStringLiteral("c"), kv::doc::Cell(cells, 0, 0)}});
            if (!rows.rows.empty() && rows.rows[0][0].toString() == QLatin1String("txt0745")) result += 1;
        } catch (const std::exception&) {
        }
    }
    return result;
}

// ---------------------------------------------------------------------------------------
// Wheel, frost protection and thermal class

void TFrm_Impressions::PrintHRROT2PDF(int /*start*/) {
    const int rotor = inputs.choices.rotor;
    if (rotor == 0) PrintTitledPDF(T(QStringLiteral("txt0698")) + QStringLiteral(" KM+"), QStringLiteral("HR_ROTpremium"), Ligne);
    else if (rotor == 1) PrintTitledPDF(T(QStringLiteral("txt0698")) + QStringLiteral("KM"), QStringLiteral("HR_ROT"), Ligne);
}

void TFrm_Impressions::PrintAntigelPremiumPDF(int start) {
    kit().setFont(kv::PdfFont{});
    PrintTitledPDF(T(QStringLiteral("txt0794")), QStringLiteral("ANTIFREEZEKMPremium"), start);
}

void TFrm_Impressions::PrintAntigelStandardPDF(int /*start*/, int MethodeAntigel) {
    auto c = ctx();
    kv::doc::DocPen p(c);
    const int y = Ligne;
    const QStringList lines = m_doc.DescriptionLines(QStringLiteral("ANTIFREEZEKMStandard"));
    const int n = int(lines.size());
    const int P = y + 8 * (n + 1);
    PosY = P;
    p.frame(30, y, 450, P + 62);
    p.font(8, true);
    p.text(35, y + 3, T(QStringLiteral("txt0794")));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, y + 4 + 8 * i, lines[i - 1]);
    p.font(8, false, true);
    p.textBox(65, P + 10, 165, P + 11, T(QStringLiteral("txt0358")), kv::HAlign::Right, kv::VAlign::Top);
    p.textBox(105, P + 10, 205, P + 11, T(QStringLiteral("txt0359")), kv::HAlign::Right, kv::VAlign::Top);
    p.font(8);
    p.text(35, P + 20, kv::doc::WithColon(T(QStringLiteral("txt0110"))));
    p.text(35, P + 28, kv::doc::WithColon(T(QStringLiteral("txt0472"))));
    p.text(35, P + 36, kv::doc::WithColon(T(QStringLiteral("txt0473"))));
    if (MethodeAntigel == 1) {
        const kv::UnitDuty d = m_dm.S.unitDuty();
        // An airflow that is no whole number prints "-".
        auto flow = [this](const QString& text) {
            bool ok = false;
            const int q = text.trimmed().toInt(&ok);
            return ok ? QString::number(kv::roundHalfEven(q / FacteurDebit)) : QStringLiteral("-");
        };
        p.textBox(125, P + 20, 165, P + 21, flow(d.Edit1), kv::HAlign::Right, kv::VAlign::Top);
        p.textBox(165, P + 20, 205, P + 21, flow(d.Edit4), kv::HAlign::Right, kv::VAlign::Top);
        const bool calculated = m_cat.CalculROTOR(d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5, d.Edit6, QStringLiteral("2"));
        // Without a wheel calculation the four cells print "-", not zeros.
        auto temp = [&](int i) {
            return calculated ? kv::floatToStrFixed(m_cat.ROTORout[size_t(i)], 4, 1) : QStringLiteral("-");
        };
        p.textBox(125, P + 28, 165, P + 29, temp(3), kv::HAlign::Right, kv::VAlign::Top);
        p.textBox(165, P + 28, 205, P + 29, temp(6), kv::HAlign::Right, kv::VAlign::Top);
        p.textBox(125, P + 36, 165, P + 37, temp(14), kv::HAlign::Right, kv::VAlign::Top);
        p.textBox(165, P + 36, 205, P + 37, temp(29), kv::HAlign::Right, kv::VAlign::Top);
        m_cat.CalculROTOR(d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5, d.Edit6, QStringLiteral("10"));
        p.text(35, P + 52, T(QStringLiteral("txt0804")));
    }
    p.text(215, P + 20, m_dm.S.DebitLS ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
    p.text(215, P + 28, QStringLiteral("°C"));
    p.text(215, P + 36, QStringLiteral("°C"));
    Ligne = PosY = P + 66;
}

} // namespace ventrakm
