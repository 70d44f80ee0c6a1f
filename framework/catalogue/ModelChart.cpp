/*
 * Shows models as horizontal bars between their minimum and maximum airflow, with a marker at the
 * limit and a unit scale above and below. build replaces the labels, fixes the pixel scale and
 * starts the timer, whose steps unroll the chart downwards. The labels send their events to
 * eventFilter, and the handlers find the row concerned by comparing pointers. Pointing at a row
 * makes it m_current, which stays set after the pointer leaves and decides whether a click may
 * open anything. Airflows are held in m³/h and converted to l/s only for display.
 */
#include "ModelChart.h"

#include <KvNumber.h>

#include <QEvent>
#include <QMouseEvent>
#include <cmath>

namespace kv {

const QColor ModelChart::kBar(0, 133, 66);
const QColor ModelChart::kBarPointed(0, 100, 179);
const QColor ModelChart::kMarker(255, 0, 0);

namespace {
long long roundEven(double v) { return roundHalfEven(v); }
QString whole(double v) { return QString::number(roundHalfEven(v)); }
QString wholeLs(double m3h) { return QString::number(lsFromM3h(m3h)); }
const QString kM3h = QStringLiteral("m³/h");
const QString kLs = QStringLiteral("l/s");
} // namespace

ModelChart::ModelChart(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelModel"));
    setFrameShape(QFrame::NoFrame);
    resize(kWidth, 0);
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &ModelChart::step);
}

// Turns a pointer position inside a bar into an airflow. Positions next to the ends return the
// exact minimum or maximum, which pixel rounding could otherwise miss. With a factor of 0.2857, a
// left spacer of 60 and a bar 180 wide, x = 60 reads (60 + 60) / 0.2857 = 420, x = 1 reads the
// minimum and x = 179 the maximum.
double chartBarReadout(int x, int barWidth, int leftSpacer, double minimum, double maximum, double factor) {
    if (x < 2) return minimum;
    if (x > barWidth - 2) return maximum;
    if (!(factor > 0)) return minimum; // no scale: nothing to read
    return (x + leftSpacer) / factor;
}

QLabel* ModelChart::make(QWidget* parent, const QString& name, const QRect& r, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(r);
    // Without tracking, Qt sends move events only while a button is held, and the readout would
    // not follow the pointer.
    l->setMouseTracking(true);
    l->installEventFilter(this);
    return l;
}

QLabel* ModelChart::panel(const QString& objectName) const { return findChild<QLabel*>(objectName); }

void ModelChart::setBarColour(QLabel* bar, const QColor& c) {
    // By palette: a style sheet would cut the label off the form's font.
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(p);
    // A label does not fill its background by default, so the palette's Window colour would not
    // show.
    bar->setAutoFillBackground(true);
}

