#include "ExchangerForm.h"

#include <KvNumber.h>
#include <PlateExchanger.h>
#include <Src_DM1.h>

#include <algorithm>

#include <QCloseEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kv {

namespace {
// Cell painting of both grids: light yellow; headings bold underlined centred; labels and
// units plain left; values red right-aligned. A text is placed 5 pixels in from the cell's
// edge it is aligned to and may use the whole cell (the cell clips it, not its margins).
class HrCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        p->save();
        p->fillRect(opt.rect, QColor(0xFF, 0xFF, 0xC6));
        const int row = idx.row(), col = idx.column();
        QFont f = opt.font;
        QColor c(0x66, 0x66, 0x66);
        int align = Qt::AlignLeft;
        const QRect cell = opt.rect;
        f.setBold(false);
        f.setUnderline(false);
        if (row <= 1) {
            f.setBold(true);
            f.setUnderline(true);
            align = Qt::AlignHCenter;
        }
        if (col == 0 || col == 3) {
            f.setBold(false);
            f.setUnderline(false);
            align = Qt::AlignLeft;
        }
        if ((col == 1 || col == 2) && row >= 1 && row <= 10) {
            f.setBold(false);
            f.setUnderline(false);
            c = Qt::red;
            align = Qt::AlignRight;
        }
        if ((col == 1 || col == 2) && row == 0) {
            f.setBold(true);
            f.setUnderline(true);
            align = Qt::AlignHCenter;
        }
        p->setFont(f);
        p->setPen(c);
        QRect r = cell.adjusted(0, 4, 0, 0);
        if (align == Qt::AlignLeft) r.setLeft(cell.left() + 5);
        if (align == Qt::AlignRight) r.setRight(cell.right() - 5);
        p->setClipRect(cell);
        p->drawText(r, align | Qt::AlignTop | Qt::TextDontClip, idx.data().toString());
        p->restore();
    }
};

QString fx(double v, int p, int d) { return kv::floatToStrFixed(v, p, d); }
} // namespace

TFrm_detail_HR::TFrm_detail_HR(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_detail_HR"), 644, 354, parent), m_dm(dm)
{
    setWindowTitle(QStringLiteral("Détail du récuperateur à plaques"));
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Pression atmosphérique"), 10, 15, 195);
    EditPatm = new QLineEdit(QStringLiteral("1013"), this);
    EditPatm->setObjectName(QStringLiteral("EditPatm"));
    EditPatm->setGeometry(210, 11, 36, 21);
    QFont b = font();
    b.setBold(true);
    EditPatm->setFont(b);
    EditPatm->installEventFilter(this);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("mbar"), 250, 15, 30);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("&Calculer"), 280, 9, 75, 23);
    BitBtnWithColor1->setFont(b);
    Label8 = label(QStringLiteral("Label8"), QStringLiteral("Longueur de l'échangeur"), 10, 45, 160);
    Label9 = label(QStringLiteral("Label9"), QString(), 170, 45, 39);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label9->setFont(b);
    Label10 = label(QStringLiteral("Label10"), QStringLiteral("mm"), 213, 45, 30);
    Label14 = label(QStringLiteral("Label14"), QStringLiteral("Poids de l'échangeur"), 10, 75, 160);
    Label15 = label(QStringLiteral("Label15"), QString(), 170, 75, 39);
    Label15->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label15->setFont(b);
    Label16 = label(QStringLiteral("Label16"), QStringLiteral("kg"), 213, 75, 30);
    LabelEtat = label(QStringLiteral("LabelEtat"), QString(), 260, 45, 370, 44);
    LabelEtat->setWordWrap(true);
    QPalette red = LabelEtat->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    LabelEtat->setPalette(red);
    LabelEtat->hide();
    auto grid = [&](const char* name, int x) {
        auto* g = new ui::StringGrid(QString::fromLatin1(name), 4, 11, this);
        g->setGeometry(x, 101, 321, 213);
        for (int r = 0; r < 11; ++r)
            g->setRowHeight(r, 18);
        const int w[] = {198, 40, 40, 36};
        for (int c = 0; c < 4; ++c)
            g->setColumnWidth(c, w[c]);
        g->setItemDelegate(new HrCellDelegate(g));
        return g;
    };
    StringGrid1 = grid("StringGrid1", 1);
    StringGrid2 = grid("StringGrid2", 322);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Close"), 274, 322, 100, 25);
    BitBtnWithColor2->setFont(b);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] {
        EditPatmExit(); // leaving the entry comes before the click
        BitBtnWithColor1Click();
    });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { close(); });
}

