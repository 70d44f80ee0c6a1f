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
// A component figure in fixed notation; "-" for a figure that is not finite.
QString fixedOrDash(double v, int p, int d) { return std::isfinite(v) ? kv::floatToStrFixed(v, p, d) : QStringLiteral("-"); }
} // namespace

// ---------------------------------------------------------------------------------------
// Description, price detail, options, price and conditions

void TFrm_Impressions::PrintDescriptionPDF(int start) {
    const int S = start;
    PosBloc = S;
    font(8);
    const QStringList lines = DescriptionLines(QStringLiteral("Tarnex"));
    const int i = int(lines.size());
    frame(30, S, 450, S + 8 * i + 8);
    for (int k = 1; k <= i; ++k) text(35, S + 8 * k - 4, lines[k - 1]);
    PosCourante = PosBloc = S + 8 * i + 12;
}

void TFrm_Impressions::PrintDetailPrixPDF(int start, int nbre) {
    const int S = start;
    PosBloc = S;
    const bool prices = m_dm.ShowPrixAvecDetail() && !ficheTechnique();
    const double f = m_dm.CoeffRemise();
    font(8);
    frame(30, S, 450, S + 8 * nbre + 30);
    font(8, true);
    text(35, S + 3, T(prices ? QStringLiteral("txt0311") : QStringLiteral("txt0771")));
    font(8, false, true);
    text(35, S + 12, T(QStringLiteral("txt0471")));
    text(110, S + 12, T(QStringLiteral("txt0313")));
    if (prices) textRight(400, 445, S + 12, T(m_dm.ShowPrixBrut() ? QStringLiteral("txt0775") : QStringLiteral("txt0776")));
    font(8);
    const auto& g = m_detail;
    for (int t = 1; t <= nbre; ++t) {
        const int y = S + 8 * t + 12;
        text(35, y, cell(g, t - 1, 0));
        text(110, y, cell(g, t - 1, 1));
        if (prices)
            textRight(400, 445, y, formatPrix(num(cell(g, t - 1, 2)) * f) + QStringLiteral(" ") + cell(g, t - 1, 3));
    }
    if (prices && !g.isEmpty()) {
        const int y = S + 8 * nbre + 20;
        textRight(350, 400, y, withColon(T(QStringLiteral("txt0314"))));
        const int last = int(g.size()) - 1;
        textRight(400, 445, y, formatPrix(num(cell(g, last, 2)) * f) + QStringLiteral(" ") + cell(g, last, 3));
    }
    m_kit->setPen(kv::kitcolor::black, 1, Qt::DotLine);
    for (int t = 2; t <= nbre + 1; ++t) m_kit->line(X(33), Y(S + 8 * t + 11), X(447), Y(S + 8 * t + 11));
    m_kit->setPen(kv::kitcolor::black, 1, Qt::SolidLine);
    PosCourante = PosBloc = S + 8 * nbre + 34;
}

void TFrm_Impressions::PrintOptionsPDF(int start, int nbre, const QString& basestatus) {
    const int S = start;
    PosBloc = S;
    const bool prices = m_dm.ShowPrixAvecDetail() && !ficheTechnique();
    const double f = m_dm.CoeffRemise();
    const bool base = basestatus == QLatin1String("base");
    const auto& list = base ? m_st.AccessoiresBase : m_st.AccessoiresHorsBase;
    const QString devise = m_dm.Devise();
    font(8);
    frame(30, S, 450, S + 8 * nbre + 30);
    font(8, false, true);
    text(35, S + 12, T(QStringLiteral("txt0471")));
    text(70, S + 12, T(QStringLiteral("txt0090")));
    text(110, S + 12, T(QStringLiteral("txt0313")));
    if (prices) textRight(400, 445, S + 12, T(m_dm.ShowPrixBrut() ? QStringLiteral("txt0775") : QStringLiteral("txt0776")));
    font(8, true);
    text(35, S + 3, T(base ? QStringLiteral("txt0104") : QStringLiteral("txt0315")));
    font(8);
    double sum = 0;
    for (int i = 0; i < nbre && i < list.size(); ++i) {
        const MyAccessories& a = list[i];
        const int y = S + 8 * i + 20;
        text(35, y, a.id);
        text(80, y, a.quantite);
        text(110, y, a.libelle);
        if (!prices || a.total.isEmpty()) continue;
        const double total = num(a.total);
        if (base) {
            textRight(345, 445, y, formatPrix(total * f) + QStringLiteral(" ") + devise);
        } else if (!a.net.isEmpty()) {
            textRight(355, 445, y,
                      QStringLiteral("(") + T(QStringLiteral("txt0108")) + QStringLiteral(") ") + formatPrix(total) +
                          QStringLiteral(" ") + devise);
        } else {
            textRight(355, 445, y, formatPrix(total * f) + QStringLiteral(" ") + devise);
        }
    }
    if (base && prices) {
        const qsizetype len = std::min(list.size(), m_st.ListeAccessoires.size());
        for (qsizetype i = 0; i < len; ++i)
            if (!list[i].total.isEmpty()) sum += num(list[i].total) * f;
        const int y = S + 8 * nbre + 20;
        textRight(300, 400, y, withColon(T(QStringLiteral("txt0314"))));
        textRight(345, 445, y, formatPrix(sum) + QStringLiteral(" ") + devise);
    }
    m_kit->setPen(kv::kitcolor::black, 1, Qt::DotLine);
    for (int t = 2; t <= nbre + 1; ++t) m_kit->line(X(33), Y(S + 8 * t + 11), X(447), Y(S + 8 * t + 11));
    m_kit->setPen(kv::kitcolor::black, 1, Qt::SolidLine);
    PosCourante = PosBloc = S + 8 * nbre + 34;
}