void ModelChart::build(const std::vector<ChartRow>& rows, float maxGraph, bool debitLS) {
    // A running unroll must not step through the heights while they are being replaced.
    m_timer.stop();
    // The old rows go later: a rebuild may run from one of their own event handlers.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        w->hide();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            c->removeEventFilter(this);
            // deleteLater leaves the old labels as children until the event loop runs, so their
            // names are blanked to keep panel() from finding them instead of the new ones.
            c->setObjectName(QString());
        }
        w->removeEventFilter(this);
        w->setObjectName(QString());
        w->deleteLater();
    }
    m_widgets.clear();
    m_rows = rows;
    // The construction passes every row: the last one is the size in force until one is pointed at.
    m_current = rows.empty() ? QString() : rows.back().model;
    m_ls = debitLS;
    m_max = maxGraph;
    // Five percent of headroom keeps a bar that reaches maxGraph short of the right edge. A
    // maxGraph of zero or less gives a factor of 0, which hides the bars and blocks opening.
    m_scaleEnd = maxGraph * 1.05f;
    m_factor = m_scaleEnd > 0 ? float(kWidth) / m_scaleEnd : 0.f;

    int y = 0;
    m_heights.clear();
    PanelM0 = make(this, QStringLiteral("PanelM0"), QRect(0, y, kWidth, 30));
    PanelM0tL = make(PanelM0, QStringLiteral("PanelM0tL"), QRect(0, 5, 60, 20), QStringLiteral(" 0"));
    PanelM0tC = make(PanelM0, QStringLiteral("PanelM0tC"), QRect(60, 5, 180, 20));
    PanelM0tR = make(PanelM0, QStringLiteral("PanelM0tR"), QRect(240, 5, 60, 20));
    PanelM0tC->setAlignment(Qt::AlignCenter);
    PanelM0tR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanelM0tC->setCursor(Qt::PointingHandCursor);
    // Made on a chart that may be shown already (a rebuild): a new child stays hidden until shown.
    PanelM0->show();
    y += 30;
    m_heights.push_back(30);
    for (const ChartRow& r : m_rows) {
        const QString n = QStringLiteral("PanelM") + r.caption;
        Row w;
        w.panel = make(this, n, QRect(0, y, kWidth, 30));
        // Both spacers are rounded and the bar takes what remains, so the three parts fill the
        // width. If kWidth is 300 and maxGraph 1000, the scale ends at 1050 and the factor is
        // 0.2857: a row from 210 to 840 gets 60 on the left, 60 on the right and a bar of 180.
        const int left = m_factor > 0 ? int(roundEven(r.minimum * m_factor)) : 0;
        const int right = m_factor > 0 ? int(roundEven((m_scaleEnd - r.maximum) * m_factor)) : kWidth;
        const int bar = std::max(0, kWidth - left - right);
        w.left = make(w.panel, n + QStringLiteral("tL"), QRect(0, 0, left, 25));
        w.bar = make(w.panel, n + QStringLiteral("tC"), QRect(left, 0, bar, 25), r.caption);
        w.bar->setAlignment(Qt::AlignCenter);
        setBarColour(w.bar, kBar);
        w.right = make(w.panel, n + QStringLiteral("tR"), QRect(left + bar, 0, std::max(0, kWidth - left - bar), 25));
        // The marker is a child of the bar, so its offset counts from the row's minimum: in the
        // same example a limit of 630 lands at (630 - 210) * 0.2857 = 120.
        const int markerX = m_factor > 0 ? int(roundEven((r.limit - r.minimum) * m_factor)) : 0;
        w.marker = make(w.bar, QStringLiteral("ShapeM") + r.caption + QStringLiteral("tc"), QRect(markerX, 4, 1, 17));
        w.marker->setStyleSheet(QStringLiteral("background-color: %1;").arg(kMarker.name()));
        w.marker->setVisible(bar > 0);
        w.bar->setVisible(bar > 0);
        w.gap = make(w.panel, n + QStringLiteral("b"), QRect(0, 25, kWidth, 5));
        for (QLabel* l : {w.panel, w.left, w.bar, w.right, w.gap}) l->setCursor(Qt::PointingHandCursor);
        w.panel->setVisible(r.shown);
        m_widgets.push_back(w);
        if (r.shown) y += 30;
        m_heights.push_back(30);
    }
    PanelM99 = make(this, QStringLiteral("PanelM99"), QRect(0, y, kWidth, 50));
    PanelM99tL = make(PanelM99, QStringLiteral("PanelM99tL"), QRect(0, 0, 60, 20), QStringLiteral(" 0"));
    PanelM99tC = make(PanelM99, QStringLiteral("PanelM99tC"), QRect(60, 0, 180, 20));
    PanelM99tR = make(PanelM99, QStringLiteral("PanelM99tR"), QRect(240, 0, 60, 20));
    PanelM99tC->setAlignment(Qt::AlignCenter);
    PanelM99tR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanelM99tC->setCursor(Qt::PointingHandCursor);
    Shape99b = make(PanelM99, QStringLiteral("Shape99b"), QRect(8, 28, 1, 17));
    Shape99b->setStyleSheet(QStringLiteral("background-color: %1;").arg(kMarker.name()));
    // The legend may take two lines: down to the foot of the row.
    Label99b = make(PanelM99, QStringLiteral("Label99b"), QRect(16, 28, 280, 22));
    Shape99b->show();
    Label99b->setVisible(Shape99b->isVisibleTo(PanelM99));
    PanelM99->show();
    m_heights.push_back(50);

    // Scales: the right ends show the largest graphmax itself, in both units.
    unitNames();
    const QString m3 = whole(m_max) + u' ', ls = wholeLs(m_max) + u' ';
    PanelM0tR->setText(m_ls ? ls : m3);
    PanelM99tR->setText(m_ls ? m3 : ls);

    // Unroll from the top: one row more every 100 ms.
    resize(kWidth, 0);
    m_step = 0;
    m_timer.start();
}

// A rebuild makes a new legend label, so the text has to be set again after each build; before the
// first one the call does nothing.
void ModelChart::setLegend(const QString& text) {
    if (Label99b) Label99b->setText(text);
}

// The labels already sit at their final positions, and each tick only enlarges the frame that
// clips them. repaint draws the new strip at once instead of waiting for the event loop.
void ModelChart::step() {
    if (m_step >= int(m_heights.size())) {
        m_timer.stop();
        return;
    }
    resize(kWidth, height() + m_heights[size_t(m_step)]);
    ++m_step;
    repaint();
    if (m_step >= int(m_heights.size())) m_timer.stop();
}

