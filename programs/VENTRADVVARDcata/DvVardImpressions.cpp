/*
 * Draws the blocks of the printed document that are specific to this range and supplies the shared
 * plate document with the range's choices, heaters and drawing numbers. PrintOffreVTDVtPDF is the
 * entry: it recomputes both air paths, then runs the base class's plate document, whose hooks are
 * the overrides below. They read two sources: dv, fixed at construction, and the computed
 * component records in the catalogue state. The schema, top view and silencer methods take the top
 * of their block as start and end by setting Ligne and PosY just below it, so the blocks stack.
 */
#include "DvVardImpressions.h"

#include "DvVardCalc.h"
#include "VentraDvVardProfile.h"

#include <DmRecords.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <LayeredPicture.h>
#include <Src_DM1.h>
#include <TopDetailForm.h>

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ventradvvard {

namespace {
constexpr float kEchelleDessin = 2.55f; // screen pixels per layout unit of the unit drawing
constexpr double kEchelleTop = 3.5;     // drawing pixels per layout unit of the top view
// Truncates toward zero instead of rounding: 100 pixels give 39.2 and so 39 units.
int px(int pixels) { return int(std::trunc(float(pixels) / kEchelleDessin)); }
// This list stands apart from sizeTable, so a new size has to be considered in both. It decides
// the circular connections in plateChoices and the fixed row height in the schema.
bool smallModel(const QString& m) {
    return m == QLatin1String("ZURUv05") || m == QLatin1String("RORIr08") || m == QLatin1String("VOVAz10");
}
// True as soon as one of the connection groups holds one of the items; which group it is does not
// matter.
bool anyItem(const DvVardChoices& c, std::initializer_list<int> items) {
    return std::any_of(c.connection.begin(), c.connection.end(),
                       [&](int i) { return std::find(items.begin(), items.end(), i) != items.end(); });
}
bool electricIn(int antifreeze) { return antifreeze == kAfPre400 || antifreeze == kAfPre230; }
bool electricOut(int post) { return post == kPhElectric400 || post == kPhElectric230; }
} // namespace

// Each edge is truncated from the running sum, not from its own width, so rounding losses do not
// pile up. Widths 11 and 61 give edges 150, 154 and 178 (72 / 2.55 = 28.2), where truncating them
// one by one would end at 177. The bottom row is taken from the summed heights for the same
// reason.
SchemaGeometry schemaGeometry(const std::array<int, 9>& widths, int stripHeight, int unitHeight) {
    SchemaGeometry g;
    int sum = 0;
    for (int k = 0; k <= 9; ++k) {
        g.x[size_t(k)] = 150 + px(sum);
        // The sum grows after the edge is stored, so edge k is the left side of column k and edge
        // 9 the right side of the last one. The test keeps the tenth pass from reading past the
        // nine widths.
        if (k < 9) sum += widths[size_t(k)];
    }
    g.top = 15;
    g.middle = 15 + px(stripHeight);
    g.bottom = 15 + px(stripHeight + unitHeight);
    return g;
}

// A default QSize is -1 by -1 and counts as invalid, which gives an empty view. A drawing of 700
// by 350 pixels gives 200 by 100 units.
QSize topViewSize(QSize pixels) {
    if (!pixels.isValid()) return {0, 0};
    return {int(std::trunc(pixels.width() / kEchelleTop)), int(std::trunc(pixels.height() / kEchelleTop))};
}

int heaterCount(const DvVardChoices& c) { return (electricIn(c.antifreeze) ? 1 : 0) + (electricOut(c.postHeating) ? 1 : 0); }

// One 230 V heater is enough for "230", even beside a 400 V one. With no electric heater the
// answer is still "400", so it means something only when heaterCount is above zero.
QString heaterVoltage(const DvVardChoices& c) {
    return c.antifreeze == kAfPre230 || c.postHeating == kPhElectric230 ? QStringLiteral("230") : QStringLiteral("400");
}

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, kv::CatalogueDocInputs in, DvVardDocInputs d)
    : kv::PlateCatalogueImpressions(dm, std::move(in)), dv(std::move(d)) {}