void TFrm_Impressions::PrintPrixPDF(int start) {
    const int S = start;
    PosBloc = S;
    const DocConditions& c = m_cond;
    const bool fiche = ficheTechnique();
    const bool c2 = !c.commentaires2.isEmpty();
    const bool c1 = !c.commentaires1.isEmpty();
    int bottom = 0, end = 0, f = 0;
    bool framed = true;
    if (!fiche) {
        if (c2) { bottom = S + 48; end = S + 52; f = 26; }
        else if (c1) { bottom = S + 40; end = S + 44; f = 26; }
        else { bottom = S + 30; end = S + 34; }
    } else {
        if (c2) { bottom = S + 24; end = S + 28; }
        else if (c1) { bottom = S + 16; end = S + 20; }
        else { framed = false; end = S; }
    }
    font(8);
    if (framed) frame(30, S, 450, bottom);
    font(8, true);
    if (!fiche) {
        const bool brut = m_dm.ShowPrixBrut();
        text(35, S + 4, withColon(T(brut ? QStringLiteral("txt0071") : QStringLiteral("txt0777"))));
        if (brut) text(35, S + 12, withColon(T(QStringLiteral("txt0072"))));
        text(250, S + 4, withColon(T(QStringLiteral("txt0124"))));
        text(250, S + 12, withColon(T(QStringLiteral("txt0074"))));
        text(250, S + 20, withColon(T(QStringLiteral("txt0076"))));
        text(110, S + 4, formatPrix(num(c.PB) * double(m_dm.CoeffRemise())) + QStringLiteral(" ") + c.devise);
        if (brut)
            text(110, S + 12,
                 c.remise + QStringLiteral(" % (") + c.quantite + QStringLiteral(" ") + T(QStringLiteral("txt0091")) +
                     QStringLiteral(")"));
        text(340, S + 4, c.paiement);
        text(340, S + 12, c.delai);
        text(340, S + 20, c.validite);
    }
    if (c1 || c2) {
        text(35, S + f + 4, withColon(T(QStringLiteral("txt0075"))));
        text(90, S + f + 4, c.commentaires1.left(90));
        text(90, S + f + 12, c.commentaires2.left(90));
    }
    font(8);
    PosCourante = PosBloc = end;
}

// ---------------------------------------------------------------------------------------
// Plan, production sheet, bar code, length and weight

void TFrm_Impressions::PrintPlanPDF(const QString& planwmf) {
    const QString pdfSection = m_dm.title() + QStringLiteral("\\PDF");
    m_kit->setJpegQuality(m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75));
    m_kit->setPictureResolution(m_dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200));
    const double w = m_kit->currentPageWidth(), h = m_kit->currentPageHeight();
    if (!m_kit->drawPicture(planwmf, 80, 80, w - 80, h - 80) && !m_counting && !m_reportedPictures.contains(planwmf)) {
        m_reportedPictures.insert(planwmf);
        m_dm.showTextMessage(QStringLiteral("txt9003"), {QDir::toNativeSeparators(planwmf)});
    }
    font(7);
    QString version;
    try {
        version = m_dm.ApplicationVersion(QStringLiteral("Short"));
    } catch (const std::exception&) {
    }
    m_kit->textOut(80, h - 75,
                   QStringLiteral("Printed by ") + T(QStringLiteral("txt0855")) + QStringLiteral(" selection program (") +
                       QStringLiteral("Version ") + version + QStringLiteral(") - ") +
                       kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy")));
}

