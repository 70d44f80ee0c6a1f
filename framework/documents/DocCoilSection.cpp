/*
 * Draws the blocks of the external coil section from three things given at construction: the
 * document context, the CoilSectionValues that differ between programs and the CoilSectionInputs
 * of the current configuration. Each print method takes the y position of its block, so a caller
 * can chain blocks by passing PosCourante on as the next start. The framed blocks leave a gap of 4
 * units before the next one. The cells of gridBA feed the header, the production list and both
 * price blocks, which hand their work to free functions of kv::doc. PrintSchemaPDF calls
 * PrintCotesPoidsPDF itself for the figures around its picture.
 */
#include "DocCoilSection.h"

#include <CatalogueText.h>
#include <algorithm>

#include <KvNumber.h>

#include <cmath>

namespace kv::doc {

namespace {
// Screen pixels of the configuration form's pictures per layout unit.
constexpr double kPixelsParUnite = 2.55;
// Cuts towards zero instead of rounding: 315 pixels give 123 units (123.5) and 50 pixels give 19
// (19.6).
int layoutUnits(int pixels) { return int(std::trunc(pixels / kPixelsParUnite)); }
} // namespace

// Both structures are kept as references and read only when a block prints. They must therefore
// outlive the section, and a temporary passed here would dangle.
CoilSection::CoilSection(DocContext& ctx, const CoilSectionValues& values, const CoilSectionInputs& in)
    : m_ctx(ctx), m_p(ctx), m_v(values), m_in(in)
{
}

// The row may lie past the last code or the grid itself: with a single code PrintProductionPDF
// also asks for rows 1 and 2.
QString CoilSection::cell(int row, int col) const { return Cell(m_in.gridBA, row, col); }

QString CoilSection::HeaderUnitText() const
{
    // A joined text of exactly 90 characters is still used; 91 falls back to row 0.
    const QString joined = cell(0, 1) + QStringLiteral(" / ") + cell(1, 1);
    return joined.size() > 90 ? cell(0, 1) : joined;
}

void CoilSection::PrintEntetePDF(int start)
{
    if (m_ctx.header) m_ctx.header(start, HeaderUnitText());
    m_p.PosCourante() = m_p.PosBloc() = start + 90;
}

void CoilSection::PrintSchemaPDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    m_p.frame(30, S, 450, S + 110);
    // At the default 315 x 210 pixels the picture spans x 150 to 273 and y S + 25 to S + 107, just
    // inside the frame that ends at S + 110.
    const CoilPanel& c = m_in.panel;
    if (!c.coilPicture.isEmpty())
        m_p.picture(c.coilPicture, 150, S + 25, 150 + layoutUnits(c.widthBAC), S + 25 + layoutUnits(c.heightBAC), false);
    PrintCotesPoidsPDF(S);
    m_p.PosCourante() = m_p.PosBloc() = S + 114;
}

