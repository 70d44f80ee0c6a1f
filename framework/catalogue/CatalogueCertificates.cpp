/*
 * Gathers the texts of a one-page sheet from the user's settings, the translations and today's
 * date, then draws the page from them. The drawing moves a reference to the layout position, so
 * its steps from block to block also move the position kept in the context. Tables start at that
 * position without advancing it, and the footer switches from layout units to page units.
 */
#include "CatalogueCertificates.h"

#include <KvSys.h>

#include <cmath>
#include <vector>

namespace kv {

SundaHusValues SundaHusValuesOf(doc::DocSession& s) {
    SundaHusValues v;
    const QString custom =
        s.dm().settings().readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathPrint"), QString());
    v.logoFile = custom.isEmpty() ? s.DrawingFile(QStringLiteral("logoSundaHus.png")) : custom;
    v.notice = s.T(QStringLiteral("txt9720"));
    const QString date = Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString company = s.settingUser(QStringLiteral("adresse1"));
    // An empty company name picks a text that takes the date alone. The two-argument arg() fills
    // both places in one pass, so a %1 inside the company name would not be expanded again.
    v.printedBy = company.isEmpty() ? s.T(QStringLiteral("txt9722")).arg(date)
                                    : s.T(QStringLiteral("txt9721")).arg(date, company);
    return v;
}

void PrintCertificatSundaHusPDF(eco::DocContext& ctx, const SundaHusValues& v, int start) {
    eco::DocPen p(ctx);
    PdfKit& kit = p.kit();
    auto T = [&](const char* key) { return p.T(QString::fromLatin1(key)); };
    int& y = p.PosBloc();
    y = start;
    p.picture(v.logoFile, 50, y + 2, 100, y + 52, true);
    p.font(8);
    p.textRight(250, 430, y + 12, QStringLiteral("2017-11-17"));
    p.font(48, true);
    p.textBox(250, y + 15, 430, y + 45, QStringLiteral("A"), HAlign::Right, VAlign::Top);

    y += 60;
    p.cell(50, y, 430, y + 40, kitcolor::white);
    p.font(18, true);
    p.textBox(50, y, 430, y + 20, T("txt0860"), HAlign::Center, VAlign::Middle);
    p.font(14);
    p.textBox(50, y + 20, 430, y + 40, T("txt0864") + u' ' + T("txt0861"), HAlign::Center, VAlign::Middle);

    // A table of one-cell rows: row 0 silver with its centred title, the others grey with a
    // bold label and a regular value.
    struct Row {
        QString label, value;
    };
    // Draws from the current y and leaves it there, so the caller adds the step. Bands are 20
    // high: the one-row table takes 40, and the step of 50 after it leaves a gap of 10. The second
    // table runs from start + 160, where y stays, to start + 300.
    auto table = [&](const QString& title, const std::vector<Row>& rows) {
        const int top = y;
        for (int r = 0; r <= int(rows.size()); ++r)
            p.cell(50, top + 20 * r, 430, top + 20 * r + 20, r == 0 ? kitcolor::silver : kitcolor::btnFace);
        p.font(11, true);
        p.textBox(55, top, 425, top + 20, title, HAlign::Center, VAlign::Middle);
        for (int r = 1; r <= int(rows.size()); ++r) {
            const double ry = top + 20 * r;
            p.font(11, true);
            p.textBox(55, ry, 150, ry + 20, rows[size_t(r - 1)].label, HAlign::Left, VAlign::Middle);
            p.font(11);
            p.textBox(155, ry, 425, ry + 20, rows[size_t(r - 1)].value, HAlign::Left, VAlign::Middle);
        }
    };
    y += 50;
    table(T("txt0862"), {{T("txt0863"), QStringLiteral("Kalvor AB")}});
    y += 50;
    table(T("txt0865"), {{T("txt0866"), QStringLiteral("Kalvor")},
                         {T("txt0863"), T("txt0864")},
                         {T("txt0313"), T("txt0861")},
                         {T("txt0867"), QString()},
                         {QStringLiteral("BSAB-Kod"), QStringLiteral("QAB - ") + T("txt0861")},
                         {QStringLiteral("BK04"), QStringLiteral("24101 - ") + T("txt0868")}});

    // Footer, in tenths of a millimetre from the bottom of the page.
    p.font(6);
    const int x = int(std::lround(55 * ctx.echelleX));
    const int h = int(kit.currentPageHeight());
    kit.textOut(x, h - 100, v.notice);
    // The clip measures with the kit's current font, so the size 6 font has to be set before this
    // line. The width is the page less the same margin on both sides.
    kit.textOut(x, h - 80, PdfKit::clipText(v.printedBy, kit.currentPageWidth() - 2 * x, kit.font()));
    p.font(8);
}

} // namespace kv
