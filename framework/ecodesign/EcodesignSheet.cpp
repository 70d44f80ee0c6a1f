/*
 * Draws the certificate sheets and the compliance page into a PDF. A certificate runs from
 * PrintCertificatLOT6PDF through the common header to the residential or non-residential table,
 * chosen by the row's TYPOLOGIE. Each table is built as a list of Groups, which drawTable then
 * places on a grid of rows 20 units high. The functions hand the vertical position on through
 * PosBloc of the shared context, so the header has to be printed before what stands below it. The
 * compliance page uses the same header but draws its own seven-row table and, if asked, a graph.
 */
#include "EcodesignSheet.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>
#include <QImageReader>

#include <vector>

namespace kv::eco {

// Column names are stored in upper case and looked up the same way, so their case does not matter.
// Setting a column again replaces its value.
void CertifLOT6Row::set(const QString& column, const QString& value) { m_values[column.toUpper()] = value; }

// A column that is absent gives the same empty text as one stored empty; callers cannot tell the
// two apart.
QString CertifLOT6Row::value(const QString& column) const
{
    const auto it = m_values.find(column.toUpper());
    return it == m_values.end() ? QString() : it->second;
}

namespace {

const QColor& face() { return kitcolor::btnFace; }
const QColor& silver() { return kitcolor::silver; }

// One row of a label group: its sub-label (empty: a two-cell row) and its value.
struct SubRow {
    QString sub;
    QString value;
};
// A label cell over one or more rows.
struct Group {
    QString label;       // label text with its unit text
    bool narrow = false; // label box to x 245 instead of 315
    QColor fill;
    // Holds at least one row, as drawTable reads front() without a test. The first row's sub-label
    // decides the cell layout of the whole group.
    std::vector<SubRow> rows;
};

// Cells first (row by row), then the texts; the table's top at `top`.
// A text in its cell (x1-x2, rows y to y + height): in `size` points, set smaller (down to
// `smallest`) where it is wider than the cell, else on two lines broken at the space nearest its middle
// (a row's qualifier "measured @ Reference flow rate" and the longer labels of some languages
// ran over the cells' lines).
void fittedText(DocPen& p, double x1, double x2, double y, double height, const QString& text, double size, double smallest,
                HAlign h)
{
    const double width = p.X(x2) - p.X(x1);
    PdfKit& kit = p.kit();
    // From 11 down to 9 this tries 11, 10.5, 10, 9.5 and 9, and prints at the first size that fits
    // on one line.
    for (double s = size; s >= smallest; s -= 0.5) {
        p.font(s);
        if (kit.textWidth(text) <= width) {
            p.textBox(x1, y, x2, y + height, text, h, VAlign::Middle);
            return;
        }
    }
    // On equal distance the earlier space stays. "measured @ Reference" has 20 characters and
    // spaces at 8 and 10; the middle is 10, so it breaks into "measured @" and "Reference".
    int cut = -1;
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == u' ' && (cut < 0 || std::abs(i - text.size() / 2) < std::abs(cut - text.size() / 2))) cut = i;
    // The space at the break is dropped. A text without a space goes whole on the upper line and
    // leaves the lower one empty.
    const QString first = cut < 0 ? text : text.left(cut), second = cut < 0 ? QString() : text.mid(cut + 1);
    // The two lines start again from the full size and may go below `smallest`, down to 5 points;
    // a line still wider then is printed as it is.
    double s = size;
    p.font(s);
    while (s > 5 && std::max(kit.textWidth(first), kit.textWidth(second)) > width) p.font(s -= 0.5);
    const double mid = y + height / 2;
    // The upper line sits on the middle and the lower one hangs from it, which keeps the pair
    // together and centred in the cell.
    p.textBox(x1, y + 1, x2, mid, first, h, VAlign::Bottom);
    p.textBox(x1, mid, x2, y + height - 1, second, h, VAlign::Top);
}

void drawTable(DocPen& p, const std::vector<Group>& groups, int top)
{
    int r = 0;
    for (const Group& g : groups) {
        const int n = int(g.rows.size());
        // r counts rows, not groups. In the non-residential tables nine single rows come first, so
        // the two-row air speed group starts at top + 180 and its label cell is 40 high.
        const double y0 = top + 20 * r;
        // With a sub-label the columns are 50-250, 250-320 and 320-430; without one the label cell
        // runs on to 320.
        const bool three = !g.rows.front().sub.isEmpty();
        p.cell(50, y0, three ? 250 : 320, y0 + 20 * n, g.fill);
        for (int k = 0; k < n; ++k) {
            const double y = y0 + 20 * k;
            if (three) p.cell(250, y, 320, y + 20, g.fill);
            p.cell(320, y, 430, y + 20, g.fill);
        }
        r += n;
    }
    // The text pass walks the same rows again from 0. Both passes must advance r by n alike, or
    // the texts would leave their cells.
    r = 0;
    for (const Group& g : groups) {
        const int n = int(g.rows.size());
        const double y0 = top + 20 * r;
        fittedText(p, 55, g.narrow ? 245 : 315, y0, 20 * n, g.label, 11, 9, HAlign::Left);
        for (int k = 0; k < n; ++k) {
            const double y = y0 + 20 * k;
            if (!g.rows[size_t(k)].sub.isEmpty()) fittedText(p, 255, 315, y, 20, g.rows[size_t(k)].sub, 8, 6, HAlign::Center);
            // A value wider than its box is set smaller (down to 7 points) so that it stays in
            // it; a longer one of several words (a heat-recovery type) goes on two lines.
            const QString& value = g.rows[size_t(k)].value;
            const int width = p.X(425) - p.X(325);
            double size = 11;
            p.font(size);
            while (size > 7 && p.kit().textWidth(value) > width) {
                size -= 0.5;
                p.font(size);
            }
            // Trimmed first, so that a space at either end does not count as a place to break the
            // value.
            if (p.kit().textWidth(value) > width && value.trimmed().contains(u' ')) {
                // With both limits at 9 there is one try on a single line, which can succeed now
                // that outer spaces are gone; otherwise the value is split on two lines.
                fittedText(p, 325, 425, y, 20, value.trimmed(), 9, 9, HAlign::Center);
                continue;
            }
            // Reached at 7 points by a single word that is still too wide; values that already fit
            // pass through unchanged.
            while (size > 6 && p.kit().textWidth(value) > width) {
                size -= 0.5;
                p.font(size);
            }
            // Still wider at 6 points (a long web address): cut in its box.
            p.textBox(325, y, 425, y + 20, PdfKit::clipText(value, p.X(425) - p.X(325), p.kit().font()), HAlign::Center,
                      VAlign::Middle);
        }
        r += n;
    }
}

// An empty `sub` gives a two-cell row. A caller that passes a sub-label also sets `narrow`, since
// the wide label box would reach into the sub-label's column.
Group one(const QString& label, bool narrow, const QColor& fill, const QString& value, const QString& sub = QString())
{
    return Group{label, narrow, fill, {SubRow{sub, value}}};
}

// Rows 0 to 15 of the non-residential layouts.
std::vector<Group> nonResidentialHead(DocPen& p, const CertifLOT6Row& row)
{
    auto v = [&](const char* c) { return row.value(QString::fromLatin1(c)); };
    // v prints the column's value as stored, while tr passes the value itself through p.T, so
    // columns read with tr are shown in the language of the print.
    auto tr = [&](const char* c) { return p.T(row.value(QString::fromLatin1(c))); };
    auto t = [&](const char* k) { return p.T(QString::fromLatin1(k)); };
    const QString nominal = QStringLiteral("@ ") + t("txt0736");
    std::vector<Group> g;
    g.push_back(one(t("txt0726"), true, face(), v("FABRICANT")));
    g.push_back(one(t("txt0727"), false, silver(), v("CODEID")));
    g.push_back(one(t("txt0728"), false, face(), tr("TYPOLOGIE")));
    g.push_back(one(t("txt0729"), false, silver(), tr("MOTORISATION")));
    g.push_back(one(t("txt0730"), false, face(), tr("TYPESRC")));
    g.push_back(one(t("txt0731") + QStringLiteral(" (%)"), true, silver(), v("RENDTHERM"), nominal));
    g.push_back(one(t("txt0732") + QStringLiteral(" (m³/s)"), false, face(), v("DEBITnominal")));
    g.push_back(one(t("txt0733") + QStringLiteral(" (W)"), true, silver(), v("PUISSANCEelecABS"), nominal));
    g.push_back(one(t("txt0734") + QStringLiteral(" (W/(m³/s))"), true, face(), v("SFPINT"), nominal));
    g.push_back(Group{t("txt0735") + QStringLiteral(" (m/s)"), true, silver(),
                      {{t("txt0358"), v("VITESSEpulsion")}, {t("txt0359"), v("VITESSEextraction")}}});
    g.push_back(one(t("txt0737") + QStringLiteral(" (Pa)"), false, face(), v("PRESSIONextNom")));
    g.push_back(Group{t("txt0738") + QStringLiteral(" (Pa)"), true, silver(),
                      {{t("txt0358"), v("PDCintPulsion")}, {t("txt0359"), v("PDCintExtraction")}}});
    g.push_back(one(t("txt0739") + QStringLiteral(" (%)"), false, face(), v("RENDstatVENTILO")));
    // The head ends on a silver row, so the tables that continue it begin with the other colour to
    // keep the stripes alternating.
    g.push_back(one(t("txt0740") + QStringLiteral(" (%)"), true, silver(), v("FUITESext"), QStringLiteral("@ 400 Pa")));
    return g;
}

// The casing's sound power of the column given (none: an empty value).
QString sound(const CertifLOT6Row& row, const QString& column)
{
    return column.isEmpty() ? QString() : row.value(column);
}

Group soundRow(DocPen& p, const CertifLOT6Row& row, const QColor& fill, const QString& column)
{
    return one(p.T(QStringLiteral("txt0742")) + QStringLiteral(" (dBA)"), true, fill, sound(row, column),
               QStringLiteral("@ ") + p.T(QStringLiteral("txt0736")));
}

Group filterRows(DocPen& p, const CertifLOT6Row& row, const QColor& fill)
{
    return Group{p.T(QStringLiteral("txt0743")), true, fill,
                 {{p.T(QStringLiteral("txt0358")), row.value(QStringLiteral("PERFENERGIEFILTREpulsion"))},
                  {p.T(QStringLiteral("txt0359")), row.value(QStringLiteral("PERFENERGIEFILTREextraction"))}}};
}

} // namespace

