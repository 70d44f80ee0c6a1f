/*
 * Supplies the printing blocks with translated texts, wrapped descriptions, pictures and layout
 * scales, reading them through the data module. context() packs these into a DocContext whose
 * callbacks call back into the session, so the session must outlive the context. Scales and wrap
 * width follow the kit given to setKit, which therefore comes before context(). Texts, wrapped
 * descriptions and reported pictures are remembered until beginJob clears them. The free functions
 * at the end convert grid strings to numbers and fit labels beside their values.
 */
#include "DocSession.h"

#include <algorithm>

#include <KvNumber.h>
#include <Src_DM1.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace kv::doc {

// Assumes an A4 page until setKit brings the real one, so descriptions can be wrapped and counted
// without a kit.
DocSession::DocSession(kv::TDM1& dm, QStringList drawingFolders) : m_dm(dm), m_folders(std::move(drawingFolders))
{
    echelleX = double(float(PdfKit::kA4Width / 467.6));
    echelleY = double(float(PdfKit::kA4Height / 674.4));
    // The room between layout positions 35 and 445, with each edge cut to a whole device unit
    // first: at a scale of 2.5 that is 1112 - 87 = 1025.
    m_wrapWidth = std::trunc(445 * echelleX) - std::trunc(35 * echelleX);
    m_wrapFont.name = QStringLiteral("Arial");
    m_wrapFont.size = 8;
}

// From here on setKit no longer changes the wrap width. Lines already remembered were wrapped for
// the old width and font, so they are dropped.
void DocSession::setDescriptionWrap(double width, const PdfFont& font)
{
    m_fixedWrap = true;
    m_wrapWidth = width;
    m_wrapFont = font;
    m_memo.clear();
}

// Makes the next job read texts and descriptions afresh and report a missing picture again.
void DocSession::beginJob()
{
    m_memo.clear();
    m_texts.clear();
    m_reportedPictures.clear();
}

// A null kit detaches the session but keeps the last scales and width. While counting is set,
// missing pictures are not reported.
void DocSession::setKit(PdfKit* kit, bool counting)
{
    m_kit = kit;
    m_counting = counting;
    if (!kit) return;
    // Single-precision scales, as the layout has always used them.
    echelleX = double(float(kit->pageWidth() / 467.6));
    echelleY = double(float(kit->pageHeight() / 674.4));
    if (m_fixedWrap) return;
    const double w = std::trunc(445 * echelleX) - std::trunc(35 * echelleX);
    // Remembered lines are valid for one width only; a kit with the same page size keeps them.
    if (w != m_wrapWidth) m_memo.clear();
    m_wrapWidth = w;
}

QString DocSession::T(const QString& key)
{
    auto it = m_texts.find(key);
    if (it != m_texts.end()) return it->second;
    QString t = m_dm.findText(key).value_or(QString());
    // Captions of buttons carry accelerator marks; a document shows the plain text.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Only single marks are left at this point, as the doubled ones are held aside as a control
    // character: "R&&D &list" ends as "R&D list".
    t.remove(u'&');
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    m_texts.emplace(key, t);
    return t;
}

// Besides answering, a successful search leaves the table on the found row, and the callers read
// LANGUE from it straight afterwards. A database error is reported and counts as not found.
bool DocSession::DescriptionExists(const QString& key)
{
    auto& t = m_dm.TblDescription1();
    try {
        if (!t.active()) t.open();
        t.setIndexName(QStringLiteral("MODEL"));
        return t.findKey({key});
    } catch (const std::exception& e) {
        m_dm.queryFailed(e);
        return false;
    }
}

QStringList DocSession::DescriptionMemo(const QString& key)
{
    auto it = m_memo.find(key);
    if (it != m_memo.end()) return it->second;
    QStringList lines;
    // A key that is not in the table gives no lines (not the text of another row).
    if (DescriptionExists(key)) {
        QString text = m_dm.TblDescription1().asString(QStringLiteral("LANGUE"));
        // CRLF goes first; if lone CRs were replaced before it, each CRLF would turn into two line
        // breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        if (!text.isEmpty()) lines = PdfKit::wrapText(text, m_wrapWidth, m_wrapFont);
    }
    // An empty result is remembered too, so the key is not searched again until the memo is
    // cleared.
    m_memo.emplace(key, lines);
    return lines;
}

