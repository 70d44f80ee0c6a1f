// The page blocks of the VENTRA HS GT documents: description, prices and options, plan,
// production sheet and bar code, option blocks, fans, exchanger, filters, supplies,
// heaters and sound. Every block draws in layout units and leaves PosCourante = PosBloc
// on its bottom.

#include "Src_Impressions.h"

#include <HsgtExchanger.h>
#include <KvNumber.h>
#include <KvSys.h>

#include <QCoreApplication>
#include <QDir>

#include <cmath>

namespace hsgt {

namespace {
QString withColon(const QString& s) { return s + QStringLiteral(" :"); }
} // namespace

// ---------------------------------------------------------------------------------------
// Description, price detail, options, price and conditions

void TFrm_Impressions::PrintDescriptionPDF(int start) {
    // Each block asks for its own context at the start and hands it to a shared kv::doc routine,
    // which does the drawing; the method itself only picks the data for this range.
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintDescriptionPDF(ctx, QStringLiteral("Tarnex"), start);
}

void TFrm_Impressions::PrintDetailPrixPDF(int start, int nbre) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintDetailPrixPDF(ctx, priceView(), m_detail, start, nbre);
}

void TFrm_Impressions::PrintOptionsPDF(int start, int nbre, const QString& basestatus) {
    kv::eco::DocContext ctx = blockContext();
    // The comparison is exact and case-sensitive: "base" selects AccessoiresBase, and every other
    // string, including an empty one, falls through to AccessoiresHorsBase. The same flag is
    // passed on, so the list and the way it is announced to the shared routine always agree.
    const bool base = basestatus == QLatin1String("base");
    kv::doc::PrintOptionsPDF(ctx, priceView(), base ? m_st.AccessoiresBase : m_st.AccessoiresHorsBase,
                             m_st.ListeAccessoires.size(), start, nbre, base);
}

void TFrm_Impressions::PrintPrixPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    // The last argument is worked out from the price detail, the base accessories and the length
    // of the full accessory list, so the price block depends on the same m_detail as
    // PrintDetailPrixPDF.
    kv::doc::PrintPrixPDF(ctx, priceView(), m_cond, start,
                          kv::doc::QuotedLines(m_detail, m_st.AccessoiresBase, m_st.ListeAccessoires.size()));
}

// ---------------------------------------------------------------------------------------
// Plan, production sheet, bar code, length and weight

void TFrm_Impressions::PrintPlanPDF(const QString& planwmf) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PlanValues v;
    // The JPEG settings sit in a section named after the program title plus "\PDF". The third
    // argument of each read is the fallback, so a missing entry gives quality 75 and 200 dpi.
    const QString pdfSection = m_dm.title() + QStringLiteral("\\PDF");
    v.rangeKey = QStringLiteral("txt0855");
    v.jpegQuality = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75);
    v.jpgDpi = m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200);
    v.version = m_doc.shortVersion();
    // The case of the pattern matters to Qt: MM is the month, whereas mm would print minutes.
    v.date = kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    kv::doc::PrintPlanPDF(ctx, v, planwmf);
}

void TFrm_Impressions::PrintProductionPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    // The heater count is taken once and used twice, as the nbreKW key for ReadAlimKW and as an
    // argument of the block itself, so both describe the same heaters. PrintAlimentationPDF
    // follows the same pattern.
    const kv::doc::HeaterCount h = heaters();
    kv::doc::PrintProductionPDF(ctx, m_detail, kv::doc::ReadAlimKW(m_dm, m_dm.ModeleHR(), h.nbreKW), h, start);
}

void TFrm_Impressions::PrintBarCodeQCPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    QString error;
    // A false return is reported through fail() with the code that was refused and the routine's
    // own error text, so the message can name both.
    if (!kv::doc::PrintBarCodeQCPDF(ctx, m_st.CodeQC, start, &error)) fail(QStringLiteral("txt9304"), {m_st.CodeQC, error});
}

float TFrm_Impressions::GetTaille(int nodessin1, int nodessin2) {
    return kv::doc::GetTaille(m_dm, m_dm.ModeleHR(), nodessin1, nodessin2);
}

