/*
 * Draws the document of a selected fan unit: page 1 with its texts, tables and two charts, then
 * the drawing pages and, on request, a certificate page. printSheet() drives the job: it copies
 * the output settings from the data module's kit to the sheet's own kit, sets the layout scale,
 * runs the sections in order and then closes or aborts the document. The sections place things in
 * layout units, which X() and Y() turn into kit units, and write with the font set last. A thrown
 * error drops the whole document, while a missing picture gives a message or is skipped. The
 * functions at the end set the output channel first, because printSheet() copies it.
 */
#include "Src_Print_ECM.h"

#include "FanUnitCsv.h"
#include "FanUnitProgram.h"
#include "FanUnitState.h"

#include <DmRecords.h>
#include <EcodesignProgram.h>
#include <KvNumber.h>
#include <KvSys.h>
#include <QuotationHost.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>

#include <cmath>

namespace kv::fanunit {

namespace {
const char* const kUser = "Commun\\User";
const char* const kPath = "Commun\\Path";
const char* const kLastOffre = "Commun\\LastOffre";
const char* const kCrm = "CrmSQL";

// The hourglass while the document is drawn, the default cursor again however it ends.
struct WaitCursor {
    // An override cursor needs a GUI application; with a plain QCoreApplication, or none at all,
    // the cast gives null and the struct does nothing. Both ends test the same stored flag, so
    // each cursor set is matched by one restore.
    bool on = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    WaitCursor() { if (on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { if (on) QGuiApplication::restoreOverrideCursor(); }
};
} // namespace

FanUnitSheet::FanUnitSheet(TDM1& dm, bool ac, FanUnitSheetValues values)
    : m_dm(dm), m_ac(ac), m_values(std::move(values)) {
    // One l/s is 3.6 m³/h, so 3600 m³/h reads as 1000 l/s. performance() compares this factor with
    // exactly 1.0f to choose the airflow label, so the unswitched case has to stay the literal 1.
    CoeffDebit = dm.settings().readBool(QString::fromLatin1(kUser), QStringLiteral("DebitL/S"), false) ? 3.6f : 1.0f;
    // Kept for the kit's settings; the kit needs no libraries.
    AllBox1(dm).setLibraryPath(TDM1::KalvorFolder(dm.programFolder()) + QStringLiteral("Common Files"));
    // This points into the data module's selection and is no copy: the sheet prints the detail
    // texts as they stand when it draws, and the data module has to outlive the sheet.
    m_detail = &SelectionOf(dm).Detail;
}

FanUnitSheet::~FanUnitSheet() = default;

// Turns a layout x into whole kit units with the current scale, so the result changes when
// printSheet() changes EchelleX. On a page 3350 kit units wide the page 1 scale is 3350 / 1675 =
// 2, and x 845 lands on 1690.
int FanUnitSheet::X(double x) const { return int(std::nearbyint(x * double(EchelleX))); }
int FanUnitSheet::Y(double y) const { return int(std::nearbyint(y * double(EchelleY))); }

// A text key that is not found gives an empty string, so a caption missing from the text table
// leaves a blank on the sheet and does not stop the job.
QString FanUnitSheet::GetTranslatedStr(const QString& Txt) {
    if (Txt.isEmpty()) return QString();
    return m_dm.findText(Txt).value_or(QString());
}

QString FanUnitSheet::T(const char* key) { return GetTranslatedStr(QString::fromLatin1(key)); }

QString FanUnitSheet::setting(const char* section, const char* name, const QString& def) {
    return m_dm.settings().readString(QString::fromLatin1(section), QString::fromLatin1(name), def);
}

// The throw is what stops a sheet with an unreadable figure: called from a section it unwinds to
// the catch in printSheet(), which aborts the document. Call it just for texts that have to be
// numbers.
double FanUnitSheet::num(const QString& text) const {
    double v = 0;
    if (!tryStrToFloat(text, v))
        throw Failure(QStringLiteral("\"%1\" is not a valid floating point value").arg(text).toStdString());
    return v;
}

QString FanUnitSheet::prix(double value) const { return floatToStrPrice(value, 8, m_dm.state().Decimales); }

// Sets the complete font, including black as the colour. A caller that wants another colour has to
// set it after this call, and again after the next one, as the plan page does for its red lines.
void FanUnitSheet::font(double size, bool bold, bool underline) {
    PdfFont f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.bold = bold;
    f.underline = underline;
    f.color = Qt::black;
    m_kit.setFont(f);
}

void FanUnitSheet::text(double x, double y, const QString& s) { m_kit.textOut(X(x), Y(y), s); }

// Cuts the text to the width between x and right, measured with the font the kit holds at that
// moment, so font() has to come first.
void FanUnitSheet::textClipped(double x, double y, double right, const QString& s) {
    m_kit.textOut(X(x), Y(y), PdfKit::clipText(s, X(right) - X(x), m_kit.font()));
}

void FanUnitSheet::textShrunk(double x, double y, double right, const QString& s) {
    const PdfFont before = m_kit.font();
    // Steps down by half a point until the text fits, but not below 4.5: from size 6 it tries 5.5,
    // 5 and 4.5. A text still too wide at 4.5 is cut by textClipped(), and the caller's font is
    // put back afterwards.
    PdfFont f = before;
    while (f.size - 0.5 >= 4.5 && PdfKit::textWidth(s, f) > X(right) - X(x)) f.size -= 0.5;
    m_kit.setFont(f);
    textClipped(x, y, right, s);
    m_kit.setFont(before);
}

void FanUnitSheet::textRight(double x1, double x2, double y, const QString& s) {
    m_kit.textRect(X(x1), Y(y), X(x2), Y(y) + m_kit.textHeight(), s, HAlign::Right, VAlign::Top);
}

void FanUnitSheet::textCentre(double x1, double x2, double y, const QString& s) {
    m_kit.textRect(X(x1), Y(y), X(x2), Y(y) + m_kit.textHeight(), s, HAlign::Center, VAlign::Top);
}

// Draws the box with a pen of width 2 and leaves the pen at width 1, whatever it was before. A
// thicker line after a frame therefore needs its own setPen(), as the divider on page 1 has.
void FanUnitSheet::frame(double x1, double y1, double x2, double y2) {
    m_kit.setPen(Qt::black, 2);
    m_kit.line(X(x1), Y(y1), X(x2), Y(y1));
    m_kit.line(X(x2), Y(y1), X(x2), Y(y2));
    m_kit.line(X(x2), Y(y2), X(x1), Y(y2));
    m_kit.line(X(x1), Y(y2), X(x1), Y(y1));
    m_kit.setPen(Qt::black, 1);
}

// Looks in Drawings first and in its docs subfolder second, so a file in Drawings wins over one of
// the same name in docs. When neither exists it still returns the Drawings path, which gives
// picture() a path to name in its message.
QString FanUnitSheet::drawingFile(const QString& name) const {
    const QString base = m_dm.programFolder() + QStringLiteral("Drawings/");
    for (const QString& f : {base, base + QStringLiteral("docs/")})
        if (QFileInfo::exists(TDM1::pictureFile(f + name))) return f + name;
    return base + name;
}

// Without an onMessage handler the data module gets the key and arguments and shows the message
// itself. With one, the text is built here: args[0] replaces %1, args[1] replaces %2, and so on.
void FanUnitSheet::message(const QString& key, const QStringList& args) {
    if (!onMessage) {
        m_dm.showTextMessage(key, args);
        return;
    }
    QString t = m_dm.Text(key);
    for (int i = 0; i < args.size(); ++i) t.replace(QStringLiteral("%") + QString::number(i + 1), args[i]);
    onMessage(t);
}

// The error text is stored even when reportFailure is off. PrintEcmDocument() and
// PrintAcDocument() rely on this: they switch the message off and hand lastError() to their
// caller.
void FanUnitSheet::fail(const QString& key, const QStringList& args) {
    m_error = m_dm.Text(key);
    for (int i = 0; i < args.size(); ++i) m_error.replace(QStringLiteral("%") + QString::number(i + 1), args[i]);
    if (reportFailure) message(key, args);
}

void FanUnitSheet::picture(const QString& file, double x1, double y1, double x2, double y2, bool transparent) {
    if (m_kit.drawPicture(file, X(x1), Y(y1), X(x2), Y(y2), transparent)) return;
    // One message per picture and document; the page goes on without it.
    if (m_reported.contains(file)) return;
    m_reported.insert(file);
    message(QStringLiteral("txt9003"), {QDir::toNativeSeparators(file)});
}

// The unit chosen by its index in the AC or ECM list, or null when the index is negative or past
// the end. The pointer goes into the selection's own list, so it holds just as long as that list
// is left unchanged.
const FanCandidateBase* FanUnitSheet::candidate() const {
    const FanUnitSelection& sel = SelectionOf(m_dm);
    if (sel.IndexFan < 0) return nullptr;
    if (m_ac) return size_t(sel.IndexFan) < sel.AC_fans.size() ? &sel.AC_fans[size_t(sel.IndexFan)] : nullptr;
    return size_t(sel.IndexFan) < sel.ECM_fans.size() ? &sel.ECM_fans[size_t(sel.IndexFan)] : nullptr;
}

// Finds the record behind the detail texts by test and code id, not by IndexFan, so that the fan
// chart and the (A)/(B) mark belong to the figures printed beside them. The first match wins; no
// match gives null, which the callers have to allow for.
const FanCandidateBase* FanUnitSheet::detailRecord() const {
    const FanUnitSelection& sel = SelectionOf(m_dm);
    const DetailTexts& d = *m_detail;
    // A generic lambda, because the AC and ECM lists hold different record types; both are
    // returned as their common base.
    auto find = [&](const auto& list) -> const FanCandidateBase* {
        for (const auto& f : list)
            if (f.test == d.Tnumb && f.id == d.codeid) return &f;
        return nullptr;
    };
    return m_ac ? find(sel.AC_fans) : find(sel.ECM_fans);
}

QString FanUnitSheet::acWeight() const {
    // The kev table's weight of the detailed unit; a code id not in the table has none.
    const QString code = SelectionOf(m_dm).CodeidFan;
    // The table name is placed in the statement as a quoted identifier because SQL parameters can
    // stand for values but not for table names; the code itself is bound.
    const db::Rows r = m_dm.KalvorGroupSession.select(
        m_dm.profile().databaseName,
        QStringLiteral("SELECT POIDS FROM \"%1\" WHERE CODEID = :code").arg(Program().profile.unitTable),
        {{QStringLiteral("code"), code}});
    if (r.rows.empty()) return QStringLiteral("-");
    return r.value(0, QStringLiteral("POIDS")).toString();
}

// ---------------------------------------------------------------------------------------

bool FanUnitSheet::printSheet(bool LOT6) {
    // A layout that met a damaged database writes nothing (the data module has said which).
    const DamageWatch damage(m_dm);
    // Clears what the last run left, so the same sheet object can print again: pictures already
    // reported are reported anew, and an old error or left-out count does not carry over.
    m_error.clear();
    m_reported.clear();
    m_leftOut = 0;
    m_fanChart = {};
    m_nrChart = {};
    WaitCursor cursor;
    PdfKit& box = AllBox1(m_dm);
    const QString pdf = m_dm.profile().title + QStringLiteral("\\PDF");
    // Quality and resolution are kept in members because each plan page sets them on the kit again
    // after its newPage().
    m_quality = m_dm.settings().readInteger(pdf, QStringLiteral("jpgquality"), 75);
    m_dpi = m_dm.settings().readInteger(pdf, QStringLiteral("jpgdpi"), 200);
    box.setJpegQuality(m_quality);
    box.setPictureResolution(m_dpi);
    box.setSmartStretch(false);
    box.setOrientation(QPageLayout::Portrait);
    // The job draws on its own kit with the data module's channel and settings.
    m_kit.setChannel(box.channel());
    // The job's channel, file and printer come from the data module's kit, so they have to be set
    // there before printSheet() runs; a later change there does not reach this document.
    m_kit.setFileName(box.fileName());
    m_kit.setWantShow(box.wantShow());
    m_kit.setPrinterName(box.printerName());
    m_kit.setPrinterOutputFile(box.printerOutputFile());
    m_kit.setTitle(Tag == 0 ? T("txt0077") : T("txt0078"));
    m_kit.setJpegQuality(m_quality);
    m_kit.setPictureResolution(m_dpi);
    m_kit.setSmartStretch(false);
    m_kit.setLibraryPath(box.libraryPath());
    m_kit.setOrientation(QPageLayout::Portrait);
    // Page 1 is laid out on a grid of 1675 by 2400 units, whatever the kit's page measures. The
    // scale is read after the orientation has been set to portrait and has to be known before the
    // first X() or Y() call.
    EchelleX = float(m_kit.pageWidth() / 1675.0);
    EchelleY = float(m_kit.pageHeight() / 2400.0);
    const QString target = m_kit.channel() == PdfKit::Channel::Pdf ? QDir::toNativeSeparators(m_kit.fileName())
                                                                   : m_kit.printerName();
    try {
        if (!m_kit.beginDoc()) throw Failure(m_kit.lastError().toStdString());
        page1();
        PrintPlanPDF();
        if (LOT6) {
            // The plan pages may have left the kit in landscape, so portrait is set before the new
            // page is started. The certificate has its own grid of 467.6 by 674.4 units;
            // overwriting the scales is possible here because page 1 is already drawn, and the
            // next printSheet() computes them afresh.
            m_kit.setOrientation(QPageLayout::Portrait);
            m_kit.newPage();
            PosCourante = 10;
            EchelleX = float(m_kit.pageWidth() / 467.6);
            EchelleY = float(m_kit.pageHeight() / 674.4);
            PrintCertificatLOT6PDF(10);
        }
    } catch (const std::exception& e) {
        m_kit.abort();
        // When the damaged database has already been reported, no second message follows and
        // m_error stays empty. A caller can therefore get false together with an empty error text.
        if (!damage.met()) fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())});
        return false;
    }
    // Damage can also be met without an exception, for instance where a reader just returns less
    // data. The check has to stand before endDoc(), which would finish the document.
    if (damage.met()) {
        m_kit.abort();
        return false;
    }
    if (!m_kit.endDoc()) {
        fail(QStringLiteral("txt9301"), {target, m_kit.lastError()});
        return false;
    }
    // Reached only after endDoc() has succeeded, so a listener gets chart data for finished
    // documents and not for aborted ones.
    if (onCharts) onCharts(m_fanChart, m_nrChart);
    // The frame keeps its 18 lines; the user learns that the price counts more.
    if (m_leftOut > 0) message(QStringLiteral("txt9600"), {QString::number(m_leftOut)});
    return true;
}

