#include "HsgtCoilSection.h"

#include <DocBlocks.h>
#include <KvNumber.h>

#include <cmath>

namespace hsgt {

using kv::HAlign;
using kv::VAlign;

namespace {
QString withColon(const QString& s) { return s + QStringLiteral(" :"); }

bool oneOf(const QString& m, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (m == QLatin1String(c)) return true;
    return false;
}

int layoutWidth(int pixels) { return int(std::trunc(pixels / 2.55)); }
} // namespace

CoilPanelChoices CoilPanelFromMemo(const std::array<std::uint8_t, 23>& m)
{
    CoilPanelChoices c;
    c.application = m[11];
    c.left = m[12];
    c.right = m[13];
    c.mounting = m[15];
    c.orientation = m[17];
    return c;
}

int SideDrawingNumber(int item)
{
    switch (item) {
    case 0: return 7;
    case 1: return 32;
    case 2: return 33;
    default: return 0;
    }
}

int CoilPartDrawingNumber(int orientation, int item)
{
    if (item < 0 || item > 4) return 0;
    const int offset = item == 4 ? 3 : item;
    if (orientation == 0) return 50 + offset;
    if (orientation == 1) return 60 + offset;
    return 0;
}

QString CoilSectionHeight(const QString& m)
{
    if (oneOf(m, {"450 GT R", "600 GT R", "450 GT L", "600 GT L"})) return QStringLiteral("320");
    if (oneOf(m, {"1000 GT R", "1000 GT L", "1300 GT R", "1600 GT R", "2000 GT R", "1300 GT L", "1600 GT L", "2000 GT L"}))
        return QStringLiteral("400");
    return QString();
}

QString CoilSectionWidth(const QString& m)
{
    if (oneOf(m, {"450 GT R", "600 GT R", "450 GT L", "600 GT L"})) return QStringLiteral("500");
    if (oneOf(m, {"1000 GT R", "1000 GT L"})) return QStringLiteral("700");
    if (oneOf(m, {"1300 GT R", "1600 GT R", "2000 GT R", "1300 GT L", "1600 GT L", "2000 GT L"})) return QStringLiteral("900");
    return QString();
}

bool CoilWithoutCircularLine(const QString& m)
{
    return oneOf(m, {"1300 GT R", "1600 GT R", "2000 GT R", "1300 GT L", "1600 GT L", "2000 GT L"});
}

int CountCodes(const QVector<QStringList>& grid)
{
    int n = 0;
    for (const QStringList& r : grid)
        if (!r.value(0).isEmpty()) ++n;
    return n;
}

CoilSection::CoilSection(kv::eco::DocContext& ctx, const CoilSectionInputs& in) : m_ctx(ctx), m_p(ctx), m_in(in) {}

QString CoilSection::cell(int row, int col) const
{
    if (row < 0 || row >= m_in.gridBA.size()) return QString();
    return m_in.gridBA[row].value(col);
}

QString CoilSection::prix(const QString& text) const
{
    // The grid holds the program's own fixed-point texts; anything else stops the document.
    return kv::floatToStrFixed(kv::strToFloat(text) * m_in.coeffRemise, 8, m_in.decimales);
}

QString CoilSection::HeaderUnitText() const
{
    const QString joined = cell(0, 1) + QStringLiteral(" / ") + cell(1, 1);
    return joined.size() > 90 ? cell(0, 1) : joined;
}

void CoilSection::PrintHRzBAEntetePDF(int start)
{
    if (m_ctx.header) m_ctx.header(start, HeaderUnitText());
    m_p.PosCourante() = m_p.PosBloc() = start + 90;
}

void CoilSection::PrintHRzBASchemaPDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    m_p.frame(30, S, 450, S + 110);
    const CoilPanelChoices& c = m_in.panel;
    if (!c.coilPicture.isEmpty())
        m_p.picture(c.coilPicture, 150, S + 25, 150 + layoutWidth(c.widthBAC), S + 25 + layoutWidth(c.heightBAC), false);
    PrintHRzBACotesPoidsPDF(S);
    m_p.PosCourante() = m_p.PosBloc() = S + 114;
}

