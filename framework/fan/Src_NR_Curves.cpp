/*
 * Reads the noise-rating curves and the unit's sound levels, draws them into an image and shows it
 * on the form. BitBtn1Click does the whole job for the first showing, later activations and the
 * hidden button alike. It gathers rows and levels first, then paints, then hands the same data to
 * a callback that can paint at another size. Rows and levels are read afresh at each call.
 */
#include "Src_NR_Curves.h"

#include <KvControls.h>
#include <KvDb.h>
#include <KvDrawing.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace kv {

namespace {
constexpr int FormWidth = 1016;
constexpr int PictureHeight = 699;
constexpr int BarHeight = 46;
} // namespace

TFrm_NR_Curves::TFrm_NR_Curves(TDM1& dm, const QString& rangeKey, SpectrumSource spectrum, CurveFit fit,
                               QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_NR_Curves"), FormWidth, PictureHeight + BarHeight, parent),
      m_rangeKey(rangeKey), m_spectrum(std::move(spectrum)), m_fit(fit)
{
    Image1 = new ui::Image(QStringLiteral("Image1"), this);
    Image1->setGeometry(0, 0, FormWidth, PictureHeight);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("BitBtn1"), 10, PictureHeight + 6, 120, 32);
    BitBtn1->hide();
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Close"), FormWidth - 180,
                              PictureHeight + 6, 170, 35);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
}

// Only resizes and moves the controls; the chart takes its size from Image1 at the next
// BitBtn1Click. The height must exceed BarHeight to leave room for the picture.
void TFrm_NR_Curves::setWindowSize(int width, int height)
{
    setFixedSize(width, height);
    Image1->setGeometry(0, 0, width, height - BarHeight);
    BitBtn1->move(10, height - BarHeight + 6);
    BitBtnWithColor2->move(width - 180, height - BarHeight + 6);
}

bool TFrm_NR_Curves::event(QEvent* e)
{
    // The chart is the form's activation: it is drawn again whenever the form becomes
    // the active window (after the first showing, which FormActivate draws).
    if (e->type() == QEvent::WindowActivate && activated())
        BitBtn1Click();
    return ProgramForm::event(e);
}

// An absent table gives no rows. A std::exception is reported and goes no further, and the rows
// read before it are still returned, so the chart can hold fewer curves than the table.
std::vector<CourbesNRRow> TFrm_NR_Curves::readCurves()
{
    std::vector<CourbesNRRow> rows;
    db::Table* t = tdm1().TblCOURBESNR1.get();
    if (!t)
        return rows;
    try {
        if (!t->active())
            t->open();
        static const char* bands[] = {"N63", "N125", "N250", "N500", "N1000", "N2000", "N4000", "N8000"};
        for (t->first(); !t->eof(); t->next()) {
            CourbesNRRow r;
            r.NR = t->asString(QStringLiteral("NR")).trimmed();
            for (int k = 0; k < 8; ++k)
                r.N[k] = t->asString(QString::fromLatin1(bands[k]));
            rows.push_back(r);
        }
    } catch (const std::exception& e) {
        tdm1().reportError(QString::fromUtf8(e.what()));
    }
    return rows;
}

void TFrm_NR_Curves::BitBtn1Click()
{
    TDM1& dm = tdm1();
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    captionWindow(m_rangeKey, QStringLiteral(" Serie"));
    caption(BitBtnWithColor2, QStringLiteral("txt0029"));

    // Stays empty unless all eight texts convert: one "-" among seven numbers drops the whole
    // spectrum, while the curves are still drawn.
    std::optional<std::array<double, 8>> levels;
    if (m_spectrum) {
        const std::array<QString, 8> texts = m_spectrum();
        std::array<double, 8> v{};
        bool all = true;
        for (int k = 0; k < 8 && all; ++k)
            all = tryStrToFloat(texts[k], v[k]);
        if (all)
            levels = v;
    }
    const std::vector<CourbesNRRow> rows = readCurves();
    m_picture = QImage(Image1->size(), QImage::Format_RGB32);
    {
        // The enclosing block ends the painter before m_picture is read for the pixmap.
        QPainter p(&m_picture);
        m_info = DrawNrChart(p, m_picture.size(), rows, levels, m_fit);
    }
    Image1->setPixmap(QPixmap::fromImage(m_picture));
    // The data is captured by value, so the callback does not depend on this function's locals.
    // The info returned there is dropped, and chart() keeps describing m_picture.
    ui::keepDrawing(Image1, [rows, levels, fit = m_fit](QPainter& p, const QSize& size) {
        DrawNrChart(p, size, rows, levels, fit);
    });
    ++m_drawings;
}

} // namespace kv