// Leaves PosBloc at start + 90: 60 down to the title, then 30 to the subtitle. The callers place
// their tables from there, so a change of height here moves everything below.
void PrintCertificatEntetePDF(DocContext& ctx, const CertificateData& data, int start, const QString& subtitleKey)
{
    DocPen p(ctx);
    const int y0 = start;
    p.PosBloc() = y0;
    p.picture(data.logoFile, 50, y0 + 11, 182, y0 + 40, true);
    p.font(8);
    // value(i) gives an empty text beyond the end of the list, so an address of fewer than four
    // lines is no error.
    for (int i = 0; i < 4; ++i) p.textRightClipped(250, 430, y0 + 12 + 8 * i, data.address.value(i));
    p.PosBloc() = y0 + 60;
    const int b = p.PosBloc();
    p.cell(50, b, 430, b + 20, kitcolor::white);
    p.font(18, true);
    p.textBox(50, b, 430, b + 20, p.T(QStringLiteral("txt0724")), HAlign::Center, VAlign::Middle);
    p.PosBloc() += 30;
    const int s = p.PosBloc();
    // Arial 14 bold; a subtitle wider than its box is set smaller so that it ends in the box.
    const QString subtitle = data.unitText + QStringLiteral(" ") + p.T(subtitleKey);
    double size = 14;
    p.font(size, true);
    const double width = p.X(430) - p.X(50);
    // Shrinking stops at 8 points even if the subtitle is still wider than its box. The width is
    // measured in bold, the style it is printed in.
    while (size > 8 && ctx.kit->textWidth(subtitle) > width) {
        size -= 0.5;
        p.font(size, true);
    }
    p.textBox(50, s + 3, 430, s + 13, subtitle, HAlign::Left, VAlign::Top);
    p.font(8);
}