// Gives a reference into the catalogue state, not a copy, so later writes to the record show
// through it. The index is used unchecked: code must be a name that componentIndex knows.
const kv::MySING& TFrm_Impressions::rec(const char* code) const {
    return m_cat.S.PlateSING[size_t(componentIndex(QString::fromLatin1(code)))];
}

bool TFrm_Impressions::PrintOffreVTDVtPDF(const QString& choix, int nochoix, bool PEB, bool /*LOT6*/,
                                          bool /*GRAPHLOT6*/) {
    // The documents follow the configuration whatever was clicked before: the extract path,
    // then the supply path (a component that cannot be computed leaves its record empty).
    QStringList bad;
    // Has to come before the print call, because plateChoices, heaters, ecodesignFilter and the
    // silencer block all read the component records.
    recomputePaths(m_dm, dv.choices, bad);
    return PrintOffrePlatePDF(choix, nochoix, PEB);
}

// Translates this range's choices into the shared plate document's terms. The connection flags are
// combined over the four groups: with duct 1, a single kCTMSSC sets damper, slipClamps and sleeve
// together. The two diameters come from the computed ER records, so the paths must be up to date
// when this is called.
kv::PlateDocChoices TFrm_Impressions::plateChoices() const {
    const DvVardChoices& c = dv.choices;
    kv::PlateDocChoices p;
    p.fan = c.fan;
    p.antifreeze = c.antifreeze;
    p.climate = c.climate;
    // The shared order's post-heating: 1 hot water, 2 electric 400 V, 3 electric 230 V.
    p.postHeating = c.postHeating == kPhWater3r || c.postHeating == kPhWater4r ? 1
                    : c.postHeating == kPhElectric400                         ? 2
                    : c.postHeating == kPhElectric230                         ? 3
                                                                              : 0;
    p.prefilter = c.prefilter;
    p.silencer = c.silencer;
    p.damper = anyItem(c, {kCTSC, kCTMSSC});
    // Follows the model alone, whichever connections are chosen.
    p.circular = smallModel(m_dm.S.ModeleHR);
    p.slipClamps = c.duct == 1 && anyItem(c, {kSC, kMSSC, kCTSC, kCTMSSC});
    p.sleeve = anyItem(c, {kMSSC, kCTMSSC});
    p.kitMontage = c.kitMontage;
    p.insulation = c.insulation == 1;
    p.outdoor = false;
    p.coilSection = c.coilSection;
    p.circularDiameter = rec("ER2").DIA;
    p.circularSrDiameter = rec("ER1").DIA;
    return p;
}

QString TFrm_Impressions::soundRowExtra(int k) {
    return k == 1 && dv.choices.silencer ? QStringLiteral(" + ") + T(QStringLiteral("txt0912")) : QString();
}

// The count comes from the choices but the two flags from the computed records, so a chosen heater
// whose record stayed empty is still counted while its flag is false.
kv::doc::HeaterCount TFrm_Impressions::heaters() const {
    kv::doc::HeaterCount h;
    h.nbreKW = NbreKW();
    // The suffixes name the heater records that carry a pressure drop.
    h.kwin = rec("KWin230").PDC > 0 || rec("KWin400").PDC > 0;
    h.kwout = rec("KWout230").PDC > 0 || rec("KWout400").PDC > 0;
    if (partnerBrand()) {
        h.inCode = QStringLiteral("EV");
        h.outCode = QStringLiteral("EN");
    }
    return h;
}

// Filter sections keep the shared numbering; coil sections are numbered from the size base. For
// base 2000, end item 1 gives 2811 on the left and 2821 on the right, and ms is again 2811. A
// value of -1 stands for no drawing, as for the roof unless coilMounting is 1.
TFrm_Impressions::SectionNumbers TFrm_Impressions::sectionNumbers(bool filter) const {
    if (filter) return kv::PlateCatalogueImpressions::sectionNumbers(filter);
    const DvVardChoices& c = dv.choices;
    const int base = sizeBase(m_dm.S.ModeleHR);
    SectionNumbers n;
    n.left = coilEndNumber(c.bal, true, base);
    n.right = coilEndNumber(c.bar, false, base);
    n.body = coilApplicationNumber(c, base);
    n.roof = c.coilMounting == 1 ? base + 998 : -1;
    n.outline = n.body;
    n.ms = base + 811;
    n.ms30 = base + 812;
    return n;
}