void FanUnitSheet::page1() {
    header();
    customer();
    frame(90, 280, 835, 1530);
    frame(845, 280, 1590, 1530);
    font(6);
    textCentre(110, 810, 1505, T("txt0238") + QStringLiteral(" AMCA/ASHRAE 210.85 FIG.12"));
    textCentre(865, 1565, 1505, T("txt0239") + QStringLiteral(" ISO 2204 - AMCA 300 - AMCA 303-79"));
    performance();
    sound();
    // The accessories box, halved by the line at x 840. OptionsPDF() starts its two columns at x
    // 100 and x 850, on either side of that line, so the box, the line and those offsets have to
    // move together.
    frame(90, 1540, 1590, 1810);
    m_kit.setPen(Qt::black, 2);
    m_kit.line(X(840), Y(1547.2), X(840), Y(1802.8));
    m_kit.setPen(Qt::black, 1);
    font(8);
    OptionsPDF(90, 1548);
    conditions();
    company();
}

void FanUnitSheet::header() {
    const QString custom = setting(kPath, "logopathPrint");
    // A logo path from the settings is used exactly as entered; the built-in logo name is looked
    // up in the drawing folders.
    picture(custom.isEmpty() ? drawingFile(m_values.companyLogo) : custom, 90, 24, 466, 116, true);
    font(6);
    QString version, built;
    // Version and build date are fetched in separate try blocks, so a failure of one leaves that
    // part blank, keeps the other and does not abort the sheet.
    try {
        version = m_dm.ApplicationVersion(QStringLiteral("Short"));
    } catch (const std::exception&) {
    }
    try {
        built = m_dm.GetApplicationDateTime(QStringLiteral("Modified"), QCoreApplication::applicationFilePath())
                    .toString(QStringLiteral("d/MM/yyyy"));
    } catch (const std::exception&) {
    }
    text(550, m_values.versionY, QStringLiteral("Version ") + version + QStringLiteral(" - ") + built);
    // The logo is 92 units high, from y 20 to 112, and 2.3786 times as wide, about 219 units, so
    // its left edge is near x 1371. That is why the title ends at 1340 on this sheet, while the AC
    // sheet, without this logo, lets it run to 1590.
    if (!m_ac) picture(drawingFile(m_values.ecLogo), 1590 - 2.3786 * 92, 20, 1590, 112, true);
    font(12, true);
    const QString title = (Tag == 0 ? T("txt0077") : T("txt0078")) + QStringLiteral(" ") + GetTranslatedStr(m_values.rangeKey);
    if (m_ac) textRight(1090, 1590, 32, title);
    else textRight(840, 1340, 32, title);
}

