#include "KordaPlan.h"

#include <FanUnitState.h>
#include <KvSys.h>
#include <KvControls.h>
#include <KvSaveDialog.h>
#include <KvUi.h>
#include <PdfKit.h>
#include <Src_DM1.h>
#include <plan/Src_Plan.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace kv {

namespace {

// The reference page the stamps and the title block are placed on.
const double RefW = 1348.8, RefH = 935.2;

struct Stamp {
    const char* value; // a column, or a fixed text in quotes
    QRect blank;       // left, top, right, bottom; empty: nothing blanked
    QRect text;        // the box the value is centred in; (x, y, 0, 0): written from the point
};

QRect box(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }

// The MONO stamps, in this order.
const Stamp MonoStamps[] = {
    {"D2_MONO", box(278, 245, 318, 265), box(278, 245, 318, 265)},
    {"A", box(447, 417, 487, 437), box(447, 417, 487, 437)},
    {"B", box(605, 195, 645, 215), box(605, 195, 645, 215)},
    {"C_MONO", box(698, 195, 738, 215), box(698, 195, 738, 215)},
    {"D_MONO", box(805, 417, 845, 434), box(805, 417, 845, 437)},
    {"D_MONO", box(915, 417, 955, 437), box(915, 417, 955, 437)},
    {"D1", box(1024, 235, 1064, 255), box(1024, 235, 1064, 255)},
    {"A", box(1090, 255, 1130, 275), box(1090, 255, 1130, 275)},
    {"'35'", box(965, 95, 1005, 115), box(965, 95, 1005, 115)},
    {"D2_MONO", box(278, 665, 318, 685), box(278, 665, 318, 685)},
    {"D1", box(447, 830, 487, 850), box(447, 830, 487, 850)},
    {"'18'", QRect(), QRect(640, 560, 0, 0)},
    {"'18'", QRect(), QRect(640, 780, 0, 0)},
    {"'100'", box(350, 510, 390, 530), box(350, 510, 390, 530)},
    {"'100'", box(535, 510, 575, 530), box(535, 510, 575, 530)},
};

QString today() { return QLocale().toString(Clock::now().date(), QLocale::ShortFormat); }

} // namespace

std::optional<std::array<KordaPlanLabel, 13>> KordaPlanLabels(const QString& c)
{
    int k;
    if (c == QLatin1String("MONO"))
        k = 0;
    else if (c == QLatin1String("DUO"))
        k = 1;
    else if (c == QLatin1String("QUATTRO"))
        k = 2;
    else
        return std::nullopt;
    const QString s = QStringLiteral("_") + c;
    // Places by configuration (MONO, DUO, QUATTRO).
    const QPoint at[13][3] = {
        {{190, 170}, {190, 154}, {190, 150}},   {{332, 303}, {332, 303}, {332, 303}},
        {{452, 134}, {452, 134}, {452, 134}},   {{523, 134}, {523, 125}, {523, 125}},
        {{596, 303}, {582, 303}, {582, 303}},   {{688, 303}, {702, 303}, {702, 303}},
        {{783, 169}, {783, 169}, {783, 169}},   {{832, 187}, {832, 187}, {832, 187}},
        {{190, 501}, {190, 533}, {190, 533}},   {{332, 624}, {332, 624}, {332, 624}},
        {{1500, 246}, {523, 242}, {523, 246}},  {{1500, 218}, {1500, 218}, {190, 218}},
        {{1500, 466}, {1500, 466}, {190, 466}},
    };
    const QString cols[13] = {QStringLiteral("D2") + s, QStringLiteral("A"),      QStringLiteral("B"),
                              QStringLiteral("C") + s,  QStringLiteral("D") + s,  QStringLiteral("D") + s,
                              QStringLiteral("D1"),     QStringLiteral("A"),      QStringLiteral("D2") + s,
                              QStringLiteral("D1"),     QStringLiteral("C") + s,  QStringLiteral("D2") + s,
                              QStringLiteral("D2") + s};
    std::array<KordaPlanLabel, 13> out;
    for (int i = 0; i < 13; ++i)
        out[size_t(i)] = {cols[i], at[i][k]};
    return out;
}

