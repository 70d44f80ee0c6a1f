/*
 * Fills the print inputs of a configured unit and lays out its documents. The constructor turns
 * the choices and the model in force into drawing files with their on-screen pixel sizes, and the
 * print methods later convert those sizes into layout units. A print job runs layout, which puts
 * the parts in order, while GetNbrePage counts pages under the same coil-section and PEB
 * conditions, so the two must change together. The schema blocks share the Ligne and PosY cursor:
 * each draws from its start and leaves the cursor just under its own frame.
 */
#include "KmVardImpressions.h"

#include <CatalogueCoilPanel.h>
#include <DocBlocks.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <LayeredPicture.h>
#include <Src_DM1.h>
#include <TopDetailForm.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ventrakmvard {

using namespace kv;

namespace {
constexpr double kSchemaPixels = 2.55; // screen pixels per layout unit of the unit schema
constexpr int kCoilStrip = 12;         // the coil page's mounting strip over the section

// Truncates to whole layout units: a strip picture 60 pixels high gives 60 / 2.55 = 23.5, so 23.
int units(int pixels) { return int(std::trunc(pixels / kSchemaPixels)); }

// Base and connection size come from the model, everything else from the choices. A model without
// a size row counts as having normal connections.
RotaryChoices rotaryChoices(const KmVardChoices& c, const QString& model) {
    RotaryChoices r;
    const SizeRow* size = sizeOf(model);
    r.base = sizeBase(model);
    r.small = size && size->smallConnections;
    r.hand = c.hand;
    r.rotor = c.rotor;
    r.fan = c.fan;
    r.postHeating = c.postHeating;
    r.antifreeze = c.antifreeze;
    r.mounting = 0; // the unit is always indoors
    r.duct = c.duct;
    r.smo = c.smo;
    r.kitCA = c.kitCA;
    r.insulation = c.insulation;
    r.prefilter = c.prefilter;
    r.kitMontage = c.kitMontage;
    r.coilSection = c.coilSection;
    r.side = c.connection;
    r.bal = c.bal;
    r.bar = c.bar;
    return r;
}
} // namespace

TFrm_Impressions::TFrm_Impressions(TDM1& dm, const KmVardChoices& c) : CatalogueImpressions(dm, {}), m_c(c) {
    const QString& model = dm.S.ModeleHR;
    inputs.choices = rotaryChoices(c, model);
    inputs.fanType = c.fan == 1 ? QStringLiteral("KVG") : QStringLiteral("ZA");
    // A drawing with a row names its file (a missing file is reported when drawn); none: no picture.
    auto picture = [&](int nodessin, int width, int height) {
        // Without a drawing row the picture goes back with an empty file, which is what the
        // drawing code tests before using it. A negative width asks for half the row's LARG
        // instead of a fixed width.
        CatalogueDocPicture p;
        const auto d = catalogueDrawing(dm, nodessin, 0);
        if (!d) return p;
        p.file = m_doc.DrawingFile(d->dessin + QStringLiteral(".wmf"));
        p.width = width < 0 ? d->larg / 2 : width;
        p.height = height;
        return p;
    };
    const int base = sizeBase(model);
    const DrawingArea a = drawingArea(model);
    inputs.image[3] = picture(unitNumber(c, base), a.width, a.panelHR);
    // Connection groups 0 to 3 go to slots 1, 2, 4 and 5, because slot 3 holds the unit itself.
    static const int kImage[4] = {1, 2, 4, 5};
    for (int g = 0; g < 4; ++g) inputs.image[size_t(kImage[g])] = picture(connectionNumber(c, g, base), a.optionsWidth, 60);
    // The coil section as its page draws it: the coil between its sides (LARG ÷ 2 wide), under
    // the mounting strip of the size's frame.
    const QRect r = coilDrawingArea(model);
    const int cb = coilBase(model), h = r.height() - kCoilStrip;
    inputs.coil.centre = c.coilApplication;
    inputs.coil.left = c.bal;
    inputs.coil.right = c.bar;
    inputs.coil.mounting = 0; // no roof: the section is priced, not drawn, by its mounting
    // A choice below zero means nothing is selected; -1 is then passed as the drawing number
    // instead of a key computed from a negative index.
    inputs.coil.picture[0] = picture(c.coilApplication >= 0 ? coilApplicationKey(c.coilApplication, cb) : -1,
                                     r.width() - 200, h);
    inputs.coil.picture[1] = picture(c.bal >= 0 ? coilSideKey(c.bal, true, cb) : -1, -1, h);
    inputs.coil.picture[2] = picture(c.bar >= 0 ? coilSideKey(c.bar, false, cb) : -1, -1, h);
}