void FanUnitSheet::customer() {
    frame(90, 120, 1590, 270);
    font(8);
    const int crm = m_dm.settings().readInteger(QString::fromLatin1(kCrm), QStringLiteral("LinkedWithCRMKVG"), 0);
    QString contact = setting(kLastOffre, "NomContact");
    // With any CRM setting but 0 the contact gets the first name in front, or the Sexecontact text
    // when there is no first name. Only the value 1 also prints fax and telephone; these take the
    // space from x 1095, so the customer and contact texts are then cut at 1085 instead of 1580.
    if (crm != 0) {
        const QString prenom = setting(kLastOffre, "PrenomContact");
        contact = (prenom.isEmpty() ? setting(kLastOffre, "Sexecontact") : prenom) + QStringLiteral(" ") + contact;
    }
    text(110, 135, T("txt0067") + QStringLiteral(" :"));
    const double customerRight = crm == 1 ? 1085 : 1580;
    textClipped(340, 135, customerRight, setting(kLastOffre, "societe"));
    text(110, 168, T("txt0068") + QStringLiteral(" :"));
    textClipped(340, 168, customerRight, contact);
    if (crm == 1) {
        text(1095, 135, QStringLiteral("Fax :"));
        textClipped(1275, 135, 1580, setting(kLastOffre, "Faxcontact"));
        text(1095, 168, QStringLiteral("Tel :"));
        textClipped(1275, 168, 1580, setting(kLastOffre, "Telcontact"));
    }
    text(110, 201, T("txt0069") + QStringLiteral(" :"));
    textClipped(340, 201, 1085, setting(kLastOffre, "concerne"));
    text(1095, 201, T("txt0080") + QStringLiteral(" :"));
    text(1275, 201, QLocale().toString(Clock::now().date(), QLocale::ShortFormat));
    text(110, 234, T("txt0070") + QStringLiteral(" :"));
    textClipped(340, 234, 1085, setting(kLastOffre, "references"));
    text(1095, 234, T("txt0081") + QStringLiteral(" :"));
    textClipped(1275, 234, 1580, setting(kUser, "username"));
}