const std::array<KordaPlanFixedLabel, 5>& KordaPlanFixedLabels()
{
    static const std::array<KordaPlanFixedLabel, 5> l{{{"Label1", "35", {716, 72}},
                                                       {"Label2", "100", {264, 385}},
                                                       {"Label3", "100", {404, 385}},
                                                       {"Label4", "18", {483, 423}},
                                                       {"Label5", "18", {483, 589}}}};
    return l;
}

QString KordaPlanDrawing(const QString& c)
{
    if (c == QLatin1String("MONO"))
        return QStringLiteral("KordaMono.wmf");
    if (c == QLatin1String("DUO"))
        return QStringLiteral("KordaDuo.wmf");
    if (c == QLatin1String("QUATTRO"))
        return QStringLiteral("KordaQuattro.wmf");
    return QString();
}

std::map<QString, QString> KordaRow(TDM1& dm, const QString& codeid)
{
    std::map<QString, QString> row;
    if (codeid.isEmpty())
        return row;
    const db::Rows r = dm.KalvorGroupSession.select(dm.profile().databaseName,
                                                    QStringLiteral("SELECT * FROM \"korda\" WHERE CODEID = :c"),
                                                    {{QStringLiteral("c"), codeid}});
    if (r.rows.empty())
        return row;
    for (int c = 0; c < r.columns.size(); ++c)
        row[r.columns[c]] = r.rows[0][size_t(c)].toString();
    return row;
}

KordaPlanPage KordaPlanPageOf(TDM1& dm, const QString& unitName)
{
    const fanunit::FanUnitSelection& sel = fanunit::SelectionOf(dm);
    KordaPlanPage p;
    const QString folder = dm.programFolder() + QStringLiteral("Drawings/");
    const QString drawing = KordaPlanDrawing(sel.ConfigCaisson);
    p.drawing = drawing.isEmpty() ? QString() : folder + drawing;
    p.blank = folder + QStringLiteral("Blank.wmf");
    p.unitName = unitName;
    p.configuration = sel.ConfigCaisson;
    p.codeid = sel.CodeidFan;
    p.date = today();
    p.row = KordaRow(dm, sel.CodeidFan);
    QString version;
    try {
        version = dm.ApplicationVersion(QStringLiteral("Short"));
    } catch (const std::exception&) {
        version.clear();
    }
    p.printedBy = QStringLiteral("Printed by ") + dm.Text(QStringLiteral("txt0656")) +
                  QStringLiteral(" selection program (Version ") + version + QStringLiteral(") - ") + p.date;
    const auto w = p.row.find(QStringLiteral("POIDS"));
    p.weightLine = dm.Text(QStringLiteral("txt0023")) + QStringLiteral(" : ") +
                   (w == p.row.end() ? QString() : w->second) + QStringLiteral(" kg");
    return p;
}

bool DrawKordaPlanPage(PdfKit& kit, const KordaPlanPage& page, const KordaPlanPlacement& at, QString* error)
{
    bool ok = true;
    auto fail = [&](const QString& why) {
        if (ok && error)
            *error = why;
        ok = false;
    };
    const double W = kit.currentPageWidth(), H = kit.currentPageHeight();
    const double sx = W / RefW, sy = H / RefH;
    auto X = [&](int x) { return std::nearbyint(x * sx); };
    auto Y = [&](int y) { return std::nearbyint(y * sy); };
    if (!kit.drawPicture(page.drawing, 70, 70, W - 70, H - 70))
        fail(kit.lastError());
    PdfFont f;
    f.name = QStringLiteral("Arial");
    f.size = 10;
    f.color = Qt::red;
    kit.setFont(f);
    if (page.configuration == QLatin1String("MONO")) {
        for (const Stamp& s : MonoStamps) {
            const QString v = QString::fromLatin1(s.value);
            QString text;
            if (v.startsWith(u'\'')) {
                text = v.mid(1, v.size() - 2);
            } else {
                const auto it = page.row.find(v);
                text = it == page.row.end() ? QString() : it->second;
            }
            if (!s.blank.isNull() && !kit.drawPicture(page.blank, X(s.blank.left()), Y(s.blank.top()),
                                                      X(s.blank.right()), Y(s.blank.bottom())))
                fail(kit.lastError());
            if (s.text.width() == 0 && s.text.height() == 0)
                kit.textOut(X(s.text.x()), Y(s.text.y()), text);
            else
                kit.textRect(X(s.text.left()), Y(s.text.top()), X(s.text.right()), Y(s.text.bottom()), text,
                             HAlign::Center, VAlign::Middle);
        }
    }
    f.color = Qt::black;
    f.size = 16;
    kit.setFont(f);
    kit.textOut(X(970), Y(745), page.unitName);
    kit.textOut(X(970), Y(780), page.configuration);
    // The article code centred in its cell of the drawing's title block (its lines at 1142,
    // 1313, 819 and 900 reference units), clear of the cell's lines and the outer frame.
    f.size = 28;
    kit.setFont(f);
    kit.textRect(X(1146), Y(823), X(1309), Y(896), page.codeid, HAlign::Center, VAlign::Middle);
    f.size = 8;
    kit.setFont(f);
    kit.textOut(X(800), Y(at.dateY), page.date);
    kit.textOut(at.printedBy.x(), at.printedBy.y(), page.printedBy);
    f.size = 10;
    kit.setFont(f);
    kit.textOut(80, Y(875), page.weightLine);
    return ok;
}