float TFrm_Impressions::GetPoids(int nodessin1, int nodessin2, int nodessin3) {
    return kv::doc::GetPoids(m_dm, m_dm.ModeleHR(), nodessin1, nodessin2, nodessin3);
}

// ---------------------------------------------------------------------------------------
// Option blocks

void TFrm_Impressions::PrintERSRHRzPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintERSRPDF(ctx, m_st.sing.SingAirNeufER, m_st.sing.SingAirVicieER, m_st.sing.SingAirNeufSR,
                          m_st.sing.SingAirVicieSR, start);
}

void TFrm_Impressions::PrintAUVKHRzPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintAUVKPDF(ctx, m_st.sing.SingAU, m_st.sing.SingAUCT, m_st.sing.SingVK, start, false);
}

// The choice number is accepted but ignored; the description printed depends on ControlBoxKey()
// instead.
void TFrm_Impressions::PrintCB4PDF(int start, int /*nochoix*/) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintTitledDescriptionPDF(ctx, QStringLiteral("txt0666"), ControlBoxKey(), start);
}

void TFrm_Impressions::PrintPompeCondensatPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintTitledDescriptionPDF(ctx, QStringLiteral("txt0874"), QStringLiteral("PompeCondensat"), start);
}

bool TFrm_Impressions::CheckIRSinOption() {
    // The IRS rows of the current model are matched against both the base and the non-base
    // accessories. PrintDetailIRS passes the same rows and the same two lists, so a change to one
    // call belongs in the other as well.
    return kv::doc::CheckIRSinOption(kv::doc::ReadIrsRows(m_dm, m_dm.ModeleHR()), m_st.AccessoiresBase,
                                     m_st.AccessoiresHorsBase);
}

void TFrm_Impressions::PrintDetailIRS(int start) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintDetailIRS(ctx, kv::doc::ReadIrsRows(m_dm, m_dm.ModeleHR()), m_st.AccessoiresBase,
                            m_st.AccessoiresHorsBase, DrawingFile(QStringLiteral("IRS.wmf")), start);
}

// ---------------------------------------------------------------------------------------
// Fans