const kv::MySING& TFrm_Impressions::ecodesignFilter(bool supply) { return rec(supply ? "FILTREpul" : "FILTREext"); }

// ---------------------------------------------------------------------------------------
// Antifreeze by the bypass

std::optional<float> TFrm_Impressions::bypassTemperature() {
    const kv::UnitDuty d = m_dm.S.unitDuty();
    double q = 0;
    // Finiteness is tested before int(q), because converting NaN or infinity to int is undefined
    // behaviour.
    const bool ok = kv::tryStrToFloat(d.Edit1, q) && std::isfinite(q);
    if (ok && int(q) == m_cat.S.LastBypassAirflow) {
        if (!m_cat.S.GSOutputCalculated) return std::nullopt;
        // The same element that fillRecutechOutWithHrOut fills from input element 13.
        return float(m_cat.S.RecutechOutput[27]);
    }
    QStringList bad;
    const CalcInputs in = calcInputs(m_dm, bad);
    Exchanger x;
    x.in = m_cat.S.RecutechInput;
    x.out = m_cat.S.RecutechOutput;
    return CalculMelangeAirByPassModulant(dv.choices, in, x);
}

// The lines appear only when the bypass has no heating after it: no post-heating and no external
// coil applied for heating or condensing. In every other case the empty list adds nothing to the
// description.
QStringList TFrm_Impressions::antifreezeNoteLines(int method) {
    const DvVardChoices& c = dv.choices;
    auto heats = [](const kv::Mybatterie& b) {
        return b.NVapplication == QLatin1String("HEATING") || b.NVapplication == QLatin1String("CONDENSING");
    };
    const bool bypass = method == kAfBypass && c.postHeating == kPhNone &&
                        !heats(m_cat.S.Mybatterie[kv::iBatterieExterne1]) && !heats(m_cat.S.Mybatterie[kv::iBatterieExterne2]);
    if (!bypass) return {};
    const kv::UnitDuty d = m_dm.S.unitDuty();
    // Without an exchanger result there is no mixed temperature: it and the power print "-";
    // no supply airflow needs no power whatever the mix.
    const std::optional<float> tm = bypassTemperature();
    double q = 0, te = 0;
    const bool qOk = kv::tryStrToFloat(d.Edit1, q) && std::isfinite(q);
    const bool teOk = kv::tryStrToFloat(d.Edit5, te) && std::isfinite(te);
    QString temperature = QStringLiteral("-"), power = QStringLiteral("-");
    if (tm && std::isfinite(*tm)) temperature = kv::floatToStrFixed(double(*tm), 4, 1);
    // Zero airflow is handled first so that it prints 0 even without a mixed temperature.
    // Otherwise an airflow of 1000, Edit5 at 20 and a mix at 15 give 1000 * 5 * 0.29 / 860, about
    // 1.7.
    if (qOk && q == 0) power = kv::floatToStrFixed(0.0, 4, 1);
    else if (tm && std::isfinite(*tm) && qOk && teOk) power = kv::floatToStrFixed(q * (te - double(*tm)) * 0.29 / 860, 4, 1);
    return {T(QStringLiteral("txt0901")),
            T(QStringLiteral("txt0902")) + QStringLiteral(" : ") + temperature + QStringLiteral("°C"),
            T(QStringLiteral("txt0916")) + QStringLiteral(" : ") + power + QStringLiteral(" kW ( ") + d.Edit5 +
                QStringLiteral("°C )")};
}

// ---------------------------------------------------------------------------------------
// Silencer and post-heater control