void TFrm_Impressions::PrintProductionPDF(int start) {
    const int S = start;
    PosBloc = S;
    font(8);
    const auto& g = m_detail;
    const int c = countCodes(g);
    const int r = (c + 2) / 3;
    frame(30, S, 450, S + 8 * (r + 2) + 14);
    font(8, true);
    text(35, S + 3, T(QStringLiteral("txt0354")));
    font(8);
    for (int h = 1; h <= r; ++h) {
        const int y = S + 8 * h + 4;
        const int rows[3] = {h - 1, r + h - 1, 2 * r + h - 1};
        const double xs[3] = {35, 175, 310};
        for (int k = 0; k < 3; ++k)
            if (!cell(g, rows[k], 1).isEmpty()) text(xs[k], y, cell(g, rows[k], 0));
    }
    const bool preheat = PreChauffage == 1;
    int nbreAlim = 0;
    QString v1, a1, v2, a2;
    try {
        kv::db::Rows rows = m_dm.select(
            m_dm.databaseName(),
            QStringLiteral("SELECT NbreAlim, AlimV1, AlimA1, AlimV2, AlimA2 FROM AlimKW WHERE TYPEHR=:m AND NbreKW=:k"),
            {{QStringLiteral("m"), m_dm.ModeleHR()}, {QStringLiteral("k"), preheat ? 1 : 0}});
        if (!rows.rows.empty()) {
            nbreAlim = rows.value(0, QStringLiteral("NbreAlim")).toInt();
            v1 = rows.value(0, QStringLiteral("AlimV1")).toString();
            a1 = rows.value(0, QStringLiteral("AlimA1")).toString();
            v2 = rows.value(0, QStringLiteral("AlimV2")).toString();
            a2 = rows.value(0, QStringLiteral("AlimA2")).toString();
        }
    } catch (const kv::db::DbError&) {
    }
    QString suffix;
    if (m_st.sing.SingKWin.PDC > 0) suffix += QStringLiteral(" KWin");
    if (m_st.sing.SingKWout.PDC > 0) suffix += QStringLiteral(" KWout");
    QString line1, line2;
    const QString ig1 = QStringLiteral("IG 1 : ");
    if (!preheat && nbreAlim == 1) line1 = ig1 + T(QStringLiteral("txt0664"));
    else if (preheat && nbreAlim == 1)
        line1 = ig1 + T(QStringLiteral("txt0664")) + QStringLiteral(" + ") + T(QStringLiteral("txt0620")) + suffix;
    else if (preheat && nbreAlim == 2) {
        line1 = ig1 + T(QStringLiteral("txt0664"));
        line2 = QStringLiteral("IG 2/(3) : ") + T(QStringLiteral("txt0620")) + suffix;
    }
    const int y = S + 8 * (r + 2) + 4;
    text(35, y, line1 + QStringLiteral(" - ") + a1 + QStringLiteral(" (") + v1 + QStringLiteral(")"));
    if (nbreAlim == 2) text(230, y, line2 + QStringLiteral(" - ") + a2 + QStringLiteral(" (") + v2 + QStringLiteral(")"));
    if (preheat) {
        kv::PdfFont f;
        f.size = 8;
        f.bold = true;
        f.color = kv::kitcolor::red;
        m_kit->setFont(f);
        text(385, S + 3, QStringLiteral("!! 1 KW = 1 extra IG"));
        font(8);
    }
    PosCourante = PosBloc = S + 8 * (r + 2) + 18;
}

void TFrm_Impressions::PrintBarCodeQCPDF(int start) {
    const int S = start;
    PosBloc = S;
    font(8);
    frame(30, S, 450, S + 30);
    const QString code = m_st.CodeQC;
    if (!m_kit->drawCode39(X(100), Y(S + 3), X(380), Y(S + 27), code) && !m_counting)
        fail(QStringLiteral("txt9304"), {code, m_kit->lastError()});
    PosCourante = PosBloc = S + 34;
}

namespace {
double sumColumn(DocDm& dm, const QString& column, int nodessin) {
    double sum = 0;
    try {
        kv::db::Rows rows = dm.select(
            dm.databaseName(),
            QStringLiteral("SELECT ") + column + QStringLiteral(" AS V FROM prix WHERE TYPEHR=:m AND NODESSIN=:n"),
            {{QStringLiteral("m"), dm.ModeleHR()}, {QStringLiteral("n"), nodessin}});
        for (size_t i = 0; i < rows.rows.size(); ++i) {
            const QVariant v = rows.value(i, QStringLiteral("V"));
            if (v.isNull() || v.toString().isEmpty()) continue;
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok && std::isfinite(d)) sum += d;
        }
    } catch (const kv::db::DbError&) {
    }
    return sum;
}
} // namespace