// Draws inside the frame of PrintSchemaPDF, with the weights above the picture and the lengths
// below it. It moves neither position; the caller does that afterwards.
void CoilSection::PrintCotesPoidsPDF(int start)
{
    const int S = start;
    const CoilPanel& c = m_in.panel;
    // Each hook may be unset. Without drawingNumbers the three numbers are 0, and without taille
    // or poids the length or weight is 0, so the side modules get no labels.
    const std::array<int, 3> n = m_v.drawingNumbers ? m_v.drawingNumbers(c) : std::array<int, 3>{0, 0, 0};
    auto length = [&](int k) { return m_in.taille ? double(m_in.taille(n[size_t(k)], 0)) : 0.0; };
    auto weight = [&](int k) { return m_in.poids ? double(m_in.poids(n[size_t(k)], 0, 0)) : 0.0; };
    // With the default widths these are 19, 123 and 19, which puts the centres at x 141, 211 and
    // 282. The label boxes are 40 wide and so do not touch.
    const int wL = layoutUnits(c.widthBAL), wC = layoutUnits(c.widthBAC), wR = layoutUnits(c.widthBAR);
    // Centres of the three modules: the centre picture from x 150, the side modules beside it.
    const int centres[3] = {150 - wL / 2, 150 + wC / 2, 150 + wC + wR / 2};
    m_p.font(7);
    auto centred = [&](int x, int y, const QString& s) {
        m_p.textBox(x - 20, y, x + 20, y + 1, s, HAlign::Center, VAlign::Top);
    };
    const QString kg = QStringLiteral(" kg"), mm = QStringLiteral(" mm");
    for (int k = 0; k < 3; ++k) {
        // The centre module's labels always; a side module's only when not zero.
        const double p = weight(k), l = length(k);
        if (k == 1 || p != 0) centred(centres[k], S + 3, kv::floatToStrFixed(p, m_v.weightPrecision, 1) + kg);
        if (k == 1 || l != 0) centred(centres[k], S + 102, kv::floatToStrFixed(l, 15, 0) + mm);
    }
    const std::array<QString, 2> hb = m_v.crossSection ? m_v.crossSection(m_in.modele) : std::array<QString, 2>{};
    // Right of the section (at 200 + wC + wR / 2 a wide right part lay under the figures).
    const int xHB = std::max(200 + wC + wR / 2, 150 + wC + wR + 25);
    // The default widths give xHB = max(332, 317) = 332. A right part 60 wide gives max(353, 358),
    // where the second term wins: the text box reaches 20 left of its centre, so the 25 keeps it 5
    // clear of the section.
    centred(xHB, S + 44, hb[0] + QStringLiteral(" mm (H)"));
    centred(xHB, S + 52, QStringLiteral(" x "));
    centred(xHB, S + 60, hb[1] + QStringLiteral(" mm (B)"));
}

void CoilSection::PrintProductionPDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    m_p.font(8);
    // Rounding up happens in the next step: 7 codes need (7 + 2) / 3 = 3 lines, and no codes give
    // 0 lines, which leaves a frame 14 high holding only the title.
    const int k = CountCodes(m_in.gridBA);
    // Three codes a line. An empty grid or more than 12 codes is framed like any other count:
    // n lines in a frame 14 + 8 n high, the next block 4 below.
    const int n = (k + 2) / 3;
    m_p.frame(30, S, 450, S + 8 * n + 14);
    m_p.font(8, true);
    m_p.text(35, S + 3, m_p.T(QStringLiteral("txt0354")));
    m_p.font(8);
    const double xs[3] = {35, 175, 310};
    for (int f = 1; f <= n; ++f) {
        const int rows[3] = {f - 1, n + f - 1, 2 * n + f - 1};
        for (int c = 0; c < 3; ++c)
            if (!cell(rows[c], 1).isEmpty())
                m_p.text(xs[c], S + 8 * f + 4,
                         m_v.productionWithDescription
                             ? cell(rows[c], 0) + QStringLiteral(" / ") + cell(rows[c], 1)
                             : cell(rows[c], 0));
    }
    m_p.PosCourante() = m_p.PosBloc() = S + 8 * n + 18;
}

void CoilSection::PrintDescriptionPDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    m_p.font(8);
    // A missing row prints an empty frame (not the text of another row).
    const QStringList lines = m_p.description(m_v.descriptionKey);
    const int n = int(lines.size());
    m_p.frame(30, S, 450, S + 8 * n + 8);
    // The first line sits at S + 4 and each one takes 8, so the frame keeps a margin of 4 below
    // the last line.
    for (int k = 1; k <= n; ++k) m_p.text(35, S + 8 * k - 4, lines[k - 1]);
    m_p.PosCourante() = m_p.PosBloc() = S + 8 * n + 12;
}