void PrintCertificatLOT6_UVNR_UVDF_PDF(DocContext& ctx, const CertifLOT6Row& row, const QString& web, int start,
                                       const QString& soundColumn)
{
    DocPen p(ctx);
    // The table's top is set here and drawTable does not move it, so PosBloc still marks the top,
    // not the end, when this returns.
    p.PosBloc() = start + 30;
    std::vector<Group> g = nonResidentialHead(p, row);
    g.push_back(one(p.T(QStringLiteral("txt0741")) + QStringLiteral(" (%)"), true, face(), row.value(QStringLiteral("FUITESint")),
                    QStringLiteral("@ 250 Pa")));
    g.push_back(soundRow(p, row, silver(), soundColumn));
    g.push_back(filterRows(p, row, face()));
    g.push_back(one(p.T(QStringLiteral("txt0744")), false, silver(), web));
    drawTable(p, g, p.PosBloc());
}

void PrintCertificatLOT6_UVNR_UVDF_Sans_EATR_PDF(DocContext& ctx, const CertifLOT6Row& row, const QString& web,
                                                 int start, const QString& soundColumn)
{
    DocPen p(ctx);
    p.PosBloc() = start + 30;
    std::vector<Group> g = nonResidentialHead(p, row);
    // There is no FUITESint row in this layout, so the rows after the head take the opposite
    // colours to those of the layout that has one, and the table is one row shorter.
    g.push_back(soundRow(p, row, face(), soundColumn));
    g.push_back(filterRows(p, row, silver()));
    g.push_back(one(p.T(QStringLiteral("txt0744")), false, face(), web));
    drawTable(p, g, p.PosBloc());
}