std::function<QString(QWidget*)>& TFrm_Plan_Korda::saveDialog()
{
    static std::function<QString(QWidget*)> f = [](QWidget* owner) {
        return ui::chooseSaveFile(owner, {QStringLiteral("Adobe pdf (*.pdf)"), QStringLiteral("pdf"), {}, {}});
    };
    return f;
}

std::function<std::optional<QString>(QWidget*)>& TFrm_Plan_Korda::printDialog()
{
    static std::function<std::optional<QString>(QWidget*)> f = [](QWidget* owner) -> std::optional<QString> {
        QPrinter printer;
        QPrintDialog d(&printer, owner);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return printer.printerName();
    };
    return f;
}

TFrm_Plan_Korda::TFrm_Plan_Korda(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Plan"), 1018, 742, parent)
{
    setWindowTitle(dm.profile().title);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 1018, 687);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 1018, 687);
    Image1->setAlignment(Qt::AlignCenter);
    auto red = [](QLabel* l, int px, bool bold = false) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(px);
        f.setBold(bold);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
    };
    for (int i = 0; i < 13; ++i) {
        QLabel* l = label(QStringLiteral("DBText%1").arg(i + 1), QString(), 1500, 0, 40, 12, Panel1);
        l->setAlignment(Qt::AlignCenter);
        red(l, 12);
        DBText[size_t(i)] = l;
    }
    // The fixed dimensions of every casing.
    QLabel** fixed[5] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    for (size_t i = 0; i < 5; ++i) {
        const KordaPlanFixedLabel& f = KordaPlanFixedLabels()[i];
        *fixed[i] = label(QString::fromLatin1(f.name), QString::fromLatin1(f.text), f.at.x(), f.at.y(), 30, 12, Panel1);
        red(*fixed[i], 12);
    }
    auto title = [this](const char* name, int x, int y, int w, int px, bool bold) {
        QLabel* l = label(QString::fromLatin1(name), QString(), x, y, w, px + 6, Panel1);
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(px);
        f.setBold(bold);
        l->setFont(f);
        return l;
    };
    Label10 = title("Label10", 732, 560, 270, 16, true);
    Label7 = title("Label7", 732, 586, 270, 16, true);
    // The article code stands inside its cell of the drawing's title block, right of the
    // block's divider (at x 879 on screen), not across it.
    Label8 = title("Label8", 884, 632, 126, 24, true);
    Label8->setAlignment(Qt::AlignCenter);
    Label9 = title("Label9", 604, 638, 120, 8, false);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("PDF"), 8, 700, 120, 30);
    BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Imprimer"), 134, 700, 120, 30);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("&Close"), 890, 700, 120, 30);
    Label6 = label(QStringLiteral("Label6"), QString(), 300, 708, 200, 16);
    Label6->hide();
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
}