float TFrm_Impressions::GetTaille(int nodessin1, int nodessin2) {
    return float(std::max(sumColumn(m_dm, QStringLiteral("LONG"), nodessin1), sumColumn(m_dm, QStringLiteral("LONG"), nodessin2)));
}

float TFrm_Impressions::GetPoids(int nodessin1, int nodessin2, int nodessin3) {
    return float(sumColumn(m_dm, QStringLiteral("POIDS"), nodessin1) + sumColumn(m_dm, QStringLiteral("POIDS"), nodessin2) +
                 sumColumn(m_dm, QStringLiteral("POIDS"), nodessin3));
}

// ---------------------------------------------------------------------------------------
// Option blocks

void TFrm_Impressions::PrintERSRHRzPDF(int start) {
    const bool erPul = m_st.sing.SingAirNeufER.sing == QLatin1String("ER");
    const bool erExt = m_st.sing.SingAirVicieER.sing == QLatin1String("ER");
    const bool srExt = m_st.sing.SingAirVicieSR.sing == QLatin1String("SR");
    const bool srPul = m_st.sing.SingAirNeufSR.sing == QLatin1String("SR");
    if (!erPul && !erExt && !srExt && !srPul) return;
    const int S = start;
    PosBloc = S;
    frame(30, S, 450, S + 14);
    m_kit->setFontBold(true);
    double x = 35;
    const QString dia = QStringLiteral(" - ER ") + QString(QChar(0x00F8)) + QStringLiteral(" ");
    if (erPul || erExt) {
        if (erPul) text(35, S + 4, T(QStringLiteral("txt0347")) + dia + m_st.sing.SingAirNeufER.DIA + QStringLiteral(" mm"));
        if (erExt) text(35, S + 4, T(QStringLiteral("txt0347")) + dia + m_st.sing.SingAirVicieER.DIA + QStringLiteral(" mm"));
        x = 215;
    }
    const QString sr = QStringLiteral(" - SR ") + QString(QChar(0x00F8)) + QStringLiteral(" ");
    if (srExt) text(x, S + 4, T(QStringLiteral("txt0348")) + sr + m_st.sing.SingAirVicieSR.DIA + QStringLiteral(" mm"));
    if (srPul) text(x, S + 4, T(QStringLiteral("txt0348")) + sr + m_st.sing.SingAirNeufSR.DIA + QStringLiteral(" mm"));
    m_kit->setFontBold(false);
    PosCourante = PosBloc = S + 18;
}

void TFrm_Impressions::PrintAUVKHRzPDF(int start) {
    const bool au = !m_st.sing.SingAU.sing.isEmpty() || !m_st.sing.SingAUCT.sing.isEmpty();
    const bool vk = !m_st.sing.SingVK.sing.isEmpty();
    if (!au && !vk) return;
    const int S = start;
    PosBloc = S;
    frame(30, S, 450, S + 14);
    m_kit->setFontBold(true);
    double x = 35;
    if (au) {
        text(35, S + 4, T(QStringLiteral("txt0351")) + QStringLiteral(" - AU"));
        x = 235;
    }
    if (vk) text(x, S + 4, T(QStringLiteral("txt0352")) + QStringLiteral(" - VK"));
    m_kit->setFontBold(false);
    PosCourante = PosBloc = S + 18;
}

void TFrm_Impressions::PrintCB4PDF(int start, int /*nochoix*/) {
    const int S = start;
    PosBloc = S;
    font(8);
    const QStringList lines = DescriptionLines(ControlBoxKey());
    const int i = int(lines.size());
    frame(30, S, 450, S + 8 * i + 16);
    font(8, true);
    text(35, S + 3, T(QStringLiteral("txt0666")));
    font(8);
    for (int k = 1; k <= i; ++k) text(35, S + 8 * k + 4, lines[k - 1]);
    PosCourante = PosBloc = S + 8 * i + 20;
}

void TFrm_Impressions::PrintPompeCondensatPDF(int start) {
    const int Y0 = start;
    PosBloc = Y0;
    const QStringList lines = DescriptionLines(QStringLiteral("PompeCondensat"));
    const int i = int(lines.size());
    frame(30, Y0, 450, Y0 + 8 * i + 16);
    m_kit->setFontBold(true);
    text(35, Y0 + 3, T(QStringLiteral("txt0874")));
    m_kit->setFontBold(false);
    for (int k = 1; k <= i; ++k) text(35, Y0 + 8 * k + 4, lines[k - 1]);
    PosCourante = PosBloc = Y0 + 8 * i + 20;
}