void FanUnitSheet::performance() {
    const DetailTexts& d = *m_detail;
    auto L = [&](const char* name) { return d.label(QString::fromLatin1(name)); };
    font(8, true, true);
    text(100, m_ac ? 285 : 290, T("txt0083"));
    font(8);
    text(110, 335, L("Label9"));
    font(8, true);
    if (m_ac && m_values.acUnitWithConfiguration)
        textRight(m_values.acUnitNameX1, m_values.acUnitNameX2, 335,
                  L("Label19") + QStringLiteral(" / ") + SelectionOf(m_dm).ConfigCaisson);
    else if (m_ac)
        textRight(m_values.acUnitNameX1, m_values.acUnitNameX2, 335, L("Label19"));
    else
        textRight(m_values.unitNameX1, m_values.unitNameX2, 335, L("Label19"));
    text(650, 335, L("Label20"));
    font(8);
    const bool ls = CoeffDebit != 1.0f;
    const char* rows[11][3] = {{"Label1", ls ? "Label11LS" : "Label11", "Label21"}, {"Label2", "Label12", "Label22"},
                               {"Label10", "Label44", "Label45"}, {"Label32", "Label33", "Label34"},
                               {"Label29", "Label30", "Label31"}, {"Label6", "Label16", "Label26"},
                               {"Label3", "Label13", "Label23"},  {"Label4", "Label14", "Label24"},
                               {"Label5", "Label15", "Label25"},  {"Label7", "Label17", "Label27"},
                               {"Label8", "Label18", "Label28"}};
    // The AC sheet leaves out the last two rows and spaces the others wider, so both tables end at
    // about the same height: 335 + 9 × 42 = 713 and 335 + 11 × 34 = 709. The fan chart starts at y
    // 800, which limits any further row.
    const int nRows = m_ac ? 9 : 11, step = m_ac ? 42 : 34;
    for (int k = 1; k <= nRows; ++k) {
        const double y = 335 + step * k;
        text(110, y, L(rows[k - 1][0]));
        textRight(520, 720, y, L(rows[k - 1][1]));
        text(740, y, L(rows[k - 1][2]));
    }
    if (!m_ac) {
        // The downcast holds because candidate() takes its record from ECM_fans whenever m_ac is
        // false. It can still be null, and then the line prints without the value after the D.
        const auto* c = static_cast<const TECM_fans*>(candidate());
        text(110, 743, T("txt0106") + QStringLiteral(" D") + (c ? c->calib_prot : QString()) +
                           QStringLiteral(" / AC3 / 10 kA"));
    }
    // The fan chart of the detailed fan.
    SheetFanChartData cd;
    cd.fan = detailRecord();
    cd.ac = m_ac;
    cd.coeffDebit = CoeffDebit;
    if (m_ac && cd.fan) {
        auto* a = const_cast<ZOR_fans*>(static_cast<const ZOR_fans*>(cd.fan));
        if (m_values.acStoreZeroLimits) {
            // A limit that reads 0 marks where the curve falls to 1 Pa; the candidate keeps it.
            for (QString* pa : {&a->pamax, &a->pamin})
                if (!pa->trimmed().isEmpty() && num(*pa) == 0)
                    *pa = QStringLiteral("1");
        }
        cd.runningBounds = m_values.acRunningBounds;
        cd.pamin = a->pamin;
        cd.pamax = a->pamax;
        cd.tmin = a->tmin;
        cd.tmax = a->tmax;
    }
    // The chart box is 575 by 655 layout units, so it covers x 175 to 750 and y 800 to 1455,
    // inside the left frame and above the caption at 1505. The result is kept for onCharts.
    m_fanChart = DrawSheetFanChart(m_kit, SheetChartBox::of(175, 800, EchelleX, EchelleY), cd);
    m_kit.setPen(Qt::black, 1);
    font(8);
}