void TFrm_Impressions::PrintGDPDF(int start) {
    const kv::MySING& gd = rec("GD");
    // Written as a negated comparison so that NaN leaves too. Nothing is drawn and Ligne and PosY
    // stay where they were.
    if (!(gd.PDC > 0)) return;
    const QStringList lines = m_doc.DescriptionLines(QStringLiteral("SilencerGD"));
    const int n = int(lines.size());
    // B is the line below the description, and everything lower is placed from it. With start 100
    // and three lines, B is 132, the frame ends at 170 and the next block starts at 174.
    const int B = start + 8 * (n + 1);
    auto ct = ctx();
    kv::doc::DocPen p(ct);
    p.PosBloc() = B;
    p.frame(30, start, 450, B + 38);
    p.font(8, true);
    p.text(35, start + 3, T(QStringLiteral("txt0912")) + QStringLiteral(" - GD"));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, start + 4 + 8 * i, lines[i - 1]);
    // The brush is filled grey for the band names and must go back to white before the frame of
    // the values, or that row would be grey as well.
    kit().setBrush(QColor(0xC0, 0xC0, 0xC0), true);
    kit().rectangle(p.X(260), p.Y(B + 16), p.X(440), p.Y(B + 26));
    kit().setBrush(Qt::white, true);
    p.frame(260, B + 26, 440, B + 36);
    for (int x = 280; x <= 420; x += 20) kit().line(p.X(x), p.Y(B + 16), p.X(x), p.Y(B + 36));
    p.text(260, B + 8, T(QStringLiteral("txt0913")));
    static const char* const bands[9] = {"63", "125", "250", "500", "1kHz", "2kHz", "4kHz", "8kHz", ""};
    const auto& att = m_cat.S.SilencerAttenuation;
    // Nine cells 20 units wide fill 260 to 440. The ninth has no band and carries the unit, so the
    // attenuation array is read for the first eight only.
    for (int k = 0; k < 9; ++k) {
        p.textBox(260 + 20 * k, B + 18, 280 + 20 * k, B + 19, QString::fromLatin1(bands[k]), kv::HAlign::Center,
                  kv::VAlign::Top);
        p.textBox(260 + 20 * k, B + 28, 280 + 20 * k, B + 29,
                  k < 8 ? kv::floatToStrFixed(double(float(att[size_t(k)])), 4, 1) : QStringLiteral("dBL"),
                  kv::HAlign::Center, kv::VAlign::Top);
    }
    p.text(35, B + 12, T(QStringLiteral("txt0175")) + QStringLiteral(" :"));
    p.textBox(110, B + 12, 150, B + 13, kv::floatToStrFixed(double(gd.Vitesse), 5, 2), kv::HAlign::Right,
              kv::VAlign::Top);
    p.text(155, B + 12, QStringLiteral("m/s"));
    p.text(35, B + 20, T(QStringLiteral("txt0176")) + QStringLiteral(" :"));
    p.textBox(110, B + 20, 150, B + 21, kv::floatToStrFixed(double(gd.PDC), 4, 0), kv::HAlign::Right, kv::VAlign::Top);
    p.text(155, B + 20, QStringLiteral("Pa"));
    Ligne = PosY = B + 42;
}

void TFrm_Impressions::PrintRKWPDF(int start, int /*nochoix*/) {
    // Needs a computed electric post-heater at either voltage; a water coil or an empty record
    // prints nothing.
    if (!(rec("KWout400").PDC > 0) && !(rec("KWout230").PDC > 0)) return;
    kit().setFont(kv::PdfFont{});
    PrintTitledPDF(T(QStringLiteral("txt0537")), QStringLiteral("RKW"), start);
}

// ---------------------------------------------------------------------------------------
// Schema page