void ModelChart::unitNames() {
    if (!PanelM0tC) return;
    PanelM0tC->setText(m_ls ? kLs : kM3h);
    PanelM99tC->setText(m_ls ? kM3h : kLs);
}

// The index serves both m_widgets and m_rows, which build fills in the same order. Scale and
// legend labels give -1, which the handlers use to ignore them; a new part of a row must be added
// to this test or its events are dropped.
int ModelChart::rowOf(QWidget* w) const {
    for (size_t i = 0; i < m_widgets.size(); ++i) {
        const Row& r = m_widgets[i];
        if (w == r.panel || w == r.left || w == r.bar || w == r.right || w == r.marker || w == r.gap) return int(i);
    }
    return -1;
}

void ModelChart::PanelModelOnMouseMove(QWidget* sender, int x) {
    const int i = rowOf(sender);
    if (i < 0) return;
    const Row& w = m_widgets[size_t(i)];
    const ChartRow& r = m_rows[size_t(i)];
    const QString suffix = m_ls ? QStringLiteral(" l/s") : QStringLiteral(" m³/h");
    auto inUnit = [this](double m3h) { return m_ls ? wholeLs(m3h) : whole(m3h); };
    // The empty areas beside a bar select the model too, although they give no readout. onPoint
    // runs on each such move, not only when the model changes.
    if (sender == w.bar || sender == w.left || sender == w.right) {
        m_current = r.model;
        if (onPoint) onPoint(r.model);
        sender->setToolTip(inUnit(r.minimum) + QStringLiteral(" - ") + inUnit(r.maximum) + u' ' + suffix);
    }
    // -1 means no reading: over the side areas, the gap or the row panel the scales keep their
    // present text.
    double value = -1;
    if (sender == w.marker) value = r.limit;
    else if (sender == w.bar) value = chartBarReadout(x, w.bar->width(), w.left->width(), r.minimum, r.maximum, m_factor);
    if (value < 0) return;
    // The upper scale in the user's unit, the lower one in the other.
    QString m3 = whole(value), ls = wholeLs(value);
    if (readoutUnits) {
        m3 += QStringLiteral(" m³/h");
        ls += QStringLiteral(" l/s");
    }
    PanelM0tC->setText(m_ls ? ls : m3);
    PanelM99tC->setText(m_ls ? m3 : ls);
}

void ModelChart::PanelModelOnMouseEnter(QWidget* sender) {
    const int i = rowOf(sender);
    if (i >= 0 && sender == m_widgets[size_t(i)].bar) setBarColour(m_widgets[size_t(i)].bar, kBarPointed);
}

void ModelChart::PanelModelOnMouseLeave(QWidget* sender) {
    const int i = rowOf(sender);
    if (i >= 0 && sender == m_widgets[size_t(i)].bar) setBarColour(m_widgets[size_t(i)].bar, kBar);
    // Puts the unit names back over the last readout. m_current is left alone, so the model last
    // pointed at remains in force.
    unitNames();
    unsetCursor();
}

// Acts on m_current rather than on the sender's row: a click on the gap, which selects nothing,
// opens with the model pointed at before, or with the last row's if none has been since build.
void ModelChart::PanelModelOnClick(QWidget* sender) {
    if (rowOf(sender) < 0 || sender == m_widgets[size_t(rowOf(sender))].marker) return;
    if (!(m_scaleEnd > 0) || m_current.isEmpty()) return; // no scale: nothing to open
    if (onOpen) onOpen();
}

bool ModelChart::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    const bool scaleCentre = w == PanelM0tC || w == PanelM99tC;
    const bool scaleRow = w == PanelM0 || w == PanelM99;
    switch (e->type()) {
    case QEvent::MouseMove:
        if (!scaleRow && !scaleCentre) {
            PanelModelOnMouseMove(w, static_cast<QMouseEvent*>(e)->position().toPoint().x());
            return true; // a marker's move is not the bar's as well
        }
        break;
    case QEvent::Enter:
        if (!scaleRow && !scaleCentre) PanelModelOnMouseEnter(w);
        break;
    case QEvent::Leave:
        if (rowOf(w) >= 0 || scaleRow) PanelModelOnMouseLeave(w);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) break;
        if (scaleCentre) {
            // onUnits may rebuild the chart and retire this label, so nothing here uses it
            // afterwards.
            if (onUnits) onUnits();
            return true;
        }
        if (rowOf(w) >= 0) {
            PanelModelOnClick(w);
            // Also reached for a marker, whose click opens nothing; consuming the release keeps it
            // from passing on to the bar underneath, which would open.
            return true;
        }
        break;
    default: break;
    }
    return false;
}

} // namespace kv