void CoilSection::PrintHRzBACotesPoidsPDF(int start)
{
    const int S = start;
    const CoilPanelChoices& c = m_in.panel;
    const int nL = SideDrawingNumber(c.left);
    const int nC = CoilPartDrawingNumber(c.orientation, c.application);
    const int nR = SideDrawingNumber(c.right);
    auto length = [&](int n) { return m_in.taille ? double(m_in.taille(n, 0)) : 0.0; };
    auto weight = [&](int n) { return m_in.poids ? double(m_in.poids(n, 0, 0)) : 0.0; };
    const int wL = layoutWidth(c.widthBAL), wC = layoutWidth(c.widthBAC), wR = layoutWidth(c.widthBAR);
    const int xL = 150 - wL / 2, xC = 150 + wC / 2, xR = 150 + wC + wR / 2;
    m_p.font(7);
    auto centred = [&](int x, int y, const QString& s) {
        m_p.textBox(x - 20, y, x + 20, y + 1, s, HAlign::Center, VAlign::Top);
    };
    const double pL = weight(nL), pC = weight(nC), pR = weight(nR);
    const QString kg = QStringLiteral(" kg");
    if (pL != 0) centred(xL, S + 3, kv::floatToStrFixed(pL, 15, 1) + kg);
    centred(xC, S + 3, kv::floatToStrFixed(pC, 15, 1) + kg);
    if (pR != 0) centred(xR, S + 3, kv::floatToStrFixed(pR, 15, 1) + kg);
    const double lL = length(nL), lC = length(nC), lR = length(nR);
    const QString mm = QStringLiteral(" mm");
    if (lL != 0) centred(xL, S + 102, kv::floatToStrFixed(lL, 15, 0) + mm);
    centred(xC, S + 102, kv::floatToStrFixed(lC, 15, 0) + mm);
    if (lR != 0) centred(xR, S + 102, kv::floatToStrFixed(lR, 15, 0) + mm);
    const int xHB = 200 + wC + wR / 2;
    centred(xHB, S + 44, CoilSectionHeight(m_in.modele) + QStringLiteral(" mm (H)"));
    centred(xHB, S + 52, QStringLiteral(" x "));
    centred(xHB, S + 60, CoilSectionWidth(m_in.modele) + QStringLiteral(" mm (B)"));
}

void CoilSection::PrintHRzBADescriptionPDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    m_p.font(8);
    // A missing row prints an empty frame (not the text of another row).
    const QStringList lines = m_p.description(QStringLiteral("HR_BAext"));
    const int n = int(lines.size());
    m_p.frame(30, S, 450, S + 8 * n + 8);
    for (int k = 1; k <= n; ++k) m_p.text(35, S + 8 * k - 4, lines[k - 1]);
    m_p.PosCourante() = m_p.PosBloc() = S + 8 * n + 12;
}

void CoilSection::PrintHRzBABatteriePDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    m_p.frame(30, S, 450, S + 54);
    const kv::Mybatterie& b = m_in.coil;
    const QString& app = b.NVapplication;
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

        struct Column {
            double label, valueFrom, valueTo, unit;
        };
        const Column cols[3] = {{35, 110, 150, 155}, {190, 240, 280, 285}, {330, 385, 425, 430}};
        auto row = [&](int col, int dy, const char* key, const QString& value, const QString& unit) {
            const Column& c = cols[col - 1];
            const double from = (col == 1 && dy == 12) ? 100 : c.valueFrom;
            m_p.text(c.label, S + dy, withColon(m_p.T(QString::fromLatin1(key))));
            m_p.textRight(from, c.valueTo, S + dy, value);
            if (!unit.isEmpty()) m_p.text(c.unit, S + dy, unit);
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
            row(2, 12, "txt0293", b.NVTAirIn + slash + b.NVHRIn, QStringLiteral("°C / %"));
            row(2, 20, "txt0294", b.NVTAirOut + slash + b.NVHROut, QStringLiteral("°C / %"));
        }
        // The airflow in the user's unit: the record holds m³/h.
        const int m3h = kv::strToInt(b.NVAirDebit);
        const QString flow = m_in.debitLS ? kv::intToStr(kv::lsFromM3h(m3h)) : kv::intToStr(m3h);
        row(2, 28, "txt0110", flow, m_in.debitLS ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
        row(2, 36, "txt0175", b.NVVitesseAir, QStringLiteral("m/s"));
        row(2, 44, "txt0289", b.NVPDCAir, QStringLiteral("Pa"));
        row(3, 4, "txt0319", b.NVRaccordement, QString());
        row(3, 12, "txt0266", b.NVfluide, QString());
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
    }
    m_p.PosCourante() = m_p.PosBloc() = S + 58;
}

void CoilSection::PrintHRzBAERSRHRzPDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    m_p.frame(30, S, 450, S + 14);
    m_p.bold(true);
    const QString suffix = oneOf(m_in.modele, {"450 GT R", "600 GT R", "1000 GT R", "450 GT L", "600 GT L", "1000 GT L"})
                               ? QStringLiteral(" - ER Ø 250 mm")
                               : QString();
    const QString t = m_p.T(QStringLiteral("txt0347")) + suffix;
    m_p.text(35, S + 4, t);
    m_p.text(215, S + 4, t);
    m_p.bold(false);
    m_p.PosCourante() = m_p.PosBloc() = S + 18;
}

void CoilSection::PrintHRzBAVEXPDF(int start)
{
    if (m_in.panel.mounting != 1) return;
    const int S = start;
    m_p.PosBloc() = S;
    m_p.frame(30, S, 450, S + 14);
    m_p.bold(true);
    m_p.text(35, S + 4, m_p.T(QStringLiteral("txt0353")) + QStringLiteral(" - VEX"));
    m_p.bold(false);
    m_p.PosCourante() = m_p.PosBloc() = S + 18;
}

void CoilSection::PrintHRzBATKPDF(int /*start*/) {}

void CoilSection::PrintHRzBAMSPDF(int /*start*/) {}

void CoilSection::PrintHRzBAProductionPDF(int start)
{
    const int S = start;
    m_p.PosBloc() = S;
    m_p.font(8);
    const int k = CountCodes(m_in.gridBA);
    const int n = (k + 2) / 3;
    m_p.frame(30, S, 450, S + 8 * n + 14);
    m_p.font(8, true);
    m_p.text(35, S + 3, m_p.T(QStringLiteral("txt0354")));
    m_p.font(8);
    const double xs[3] = {35, 175, 310};
    for (int f = 1; f <= n; ++f) {
        const int rows[3] = {f - 1, n + f - 1, 2 * n + f - 1};
        for (int c = 0; c < 3; ++c)
            if (!cell(rows[c], 1).isEmpty()) m_p.text(xs[c], S + 8 * f + 4, cell(rows[c], 0));
    }
    m_p.PosCourante() = m_p.PosBloc() = S + 8 * n + 18;
}

