// Unit blocks: supplies, production sheet, bar code, lengths and weights, exchanger,
// connections, dampers, extension section, filters and the fan page.

#include "DocBlocks.h"

#include <KvNumber.h>

#include <cmath>

namespace kv::doc {

// ---------------------------------------------------------------------------------------
// Supplies and production

namespace {
// The AlimKW row of a model and heater count, and of the fan maker and heater voltage when given.
SupplyRecord readAlim(DocDm& dm, const QString& modele, int nbreKW, const QString& fanType, const QString& voltageKW)
{
    SupplyRecord r;
    try {
        kv::db::Params params{{QStringLiteral("m"), modele}, {QStringLiteral("k"), nbreKW}};
        QString sql = QStringLiteral("SELECT * FROM AlimKW WHERE TYPEHR=:m AND NbreKW=:k");
        // The filter and its bound value are added together, so the statement never names a
        // parameter that is not in the map. An empty fan type leaves the rows of every fan maker
        // in play; the voltage below works the same way.
        if (!fanType.isEmpty()) {
            sql += QStringLiteral(" AND FANtype=:f");
            params.insert(QStringLiteral("f"), fanType);
        }
        if (!voltageKW.isEmpty()) {
            sql += QStringLiteral(" AND VoltageKW=:v");
            params.insert(QStringLiteral("v"), voltageKW);
        }
        kv::db::Rows rows = dm.select(dm.databaseName(), sql, params);
        // Only the first row is read and further matches are ignored. No row is not a failure: the
        // record stays as it was built, with failed untouched, and the printing blocks treat the
        // two cases differently.
        if (!rows.rows.empty()) {
            r.nbreAlim = rows.value(0, QStringLiteral("NbreAlim")).toInt();
            // The table numbers its supplies from 1 and the arrays count from 0, so AlimV1 lands
            // in v[0] and AlimV2 in v[1]. Both are read whatever NbreAlim says; the callers use
            // the second only when the count is 2.
            for (int i = 0; i < 2; ++i) {
                const QString s = QString::number(i + 1);
                r.v[i] = rows.value(0, QStringLiteral("AlimV") + s).toString();
                r.a[i] = rows.value(0, QStringLiteral("AlimA") + s).toString();
                r.prot[i] = rows.value(0, QStringLiteral("AlimProt") + s).toString();
            }
        }
    } catch (const kv::db::DbError& e) {
        // Starting from a fresh record drops whatever was filled in before the exception, so a
        // failed record never carries half a row. The error goes to the data module and not to the
        // caller, which has to look at failed.
        r = SupplyRecord{};
        r.failed = true;
        dm.queryFailed(e);
    }
    return r;
}
} // namespace

SupplyRecord ReadAlimKW(DocDm& dm, const QString& modele, int nbreKW, const QString& fanType)
{
    // An empty voltage switches that filter off, so a row of any heater voltage qualifies here.
    return readAlim(dm, modele, nbreKW, fanType, {});
}

SupplyRecord ReadAlimKW(DocDm& dm, const QString& modele, int nbreKW, const QString& fanType, const QString& voltageKW)
{
    return readAlim(dm, modele, nbreKW, fanType, voltageKW);
}

namespace {
// The heater suffix of the supply texts: " KWin" / " KWout" by the heaters present.
QString heaterEnds(const HeaterCount& h)
{
    // Each code brings its own leading space, so the result can follow a text directly and is
    // empty when no flag is set. The second outlet heater prints the same code as the first.
    QString ends;
    if (h.kwin) ends += u' ' + h.inCode;
    if (h.kwout) ends += u' ' + h.outCode;
    if (h.kwout2) ends += u' ' + h.outCode;
    return ends;
}
// Both heaters, joined by " + " (supply block) or "/" (production sheet).
QString bothHeaters(const HeaterCount& h, const QString& joint) { return u' ' + h.inCode + joint + h.outCode; }
} // namespace

void PrintAlimentationPDF(DocContext& ctx, const SupplyRecord& r, const HeaterCount& h, int start,
                          const QString& labelSuffix)
{
    DocPen p(ctx);
    // Both positions are set before the early return, so a block that is left out takes no height
    // and the next one begins at start.
    p.PosCourante() = p.PosBloc() = start;
    // No supply block rather than one with empty values: the query failed or found no row.
    if (r.failed || r.nbreAlim < 1)
        return;
    p.frame(30, start, 450, start + 40);
    const QString P = p.T(QStringLiteral("txt0331")) + QStringLiteral(" : ");
    const QString t664 = p.T(QStringLiteral("txt0664")), t620 = p.T(QStringLiteral("txt0620"));
    QString a, b;
    // The titles depend on the number of supplies and the number of heaters. With one supply, fans
    // and heaters share a title joined by " + "; with two, the fans take the first column and the
    // heaters the second. A heater count outside 0 to 2 leaves the title empty, but the values are
    // still printed.
    if (r.nbreAlim == 1) {
        if (h.nbreKW == 0) a = P + t664;
        else if (h.nbreKW == 1) a = P + t664 + QStringLiteral(" + ") + t620 + heaterEnds(h);
        else if (h.nbreKW == 2) a = P + t664 + QStringLiteral(" + ") + t620 + bothHeaters(h, QStringLiteral(" + "));
    } else if (r.nbreAlim == 2) {
        if (h.nbreKW == 0) { // two supplies of the fans: each column titled
            a = P + t664;
            b = P + t664;
        } else if (h.nbreKW == 1) {
            a = P + t664;
            b = P + QStringLiteral(" ") + t620 + heaterEnds(h);
        } else if (h.nbreKW == 2) {
            a = P + t664;
            b = P + QStringLiteral(" ") + t620 + bothHeaters(h, QStringLiteral(" + "));
        }
    }
    // Draws one supply: a bold title, then three rows of label at x and value at xv. The index i
    // picks the entry of the record's arrays, so it must stay 0 or 1.
    auto column = [&](double x, double xv, int i, const QString& title) {
        p.font(8, true);
        p.text(x, start + 3, title);
        p.font(8);
        p.text(x, start + 12, p.T(QStringLiteral("txt0047")) + labelSuffix);
        p.text(x, start + 20, p.T(QStringLiteral("txt0048")) + labelSuffix);
        p.text(x, start + 28, p.T(QStringLiteral("txt0442")) + labelSuffix);
        p.text(xv, start + 12, r.v[i]);
        p.text(xv, start + 20, r.a[i]);
        p.text(xv, start + 28, r.prot[i]);
    };
    column(35, 105, 0, a);
    // The second column is drawn only for exactly two supplies; any higher count still shows the
    // first one alone.
    if (r.nbreAlim == 2) column(280, 350, 1, b);
    // The frame ends at start + 40; the other 4 units are the gap before the next block.
    p.PosCourante() = p.PosBloc() = start + 44;
}

void PrintProductionPDF(DocContext& ctx, const QVector<QStringList>& g, const SupplyRecord& r, const HeaterCount& h,
                        int start, const ProductionLayout& layout)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.font(8);
    // The codes are counted wherever they stand in the grid, but the loop below reads only the
    // first 3 * k rows. The grid therefore has to be filled from the top, without empty rows
    // between codes.
    const int c = CountCodes(g);
    // Rounds up to the lines needed for three columns: 7 codes give k = 3 and m = 5, so the codes
    // end at S + 28, the supply line stands at S + 44 and the frame closes at S + 54.
    const int k = (c + 2) / 3;
    const int m = k + 2;
    p.frame(30, S, 450, S + 14 + 8 * m);
    p.font(8, true);
    p.text(35, S + 3, p.T(QStringLiteral("txt0354")));
    p.font(8);
    for (int j = 1; j <= k; ++j) {
        const int y = S + 4 + 8 * j;
        // The list runs down each column before going on to the next. With k = 3 the first line
        // shows rows 0, 3 and 6, the second rows 1, 4 and 7. A row whose column 1 is empty leaves
        // its place blank and the others do not move up.
        const int rows[3] = {j - 1, k + j - 1, 2 * k + j - 1};
        const double xs[3] = {35, 175, 310};
        for (int i = 0; i < 3; ++i)
            if (!Cell(g, rows[i], 1).isEmpty()) p.text(xs[i], y, Cell(g, rows[i], 0));
    }
    const QString ig1 = QStringLiteral("IG 1 : "), ig2 = QStringLiteral("IG 2/(3) : ");
    const QString t664 = p.T(QStringLiteral("txt0664")), t620 = p.T(QStringLiteral("txt0620"));
    QString a, b;
    // This text lasts only where no branch below replaces it, for instance when the supply count
    // is 0 because no row was found. With one or two supplies and one or two heaters it is
    // overwritten.
    if (layout.firstSupplyKept && h.nbreKW != 0) a = ig1 + t664;
    if (r.nbreAlim == 1) {
        if (h.nbreKW == 0) a = ig1 + t664;
        else if (h.nbreKW == 1) a = ig1 + t664 + QStringLiteral(" + ") + t620 + heaterEnds(h);
        else if (h.nbreKW == 2) a = ig1 + t664 + QStringLiteral(" + ") + t620 + bothHeaters(h, QStringLiteral("/"));
    } else if (r.nbreAlim == 2) {
        if (h.nbreKW == 1) {
            a = ig1 + t664;
            b = ig2 + t620 + heaterEnds(h);
        } else if (h.nbreKW == 2) {
            a = ig1 + t664;
            b = ig2 + t620 + bothHeaters(h, QStringLiteral("/"));
        }
    }
    const int y = S + 4 + 8 * m;
    // Without the supply row (its query failed) the line would read " - ()".
    if (!r.failed)
        p.text(35, y, a + QStringLiteral(" - ") + r.a[0] + QStringLiteral(" (") + r.v[0] + QStringLiteral(")"));
    // Shares its line with the first supply, so the layout's x must leave room for the first text,
    // which starts at 35.
    if (r.nbreAlim == 2 && !r.failed)
        p.text(layout.secondSupplyX, y, b + QStringLiteral(" - ") + r.a[1] + QStringLiteral(" (") + r.v[1] + QStringLiteral(")"));
    if (h.nbreKW > 0 && layout.extraSupplyNote) {
        // The colour is set through a PdfFont given straight to the kit. The font call after the
        // note selects the ordinary font again for what is printed next.
        PdfFont f;
        f.size = 8;
        f.bold = true;
        f.color = kitcolor::red;
        p.kit().setFont(f);
        p.text(385, S + 3, h.nbreKW == 1 ? QStringLiteral("!! 1 KW = 1 extra IG") : QStringLiteral("!!! 2 KW = 2 extra IG"));
        p.font(8);
    }
    p.PosCourante() = p.PosBloc() = S + 14 + 8 * m + 4;
}