void FanUnitSheet::sound() {
    const DetailTexts& d = *m_detail;
    auto L = [&](const char* name) { return d.label(QString::fromLatin1(name)); };
    // The sound frame's point is the detailed fan's: (A) when its available pressure is 0 or more.
    const FanCandidateBase* rec = detailRecord();
    const QString padispo = rec ? rec->padispo : QString();
    // Without a record, or with an empty pressure, the heading falls back to (A); the empty test
    // also keeps num() from seeing a blank text. A pressure of -5 gives (B), 0 gives (A).
    const bool sideB = !padispo.isEmpty() && num(padispo) < 0;
    font(8, true, true);
    text(855, 290, T("txt0237") + (sideB ? QStringLiteral("  (B)") : QStringLiteral("  (A)")));
    font(6);
    text(1397, 282.8, QStringLiteral("(1) - dB re.10E-12 W/m\u00B2"));
    text(1397, 304.4, QStringLiteral("(2) - dB re.20 \u00B5Pa"));
    const struct { double y; const char* mark; } marks[4] = {{371, "(1)"}, {479, "(1)"}, {587, "(2)"}, {695, "(2)"}};
    for (const auto& m : marks)
        m_kit.textRect(X(1460) - 30, Y(m.y), X(1560), Y(m.y) + m_kit.textHeight(), QString::fromLatin1(m.mark),
                       HAlign::Right, VAlign::Top);
    const double bands[5][2] = {{326, 362}, {398, 434}, {506, 542}, {614, 650}, {722, 758}};
    // The text rows follow a step of 36 from y 290, with 0.15 of a step as top margin. Step 1
    // gives 290 + 36 × 1.15 = 331.4, inside the band 326 to 362; step 12 gives 727.4, inside 722
    // to 758. Bands and steps have to be changed as pairs.
    const int steps[5] = {1, 3, 6, 9, 12};
    for (int r = 0; r < 5; ++r) {
        frame(865, bands[r][0], 1567, bands[r][1]);
        font(8, r == 0);
        const double y = 290 + 36 * (steps[r] + 0.15);
        for (int c = 0; c < 9; ++c) {
            // Nine columns with their centres 78 layout units apart, from x 904 to 1528. The 100
            // on each side is in kit units and just gives the text a box to be centred in.
            const int cx = X(904 + 78 * c);
            m_kit.textRect(cx - 100, Y(y), cx + 100, Y(y) + m_kit.textHeight(), d.StringGrid[size_t(r)][size_t(c)],
                           HAlign::Center, VAlign::Top);
        }
    }
    font(8);
    text(865, 367.4, L("Label35"));
    text(865, 475.4, L("Label37"));
    text(865, 583.4, L("Label39"));
    text(865, 691.4, L("Label40"));
    textRight(895, 1553, 439.4, L("Label36"));
    textRight(895, 1553, 547.4, L("Label38"));
    textRight(895, 1553, 655.4, L("Label41"));
    textRight(895, 1553, 763.4, L("Label42"));
    // The noise-rating chart with the spectrum of the sound-pressure grid.
    SheetNrChartData nr;
    db::Table* t = m_dm.TblCOURBESNR1.get();
    if (t) {
        if (!t->active()) t->open();
        static const char* bands[] = {"N63", "N125", "N250", "N500", "N1000", "N2000", "N4000", "N8000"};
        // first() rewinds the table, because an earlier pass, such as the last sheet's, leaves it
        // at its end. If the table object is missing, the chart is drawn with an empty curve list.
        for (t->first(); !t->eof(); t->next()) {
            CourbesNRRow r;
            r.NR = t->asString(QStringLiteral("NR")).trimmed();
            for (int k = 0; k < 8; ++k) r.N[size_t(k)] = t->asString(QString::fromLatin1(bands[k]));
            nr.curves.push_back(r);
        }
    }
    // The chart has eight octave bands, so the ninth column of the grid row is not passed on.
    for (int k = 0; k < 8; ++k) nr.spectrum[size_t(k)] = d.StringGrid[3][size_t(k)];
    nr.ac = m_ac;
    nr.from63 = !m_ac && m_values.ecSpectrumFrom63;
    const QString room = m_dm.profile().title + QStringLiteral("\\SoundTestRoom");
    auto r = [&](const char* n) { return m_dm.settings().readString(room, QString::fromLatin1(n)); };
    nr.roomCaption = m_dm.TextSoundTestRoom() + QStringLiteral(" (RF=") + r("R") + QStringLiteral("/DF=") + r("Config") +
                     QStringLiteral("/ZF=") + r("Z") + QStringLiteral(")");
    nr.echelleX = EchelleX;
    nr.echelleY = EchelleY;
    m_nrChart = DrawSheetNrChart(m_kit, SheetChartBox::of(925, 800, EchelleX, EchelleY), nr);
    m_kit.setPen(Qt::black, 1);
    font(8);
}