bool TFrm_detail_HR::eventFilter(QObject* o, QEvent* e)
{
    if (o == EditPatm && e->type() == QEvent::FocusOut)
        EditPatmExit();
    return ProgramForm::eventFilter(o, e);
}

void TFrm_detail_HR::FormActivate()
{
    m_dm.setLangueID(m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    const QString patm = m_dm.settings().readString(iniInitialValues(), QStringLiteral("Patm"), QStringLiteral("1013"));
    double p = 1013;
    if (!PatmFromSetting(patm, p))
        p = 1013;
    EditPatm->setText(kv::floatToStr(p));
    m_openedWith = EditPatm->text();
    captionWindow(QStringLiteral("txt0478"));
    caption(Label1, QStringLiteral("txt0195"));
    caption(Label14, QStringLiteral("txt0474"));
    caption(Label8, QStringLiteral("txt0475"));
    caption(BitBtnWithColor1, QStringLiteral("txt0161"), false);
    caption(BitBtnWithColor2, QStringLiteral("txt0029"));
    BitBtnWithColor1Click();
}

void TFrm_detail_HR::clearFigures()
{
    StringGrid1->clearCells();
    StringGrid2->clearCells();
    Label9->clear();
    Label15->clear();
}

void TFrm_detail_HR::BitBtnWithColor1Click()
{
    // The previous rating's airflows and conditions; only the pressure can differ.
    const auto& in = m_dm.S.GSIn;
    QStringList six;
    for (int i = 1; i <= 6; ++i)
        six << kv::floatToStr(in[size_t(i)]);
    try {
        m_dm.CalculGS(six.value(0), six.value(1), six.value(2), six.value(3), six.value(4), six.value(5));
    } catch (const ConvertError& e) {
        ui::ShowMessage(this, e.message());
        return;
    }
    const ExchangerRecords rec(m_dm.S.GSIn, m_dm.S.GSOut, m_dm.S.GSOutNotCalculated);
    const auto& o = rec.output;
    m_figures = RatingAccepted(rec);
    clearFigures();
    if (!m_figures) {
        LabelEtat->setText(!rec.calculated ? m_dm.Text(QString::fromLatin1(TxtExchangerNotRated))
                                           : m_dm.Text(QString::fromLatin1(TxtExchangerRefused))
                                                 .arg(kv::floatToStr(o[0])));
        LabelEtat->show();
        return;
    }
    LabelEtat->hide();
    EditPatm->setText(fx(o[1], 4, 0));
    Label9->setText(fx(o[9], 4, 0));
    Label15->setText(fx(o[36], 3, 1));
    const QString h1 = m_dm.Text(QStringLiteral("txt0485")), h2 = m_dm.Text(QStringLiteral("txt0486"));
    for (ui::StringGrid* g : {StringGrid1, StringGrid2}) {
        g->setCell(1, 0, h1);
        g->setCell(2, 0, h2);
    }
    auto row = [&](ui::StringGrid* g, int r, const char* key, const QString& a, const QString& b, const QString& unit) {
        if (key)
            g->setCell(0, r, m_dm.Text(QString::fromLatin1(key)));
        g->setCell(1, r, a);
        g->setCell(2, r, b);
        g->setCell(3, r, unit);
    };
    row(StringGrid1, 2, "txt0110", QString(), QString(), QString());
    row(StringGrid1, 3, nullptr, fx(o[2] / 3600.0, 5, 2), fx(o[5] / 3600.0, 5, 2), QStringLiteral("m³/s"));
    row(StringGrid1, 5, "txt0464", fx(o[21], 5, 2), fx(o[34], 5, 2), QStringLiteral("m/s"));
    row(StringGrid1, 6, "txt0465", fx(o[22], 5, 2), fx(o[35], 5, 2), QStringLiteral("Pa"));
    row(StringGrid1, 8, "txt0472", fx(o[3], 4, 1), fx(o[6], 4, 1), QStringLiteral("°C"));
    row(StringGrid1, 9, "txt0487", fx(o[4], 4, 1), fx(o[7], 4, 1), QStringLiteral("%"));
    row(StringGrid1, 10, "txt0488", fx(o[11], 4, 1), fx(o[24], 4, 1), QStringLiteral("g/kg"));
    row(StringGrid2, 2, "txt0491", fx(o[16], 4, 1), fx(o[29], 4, 1), QStringLiteral("%"));
    row(StringGrid2, 3, "txt0492", fx(o[18], 4, 1), QString(), QStringLiteral("kW"));
    row(StringGrid2, 5, "txt0493", fx(o[17], 4, 1), fx(o[30], 4, 1), QStringLiteral("%"));
    row(StringGrid2, 6, "txt0494", fx(o[19], 4, 1), QString(), QStringLiteral("kW"));
    row(StringGrid2, 8, "txt0473", fx(o[13], 4, 1), fx(o[26], 4, 1), QStringLiteral("°C"));
    row(StringGrid2, 9, "txt0489", fx(o[14], 4, 1), fx(o[27], 4, 1), QStringLiteral("%"));
    row(StringGrid2, 10, "txt0490", fx(o[15], 4, 1), fx(o[28], 4, 1), QStringLiteral("g/kg"));
    RefreshUniteDebit();
    fitColumns();
}

void TFrm_detail_HR::fitColumns()
{
    // The value and unit columns keep their 40, 40 and 36 pixels unless a heading of the
    // language or a value needs more (a text stands 5 pixels in from the side it is aligned
    // to); the labels' column takes the rest of the grid.
    QFont plain = StringGrid1->font(), heading = plain;
    plain.setBold(false);
    heading.setBold(true);
    heading.setUnderline(true);
    const QFontMetrics pm(plain), hm(heading);
    int need[4] = {0, 40, 40, 36};
    for (ui::StringGrid* g : {StringGrid1, StringGrid2})
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < 4; ++c) {
                const QString t = g->cell(c, r);
                if (t.isEmpty())
                    continue;
                const int w = (r == 0 && (c == 1 || c == 2)) ? hm.horizontalAdvance(t) + 4 : pm.horizontalAdvance(t) + 7;
                need[c] = std::max(need[c], w);
            }
    for (ui::StringGrid* g : {StringGrid1, StringGrid2}) {
        const int room = g->viewport()->width() - need[1] - need[2] - need[3];
        g->setColumnWidth(0, std::max(need[0], room));
        for (int c = 1; c < 4; ++c)
            g->setColumnWidth(c, need[c]);
    }
}