namespace {
kv::db::Rows irsRows(DocDm& dm) {
    auto& q = dm.QuerySing1();
    q.close();
    q.setParam(QStringLiteral("modele"), dm.ModeleHR());
    q.setParam(QStringLiteral("obstacle"), QStringLiteral("IRS"));
    try {
        q.open();
    } catch (const kv::db::DbError&) {
        return {};
    }
    kv::db::Rows r = q.rows();
    q.close();
    return r;
}
} // namespace

bool TFrm_Impressions::CheckIRSinOption() {
    const kv::db::Rows rows = irsRows(m_dm);
    if (rows.rows.empty()) return false;
    const QString id = rows.value(0, QStringLiteral("IDSING")).toString();
    for (const auto* list : {&m_st.AccessoiresBase, &m_st.AccessoiresHorsBase})
        for (const MyAccessories& a : *list)
            if (a.id == id) return true;
    return false;
}

void TFrm_Impressions::PrintDetailIRS(int start) {
    const int S = start;
    PosBloc = S;
    frame(30, S, 450, S + 106);
    font(8, true);
    text(35, S + 4, T(QStringLiteral("txt0055")) + QStringLiteral(" - IRS"));
    font(8);
    picture(DrawingFile(QStringLiteral("IRS.wmf")), 50, S + 18, 188, S + 101, false);
    font(8, false, true);
    const char* heads[5] = {"IDcode", "A", "B", "C", "D"};
    for (int k = 0; k < 5; ++k) textCenter(200 + 40 * k, 240 + 40 * k, S + 12, S + 13, QString::fromLatin1(heads[k]));
    font(8);
    const kv::db::Rows rows = irsRows(m_dm);
    int j = 0;
    for (size_t r = 0; r < rows.rows.size(); ++r) {
        const QString id = rows.value(r, QStringLiteral("IDSING")).toString();
        const QString vals[5] = {id, rows.value(r, QStringLiteral("COTEA")).toString(),
                                 rows.value(r, QStringLiteral("COTEB")).toString(),
                                 rows.value(r, QStringLiteral("COTEC")).toString(),
                                 rows.value(r, QStringLiteral("COTED")).toString()};
        for (const auto* list : {&m_st.AccessoiresBase, &m_st.AccessoiresHorsBase})
            for (const MyAccessories& a : *list) {
                if (a.id != id) continue;
                const int y = S + 22 + 8 * j;
                for (int k = 0; k < 5; ++k) textCenter(200 + 40 * k, 240 + 40 * k, y, y + 1, vals[k]);
                ++j;
            }
    }
    PosCourante = PosBloc = S + 110;
}

// ---------------------------------------------------------------------------------------
// Fans

void TFrm_Impressions::PrintVentiloPDF(int /*start*/) {
    kv::MyFan& p = m_st.FanPulsion;
    kv::MyFan& e = m_st.FanExtraction;
    const bool ls = m_dm.DebitLS();
    const QString flowUnit = ls ? QStringLiteral("l/s") : QStringLiteral("m\u00B3/h");
    auto flow = [&](double m3h) -> QString {
        return QString::number(ls ? kv::lsFromM3h(m3h) : kv::roundHalfEven(m3h));
    };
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

    auto intText = [&](const QString& s) {
        int v = 0;
        if (!kv::tryStrToInt(s, v)) throw kv::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
        return v;
    };
    auto share = [&](const kv::MyFan& f) -> QString {
        const double pint = num(f.PstatIntFan), pext = num(f.PstatExtFan), pdispo = num(f.PstatDispoFan);
        const double den = pdispo + pint + pext;
        if (den == 0) return QStringLiteral("-");
        return kv::floatToStrFixed(100.0 * (pint + pext) / den, 4, 1);
    };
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
        const int qp = intText(p.debitfan), qe = intText(e.debitfan);
        if (qp != 0 && qe != 0)
            sfp = kv::floatToStrFixed(num(p.KWFan) * 3.6 / qp + num(e.KWFan) * 3.6 / qe, 4, 2);
    }
    textRight(360, 400, B + 44, sfp);
    text(405, B + 44, QStringLiteral("kW/(m\u00B3/s)"));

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
    PosCourante = PosBloc = B + 98;
}

// ---------------------------------------------------------------------------------------
// Heat exchanger

