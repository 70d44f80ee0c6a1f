// Heater, IRS, energy-performance certificate and sound detail blocks.

#include "DocBlocks.h"

#include <KvNumber.h>

#include <cmath>

namespace kv::doc {

// ---------------------------------------------------------------------------------------
// Electric heaters

void PrintKWPDF(DocContext& ctx, const MySING& MonKW, const QString& descriptionKey, int start)
{
    // The negated test also skips a NaN, together with zero and negative values. Nothing has been
    // drawn yet, so both positions stay as they were.
    if (!(MonKW.PDC > 0)) return;
    DocPen p(ctx);
    const QStringList lines = p.description(descriptionKey);
    const int n = int(lines.size());
    // The texts hang on PosCourante while the frame's upper edge uses start, so the caller has to
    // pass the current position as start.
    const int top = p.PosCourante();
    // B is where the description ends. Two lines give B = top + 24: the lines stand at top + 12
    // and top + 20, the values at top + 36 and top + 44, and the next block starts at top + 58.
    p.PosBloc() = top + 8 * n + 8;
    const int B = p.PosBloc();
    p.frame(30, start, 450, B + 30);
    QString title;
    // Any other value of sing leaves the title empty, but the rest of the block still prints.
    if (MonKW.sing == QLatin1String("KWin"))
        title = p.T(QStringLiteral("txt0534")) + QStringLiteral(" (") + p.T(QStringLiteral("txt0532")) + QStringLiteral(") - KWin");
    else if (MonKW.sing == QLatin1String("KWout"))
        title = p.T(QStringLiteral("txt0533")) + QStringLiteral(" (") + p.T(QStringLiteral("txt0532")) + QStringLiteral(") - KWout");
    p.font(8, true);
    p.text(35, top + 3, title);
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, top + 8 * i + 4, lines[i - 1]);
    p.text(35, B + 12, WithColon(p.T(QStringLiteral("txt0536"))));
    p.text(110, B + 12, MonKW.txt1);
    p.text(180, B + 12, WithColon(p.T(QStringLiteral("txt0175"))));
    p.textRight(220, 260, B + 12, FixedOrDash(MonKW.Vitesse, 5, 2));
    p.text(265, B + 12, QStringLiteral("m/s"));
    p.text(300, B + 12, WithColon(p.T(QStringLiteral("txt0472"))));
    p.textRight(365, 405, B + 12, FixedOrDash(MonKW.Tin, 5, 1));
    p.text(410, B + 12, QStringLiteral("\u00B0C"));
    p.text(35, B + 20, WithColon(p.T(QStringLiteral("txt0331"))));
    p.text(110, B + 20, MonKW.txt2);
    p.text(180, B + 20, WithColon(p.T(QStringLiteral("txt0176"))));
    p.textRight(220, 260, B + 20, FixedOrDash(MonKW.PDC, 4, 0));
    p.text(265, B + 20, QStringLiteral("Pa"));
    p.text(300, B + 20, WithColon(p.T(QStringLiteral("txt0473"))));
    p.textRight(365, 405, B + 20, FixedOrDash(MonKW.Tout, 5, 1));
    p.text(410, B + 20, QStringLiteral("\u00B0C  (") + FixedOrDash(MonKW.kw, 5, 1) + QStringLiteral(" kW)"));
    p.PosCourante() = p.PosBloc() = B + 34;
}

// ---------------------------------------------------------------------------------------
// IRS

QVector<IrsRow> ReadIrsRows(DocDm& dm, const QString& modele)
{
    QVector<IrsRow> out;
    auto& q = dm.QuerySing1();
    // The query object is shared through the data module and may still hold an earlier result, so
    // it is closed before the parameters change.
    q.close();
    q.setParam(QStringLiteral("modele"), modele);
    q.setParam(QStringLiteral("obstacle"), QStringLiteral("IRS"));
    try {
        q.open();
    } catch (const kv::db::DbError& e) {
        // The caller gets an empty list, the same as for a model without IRS rows; only the count
        // in DocDm tells the two apart.
        dm.queryFailed(e);
        return out;
    }
    // Copied before the query is closed, because the loop below runs after close().
    const kv::db::Rows r = q.rows();
    q.close();
    for (size_t i = 0; i < r.rows.size(); ++i)
        out.push_back({r.value(i, QStringLiteral("IDSING")).toString(), r.value(i, QStringLiteral("COTEA")).toString(),
                       r.value(i, QStringLiteral("COTEB")).toString(), r.value(i, QStringLiteral("COTEC")).toString(),
                       r.value(i, QStringLiteral("COTED")).toString()});
    return out;
}