void TFrm_detail_HR::RefreshUniteDebit()
{
    if (!m_figures)
        return;
    const auto& o = m_dm.S.GSOut;
    const bool ls = m_dm.S.DebitLS;
    const double f = ls ? 3.6 : 1.0;
    StringGrid1->setCell(1, 2, fx(o[2] / f, 5, 0));
    StringGrid1->setCell(2, 2, fx(o[5] / f, 5, 0));
    StringGrid1->setCell(3, 2, ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
}

void TFrm_detail_HR::EditPatmExit()
{
    const QString typed = EditPatm->text();
    int v = 0;
    QString used;
    if (!kv::tryStrToInt(typed, v))
        used = QStringLiteral("1013");
    else
        used = QString::number(std::clamp(v, 600, 1100));
    EditPatm->setText(used);
    m_dm.settings().writeString(iniInitialValues(), QStringLiteral("Patm"), used);
    // A pressure put in place of the one typed is said, once, before anything is calculated.
    if (used != typed) {
        QString name = Label1->text().trimmed();
        while (name.endsWith(u':'))
            name.chop(1);
        ui::ShowMessage(this, m_dm.Text(QString::fromLatin1(TxtPressureReplaced))
                                  .arg(name.trimmed(), QStringLiteral("600"), QStringLiteral("1100"), used + QStringLiteral(" mbar")));
    }
}

QString TFrm_detail_HR::iniInitialValues() const { return m_dm.profile().title + QStringLiteral("\\InitialValues"); }

void TFrm_detail_HR::FormCloseWork()
{
    m_dm.settings().writeString(iniInitialValues(), QStringLiteral("Patm"), EditPatm->text());
}

bool TFrm_detail_HR::pressureChanged() const
{
    double now = 1013, before = 1013;
    if (!PatmFromSetting(m_dm.settings().readString(iniInitialValues(), QStringLiteral("Patm"), QStringLiteral("1013")), now))
        return true;
    // The records hold the form's last calculation: one at a pressure typed and then replaced
    // by the one the form opened with is not the configuration's either.
    return !PatmFromSetting(m_openedWith, before) || now != before || now != m_dm.S.GSIn[0];
}

void TFrm_detail_HR::closeEvent(QCloseEvent* e)
{
    FormCloseWork();
    ProgramForm::closeEvent(e);
}

} // namespace kv