void CoilSection::PrintBatteriePDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    // The frame height is fixed and does not depend on the application. An application other than
    // the four known ones leaves the frame empty, and the next block still starts at S + 58.
    m_p.frame(30, S, 450, S + 54);
    const kv::Mybatterie& b = m_in.coil;
    const QString& app = b.NVapplication;
    // These flags are exclusive and steer the rest of the block: H and C are the water coils, K
    // and E the refrigerant coils. C and E also show sensible power and air humidity.
    const bool H = app == QLatin1String("HEATING"), C = app == QLatin1String("COOLING"),
               K = app == QLatin1String("CONDENSING"), E = app == QLatin1String("EVAPORATING");
    if (H || C || K || E) {
        struct Title {
            const char* key;
            const char* code;
        };
        const Title t = H ? Title{"txt0286", " - BAext+"}
                          : C ? Title{"txt0292", " - BAext-"}
                              : K ? Title{"txt0295", " - BAextDX"} : Title{"txt0328", " - BAextDX"};
        m_p.font(8, true);
        m_p.text(35, S + 3, m_p.T(QString::fromLatin1(t.key)) + QString::fromLatin1(t.code));
        m_p.font(8);

        static const ColumnPlaces cols[3] = {{35, 110, 150, 155}, {190, 240, 280, 285}, {330, 385, 425, 430}};
        QVector<ColumnRow> rows;
        // Columns are counted from 1 here and from 0 in ColumnRow. Columns 1 and 2 start at 12,
        // below the title, while column 3 starts at 4 because it holds six lines.
        auto row = [&](int col, int dy, const char* key, const QString& value, const QString& unit) {
            rows.push_back({col - 1, dy, WithColon(m_p.T(QString::fromLatin1(key))), value, unit,
                            (col == 1 && dy == 12) ? 100.0 : -1.0});
        };
        const QString slash = QStringLiteral(" / ");
        row(1, 12, "txt0287", b.NVmodele, QString());
        row(1, 20, "txt0164", b.NVrangs, QString());
        row(1, 28, "txt0165", b.NVcircuits, QString());
        row(1, 36, "txt0170", b.NVPuissanceTotal, QStringLiteral("kW"));
        if (C || E) row(1, 44, "txt0171", b.NVPuissanceSensible, QStringLiteral("kW"));
        if (H || K) {
            row(2, 12, "txt0155", b.NVTAirIn, QStringLiteral("°C"));
            row(2, 20, "txt0288", b.NVTAirOut, QStringLiteral("°C"));
        } else {
            const QString unit = C ? QStringLiteral("°C / %") : m_v.evaporatingAirUnit;
            row(2, 12, "txt0293", b.NVTAirIn + slash + b.NVHRIn, unit);
            row(2, 20, "txt0294", b.NVTAirOut + slash + b.NVHROut, unit);
        }
        // The airflow in the user's unit: the record holds m³/h as an integer text.
        const int m3h = DocInt(b.NVAirDebit);
        const QString flow = m_in.debitLS ? kv::intToStr(kv::lsFromM3h(m3h)) : kv::intToStr(m3h);
        row(2, 28, "txt0110", flow, m_in.debitLS ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
        row(2, 36, "txt0175", b.NVVitesseAir, QStringLiteral("m/s"));
        row(2, 44, "txt0289", b.NVPDCAir, QStringLiteral("Pa"));
        row(3, 4, "txt0319", b.NVRaccordement, QString());
        row(3, 12, "txt0266", kv::FluidNameShown(b.NVfluide, [this](const QString& k) { return std::optional<QString>(m_p.T(k)); }),
            QString());
        // Both branches read the same NVEauDebit and NVPDCEau. Only the unit tells water (l/h)
        // from refrigerant (kg/h), so the units must stay with their branch.
        if (H || C) {
            row(3, 20, "txt0290", b.NVGlycol, QStringLiteral("%"));
            row(3, 28, "txt0291", b.NVEauTIn + slash + b.NVEauTOut, QStringLiteral("°C"));
            row(3, 36, "txt0178", b.NVEauDebit, QStringLiteral("l/h"));
            row(3, 44, "txt0377", b.NVPDCEau, QStringLiteral("kPa"));
        } else {
            row(3, 20, "txt0193", b.NVLiquideVolume, QStringLiteral("dm³"));
            row(3, 28, K ? "txt0160" : "txt0159", b.NVEvapCondTemp, QStringLiteral("°C"));
            row(3, 36, "txt0178", b.NVEauDebit, QStringLiteral("kg/h"));
            row(3, 44, "txt0176", b.NVPDCEau, QStringLiteral("kPa"));
        }
        PrintLabelColumns(m_p, S, rows, cols);
    }
    m_p.PosCourante() = m_p.PosBloc() = S + 58;
}

void CoilSection::PrintERSRPDF(int start)
{
    // The block prints whenever it is called and does not look at the panel's left and right
    // choices. It sets bold but no font size of its own.
    const int S = start;
    m_p.PosBloc() = S;
    m_p.frame(30, S, 450, S + 14);
    m_p.bold(true);
    const bool diameter = m_v.connectionDiameter && m_v.connectionDiameter(m_in.modele);
    const QString t = m_p.T(QStringLiteral("txt0347")) + (diameter ? QStringLiteral(" - ER Ø 250 mm") : QString());
    // One connection for each air stream.
    m_p.text(35, S + 4, t);
    m_p.text(215, S + 4, t);
    m_p.bold(false);
    m_p.PosCourante() = m_p.PosBloc() = S + 18;
}