bool CheckIRSinOption(const QVector<IrsRow>& rows, const QVector<MyAccessories>& base, const QVector<MyAccessories>& option)
{
    // Needed before rows.first(), which must not be called on an empty list.
    if (rows.isEmpty()) return false;
    for (const auto* list : {&base, &option})
        for (const MyAccessories& a : *list)
            if (a.id == rows.first().id) return true;
    return false;
}

void PrintDetailIRS(DocContext& ctx, const QVector<IrsRow>& rows, const QVector<MyAccessories>& base,
                    const QVector<MyAccessories>& option, const QString& irsPicture, int start)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.frame(30, S, 450, S + 106);
    p.font(8, true);
    p.text(35, S + 4, p.T(QStringLiteral("txt0055")) + QStringLiteral(" - IRS"));
    p.font(8);
    p.picture(irsPicture, 50, S + 18, 188, S + 101, false);
    p.font(8, false, true);
    const char* heads[5] = {"IDcode", "A", "B", "C", "D"};
    for (int k = 0; k < 5; ++k) p.textCenter(200 + 40 * k, 240 + 40 * k, S + 12, QString::fromLatin1(heads[k]));
    p.font(8);
    // Counts printed lines, not rows. A row with no matching accessory takes no line, and an id
    // found in both lists takes two; the third line printed stands at S + 38.
    int j = 0;
    for (const IrsRow& r : rows) {
        const QString vals[5] = {r.id, r.a, r.b, r.c, r.d};
        for (const auto* list : {&base, &option})
            for (const MyAccessories& a : *list) {
                if (a.id != r.id) continue;
                const int y = S + 22 + 8 * j;
                for (int k = 0; k < 5; ++k) p.textCenter(200 + 40 * k, 240 + 40 * k, y, vals[k]);
                ++j;
            }
    }
    p.PosCourante() = p.PosBloc() = S + 110;
}

// ---------------------------------------------------------------------------------------
// Energy-performance certificate

QString BoolToTranslatedStr(DocContext& ctx, bool value)
{
    // The pen exists only to reach the translation and draws nothing.
    return DocPen(ctx).T(value ? QStringLiteral("txt0086") : QStringLiteral("txt0087"));
}

QString BoolToCourant(bool value, int idLangue)
{
    // The words are built in, not looked up by key. True means direct current, and a language id
    // other than 2 or 3 gets the DC/AC pair.
    if (idLangue == 2) return value ? QStringLiteral("Continu") : QStringLiteral("Alternatif");
    if (idLangue == 3) return value ? QStringLiteral("Gelijkstroom") : QStringLiteral("Wisselstroom");
    return value ? QStringLiteral("DC") : QStringLiteral("AC");
}

namespace {
// No column of CertifPEB can have this name: the mark of a failed query.
const QString kPebQueryFailed = QStringLiteral("\x01QUERY FAILED");
} // namespace

// The mark travels inside the row itself, so a caller can tell a failed query from an empty map,
// which means that no record was found.
bool PebQueryFailed(const QVariantMap& row) { return row.contains(kPebQueryFailed); }

QVariantMap ReadCertifPEB(DocDm& dm, const QString& keyColumn, const QString& key)
{
    QVariantMap row;
    try {
        auto& q = dm.QryCertif1();
        q.close();
        // The key column is the program's (CODEID or TYPEHR), never user input.
        q.setSql(QStringLiteral("SELECT * FROM CertifPEB WHERE ") + keyColumn + QStringLiteral("=:key"));
        q.setParam(QStringLiteral("key"), key);
        q.open();
        // Only the first record is read. The column names are stored in upper case, and
        // PrintCertificatPEBPDF looks them up the same way, so the spelling in the database does
        // not matter.
        if (!q.eof())
            for (const QString& c : q.rows().columns) row.insert(c.toUpper(), q.value(c));
        q.close();
    } catch (const kv::db::DbError& e) {
        // An error can come after some columns were stored; clearing leaves the mark as the only
        // entry.
        row.clear();
        row.insert(kPebQueryFailed, true);
        dm.queryFailed(e);
    }
    return row;
}