bool PrintBarCodeQCPDF(DocContext& ctx, const QString& code, int start, QString* error)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.font(8);
    p.frame(30, S, 450, S + 30);
    bool ok = p.kit().drawCode39(p.X(100), p.Y(S + 3), p.X(380), p.Y(S + 27), code);
    // The kit's message is copied only on failure and only if the caller passed a place for it; on
    // success *error keeps its earlier content.
    if (!ok && error) *error = p.kit().lastError();
    // The position moves on even when the code could not be drawn, so the layout below is the same
    // in both cases.
    p.PosCourante() = p.PosBloc() = S + 34;
    // On the counting kit the result is true even after a failed drawing, so the caller sees the
    // failure once, from the real pass. *error may already be filled during counting, so the
    // return value is what decides.
    return ok || p.kit().isCounting();
}

namespace {
// Adds up one column of prix over the rows of a model and drawing number. A column name cannot be
// a bound parameter, so it is joined into the statement: pass only constant names, as the two
// callers below do with LONG and POIDS. Model and drawing number are bound.
double sumColumn(DocDm& dm, const QString& modele, const QString& column, int nodessin)
{
    double sum = 0;
    try {
        kv::db::Rows rows = dm.select(
            dm.databaseName(),
            QStringLiteral("SELECT ") + column + QStringLiteral(" AS V FROM prix WHERE TYPEHR=:m AND NODESSIN=:n"),
            {{QStringLiteral("m"), modele}, {QStringLiteral("n"), nodessin}});
        for (size_t i = 0; i < rows.rows.size(); ++i) {
            const QVariant v = rows.value(i, QStringLiteral("V"));
            // Null, empty, non-numeric and non-finite cells count as nothing. One infinite or NaN
            // value would otherwise spoil the whole sum.
            if (v.isNull() || v.toString().isEmpty()) continue;
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok && std::isfinite(d)) sum += d;
        }
    } catch (const kv::db::DbError& e) {
        dm.queryFailed(e);
    }
    // After a database error this is what was added up to then, which is 0 when the query itself
    // failed. The callers cannot tell that from a model without rows; only the data module was
    // told.
    return sum;
}
} // namespace

