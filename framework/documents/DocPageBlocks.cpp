// Page model blocks: header, company line, page change, plan page and the description blocks.

#include "DocBlocks.h"

#include <algorithm>

#include <KvSys.h>

#include <cmath>

namespace kv::doc {

// Fills in only the customer, contact, date and user fields; the logo, layout offsets, text keys
// and page total in h stay as the caller set them. An entry missing from the settings reads as an
// empty string, so the header still prints.
void ReadHeaderSettings(DocSession& s, HeaderValues& h)
{
    auto& set = s.dm().settings();
    auto offre = [&](const char* name) {
        return set.readString(QStringLiteral("Commun\\LastOffre"), QString::fromLatin1(name), QString());
    };
    h.crm = set.readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) != 0;
    // With the flag set the contact is two parts and a space: the first name, or SexeContact where
    // the first name is empty, then NomContact.
    if (h.crm)
        h.contact = (offre("PrenomContact").isEmpty() ? offre("SexeContact") : offre("PrenomContact")) +
                    QStringLiteral(" ") + offre("NomContact");
    else
        h.contact = offre("NomContact");
    h.societe = offre("societe");
    h.concerne = offre("concerne");
    h.references = offre("references");
    h.fax = offre("FaxContact");
    h.tel = offre("TelContact");
    h.date = kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    h.username = s.settingUser(QStringLiteral("username"));
}