void TFrm_Impressions::PrintHRPDF(int /*start*/) {
    const auto& o = m_st.exchanger.output;
    const auto& in = m_st.exchanger.input;
    // A rating that was not made for the current duty, or whose results are zero, prints its
    // inlet conditions only.
    const bool rated = RatingAccepted(m_st.exchanger);
    const bool ls = m_dm.DebitLS();
    auto fx = [](double v, int p, int d) { return std::isfinite(v) ? kv::floatToStrFixed(v, p, d) : QStringLiteral("-"); };
    auto res = [&](int pos, int p, int d) { return rated ? fx(o[size_t(pos)], p, d) : QStringLiteral("-"); };
    // Inlet values: positions 1..7 of the output repeat the input 0..6.
    auto inlet = [&](int pos) { return rated ? o[size_t(pos)] : in[size_t(pos - 1)]; };
    auto flow = [&](double m3h) {
        return std::isfinite(m3h) ? QString::number(ls ? kv::lsFromM3h(m3h) : kv::roundHalfEven(m3h)) : QStringLiteral("-");
    };

    const QStringList lines = DescriptionLines(QStringLiteral("HR"));
    const int n = int(lines.size());
    const int top = PosCourante;
    PosBloc = top + 8 * n + 8;
    const int B = PosBloc;
    frame(30, top, 450, B + 90);
    font(8, true);
    text(35, top + 3, T(QStringLiteral("txt0502")));
    font(8);
    for (int i = 1; i <= n; ++i) text(35, top + 8 * i + 4, lines[i - 1]);

    text(35, B + 12, withColon(T(QStringLiteral("txt0195"))));
    textRight(110, 150, B + 12, fx(inlet(1), 4, 0));
    text(155, B + 12, QStringLiteral("mbar"));

    font(8, false, true);
    textRight(125, 165, B + 22, T(QStringLiteral("txt0597")));
    textRight(165, 205, B + 22, T(QStringLiteral("txt0596")));
    textRight(340, 380, B + 22, T(QStringLiteral("txt0358")));
    textRight(380, 420, B + 22, T(QStringLiteral("txt0359")));
    font(8);

    struct L { int dy; const char* key; QString s, e, unit; };
    const L left[] = {
        {32, "txt0110", flow(inlet(2)), flow(inlet(5)), ls ? QStringLiteral("l/s") : QStringLiteral("m\u00B3/h")},
        {40, nullptr, fx(inlet(2) / 3600.0, 5, 2), fx(inlet(5) / 3600.0, 5, 2), QStringLiteral("m\u00B3/s")},
        {48, "txt0464", res(21, 5, 2), res(34, 5, 2), QStringLiteral("m/s")},
        {56, "txt0472", fx(inlet(3), 4, 1), fx(inlet(6), 4, 1), QStringLiteral("\u00B0C")},
        {64, "txt0487", fx(inlet(4), 4, 1), fx(inlet(7), 4, 1), QStringLiteral("%")},
        {72, "txt0488", res(11, 4, 1), res(24, 4, 1), QStringLiteral("g/kg")},
        {80, "txt0483", res(22, 4, 0), res(35, 4, 0), QStringLiteral("Pa")},
    };
    for (const L& l : left) {
        if (l.key) text(35, B + l.dy, withColon(T(QString::fromLatin1(l.key))));
        textRight(125, 165, B + l.dy, l.s);
        textRight(165, 205, B + l.dy, l.e);
        text(215, B + l.dy, l.unit);
    }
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
        text(250, B + l.dy, withColon(T(QString::fromLatin1(l.key))));
        textRight(340, 380, B + l.dy, l.s);
        if (!l.e.isEmpty()) textRight(380, 420, B + l.dy, l.e);
        text(430, B + l.dy, l.unit);
    }
    PosCourante = PosBloc = B + 94;
}

// ---------------------------------------------------------------------------------------
// Filters, power supply, electric heaters

void TFrm_Impressions::PrintfiltreHRzPDF(int start) {
    const QStringList lines = DescriptionLines(QStringLiteral("HRz_GF"));
    const int n = int(lines.size());
    const int top = PosCourante;
    PosBloc = top + 8 * n + 16;
    const int B = PosBloc;
    frame(30, start, 450, B + 70);
    font(8, true);
    text(35, top + 3, T(QStringLiteral("txt0484")));
    font(8);
    for (int i = 1; i <= n; ++i) text(35, top + 8 * i + 4, lines[i - 1]);
    font(8, false, true);
    textRight(340, 380, B + 2, T(QStringLiteral("txt0358")));
    textRight(380, 420, B + 2, T(QStringLiteral("txt0359")));
    font(8);
    auto group = [&](const MySING& f, int b, double x1, double x2) {
        text(35, b, T(QStringLiteral("txt0262")));
        text(75, b, f.txt2 + QStringLiteral(" ") + f.txt1);
        text(150, b, T(QStringLiteral("txt0055")));
        text(200, b, f.Dim_ext);
        text(280, b, T(QStringLiteral("txt0175")));
        textRight(x1, x2, b, fixedOrDash(f.Vitesse, 6, 2));
        text(430, b, QStringLiteral("m/s"));
        text(150, b + 8, T(QStringLiteral("txt0090")));
        text(200, b + 8, f.Qty);
        text(280, b + 8, T(QStringLiteral("txt0297")));
        textRight(x1, x2, b + 8, fixedOrDash(f.PDC, 6, 0));
        text(430, b + 8, QStringLiteral("Pa"));
        text(280, b + 16, T(QStringLiteral("txt0890")));
        textRight(x1, x2, b + 16, f.D);
        text(430, b + 16, QStringLiteral("Pa"));
    };
    group(m_st.sing.SingFILTREpul, B + 12, 340, 380);
    group(m_st.sing.SingFILTREext, B + 44, 380, 420);
    PosCourante = PosBloc = B + 74;
}