void TFrm_Impressions::PrintSchemaVTDVtPDF(int start) {
    const kv::CatalogueState& st = m_cat.S;
    auto ct = ctx();
    kv::doc::DocPen p(ct);
    const int Y = start;
    p.frame(30, Y, 450, Y + 165);
    // Column edges from the cumulative strip widths, rows from the strip and unit heights.
    const int hUnit = st.UnitPictureHeight;
    // The strip takes the height that the unit picture leaves of the drawing area. An area of 350
    // with a picture of 280 leaves 70, so the middle row is at 15 + 27 and the bottom at 15 + 137.
    // Without a unit picture both heights are zero and the rows coincide.
    const int hRow = hUnit > 0 ? std::max(0, drawingArea(m_dm.S.ModeleHR).height - hUnit) : 0;
    const SchemaGeometry g = schemaGeometry(st.StripWidths, hRow, hUnit);
    std::array<double, 10> x{};
    for (size_t k = 0; k < x.size(); ++k) x[k] = p.X(g.x[k]);
    const double top = p.Y(Y + g.top), middle = p.Y(Y + g.middle), bottom = p.Y(Y + g.bottom);
    // The pictures the form shows, drawn as they are (vector drawings stay vectors).
    auto draw = [&](const QString& file, double x1, double y1, double x2, double y2) {
        if (!file.isEmpty()) p.pictureDevice(file, x1, y1, x2, y2, false);
    };
    const auto& f = dv.stripFiles;
    // Columns 0, 2, 6 and 8 are never drawn, but their widths still count in the edges and keep
    // the other pictures in place above the unit.
    draw(f[1], x[1], top, x[2], middle);
    draw(f[3], x[3], top, x[4], middle);
    draw(f[4], x[4], top, x[5], middle);
    draw(f[5], x[5], top, x[6], middle);
    draw(f[7], x[7], top, x[8], middle);
    draw(dv.unitFile, x[0], middle, x[9], bottom);
    // Weights over their connections, the unit's under it; the two heights beside it.
    auto& dm = m_doc.dm();
    const QString& m = m_dm.S.ModeleHR;
    const std::array<int, 4>& conn = st.ConnectionDrawingNumbers; // wwRadioGroup3 .. 6
    const int unit = st.UnitDrawingNumber;
    const double pBody = kv::doc::GetPoids(dm, m, unit, -1, -1);
    const double hBody = GetTailleHAUT(unit);
    kv::PdfFont font;
    font.size = 7;
    kit().setFont(font);
    // Their bottom a unit over the pictures: 5 units up, the 7-point figures sat on the
    // pictures' top line.
    const double wTop = top - std::trunc(7 * double(EchelleY)), wBottom = top - std::trunc(6 * double(EchelleY));
    // An article without a positive weight gets no label, so an absent connection leaves its place
    // blank. The unit's own weight below is printed whatever its value.
    auto weight = [&](int n, double x1, double x2) {
        const double kg = kv::doc::GetPoids(dm, m, n, -1, -1);
        if (kg > 0)
            kit().textRect(x1, wTop, x2, wBottom, kv::floatToStrFixed(kg, 6, 1) + QStringLiteral(" kg"), kv::HAlign::Center,
                           kv::VAlign::Top);
    };
    weight(conn[kGroup4], x[1], x[2]); // Image2g
    weight(conn[kGroup3], x[3], x[4]); // Image4g
    weight(conn[kGroup6], x[5], x[6]); // Image4d
    weight(conn[kGroup5], x[7], x[8]); // Image2d
    kit().textRect(x[3], bottom + std::trunc(5 * double(EchelleY)), x[6], bottom + std::trunc(6 * double(EchelleY)),
                   kv::floatToStrFixed(pBody, 6, 1) + QStringLiteral(" kg"), kv::HAlign::Center, kv::VAlign::Top);
    std::array<double, 4> heights{};
    // Inside this loop g is the connection group and hides the geometry g declared above.
    for (int g = 0; g < 4; ++g) heights[size_t(g)] = GetTailleHAUT(conn[size_t(g)]);
    const double hRowMm = connectionHeight(smallModel(m), heights);
    const double xText = x[9] + std::trunc(30 * double(EchelleX));
    kit().textOut(xText, middle + std::floor((bottom - middle) / 2), kv::floatToStrFixed(hBody, 6, 0) + QStringLiteral(" mm"));
    kit().textOut(xText, top + std::floor((middle - top) / 2), kv::floatToStrFixed(hRowMm, 6, 0) + QStringLiteral(" mm"));
    kit().setFont(kv::PdfFont{});
    Ligne = PosY = Y + 169;
}