float GetTaille(DocDm& dm, const QString& modele, int nodessin1, int nodessin2)
{
    // The two drawings are compared, not added: sums of 1200 and 900 give 1200. Within one drawing
    // number the rows are still summed.
    return float(std::max(sumColumn(dm, modele, QStringLiteral("LONG"), nodessin1),
                          sumColumn(dm, modele, QStringLiteral("LONG"), nodessin2)));
}

float GetPoids(DocDm& dm, const QString& modele, int nodessin1, int nodessin2, int nodessin3)
{
    // Here all three drawings are added, unlike the length above. A drawing number passed twice is
    // counted twice.
    return float(sumColumn(dm, modele, QStringLiteral("POIDS"), nodessin1) +
                 sumColumn(dm, modele, QStringLiteral("POIDS"), nodessin2) +
                 sumColumn(dm, modele, QStringLiteral("POIDS"), nodessin3));
}

// ---------------------------------------------------------------------------------------
// Exchanger

void PrintHRPDF(DocContext& ctx, const ExchangerView& x, const QString& descriptionKey)
{
    DocPen p(ctx);
    // Both pointers are followed without a test, also for an exchanger that is not rated, so the
    // view must carry an input and an output.
    const TGS_OUTPUT& o = *x.output;
    const TGS_INPUT& in = *x.input;
    const bool rated = x.rated;
    const bool ls = x.debitLS;
    // Calculated results are read from the output only when the exchanger is rated. Otherwise they
    // print as "-" while the inlet values still appear, taken from the input.
    auto res = [&](int pos, int pr, int d) { return rated ? FixedOrDash(o[size_t(pos)], pr, d) : QStringLiteral("-"); };
    // Inlet values: positions 1..7 of the output repeat the input 0..6.
    auto inlet = [&](int pos) { return rated ? o[size_t(pos)] : in[size_t(pos - 1)]; };
    auto flow = [&](double m3h) {
        // A value that is not finite has no whole number to round to, so it is caught before the
        // conversion. Finite flows arrive in m³/h and are printed as whole numbers in the chosen
        // unit.
        return std::isfinite(m3h) ? QString::number(ls ? kv::lsFromM3h(m3h) : kv::roundHalfEven(m3h)) : QStringLiteral("-");
    };

    const QStringList lines = p.description(descriptionKey);
    const int n = int(lines.size());
    const int top = p.PosCourante();
    // B is the base of the figures and moves down 8 units per description line. With top = 100 and
    // three lines, the last line is at 128, B is 132, the frame ends at 222 and the next block
    // starts at 226.
    p.PosBloc() = top + 8 * n + 8;
    const int B = p.PosBloc();
    p.frame(30, top, 450, B + 90);
    p.font(8, true);
    p.text(35, top + 3, p.T(QStringLiteral("txt0502")));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, top + 8 * i + 4, lines[i - 1]);

    p.text(35, B + 12, WithColon(p.T(QStringLiteral("txt0195"))));
    p.textRight(110, 150, B + 12, FixedOrDash(inlet(1), 4, 0));
    p.text(155, B + 12, QStringLiteral("mbar"));

    p.font(8, false, true);
    p.textRight(125, 165, B + 22, p.T(QStringLiteral("txt0597")));
    p.textRight(165, 205, B + 22, p.T(QStringLiteral("txt0596")));
    p.textRight(340, 380, B + 22, p.T(QStringLiteral("txt0358")));
    p.textRight(380, 420, B + 22, p.T(QStringLiteral("txt0359")));
    p.font(8);

    struct L { int dy; const char* key; QString s, e, unit; };
    // Each row holds the values of both air streams. The second stream's results lie 13 positions
    // after the first's (21 and 34, 11 and 24, 22 and 35), its inlet values 3 after (2 and 5). The
    // row without a key repeats the airflow in m³/s: 1800 m³/h prints as 0.50.
    const L left[] = {
        {32, "txt0110", flow(inlet(2)), flow(inlet(5)), ls ? QStringLiteral("l/s") : QStringLiteral("m\u00B3/h")},
        {40, nullptr, FixedOrDash(inlet(2) / 3600.0, 5, 2), FixedOrDash(inlet(5) / 3600.0, 5, 2), QStringLiteral("m\u00B3/s")},
        {48, "txt0464", res(21, 5, 2), res(34, 5, 2), QStringLiteral("m/s")},
        {56, "txt0472", FixedOrDash(inlet(3), 4, 1), FixedOrDash(inlet(6), 4, 1), QStringLiteral("\u00B0C")},
        {64, "txt0487", FixedOrDash(inlet(4), 4, 1), FixedOrDash(inlet(7), 4, 1), QStringLiteral("%")},
        {72, "txt0488", res(11, 4, 1), res(24, 4, 1), QStringLiteral("g/kg")},
        {80, "txt0483", res(22, 4, 0), res(35, 4, 0), QStringLiteral("Pa")},
    };
    for (const L& l : left) {
        // The m³/s row has a null key and continues the airflow label above it; without this test
        // the null pointer would be looked up as a text key.
        if (l.key) p.text(35, B + l.dy, WithColon(p.T(QString::fromLatin1(l.key))));
        p.textRight(125, 165, B + l.dy, l.s);
        p.textRight(165, 205, B + l.dy, l.e);
        p.text(215, B + l.dy, l.unit);
    }
    // The first three rows have a value for each stream, again 13 positions apart. The other four
    // describe the exchanger as a whole and leave the second text empty.
    const L right[] = {
        {32, "txt0473", res(13, 4, 1), res(26, 4, 1), QStringLiteral("\u00B0C")},
        {40, "txt0489", res(14, 4, 1), res(27, 4, 1), QStringLiteral("%")},
        {48, "txt0490", res(15, 4, 1), res(28, 4, 1), QStringLiteral("g/kg")},
        {56, "txt0494", res(19, 4, 1), QString(), QStringLiteral("kW")},
        {64, "txt0493", res(17, 4, 1), QString(), QStringLiteral("%")},
        {72, "txt0492", res(18, 4, 1), QString(), QStringLiteral("kW")},
        {80, "txt0491", res(16, 4, 1), QString(), QStringLiteral("%")},
    };
    for (const L& l : right) {
        p.text(250, B + l.dy, WithColon(p.T(QString::fromLatin1(l.key))));
        p.textRight(340, 380, B + l.dy, l.s);
        // An empty second text marks a single-value row. An unrated result is "-" and not empty,
        // so it is still printed in both columns.
        if (!l.e.isEmpty()) p.textRight(380, 420, B + l.dy, l.e);
        p.text(430, B + l.dy, l.unit);
    }
    p.PosCourante() = p.PosBloc() = B + 94;
}

