/*
 * Supplies the shared plate document with this range's answers and draws the fire-bypass page. The
 * overrides translate one fixed copy of the choices, zdv, into flags, drawing numbers and heater
 * data, partly through the functions of ZdvRules, while the model, brand and airflow unit are read
 * from the session as the document is drawn. The fire-bypass methods run in order, header,
 * description, drawing, and hand the print position on through Ligne and PosY. The page count is
 * worked out from the same layout figures, so the two must change together.
 */
#include "ZdvImpressions.h"

#include "VentraZdvProfile.h"

#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <algorithm>

namespace ventrazdv {

namespace {
// The fire-bypass drawings: 508 x 593 pixels, 1.38 pixels a layout unit.
constexpr double kFireBypassWidth = 508, kFireBypassHeight = 593, kFireBypassScale = 1.38;
// 440 units of frame and 4 of gap below it.
constexpr int kFireBypassBlock = 444; // the drawing's block, layout units
} // namespace

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, kv::CatalogueDocInputs in, const ZdvChoices& choices)
    : kv::PlateCatalogueImpressions(dm, std::move(in)), zdv(choices) {
    // The circular connections' diameter: the size's "ERtl" component.
    m_circularDiameter = QStringLiteral("NA");
    // A failed query ends like an empty result: the diameter stays "NA" and the document is still
    // printed.
    try {
        const auto r = dm.KalvorGroupSession.select(
            kv::TDM1::SharedDatabase,
            QStringLiteral("SELECT dia FROM singularites WHERE PGM=:p AND groupe=:m AND sing=:s"),
            {{QStringLiteral("p"), m_cat.profile().productKey}, {QStringLiteral("m"), dm.S.ModeleHR},
             {QStringLiteral("s"), QStringLiteral("ERtl")}});
        if (!r.rows.empty()) m_circularDiameter = r.rows[0][0].toString();
    } catch (const std::exception&) {
    }
}

bool TFrm_Impressions::PrintOffreVTDVPDF(const QString& choix, int nochoix, bool PEB, bool /*LOT6*/,
                                         bool /*GRAPHLOT6*/) {
    return PrintOffrePlatePDF(choix, nochoix, PEB);
}

kv::PlateDocChoices TFrm_Impressions::plateChoices() const {
    const ZdvChoices& z = zdv;
    auto any = [&](std::initializer_list<int> items) {
        return std::any_of(z.connection.begin(), z.connection.end(),
                           [&](int i) { return std::find(items.begin(), items.end(), i) != items.end(); });
    };
    kv::PlateDocChoices p;
    p.fan = z.fan;
    p.antifreeze = z.antifreeze;
    p.climate = z.climate;
    p.postHeating = z.postHeating;
    p.prefilter = z.prefilter;
    // Items 2, 3 and 6 are the ones withDamper in ZdvRules.cpp gives a servo offset, so both lists
    // must stay the same.
    p.damper = any({2, 3, 6});
    const SizeRow* s = sizeOf(m_dm.S.ModeleHR);
    p.circular = s && s->small;
    p.slipClamps = z.duct == 1 && any({0, 1, 2, 3});
    p.sleeve = any({1, 3});
    p.kitMontage = z.kitMontage;
    p.insulation = z.insulation == 1;
    p.outdoor = z.mounting == 1;
    p.coilSection = z.coilSection;
    p.circularDiameter = m_circularDiameter;
    return p;
}

int TFrm_Impressions::NbreKW() const { return heaterCount(zdv.antifreeze, zdv.postHeating); }
QString TFrm_Impressions::TensionKW() const { return heaterVoltage(zdv.antifreeze, zdv.postHeating); }

kv::doc::HeaterCount TFrm_Impressions::heaters() const {
    kv::doc::HeaterCount h;
    h.nbreKW = NbreKW();
    // These tests mirror the ones behind heaterCount, so flags and count agree: antifreeze 1 with
    // post-heating 3 gives a count of 2 and both flags true.
    h.kwin = zdv.antifreeze == 1 || zdv.antifreeze == 2;
    h.kwout = zdv.postHeating == 2 || zdv.postHeating == 3;
    if (m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO")) {
        h.inCode = QStringLiteral("EV");
        h.outCode = QStringLiteral("EN");
    }
    return h;
}