void FanUnitSheet::OptionsPDF(int monx, int mony) {
    TDM1State& st = m_dm.state();
    const QVector<MyAccessories>& base = AccessoiresBase(st);
    const QVector<MyAccessories>& option = AccessoiresOption(st);
    // The list ends at its first entry without a quantity. Anything after such a gap is neither
    // printed nor counted as left out.
    auto count = [](const QVector<MyAccessories>& l) {
        int n = 0;
        for (const MyAccessories& a : l) {
            if (a.quantite.isEmpty()) break;
            ++n;
        }
        return n;
    };
    const int nb = count(base), no = count(option);
    const bool prices = Tag == 0 && st.ShowPrixAvecDetail;
    const double f = st.CoeffRemise;
    const QString devise = setting(kUser, "devise", QStringLiteral("EUR"));
    double x = monx + 10, y = mony;
    int c = 0;
    bool full = false;
    // One more line of the block; the ninth starts the right-hand column, the eighteenth ends it.
    auto countLine = [&] {
        // The test runs after a line has been drawn, so the ninth line still stands at the foot of
        // the left column and the tenth is the first on the right. With mony 1548 the left lines
        // run from 1548 to 1772; y is then set to 1520, and the usual 28 brings the next line back
        // to 1548. Headings count as lines too.
        if (c == 8) {
            x = monx + 760;
            y = mony - 28;
        }
        ++c;
        full = c >= 18;
    };
    auto entry = [&](const MyAccessories& a, bool optionList) {
        y += 28;
        const QString line = (a.quantite + QStringLiteral(" x ") + a.id + QStringLiteral(" - ") + a.libelle).left(55);
        if (prices) {
            // An accessory without a price (a total of 0 or less) is on request, never free.
            const bool onRequest = num(a.total) <= 0;
            QString p;
            // An option that has a net text prints its total as it stands, behind the txt0108
            // caption; the discount factor is not applied. All other priced lines show the total
            // times CoeffRemise.
            if (optionList && !a.net.isEmpty())
                p = QStringLiteral("(") + T("txt0108") + QStringLiteral(") ") +
                    (onRequest ? T("txt0714") : a.total + QStringLiteral(" ") + devise);
            else
                p = onRequest ? T("txt0714") : prix(num(a.total) * f) + QStringLiteral(" ") + devise;
            // The line ends a space before its price (a long price of the largest rates).
            const double perUnit = X(1000) / 1000.0;
            const double priceLeft = perUnit > 0 ? x + 730 - m_kit.textWidth(p + QStringLiteral(" ")) / perUnit : x + 730;
            textClipped(x, y, priceLeft, line);
            textRight(x + 430, x + 730, y, p);
        } else {
            text(x, y, line);
        }
        countLine();
    };
    font(8);
    int printed = 0;
    if (nb > 0) {
        font(8, true);
        text(x, y, T("txt0104"));
        c = 1;
        font(8);
        for (int i = 0; i < nb && !full; ++i, ++printed) entry(base[i], false);
    }
    if (no > 0 && !full) {
        // The heading moves down a line only when base accessories stand above it; otherwise it
        // takes the first line of the block.
        if (c > 0) y += 28;
        font(8, true);
        text(x, y, T("txt0105"));
        countLine();
        font(8);
        for (int i = 0; i < no && !full; ++i, ++printed) entry(option[i], true);
    }
    // Example: 10 base accessories and 12 options use one heading, 10 lines, a second heading and
    // 6 options, which makes 18 lines. 16 entries are printed, so 6 are left out and printSheet()
    // reports that number.
    m_leftOut = nb + no - printed;
}