// ---------------------------------------------------------------------------------------
// Connections, dampers, extension section

void PrintERSRPDF(DocContext& ctx, const MySING& erPul, const MySING& erExt, const MySING& srPul, const MySING& srExt,
                  int start)
{
    const bool erP = erPul.sing == QLatin1String("ER");
    const bool erE = erExt.sing == QLatin1String("ER");
    const bool srE = srExt.sing == QLatin1String("SR");
    const bool srP = srPul.sing == QLatin1String("SR");
    // Returns before any position is touched: without a connection the running positions stay as
    // the caller left them and are not set to start.
    if (!erP && !erE && !srE && !srP) return;
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.frame(30, S, 450, S + 14);
    p.bold(true);
    double x = 35;
    const QString er = QStringLiteral(" - ER ") + QString(QChar(0x00F8)) + QStringLiteral(" ");
    if (erP || erE) {
        if (erP) p.text(35, S + 4, p.T(QStringLiteral("txt0347")) + er + erPul.DIA + QStringLiteral(" mm"));
        if (erE) p.text(35, S + 4, p.T(QStringLiteral("txt0347")) + er + erExt.DIA + QStringLiteral(" mm"));
        // The outlet text moves right only when an inlet text takes the left place; alone it
        // starts at 35.
        x = 215;
    }
    const QString sr = QStringLiteral(" - SR ") + QString(QChar(0x00F8)) + QStringLiteral(" ");
    if (srE) p.text(x, S + 4, p.T(QStringLiteral("txt0348")) + sr + srExt.DIA + QStringLiteral(" mm"));
    if (srP) p.text(x, S + 4, p.T(QStringLiteral("txt0348")) + sr + srPul.DIA + QStringLiteral(" mm"));
    p.bold(false);
    p.PosCourante() = p.PosBloc() = S + 18;
}