// Works downwards from start: a logo band of 30 units, the customer frame, the unit line, then one
// frame for each extra line. It leaves both positions at the top of the next block, so the caller
// can carry on from there. A non-null unitText replaces the composed unit description even when it
// is empty.
void PrintEntetePDF(DocContext& ctx, const HeaderValues& h, const QString& choix, int start, const QString* unitText)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.picture(h.logoFile, 30, S + 1, h.logoRight, S + 30, true);

    p.font(6);
    // textOut takes device units, so the layout position is scaled here by hand.
    p.kit().textOut(std::round(180 * ctx.echelleX), std::round((S + 22) * ctx.echelleY), h.versionLine);
    if (!h.brandLogoFile.isEmpty())
        p.pictureDevice(h.brandLogoFile, std::round(390 * ctx.echelleX), std::round((S + 1) * ctx.echelleY),
                        std::round(450 * ctx.echelleX), std::round((S + 28) * ctx.echelleY), true);

    p.font(12, true);
    p.textBox(h.titleLeft, S + 2, h.titleRight, S + 3, choix + QStringLiteral(" ") + p.T(h.rangeKey), HAlign::Right,
              VAlign::Top);

    const int B = S + 30;
    p.PosCourante() = p.PosBloc() = B;
    p.frame(30, B, 450, B + h.customerHeight);
    p.font(8);
    QString societeLabel = p.T(h.companyKey.isEmpty() ? QStringLiteral("txt0004") : h.companyKey);
    societeLabel.remove(u'&');
    p.text(35, B + 4, WithColon(societeLabel));
    p.text(35, B + 12, WithColon(p.T(QStringLiteral("txt0068"))));
    p.text(35, B + 20, WithColon(p.T(QStringLiteral("txt0069"))));
    p.text(35, B + 28, WithColon(p.T(h.referenceKey)));
    // The customer's texts are cut before the next field of their line.
    const double customerRight = h.crm ? 198 : 298;
    // With the CRM fields on, the Fax and Tel captions begin at 200 on these two lines, hence the
    // cut at 198. The two lines below have nothing before 300 and keep the full room up to 298.
    p.textClipped(100, B + 4, customerRight, h.societe);
    p.textClipped(100, B + 12, customerRight, h.contact);
    p.textClipped(100, B + 20, 298, h.concerne);
    p.textClipped(100, B + 28, 298, h.references);
    if (h.crm) {
        p.text(200, B + 4, QStringLiteral("Fax :"));
        p.textClipped(220, B + 4, 298, h.fax);
        p.text(200, B + 12, QStringLiteral("Tel :"));
        p.textClipped(220, B + 12, 298, h.tel);
    }
    p.text(300, B + 4, WithColon(p.T(QStringLiteral("txt0080"))));
    p.text(300, B + 12, WithColon(p.T(QStringLiteral("txt0081"))));
    p.text(300, B + 28, WithColon(p.T(QStringLiteral("txt0187"))));
    p.text(350, B + 4, h.date);
    p.textClipped(350, B + 12, 448, h.username);
    // The page total comes from h, so it has to be known before the first header is drawn. Without
    // a page counter the number prints as 0.
    p.text(350, B + 28, QString::number(ctx.noPage ? *ctx.noPage : 0) + QStringLiteral(" / ") + QString::number(h.nbrePages));

    int U = B + h.unitTop;
    p.PosCourante() = p.PosBloc() = U;
    const QString label = WithColon(p.T(QStringLiteral("txt0018")));
    const QString unit = unitText ? *unitText
                                  : h.unitDescription + QStringLiteral(" (") + p.T(QStringLiteral("txt0023")) +
                                        h.weightSeparator + h.poidsUnite + QStringLiteral(" kg)");
    // The text one space after its label where the label is wider than the layout's room,
    // wrapped within the frame where it is longer than one line.
    const double perUnit = p.X(1000) / 1000.0;
    // Text widths are in device units and are divided by perUnit to get layout units. A label that
    // takes 70 units with its space, starting at 35, pushes the text to 105 if unitTextX is
    // smaller. The label is measured here while the plain 8 point font is still set, the one it is
    // printed in.
    const double textX =
        perUnit > 0 ? std::max(h.unitTextX, 35 + (p.kit().textWidth(label) + p.kit().textWidth(QStringLiteral(" "))) / perUnit)
                    : h.unitTextX;
    // The font is set before wrapping because wrapText measures with the kit's current font; the
    // same choice is made again below when the lines are printed. The smaller size applies only
    // above 90 characters and only if the layout gives one.
    p.font(h.longUnitTextSize > 0 && unit.size() > 90 ? h.longUnitTextSize : 8, true);
    const QStringList lines = PdfKit::wrapText(unit, p.X(h.unitTextRight) - p.X(textX), p.kit().font());
    // The first line fits in lineHeight, so only further lines add height: three lines give 16,
    // one line or none gives 0.
    const int extra = 8 * int(std::max<qsizetype>(lines.size(), 1) - 1);
    p.font(8);
    p.frame(30, U, 450, U + h.lineHeight + extra);
    p.text(35, U + h.lineTextDy, label);
    p.font(h.longUnitTextSize > 0 && unit.size() > 90 ? h.longUnitTextSize : 8, true);
    for (int k = 0; k < lines.size(); ++k) p.text(textX, U + h.lineTextDy + 8 * k, lines[k]);
    p.font(8);
    U += extra;
    // U is the top of the last row less its wrapped height, so each step lands one gap below the
    // frame above. With U at 100, extra 8, lineHeight 12 and frameGap 4, the unit frame ends at
    // 120, the first extra line starts at 124 and the next block at 140.
    for (const auto& [key, value] : h.extraLines) {
        U += h.lineHeight + h.frameGap;
        p.PosCourante() = p.PosBloc() = U;
        p.frame(30, U, 450, U + h.lineHeight);
        p.text(35, U + h.lineTextDy, WithColon(p.T(key)));
        p.text(100, U + h.lineTextDy, value);
    }
    p.PosCourante() = p.PosBloc() = U + h.lineHeight + h.frameGap;
}

// Leaves the pen in 6 points and does not move the current position; a caller that goes on
// printing sets its own font.
void PrintCompanyLine(DocContext& ctx, const QString& text, int y)
{
    DocPen p(ctx);
    p.font(6);
    p.textShrunk(30, y, 450, text);
}