void CoilSection::PrintHRzBADetailPrixPDF(int start, int nbre)
{
    const int S = start;
    m_p.PosBloc() = S;
    const bool prices = pricesShown();
    m_p.font(8);
    m_p.frame(30, S, 450, S + 8 * nbre + 30);
    m_p.font(8, true);
    m_p.text(35, S + 3, m_p.T(prices ? QStringLiteral("txt0311") : QStringLiteral("txt0771")));
    m_p.font(8, false, true);
    m_p.text(35, S + 12, m_p.T(QStringLiteral("txt0471")));
    m_p.text(110, S + 12, m_p.T(QStringLiteral("txt0313")));
    if (prices)
        m_p.textRight(400, 445, S + 12, m_p.T(m_in.showPrixBrut ? QStringLiteral("txt0775") : QStringLiteral("txt0776")));
    m_p.font(8);
    for (int t = 1; t <= nbre; ++t) {
        const int y = S + 8 * t + 12;
        m_p.text(35, y, cell(t - 1, 0));
        m_p.text(110, y, cell(t - 1, 1));
        if (prices) m_p.textRight(400, 445, y, prix(cell(t - 1, 2)) + QStringLiteral(" ") + cell(t - 1, 3));
    }
    if (prices && !m_in.gridBA.isEmpty()) {
        const int y = S + 8 * nbre + 20;
        const int last = int(m_in.gridBA.size()) - 1;
        m_p.textRight(350, 400, y, withColon(m_p.T(QStringLiteral("txt0314"))));
        m_p.textRight(400, 445, y, prix(cell(last, 2)) + QStringLiteral(" ") + cell(last, 3));
    }
    m_p.kit().setPen(kv::kitcolor::black, 1, Qt::DotLine);
    for (int t = 2; t <= nbre + 1; ++t) m_p.kit().line(m_p.X(33), m_p.Y(S + 8 * t + 11), m_p.X(447), m_p.Y(S + 8 * t + 11));
    m_p.kit().setPen(kv::kitcolor::black, 1, Qt::SolidLine);
    m_p.PosCourante() = m_p.PosBloc() = S + 8 * nbre + 34;
}

void CoilSection::PrintHRzBAPrixPDF(int start)
{
    kv::doc::PriceView v;
    v.showPrixBrut = m_in.showPrixBrut;
    v.coeffRemise = m_in.coeffRemise;
    v.decimales = m_in.decimales;
    const kv::MyConditions& c = m_in.conditions;
    kv::doc::PrintHRzBAPrixPDF(m_ctx, v, {c.societe, c.PB, c.devise, c.remise, c.quantite, c.delai, c.paiement,
                                          c.commentaires1, c.commentaires2, c.validite},
                               m_in.gridBA, start);
}

void CoilSection::PrintSection()
{
    if (m_in.coil.NVapplication.isEmpty()) return;
    m_p.kit().setOrientation(QPageLayout::Portrait);
    m_p.kit().newPage();
    if (m_ctx.noPage) *m_ctx.noPage += 1;
    m_p.PosCourante() = 10;
    PrintHRzBAEntetePDF(10);
    PrintHRzBASchemaPDF(m_p.PosCourante());
    PrintHRzBAProductionPDF(m_p.PosCourante());
    PrintHRzBADescriptionPDF(m_p.PosCourante());
    PrintHRzBABatteriePDF(m_p.PosCourante());
    if (m_in.panel.pump) {
        const int lines = int(m_p.description(QStringLiteral("PompeCondensat")).size());
        if (8 * lines + m_p.PosCourante() + 70 >= 640 && m_ctx.newPage) m_ctx.newPage();
        if (m_in.pompeCondensat) m_in.pompeCondensat(m_p.PosCourante());
    }
    if (!CoilWithoutCircularLine(m_in.modele)) PrintHRzBAERSRHRzPDF(m_p.PosCourante());
    PrintHRzBAVEXPDF(m_p.PosCourante());
    PrintHRzBATKPDF(m_p.PosCourante());
    PrintHRzBAMSPDF(m_p.PosCourante());
    PrintHRzBADetailPrixPDF(m_p.PosCourante(), CountCodes(m_in.gridBA));
    if (!m_in.ficheTechnique) PrintHRzBAPrixPDF(m_p.PosCourante());
    if (m_ctx.companyLine) m_ctx.companyLine(m_p.PosBloc());
}

} // namespace hsgt