void TFrm_Plan_Korda::FormActivate()
{
    TDM1& dm = tdm1();
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    caption(BitBtnWithColor3, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0029"));
    const fanunit::FanUnitSelection& sel = fanunit::SelectionOf(dm);
    const QString drawing = KordaPlanDrawing(sel.ConfigCaisson);
    const auto places = KordaPlanLabels(sel.ConfigCaisson);
    const std::map<QString, QString> row = KordaRow(dm, sel.CodeidFan);
    if (!drawing.isEmpty()) {
        m_path = dm.programFolder() + QStringLiteral("Drawings/") + drawing;
        if (!KvPicture::resolve(m_path).isEmpty())
            Showwmf();
    }
    if (places)
        for (int i = 0; i < 13; ++i) {
            const KordaPlanLabel& l = (*places)[size_t(i)];
            DBText[size_t(i)]->move(l.at);
            // A dimension the configuration does not have is placed beyond the drawing: not shown.
            DBText[size_t(i)]->setVisible(l.at.x() < Panel1->width());
            const auto it = row.find(l.column);
            DBText[size_t(i)]->setText(it == row.end() ? QString() : it->second);
        }
    Label10->setText(Label6->text());
    Label7->setText(sel.ConfigCaisson);
    Label8->setText(sel.CodeidFan);
    Label9->setText(today());
}

void TFrm_Plan_Korda::Showwmf()
{
    const QString file = KvPicture::resolve(m_path);
    if (file.isEmpty() || !m_picture.load(file)) {
        Image1->hide();
        return;
    }
    Image1->show();
    // Stretched over the panel with its proportions kept.
    const QSizeF natural = m_picture.pixelSize().isEmpty() ? QSizeF(Image1->size()) : QSizeF(m_picture.pixelSize());
    const QSizeF fit = natural.scaled(QSizeF(Image1->size()), Qt::KeepAspectRatio);
    QPixmap pm(Image1->size());
    pm.fill(QColor(240, 240, 240));
    QPainter p(&pm);
    const QRectF target((Image1->width() - fit.width()) / 2, (Image1->height() - fit.height()) / 2, fit.width(),
                        fit.height());
    m_picture.draw(p, target);
    p.end();
    Image1->setPixmap(pm);
}

bool TFrm_Plan_Korda::output(const QString& file, const std::optional<QString>& printer)
{
    TDM1& dm = tdm1();
    PdfKit kit;
    if (printer) {
        kit.setChannel(PdfKit::Channel::Printer);
        kit.setPrinterName(*printer);
    } else {
        kit.setChannel(PdfKit::Channel::Pdf);
        kit.setFileName(file);
        kit.setWantShow(TFrm_Plan::showFinishedPdf());
    }
    kit.setOrientation(QPageLayout::Landscape);
    kit.setTitle(QStringLiteral("Drawing : ") + QDir::toNativeSeparators(m_path));
    QString error;
    if (!kit.beginDoc()) {
        dm.reportError(kit.lastError());
        return false;
    }
    KordaPlanPage page = KordaPlanPageOf(dm, Label6->text());
    page.drawing = m_path;
    if (!DrawKordaPlanPage(kit, page, KordaPlanPlacement{}, &error)) {
        // A picture that cannot be drawn ends the job: nothing is written.
        kit.abort();
        dm.reportError(error);
        return false;
    }
    if (!kit.endDoc()) {
        dm.reportError(kit.lastError());
        return false;
    }
    return true;
}

void TFrm_Plan_Korda::BitBtnWithColor1Click()
{
    const QString file = saveDialog() ? saveDialog()(this) : QString();
    if (file.isEmpty() || KvPicture::resolve(m_path).isEmpty())
        return;
    output(file, std::nullopt);
}

void TFrm_Plan_Korda::BitBtnWithColor3Click()
{
    const std::optional<QString> printer = printDialog() ? printDialog()(this) : std::nullopt;
    if (!printer || KvPicture::resolve(m_path).isEmpty())
        return;
    output(QString(), printer);
}

void OpenKordaPlan(TDM1& dm, const QString& unitName, QWidget* owner)
{
    TFrm_Plan_Korda f(dm, owner);
    f.move(0, 0);
    f.Label6->setText(unitName);
    ui::ExecModal(f);
}

} // namespace kv