void TFrm_Impressions::PrintVentiloPDF(int /*start*/) {
    // The start argument is ignored: the block begins at PosCourante, which must therefore already
    // be at the bottom of the previous block.
    kv::MyFan& p = m_st.FanPulsion;
    kv::MyFan& e = m_st.FanExtraction;
    const bool ls = m_dm.DebitLS();
    const QString flowUnit = ls ? QStringLiteral("l/s") : QStringLiteral("m\u00B3/h");
    // Takes a flow in m³/h and returns it in the unit named by flowUnit. In m³/h it is rounded
    // half to even, so 2.5 gives 2 and 3.5 gives 4.
    auto flow = [&](double m3h) -> QString {
        return QString::number(ls ? kv::lsFromM3h(m3h) : kv::roundHalfEven(m3h));
    };
    // The description is fetched before anything is drawn because its line count sets the height
    // of the frame. With top = 100 and 3 lines, the lines land at 112, 120 and 128, B is 132, the
    // frame ends at 226 and the next block starts at 230.
    const QStringList lines = DescriptionLines(QStringLiteral("ZEK"));
    const int n = int(lines.size());
    const int top = PosCourante;
    PosBloc = top + 8 * n + 8;
    const int B = PosBloc;
    frame(30, top, 450, B + 94);
    font(8, true);
    text(35, top + 3, T(QStringLiteral("txt0480")));
    font(8);
    for (int i = 1; i <= n; ++i) text(35, top + 8 * i + 4, lines[i - 1]);
    font(8, false, true);
    textRight(125, 165, B + 10, T(QStringLiteral("txt0358")));
    textRight(165, 205, B + 10, T(QStringLiteral("txt0359")));
    font(8);

    // Strict conversion for the air flows. Text that is not an integer throws ConvertError out of
    // the block, after the frame, description and column headings have already been drawn.
    auto intText = [&](const QString& s) {
        int v = 0;
        if (!kv::tryStrToInt(s, v)) throw kv::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
        return v;
    };
    // Percentage of the total static pressure used up by the internal and external parts. With 100
    // Pa internal, 50 Pa external and 250 Pa available, it is 150 / 400 = 37.5. A zero total
    // prints a dash instead of dividing by zero.
    auto share = [&](const kv::MyFan& f) -> QString {
        const double pint = num(f.PstatIntFan), pext = num(f.PstatExtFan), pdispo = num(f.PstatDispoFan);
        const double den = pdispo + pint + pext;
        if (den == 0) return QStringLiteral("-");
        return kv::floatToStrFixed(100.0 * (pint + pext) / den, 4, 1);
    };
    // One table line: dy is the offset below B, key the translated label, sp and se the supply and
    // extract texts. Offsets advance by 8 and the last is 84, so an added row also needs a lower
    // frame bottom (B + 94) and a lower end position (B + 98).
    struct Row { int dy; const char* key; QString sp, se, unit; };
    const Row rows[] = {
        {20, "txt0110", flow(intText(p.debitfan)), flow(intText(e.debitfan)), flowUnit},
        {28, "txt0281", p.PstatIntFan, e.PstatIntFan, QStringLiteral("Pa")},
        {36, "txt0282", p.PstatExtFan, e.PstatExtFan, QStringLiteral("Pa")},
        {44, "txt0283", p.PstatDispoFan, e.PstatDispoFan, QStringLiteral("Pa")},
        {52, "txt0214", p.RPMFan, e.RPMFan, QStringLiteral("rpm")},
        {60, "txt0047", p.VoltFan, e.VoltFan, QStringLiteral("V")},
        {68, "txt0048", p.AMPFan, e.AMPFan, QStringLiteral("A")},
        {76, "txt0007", p.KWFan, e.KWFan, QStringLiteral("W")},
        {84, "txt0889", share(p), share(e), QStringLiteral("%")},
    };
    for (const Row& r : rows) {
        text(35, B + r.dy, withColon(T(QString::fromLatin1(r.key))));
        textRight(125, 165, B + r.dy, r.sp);
        textRight(165, 205, B + r.dy, r.se);
        text(215, B + r.dy, r.unit);
    }
    text(250, B + 20, withColon(T(QStringLiteral("txt0279"))));
    text(340, B + 20, p.modelefan);
    text(250, B + 28, withColon(T(QStringLiteral("txt0280"))));
    text(340, B + 28, p.nbrefan + QStringLiteral(" + ") + p.nbrefan);
    text(250, B + 44, withColon(T(QStringLiteral("txt0847"))));
    QString sfp = QStringLiteral("-");
    {
        // These are the raw flows in m³/h, not the displayed ones, so the result does not change
        // when l/s is selected. If either flow is zero the dash stays, which also avoids the
        // division by zero.
        const int qp = intText(p.debitfan), qe = intText(e.debitfan);
        if (qp != 0 && qe != 0)
            sfp = kv::floatToStrFixed(num(p.KWFan) * 3.6 / qp + num(e.KWFan) * 3.6 / qe, 4, 2);
    }
    textRight(360, 400, B + 44, sfp);
    text(405, B + 44, QStringLiteral("kW/(m\u00B3/s)"));

    // The by-pass flow is an optional line: it is printed only if the model has a row in HR, the
    // column exists and its value is not empty. A database error just drops the line and the rest
    // of the sheet goes on. It sits inside the frame already drawn, so the block height is the
    // same with or without it.
    try {
        kv::db::Rows hr = m_dm.select(m_dm.databaseName(),
                                                         QStringLiteral("SELECT * FROM HR WHERE MODELE=:m"),
                                                         {{QStringLiteral("m"), m_dm.ModeleHR()}});
        if (!hr.rows.empty() && hr.column(QStringLiteral("DEBITMAXByPass")) >= 0) {
            const QString by = hr.value(0, QStringLiteral("DEBITMAXByPass")).toString();
            if (!by.isEmpty()) {
                text(250, B + 60, withColon(T(QStringLiteral("txt0922"))));
                textRight(360, 400, B + 60, flow(num(by)));
                text(405, B + 60, flowUnit);
            }
        }
    } catch (const kv::db::DbError&) {
    }
    // Four units below the frame bottom at B + 94, which leaves a gap before the next block. The
    // sound block ends the same way.
    PosCourante = PosBloc = B + 98;
}