void FanUnitSheet::conditions() {
    TDM1State& st = m_dm.state();
    const MyConditions& cond = st.MyConditions;
    font(8);
    if (Tag == 0) {
        frame(90, 1820, 1590, 1970);
        // The price and quantity of the quotation form that started the job.
        const double unit = num(cond.PB);
        font(8, true);
        text(110, 1831, (st.ShowPrixBrut ? T("txt0071") : T("txt0777")) + QStringLiteral(" :"));
        font(8);
        textRight(240, 440, 1831, prix(unit * st.CoeffRemise));
        text(445, 1831, setting(kUser, "devise"));
        if (st.ShowPrixBrut) {
            font(8, true);
            text(110, 1868, T("txt0072") + QStringLiteral(" :"));
            font(8);
            textRight(m_values.discountX1, 370, 1868, setting(kLastOffre, "remise"));
            text(375, 1868, QStringLiteral("% (") + cond.quantite + QStringLiteral(" ") + T("txt0091") + QStringLiteral(")"));
        } else if (!cond.quantite.trimmed().isEmpty()) {
            // The net price is a unit's: the quantity it is quoted for stands under it.
            font(8, true);
            text(110, 1868, T("txt0090") + QStringLiteral(" :"));
            font(8);
            textRight(240, 440, 1868, cond.quantite);
            text(445, 1868, T("txt0091"));
        }
        font(8, true);
        text(590, 1831, T("txt0124") + QStringLiteral(" :"));
        text(590, 1868, T("txt0074") + QStringLiteral(" :"));
        font(8);
        textClipped(920, 1831, 1230, cond.paiement);
        font(8, true);
        const QString validity = T("txt0076") + QStringLiteral(" :");
        text(1240, 1831, validity);
        // The validity beside its caption, or under it where the caption reaches x 1390 (the
        // long "Validity of the quotation :") and the row has no room left in the frame.
        const bool beside = X(1240) + m_kit.textWidth(validity + QStringLiteral(" ")) <= X(1390);
        font(8);
        // When the validity moves down to this row it starts at x 1240, so the delivery text has
        // to stop at 1230; otherwise it may use the row up to 1580.
        textClipped(920, 1868, beside ? 1580 : 1230, cond.delai);
        if (beside)
            textClipped(1390, 1831, 1580, setting(kLastOffre, "validite"));
        else
            textClipped(1240, 1868, 1580, setting(kLastOffre, "validite"));
        text(110, 1907, T("txt0075") + QStringLiteral(" :"));
        textClipped(290, 1907, 1580, setting(kLastOffre, "commentaire1"));
        textClipped(290, 1940, 1580, setting(kLastOffre, "commentaire2"));
    } else {
        frame(90, 1820, 1590, 1910);
        text(110, 1831, T("txt0075") + QStringLiteral(" :"));
        textClipped(290, 1831, 1580, setting(kLastOffre, "commentaire1"));
        textClipped(290, 1864, 1580, setting(kLastOffre, "commentaire2"));
    }
}

void FanUnitSheet::company() {
    font(6);
    auto u = [&](const char* n) { return setting(kUser, n); };
    // Under the conditions frame (to 1970 on a quotation, 1910 on a technical sheet), at the
    // quotation's distance on both: at 1907 the technical sheet's line lay on the frame.
    textShrunk(90, Tag == 0 ? 1983 : 1923, 1590,
         u("adresse1") + QStringLiteral("  ") + u("adresse2") + QStringLiteral("  ") + u("adresse3") + QStringLiteral("  ") +
             u("adresse4") + QStringLiteral("  Tel.") + u("tel") + QStringLiteral("  Fax.") + u("fax") + QStringLiteral("  ") +
             u("email"));
    // These two lines are placed in kit units up from the bottom edge, so they keep their distance
    // from the page end and do not follow the layout scale.
    m_kit.textOut(X(90), m_kit.pageHeight() - 100, T("txt0437") + T("txt0438"));
    m_kit.textOut(X(90), m_kit.pageHeight() - 80, T("txt0439") + T("txt0440"));
}

void FanUnitSheet::PrintPlanPDF() {
    // A planPages handler replaces all the drawing pages below. It gets the sheet's message
    // function, so its messages take the same route as the sheet's own.
    if (m_values.planPages) {
        m_values.planPages(m_dm, m_kit, [this](const QString& key, const QStringList& args) { message(key, args); });
        return;
    }
    const FanCandidateBase* c = candidate();
    if (!c) return;
    auto planPage = [&](bool weight) {
        // The file is tested before newPage(), so a missing drawing leaves no blank page in the
        // document; it is passed over without a message.
        if (!QFileInfo::exists(TDM1::pictureFile(m_planFile))) return;
        m_kit.setOrientation(QPageLayout::Landscape);
        m_kit.newPage();
        m_kit.setJpegQuality(m_quality);
        m_kit.setPictureResolution(m_dpi);
        const double w = m_kit.currentPageWidth(), h = m_kit.currentPageHeight();
        m_kit.drawPicture(m_planFile, 70, 70, w - 70, h - 70);
        font(8);
        if (m_ac) m_kit.setFontColor(Qt::red); // the AC plan page's lines are red
        QString version;
        try {
            version = m_dm.ApplicationVersion(QStringLiteral("Short"));
        } catch (const std::exception&) {
        }
        m_kit.textOut(95, 95, QStringLiteral("Printed by ") + GetTranslatedStr(m_values.rangeKey) + QStringLiteral(" selection program (Version ") +
                                  version + QStringLiteral(") - ") +
                                  QLocale().toString(Clock::now().date(), QLocale::ShortFormat));
        if (weight) {
            font(10);
            if (m_ac) m_kit.setFontColor(Qt::red);
            // The weight line sits at 865 / 935.2 of the page height, about 92 percent of the way
            // down. The AC weight is read from the database, the other one from the candidate's
            // record.
            m_kit.textOut(95, std::nearbyint(h / 935.2 * 865),
                          T("txt0023") + QStringLiteral(" : ") + (m_ac ? acWeight() : c->poids) + QStringLiteral(" kg"));
        }
    };
    const QString folder = m_dm.programFolder() + QStringLiteral("Drawings/");
    // planPage() reads the path from this member, so it has to be set before each call. A unit
    // that is not AC can give two pages: its own drawing with the weight, then the one named by
    // EBid without it. An empty code skips its page.
    m_planFile.clear();
    if (m_ac) {
        // One drawing for every AC unit; without it the document is page 1 alone.
        m_planFile = folder + m_values.acPlan;
        planPage(true);
        return;
    }
    if (!c->codeid.isEmpty()) {
        m_planFile = folder + c->codeid + QStringLiteral(".wmf");
        planPage(true);
    }
    m_planFile.clear();
    if (!c->EBid.isEmpty()) {
        m_planFile = folder + c->EBid + QStringLiteral(".wmf");
        planPage(false);
    }
}