bool AUVKBlockPrints(const MySING& au, const MySING& auct, const MySING& vk)
{
    // Lets a caller learn beforehand whether the block will take room. PrintAUVKPDF uses the same
    // test, so the two agree except where frameAlways forces the frame.
    return !au.sing.isEmpty() || !auct.sing.isEmpty() || !vk.sing.isEmpty();
}

void PrintAUVKPDF(DocContext& ctx, const MySING& au, const MySING& auct, const MySING& vk, int start, bool frameAlways)
{
    const bool hasAu = !au.sing.isEmpty() || !auct.sing.isEmpty();
    const bool hasVk = !vk.sing.isEmpty();
    // With frameAlways the empty frame is drawn and takes its 18 units; without it an empty block
    // leaves the positions alone.
    if (!AUVKBlockPrints(au, auct, vk) && !frameAlways) return;
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.frame(30, S, 450, S + 14);
    p.bold(true);
    double x = 35;
    if (hasAu) {
        p.text(35, S + 4, p.T(QStringLiteral("txt0351")) + QStringLiteral(" - AU"));
        // The VK text keeps to the left edge unless an AU text is already there.
        x = 235;
    }
    if (hasVk) p.text(x, S + 4, p.T(QStringLiteral("txt0352")) + QStringLiteral(" - VK"));
    p.bold(false);
    p.PosCourante() = p.PosBloc() = S + 18;
}