void TFrm_Impressions::PrintAlimentationPDF(int start) {
    PosCourante = PosBloc = start;
    frame(30, start, 450, start + 40);
    const int k = PreChauffage == 1 ? 1 : 0;
    int nbreAlim = 0;
    QString v[2], a[2], prot[2];
    try {
        kv::db::Rows rows = m_dm.select(
            m_dm.databaseName(), QStringLiteral("SELECT * FROM AlimKW WHERE TYPEHR=:m AND NbreKW=:k"),
            {{QStringLiteral("m"), m_dm.ModeleHR()}, {QStringLiteral("k"), k}});
        if (!rows.rows.empty()) {
            nbreAlim = rows.value(0, QStringLiteral("NbreAlim")).toInt();
            for (int i = 0; i < 2; ++i) {
                const QString s = QString::number(i + 1);
                v[i] = rows.value(0, QStringLiteral("AlimV") + s).toString();
                a[i] = rows.value(0, QStringLiteral("AlimA") + s).toString();
                prot[i] = rows.value(0, QStringLiteral("AlimProt") + s).toString();
            }
        }
    } catch (const kv::db::DbError&) {
    }
    const QString T0 = T(QStringLiteral("txt0331")) + QStringLiteral(" : ");
    QString ends;
    if (m_st.sing.SingKWin.PDC > 0) ends += QStringLiteral(" KWin");
    if (m_st.sing.SingKWout.PDC > 0) ends += QStringLiteral(" KWout");
    QString t1, t2;
    if (nbreAlim == 1 && k == 0) t1 = T0 + T(QStringLiteral("txt0664"));
    else if (nbreAlim == 1 && k == 1) t1 = T0 + T(QStringLiteral("txt0664")) + QStringLiteral(" + ") + T(QStringLiteral("txt0620")) + ends;
    else if (nbreAlim == 2 && k == 1) {
        t1 = T0 + T(QStringLiteral("txt0664"));
        t2 = T0 + QStringLiteral(" ") + T(QStringLiteral("txt0620")) + ends;
    }
    auto column = [&](double x, double xv, int i, const QString& title) {
        font(8, true);
        text(x, start + 3, title);
        font(8);
        text(x, start + 12, T(QStringLiteral("txt0047")));
        text(x, start + 20, T(QStringLiteral("txt0048")));
        text(x, start + 28, T(QStringLiteral("txt0442")));
        text(xv, start + 12, v[i]);
        text(xv, start + 20, a[i]);
        text(xv, start + 28, prot[i]);
    };
    column(35, 105, 0, t1);
    if (nbreAlim == 2) column(280, 350, 1, t2);
    PosCourante = PosBloc = start + 44;
}