TFrm_Impressions::SchemaNumbers TFrm_Impressions::schemaNumbers() const {
    const int base = sizeBase(m_dm.S.ModeleHR);
    SchemaNumbers n;
    // A group without a valid item yields -1 here, as does the roof of a unit that is not mounted
    // outdoors; for base 3000 the outdoor roof is 3999, the same number as outdoorKey.
    n.left1 = connectionNumber(zdv, kPAV, base);
    n.left2 = connectionNumber(zdv, kAAF, base);
    n.body = schemaBodyNumber(zdv, base);
    n.roof = zdv.mounting == 1 ? base + 999 : -1;
    n.right1 = connectionNumber(zdv, kAAV, base);
    n.right2 = connectionNumber(zdv, kPAF, base);
    return n;
}

QString TFrm_Impressions::bodyLengthText(double mm) const { return unitLengthCaption(m_dm.S.ModeleHR, mm); }

kv::SideViewLayers TFrm_Impressions::documentSideView(const QString& gd) const {
    return zdvSideView(zdv, m_dm.S.ModeleHR, gd);
}

// ---------------------------------------------------------------------------------------
// Fire bypass

void TFrm_Impressions::PrintOwnPages(const QString& choix, int nochoix) {
    if (!zdv.fireBypass) return;
    // This page is opened directly, so the page number and the start position are set here before
    // the header is printed.
    kit().newPage();
    NoPage += 1;
    Ligne = PosY = 10;
    PrintEntetePDF(choix, Ligne);
    PrintFireBypassDetailPDF(Ligne);
    // The drawing (444 units) on the next page when a long description leaves it no room.
    if (Ligne + kFireBypassBlock >= kv::doc::kLigneMax) NouvellePagePDF(choix, nochoix);
    PrintSchemaFireBypassPDF(Ligne);
    PrintAddressLine();
}

// Foretells the page break of PrintOwnPages without drawing, for ownPageCount. It must use the
// same texts, the same wrapping width and the same layout function, or the announced page count
// would differ from the printed one. With 20 and 10 lines the layout ends at 384, and 384 + 444 =
// 828 is held against kLigneMax.
bool TFrm_Impressions::fireBypassSchemaOnNextPage() {
    const bool za = inputs.fanType == QLatin1String("ZA");
    const int n1 = int(m_doc.DescriptionLines(QStringLiteral("FIREBYPASS1")).size());
    const int n2 = za ? 0 : int(m_doc.DescriptionLines(QStringLiteral("FIREBYPASS2"), 650.0 / 695.0).size());
    return fireBypassLayout(100, n1, n2, za).next + kFireBypassBlock >= kv::doc::kLigneMax; // the header ends at 100
}