void PrintVEXBAPDF(DocContext& ctx, int start)
{
    // This block has no condition of its own: whoever calls it has decided that the unit has the
    // section, and it always takes 18 units.
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.frame(30, S, 450, S + 14);
    p.bold(true);
    p.text(35, S + 4, p.T(QStringLiteral("txt0353")) + QStringLiteral(" - OUT"));
    p.text(235, S + 4, p.T(QStringLiteral("txt0364")) + QStringLiteral(" - BA"));
    p.bold(false);
    p.PosCourante() = p.PosBloc() = S + 18;
}

// ---------------------------------------------------------------------------------------
// Filters

void PrintFiltrePDF(DocContext& ctx, const MySING& pul, const MySING& ext, const QString& descriptionKey, int start,
                    bool txt1First, const QString& labelSuffix)
{
    DocPen p(ctx);
    const QStringList lines = p.description(descriptionKey);
    const int n = int(lines.size());
    const int top = p.PosCourante();
    // One line more than in the exchanger block is left under the description. With top = 100 and
    // three lines, B is 140, the headings stand at 142, the two groups at 152 and 184, and the
    // frame ends at 210.
    p.PosBloc() = top + 8 * n + 16;
    const int B = p.PosBloc();
    // The frame hangs from start while the texts hang from the pen's current position, so the
    // caller must have both at the same height.
    p.frame(30, start, 450, B + 70);
    p.font(8, true);
    p.text(35, top + 3, p.T(QStringLiteral("txt0484")));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, top + 8 * i + 4, lines[i - 1]);
    p.font(8, false, true);
    p.textRight(340, 380, B + 2, p.T(QStringLiteral("txt0358")));
    p.textRight(380, 420, B + 2, p.T(QStringLiteral("txt0359")));
    p.font(8);
    auto label = [&](const char* key) { return p.T(QString::fromLatin1(key)) + labelSuffix; };
    auto group = [&](const MySING& f, int b, double x1, double x2) {
        p.text(35, b, label("txt0262"));
        // The class between its label and the dimensions (a long class ran into them).
        FittedText(p, 75, b, txt1First ? f.txt1 + QStringLiteral(" ") + f.txt2 : f.txt2 + QStringLiteral(" ") + f.txt1, 150);
        p.text(150, b, label("txt0055"));
        p.text(200, b, f.Dim_ext);
        p.text(280, b, label("txt0175"));
        // Speed and pressure drop are numbers and show "-" when not finite. The last figure, f.D,
        // is a text and is printed as it comes.
        p.textRight(x1, x2, b, FixedOrDash(f.Vitesse, 6, 2));
        p.text(430, b, QStringLiteral("m/s"));
        p.text(150, b + 8, label("txt0090"));
        p.text(200, b + 8, f.Qty);
        p.text(280, b + 8, label("txt0297"));
        p.textRight(x1, x2, b + 8, FixedOrDash(f.PDC, 6, 0));
        p.text(430, b + 8, QStringLiteral("Pa"));
        p.text(280, b + 16, label("txt0890"));
        p.textRight(x1, x2, b + 16, f.D);
        p.text(430, b + 16, QStringLiteral("Pa"));
    };
    // The first group uses the column of the left heading, the second that of the right one.
    // Groups are 32 units apart, which leaves a blank line after the three lines of the first.
    group(pul, B + 12, 340, 380);
    group(ext, B + 44, 380, 420);
    p.PosCourante() = p.PosBloc() = B + 74;
}

// ---------------------------------------------------------------------------------------
// Fan page

double FanPageLpA(const MyFan& ps, const MyFan& pe)
{
    // The entries of both arrays must stay in the same band order as the factors a and b, since
    // one index k runs through all four.
    const QString* as[8] = {&ps.dbA63, &ps.dbA125, &ps.dbA250, &ps.dbA500, &ps.dbA1000, &ps.dbA2000, &ps.dbA4000, &ps.dbA8000};
    const QString* ae[8] = {&pe.dbA63, &pe.dbA125, &pe.dbA250, &pe.dbA500, &pe.dbA1000, &pe.dbA2000, &pe.dbA4000, &pe.dbA8000};
    static const float a[8] = {1.0f, 0.98f, 0.9014f, 0.9629f, 1.056f, 0.968f, 0.968f, 0.968f};
    static const float b[8] = {0.0f, -2.74f, -1.94f, -10.5f, -20.28f, -21.95f, -21.95f, -21.95f};
    float sum = 0.0f;
    for (int k = 0; k < 8; ++k) {
        // Levels add as energies, not as numbers: 60 and 60 dB in one band give about 63. DocNum
        // throws on a text that is not a number, so one empty band ends the document.
        const float l = 10.0f * std::log10(std::pow(10.0f, float(DocNum(*as[k])) / 10.0f) +
                                           std::pow(10.0f, float(DocNum(*ae[k])) / 10.0f));
        // Negative band values enter the sum as they are.
        const float lk = a[k] * l + b[k];
        // Each band is corrected linearly and then added as energy: at k = 3 a level of 60 becomes
        // 0.9629 * 60 - 10.5 = 47.27. The running sum is single precision and only the last
        // logarithm uses double, so changing the types can shift the printed decimal.
        sum += std::pow(10.0f, lk / 10.0f);
    }
    return 10.0 * std::log10(double(sum));
}