void TFrm_Impressions::PrintKWPDF(const MySING& MonKW, int start) {
    if (!(MonKW.PDC > 0)) return;
    const QStringList lines = DescriptionLines(MonKW.sing);
    const int n = int(lines.size());
    const int top = PosCourante;
    PosBloc = top + 8 * n + 8;
    const int B = PosBloc;
    frame(30, start, 450, B + 30);
    QString title;
    if (MonKW.sing == QLatin1String("KWin"))
        title = T(QStringLiteral("txt0534")) + QStringLiteral(" (") + T(QStringLiteral("txt0532")) + QStringLiteral(") - KWin");
    else if (MonKW.sing == QLatin1String("KWout"))
        title = T(QStringLiteral("txt0533")) + QStringLiteral(" (") + T(QStringLiteral("txt0532")) + QStringLiteral(") - KWout");
    font(8, true);
    text(35, top + 3, title);
    font(8);
    for (int i = 1; i <= n; ++i) text(35, top + 8 * i + 4, lines[i - 1]);
    text(35, B + 12, withColon(T(QStringLiteral("txt0536"))));
    text(110, B + 12, MonKW.txt1);
    text(180, B + 12, withColon(T(QStringLiteral("txt0175"))));
    textRight(220, 260, B + 12, fixedOrDash(MonKW.Vitesse, 5, 2));
    text(265, B + 12, QStringLiteral("m/s"));
    text(300, B + 12, withColon(T(QStringLiteral("txt0472"))));
    textRight(365, 405, B + 12, fixedOrDash(MonKW.Tin, 5, 1));
    text(410, B + 12, QStringLiteral("\u00B0C"));
    text(35, B + 20, withColon(T(QStringLiteral("txt0331"))));
    text(110, B + 20, MonKW.txt2);
    text(180, B + 20, withColon(T(QStringLiteral("txt0176"))));
    textRight(220, 260, B + 20, fixedOrDash(MonKW.PDC, 4, 0));
    text(265, B + 20, QStringLiteral("Pa"));
    text(300, B + 20, withColon(T(QStringLiteral("txt0473"))));
    textRight(365, 405, B + 20, fixedOrDash(MonKW.Tout, 5, 1));
    text(410, B + 20, QStringLiteral("\u00B0C  (") + fixedOrDash(MonKW.kw, 5, 1) + QStringLiteral(" kW)"));
    PosCourante = PosBloc = B + 34;
}

// ---------------------------------------------------------------------------------------
// Sound

void TFrm_Impressions::PrintSoundLevelPDF(int Start) {
    PosCourante = PosBloc = Start;
    const kv::SoundArrays& s = m_st.sound;
    const int Tt = Start + 12;
    frame(30, Start, 450, Start + 100);
    font(8, true);
    text(35, Start + 3, T(QStringLiteral("txt0833")));
    font(8);
    m_kit->setBrush(kv::kitcolor::silver, true);
    m_kit->fillRect(X(35), Y(Tt), X(445), Y(Tt + 10));
    for (int dy : {20, 30, 40, 50}) m_kit->line(X(35), Y(Tt + dy), X(445), Y(Tt + dy));
    m_kit->fillRect(X(35), Y(Tt + 60), X(445), Y(Tt + 70));
    m_kit->setBrush(kv::kitcolor::white, false);

    const QString S = QStringLiteral(" (") + T(QStringLiteral("txt0898")) + QStringLiteral(")");
    text(40, Tt + 2, T(QStringLiteral("txt0892")) + QStringLiteral(" Lw"));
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
    auto rs = [&](const char* n) { return m_dm.settings().readString(room, QString::fromLatin1(n), QString()); };
    text(45, Tt + 80,
         QStringLiteral("(RF=") + rs("R") + QStringLiteral("/DF=") + rs("Config") + QStringLiteral("/ZF=") + rs("Z") +
             QStringLiteral(")-(dB re. 20 \u00B5Pa)"));
    font(8);
    static const char* bandes[11] = {"63Hz", "125Hz", "250Hz", "500Hz", "1kHz", "2kHz", "4kHz", "8kHz", "", "Tot", ""};
    for (int i = 0; i <= 10; ++i) {
        const double x = 170 + 25 * i;
        m_kit->line(X(x), Y(Tt), X(x), Y(Tt + 60));
        textCenter(x, x + 25, Tt + 2, Tt + 10, QString::fromLatin1(bandes[i]));
    }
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
    auto f41 = [](float v) { return std::isfinite(v) ? kv::floatToStrFixed(v, 4, 1) : QStringLiteral("-"); };
    auto row = [&](int r, const kv::SoundArray& a, const kv::SoundArray& aA, bool always) {
        bool any = always;
        for (int b = 0; b < 8 && !any; ++b) any = a[size_t(b)] != 0.0f;
        const int y1 = Tt + 12 + 10 * r, y2 = y1 + 10;
        for (int b = 1; b <= 8; ++b) textCenter(145 + 25 * b, 170 + 25 * b, y1, y2, any ? f41(a[size_t(b - 1)]) : QStringLiteral("-"));
        textCenter(395, 420, y1, y2, any ? f41(aA[8]) : QStringLiteral("-"));
    };
    row(0, s.LwPulsion1, s.LwAPulsion1, false);
    row(1, s.LwPulsion2, s.LwAPulsion2, false);
    row(2, s.LwExtraction1, s.LwAExtraction1, false);
    row(3, s.LwExtraction2, s.LwAExtraction2, false);
    row(4, s.LwRayonne, s.LwARayonne, true);
    textCenter(395, 420, Tt + 72, Tt + 80, f41(s.LpARayonne[8]));
    PosCourante = PosBloc = Start + 104;
}

} // namespace hsgt