namespace {
// Accepts 1 or "true" in any case, which covers numbers, booleans and texts. Everything else is
// false, including a null or missing column, whose text is empty.
bool boolOf(const QVariant& v)
{
    const QString s = v.toString().trimmed();
    return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
} // namespace

void PrintCertificatPEBPDF(DocContext& ctx, const PebValues& v, int start)
{
    DocPen p(ctx);
    if (PebQueryFailed(v.row))
        return; // no certificate rather than one that reads "No" throughout
    PdfKit& kit = p.kit();
    // A column missing from the row gives an empty text here and false in flag, so a certificate
    // can print with gaps instead of failing.
    auto col = [&](const char* name) { return v.row.value(QString::fromLatin1(name).toUpper()).toString(); };
    auto flag = [&](const char* name) { return boolOf(v.row.value(QString::fromLatin1(name).toUpper())); };
    auto box = [&](double x1, double y1, double x2, double y2, const QString& s, HAlign h, VAlign va) {
        kit.textRect(p.X(x1), p.Y(y1), p.X(x2), p.Y(y2), s, h, va);
    };
    auto cellRect = [&](double x1, double y1, double x2, double y2) {
        // Each side is drawn in by 3 device units, which leaves a gap of 6 between neighbouring
        // cells.
        kit.rectangle(p.X(x1) + 3, p.Y(y1) + 3, p.X(x2) - 3, p.Y(y2) - 3);
    };

    // P is the running top of the current part and moves down in fixed steps. Counted from start,
    // the title is at 60, the nine lines at 130, the results heading at 330, the airflow table at
    // 350 and the footnotes at 460.
    double P = start;
    p.picture(v.logoFile, 50, P + 11, 182, P + 40, true);
    p.font(8);
    for (int i = 0; i < 4; ++i) p.textRightClipped(250, 430, P + 12 + 8 * i, v.address[i]);

    P += 60;
    p.font(18, true);
    kit.setBrush(kitcolor::white, true);
    cellRect(50, P, 430, P + 20);
    {
        // A long designation is set smaller so that the title stays inside its cell.
        const QString title = p.T(QStringLiteral("txt0673")) + QStringLiteral(" ") + v.unitDescription;
        // Must begin at the size set by p.font above. It shrinks one point at a time and stops at
        // 8, so a still longer title is printed at 8 as it is.
        double size = 18;
        while (size > 8 && kit.textWidth(title) > p.X(430) - p.X(50) - 12) kit.setFontSize(--size);
        box(50, P, 430, P + 20, title, HAlign::Center, VAlign::Middle);
    }

    p.font(11);
    P += 40;
    box(50, P, 430, P + 40, p.T(QStringLiteral("txt0674")), HAlign::Left, VAlign::Top);

    P += 30;
    // The mark on the two airflow lines belongs to the footnote printed further down under the
    // same flag.
    const QString measured = v.measuredFlowNote ? QStringLiteral(" (**)") : QString();
    struct R { const char* key; QString value; };
    const R rows[9] = {
        {"txt0675", col("TYPE_SYST_VENT")},
        {"txt0676", BoolToTranslatedStr(ctx, flag("ALIM_MECA"))},
        {"txt0677", BoolToTranslatedStr(ctx, flag("EVAC_MECA"))},
        {"txt0678", BoolToTranslatedStr(ctx, flag("MES_DEBIT_IN")) + measured},
        {"txt0679", BoolToTranslatedStr(ctx, flag("MES_DEBIT_OUT")) + measured},
        {"txt0680", BoolToTranslatedStr(ctx, flag("BYPASS"))},
        {"txt0681", BoolToTranslatedStr(ctx, flag("BYPASS100"))},
        {"txt0682", BoolToCourant(flag("TYPE_COURANT"), v.langue)},
        {"txt0705", col("WmaxFANS")},
    };
    // Nine lines of 20 take 180 of the 200 that P moves on by, which leaves 20 free before the
    // results heading.
    for (int r = 1; r <= 9; ++r) {
        const double y1 = P + 20 * (r - 1), y2 = P + 20 * r;
        kit.setBrush(r % 2 ? kitcolor::btnFace : kitcolor::silver, true);
        cellRect(50, y1, 360, y2);
        cellRect(360, y1, 430, y2);
        box(55, y1, 355, y2, p.T(QString::fromLatin1(rows[r - 1].key)), HAlign::Left, VAlign::Middle);
        box(360, y1, 430, y2, rows[r - 1].value, HAlign::Center, VAlign::Middle);
    }

    P += 200;
    kit.setBrush(kitcolor::gray, true);
    cellRect(50, P, 430, P + 20);
    {
        PdfFont f;
        f.size = 11;
        f.bold = true;
        f.color = kitcolor::white;
        kit.setFont(f);
        box(50, P, 430, P + 20, p.T(QStringLiteral("txt0683")) + QStringLiteral(" (*)"), HAlign::Center, VAlign::Middle);
    }
    p.font(11);
    P += 20;
    QString flows[4];
    for (int k = 0; k < 4; ++k) {
        int q = 0;
        // The airflow column stops at the first text that is no integer.
        if (!kv::tryStrToInt(col(QStringLiteral("DEBIT%1").arg(k + 1).toLatin1().constData()), q)) break;
        flows[k] = QString::number(v.debitLS ? kv::lsFromM3h(q) : q);
    }
    for (int j = 0; j <= 4; ++j) {
        const double y1 = P + 20 * j, y2 = P + 20 * (j + 1);
        kit.setBrush(j % 2 == 0 ? kitcolor::btnFace : kitcolor::silver, true);
        cellRect(50, y1, 240, y2);
        cellRect(240, y1, 430, y2);
        QString a, b;
        if (j == 0) {
            a = p.T(QStringLiteral("txt0020")) + (v.debitLS ? QStringLiteral(" (l/s)") : QStringLiteral(" (m\u00B3/h)"));
            b = p.T(QStringLiteral("txt0684")) + QStringLiteral(" (%)");
        } else {
            a = flows[j - 1];
            b = col(QStringLiteral("REND%1").arg(j).toLatin1().constData());
        }
        box(50, y1, 240, y2, a, HAlign::Center, VAlign::Middle);
        box(240, y1, 430, y2, b, HAlign::Center, VAlign::Middle);
    }
    kit.setBrush(kitcolor::white, false);

    P += 110;
    box(20, P + 10, 45, P + 30, QStringLiteral("(*)"), HAlign::Right, VAlign::Top);
    // Trimmed and put in upper case, so "kvg " matches as well. The (*) mark above is printed
    // whatever the laboratory.
    const QString labo = col("Labo").trimmed().toUpper();
    QString p1, p2;
    if (labo == QLatin1String("LABOEXTERNE")) {
        p1 = p.T(QStringLiteral("txt0685"));
        p2 = p.T(QStringLiteral("txt0686"));
    } else if (labo == QLatin1String("KVG")) {
        p1 = p.T(QStringLiteral("txt0691"));
        p2 = p.T(QStringLiteral("txt0692")) + p.T(QStringLiteral("txt0693"));
    }
    // Another laboratory value: no footnote paragraphs.
    auto paragraph = [&](double y1, const QString& s) {
        if (s.isEmpty()) return;
        double y = p.Y(y1);
        // Works in device units and steps by the font's own text height. The paragraphs start at
        // fixed places, so the first one has 25 layout units before the second begins.
        for (const QString& l : kit.wrapText(s, p.X(430) - p.X(50))) {
            kit.textOut(p.X(50), y, l);
            y += kit.textHeight();
        }
    };
    paragraph(P + 10, p1);
    paragraph(P + 35, p2);
    if (v.measuredFlowNote) {
        box(20, P + 80, 45, P + 100, QStringLiteral("(**)"), HAlign::Right, VAlign::Top);
        paragraph(P + 80, p.T(QStringLiteral("txt0825")));
    }
    box(50, P + v.dateTop, 430, P + v.dateBottom, p.T(QStringLiteral("txt0687")) + QStringLiteral(" ") + v.date, HAlign::Left,
        VAlign::Top);
    p.font(8);
    // Sets PosBloc alone, cut to a whole unit; PosCourante is not moved, unlike in the heater and
    // IRS blocks.
    p.PosBloc() = int(P + v.dateBottom);
}

// ---------------------------------------------------------------------------------------
// Sound detail

SoundDetailTables SoundDetailOf(const SoundDetailValues& v)
{
    // The A-weighting corrections in dB for the octave bands from 63 Hz to 8 kHz. Subtracting one
    // turns an A-weighted level into a linear one, and adding it turns it back.
    static const float W[8] = {-26.2f, -16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};
    // Both fans must be set, since they are dereferenced without a test.
    const MyFan& ps = *v.pulsion;
    const MyFan& pe = *v.extraction;
    const QString* as[8] = {&ps.dbA63, &ps.dbA125, &ps.dbA250, &ps.dbA500, &ps.dbA1000, &ps.dbA2000, &ps.dbA4000, &ps.dbA8000};
    const QString* ae[8] = {&pe.dbA63, &pe.dbA125, &pe.dbA250, &pe.dbA500, &pe.dbA1000, &pe.dbA2000, &pe.dbA4000, &pe.dbA8000};
    SoundDetailTables t;
    float sumL = 0, sumA = 0;
    for (int k = 0; k < 8; ++k) {
        // The fans' levels are added as energies, not as decibels: 50 and 50 give 53.0.
        float l = 10.0f * std::log10(std::pow(10.0f, float(DocNum(*as[k])) / 10.0f) +
                                     std::pow(10.0f, float(DocNum(*ae[k])) / 10.0f));
        // The band's linear correction is applied while the level is still A-weighted, before W is
        // taken off.
        l = v.a[size_t(k)] * l + v.b[size_t(k)];
        if (l < 0) l = 0;
        // With no lift, a level of 53.0 at 63 Hz becomes 79.2 linear. The A value is then taken
        // from the limited u, not from l: at 2000 Hz, l = 0 gives -1.2, which is raised to 0, and
        // so a = 1.2.
        float u = l - W[k] + v.lift[size_t(k)];
        if (u < 0) u = 0;
        float a = u + W[k];
        if (a < 0) a = 0;
        t.dBL[size_t(k)] = u;
        t.dBA[size_t(k)] = a;
        // The totals add energies too. Since u is never below 0, each band adds at least 1, which
        // keeps the logarithm defined; eight bands at 0 still total 9.0 dB.
        sumL += std::pow(10.0f, u / 10.0f);
        sumA += std::pow(10.0f, a / 10.0f);
    }
    t.totalL = 10.0f * std::log10(sumL);
    t.totalA = 10.0f * std::log10(sumA);
    return t;
}

// Fills a page at fixed layout positions; it takes no start and does not touch PosBloc or
// PosCourante itself.
void PrintDetailNS(DocContext& ctx, const SoundDetailValues& v)
{
    DocPen p(ctx);
    PdfKit& kit = p.kit();
    const SoundDetailTables t = SoundDetailOf(v);
    p.picture(v.logoFile, 50, 21, 182, 50, true);
    p.font(8);
    for (int i = 0; i < 4; ++i) p.textRightClipped(250, 430, 22 + 8 * i, v.address[i]);
    p.font(18, true);
    kit.setBrush(kitcolor::white, true);
    kit.rectangle(p.X(50) + 3, p.Y(70) + 3, p.X(430) - 3, p.Y(90) - 3);
    // The page's own title and its parameters' heading in the document's language (the print
    // form's tick box caption "txt0833" is no title).
    p.textBox(50, 70, 430, 90, p.T(QStringLiteral("txt9347")), HAlign::Center, VAlign::Middle);
    kit.setBrush(kitcolor::white, false);
    kit.setPen(kitcolor::black, 1, Qt::SolidLine);
    p.font(8);
    p.text(50, 110, p.T(QStringLiteral("txt9348")).toUpper());
    p.text(50, 120,
           v.testRoom + QStringLiteral(" ") + QStringLiteral("(RF=") + v.R + QStringLiteral("/DF=") + v.Config +
               QStringLiteral("/ZF=") + v.Z + QStringLiteral(")-(dB re. 20 \u00B5Pa)"));
    // Draws two rows of nine cells, each 20 wide and 10 high, from x 50 to 230: the band names
    // above and the levels below. It is used for both the linear and the weighted table.
    auto grid = [&](double y0, const std::array<float, 8>& values, const QString& unit) {
        p.frame(50, y0, 230, y0 + 20);
        kit.line(p.X(50), p.Y(y0 + 10), p.X(230), p.Y(y0 + 10));
        for (int x = 70; x <= 210; x += 20) kit.line(p.X(x), p.Y(y0), p.X(x), p.Y(y0 + 20));
        static const char* heads[9] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};
        // The ninth column holds "Hz" and the unit, so values is read only for k below 8.
        for (int k = 0; k < 9; ++k) {
            p.textBox(50 + 20 * k, y0, 70 + 20 * k, y0 + 10, QString::fromLatin1(heads[k]), HAlign::Center, VAlign::Middle);
            p.textBox(50 + 20 * k, y0 + 10, 70 + 20 * k, y0 + 20,
                      k < 8 ? kv::floatToStrFixed(values[size_t(k)], 3, 1) : unit, HAlign::Center, VAlign::Middle);
        }
    };
    p.text(50, 160, p.T(QStringLiteral("txt0834")));
    grid(180, t.dBL, QStringLiteral("dBL"));
    p.text(50, 210, p.T(QStringLiteral("txt0835")) + QStringLiteral("   ") + kv::floatToStrFixed(t.totalL, 3, 1) +
                        QStringLiteral(" dBL"));
    p.text(50, 260, p.T(QStringLiteral("txt0836")));
    grid(280, t.dBA, QStringLiteral("dBA"));
    p.text(50, 310, p.T(QStringLiteral("txt0837")) + QStringLiteral("   ") + kv::floatToStrFixed(t.totalA, 3, 1) +
                        QStringLiteral(" dBA"));
}

} // namespace kv::doc