void PrintCertificatLOT6_UVR_UVDF_PDF(DocContext& ctx, const CertifLOT6Row& row, const QString& web, int start,
                                      const QString& soundColumn)
{
    DocPen p(ctx);
    p.PosBloc() = start + 30;
    auto v = [&](const char* c) { return row.value(QString::fromLatin1(c)); };
    auto tr = [&](const char* c) { return p.T(row.value(QString::fromLatin1(c))); };
    auto t = [&](const char* k) { return p.T(QString::fromLatin1(k)); };
    std::vector<Group> g;
    g.push_back(one(t("txt0754"), true, face(), v("FOURNISSEUR")));
    g.push_back(one(t("txt0727"), false, silver(), v("CODEID")));
    g.push_back(one(t("txt0728"), false, face(), tr("TYPOLOGIE")));
    g.push_back(one(t("txt0729"), false, silver(), tr("MOTORISATION")));
    g.push_back(one(t("txt0730"), false, face(), tr("TYPESRC")));
    g.push_back(one(t("txt0731") + QStringLiteral(" (%)"), true, silver(), v("RENDTHERM"),
                    t("txt0768") + QStringLiteral(" @ ") + t("txt0760")));
    g.push_back(one(t("txt0757"), false, face(), tr("TYPEctrl")));
    g.push_back(one(t("txt0758"), false, silver(), v("FACTEURctrl")));
    g.push_back(one(t("txt0759") + QStringLiteral(" (m³/h)"), false, face(), v("DEBITmax")));
    // The 70% is only label text; the airflow itself is read from DEBITref and not worked out from
    // DEBITmax.
    g.push_back(one(t("txt0760") + QStringLiteral(" (m³/s)"), true, silver(), v("DEBITref"),
                    QStringLiteral("70% ") + t("txt0759")));
    g.push_back(one(t("txt0761") + QStringLiteral(" (Pa)"), false, face(), v("PRESSIONextRef")));
    g.push_back(one(t("txt0733") + QStringLiteral(" (W)"), true, silver(), v("PUISSANCEelecABS"),
                    QStringLiteral("@ ") + t("txt0759")));
    g.push_back(one(t("txt0762") + QStringLiteral(" (W/(m³/h))"), true, face(), v("SPI"),
                    QStringLiteral("@ ") + t("txt0760")));
    // One label cell over three rows, 60 units high, with a sub-label for each of the three
    // values.
    g.push_back(Group{t("txt0763") + QStringLiteral(" (kWh)"), true, silver(),
                      {{t("txt0764"), v("SECfr")}, {t("txt0765"), v("SECmoy")}, {t("txt0766"), v("SECch")}}});
    g.push_back(one(t("txt0767"), true, face(), v("CLASSEenergetique")));
    g.push_back(one(t("txt0740"), true, silver(), v("FUITESext"), QStringLiteral("EN 13141-7")));
    g.push_back(one(t("txt0741"), true, face(), v("FUITESint"), QStringLiteral("EN 13141-7")));
    // Without a sub-label, unlike soundRow, so the label may use the wide box.
    g.push_back(one(t("txt0742") + QStringLiteral(" (dBA)"), false, silver(), sound(row, soundColumn)));
    g.push_back(one(t("txt0744"), false, face(), web));
    drawTable(p, g, p.PosBloc());
}