bool TFrm_Impressions::PrintOffreVTKMtPDF(const QString& choix, int nochoix, bool PEB, bool /*LOT6*/,
                                          bool /*GRAPHLOT6*/) {
    return runJob(choix, nochoix, [&] { layout(choix, nochoix, PEB); });
}

void TFrm_Impressions::layout(const QString& choix, int nochoix, bool PEB) {
    // Page number and cursor restart for each layout, so nothing carries over from an earlier
    // document.
    NoPage = 0;
    Ligne = PosY = 10;
    const bool technical = nochoix == kOffre || nochoix == kFicheTechnique;
    if (technical) PrintRotaryTechnicalPart(choix, nochoix);
    // The quotation and the technical sheet get both the technical and the price part, the order
    // form the price part alone. The coil and PEB parts below don't depend on the document type.
    if (technical || nochoix == kBonCommande) PrintPricePart(choix, nochoix);
    if (m_c.coilSection) PrintCoilSectionPart(choix, nochoix);
    if (PEB) PrintPebPart();
}

int TFrm_Impressions::GetNbrePage(int nochoix, bool PEB, bool /*LOT6*/) {
    // The coil section and the PEB part count as one page each, so a document with both has two
    // pages more than its technical and price parts.
    int n = TechnicalPartPages(nochoix) + PricePartPages(nochoix);
    if (m_c.coilSection) n += 1;
    if (PEB) n += 1;
    return n;
}

doc::HeaterCount TFrm_Impressions::heaters() const {
    doc::HeaterCount h;
    h.nbreKW = NbreKW();
    // The heaters are recognised by a pressure drop above zero in the shared component records, so
    // the air paths must have been calculated before this is asked.
    h.kwout = m_cat.S.TopSING[size_t(kSingKWout230)].PDC > 0;
    h.kwout2 = m_cat.S.TopSING[size_t(kSingKWout400)].PDC > 0;
    return h;
}

float TFrm_Impressions::GetPoids(int nodessin) { return doc::GetPoids(m_doc.dm(), m_dm.S.ModeleHR, nodessin, -1, -1); }

// ---------------------------------------------------------------------------------------
// Unit schema and top view