void TFrm_Impressions::PrintFireBypassDetailPDF(int start) {
    const int Y = start;
    const bool za = inputs.fanType == QLatin1String("ZA");
    const QStringList first = m_doc.DescriptionLines(QStringLiteral("FIREBYPASS1"));
    // The second text wraps in a memo of 650 pixels instead of 695.
    const QStringList second = za ? QStringList() : m_doc.DescriptionLines(QStringLiteral("FIREBYPASS2"), 650.0 / 695.0);
    const int n1 = int(first.size()), n2 = int(second.size());
    const FireBypassLayout l = fireBypassLayout(Y, n1, n2, za);
    auto c = ctx();
    kv::doc::DocPen p(c);
    p.frame(30, Y, 450, l.frameBottom);
    p.bold(true);
    p.text(35, Y + 3, T(QStringLiteral("txt0822")));
    p.bold(false);
    // Lines are counted from 1, which leaves the first row to the title: text starts at Y + 12
    // and, after 5 lines, the second text goes on at Y + 52.
    for (int i = 1; i <= n1; ++i) p.text(35, Y + 4 + 8 * i, first[i - 1]);
    if (!za) {
        p.bold(true);
        for (int j = 1; j <= n2; ++j) p.text(35, Y + 4 + 8 * (n1 + j), second[j - 1]);
        p.bold(false);
    }
    PosY = Y + 8 * (n1 + n2 + 1);
    if (!za) {
        // One flag picks both the unit and the conversion, so the figure and its unit cannot
        // disagree.
        const bool ls = m_dm.S.DebitLS;
        const QString unit = ls ? QStringLiteral("l/s") : QStringLiteral("m³/h");
        p.text(35, l.nominalLine, kv::doc::WithColon(T(QStringLiteral("txt0732"))));
        p.bold(true);
        p.text(35, l.maximumLine, kv::doc::WithColon(T(QStringLiteral("txt0823"))));
        p.bold(false);
        const FireBypassRow row = fireBypassRow(m_dm, m_dm.S.ModeleHR, inputs.fanType);
        p.textBox(165, l.nominalLine, 205, l.nominalLine + 1, fireBypassAirflow(row.debitNom, ls), kv::HAlign::Right,
                  kv::VAlign::Top);
        p.text(215, l.nominalLine, unit);
        p.bold(true);
        p.textBox(165, l.maximumLine, 205, l.maximumLine + 1, fireBypassAirflow(row.debitMax, ls), kv::HAlign::Right,
                  kv::VAlign::Top);
        p.text(215, l.maximumLine, unit);
        p.bold(false);
    }
    // The end comes from the layout, not from the last text drawn, because
    // fireBypassSchemaOnNextPage relies on the same value.
    Ligne = PosY = l.next;
}

void TFrm_Impressions::PrintSchemaFireBypassPDF(int start) {
    const int Y = start;
    auto c = ctx();
    kv::doc::DocPen p(c);
    p.frame(30, Y, 450, Y + 440);
    const bool right = zdv.hand == 0;
    const double X = right ? 50 : 60;
    const QString file = m_doc.DrawingFile(right ? QStringLiteral("ImageFireBypass0.wmf") : QStringLiteral("ImageFireBypass1.wmf"));
    // At this scale the picture is about 368 by 430 units, so it ends near Y + 435, inside the
    // 440-unit frame.
    p.picture(file, X, Y + 5, kFireBypassWidth / kFireBypassScale + X, kFireBypassHeight / kFireBypassScale + Y + 5, false);
    p.textBox(220, Y + 70, 330, Y + 78, T(QStringLiteral("txt0829")), kv::HAlign::Left, kv::VAlign::Top);
    p.textBox(220, Y + 230, 330, Y + 238, T(QStringLiteral("txt0828")), kv::HAlign::Left, kv::VAlign::Top);
    p.font(8);
    const FireBypassRow row = fireBypassRow(m_dm, m_dm.S.ModeleHR, inputs.fanType);
    // The four dimensions are lettered A to D in the order of row.cotes, one every 8 units.
    for (int k = 0; k < 4; ++k)
        p.textBox(390, Y + 12 + 8 * k, 445, Y + 13 + 8 * k,
                  QString(QChar(u'A' + k)) + QStringLiteral(" = ") + row.cotes[size_t(k)] + QStringLiteral(" mm"),
                  kv::HAlign::Left, kv::VAlign::Top);
    p.font(6);
    const std::array<QString, 4> s = fireBypassStreams(zdv.hand);
    p.textBox(20, Y + 112, 85, Y + 113, T(s[0]), kv::HAlign::Right, kv::VAlign::Top);
    p.textBox(20, Y + 162, 85, Y + 163, T(s[1]), kv::HAlign::Right, kv::VAlign::Top);
    p.textBox(390, Y + 112, 455, Y + 113, T(s[2]), kv::HAlign::Left, kv::VAlign::Top);
    p.textBox(390, Y + 162, 455, Y + 163, T(s[3]), kv::HAlign::Left, kv::VAlign::Top);
    p.font(8);
    Ligne = PosY = Y + kFireBypassBlock;
}

} // namespace ventrazdv