void PrintVentiloPDF(DocContext& ctx, const FanPageValues& v, int start)
{
    DocPen p(ctx);
    // Both fans must be present in the values, as the pointers are followed without a test.
    const MyFan& fp = *v.pulsion;
    const MyFan& fe = *v.extraction;
    const bool ls = v.debitLS;
    const QString flowUnit = ls ? QStringLiteral("l/s") : QStringLiteral("m\u00B3/h");
    // No test for finite values is needed here: the fan flows come from DocInt and the bypass flow
    // is tested before the call.
    auto flow = [&](double m3h) { return QString::number(ls ? kv::lsFromM3h(m3h) : kv::roundHalfEven(m3h)); };

    const QStringList lines = p.description(v.descriptionKey);
    const int n = int(lines.size());
    const int T = start;
    // L is the base of everything under the description. With T = 100 and two lines, the lines
    // stand at 112 and 120, L is 124, the frame ends at 226 and the next block starts at 230.
    const int L = T + 8 * (n + 1);
    p.PosBloc() = L;
    p.font(8);
    p.frame(30, T, 450, L + 102);
    p.font(8, true);
    p.text(35, T + 3, p.T(QStringLiteral("txt0480")));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, T + 4 + 8 * i, lines[i - 1]);

    // Sound-power grid.
    if (v.soundPart) {
        p.frame(250, L + 36, 440, L + 66);
        for (int dy : {46, 56}) p.kit().line(p.X(250), p.Y(L + dy), p.X(440), p.Y(L + dy));
        // The nine uprights leave a 10-unit cell for the row's letter, eight cells of 20 for the
        // bands and a last one for the unit. The text ranges further down are fitted to these
        // edges.
        for (int x = 260; x <= 420; x += 20) p.kit().line(p.X(x), p.Y(L + 36), p.X(x), p.Y(L + 66));
    }

    p.text(250, L + 10, WithColon(p.T(QStringLiteral("txt0279"))));
    p.text(340, L + 10, fp.modelefan);
    p.text(250, L + 18, WithColon(p.T(QStringLiteral("txt0280"))));
    // The supply record's count on both sides of the sign.
    p.text(340, L + 18, fp.nbrefan + QStringLiteral(" + ") + fp.nbrefan);

    p.font(8, false, true);
    p.textRight(65, 165, L + 10, p.T(QStringLiteral("txt0358")));
    p.textRight(105, 205, L + 10, p.T(QStringLiteral("txt0359")));
    p.font(8);

    auto share = [&](const MyFan& f) -> QString {
        const double pi = DocNum(f.PstatIntFan), pe = DocNum(f.PstatExtFan), pd = DocNum(f.PstatDispoFan);
        const double den = pi + pe + pd;
        // All three pressures at zero would divide by zero, so the share becomes "-". With 100,
        // 200 and 300 Pa it is 100 * 300 / 600 = 50.0.
        if (den == 0) return QStringLiteral("-");
        return kv::floatToStrFixed(100.0 * (pi + pe) / den, 4, 1);
    };
    // A flow that is not an integer text ends the document here, before the rows are printed. The
    // whole numbers also allow the exact test against zero for the specific fan power.
    const int qp = DocInt(fp.debitfan), qe = DocInt(fe.debitfan);
    struct Row { int dy; const char* key; QString sp, se, unit; };
    const Row rows[] = {
        {20, "txt0110", flow(qp), flow(qe), flowUnit},
        {28, "txt0281", fp.PstatIntFan, fe.PstatIntFan, QStringLiteral("Pa")},
        {36, "txt0282", fp.PstatExtFan, fe.PstatExtFan, QStringLiteral("Pa")},
        {44, "txt0283", fp.PstatDispoFan, fe.PstatDispoFan, QStringLiteral("Pa")},
        {52, "txt0214", fp.RPMFan, fe.RPMFan, QStringLiteral("rpm")},
        {60, "txt0047", fp.VoltFan, fe.VoltFan, QStringLiteral("V")},
        {68, "txt0048", fp.AMPFan, fe.AMPFan, QStringLiteral("A")},
        {76, "txt0007", fp.KWFan, fe.KWFan, QStringLiteral("W")},
        {84, "txt0889", share(fp), share(fe), QStringLiteral("%")},
    };
    for (const Row& r : rows) {
        p.text(35, L + r.dy, WithColon(p.T(QString::fromLatin1(r.key))));
        p.textRight(125, 165, L + r.dy, r.sp);
        p.textRight(165, 205, L + r.dy, r.se);
        p.text(215, L + r.dy, r.unit);
    }

    p.text(35, L + 92, WithColon(p.T(QStringLiteral("txt0847"))));
    // A fan without airflow has no specific fan power: "-" rather than a division by zero.
    const QString sfp = (qp != 0 && qe != 0)
                            ? kv::floatToStrFixed(3.6 * DocNum(fp.KWFan) / qp + 3.6 * DocNum(fe.KWFan) / qe, 4, 2)
                            : QStringLiteral("-");
    // Each fan's power in W is divided by its own flow in m³/h, and 3.6 turns the result into
    // kW/(m³/s). 500 W at 1800 m³/h and 400 W at 1600 m³/h give 1.00 + 0.90 = 1.90.
    p.textRight(145, 185, L + 92, sfp);
    p.text(190, L + 92, QStringLiteral("kW/(m\u00B3/s)"));

    if (!v.byPass.isEmpty()) {
        double by = 0;
        // A bypass text that is not a number only drops this line, whereas the fan figures read
        // with DocNum or DocInt end the document.
        if (kv::tryStrToFloat(v.byPass, by) && std::isfinite(by)) {
            // With the sound part the line goes below its texts, the last of which is at L + 86;
            // without it the right half is free and the line moves up.
            const int y = v.soundPart ? L + 92 : L + 60;
            p.text(250, y, WithColon(p.T(QStringLiteral("txt0922"))));
            p.textRight(360, 400, y, flow(by));
            p.text(405, y, flowUnit);
        }
    }
    if (!v.soundPart) {
        // The same end position as with the sound part, because the frame drawn above has the same
        // height either way. Everything after this return reads the sound bands, so they need not
        // be filled in when that part is off.
        p.PosCourante() = p.PosBloc() = L + 106;
        return;
    }

    p.text(250, L + 28, p.T(QStringLiteral("txt0221")) + QStringLiteral("-(dB re.10E-12 W/m\u00B2)"));
    struct Head { const char* t; double x1, x2; };
    const Head heads[] = {{"63", 244, 274},   {"125", 266, 296},  {"250", 286, 316},  {"500", 296, 336}, {"1000", 328, 358},
                          {"2000", 348, 378}, {"4000", 368, 398}, {"8000", 388, 418}, {"Hz", 404, 434}};
    for (const Head& h : heads) p.textRight(h.x1, h.x2, L + 38, QString::fromLatin1(h.t));
    auto band = [&](const MyFan& f, int y, const QString& key) {
        const QString* b[8] = {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000};
        // Only the first letter of the translated heading fits the narrow first cell of the grid.
        p.textRight(217, 257, y, p.T(key).left(1));
        for (int k = 0; k < 8; ++k)
            p.textRight(238 + 20 * k, 278 + 20 * k, y, kv::floatToStrFixed(float(DocNum(*b[k])), 3, 1));
        // The band figures above end 2 units before their cell's right edge: 278 for the first
        // band, whose cell closes at 280, and 418 for the last, before 420. The unit then stands
        // in the cell after them.
        p.textRight(395, 435, y, QStringLiteral("dBL"));
    };
    band(fp, L + 48, QStringLiteral("txt0358"));
    band(fe, L + 58, QStringLiteral("txt0359"));

    p.text(250, L + 68, p.T(QStringLiteral("txt0500")));
    p.text(250, L + 76, p.T(QStringLiteral("txt0285")) + QStringLiteral(" ") + v.testRoomInSentence);
    // The line of test conditions is set in 5 points to keep it short; the font must go back to 8
    // before the sound level is printed.
    p.font(5);
    p.text(250, L + 86,
           QStringLiteral("(RF=") + v.R + QStringLiteral("/DF=") + v.Config + QStringLiteral("/ZF=") + v.Z +
               QStringLiteral(")-(dB re. 20 \u00B5Pa)"));
    p.font(8);
    // The level stands on the line of the test-room text at L + 76, not under the small print, and
    // combines both fans into one figure.
    p.textRight(392, 432, L + 76, FixedOrDash(FanPageLpA(fp, fe), 3, 1));
    p.text(434, L + 76, QStringLiteral("dBA"));
    p.PosCourante() = p.PosBloc() = L + 106;
}

} // namespace kv::doc