// Placed in device units up from the page bottom, whatever the current position is, and in the
// font already set.
void PrintDisclaimerLines(DocContext& ctx, double deviceX)
{
    DocPen p(ctx);
    const double bottom = p.kit().currentPageHeight();
    p.kit().textOut(deviceX, bottom - 100, p.T(QStringLiteral("txt0437")) + p.T(QStringLiteral("txt0438")));
    p.kit().textOut(deviceX, bottom - 80, p.T(QStringLiteral("txt0439")) + p.T(QStringLiteral("txt0440")));
}

// The company line closes the old page, so it must be printed before newPage, at the position the
// last block left. Drawing then restarts at 10, the header moves the position on if there is one,
// and the font goes back to 8 points for the block that follows.
void NouvellePagePDF(DocContext& ctx, const QString& companyText, const std::function<void()>& header)
{
    PrintCompanyLine(ctx, companyText, *ctx.posCourante);
    ctx.kit->newPage();
    // Raised before the header runs, because PrintEntetePDF prints this number.
    if (ctx.noPage) *ctx.noPage += 1;
    *ctx.posCourante = 10;
    if (header) header();
    DocPen(ctx).font(8);
}

// Works in device units on the kit's current page. The JPEG quality and picture resolution are set
// before the picture is drawn, and they stay set on the kit afterwards.
void PrintPlanPDF(DocContext& ctx, const PlanValues& v, const QString& planFile)
{
    DocPen p(ctx);
    PdfKit& kit = p.kit();
    kit.setJpegQuality(v.jpegQuality);
    kit.setPictureResolution(v.jpgDpi);
    const double w = kit.currentPageWidth(), h = kit.currentPageHeight();
    p.pictureDevice(planFile, 80, 80, w - 80, h - 80, false);
    p.font(7);
    // The footer starts 75 above the page bottom, just below the picture's edge at 80.
    kit.textOut(v.footerX, h - 75,
                QStringLiteral("Printed by ") + p.T(v.rangeKey) + QStringLiteral(" selection program (") +
                    QStringLiteral("Version ") + v.version + QStringLiteral(") - ") + v.date);
}

// Each line takes 8 units inside 8 units of padding. Three lines give a frame 32 high with text at
// S + 4, S + 12 and S + 20, and the next block starts at S + 32 + endGap. A key without a
// description still draws an empty frame 8 high.
void PrintDescriptionPDF(DocContext& ctx, const QString& key, int start, int endGap)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.font(8);
    const QStringList lines = p.description(key);
    const int n = int(lines.size());
    p.frame(30, S, 450, S + 8 * n + 8);
    for (int k = 1; k <= n; ++k) p.text(35, S + 8 * k - 4, lines[k - 1]);
    p.PosCourante() = p.PosBloc() = S + 8 * n + 8 + endGap;
}

void PrintTitledDescriptionPDF(DocContext& ctx, const QString& titleKey, const QString& descriptionKey, int start)
{
    DocPen p(ctx);
    PrintTitledDescriptionTextPDF(ctx, p.T(titleKey), descriptionKey, start);
}

// The title takes a row of its own, so the frame is 8 units higher than the untitled one. Two
// lines give text at S + 12 and S + 20, a frame of 32, and a next block at S + 36, which is a
// fixed gap of 4.
void PrintTitledDescriptionTextPDF(DocContext& ctx, const QString& title, const QString& descriptionKey, int start)
{
    DocPen p(ctx);
    const int S = start;
    p.PosBloc() = S;
    p.font(8);
    const QStringList lines = p.description(descriptionKey);
    const int n = int(lines.size());
    p.frame(30, S, 450, S + 8 * n + 16);
    p.font(8, true);
    p.text(35, S + 3, title);
    p.font(8);
    for (int k = 1; k <= n; ++k) p.text(35, S + 8 * k + 4, lines[k - 1]);
    p.PosCourante() = p.PosBloc() = S + 8 * n + 20;
}

} // namespace kv::doc
