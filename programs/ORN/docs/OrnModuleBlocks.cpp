/*
 * Draws the framed module blocks of the first page, one Print function per kind of module.
 * OrnModuleBlockHooks hands the page two functions: height, which tells how much room a block
 * needs before a page break is decided, and draw, which collects the settings and picks the record
 * of the block's price line. Each Print function places its texts relative to the block's start
 * through Family, whose end() moves the running position to where the next block begins. The
 * heights in BlockAdvance must therefore equal the advances passed to end(). Figures are mostly
 * printed as the text stored in the records.
 */
#include "OrnModuleBlocks.h"

#include <CatalogueText.h>
#include <ComposerDocuments.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <cmath>

namespace orn {

namespace {

using kv::eco::DocContext;
using kv::eco::DocPen;

// The family of the module blocks: the frame, a bold title, labels with " :", values
// right-aligned in their column, units; the advance at the end.
class Family {
public:
    // The start is kept in S and every y given to the methods below counts from it, so a block can
    // be laid out without knowing where it falls on the page. The frame runs from x 30 to x 450.
    Family(DocContext& c, int start, int frame) : p(c), S(start) {
        p.PosBloc() = S;
        p.font(8);
        p.frame(30, S, 450, S + frame);
    }
    void title(const QString& t, double x = 35, double y = 3) {
        p.font(8, true);
        p.text(x, S + y, t);
        p.font(8);
    }
    void label(double x, double y, const char* key) { p.text(x, S + y, kv::doc::WithColon(p.T(QString::fromLatin1(key)))); }
    // A label before a value right-aligned between x1 and x2, smaller where it would reach it.
    void text(double x, double y, const QString& t) { p.text(x, S + y, t); }
    void value(double x1, double x2, double y, const QString& t) { p.textRight(x1, x2, S + y, t); }
    // Call this last. It restores the plain font and sets both positions to the start of the next
    // block; the advance is 2 more than the frame height in these blocks, which leaves a gap
    // between frames.
    void end(int advance) {
        p.font(8);
        p.PosCourante() = p.PosBloc() = S + advance;
    }
    QString T(const char* key) { return p.T(QString::fromLatin1(key)); }
    DocPen p;
    const int S;
};

// Round(q / divisor), halves to even, of an integer airflow text; an empty one (a record never
// evaluated) prints nothing, any other text ends the job.
QString airflowText(const QString& m3h, double divisor) {
    if (m3h.trimmed().isEmpty()) return {};
    const int q = kv::doc::DocInt(m3h);
    // 1000 m³/h with the divisor 3.6 gives 277.8 and prints 278. A divisor of zero or less counts
    // as 1, so the figure is never divided by zero.
    return QString::number(static_cast<long long>(std::nearbyint(q / (divisor > 0 ? divisor : 1.0))));
}

QString unitOfAirflow(bool ls) { return ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"); }

} // namespace

void PrintZEKPDF(DocContext& ctx, const ModuleBlockValues& v, const kv::TZEK_fans& f, const QString& caption,
                 int start) {
    Family b(ctx, start, 76);
    DocPen& p = b.p;
    const int S = start;
    // The sound table: two rows of 10, and nine columns of 25 between x 215 and x 440, for the
    // eight bands and the unit.
    p.frame(215, S + 36, 440, S + 56);
    p.kit().line(p.X(215), p.Y(S + 46), p.X(440), p.Y(S + 46));
    for (int x = 240; x <= 440; x += 25) p.kit().line(p.X(x), p.Y(S + 36), p.X(x), p.Y(S + 56));
    b.title(caption.isEmpty() ? b.T("txt0378") : b.T("txt0378") + QStringLiteral(" ") + caption);
    // The voltage as the current was computed: single-phase only for a "230 V" supply.
    const QString voltage = f.TensionAlim == QLatin1String("230 V") ? QStringLiteral("230") : QStringLiteral("3 x 400");
    struct Row {
        const char* key;
        QString value, unit;
    };
    // The keys and values stay together here because the loop below sets each row's height from
    // its index: 12 for the first and 12 + 8 * 7 = 68 for the last, inside the frame of 76.
    const Row rows[] = {
        {"txt0110", airflowText(f.m3h_A, v.airflowDivisor), unitOfAirflow(v.debitLS)},
        {"txt0281", f.pdc_int, QStringLiteral("Pa")},
        {"txt0282", f.pa_A, QStringLiteral("Pa")},
        {"txt0283", f.padispo, QStringLiteral("Pa")},
        {"txt0214", f.rpmA, QStringLiteral("rpm")},
        {"txt0047", voltage, QStringLiteral("V")},
        {"txt0048", f.amp, QStringLiteral("A")},
        {"txt0007", f.watt_A, QStringLiteral("W")},
    };
    for (int i = 0; i < 8; ++i) {
        const int y = 12 + 8 * i;
        b.label(35, y, rows[i].key);
        b.value(125, 165, y, rows[i].value);
        b.text(170, y, rows[i].unit);
    }
    // The same two models as in HasTwinFans, written out again here. Both places have to agree, or
    // the block would print a fan count other than the one used in the calculation.
    const bool twin = v.model == QLatin1String("ORN M6") || v.model == QLatin1String("ORN M8");
    b.text(215, 12, b.T("txt0279") + QStringLiteral(" :  ") + (twin ? QStringLiteral("2 x ") : QString()) + f.nom +
                        QStringLiteral(" - (Codeid: ") + f.idmapping + QStringLiteral(")"));
    b.text(215, 20, b.T("txt0106") + QStringLiteral("  D") + f.calib_prot + QStringLiteral(" / AC3 / 10kA"));
    b.text(215, 28, b.T("txt0221") + QStringLiteral(" - (dB re.10E-12 W/m²)"));
    static const char* bands[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};
    // Right-aligned places for the column heads. Each span is 40 wide, more than the 25 of a
    // column, so neighbours overlap; the right edge is what puts a text in its column, as 229 does
    // in the first, from 215 to 240.
    static const double hz[9][2] = {{189, 229}, {218, 258}, {243, 283}, {268, 308}, {295, 335},
                                    {320, 360}, {345, 385}, {370, 410}, {391, 431}};
    for (int i = 0; i < 9; ++i) b.value(hz[i][0], hz[i][1], 38, QString::fromLatin1(bands[i]));
    // The order must follow the bands above, since the two rows are matched by index alone.
    const QString* levels[8] = {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000};
    static const double lw[8][2] = {{193, 233}, {220, 260}, {245, 285}, {269, 309},
                                    {295, 335}, {320, 360}, {345, 385}, {370, 410}};
    for (int i = 0; i < 8; ++i) {
        // A fan without sound figures prints "-".
        const QString t = levels[i]->isEmpty() ? QStringLiteral("-")
                                               : kv::floatToStrFixed(float(kv::doc::DocNum(*levels[i])), 3, 1);
        b.value(lw[i][0], lw[i][1], 48, t);
    }
    b.value(391, 431, 48, QStringLiteral("dBL"));
    b.text(215, 60, b.T("txt0284"));
    b.text(215, 68, b.T("txt0285") + QStringLiteral(" ") + v.testRoomInSentence);
    b.value(385, 425, 68, f.dbATot.isEmpty() ? QStringLiteral("-") : f.dbATot);
    b.value(400, 440, 68, QStringLiteral("dBA"));
    // The settings of the test room go in small print beside the sound pressure line; end() brings
    // the font back to 8.
    p.font(5);
    b.text(320, 70, QStringLiteral("(RF=") + v.R + QStringLiteral("/DF=") + v.Config + QStringLiteral("/ZF=") + v.Z +
                        QStringLiteral(")-(dB re. 20 µPa)"));
    b.end(78);
}

void PrintresistancePDF(DocContext& ctx, const kv::MyKW& r, int start) {
    Family b(ctx, start, 36);
    b.title(b.T("txt0334"));
    b.label(35, 12, "txt0170");
    b.label(35, 20, "txt0330");
    b.label(35, 28, "txt0331");
    b.label(180, 12, "txt0055");
    b.label(180, 20, "txt0175");
    b.label(180, 28, "txt0176");
    b.label(320, 12, "txt0332");
    b.label(320, 20, "txt0333");
    // KWTotal stands for the whole record: while it is empty these values are left out, and the
    // labels and units still print, so the block keeps its shape.
    if (!r.KWTotal.isEmpty()) {
        b.text(100, 12, r.KWTotal);
        b.text(100, 20, r.KWEtage);
        b.text(100, 28, r.KWAlim);
        b.value(240, 280, 12, r.KWDim);
        b.value(240, 280, 20, r.KWVitesse);
        b.value(240, 280, 28, r.KWPDC);
        b.value(380, 410, 12, r.KWTin);
        b.value(380, 410, 20, r.KWTout);
    }
    b.text(285, 12, QStringLiteral("mm"));
    b.text(285, 20, QStringLiteral("m/s"));
    b.text(285, 28, QStringLiteral("Pa"));
    b.text(410, 12, QStringLiteral("°C"));
    b.text(410, 20, QStringLiteral("°C"));
    b.text(420, 20, QStringLiteral("(") + r.KWUtil + QStringLiteral(" kW)"));
    b.end(38);
}

void PrintBatteriePDF(DocContext& ctx, const ModuleBlockValues& v, const kv::Mybatterie& c, int start) {
    Family b(ctx, start, 52);
    const QString& mode = c.NVapplication;
    const bool heating = mode == QLatin1String("HEATING"), cooling = mode == QLatin1String("COOLING");
    const bool condensing = mode == QLatin1String("CONDENSING"), evaporating = mode == QLatin1String("EVAPORATING");
    if (!heating && !cooling && !condensing && !evaporating) {
        // The advance is the same as for a full block, because the page has already reserved 54
        // before the mode is looked at.
        b.end(54); // not calculated: the frame alone
        return;
    }
    // The two flags cover the four modes: cooling sets both, heating only water, evaporating only
    // humid, and condensing neither. The rows below are chosen by these flags rather than by the
    // mode names.
    const bool humid = cooling || evaporating; // air humidity and sensible capacity
    const bool water = heating || cooling;
    b.title(heating ? b.T("txt0286") + QStringLiteral(" - NV")
            : cooling ? b.T("txt0292") + QStringLiteral(" - FR")
            : condensing ? b.T("txt0295") + QStringLiteral(" - NV")
                         : b.T("txt0328") + QStringLiteral(" - FR"));
    // One set of x positions for each of the three columns; the first argument of row() picks the
    // set.
    static const kv::doc::ColumnPlaces places[3] = {{35, 110, 150, 155}, {190, 240, 280, 285}, {330, 385, 425, 430}};
    QVector<kv::doc::ColumnRow> rows;
    // Rows are only collected here. Nothing is drawn until PrintLabelColumns gets them all, with
    // b.S as the start from which their y counts.
    auto row = [&](int col, int y, const char* key, const QString& value, const QString& unit) {
        rows.push_back({col, y, kv::doc::WithColon(b.T(key)), value, unit});
    };
    const QString slash = QStringLiteral(" / ");
    row(0, 12, "txt0287", c.NVmodele, {});
    row(0, 20, "txt0164", c.NVrangs, {});
    row(0, 28, "txt0165", c.NVcircuits, {});
    row(0, 36, "txt0170", c.NVPuissanceTotal, QStringLiteral("kW"));
    if (humid) row(0, 44, "txt0171", c.NVPuissanceSensible, QStringLiteral("kW"));
    // With humidity, temperature and humidity share one row, as in "27 / 50" under the unit "°C /
    // %"; otherwise the temperature stands alone under another label.
    if (humid) {
        row(1, 12, "txt0293", c.NVTAirIn + slash + c.NVHRIn, QStringLiteral("°C / %"));
        row(1, 20, "txt0294", c.NVTAirOut + slash + c.NVHROut, QStringLiteral("°C / %"));
    } else {
        row(1, 12, "txt0155", c.NVTAirIn, QStringLiteral("°C"));
        row(1, 20, "txt0288", c.NVTAirOut, QStringLiteral("°C"));
    }
    // NVAirDebit is divided like the fan's airflow, so both blocks show the same unit in one
    // document.
    row(1, 28, "txt0110", airflowText(c.NVAirDebit, v.airflowDivisor), unitOfAirflow(v.debitLS));
    row(1, 36, "txt0175", c.NVVitesseAir, QStringLiteral("m/s"));
    row(1, 44, "txt0289", c.NVPDCAir, QStringLiteral("Pa"));
    row(2, 4, "txt0319", c.NVRaccordement, {});
    // The lookup asks for an optional text, so the translation is wrapped in one; it is never
    // empty as an optional, even if the text itself is.
    row(2, 12, "txt0266", kv::FluidNameShown(c.NVfluide, [&b](const QString& k) { return std::optional<QString>(b.T(k.toLatin1().constData())); }), {});
    if (water) {
        row(2, 20, "txt0290", c.NVGlycol, QStringLiteral("%"));
        row(2, 28, "txt0291", c.NVEauTIn + slash + c.NVEauTOut, QStringLiteral("°C"));
        row(2, 36, "txt0178", c.NVEauDebit, QStringLiteral("l/h"));
        row(2, 44, "txt0377", c.NVPDCEau, QStringLiteral("kPa"));
    } else {
        row(2, 20, "txt0193", c.NVLiquideVolume, QStringLiteral("dm³"));
        // One field holds the temperature for both modes, so only the label changes.
        row(2, 28, condensing ? "txt0160" : "txt0159", c.NVEvapCondTemp, QStringLiteral("°C"));
        // The same two fields as in the water case, under other units: the stored text is printed
        // as it is, without conversion.
        row(2, 36, "txt0178", c.NVEauDebit, QStringLiteral("kg/h"));
        row(2, 44, "txt0176", c.NVPDCEau, QStringLiteral("kPa"));
    }
    kv::doc::PrintLabelColumns(b.p, b.S, rows, places);
    b.end(54);
}

void PrintfiltrePDF(DocContext& ctx, const kv::MyEU& r, int start) {
    Family b(ctx, start, 28);
    b.title(b.T("txt0296") + QStringLiteral(" - ") + r.ClasseEU);
    b.label(35, 12, "txt0262");
    b.label(190, 12, "txt0055");
    b.label(190, 20, "txt0090");
    // An empty class marks a record without a filter chosen: class, size and quantity are left
    // out. Speed and pressure drop are printed outside this test, as whatever text they hold.
    if (!r.ClasseEU.isEmpty()) {
        b.text(80, 12, r.ClasseEU + QStringLiteral(" (") + r.TypeEU + QStringLiteral(")"));
        b.text(250, 12, r.DimEU);
        b.text(250, 20, r.qteEU);
    }
    b.label(330, 12, "txt0175");
    b.label(330, 20, "txt0297");
    b.value(385, 425, 12, r.VitesseEU);
    b.value(385, 425, 20, r.PDCEU);
    b.text(430, 12, QStringLiteral("m/s"));
    b.text(430, 20, QStringLiteral("Pa"));
    b.end(30);
}

void PrintfiltreFCAPDF(DocContext& ctx, const kv::MyEU& r, const QString& supplyM3h, int start) {
    // Carbon of 2,1 kg a cell at 480 kg/m³, and the air's time through it.
    const float mass = float(kv::doc::DocNum(r.qteEU)) * 2.1f;
    // Sixteen cells weigh 16 * 2.1 = 33.6 kg and fill 33.6 / 480 = 0.07 m³. With 3600 m³/h of
    // supply air, which is 1 m³/s, the contact time printed below is 0.07 s.
    const float volume = mass / 480.0f;
    // This is the airflow in m³/h whatever unit the user has chosen, because the contact time
    // divides it by 3600.
    const float q = float(kv::doc::DocNum(supplyM3h));
    Family b(ctx, start, 28);
    b.title(b.T("txt0296") + QStringLiteral(" - FCA"));
    b.label(35, 12, "txt0262");
    b.label(190, 12, "txt0055");
    b.label(190, 20, "txt0090");
    if (!r.ClasseEU.isEmpty()) {
        b.text(80, 12, r.ClasseEU + QStringLiteral(" (") + r.TypeEU + QStringLiteral(")"));
        b.text(250, 12, r.DimEU);
        b.text(250, 20, r.qteEU + QStringLiteral(" (") + kv::floatToStrFixed(mass, 4, 1) + QStringLiteral(" kg - ") +
                            kv::floatToStrFixed(volume, 5, 3) + QStringLiteral(" m³)"));
    }
    b.label(330, 12, "txt0376");
    b.label(330, 20, "txt0297");
    // No supply airflow: no contact time.
    b.value(385, 425, 12, q > 0 ? kv::floatToStrFixed(volume / (q / 3600.0f), 6, 3) : QStringLiteral("-"));
    b.value(385, 425, 20, r.PDCEU);
    b.text(430, 12, QStringLiteral("s"));
    b.text(430, 20, QStringLiteral("Pa"));
    b.end(30);
}

void PrintGDPDF(DocContext& ctx, const kv::MyGD& r, int start) {
    Family b(ctx, start, 28);
    b.title(b.T("txt0340"));
    b.label(35, 12, "txt0338");
    b.label(35, 20, "txt0339");
    b.label(330, 12, "txt0175");
    b.label(330, 20, "txt0176");
    // Here the speed and the pressure drop depend on the size too, so an empty record prints only
    // labels and units.
    if (!r.GDDim.isEmpty()) {
        b.text(120, 12, r.GDDim + QStringLiteral(" mm"));
        b.text(120, 20, r.GDQty);
        b.value(385, 425, 12, r.GDVitesse);
        b.value(385, 425, 20, r.GDPDC);
    }
    b.text(430, 12, QStringLiteral("m/s"));
    b.text(430, 20, QStringLiteral("Pa"));
    b.end(30);
}

void PrintclapetPDF(DocContext& ctx, const kv::MyCT& r, int start, const QString& titleKey) {
    Family b(ctx, start, 28);
    // The key arrives as a QString because the dampers and the MK2 box share this function under
    // different titles; Family's own T takes a literal.
    b.title(b.p.T(titleKey));
    b.label(35, 12, "txt0274");
    b.label(35, 20, "txt0275");
    // The inner size decides for both sizes; speed and pressure drop are printed in either case.
    if (!r.DimIntCT.isEmpty()) {
        b.text(120, 12, r.DimExtCT);
        b.text(120, 20, r.DimIntCT);
    }
    b.label(330, 12, "txt0175");
    b.label(330, 20, "txt0299");
    b.value(385, 425, 12, r.VitesseCT);
    b.value(385, 425, 20, r.PDCCT);
    b.text(430, 12, QStringLiteral("m/s"));
    b.text(430, 20, QStringLiteral("Pa"));
    b.end(30);
}

void PrintMK3PDF(DocContext& ctx, const kv::MyCT& r1, const kv::MyCT& r2, int start) {
    Family b(ctx, start, 28);
    b.title(b.T("txt0362"));
    b.label(35, 20, "txt0275");
    b.label(35, 12, "txt0274");
    // The sizes come from the first record alone, as one box has one pair of sizes; the second
    // record adds only its speed and pressure drop.
    if (!r1.DimIntCT.isEmpty()) {
        b.text(120, 12, r1.DimExtCT);
        b.text(120, 20, r1.DimIntCT);
    }
    b.label(300, 12, "txt0175");
    b.label(300, 20, "txt0299");
    // The two captions stand in the title row above the columns they name, the first record on the
    // left and the second on the right. The font is set back before the figures, which would
    // otherwise take on the caption style.
    b.p.font(8, false, true);
    b.value(355, 395, 3, b.T("txt0358"));
    b.value(385, 425, 3, b.T("txt0359"));
    b.p.font(8);
    b.value(355, 395, 12, r1.VitesseCT);
    b.value(355, 395, 20, r1.PDCCT);
    b.value(385, 425, 12, r2.VitesseCT);
    b.value(385, 425, 20, r2.PDCCT);
    b.text(430, 12, QStringLiteral("m/s"));
    b.text(430, 20, QStringLiteral("Pa"));
    b.end(30);
}

namespace {
// Items side by side from x 35, 180 apart, no wrapping.
void oneLine(DocContext& ctx, int start, int frame, int advance, int y, const QStringList& items) {
    Family b(ctx, start, frame);
    b.p.font(8, true);
    // The first three items start at x 35, 215 and 395, inside the frame that ends at 450.
    for (int i = 0; i < items.size(); ++i) b.text(35 + 180 * i, y, items[i]);
    b.end(advance);
}
} // namespace

void PrintERSRPDF(DocContext& ctx, const kv::ComposerState& s, int start) {
    // This pen only translates the texts; the drawing is done by the Family inside oneLine. The
    // other one-line blocks work the same way.
    DocPen p(ctx);
    QStringList items;
    for (int k = 1; k <= std::min(s.NbModules, kv::kMaxModules); ++k) {
        const QString& c = s.Modules[size_t(k)].conseil;
        // The tests are independent, so a module whose advice holds both codes gives two items.
        // The advice is printed in full after the text.
        if (c.contains(QLatin1String("ER"))) items << p.T(QStringLiteral("txt0347")) + QStringLiteral(" - ") + c;
        if (c.contains(QLatin1String("SR"))) items << p.T(QStringLiteral("txt0348")) + QStringLiteral(" - ") + c;
    }
    oneLine(ctx, start, 10, 12, 1, items);
}

void PrintGAGRPDF(DocContext& ctx, const kv::ComposerState& s, int start) {
    DocPen p(ctx);
    QStringList items;
    for (int j = 1; j <= std::min(s.NbLignes, kv::kMaxLignes); ++j) {
        const QString& l = s.Lignes[size_t(j)].libelle;
        // Each matching line adds its own item, so two lines with "GA" give the same text twice.
        if (l.contains(QLatin1String("GA"))) items << p.T(QStringLiteral("txt0349")) + QStringLiteral(" - GA");
        if (l.contains(QLatin1String("GR"))) items << p.T(QStringLiteral("txt0350")) + QStringLiteral(" - GR");
    }
    // This block is 2 higher than the other one-line blocks, and BlockAdvance returns 14 for it to
    // match.
    oneLine(ctx, start, 12, 14, 2, items);
}

void PrintAUVKPDF(DocContext& ctx, const kv::ComposerState& s, int start) {
    DocPen p(ctx);
    QStringList items;
    for (int j = 1; j <= std::min(s.NbLignes, kv::kMaxLignes); ++j) {
        const QString& l = s.Lignes[size_t(j)].libelle;
        if (l.contains(QLatin1String("AU"))) items << p.T(QStringLiteral("txt0351")) + QStringLiteral(" - AU");
        if (l.contains(QLatin1String("VK"))) items << p.T(QStringLiteral("txt0352")) + QStringLiteral(" - VK");
    }
    oneLine(ctx, start, 10, 12, 1, items);
}

void PrintVEXBAPDF(DocContext& ctx, bool roof, bool base, int start) {
    DocPen p(ctx);
    QStringList items;
    // With both options the roof comes first and the base beside it; with one, that one takes the
    // first place.
    if (roof) items << p.T(QStringLiteral("txt0353")) + QStringLiteral(" - VEX");
    if (base) items << p.T(QStringLiteral("txt0364")) + QStringLiteral(" - KOIL");
    oneLine(ctx, start, 10, 12, 1, items);
}

void PrintMSPDF(DocContext& ctx, const ModuleBlockValues& v, const kv::ComposerState& s, int start) {
    Family b(ctx, start, 76);
    DocPen& p = b.p;
    p.font(8, true);
    b.text(35, 4, b.T("txt0300"));
    p.font(7);
    // x1 and x2 bound the picture. The others place the texts around it: x for the length, right
    // edge for the height, then right edge and y for the "22" and "30" marks.
    struct Pos {
        double x1, x2, dimLx, dimHr, r22, y22, r30, y30;
    };
    // The two layouts for the first place differ only in the y of the two marks, which sit
    // elsewhere on each picture: "22" is at 30 with picture B and at 48 with the other.
    static const Pos firstB{50, 142, 73, 52, 92, 30, 110, 54};
    static const Pos firstA{50, 142, 73, 52, 92, 48, 110, 30};
    static const Pos second{195, 287, 218, 197, 237, 48, 255, 30};
    static const Pos third{335, 427, 358, 337, 377, 48, 395, 30};
    auto boxRight = [&](double right, double y, const QString& t) {
        // The right edge is converted first and the 80 taken off afterwards, so the box width is
        // in the kit's units and not the page's. Only the right edge matters for where the text
        // ends.
        const int r = p.X(right);
        p.kit().textRect(r - 80, p.Y(start + y), r, p.Y(start + y + 1), t, kv::HAlign::Right, kv::VAlign::Top);
    };
    const QVector<kv::composer::MsSchema> ms = kv::composer::MsSchemas(s);
    for (int i = 0; i < ms.size(); ++i) {
        const Pos& q = i == 0 ? (ms[i].pictureB ? firstB : firstA) : (i == 1 ? second : third);
        // The schema gives the price line to read, so the place on the page and the index of the
        // record are separate numbers.
        const kv::MyMS& m = s.SectionsMS[size_t(ms[i].line)];
        // The picture takes page positions, so start is added by hand here, whereas the Family
        // methods add it themselves. Each picture is 92 wide and 55 high.
        p.picture(ms[i].pictureB ? v.msbPicture : v.msPicture, q.x1, start + 18, q.x2, start + 73, false);
        b.text(q.dimLx, 14, m.DimL);
        boxRight(q.dimHr, 42, m.DimH);
        boxRight(q.r22, q.y22, QStringLiteral("22"));
        boxRight(q.r30, q.y30, QStringLiteral("30"));
    }
    b.end(78);
}

int BlockAdvance(const ModuleBlock& b) {
    // Each figure repeats the advance the matching Print function gives to end(). If a block
    // grows, both must change, or the page break is decided on the wrong height and the block may
    // run into the lines at the foot.
    switch (b.kind) {
    case BlockKind::Fan: return 78;
    case BlockKind::Heater: return 38;
    case BlockKind::Coil: return 54;
    case BlockKind::Filter:
    case BlockKind::FilterFCA:
    case BlockKind::Silencer:
    case BlockKind::Damper:
    case BlockKind::MK2:
    case BlockKind::MK3: return 30;
    case BlockKind::GAGR: return 14;
    case BlockKind::ERSR:
    case BlockKind::AUVK:
    case BlockKind::VEXBA: return 12;
    case BlockKind::MS: return 78;
    // Zero because firstPage reserves the room for this kind itself, from the number of its
    // description lines.
    case BlockKind::HeaterControl: return 0;
    }
    return 0;
}

ModuleBlockHooks OrnModuleBlockHooks(kv::TDM1& dm) {
    ModuleBlockHooks h;
    h.height = [](const kv::ComposerState&, const ModuleBlock& b) { return BlockAdvance(b); };
    // The data module is captured by reference, so the hooks must not be used after it is gone.
    h.draw = [&dm](DocContext& c, kv::ComposerState& s, const ModuleBlock& b, const kv::TZEK_fans* fan,
                   const QString& caption, int start) {
        ModuleBlockValues v;
        v.model = dm.S.ModeleHR;
        // The setting is read again for each block, and defaults to m³/h when it is absent.
        v.debitLS = dm.settings().readBool(QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), false);
        // One l/s is 3.6 m³/h. The divisor and the printed unit both follow from debitLS, so
        // figure and unit cannot disagree.
        v.airflowDivisor = v.debitLS ? 3.6 : 1.0;
        const QString room = dm.profile().title + QStringLiteral("\\SoundTestRoom");
        // Only the fan block prints the test room, so the other kinds skip these reads.
        if (b.kind == BlockKind::Fan) {
            v.testRoom = dm.TextSoundTestRoom();
            v.testRoomInSentence = dm.TextSoundTestRoomInSentence();
            v.R = dm.settings().readString(room, QStringLiteral("R"), QString());
            v.Config = dm.settings().readString(room, QStringLiteral("Config"), QString());
            v.Z = dm.settings().readString(room, QStringLiteral("Z"), QString());
        }
        // The line is 0 for the blocks drawn once, and their cases below do not use it as an
        // index; they go through the whole state instead.
        const int j = b.line;
        switch (b.kind) {
        case BlockKind::Fan:
            // The caller chooses between the supply and extract records; without one, nothing is
            // drawn and the position does not move.
            if (fan) PrintZEKPDF(c, v, *fan, caption, start);
            break;
        case BlockKind::Heater: PrintresistancePDF(c, s.Resistances[size_t(j)], start); break;
        case BlockKind::Coil: PrintBatteriePDF(c, v, s.Batteries[size_t(j)], start); break;
        case BlockKind::Filter: PrintfiltrePDF(c, s.Filtres[size_t(j)], start); break;
        // Both filter kinds read the same record; the carbon filter also needs the supply airflow
        // for its contact time.
        case BlockKind::FilterFCA: PrintfiltreFCAPDF(c, s.Filtres[size_t(j)], s.DebitPulsion, start); break;
        case BlockKind::Silencer: PrintGDPDF(c, s.SilencieuxGD[size_t(j)], start); break;
        case BlockKind::Damper: PrintclapetPDF(c, s.Clapets[size_t(j)], start); break;
        case BlockKind::MK2: PrintclapetPDF(c, s.ClapetsMK2[size_t(j)], start, QStringLiteral("txt0361")); break;
        // The first record comes from the array the dampers also use, and the second from one kept
        // for this box, both under the same line.
        case BlockKind::MK3: PrintMK3PDF(c, s.Clapets[size_t(j)], s.ClapetsMK3[size_t(j)], start); break;
        case BlockKind::ERSR: PrintERSRPDF(c, s, start); break;
        case BlockKind::GAGR: PrintGAGRPDF(c, s, start); break;
        case BlockKind::AUVK: PrintAUVKPDF(c, s, start); break;
        case BlockKind::VEXBA: PrintVEXBAPDF(c, s.Toiture, s.Socle, start); break;
        case BlockKind::MS: {
            // The pictures are looked up only for this kind, in the drawings folder below the
            // program's own.
            QString folder = dm.programFolder() + QStringLiteral("Drawings/");
            v.msPicture = folder + QStringLiteral("ms.wmf");
            v.msbPicture = folder + QStringLiteral("msb.wmf");
            PrintMSPDF(c, v, s, start);
            break;
        }
        case BlockKind::HeaterControl: break;
        }
    };
    return h;
}

} // namespace orn
