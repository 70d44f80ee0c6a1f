#include "ComposerDocuments.h"

#include <algorithm>

#include "ComposerRules.h"

#include <KvNumber.h>

#include <cmath>

namespace kv::composer {

namespace {

int tr(double v) { return int(std::trunc(v)); }

// Where the schema of the module row goes on its page.
struct SchemaSpec {
    int span = 420;       // the width the row is centred in (from x 10)
    int rowTop = 0;       // layout y of the pictures' tops
    double textSize = 7;
    int weightDy = 10, dimDy = 8; // weights above, lengths below the pictures
    bool wideBox = false;         // texts centred in mid ± 100 (else mid − 30 .. (l + r + 30) / 2 + 30)
    int roofOut = 5;              // roof beyond the row at both ends
};

struct DeviceRect {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The row of module pictures at scale `sc`, the weights and lengths, the overall sizes after
// the last module, the roof and the base; returns the last module's rectangle.
DeviceRect drawSchema(eco::DocContext& ctx, ComposerState& s, float sc, const SchemaSpec& sp) {
    eco::DocPen p(ctx);
    PdfKit& kit = p.kit();
    const double ex = ctx.echelleX, ey = ctx.echelleY;
    const int n = std::min(s.NbModules, kMaxModules);
    int W = 0;
    for (int k = 1; k <= n; ++k) {
        Mydessin& m = s.Modules[size_t(k)];
        // The single-precision scale times the width in double: 200 × 0,58f is just below 116.
        m.schemawidth = tr(m.imagewidth * double(sc));
        m.BAschemawidth = tr(m.Bawidth * double(sc));
        m.schemaheight = tr(m.imageheight * double(sc));
        W += m.schemawidth;
    }
    if (n == 0) return {};
    s.Modules[1].schemaleft = (sp.span - W) / 2 + 10;
    for (int k = 2; k <= n; ++k)
        s.Modules[size_t(k)].schemaleft = s.Modules[size_t(k - 1)].schemaleft + s.Modules[size_t(k - 1)].schemawidth;
    DeviceRect r;
    auto centred = [&](int x1, int x2, int y, const QString& t) {
        kit.textRect(x1, y, x2, y + ey, t, HAlign::Center, VAlign::Top);
    };
    for (int k = 1; k <= n; ++k) {
        const Mydessin& m = s.Modules[size_t(k)];
        r.left = tr(m.schemaleft * ex);
        r.right = tr((m.schemaleft + m.schemawidth) * ex);
        r.top = tr((sp.rowTop) * ey);
        r.bottom = tr((sp.rowTop + m.schemaheight) * ey);
        p.pictureDevice(m.dessin, r.left, r.top, r.right, r.bottom, false);
        p.font(sp.textSize);
        const int mid = (r.left + r.right) / 2;
        const int x1 = sp.wideBox ? mid - 100 : mid - 30;
        const int x2 = sp.wideBox ? mid + 100 : (r.left + r.right + 30) / 2 + 30;
        centred(x1, x2, r.top - tr(sp.weightDy * ey), s.PE50 ? m.poidsAvecPE : m.poids);
        centred(x1, x2, r.bottom + tr(sp.dimDy * ey), m.Dim_Long);
    }
    kit.textOut(r.right + tr(3 * ex), r.top - tr(sp.weightDy * ey), QStringLiteral("kg"));
    kit.textOut(r.right + tr(3 * ex), r.bottom + tr(sp.dimDy * ey), QStringLiteral("mm (L)"));
    const int xm = r.right + tr(20 * ex);
    const int ym = r.top + (r.bottom - r.top) / 2;
    centred(xm - 100, xm + 100, ym - tr(12 * ey), s.Modules[1].Dim_haut + QStringLiteral(" mm (H)"));
    centred(xm - 100, xm + 100, ym - tr(4 * ey), QStringLiteral("x"));
    centred(xm - 100, xm + 100, ym + tr(4 * ey), s.Modules[1].Dim_Larg + QStringLiteral(" mm (B)"));
    if (s.Toiture) {
        const int L = tr(s.Modules[1].schemaleft * ex);
        int R = L;
        for (int k = 1; k <= n; ++k) R += tr(s.Modules[size_t(k)].schemawidth * ex);
        kit.frameRect(L - tr(sp.roofOut * ex), tr((sp.rowTop - 3) * ey), R + tr(sp.roofOut * ex), tr(sp.rowTop * ey));
    }
    if (s.Socle) {
        // No module with a base width: no base band.
        int first = 0;
        for (int k = 1; k <= n && !first; ++k)
            if (s.Modules[size_t(k)].Bawidth != 0) first = k;
        if (first) {
            const int B = tr(s.Modules[size_t(first)].schemaleft * ex);
            int E = B;
            for (int k = 1; k <= n; ++k) E += tr(s.Modules[size_t(k)].BAschemawidth * ex);
            const int Y = sp.rowTop + s.Modules[1].schemaheight;
            kit.frameRect(B, tr(Y * ey), E, tr((Y + 7) * ey));
        }
    }
    return r;
}

void deviceLine(PdfKit& kit, double x1, double y1, double x2, double y2) { kit.line(x1, y1, x2, y2); }

} // namespace

float GraphicScale(const ComposerState& s, bool landscape) {
    int W = 0;
    for (int k = 1; k <= std::min(s.NbModules, kMaxModules); ++k) W += s.Modules[size_t(k)].imagewidth;
    if (W <= 0) return 0.0f;
    const float q = landscape ? 580.0f / float(W) : 360.0f / float(W);
    const float cap = landscape ? 0.9f : 0.41f;
    return q < cap ? q : cap;
}

QString UnitDesignation(const ComposerState& s, const QString& model, const QString& replaced, const QString& rangeName,
                        bool debitLS) {
    QString t = DisplayName(model, replaced, rangeName);
    for (int j = 1; j <= std::min(s.NbLignes, kMaxLignes); ++j) t += s.Lignes[size_t(j)].detail;
    if (!HasSupplyAirflow(s)) return t; // no airflow typed: no airflow clause
    if (debitLS) {
        int q = 0;
        const QString ls = tryStrToInt(s.DebitPulsion, q) ? QString::number(ComposerLsFromM3h(q)) : s.DebitPulsion;
        return t + QStringLiteral(" - (") + ls + QStringLiteral(" l/s)");
    }
    return t + QStringLiteral(" - (") + s.DebitPulsion + QStringLiteral(" m³/h)");
}

bool AnyLabel(const ComposerState& s) {
    for (int j = 1; j <= std::min(s.NbLignes, kMaxLignes); ++j)
        if (!s.Lignes[size_t(j)].libelle.isEmpty()) return true;
    return false;
}

int CountSing(const ComposerState& s, const QString& sing) {
    int n = 0;
    for (int j = 1; j <= std::min(s.NbLignes, kMaxLignes); ++j) n += s.Lignes[size_t(j)].sing == sing;
    return n;
}

QString ArrowName(const ComposerState& s) {
    if (s.CoteServiceDroit) return QStringLiteral("flechedroite.wmf");
    if (s.CoteServiceGauche) return QStringLiteral("flechegauche.wmf");
    return {};
}

void SetComposerHeaderLayout(doc::HeaderValues& h) {
    h.logoRight = 162;
    h.titleLeft = 85;
    h.titleRight = 450;
    h.companyKey = QStringLiteral("txt0067");
    h.referenceKey = QStringLiteral("txt0186");
    h.customerHeight = 36;
    h.unitTop = 38;
    h.lineHeight = 12;
    h.lineTextDy = 3;
    h.frameGap = 2;
    h.unitTextX = 70;
    h.brandLogoFile.clear();
}

void PrintComposerHeader(eco::DocContext& ctx, ComposerState& s, const ComposerPageValues& v, const QString& choix,
                         int start) {
    doc::HeaderValues h = v.header;
    // The designation wraps before the service-side arrow at the box's right end.
    if (!v.arrowFile.isEmpty()) h.unitTextRight = 425;
    h.extraLines.clear();
    doc::PrintEntetePDF(ctx, h, choix, start, &v.designation);
    eco::DocPen p(ctx);
    const int modelTop = start + 30 + 38;
    if (!v.arrowFile.isEmpty()) {
        p.kit().setJpegQuality(v.jpegQuality);
        p.kit().setPictureResolution(v.jpgDpi);
        p.picture(v.arrowFile, 430, modelTop + 2, 445, modelTop + 10, false);
    }
    const int top = p.PosCourante(); // modelTop + 14, more when the designation wrapped
    p.PosCourante() = p.PosBloc() = top;
    p.font(8);
    if (!(s.PlanSurOffre && AnyLabel(s)) || s.NbModules <= 0) {
        p.kit().line(p.X(30), p.Y(top), p.X(450), p.Y(top));
        p.kit().line(p.X(450), p.Y(top), p.X(450), p.Y(top + 90));
        p.kit().line(p.X(450), p.Y(top + 90), p.X(30), p.Y(top + 90));
        p.kit().line(p.X(30), p.Y(top + 90), p.X(30), p.Y(top));
        p.PosCourante() = p.PosBloc() = top + 92;
        return;
    }
    p.kit().setJpegQuality(v.jpegQuality);
    p.kit().setPictureResolution(v.jpgDpi);
    SchemaSpec sp;
    sp.span = 420;
    sp.rowTop = top + 12;
    const DeviceRect last = drawSchema(ctx, s, GraphicScale(s, false), sp);
    const double ey = ctx.echelleY;
    const int yb = last.bottom + tr(2 * ey) + tr(14 * ey);
    PdfKit& kit = p.kit();
    deviceLine(kit, p.X(30), p.Y(top), p.X(450), p.Y(top));
    deviceLine(kit, p.X(450), p.Y(top), p.X(450), yb);
    deviceLine(kit, p.X(450), yb, p.X(30), yb);
    deviceLine(kit, p.X(30), yb, p.X(30), p.Y(top));
    p.font(8);
    p.PosCourante() = p.PosBloc() = tr(yb / ey) + 2;
}

// The unit's coded lines: the slots 1 to NbLignes (a slot after them is no line of the unit).
static int codedLines(const ComposerState& s) {
    int k = 0;
    for (int j = 1; j <= std::min(s.NbLignes, kMaxLignes); ++j) k += !s.Lignes[size_t(j)].codeid.isEmpty();
    return k;
}

int ProductionHeight(const ComposerState& s) {
    const int k = codedLines(s);
    const int r = k / 4 + (k % 4 ? 1 : 0);
    return 16 + 8 * r;
}

void PrintProductionPDF(eco::DocContext& ctx, const ComposerState& s, int start) {
    eco::DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    const int k = codedLines(s);
    const int r = k / 4 + (k % 4 ? 1 : 0);
    p.font(8);
    p.frame(30, S, 450, S + 14 + 8 * r);
    p.font(8, true);
    p.text(35, S + 3, p.T(QStringLiteral("txt0354")));
    p.font(8);
    static const int xs[4] = {35, 140, 245, 350};
    for (int c = 1; c <= 4; ++c)
        for (int j = 1; j <= r; ++j) {
            const int line = (c - 1) * r + j;
            if (line > std::min(s.NbLignes, kMaxLignes)) continue;
            const MyPrix& l = s.Lignes[size_t(line)];
            p.text(xs[c - 1], S + 4 + 8 * j, (l.codeid + l.libelle).left(25));
        }
    p.PosCourante() = p.PosBloc() = S + 16 + 8 * r;
}

QVector<MsSchema> MsSchemas(const ComposerState& s) {
    QVector<MsSchema> out;
    const int lines = std::min(s.NbLignes, kMaxLignes);
    bool kbs = false;
    for (int j = 1; j <= lines; ++j) kbs = kbs || s.Lignes[size_t(j)].libelle.contains(QLatin1String("KBS"));
    int m1 = 0, m2 = 0;
    for (int j = 1; j <= lines; ++j) {
        if (s.Lignes[size_t(j)].sing != QLatin1String("MS")) continue;
        if (!m1) {
            m1 = j;
            out.push_back({j, kbs});
        } else if (!m2) {
            m2 = j;
            if (s.SectionsMS[size_t(j)].MSid != s.SectionsMS[size_t(m1)].MSid) out.push_back({j, false});
        } else {
            const QString& id = s.SectionsMS[size_t(j)].MSid;
            if (id != s.SectionsMS[size_t(m1)].MSid && id != s.SectionsMS[size_t(m2)].MSid) out.push_back({j, false});
            break;
        }
    }
    return out;
}

void PrintMSsurPlanPDF(eco::DocContext& ctx, const ComposerState& s, const PlanPageValues& v, int start) {
    eco::DocPen p(ctx);
    p.PosBloc() = start;
    p.font(8, true);
    p.text(35, start + 4, p.T(QStringLiteral("txt0300")));
    p.font(8);
    const QVector<MsSchema> ms = MsSchemas(s);
    // Picture x, DimL at, DimH box's right edge and y, "22" and "30" boxes' right edges and y.
    struct Pos {
        double x1, x2, dimLx, dimHr, dimHy, r22, y22, r30, y30;
    };
    static const Pos firstB{50, 188, 88, 54, 67, 111, 48, 139, 85};
    static const Pos firstA{50, 188, 88, 54, 67, 111, 74, 139, 49};
    static const Pos second{235, 373, 273, 239, 67, 296, 74, 324, 49};
    static const Pos third{415, 553, 453, 419, 67, 476, 74, 504, 49};
    PdfKit& kit = p.kit();
    auto boxRight = [&](double rightLayout, double y, const QString& t) {
        const int r = p.X(rightLayout);
        kit.textRect(r - 40, p.Y(start + y), r, p.Y(start + y + 1), t, HAlign::Right, VAlign::Top);
    };
    for (int i = 0; i < ms.size(); ++i) {
        const Pos& q = i == 0 ? (ms[i].pictureB ? firstB : firstA) : (i == 1 ? second : third);
        const MyMS& m = s.SectionsMS[size_t(ms[i].line)];
        p.picture(ms[i].pictureB ? v.msbPicture : v.msPicture, q.x1, start + 28, q.x2, start + 110, false);
        p.text(q.dimLx, start + 26, m.DimL);
        boxRight(q.dimHr, q.dimHy, m.DimH);
        boxRight(q.r22, q.y22, QStringLiteral("22"));
        boxRight(q.r30, q.y30, QStringLiteral("30"));
    }
}

void PrintComposerPlanPage(eco::DocContext& ctx, ComposerState& s, const PlanPageValues& v) {
    eco::DocPen p(ctx);
    PdfKit& kit = p.kit();
    kit.setJpegQuality(v.jpegQuality);
    kit.setPictureResolution(v.jpgDpi);
    kit.setPen(kitcolor::black, 3, Qt::SolidLine);
    p.frame(20, 20, 660, 450);
    kit.setPenWidth(1);
    p.PosCourante() = p.PosBloc() = 20;
    kit.setPenWidth(3);
    kit.line(p.X(20), p.Y(60), p.X(660), p.Y(60));
    kit.setPenWidth(1);
    p.picture(v.header.logoFile, 25, 25, 165, 54, true);
    p.font(8);
    QString company = p.T(QStringLiteral("txt0067"));
    p.text(185, 24, doc::WithColon(company));
    p.text(185, 32, doc::WithColon(p.T(QStringLiteral("txt0068"))));
    p.text(185, 40, doc::WithColon(p.T(QStringLiteral("txt0069"))));
    p.text(185, 48, doc::WithColon(p.T(QStringLiteral("txt0186"))));
    p.textClipped(250, 24, 488, v.header.societe);
    p.textClipped(250, 32, 488, v.header.contact);
    p.textClipped(250, 40, 488, v.header.concerne);
    p.textClipped(250, 48, 488, v.header.references);
    p.text(490, 24, doc::WithColon(p.T(QStringLiteral("txt0080"))));
    p.text(490, 48, doc::WithColon(p.T(QStringLiteral("txt0081"))));
    p.text(540, 24, v.header.date);
    p.textClipped(540, 48, 658, v.header.username);
    p.PosCourante() = p.PosBloc() = 60;
    kit.setPenWidth(3);
    kit.line(p.X(20), p.Y(76), p.X(660), p.Y(76));
    kit.setPenWidth(1);
    p.font(8);
    const QString label = doc::WithColon(p.T(QStringLiteral("txt0018")));
    p.text(25, 63, label);
    // The designation in 12 bold after its label, up to the service-side arrow; a longer one
    // (a unit of many modules) on two lines of a smaller size above the rule at 76, its end
    // cut where even 6 points do not hold it.
    {
        const double perUnit = p.X(1000) / 1000.0;
        const double x = perUnit > 0 ? std::max(60.0, 25 + kit.textWidth(label + QStringLiteral(" ")) / perUnit) : 60.0;
        const double width = p.X(v.arrowFile.isEmpty() ? 655 : 625) - p.X(x);
        p.font(12, true);
        if (kit.textWidth(v.designation) <= width) {
            p.text(x, 63, v.designation);
        } else {
            PdfFont f = kit.font();
            QStringList lines;
            for (f.size = 8; f.size >= 6; f.size -= 0.5) {
                lines = PdfKit::wrapText(v.designation, width, f);
                if (lines.size() <= 2) break;
            }
            if (lines.size() > 2) {
                lines = lines.mid(0, 2);
                QString& last = lines[1];
                while (!last.isEmpty() && PdfKit::textWidth(last + QStringLiteral(" ..."), f) > width) last.chop(1);
                last += QStringLiteral(" ...");
            }
            kit.setFont(f);
            for (int k = 0; k < lines.size(); ++k) p.text(x, 60 + 7 * k, lines[k]);
        }
    }
    p.font(8);
    if (!v.arrowFile.isEmpty()) p.picture(v.arrowFile, 630, 62, 645, 70, false);
    if (!(AnyLabel(s) && s.PlanSurOffre) || s.NbModules <= 0) return;
    const float sc = GraphicScale(s, true);
    // The heights follow the scale; the row stands a third of the way down the free height.
    for (int k = 1; k <= std::min(s.NbModules, kMaxModules); ++k)
        s.Modules[size_t(k)].schemaheight = tr(s.Modules[size_t(k)].imageheight * double(sc));
    const int T = (450 - s.Modules[1].schemaheight) / 3;
    SchemaSpec sp;
    sp.span = 620;
    sp.rowTop = T + 12;
    sp.textSize = 8;
    sp.weightDy = 12;
    sp.dimDy = 10;
    sp.wideBox = true;
    sp.roofOut = 10;
    drawSchema(ctx, s, sc, sp);
    p.font(8);
    p.PosCourante() = 330;
    if (CountSing(s, QStringLiteral("MS")) > 0) PrintMSsurPlanPDF(ctx, s, v, 330);
}

OffreCsvLists ComposerCsvLists(const ComposerState& s, const QString& displayName, const QVector<MyAccessories>& base,
                               const QVector<MyAccessories>& option, qsizetype length, ErpCodeFn erp) {
    OffreCsvLists lists(std::move(erp));
    // The coded lines at the front of the price lines.
    int n = 0;
    while (n < std::min(s.NbLignes, kMaxLignes) && !s.Lignes[size_t(n + 1)].codeid.isEmpty()) ++n;
    // The leading lines mounted "1" go after the others, in their order.
    int k = 0;
    while (k < n && s.Lignes[size_t(k + 1)].monte == QLatin1String("1")) ++k;
    auto add = [&](int j) {
        const MyPrix& l = s.Lignes[size_t(j)];
        lists.addBase(l.codeid, LineText(displayName, l.libelle), l.monte);
    };
    for (int j = k + 1; j <= n; ++j) add(j);
    for (int j = 1; j <= k; ++j) add(j);
    auto counted = [length](const QVector<MyAccessories>& list) {
        int c = 0;
        for (qsizetype i = 0; i < std::min(list.size(), length); ++i) c += !list[i].quantite.isEmpty();
        return c;
    };
    lists.addBaseAccessories(base, counted(base));
    const int c = counted(option);
    if (c > 0) lists.addOptionAccessories(option, c);
    return lists;
}

} // namespace kv::composer