void TFrm_Impressions::PrintSchemaTopVTDVtPDF(int start) {
    const int Y = start;
    auto ct = ctx();
    kv::doc::DocPen p(ct);
    p.frame(30, Y, 450, Y + 155);
    kv::TopViewInputs in;
    in.model = m_dm.S.ModeleHR;
    in.hand = dv.choices.hand;
    in.duct = dv.choices.duct;
    in.items = dv.choices.connection;
    const kv::TopViewRule rule = topViewRule();
    const kv::TopViewLayers l = kv::topViewLayers(rule, in);
    // The frame, then the connections 2g, 4g, 2d and 4d over it, each at its own size from
    // the frame's corner; the frame's size sets the picture's place (3,5 pixels a unit). A
    // missing drawing is left out; without the frame nothing of the view is drawn.
    const QStringList files = kv::layerFiles(m_dm, {l.names[4], l.names[0], l.names[1], l.names[3], l.names[2]});
    QSize frame;
    if (!files[0].isEmpty()) {
        try {
            frame = kv::ui::loadPicture(files[0]).size();
        } catch (const std::exception&) {
            frame = QSize();
        }
    }
    const int W = frame.isValid() ? frame.width() : 0, H = frame.isValid() ? frame.height() : 0;
    const QSize size = topViewSize(QSize(W, H));
    const double left = p.X(130), right = p.X(130 + size.width());
    const double top = p.Y(Y + 15), bottom = p.Y(Y + 15 + size.height());
    if (W > 0 && H > 0) {
        if (QPainter* painter = kit().painter()) {
            painter->save();
            painter->setClipRect(QRectF(left, top, right - left, bottom - top));
            // The scale comes from the truncated width and serves both directions; the clip above
            // cuts whatever this leaves outside the rectangle.
            const double scale = (right - left) / W;
            kv::drawLayers(*painter, files, QPointF(left, top), scale);
            // Ends the clip as well; without it everything printed later would be cut to the top
            // view.
            painter->restore();
        }
    }
    p.font(8);
    // One value per letter is expected, in the same order, since the loop below indexes d by the
    // letter's position.
    const std::vector<QString> d = kv::hrDimensions(m_dm, in.model, rule.letters);
    for (int k = 0; k < rule.letters.size(); ++k) {
        p.textBox(410, Y + 32 + 8 * k, 425, Y + 33 + 8 * k, QString(rule.letters[k]) + QStringLiteral(" ="),
                  kv::HAlign::Right, kv::VAlign::Top);
        p.textBox(428, Y + 32 + 8 * k, 460, Y + 33 + 8 * k, d[size_t(k)], kv::HAlign::Left, kv::VAlign::Top);
    }
    if (m_dm.TblHR1) m_dm.TblHR1->close();
    // The stream names exist only for the two known hands; any other value leaves the view
    // unnamed.
    if (in.hand == 0 || in.hand == 1) {
        const double middle = std::floor((left + right) / 2);
        const std::array<QString, 4>& k = l.openingKeys; // top left, bottom left, top right, bottom right
        auto name = [&](double x1, double x2, int y, const QString& key, kv::HAlign a) {
            kit().textRect(x1, p.Y(y), x2, p.Y(y + 1), T(key), a, kv::VAlign::Top);
        };
        name(left, middle, Y + 8, k[0], kv::HAlign::Right);
        name(middle, right, Y + 8, k[2], kv::HAlign::Right);
        // The lower names under the view: at Y + 124 they stood on its frame's bottom line.
        const int lower = std::max(Y + 124, Y + 15 + size.height() + 2);
        name(left, middle, lower, k[1], kv::HAlign::Left);
        name(middle, right, lower, k[3], kv::HAlign::Left);
    }
    kit().setFont(kv::PdfFont{});
    Ligne = PosY = Y + 159;
}

} // namespace ventradvvard