void CoilSection::PrintVEXPDF(int start)
{
    // Returning before PosBloc is touched lets the next block take this one's place.
    if (m_in.panel.mounting != 1) return;
    const int S = start;
    m_p.PosBloc() = S;
    m_p.frame(30, S, 450, S + 14);
    m_p.bold(true);
    m_p.text(35, S + 4, m_p.T(QStringLiteral("txt0353")) + m_v.mountingSuffix);
    m_p.bold(false);
    m_p.PosCourante() = m_p.PosBloc() = S + 18;
}

void CoilSection::PrintTKPDF(int /*start*/) {}

void CoilSection::PrintMSPDF(int start)
{
    if (!m_v.mixingBoxDimensions) return;
    const CoilPanel& c = m_in.panel;
    // Only item 1 counts; a duct connection (2) or no choice (-1) on both sides draws nothing.
    const bool left = c.left == 1, right = c.right == 1;
    if (!left && !right) return;
    const int S = start;
    m_p.PosBloc() = S;
    const std::array<QString, 2> d = m_v.mixingBoxDimensions(m_in.modele);
    m_p.frame(30, S, 450, S + 76);
    m_p.font(8, true);
    m_p.text(35, S + 4, m_p.T(QStringLiteral("txt0650")) + QStringLiteral(" - MS"));
    m_p.font(8);
    // A right-aligned text whose box ends at layout x and starts 80 device units (8 mm) left.
    auto rightText = [&](double x, int y, const QString& s) {
        // The box is measured in device units, so it is built on the kit directly; textBox takes
        // layout coordinates.
        const int x2 = m_p.X(x);
        m_p.kit().textRect(x2 - 80, m_p.Y(y), x2, m_p.Y(y + 1), s, HAlign::Right, VAlign::Top);
    };
    auto drawing = [&](double X) {
        m_p.picture(m_v.mixingBoxPicture, X + 15, S + 18, X + 107, S + 73, false);
        m_p.text(X + 38, S + 14, d[1]);
        rightText(X + 17, S + 42, d[0]);
        rightText(X + 57, S + 48, QStringLiteral("22"));
        rightText(X + 75, S + 30, QStringLiteral("30"));
    };
    // A single box is drawn in the left place whichever side it is on; the second place, at x 220,
    // is used only when both sides have one.
    drawing(35);
    if (left && right) drawing(220);
    m_p.PosCourante() = m_p.PosBloc() = S + 80;
}

void CoilSection::PrintDetailPrixPDF(int start, int nbre)
{
    PriceView v;
    v.showPrixAvecDetail = m_in.showPrixAvecDetail;
    v.showPrixBrut = m_in.showPrixBrut;
    v.ficheTechnique = m_in.ficheTechnique;
    v.coeffRemise = m_in.coeffRemise;
    v.decimales = m_in.decimales;
    // The kv::doc:: prefix is needed: inside the class the plain name would find this member
    // function instead of the free one.
    kv::doc::PrintDetailPrixPDF(m_ctx, v, m_in.gridBA, start, nbre);
}

void CoilSection::PrintPrixPDF(int start)
{
    // Only three fields are filled; showPrixAvecDetail and ficheTechnique keep PriceView's
    // defaults. The inputs' ficheTechnique is not tested here, so leaving out the summary on a
    // technical sheet is up to the caller.
    PriceView v;
    v.showPrixBrut = m_in.showPrixBrut;
    v.coeffRemise = m_in.coeffRemise;
    v.decimales = m_in.decimales;
    const kv::MyConditions& c = m_in.conditions;
    // The conditions are passed by position, so their order must match the parameter's members.
    kv::doc::PrintHRzBAPrixPDF(m_ctx, v,
                               {c.societe, c.PB, c.devise, c.remise, c.quantite, c.delai, c.paiement, c.commentaires1,
                                c.commentaires2, c.validite},
                               m_in.gridBA, start);
}

} // namespace kv::doc