// ---------------------------------------------------------------------------------------
// Heat exchanger

void TFrm_Impressions::PrintHRPDF(int /*start*/) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::ExchangerView x;
    // The view only points at the exchanger data held in m_st; nothing is copied, so that data has
    // to stay in place until the call below returns. The output pointer is set even when the
    // rating is not accepted, and x.rated tells the two cases apart.
    x.input = &m_st.exchanger.input;
    x.output = &m_st.exchanger.output;
    // A rating that was not made for the current duty, or whose results are zero, prints its
    // inlet conditions only.
    x.rated = RatingAccepted(m_st.exchanger);
    x.debitLS = m_dm.DebitLS();
    kv::doc::PrintHRPDF(ctx, x, QStringLiteral("HR"));
}

// ---------------------------------------------------------------------------------------
// Filters, power supply, electric heaters

void TFrm_Impressions::PrintfiltreHRzPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PrintFiltrePDF(ctx, m_st.sing.SingFILTREpul, m_st.sing.SingFILTREext, QStringLiteral("HRz_GF"), start,
                            false, QString());
}

void TFrm_Impressions::PrintAlimentationPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    const kv::doc::HeaterCount h = heaters();
    kv::doc::PrintAlimentationPDF(ctx, kv::doc::ReadAlimKW(m_dm, m_dm.ModeleHR(), h.nbreKW), h, start, QString());
}

void TFrm_Impressions::PrintKWPDF(const MySING& MonKW, int start) {
    kv::eco::DocContext ctx = blockContext();
    // The heater comes from the caller rather than from m_st, so the method can be called once per
    // heater; its sing member is passed separately beside it.
    kv::doc::PrintKWPDF(ctx, MonKW, MonKW.sing, start);
}

// ---------------------------------------------------------------------------------------
// Sound

