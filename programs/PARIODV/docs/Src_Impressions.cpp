#include "Src_Impressions.h"

#include <KvNumber.h>
#include <KvSys.h>
#include <DocCsv.h>
#include <ParioRules.h>
#include <PlateExchanger.h>
#include <PriceLines.h>
#include <Src_DM1.h>


namespace pario {

namespace {
bool inList(const QString& m, std::initializer_list<const char*> list)
{
    for (const char* s : list)
        if (m == QLatin1String(s)) return true;
    return false;
}
} // namespace

DocChoices DocChoicesOf(const ParioState& st)
{
    DocChoices c;
    c.preheat = st.ChoixMemorises[ChoixPreheat];
    c.postheat = st.ChoixMemorises[ChoixPostheat];
    c.mounting = st.ChoixMemorises[ChoixMounting];
    c.coil = st.ChoixMemorises[ChoixCoil] != 0;
    c.coilApplication = st.ChoixMemorises[ChoixApplication];
    c.coilLeft = st.ChoixMemorises[ChoixLeftSide];
    c.coilRight = st.ChoixMemorises[ChoixRightSide];
    c.coilMounting = st.ChoixMemorises[ChoixCoilMounting];
    return c;
}

DocChoices DocChoicesOf(const TFrm_Main& form)
{
    DocChoices c;
    c.preheat = form.wwRadioGroup1->itemIndex();
    c.postheat = form.wwRadioGroup8->itemIndex();
    c.mounting = form.wwRadioGroupVEX->itemIndex();
    c.coil = form.wwCheckBox1->isChecked();
    c.casing = form.wwCheckBoxHabillage->isChecked();
    c.coilApplication = form.wwRadioGroupBAC->itemIndex();
    c.coilLeft = form.wwRadioGroupBAL->itemIndex();
    c.coilRight = form.wwRadioGroupBAR->itemIndex();
    c.coilMounting = form.wwRadioGroupBAVEX->itemIndex();
    return c;
}

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, ParioState& st, DocChoices c) : kv::PlateUnitImpressions(dm, st, c) {}

// ---------------------------------------------------------------------------------------
// Values of PARIO DV

QString TFrm_Impressions::UnitDescriptionKey() const
{
    const QString m = m_dm.S.ModeleHR;
    QString key;
    if (inList(m, {"300T R", "400T R", "300T L", "400T L"})) key = QStringLiteral("Quelto UP ECO 300");
    else if (inList(m, {"450T GT R", "450T GT L"})) key = QStringLiteral("Quelto UP 450");
    else if (inList(m, {"450 BE R", "450 BE R OUT", "450 R", "450 R OUT", "450 BE L", "450 BE L OUT", "450 L", "450 L OUT"}))
        key = QStringLiteral("QueltoECO");
    // A model key that is missing leaves the general description.
    auto& self = const_cast<TFrm_Impressions&>(*this);
    if (!key.isEmpty() && self.m_doc.DescriptionExists(key)) return key;
    return QStringLiteral("Quelto");
}

QString TFrm_Impressions::ControlBoxKey() const
{
    return inList(m_dm.S.ModeleHR, {"300T R", "400T R", "450 BE R", "450 BE R OUT", "450 R", "450 R OUT", "300T L", "400T L",
                                    "450 BE L", "450 BE L OUT", "450 L", "450 L OUT"})
               ? QStringLiteral("CBHRkECO")
               : QStringLiteral("CBHRk");
}

QString TFrm_Impressions::ExchangerKey() const
{
    return inList(m_dm.S.ModeleHR, {"300T R", "400T R", "300T L", "400T L"}) ? QStringLiteral("HR_PPE") : QStringLiteral("HR");
}

bool TFrm_Impressions::CasingPrinted() const
{
    return choices.casing && inList(m_dm.S.ModeleHR, {"300T R", "400T R", "300T L", "400T L"});
}

int TFrm_Impressions::NbreKW() const { return (choices.preheat == 1 ? 1 : 0) + (choices.postheat == 1 ? 1 : 0); }

void TFrm_Impressions::layoutTechnicalPages(const QString& choix, int nochoix)
{
    if (CasingPrinted()) {
        breakIf(choix, nochoix, 8 * (n(QStringLiteral("CasingPPE")) + 2));
        PrintCasingPDF(LigneDebut, nochoix);
    }
    PrintAlimentationPDF(LigneDebut);
    if (m_doc.DescriptionExists(QStringLiteral("ZEK"))) breakIf(choix, nochoix, 8 * (n(QStringLiteral("ZEK")) + 1) + 102);
    PrintVentiloPDF(LigneDebut);
    breakIf(choix, nochoix, 8 * (n(ControlBoxKey()) + 2));
    PrintCB4PDF(LigneDebut, nochoix);
    if (m_st.sing.SingKWin.PDC > 0) {
        breakIf(choix, nochoix, 8 * (n(QStringLiteral("KWinExt")) + 1) + 30);
        PrintKWPDF(m_st.sing.SingKWin, LigneDebut);
    }
    breakIf(choix, nochoix, 8 * (n(ExchangerKey()) + 1) + 82);
    PrintHRPDF(LigneDebut);
    if (m_st.sing.SingKWout.PDC > 0) {
        breakIf(choix, nochoix, 8 * (n(QStringLiteral("KWoutExt")) + 1) + 30);
        PrintKWPDF(m_st.sing.SingKWout, LigneDebut);
    }
    breakIf(choix, nochoix, 8 * (n(QStringLiteral("HRk_GF")) + 2) + 70);
    PrintfiltreHRkPDF(LigneDebut);
    breakIf(choix, nochoix, 12);
    PrintERSRHRkPDF(LigneDebut);
    if (choices.mounting == 1) {
        breakIf(choix, nochoix, 12);
        PrintAUVKHRkPDF(LigneDebut);
        breakIf(choix, nochoix, 12);
        PrintVEXBAHRkPDF(LigneDebut);
    }
}