void TFrm_Impressions::PrintSchemaVTKMtPDF(int start) {
    auto c = ctx();
    doc::DocPen p(c);
    const auto& im = inputs.image;
    PosY = start;
    // The frame's top is the current Ligne but the contents hang from start, so the caller must
    // pass a start that agrees with the cursor.
    p.frame(30, Ligne, 450, start + 165);
    const int y0 = start + 15;
    // Image 1 sets the left half's width and the height of the whole strip; the right half takes
    // what remains of the unit's width.
    const int wL = units(im[1].width), hS = units(im[1].height), wU = units(im[3].width);
    const double hU = im[3].height / kSchemaPixels;
    auto draw = [&](int picture, double x1, double y1, double x2, double y2) {
        if (!im[size_t(picture)].file.isEmpty()) p.picture(im[size_t(picture)].file, x1, y1, x2, y2, false);
    };
    // The strip: each half its two pictures over each other, its height the left half's.
    draw(2, 150, y0, 150 + wL, y0 + hS);
    // Later calls land on top: image 1 over image 2 on the left, image 5 over image 4 on the
    // right.
    draw(1, 150, y0, 150 + wL, y0 + hS);
    draw(4, 150 + wL, y0, 150 + wU, y0 + hS);
    draw(5, 150 + wL, y0, 150 + wU, y0 + hS);
    const double yB = y0 + hS + hU;
    draw(3, 150, y0 + hS, 150 + wU, yB);

    const int base = sizeBase(m_dm.S.ModeleHR);
    std::array<int, 4> n{};
    // The drawing numbers are worked out by the same functions as in the constructor, so weights
    // and heights belong to the pictures shown.
    for (int g = 0; g < 4; ++g) n[size_t(g)] = connectionNumber(m_c, g, base);
    const int body = unitNumber(m_c, base);
    std::array<double, 4> haut{}, kg{};
    for (size_t g = 0; g < 4; ++g) {
        haut[g] = GetTailleHAUT(n[g]);
        kg[g] = GetPoids(n[g]);
    }
    const double bodyHaut = GetTailleHAUT(body), bodyKg = GetPoids(body);
    PdfFont f;
    f.size = 7;
    kit().setFont(f);
    auto weight = [](double v) { return floatToStrFixed(v, 6, 1) + QStringLiteral(" kg"); };
    auto mm = [](double v) { return floatToStrFixed(v, 6, 0); };
    // One weight per half, the sum of its two groups, centred above it; a half whose weights are
    // both zero gets no label.
    if (kg[kGroup3] != 0 || kg[kGroup4] != 0)
        p.textBox(150, y0 - 5, 150 + wL, y0 - 4, weight(kg[kGroup3] + kg[kGroup4]), HAlign::Center, VAlign::Top);
    if (kg[kGroup5] != 0 || kg[kGroup6] != 0)
        p.textBox(150 + wL, y0 - 5, 150 + wU, y0 - 4, weight(kg[kGroup5] + kg[kGroup6]), HAlign::Center, VAlign::Top);
    if (bodyKg != 0) p.textBox(150, yB + 5, 150 + wU, yB + 6, weight(bodyKg), HAlign::Center, VAlign::Top);
    const SizeRow* size = sizeOf(m_dm.S.ModeleHR);
    // The two groups of a half share the same place in the drawing, so the taller one gives its
    // height.
    const double left = std::max(haut[kGroup3], haut[kGroup4]), right = std::max(haut[kGroup5], haut[kGroup6]);
    const double x = 150 + wU + 30;
    // Small connections print a fixed height, whatever the drawing rows hold. Otherwise both
    // halves are printed as soon as one has a height.
    if (size && size->smallConnections)
        p.text(x, y0 + hS - 6, QStringLiteral("45 mm"));
    else if (left != 0 || right != 0)
        p.text(x, y0 + hS - 6, mm(left) + QStringLiteral(" / ") + mm(right) + QStringLiteral(" mm"));
    if (bodyHaut != 0) {
        // The middle is taken between converted positions, hence the direct call to the kit
        // instead of the pen, which would convert again.
        const int mid = (p.Y(y0 + hS) + p.Y(yB)) / 2;
        kit().textOut(p.X(x), mid, mm(bodyHaut) + QStringLiteral(" mm"));
    }
    // Four units below the frame's bottom at start + 165.
    Ligne = PosY = start + 169;
}

QStringList TFrm_Impressions::topViewFiles() {
    const TopViewParts t = kmvardTopView(m_dm.S.ModeleHR, m_c.hand, m_c.duct, m_c.connection);
    // The frame must stay first: PrintSchemaTopVTKMtPDF measures the first file to size the whole
    // view.
    return layerFiles(m_dm, {t.frame, t.corner[kGroup4], t.corner[kGroup5], t.corner[kGroup3], t.corner[kGroup6]});
}