void TFrm_Impressions::PrintSoundLevelPDF(int Start) {
    // Unlike the fan block, this one does honour its argument and moves both positions there
    // first.
    PosCourante = PosBloc = Start;
    const kv::SoundArrays& s = m_st.sound;
    const int Tt = Start + 12;
    frame(30, Start, 450, Start + 100);
    font(8, true);
    text(35, Start + 3, T(QStringLiteral("txt0833")));
    font(8);
    // The grey bands are filled before the table text is written, as a later fill would cover it.
    // The brush is set back afterwards so that following shapes do not inherit the silver fill.
    m_kit->setBrush(kv::kitcolor::silver, true);
    m_kit->fillRect(X(35), Y(Tt), X(445), Y(Tt + 10));
    for (int dy : {20, 30, 40, 50}) m_kit->line(X(35), Y(Tt + dy), X(445), Y(Tt + dy));
    m_kit->fillRect(X(35), Y(Tt + 60), X(445), Y(Tt + 70));
    m_kit->setBrush(kv::kitcolor::white, false);

    const QString S = QStringLiteral(" (") + T(QStringLiteral("txt0898")) + QStringLiteral(")");
    text(40, Tt + 2, T(QStringLiteral("txt0892")) + QStringLiteral(" Lw"));
    // The label order (supply 1, supply 2, extract 1, extract 2, radiated) must match the row()
    // calls below, because the two are tied together only by their vertical offsets.
    text(45, Tt + 12, T(QStringLiteral("txt0508")) + S);
    text(45, Tt + 22, T(QStringLiteral("txt0510")) + S);
    text(45, Tt + 32, T(QStringLiteral("txt0509")) + S);
    text(45, Tt + 42, T(QStringLiteral("txt0511")) + S);
    text(45, Tt + 52, T(QStringLiteral("txt0894")));
    text(40, Tt + 62, T(QStringLiteral("txt0893")) + QStringLiteral(" Lp"));
    m_kit->textRect(X(45), Y(Tt + 72), X(420), Y(Tt + 82),
                    T(QStringLiteral("txt0500")) + QStringLiteral(" ") + T(QStringLiteral("txt0285")) + QStringLiteral(" ") +
                        m_dm.TextSoundTestRoom().toLower(),
                    kv::HAlign::Left, kv::VAlign::Top);
    font(5);
    const QString room = m_dm.title() + QStringLiteral("\\SoundTestRoom");
    // Reads one test room setting, with an empty string as fallback, so a missing entry leaves a
    // blank after its label, as in "RF=/DF=".
    auto rs = [&](const char* n) { return m_dm.settings().readString(room, QString::fromLatin1(n), QString()); };
    text(45, Tt + 80,
         QStringLiteral("(RF=") + rs("R") + QStringLiteral("/DF=") + rs("Config") + QStringLiteral("/ZF=") + rs("Z") +
             QStringLiteral(")-(dB re. 20 \u00B5Pa)"));
    font(8);
    // Eleven columns of 25 units from x = 170: eight octave bands, a blank heading over the dB
    // units at 370, the total at 395 and a blank heading over the dBA units at 420.
    static const char* bandes[11] = {"63Hz", "125Hz", "250Hz", "500Hz", "1kHz", "2kHz", "4kHz", "8kHz", "", "Tot", ""};
    for (int i = 0; i <= 10; ++i) {
        const double x = 170 + 25 * i;
        m_kit->line(X(x), Y(Tt), X(x), Y(Tt + 60));
        textCenter(x, x + 25, Tt + 2, Tt + 10, QString::fromLatin1(bandes[i]));
    }
    // The grey font is for the unit columns only; font(8) is called again before the values are
    // written.
    kv::PdfFont grey;
    grey.size = 8;
    grey.color = kv::kitcolor::silver;
    m_kit->setFont(grey);
    for (int r = 0; r < 5; ++r) {
        textCenter(370, 395, Tt + 12 + 10 * r, Tt + 22 + 10 * r, QStringLiteral("dB"));
        textCenter(420, 445, Tt + 12 + 10 * r, Tt + 22 + 10 * r, QStringLiteral("dBA"));
    }
    textCenter(420, 445, Tt + 72, Tt + 82, QStringLiteral("dBA"));
    font(8);
    // Values that are not finite, such as the logarithm of zero, print as a dash; the others get
    // one decimal.
    auto f41 = [](float v) { return std::isfinite(v) ? kv::floatToStrFixed(v, 4, 1) : QStringLiteral("-"); };
    // Prints one line of the table: the eight bands from a, then the overall figure from element 8
    // of the A-weighted array aA. If all eight bands are zero the whole line shows dashes, total
    // included, unless always is set.
    auto row = [&](int r, const kv::SoundArray& a, const kv::SoundArray& aA, bool always) {
        bool any = always;
        for (int b = 0; b < 8 && !any; ++b) any = a[size_t(b)] != 0.0f;
        const int y1 = Tt + 12 + 10 * r, y2 = y1 + 10;
        // Here b counts from 1, so band b is element b - 1: the 63 Hz value fills 170 to 195 and
        // the 8 kHz value 345 to 370, under their headings.
        for (int b = 1; b <= 8; ++b) textCenter(145 + 25 * b, 170 + 25 * b, y1, y2, any ? f41(a[size_t(b - 1)]) : QStringLiteral("-"));
        textCenter(395, 420, y1, y2, any ? f41(aA[8]) : QStringLiteral("-"));
    };
    row(0, s.LwPulsion1, s.LwAPulsion1, false);
    row(1, s.LwPulsion2, s.LwAPulsion2, false);
    row(2, s.LwExtraction1, s.LwAExtraction1, false);
    row(3, s.LwExtraction2, s.LwAExtraction2, false);
    // The radiated line is forced, so zero levels are printed as numbers rather than dashes.
    row(4, s.LwRayonne, s.LwARayonne, true);
    // The sound pressure line has a single A-weighted total and no test for zero; only a value
    // that is not finite becomes a dash.
    textCenter(395, 420, Tt + 72, Tt + 80, f41(s.LpARayonne[8]));
    PosCourante = PosBloc = Start + 104;
}

} // namespace hsgt