int TFrm_Impressions::GetNbrePage(int nochoix, bool PEB, bool NS, bool LOT6)
{
    auto pages = [](int height) { return (height + 569) / 570; };
    const auto& s = m_st.sing;
    int pages1 = 0, pages2 = 0;
    if (nochoix == kOffre || nochoix == kFicheTechnique) {
        int a = 8 * (n(UnitDescriptionKey()) + 1) + 4;
        if (CasingPrinted()) a += 8 * (n(QStringLiteral("CasingPPE")) + 1) + 10;
        a += 44;
        a += 8 * (n(QStringLiteral("ZEK")) + 1) + 106;
        a += 8 * (n(ControlBoxKey()) + 1) + 10;
        if (s.SingKWin.PDC > 0) a += 8 * (n(QStringLiteral("KWinExt")) + 1) + 34;
        a += 8 * (n(ExchangerKey()) + 1) + 94;
        if (s.SingKWout.PDC > 0) a += 8 * (n(QStringLiteral("KWoutExt")) + 1) + 34;
        a += 8 * (n(QStringLiteral("HRk_GF")) + 2) + 74;
        if (s.SingAirNeufER.sing == QLatin1String("ER") || s.SingAirVicieER.sing == QLatin1String("ER") ||
            s.SingAirVicieSR.sing == QLatin1String("SR") || s.SingAirNeufSR.sing == QLatin1String("SR"))
            a += 18;
        if (choices.mounting == 1) {
            if (!s.SingAU.sing.isEmpty() || !s.SingAUCT.sing.isEmpty() || !s.SingVK.sing.isEmpty()) a += 18;
            a += 18;
        }
        pages1 = pages(a);
    }
    if (nochoix == kOffre || nochoix == kFicheTechnique || nochoix == kBonCommande) {
        const int r = kv::doc::CountCodes(m_detail);
        int b = 8 * ((r + 2) / 3) + 14;
        if (!m_dm.S.CodeBarreQC.isEmpty()) b += 38;
        b += 8 * r + 24;
        const qsizetype len = m_st.Accessoires.size();
        const int nb = kv::doc::CountWithQuantity(m_st.AccessoiresBase, len);
        if (nb > 0) b += 8 * nb + 24;
        b += 52;
        const int no = kv::doc::CountWithQuantity(m_st.AccessoiresOption, len);
        if (no > 0) b += 8 * no + 24;
        if (CheckIRSinOption()) b += 114;
        pages2 = pages(b);
    }
    int result = pages1 + pages2;
    if (choices.coil) result += 1;
    if (PEB) result += 1;
    if (LOT6) {
        result += 1;
        if (Lot6Typology() == QLatin1String("txt0745")) result += 1;
    }
    if (NS) result += 1;
    return result;
}

// ---------------------------------------------------------------------------------------
// The blocks with PARIO DV's values

void TFrm_Impressions::PrintfiltreHRkPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintFiltrePDF(c, m_st.sing.SingFILTREpul, m_st.sing.SingFILTREext, QStringLiteral("HRk_GF"), start, true,
                            QStringLiteral(" :"));
}

void TFrm_Impressions::PrintERSRHRkPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintERSRPDF(c, m_st.sing.SingAirNeufER, m_st.sing.SingAirVicieER, m_st.sing.SingAirNeufSR,
                          m_st.sing.SingAirVicieSR, start);
}

void TFrm_Impressions::PrintAUVKHRkPDF(int start)
{
    if (choices.mounting != 1) return;
    auto c = ctx();
    kv::doc::PrintAUVKPDF(c, m_st.sing.SingAU, m_st.sing.SingAUCT, m_st.sing.SingVK, start, true);
}

void TFrm_Impressions::PrintVEXBAHRkPDF(int start)
{
    if (choices.mounting != 1) return;
    auto c = ctx();
    kv::doc::PrintVEXBAPDF(c, start);
}

void TFrm_Impressions::PrintVentiloPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintVentiloPDF(c, fanPageValues(), start);
}

void TFrm_Impressions::PrintAlimentationPDF(int start)
{
    auto c = ctx();
    const kv::doc::HeaterCount h = heaters();
    kv::doc::DocDm& dm = m_doc.dm();
    kv::doc::PrintAlimentationPDF(c, kv::doc::ReadAlimKW(dm, m_dm.S.ModeleHR, h.nbreKW), h, start, QStringLiteral(" :"));
}

void TFrm_Impressions::PrintProductionPDF(int start)
{
    auto c = ctx();
    const kv::doc::HeaterCount h = heaters();
    kv::doc::PrintProductionPDF(c, m_detail, kv::doc::ReadAlimKW(m_doc.dm(), m_dm.S.ModeleHR, h.nbreKW), h, start);
}

} // namespace pario