// The limit of kNbreLignesMemo is applied before blank lines are dropped, so blank lines use up
// part of it.
QStringList DocSession::DescriptionLines(const QString& key)
{
    const QStringList memo = DescriptionMemo(key);
    QStringList out;
    for (int i = 0; i < memo.size() && i < kNbreLignesMemo; ++i)
        if (!memo[i].trimmed().isEmpty()) out << memo[i];
    return out;
}

// Any factor other than 1 reads the table and wraps again on each call, because the memo holds
// lines for the normal width only.
QStringList DocSession::DescriptionLines(const QString& key, double widthFactor)
{
    if (widthFactor == 1.0) return DescriptionLines(key);
    QStringList out;
    if (!DescriptionExists(key)) return out;
    QString text = m_dm.TblDescription1().asString(QStringLiteral("LANGUE"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.isEmpty()) return out;
    const QStringList memo = PdfKit::wrapText(text, m_wrapWidth * widthFactor, m_wrapFont);
    for (int i = 0; i < memo.size() && i < kNbreLignesMemo; ++i)
        if (!memo[i].trimmed().isEmpty()) out << memo[i];
    return out;
}

// Stops at the first blank line where DescriptionLines skips it: within the limit, "a", "b",
// blank, "c" counts 2 here and gives 3 lines there.
int DocSession::DescriptionLinesToFirstEmpty(const QString& key)
{
    const QStringList memo = DescriptionMemo(key);
    int n = 0;
    for (; n < memo.size() && n < kNbreLignesMemo; ++n)
        if (memo[n].trimmed().isEmpty()) break;
    return n;
}

// The base folder wins over the extra folders, which are tried in their given order. When none has
// the file, the base path is returned, so picture() has a path to name in its message.
QString DocSession::DrawingFile(const QString& name) const
{
    const QString base = m_dm.programFolder() + QStringLiteral("Drawings/");
    QStringList folders{base};
    for (const QString& f : m_folders) folders << base + f;
    for (const QString& f : folders)
        if (QFileInfo::exists(DocDm::pictureFile(f + name))) return f + name;
    return base + name;
}

QString DocSession::logoPrintFile()
{
    const QString custom =
        m_dm.settings().readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathPrint"), QString());
    return custom.isEmpty() ? DrawingFile(QStringLiteral("logoPrint.bmp")) : custom;
}

// Coordinates are device units. A picture that cannot be drawn is reported once per file and job.
bool DocSession::picture(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent)
{
    if (!m_kit) return false;
    if (m_kit->drawPicture(file, x1, y1, x2, y2, whiteTransparent)) return true;
    // A counting pass returns before the file is marked as reported, so the real pass still shows
    // the message.
    if (m_counting || m_reportedPictures.contains(file)) return false;
    m_reportedPictures.insert(file);
    m_dm.showTextMessage(QStringLiteral("txt9003"), {QDir::toNativeSeparators(file)});
    return false;
}

QString DocSession::settingUser(const QString& name)
{
    return m_dm.settings().readString(QStringLiteral("Commun\\User"), name, QString());
}

QString DocSession::companyLineText()
{
    return settingUser(QStringLiteral("adresse1")) + QStringLiteral("  ") + settingUser(QStringLiteral("adresse2")) +
           QStringLiteral("  ") + settingUser(QStringLiteral("adresse3")) + QStringLiteral("  ") +
           settingUser(QStringLiteral("adresse4")) + QStringLiteral("  Tel.") + settingUser(QStringLiteral("tel")) +
           QStringLiteral("  Fax.") + settingUser(QStringLiteral("fax")) + QStringLiteral("  ") +
           settingUser(QStringLiteral("email"));
}

// A version that cannot be read gives an empty text instead of stopping the document; versionLine
// treats its date the same way.
QString DocSession::shortVersion()
{
    try {
        return m_dm.ApplicationVersion(QStringLiteral("Short"));
    } catch (const std::exception&) {
        return QString();
    }
}

QString DocSession::versionLine()
{
    QString built;
    try {
        built = m_dm.GetApplicationDateTime(QStringLiteral("Modified"), QCoreApplication::applicationFilePath())
                    .toString(QStringLiteral("d/MM/yyyy"));
    } catch (const std::exception&) {
    }
    return QStringLiteral("Version ") + shortVersion() + QStringLiteral(" - ") + built;
}

// With an onFailure handler the message is built here and handed over; otherwise the data module
// shows it. A key without text stands for itself, and "%1 of %2" with the arguments 3 and 7
// becomes "3 of 7".
void DocSession::fail(const QString& key, const QStringList& args)
{
    if (!onFailure) {
        m_dm.showTextMessage(key, args);
        return;
    }
    QString text = T(key);
    if (text.isEmpty()) text = key;
    for (int i = 0; i < args.size(); ++i) text.replace(QStringLiteral("%") + QString::number(i + 1), args[i]);
    onFailure(text);
}

// The three positions are held by pointer, so the caller's variables must live as long as the
// context. Kit and scales are copied now, while the callbacks read the session's current ones;
// after another setKit a new context is needed to keep both in step.
DocContext DocSession::context(int& posCourante, int& posBloc, int& noPage)
{
    DocContext ctx;
    ctx.kit = m_kit;
    ctx.echelleX = echelleX;
    ctx.echelleY = echelleY;
    ctx.posCourante = &posCourante;
    ctx.posBloc = &posBloc;
    ctx.noPage = &noPage;
    ctx.nearestUnits = nearestUnits;
    ctx.text = [this](const QString& key) { return T(key); };
    ctx.picture = [this](const QString& f, double x1, double y1, double x2, double y2, bool white) {
        // Layout units become whole device units: 35 at a scale of 2.5 is 87.5, giving 88 when
        // rounding and 87 when truncating.
        const auto d = [this](double v) { return nearestUnits ? std::round(v) : std::trunc(v); };
        picture(f, d(x1 * echelleX), d(y1 * echelleY), d(x2 * echelleX), d(y2 * echelleY), white);
    };
    ctx.pictureDevice = [this](const QString& f, double x1, double y1, double x2, double y2, bool white) {
        picture(f, x1, y1, x2, y2, white);
    };
    ctx.descriptionLines = [this](const QString& key) { return DescriptionLines(key); };
    // Uses a context of its own without positions or text callbacks, so printing this line leaves
    // the caller's position alone.
    ctx.companyLine = [this](int y) {
        DocContext c;
        c.kit = m_kit;
        c.echelleX = echelleX;
        c.echelleY = echelleY;
        c.nearestUnits = nearestUnits;
        DocPen p(c);
        p.font(6);
        p.textShrunk(30, y, 450, companyLineText());
    };
    return ctx;
}

// Throws ConvertError for text that is no number and for infinite or NaN values, so a bad amount
// ends the print instead of appearing as 0.
double DocNum(const QString& text)
{
    double v = 0;
    if (!kv::tryStrToFloat(text, v) || !std::isfinite(v))
        throw kv::ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

int DocInt(const QString& text)
{
    int v = 0;
    if (!kv::tryStrToInt(text, v)) throw kv::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

// PrintedPrice reads this text back through DocNum, so the format must stay one that DocNum can
// parse.
QString FormatPrix(double value, int decimales) { return kv::floatToStrPrice(value, 8, decimales); }

QString FixedOrDash(double v, int precision, int decimals)
{
    return std::isfinite(v) ? kv::floatToStrFixed(v, precision, decimals) : QStringLiteral("-");
}

// A row or column outside the grid gives an empty string; value() covers the column.
QString Cell(const QVector<QStringList>& grid, int row, int col)
{
    if (row < 0 || row >= grid.size()) return QString();
    return grid[row].value(col);
}

// Counts coded rows wherever they stand, while the price blocks take that many rows from the top,
// so coded rows are expected to come first.
int CountCodes(const QVector<QStringList>& grid)
{
    int n = 0;
    for (const QStringList& r : grid)
        if (!r.value(0).isEmpty()) ++n;
    return n;
}

// Only the first length entries count, as the list may be longer than its used part.
int CountWithQuantity(const QVector<MyAccessories>& list, qsizetype length)
{
    const qsizetype len = std::min(list.size(), length);
    int n = 0;
    for (qsizetype i = 0; i < len; ++i)
        if (!list[i].quantite.isEmpty()) ++n;
    return n;
}

namespace {
// Goes down in half points until the text and one space end before the limit, or 4.5 points is
// reached, where it prints even if too long. The former font is put back for the value that
// follows.
void fitted(DocPen& p, double x, double y, const QString& text, double limitDevice)
{
    PdfKit& kit = p.kit();
    const PdfFont before = kit.font();
    PdfFont f = before;
    while (f.size > 4.5 && p.X(x) + PdfKit::textWidth(text + QStringLiteral(" "), f) > limitDevice) f.size -= 0.5;
    kit.setFont(f);
    p.text(x, y, text);
    kit.setFont(before);
}
} // namespace

// The label may run up to where the right-aligned value begins, but is never held to less than x1.
// At one device unit per layout unit, with x1 100 and x2 150, a value 30 wide gives a limit of 120
// and one 60 wide gives 100.
void FittedLabel(DocPen& p, double x, double y, const QString& label, double x1, double x2, const QString& value)
{
    fitted(p, x, y, label, std::max<double>(p.X(x1), p.X(x2) - p.kit().textWidth(value)));
}

// Keeps the layout's fixed columns if every label fits them; a single label that does not moves
// the whole table to columns computed from the widths, so rows stay aligned. Each row's column
// must be 0 to 2.
void PrintLabelColumns(DocPen& p, int top, const QVector<ColumnRow>& rows, const ColumnPlaces (&places)[3])
{
    PdfKit& kit = p.kit();
    const PdfFont base = kit.font();
    auto width = [&](const QString& s, double size) {
        PdfFont f = base;
        f.size = size;
        return PdfKit::textWidth(s, f);
    };
    // The columns' places hold every label in 7 points or more.
    bool placesHold = true;
    for (const ColumnRow& r : rows) {
        const ColumnPlaces& c = places[r.column];
        // A negative valueFrom means that the row uses its column's own start.
        const double from = r.valueFrom >= 0 ? r.valueFrom : c.valueFrom;
        const double limit = std::max<double>(p.X(from), p.X(c.valueTo) - width(r.value, base.size));
        placesHold = placesHold && p.X(c.label) + width(r.label + QStringLiteral(" "), 7) <= limit;
    }
    if (placesHold) {
        for (const ColumnRow& r : rows) {
            const ColumnPlaces& c = places[r.column];
            const double from = r.valueFrom >= 0 ? r.valueFrom : c.valueFrom;
            FittedLabel(p, c.label, top + r.dy, r.label, from, c.valueTo, r.value);
            p.textRight(from, c.valueTo, top + r.dy, r.value);
            if (!r.unit.isEmpty()) p.text(c.unit, top + r.dy, r.unit);
        }
        return;
    }
    // Layout units of the device's.
    const double unit = (p.X(1000) - p.X(0)) / 1000.0;
    const double left = 35, right = 445, gap = 4, unitGap = 3, columnGap = 8;
    double L[3] = {}, V[3] = {}, U[3] = {};
    double size = base.size;
    // Only labels shrink; values and units keep the base size. At 6 points or less the layout is
    // accepted even if too wide, which ends the loop.
    for (;; size -= 0.5) {
        double need = 0;
        for (int c = 0; c < 3; ++c) {
            L[c] = V[c] = U[c] = 0;
            for (const ColumnRow& r : rows) {
                if (r.column != c) continue;
                L[c] = std::max(L[c], width(r.label, size) / unit);
                V[c] = std::max(V[c], width(r.value, base.size) / unit);
                if (!r.unit.isEmpty()) U[c] = std::max(U[c], width(r.unit, base.size) / unit + unitGap);
            }
            need += L[c] + gap + V[c] + U[c];
        }
        if (need + 2 * columnGap <= right - left || size <= 6) {
            double x = left;
            // Spreads leftover room over the two gaps: columns needing 390 of the 410 units get
            // gaps of 10, and the gap is never below 8.
            const double spare = std::max(columnGap, (right - left - need) / 2);
            PdfFont small = base;
            small.size = size;
            // Moves the smaller label down by the difference in ascent, so that it shares the
            // value's baseline.
            const double rise = (PdfKit::textAscent(base) - PdfKit::textAscent(small)) / unit;
            for (int c = 0; c < 3; ++c) {
                const double valueTo = x + L[c] + gap + V[c];
                for (const ColumnRow& r : rows) {
                    if (r.column != c) continue;
                    kit.setFont(small);
                    p.text(x, top + r.dy + rise, r.label);
                    kit.setFont(base);
                    p.textRight(valueTo - V[c], valueTo, top + r.dy, r.value);
                    if (!r.unit.isEmpty()) p.text(valueTo + unitGap, top + r.dy, r.unit);
                }
                x = valueTo + U[c] + spare;
            }
            return;
        }
    }
}

void FittedText(DocPen& p, double x, double y, const QString& text, double limit)
{
    fitted(p, x, y, text, p.X(limit));
}

} // namespace kv::doc