void TFrm_Impressions::PrintSchemaTopVTKMtPDF(int start) {
    auto c = ctx();
    doc::DocPen p(c);
    PosY = start;
    p.frame(30, Ligne, 450, start + 155);
    // The parts at their own size over the frame's origin; the frame's size ÷ 3 sets the block.
    // Without a frame there is nothing to size the view by: the picture is left out.
    const QStringList files = topViewFiles();
    // A default QSize is -1 by -1, and -1 / 3 is 0 in integer division. A frame that is absent or
    // fails to load therefore skips the picture below, while the dimensions still print.
    QSize frame;
    if (!files[0].isEmpty()) {
        try {
            frame = ui::loadPicture(files[0]).size();
        } catch (const std::exception&) {
        }
    }
    const int w = frame.width() / 3, h = frame.height() / 3;
    const int xL = p.X(110), xR = p.X(110 + w), xM = (xL + xR) / 2;
    if (w > 0 && h > 0) {
        if (QPainter* painter = kit().painter()) {
            painter->save();
            painter->translate(xL, p.Y(start + 15));
            // Maps frame pixels onto the block, so all layers share one origin and scale: a frame
            // 600 pixels wide fills 200 layout units. The save and restore around it keep the
            // transform away from the text that follows.
            painter->scale(double(xR - xL) / frame.width(), double(p.Y(start + 15 + h) - p.Y(start + 15)) / frame.height());
            drawLayers(*painter, files, QPointF(0, 0), 1.0);
            painter->restore();
        }
    }
    // The dimensions of the size's HR row (none without a row under the filter).
    const QString letters = QStringLiteral("ABCDEFGHIJK");
    // The values are indexed by letter position, so there must be one for each of the eleven
    // letters. Rows are 8 units apart, from start + 32 for A to start + 112 for K.
    const std::vector<QString> d = hrDimensions(m_dm, m_dm.S.ModeleHR, letters);
    for (int k = 0; k < letters.size(); ++k) {
        const double r = start + 32 + 8 * k;
        p.textBox(410, r, 425, r + 1, QString(letters[k]) + QStringLiteral(" ="), HAlign::Right, VAlign::Top);
        p.textBox(428, r, 460, r + 1, d[size_t(k)], HAlign::Left, VAlign::Top);
    }
    // The air streams at the corners by hand.
    const TopViewParts t = kmvardTopView(m_dm.S.ModeleHR, m_c.hand, m_c.duct, m_c.connection);
    const auto& o = t.openingKeys; // top left, bottom left, top right, bottom right
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    // Each caption row is split at the picture's middle, the left text flush left and the right
    // one flush right. The rows sit just above and below the picture area.
    auto row = [&](double y, const QString& l, const QString& r) {
        kit().textRect(xL, p.Y(y), xM, p.Y(y + 1), T(l), HAlign::Left, VAlign::Top);
        kit().textRect(xM, p.Y(y), xR, p.Y(y + 1), T(r), HAlign::Right, VAlign::Top);
    };
    row(start + 8, o[0], o[2]);
    row(start + 144, o[1], o[3]);
    if (m_dm.TblHR1) m_dm.TblHR1->close();
    kit().setFontBold(false);
    Ligne = PosY = start + 159;
}

// ---------------------------------------------------------------------------------------
// Connection blocks

void TFrm_Impressions::PrintClapetHRdPDF(int start) { PrintTitledPDF(T(QStringLiteral("txt0298")), QStringLiteral("CTsmo0_2"), start); }

void TFrm_Impressions::PrintERSRHRdPDF(int start) {
    // Reads the diameter from the ER component's record, so that record must be filled first; the
    // same value serves as both diameters of the line.
    const QString& dia = m_cat.S.TopSING[size_t(kSingER)].DIA;
    PrintCircularLinePDF(start, dia, dia);
}

void TFrm_Impressions::PrintMSHRdPDF(int start) {
    const auto& z = m_c.connection;
    // Printed once if at least one connection is of an MS type, however many there are; otherwise
    // it returns without drawing or moving the cursor.
    if (std::none_of(z.begin(), z.end(), [](int i) { return i == kMSSC || i == kCTMSSC; })) return;
    PrintFramedLinePDF(start, T(QStringLiteral("txt0650")) + QStringLiteral(" - MS"));
}

// ---------------------------------------------------------------------------------------
// Coil-section page

CatalogueImpressions::SectionNumbers TFrm_Impressions::sectionNumbers(bool filter) const {
    // Keeps the catalogue's numbers and replaces just the outline, which must therefore be set
    // after the body is known.
    SectionNumbers n = CatalogueImpressions::sectionNumbers(filter);
    // The size's dimension row is the coil application's own: the size base + 500 + 0 .. 4.
    n.outline = n.body;
    return n;
}

CatalogueImpressions::MixingBox TFrm_Impressions::sectionMixingBox(const CatalogueDocSection& sec, int) {
    MixingBox b;
    // The pair is height first, then width; swapping the names would swap the printed dimensions
    // without a compile error.
    const auto [height, width] = mixingBoxDimensions(m_dm.S.ModeleHR);
    b.height = height;
    b.width = width;
    // One panel text for both boxes: 20 with an MS side, else 30.
    b.panel = sec.left == 1 || sec.right == 1 ? QStringLiteral("20") : QStringLiteral("30");
    return b;
}

} // namespace ventrakmvard
