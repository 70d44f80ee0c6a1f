#include "HsgtCoilSection.h"

#include <DocBlocks.h>
#include <KvNumber.h>

#include <cmath>

namespace hsgt {

namespace {
bool oneOf(const QString& m, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (m == QLatin1String(c)) return true;
    return false;
}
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

const kv::doc::CoilSectionValues& HsgtCoilValues()
{
    static const kv::doc::CoilSectionValues v = [] {
        kv::doc::CoilSectionValues x;
        x.descriptionKey = QStringLiteral("HR_BAext");
        x.mountingSuffix = QStringLiteral(" - VEX");
        x.weightPrecision = 15;
        x.evaporatingAirUnit = QStringLiteral("°C / %");
        x.drawingNumbers = [](const kv::doc::CoilPanel& c) {
            return std::array<int, 3>{SideDrawingNumber(c.left), CoilPartDrawingNumber(c.orientation, c.application),
                                      SideDrawingNumber(c.right)};
        };
        x.crossSection = [](const QString& m) { return std::array<QString, 2>{CoilSectionHeight(m), CoilSectionWidth(m)}; };
        x.connectionDiameter = [](const QString& m) {
            return oneOf(m, {"450 GT R", "600 GT R", "1000 GT R", "450 GT L", "600 GT L", "1000 GT L"});
        };
        return x;
    }();
    return v;
}

CoilSection::CoilSection(kv::eco::DocContext& ctx, const CoilSectionInputs& in)
    : m_ctx(ctx), m_p(ctx), m_in(in), m_s(ctx, HsgtCoilValues(), in)
{
}

QString CoilSection::HeaderUnitText() const { return m_s.HeaderUnitText(); }
void CoilSection::PrintHRzBAEntetePDF(int start) { m_s.PrintEntetePDF(start); }
void CoilSection::PrintHRzBASchemaPDF(int start) { m_s.PrintSchemaPDF(start); }
void CoilSection::PrintHRzBACotesPoidsPDF(int start) { m_s.PrintCotesPoidsPDF(start); }
void CoilSection::PrintHRzBADescriptionPDF(int start) { m_s.PrintDescriptionPDF(start); }
void CoilSection::PrintHRzBABatteriePDF(int start) { m_s.PrintBatteriePDF(start); }
void CoilSection::PrintHRzBAERSRHRzPDF(int start) { m_s.PrintERSRPDF(start); }
void CoilSection::PrintHRzBAVEXPDF(int start) { m_s.PrintVEXPDF(start); }
void CoilSection::PrintHRzBATKPDF(int start) { m_s.PrintTKPDF(start); }
// VENTRA HS GT's section has no mixing-box drawings (its values set no dimensions).
void CoilSection::PrintHRzBAMSPDF(int start) { m_s.PrintMSPDF(start); }
void CoilSection::PrintHRzBAProductionPDF(int start) { m_s.PrintProductionPDF(start); }
void CoilSection::PrintHRzBADetailPrixPDF(int start, int nbre) { m_s.PrintDetailPrixPDF(start, nbre); }
void CoilSection::PrintHRzBAPrixPDF(int start) { m_s.PrintPrixPDF(start); }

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