// Takes kit units directly, without X() and Y(). Its message does not go through m_reported, so a
// missing blank picture is reported on each call.
bool FanUnitSheet::OpaquePDF(int l, int t, int r, int b) {
    const QString blank = m_dm.programFolder() + QStringLiteral("Drawings/Blank.wmf");
    if (m_kit.drawPicture(blank, l, t, r, b)) return true;
    message(QStringLiteral("txt9003"), {QDir::toNativeSeparators(blank)});
    return false;
}

void FanUnitSheet::PrintCertificatLOT6PDF(int start) {
    const FanCandidateBase* c = candidate();
    QString error;
    // The rows are keyed by the model text of the unit's size; the key is bound. Of the rows of
    // the size, the unit's own (its article code) in its casing configuration holds its figures.
    // The model text of the size code, by the program's size codes (model text → size code).
    QString modele;
    if (c) {
        // Looks the size code up backwards to get its model text; the first model with that code
        // is taken. Without a candidate or a matching code the text stays empty, no row is read,
        // and the certificate is drawn from an empty row.
        for (const auto& [model, code] : Program().profile.sizeCodes)
            if (code == c->taille) {
                modele = model;
                break;
            }
    }
    eco::CertifLOT6Row row;
    if (!modele.isEmpty())
        row = eco::ReadCertifLOT6(m_dm, QStringLiteral("TYPEHR"), modele, &error,
                                  {{QStringLiteral("CODEID"), c ? c->codeid : QString()},
                                   {QStringLiteral("CONFIGURATION"), SelectionOf(m_dm).ConfigCaisson}});
    // A read error is thrown so that printSheet() aborts everything, including the pages already
    // drawn.
    if (!error.isEmpty()) throw Failure(error.toStdString());
    // The sheet names the unit's own article code, not the size's.
    if (row.found() && c) row.set(QStringLiteral("CODEID"), c->codeid);
    eco::CertificateData data =
        eco::CertificateDataOf(m_dm, c ? c->kev : QString(), drawingFile(m_values.companyLogo));
    data.nonResidential = {QStringLiteral("txt0745"), QStringLiteral("txt0746")};
    data.residential = {QStringLiteral("txt0747"), QStringLiteral("txt0748")};
    // The context holds pointers to this sheet's members and to the local noPage, so it must not
    // be kept beyond this call. The vertical position is shared through PosCourante, which
    // printSheet() sets to 10 beforehand.
    eco::DocContext ctx;
    ctx.kit = &m_kit;
    ctx.echelleX = double(EchelleX);
    ctx.echelleY = double(EchelleY);
    int noPage = 0;
    ctx.posCourante = &PosCourante;
    ctx.posBloc = &PosBloc;
    ctx.noPage = &noPage;
    ctx.text = [this](const QString& key) { return GetTranslatedStr(key); };
    ctx.picture = [this](const QString& file, double x1, double y1, double x2, double y2, bool transparent) {
        // Coordinates are truncated here, where X() and Y() round: a scaled 10.9 becomes 10 and
        // not 11. Pictures reported on earlier pages share m_reported, so the same missing logo is
        // not announced twice.
        if (m_kit.drawPicture(file, std::trunc(x1 * double(EchelleX)), std::trunc(y1 * double(EchelleY)),
                              std::trunc(x2 * double(EchelleX)), std::trunc(y2 * double(EchelleY)), transparent))
            return;
        if (m_reported.contains(file)) return;
        m_reported.insert(file);
        message(QStringLiteral("txt9003"), {QDir::toNativeSeparators(file)});
    };
    eco::PrintCertificatLOT6PDF(ctx, data, row, start);
}

bool FanUnitSheet::ExportOffreCSV(const QString& FileNamePath, QString& error) {
    return ExportFanUnitCsv(m_dm, m_ac, FileNamePath, error);
}

namespace {
// Writes the job's target to the data module's kit, from which printSheet() copies it. The
// settings stay there after the job; a printer job leaves the file name of an earlier PDF job in
// place.
void setChannel(TDM1& dm, const quotation::DocumentJob& job) {
    PdfKit& box = AllBox1(dm);
    if (job.channel == quotation::DocumentJob::Channel::Pdf) {
        box.setChannel(PdfKit::Channel::Pdf);
        box.setFileName(job.fileName);
        box.setWantShow(job.wantShow);
    } else {
        box.setChannel(PdfKit::Channel::Printer);
        box.setPrinterName(job.printerName);
    }
}
} // namespace

// The Tag taken from the job decides the kind of document: 0 prints a quotation with prices and
// conditions, any other value a technical sheet. The error text is written only on failure, so the
// caller has to go by the return value.
bool PrintEcmDocument(TDM1& dm, const quotation::DocumentJob& job, QString& error, const FanUnitSheetValues& values) {
    setChannel(dm, job);
    TFrm_Print_ECM f(dm, values);
    f.Tag = job.nochoix;
    f.reportFailure = false; // the quotation form reports it
    const bool ok = f.PrintSelectionECMPDF(job.LOT6);
    if (!ok) error = f.lastError();
    return ok;
}

// Works like the ECM version, except that the job's LOT6 choice is not passed on to the AC sheet.
bool PrintAcDocument(TDM1& dm, const quotation::DocumentJob& job, QString& error, const FanUnitSheetValues& values) {
    setChannel(dm, job);
    TFrm_Print_AC f(dm, values);
    f.Tag = job.nochoix;
    f.reportFailure = false;
    const bool ok = f.PrintSelectionACPDF();
    if (!ok) error = f.lastError();
    return ok;
}

} // namespace kv::fanunit