// An empty result means a table can be printed. The test must stay in step with the branches of
// PrintCertificatLOT6PDF: a typology accepted here but not there would print an empty line as the
// reason.
QString NoFiguresReason(const CertificateData& data, const CertifLOT6Row& row)
{
    if (!row.found()) return kNoCertificateRow;
    const QString typologie = row.value(QStringLiteral("TYPOLOGIE"));
    // An empty TYPOLOGIE counts as unknown, whatever the two lists hold.
    if (!typologie.isEmpty() && (data.nonResidential.contains(typologie) || data.residential.contains(typologie)))
        return QString();
    return kNoKnownTypology;
}

void PrintCertificatLOT6PDF(DocContext& ctx, const CertificateData& data, const CertifLOT6Row& row, int start)
{
    DocPen p(ctx);
    PrintCertificatEntetePDF(ctx, data, start, QStringLiteral("txt0857"));
    const QString typologie = row.value(QStringLiteral("TYPOLOGIE"));
    // Tested first, so a typology present in both lists gets the non-residential table.
    if (!typologie.isEmpty() && data.nonResidential.contains(typologie)) {
        PrintCertificatLOT6_UVNR_UVDF_PDF(ctx, row, data.web, p.PosBloc(), data.soundColumn);
    } else if (!typologie.isEmpty() && data.residential.contains(typologie)) {
        PrintCertificatLOT6_UVR_UVDF_PDF(ctx, row, data.web, p.PosBloc(), data.soundColumn);
    } else {
        // No table to print: one line where the table would begin says why, and the sheet
        // ends there (the footnote names the regulations the table's figures follow).
        const int b = p.PosBloc();
        fittedText(p, 55, 425, b + 30, 20, p.T(NoFiguresReason(data, row)), 11, 9, HAlign::Left);
        p.font(8);
        return;
    }
    p.font(9);
    const int b = p.PosBloc();
    // PosBloc still stands at the table's top. Both tables printed here have 21 rows, 420 units,
    // so the note starts 26 below the last one; adding a row means moving it.
    p.textBox(55, b + 446, 425, b + 456, p.T(QStringLiteral("txt0753")), HAlign::Left, VAlign::Top);
    p.font(8);
}

void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(DocContext& ctx, const CertificateData& data,
                                              const ComplianceFigures& figures, const CompliancePresets& presets,
                                              int start, bool graph, const QString& graphFile)
{
    DocPen p(ctx);
    PrintCertificatEntetePDF(ctx, data, start, QStringLiteral("txt0778"));
    p.PosBloc() += 30;
    const int top = p.PosBloc();
    // All seven rows get their cells, even when a preset hides the text of row 5 or 6. The table
    // keeps its height and the graph below keeps its place.
    for (int r = 0; r < 7; ++r) {
        const QColor& fill = r % 2 == 0 ? face() : silver();
        p.cell(50, top + 20 * r, 360, top + 20 * r + 20, fill);
        p.cell(360, top + 20 * r, 430, top + 20 * r + 20, fill);
    }
    auto row = [&](int r, const QString& label, const QString& value) {
        const double y = top + 20 * r;
        p.font(11);
        p.textBox(55, y, 355, y + 20, label, HAlign::Left, VAlign::Middle);
        p.textBox(365, y, 425, y + 20, value, HAlign::Center, VAlign::Middle);
    };
    const QString sfpUnit = QStringLiteral(" (W/(m³/s))");
    row(0, p.T(QStringLiteral("txt0779")) + QStringLiteral(" (%)"), figures.etaT);
    row(1, p.T(QStringLiteral("txt0780")) + QStringLiteral(" (%)"), figures.etaMin);
    row(2, p.T(QStringLiteral("txt0781")) + sfpUnit, figures.bonus);
    row(3, p.T(QStringLiteral("txt0782")) + sfpUnit, figures.filter);
    row(4, p.T(QStringLiteral("txt0783")) + sfpUnit, figures.sfpInt);
    if (presets.printSfpIntLimit) row(5, p.T(QStringLiteral("txt0784")) + sfpUnit, figures.limit);
    if (presets.printCompliance) {
        // Stays in place when the comparison could not be made; compliant is read only when it
        // holds a value.
        QString verdict = kNotAvailable;
        if (figures.compliant) verdict = p.T(*figures.compliant ? QStringLiteral("txt0086") : QStringLiteral("txt0087"));
        row(6, p.T(QStringLiteral("txt0856")), verdict);
    }

    // A graph that is not wanted or whose file is missing is no error: the page then ends with the
    // table.
    if (!graph || graphFile.isEmpty() || !QFileInfo::exists(graphFile)) return;
    const QSize px = QImageReader(graphFile).size();
    // QImageReader gives an invalid, negative size for a file it cannot read. Stopping here also
    // keeps the ratio below from dividing by zero.
    if (px.width() <= 0 || px.height() <= 0) return;
    // The table takes 140 of these 180 units, which leaves 40 before the graph's title.
    p.PosBloc() += 180;
    const int t = p.PosBloc();
    p.PosBloc() += 20;
    const double y = p.PosBloc();
    const double ratio = double(px.width()) / double(px.height());
    // The picture and its airflow label end on the page: a picture too tall for the room left
    // is drawn smaller, centred in the width.
    double x1 = 50, x2 = 440, h = 390.0 / ratio;
    // The 20 is the height of the airflow label under the picture. With start 0, y is 320 and the
    // room 334.4: a square picture would be 390 high, so it becomes 334.4 wide and high and runs
    // from 77.8 to 412.2. If no room is left the size is not changed, as a negative height could
    // not be drawn.
    const double room = 674.4 - 20.0 - y;
    if (h > room && room > 0) {
        h = room;
        const double w = h * ratio;
        x1 = 245.0 - w / 2.0;
        x2 = 245.0 + w / 2.0;
    }
    // The graph's title centred over the graph (the middle of 50 .. 440), as wide as before.
    p.font(14, true);
    p.textBox(45, t, 445, t + 20, p.T(QStringLiteral("txt0786")), HAlign::Center, VAlign::Middle);
    p.picture(graphFile, x1, y, x2, y + h, true);
    p.font(8);
    p.textBox(x1, y + h, x2, y + 20 + h, p.T(QStringLiteral("txt0020")) + data.graphAirflowUnit, HAlign::Center,
              VAlign::Middle);
    // The angle belongs to the kit and stays in force for later text, so it must go back to 0
    // after the axis label.
    ctx.kit->setFontAngle(90);
    // The position is a share of the height, so the label follows a picture drawn smaller: 280
    // below the top at full height 390, 140 at 195.
    p.text(x1 - 15, y + h * 280.0 / 390.0, p.T(QStringLiteral("txt0580")) + QStringLiteral(" (Pa)"));
    ctx.kit->setFontAngle(0);
    p.font(11);
}

} // namespace kv::eco
