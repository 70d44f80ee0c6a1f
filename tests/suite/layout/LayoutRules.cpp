#include "LayoutRules.h"
#include "ChartRules.h"

#include <KvDimension.h>
#include <KvUi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QPaintEngine>
#include <QStyledItemDelegate>
#include <QTextItem>
#include <climits>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QMessageBox>
#include <QSet>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace kvlayout {

QString kindName(Kind k) {
    switch (k) {
    case Kind::Outside: return QStringLiteral("outside its parent");
    case Kind::TextCut: return QStringLiteral("text cut");
    case Kind::Overlap: return QStringLiteral("overlap");
    case Kind::LastRowHidden: return QStringLiteral("grid end hidden");
    case Kind::PictureMissing: return QStringLiteral("picture missing");
    case Kind::Face: return QStringLiteral("face");
    case Kind::DrawnEnabled: return QStringLiteral("disabled drawn enabled");
    case Kind::DimensionAway: return QStringLiteral("dimension away from its side");
    case Kind::Language: return QStringLiteral("another language");
    }
    return {};
}

QString Violation::line() const { return QStringLiteral("%1 | %2 | %3 | %4").arg(form, control, kindName(kind), detail); }

const std::vector<FaceStandIn>& formFaces() {
    static const std::vector<FaceStandIn> faces{{QStringLiteral("Tahoma"), QStringLiteral("Tahoma")},
                                                {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
                                                {QStringLiteral("Small Fonts"), QStringLiteral("Small Fonts")}};
    return faces;
}

namespace {

// The dynamic C++ type of a widget ("kv::ModelChart"), also for classes without Q_OBJECT.
QString typeName(const QWidget* w) {
    const char* mangled = typeid(*w).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && d ? d.get() : mangled);
}

// Qt's own parts of a control; a message's texts are the program's and are looked at.
bool internal(const QWidget* w) {
    const QString n = w->objectName();
    return n.startsWith(QLatin1String("qt_")) && n != QLatin1String("qt_msgbox_label") && n != QLatin1String("qt_msgbox_informativelabel");
}

// Compound Qt controls: checked as one control, their inner widgets are theirs.
bool compound(const QWidget* w) {
    return (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w))
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSlider*>(w)
        ;
}

// Widgets that only hold others: their own area is not content.
bool container(const QWidget* w) {
    static const QStringList plain{QStringLiteral("QWidget"),        QStringLiteral("QFrame"),
                                   QStringLiteral("QGroupBox"),      QStringLiteral("kv::ui::RadioGroup"),
                                   QStringLiteral("kv::ui::Panel"),  QStringLiteral("QStackedWidget"),
                                   QStringLiteral("QTabWidget"),     QStringLiteral("QScrollArea"),
                                   QStringLiteral("QSplitter"),      QStringLiteral("QDialogButtonBox")};
    if (plain.contains(typeName(w)) || qobject_cast<const QGroupBox*>(w) != nullptr) return true;
    // A page of a form's own class (a panel of controls that fills its background) holds its
    // controls too; a widget of its own class without controls paints something (a chart).
    if (!w->autoFillBackground() || qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) return false;
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !internal(c)) return true;
    return false;
}

QString plainCaption(QString t) {
    // "&Calculer" shows "Calculer"; "&&" shows "&".
    QString out;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == u'&') {
            if (i + 1 < t.size() && t[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += t[i];
    }
    return out;
}

int textWidth(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

int textHeight(const QFontMetrics& fm, const QString& text) {
    const int lines = int(text.count(u'\n')) + 1;
    return fm.height() + (lines - 1) * fm.lineSpacing();
}

QString sizeText(QSize need, QSize have) {
    return QStringLiteral("needs %1 x %2, has %3 x %4").arg(need.width()).arg(need.height()).arg(have.width()).arg(have.height());
}

QString quoted(const QString& t) {
    QString s = t;
    s.replace(u'\n', u' ');
    if (s.size() > 60) s = s.left(57) + QStringLiteral("...");
    return u'"' + s + u'"';
}

// A paint device that draws nothing and keeps where each text would stand: the texts a
// delegate paints into a grid's cell, with the clip it paints them in.
class TextRecorder : public QPaintDevice {
public:
    struct Item {
        QString text;
        QRectF box;       // the text's advance from its baseline's start, ascent to descent
        double baseline;
        QRectF clip;      // null: none
        double size = 0;  // the font's size in pixels
    };
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        QVector<Item> items;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& ti) override {
            const QTransform t = painter()->transform();
            Item it;
            it.text = ti.text();
            const QFont f = ti.font();
            it.size = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * painter()->device()->logicalDpiY() / 72.0;
            it.box = t.mapRect(QRectF(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent()));
            it.baseline = t.map(p).y();
            if (painter()->hasClipping()) it.clip = t.mapRect(painter()->clipBoundingRect());
            items << it;
        }
    };
    TextRecorder(QSize size, int dpiX, int dpiY) : m_size(size), m_dpiX(dpiX), m_dpiY(dpiY) {}
    ~TextRecorder() override = default;
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable Engine engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / (10 * m_dpiX);
        case PdmHeightMM: return m_size.height() * 254 / (10 * m_dpiY);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_dpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    int m_dpiX, m_dpiY;
};

const QSize kScreen(1024, 768);

class Checker {
public:
    Checker(QWidget* form, const std::vector<Overlay>& overlays, QStringList* hinted)
        : m_form(form), m_overlays(overlays), m_hinted(hinted) {}

    QList<Violation> run() {
        // The smallest screen the programs are made for holds the whole form.
        if (m_form->isWindow() && (m_form->width() > kScreen.width() || m_form->height() > kScreen.height()))
            m_out.push_back({formName(m_form), QString(), Kind::Outside,
                             QStringLiteral("the form is %1 x %2, larger than a %3 x %4 screen")
                                 .arg(m_form->width()).arg(m_form->height()).arg(kScreen.width()).arg(kScreen.height())});
        strayHint();
        walk(m_form, m_form->rect(), {});
        overlaps();
        acrossFrames();
        dimensions();
        return m_out;
    }

private:
    // A hint shown over the form that none of its controls gives: another window's hint left
    // standing (the drawing's hint of the form a click opened this one from).
    void strayHint() {
        if (!QToolTip::isVisible() || !m_form->isWindow()) return;
        const QString text = QToolTip::text();
        const QRect form = m_form->frameGeometry();
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (!t->isVisible() || t->windowType() != Qt::ToolTip || !t->geometry().intersects(form)) continue;
            if (m_form->toolTip() == text) return;
            for (QWidget* w : m_form->findChildren<QWidget*>())
                if (w->toolTip() == text) return;
            m_out.push_back({formName(m_form), QStringLiteral("hint"), Kind::Overlap,
                             QStringLiteral("the hint %1 of another window stands over the form").arg(quoted(text))});
            return;
        }
    }

    struct Leaf {
        QWidget* w;
        QRect r;       // in form coordinates, clipped by its ancestors
        QString label; // empty: the control itself; else a part of it (a group's caption)
    };

    void add(const QWidget* w, Kind k, const QString& detail) {
        m_out.push_back({formName(m_form), controlPath(m_form, w), k, detail});
    }

    // Opaque panels above a control hide what lies under them.
    struct Cover {
        QRect r;
        QWidget* by;
    };

    static bool opaquePanel(const QWidget* w) { return container(w) && w->autoFillBackground(); }

    bool stackedOnPurpose(const QWidget* a, const QWidget* b) const {
        for (const Overlay& o : m_overlays)
            if (o.matches(a, b) || o.matches(b, a)) return true;
        return false;
    }

    // `clip`: the part of the form where w shows its children; `covers`: the opaque panels
    // stacked above w (form coordinates).
    void walk(QWidget* w, QRect clip, const std::vector<Cover>& covers) {
        QList<QWidget*> kids;
        for (QObject* o : w->children())
            // A control of no size shows nothing (a focus holder).
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && c->isVisible() && !c->size().isEmpty()) kids << c;
        for (int i = 0; i < kids.size(); ++i) {
            QWidget* c = kids[i];
            const QRect inForm(c->mapTo(m_form, QPoint(0, 0)), c->size());
            const QRect visible = inForm.intersected(clip);
            std::vector<Cover> above = covers;
            for (int j = i + 1; j < kids.size(); ++j)
                if (opaquePanel(kids[j])) above.push_back({QRect(kids[j]->mapTo(m_form, QPoint(0, 0)), kids[j]->size()), kids[j]});
            // Under a panel: the user does not see it, or sees part of it. A page laid over
            // another hides the other's controls on purpose; a control under a panel of its
            // own parent, or partly under any, is hidden by a panel placed over it.
            QRegion shown(visible);
            const Cover* partly = nullptr;
            const Cover* sibling = nullptr;
            for (const Cover& cv : above) {
                if (!shown.intersects(cv.r)) continue;
                // A stack the form lays on purpose hides what lies under it without a report.
                if (!stackedOnPurpose(c, cv.by)) {
                    if (!partly) partly = &cv;
                    if (!sibling && cv.by->parentWidget() == w) sibling = &cv;
                }
                shown -= cv.r;
            }
            const bool named = !internal(c);
            if (!visible.isEmpty() && shown.isEmpty()) {
                if (named && sibling && !container(c))
                    add(c, Kind::Overlap, QStringLiteral("under %1").arg(controlPath(m_form, sibling->by)));
                continue;
            }
            if (named) {
                control(c, w, visible);
                if (partly && !container(c))
                    add(c, Kind::Overlap, QStringLiteral("partly under %1").arg(controlPath(m_form, partly->by)));
            }
            if (compound(c) || qobject_cast<QTabBar*>(c)) continue;
            walk(c, visible, above);
        }
    }

    void control(QWidget* c, QWidget* parent, QRect visible) {
        // Outside: against the parent's own rectangle (a scroll area's contents scroll).
        if (!(parent->objectName() == QLatin1String("qt_scrollarea_viewport"))) {
            const QRect g = c->geometry();
            if (!parent->rect().contains(g)) {
                const QRect in = g.intersected(parent->rect());
                add(c, Kind::Outside,
                    in.isEmpty() ? QStringLiteral("at %1,%2 %3 x %4, wholly outside %5 x %6 of %7")
                                       .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                       .arg(parent->width()).arg(parent->height()).arg(parent == m_form ? QStringLiteral("the form") : controlPath(m_form, parent))
                                 : QStringLiteral("at %1,%2 %3 x %4, %5 x %6 of it shown in %7 x %8")
                                       .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(in.width()).arg(in.height())
                                       .arg(parent->width()).arg(parent->height()));
            }
        }
        if (auto* g = qobject_cast<QGroupBox*>(parent); g && !container(c)) {
            const QRect inside = frameInside(g);
            const QRect shows = content(c).translated(c->pos());
            if (!inside.isEmpty() && !shows.isEmpty() && !inside.contains(shows))
                add(c, Kind::Outside, QStringLiteral("shows %1,%2 %3 x %4 across the frame of %5 (inside it: %6,%7 %8 x %9)")
                                          .arg(shows.x()).arg(shows.y()).arg(shows.width()).arg(shows.height())
                                          .arg(controlPath(m_form, g))
                                          .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height()));
        }
        texts(c);
        grid(c);
        cells(c);
        disabledLook(c);
        picture(c);
        chart(c);
        face(c);
        leaf(c, visible);
    }

    // What of a control the user sees: a label's or item's text (with the item's indicator)
    // where its alignment puts it, a picture where it is drawn, the whole of any other control
    // (in the control's coordinates).
    // The part of a picture that is not transparent (once per picture).
    static QRect inkOf(const QPixmap& pm) {
        static QHash<qint64, QRect> known;
        const auto it = known.constFind(pm.cacheKey());
        if (it != known.constEnd()) return *it;
        QRect ink = pm.rect();
        if (pm.hasAlphaChannel()) {
            const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
            int left = img.width(), right = -1, top = img.height(), bottom = -1;
            for (int y = 0; y < img.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(line[x]) > 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            }
            ink = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
        }
        known.insert(pm.cacheKey(), ink);
        return ink;
    }

    static bool turned(const QLabel* l) { return l->property(kv::ui::TurnedProperty).toBool(); }

    static QRect content(QWidget* c) {
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (l->autoFillBackground()) return l->rect();
            QRect cr = l->contentsRect();
            const int m = l->margin();
            cr.adjust(m, m, -m, -m);
            if (!l->pixmap().isNull()) {
                // Where the picture is drawn, and of that what is not transparent.
                const QPixmap pm = l->pixmap();
                const QRect drawn = l->hasScaledContents()
                                        ? cr
                                        : QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                              pm.deviceIndependentSize().toSize().boundedTo(cr.size()), cr);
                const QRect ink = inkOf(pm);
                if (ink.isEmpty()) return QRect();
                const double sx = double(drawn.width()) / pm.width(), sy = double(drawn.height()) / pm.height();
                return QRect(drawn.x() + int(std::floor(ink.x() * sx)), drawn.y() + int(std::floor(ink.y() * sy)),
                             int(std::ceil(ink.width() * sx)), int(std::ceil(ink.height() * sy)))
                    .intersected(drawn);
            }
            const QFontMetrics fm(l->font());
            QSize need;
            if (l->wordWrap()) need = fm.boundingRect(QRect(0, 0, cr.width(), 100000), int(l->alignment()) | Qt::TextWordWrap, l->text()).size();
            else need = QSize(textWidth(fm, l->text()), textHeight(fm, l->text()));
            // A turned caption's text runs along its height, centred.
            if (turned(l)) return QStyle::alignedRect(l->layoutDirection(), Qt::AlignCenter, need.transposed().boundedTo(cr.size()), cr);
            return QStyle::alignedRect(l->layoutDirection(), l->alignment(), need.boundedTo(cr.size()), cr);
        }
        if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
            auto* b = static_cast<QAbstractButton*>(c);
            const bool radio = qobject_cast<QRadioButton*>(c) != nullptr;
            QStyle* st = b->style();
            const int ind = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
            const int indH = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, b);
            const int sp = st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
            const QFontMetrics fm(b->font());
            const QString t = plainCaption(b->text());
            const int w = std::min(b->width(), ind + (t.isEmpty() ? 0 : sp + textWidth(fm, t)));
            const int h = std::min(b->height(), std::max(indH, textHeight(fm, t)));
            return QRect(0, (b->height() - h) / 2, w, h);
        }
        return c->rect();
    }

    void leaf(QWidget* c, QRect visible) {
        if (visible.isEmpty()) return;
        const QPoint origin = c->mapTo(m_form, QPoint(0, 0));
        if (auto* l = qobject_cast<QLabel*>(c)) {
            const bool shows = !l->text().isEmpty() || !l->pixmap().isNull() || l->autoFillBackground();
            if (!shows) return;
        }
        if (auto* g = qobject_cast<QGroupBox*>(c)) {
            if (const FrameLine& f = frame(g); !f.outer.isEmpty()) m_groups.push_back({g, f.outer.translated(origin), f.inner.translated(origin)});
            if (!g->title().isEmpty()) {
                QRect text;
                if (auto* rg = qobject_cast<kv::ui::RadioGroup*>(g)) {
                    text = rg->captionRect();
                } else {
                    QStyleOptionGroupBox opt;
                    groupOption(g, opt);
                    const QRect lr = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
                    const QFontMetrics fm(g->font());
                    const QString t = plainCaption(g->title());
                    text = QRect(lr.x(), lr.y() + (lr.height() - fm.height()) / 2, std::min(lr.width(), fm.horizontalAdvance(t)), fm.height());
                }
                text = text.translated(origin).intersected(visible);
                if (!text.isEmpty()) m_leaves.push_back({c, text, QStringLiteral("caption")});
            }
            return;
        }
        if (container(c)) return;
        const QRect shown = content(c).translated(origin).intersected(visible);
        if (!shown.isEmpty()) m_leaves.push_back({c, shown, QString()});
    }

    void overlaps() {
        for (size_t i = 0; i < m_leaves.size(); ++i) {
            for (size_t j = i + 1; j < m_leaves.size(); ++j) {
                const Leaf& a = m_leaves[i];
                const Leaf& b = m_leaves[j];
                if (a.w == b.w) continue;
                // A control on its own parent (a caption's group and the group's items) is placed there.
                if ((a.w->isAncestorOf(b.w) && a.label.isEmpty()) || (b.w->isAncestorOf(a.w) && b.label.isEmpty())) continue;
                const QRect x = a.r.intersected(b.r);
                if (x.isEmpty()) continue;
                if (stackedOnPurpose(a.w, b.w)) continue;
                const QString an = controlPath(m_form, a.w) + (a.label.isEmpty() ? QString() : u' ' + a.label);
                const QString bn = controlPath(m_form, b.w) + (b.label.isEmpty() ? QString() : u' ' + b.label);
                m_out.push_back({formName(m_form), an, Kind::Overlap,
                                 QStringLiteral("over %1 (%2 x %3 at %4,%5)").arg(bn).arg(x.width()).arg(x.height()).arg(x.x()).arg(x.y())});
            }
        }
    }

    // A drawing's dimension captions (kv::ui::markDimension) by the side they measure: a
    // height level with the drawing (its text's middle within the middle half of the
    // drawing's height, turned or level) and on no line of the drawing's lengths; a length under or over the drawing (its
    // text's middle between the drawing's left and right, the text not level with it).
    void dimensions() {
        struct Caption {
            const Leaf* leaf;
            const QWidget* drawing;
            QRect drawn; // what the drawing shows, form coordinates
            bool height;
        };
        std::vector<Caption> captions;
        for (const Leaf& l : m_leaves) {
            if (!l.label.isEmpty()) continue;
            const QString of = l.w->property(kv::ui::DimensionOfProperty).toString();
            if (of.isEmpty()) continue;
            const QWidget* drawing = nullptr;
            for (QWidget* d : m_form->findChildren<QWidget*>(of))
                if (d->isVisibleTo(m_form) && !d->size().isEmpty()) {
                    drawing = d;
                    break;
                }
            if (!drawing) continue;
            const QRect drawn = content(const_cast<QWidget*>(drawing)).translated(drawing->mapTo(m_form, QPoint(0, 0)));
            if (drawn.isEmpty()) continue;
            captions.push_back({&l, drawing, drawn,
                                l.w->property(kv::ui::DimensionAlongProperty).toString() == QLatin1String("height")});
        }
        auto span = [](int a, int b) { return QStringLiteral("%1–%2").arg(a).arg(b); };
        for (const Caption& c : captions) {
            const QRect t = c.leaf->r;
            const QString name = controlPath(m_form, c.drawing);
            if (c.height) {
                // Level with the middle half of the drawing's height: at its top or its foot
                // it stands on the line of what lies over or under the drawing, and reads as
                // a length.
                const int mid = t.center().y(), quarter = c.drawn.height() / 4;
                if (mid < c.drawn.top() + quarter || mid > c.drawn.bottom() - quarter) {
                    add(c.leaf->w, Kind::DimensionAway,
                        QStringLiteral("a height at y %1, not level with the middle of %2 (y %3): it reads as a length")
                            .arg(span(t.top(), t.bottom()), name, span(c.drawn.top(), c.drawn.bottom())));
                    continue;
                }
                for (const Caption& o : captions)
                    if (!o.height && o.drawing == c.drawing && o.leaf->r.top() <= t.bottom() && t.top() <= o.leaf->r.bottom())
                        add(c.leaf->w, Kind::DimensionAway,
                            QStringLiteral("a height on the line of the length %1 (y %2)")
                                .arg(controlPath(m_form, o.leaf->w), span(o.leaf->r.top(), o.leaf->r.bottom())));
            } else {
                const int mid = t.center().x();
                const bool level = t.top() <= c.drawn.bottom() && c.drawn.top() <= t.bottom() && t.bottom() > c.drawn.top() + 2
                                && t.top() < c.drawn.bottom() - 2;
                if (mid < c.drawn.left() || mid > c.drawn.right() || level)
                    add(c.leaf->w, Kind::DimensionAway,
                        QStringLiteral("a length at x %1, y %2, not under or over %3 (x %4, y %5)")
                            .arg(span(t.left(), t.right()), span(t.top(), t.bottom()), name, span(c.drawn.left(), c.drawn.right()),
                                 span(c.drawn.top(), c.drawn.bottom())));
            }
        }
    }

    // The area inside a group box's frame line, found where the group draws the line (empty
    // when it draws none): a control there is seen whole, one across the line is cut by it.
    QRect frameInside(QGroupBox* g) { return frame(g).inner; }
    struct FrameLine;
    const FrameLine& frame(QGroupBox* g) {
        auto it = m_frames.find(g);
        if (it == m_frames.end()) it = m_frames.insert(g, frameOf(g));
        return *it;
    }

    // Where a group draws its frame line: the line's outer edge and the area inside it (both
    // empty when it draws none), in the group's coordinates.
    struct FrameLine {
        QRect outer, inner;
    };
    static FrameLine frameOf(QGroupBox* g) {
        if (g->width() < 8 || g->height() < 8) return {};
        QImage img(g->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        if (qobject_cast<kv::ui::RadioGroup*>(g)) {
            g->render(&img, QPoint(), QRegion(), QWidget::RenderFlags()); // its own painting, no items
        } else {
            QPainter p(&img);
            QStyleOptionGroupBox opt;
            groupOption(g, opt);
            opt.subControls = QStyle::SC_GroupBoxFrame;
            g->style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, g);
        }
        // Along the right of the top and bottom lines (clear of a caption at the left and of
        // rounded corners) and across the middle of the height; the group's centre is background.
        const QRgb ground = img.pixel(g->width() / 2, g->height() / 2);
        auto ink = [&](int x, int y) { return img.pixel(x, y) != ground; };
        const int x0 = std::max(g->width() / 2, g->width() - 10), y0 = g->height() / 2;
        int top = 0, bottom = g->height() - 1, left = 0, right = g->width() - 1;
        while (top < g->height() && !ink(x0, top)) ++top;
        if (top == g->height()) return {};
        const int outerTop = top;
        while (top < g->height() && ink(x0, top)) ++top;
        while (bottom > top && !ink(x0, bottom)) --bottom;
        const int outerBottom = bottom;
        while (bottom > top && ink(x0, bottom)) --bottom;
        while (left < g->width() && !ink(left, y0)) ++left;
        if (left == g->width()) return {};
        const int outerLeft = left;
        while (left < g->width() && ink(left, y0)) ++left;
        while (right > left && !ink(right, y0)) --right;
        const int outerRight = right;
        while (right > left && ink(right, y0)) --right;
        return {QRect(QPoint(outerLeft, outerTop), QPoint(outerRight, outerBottom)), QRect(QPoint(left, top), QPoint(right, bottom))};
    }

    // A button or picture laid across another group's frame line (not one of the group's own
    // controls, which are looked at against its frame where they stand): the line runs through it.
    void acrossFrames() {
        for (const Group& g : m_groups) {
            for (const Leaf& l : m_leaves) {
                if (!l.label.isEmpty() || l.w == g.box || g.box->isAncestorOf(l.w) || l.w->isAncestorOf(g.box)) continue;
                const auto* label = qobject_cast<const QLabel*>(l.w);
                const bool picture = label && !label->pixmap().isNull();
                if (!picture && !qobject_cast<const QAbstractButton*>(l.w)) continue;
                const QRect x = l.r.intersected(g.outer);
                if (x.isEmpty() || g.inner.contains(l.r)) continue;
                if (stackedOnPurpose(l.w, g.box)) continue;
                // Over the group's caption too: listed once, as over the caption.
                bool overCaption = false;
                for (const Leaf& c : m_leaves)
                    if (c.w == g.box && !c.label.isEmpty() && c.r.intersects(l.r)) overCaption = true;
                if (overCaption) continue;
                add(l.w, Kind::Overlap, QStringLiteral("across the frame line of %1 (%2 x %3 at %4,%5)")
                                            .arg(controlPath(m_form, g.box)).arg(x.width()).arg(x.height()).arg(x.x()).arg(x.y()));
            }
        }
    }

    static void groupOption(QGroupBox* g, QStyleOptionGroupBox& opt) {
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = Qt::Alignment(g->alignment());
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    }

    void texts(QWidget* c) {
        const QFontMetrics fm(c->font());
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (!l->pixmap().isNull() || l->text().isEmpty()) return;
            QRect cr = l->contentsRect();
            const int m = l->margin();
            cr.adjust(m, m, -m, -m);
            const QString t = l->text();
            const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
            // A label whose text can be selected (a message's) lays it out as a document does.
            const bool document = rich || l->textInteractionFlags() != Qt::NoTextInteraction;
            QSize need;
            if (document) {
                QTextDocument doc;
                doc.setDefaultFont(l->font());
                doc.setDocumentMargin(0);
                if (rich) doc.setHtml(t);
                else doc.setPlainText(t);
                if (l->wordWrap()) doc.setTextWidth(cr.width());
                need = QSize(int(std::ceil(l->wordWrap() ? doc.idealWidth() : doc.size().width())), int(std::ceil(doc.size().height())));
            } else if (l->wordWrap()) {
                const QRect br = fm.boundingRect(QRect(0, 0, cr.width(), 100000), int(l->alignment()) | Qt::TextWordWrap, t);
                need = br.size();
            } else {
                need = QSize(textWidth(fm, t), textHeight(fm, t));
            }
            if (turned(l)) need.transpose();
            if (need.width() > cr.width() || need.height() > cr.height())
                add(c, Kind::TextCut, quoted(t) + u' ' + sizeText(need, cr.size()));
            return;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            const QString t = plainCaption(b->text());
            const bool icon = !b->icon().isNull();
            if (t.isEmpty() && !icon && !qobject_cast<QCheckBox*>(c) && !qobject_cast<QRadioButton*>(c)) {
                add(c, Kind::TextCut, QStringLiteral("a button without caption or glyph"));
                return;
            }
            if (t.isEmpty()) return;
            QSize need(textWidth(fm, t), textHeight(fm, t));
            QSize have = b->size();
            QStyle* st = b->style();
            if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
                const bool radio = qobject_cast<QRadioButton*>(c) != nullptr;
                const int ind = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
                const int sp = st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
                need.rwidth() += ind + sp + (icon ? b->iconSize().width() + 4 : 0);
                // The round or square indicator is cut by a control lower than itself.
                need.rheight() = std::max(need.height(), st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, b));
            } else if (auto* tb = qobject_cast<QToolButton*>(c)) {
                const int fw = st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
                have -= QSize(2 * fw, 2 * fw);
                if (icon && tb->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) need.rwidth() += tb->iconSize().width() + 4;
                if (icon && tb->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) need.rheight() += tb->iconSize().height();
                if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
            } else {
                const int fw = st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
                have -= QSize(2 * fw, 2 * fw);
                if (icon) need.rwidth() += b->iconSize().width() + 4;
            }
            if (need.width() > have.width() || need.height() > have.height())
                add(c, Kind::TextCut, quoted(t) + u' ' + sizeText(need, have));
            return;
        }
        if (auto* rg = qobject_cast<kv::ui::RadioGroup*>(c)) {
            const QRect cr = rg->captionRect();
            if (!cr.isEmpty() && cr.right() > rg->rect().right())
                add(c, Kind::TextCut, QStringLiteral("caption %1 %2").arg(quoted(plainCaption(rg->title())),
                                                                         sizeText(QSize(cr.right() + 1, cr.height()), rg->size())));
            return;
        }
        if (auto* g = qobject_cast<QGroupBox*>(c)) {
            if (g->title().isEmpty()) return;
            QStyleOptionGroupBox opt;
            groupOption(g, opt);
            const QRect lr = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            if (lr.left() < 0 || lr.right() > g->rect().right() || lr.bottom() > g->rect().bottom())
                add(c, Kind::TextCut, QStringLiteral("caption %1 %2").arg(quoted(plainCaption(g->title())),
                                                                         sizeText(lr.size(), QSize(g->width() - lr.left(), g->height() - lr.top()))));
            return;
        }
        if (auto* v = qobject_cast<QTableView*>(c)) {
            for (QHeaderView* h : {v->horizontalHeader(), v->verticalHeader()}) {
                if (!h || !h->isVisible() || !v->model()) continue;
                const QFontMetrics hm(h->font());
                const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
                for (int i = 0; i < h->count(); ++i) {
                    if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
                    const QString t = v->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
                    if (t.isEmpty()) continue;
                    const QSize need(textWidth(hm, t) + margin, textHeight(hm, t));
                    const QSize have = h->orientation() == Qt::Horizontal ? QSize(h->sectionSize(i), h->height())
                                                                           : QSize(h->width(), h->sectionSize(i));
                    if (need.width() > have.width() || need.height() > have.height())
                        add(c, Kind::TextCut, QStringLiteral("header %1 %2 %3").arg(QString::number(i), quoted(t), sizeText(need, have)));
                }
            }
        }
    }

    void grid(QWidget* c) {
        auto* v = qobject_cast<QTableView*>(c);
        if (!v || !v->model()) return;
        const int rows = v->model()->rowCount(v->rootIndex());
        const int cols = v->model()->columnCount(v->rootIndex());
        // The last row that shows something (rows that are never filled may lie out of sight).
        auto filled = [v, cols](int r) {
            for (int c = 0; c < cols; ++c)
                if (!v->model()->index(r, c, v->rootIndex()).data(Qt::DisplayRole).toString().isEmpty()) return true;
            return false;
        };
        if (rows > 0 && !v->verticalScrollBar()->isVisible()) {
            int last = rows - 1;
            while (last >= 0 && (v->isRowHidden(last) || v->rowHeight(last) == 0 || !filled(last))) --last;
            if (last >= 0) {
                const int bottom = v->rowViewportPosition(last) + v->rowHeight(last);
                if (v->rowViewportPosition(last) < 0 || bottom > v->viewport()->height())
                    add(c, Kind::LastRowHidden, QStringLiteral("row %1 of %2 ends at %3, the grid shows %4").arg(last + 1).arg(rows).arg(bottom).arg(v->viewport()->height()));
            }
        }
        if (cols > 0 && !v->horizontalScrollBar()->isVisible()) {
            int last = cols - 1;
            while (last >= 0 && (v->isColumnHidden(last) || v->columnWidth(last) == 0)) --last;
            if (last >= 0) {
                const int right = v->columnViewportPosition(last) + v->columnWidth(last);
                if (v->columnViewportPosition(last) < 0 || right > v->viewport()->width())
                    add(c, Kind::LastRowHidden, QStringLiteral("column %1 of %2 ends at %3, the grid shows %4").arg(last + 1).arg(cols).arg(right).arg(v->viewport()->width()));
            }
        }
        // Rows lower than the grid's font cut every text in them.
        const QFontMetrics fm(v->font());
        for (int r = 0; r < rows; ++r) {
            if (v->isRowHidden(r) || v->rowHeight(r) == 0) continue;
            if (v->rowHeight(r) < fm.height()) {
                add(c, Kind::TextCut, QStringLiteral("rows %1 high for a font %2 high").arg(v->rowHeight(r)).arg(fm.height()));
                break;
            }
        }
    }

    // A disabled choice or button shows it cannot be chosen: its caption is not drawn in the
    // colour of an enabled one's (its letters are greyed, not only its indicator).
    void disabledLook(QWidget* c) {
        auto* b = qobject_cast<QAbstractButton*>(c);
        if (!b || b->isEnabled() || b->size().isEmpty()) return;
        const bool item = qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c);
        if (item && plainCaption(b->text()).trimmed().isEmpty()) {
            // A choice whose caption is a label of its own beside it: the label is greyed too.
            if (QLabel* l = captionBeside(b); l && drawnLike(l, l->rect(), l->palette().color(QPalette::Active, QPalette::WindowText)))
                add(l, Kind::DrawnEnabled, QStringLiteral("%1, the caption of the disabled %2, drawn in the enabled colour %3")
                                               .arg(quoted(plainCaption(l->text())), controlPath(m_form, b),
                                                    l->palette().color(QPalette::Active, QPalette::WindowText).name()));
            return;
        }
        if (plainCaption(b->text()).trimmed().isEmpty()) return;
        const QColor enabled = b->palette().color(QPalette::Active, item ? QPalette::WindowText : QPalette::ButtonText);
        QRect caption = b->rect();
        if (item) {
            // The letters only, right of the indicator.
            const bool radio = qobject_cast<QRadioButton*>(c) != nullptr;
            QStyle* st = b->style();
            const int from = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b)
                           + st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
            caption.setLeft(from);
        }
        if (caption.isEmpty()) return;
        if (drawnLike(b, caption, enabled))
            add(c, Kind::DrawnEnabled, QStringLiteral("%1 disabled, its caption drawn in the enabled colour %2")
                                           .arg(quoted(plainCaption(b->text())), enabled.name()));
    }

    // Whether the part `r` of `w` is drawn with letters in `colour` (their full strokes are
    // drawn in the text colour itself).
    static bool drawnLike(QWidget* w, QRect r, const QColor& colour) {
        if (r.isEmpty()) return false;
        const QImage img = w->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
        int like = 0;
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (std::abs(qRed(line[x]) - colour.red()) <= 12 && std::abs(qGreen(line[x]) - colour.green()) <= 12
                    && std::abs(qBlue(line[x]) - colour.blue()) <= 12)
                    ++like;
        }
        return like >= 4;
    }

    // The label that stands as a caption-less choice's caption: a shown text label of the same
    // parent that starts just right of the choice's indicator, on its row.
    static QLabel* captionBeside(QAbstractButton* b) {
        QWidget* parent = b->parentWidget();
        if (!parent) return nullptr;
        const QRect br = b->geometry();
        QLabel* best = nullptr;
        int nearest = 13;
        for (QObject* o : parent->children()) {
            auto* l = qobject_cast<QLabel*>(o);
            if (!l || !l->isVisible() || !l->pixmap().isNull() || plainCaption(l->text()).trimmed().isEmpty()) continue;
            const QRect lr = l->geometry();
            const int gap = lr.left() - br.right() - 1;
            const int common = std::min(lr.bottom(), br.bottom()) - std::max(lr.top(), br.top()) + 1;
            if (gap < -2 || gap >= nearest || common * 2 < std::min(lr.height(), br.height())) continue;
            nearest = gap;
            best = l;
        }
        return best;
    }

    // Each cell of a grid or list as the grid paints it: every text it draws lies inside the
    // cell (and inside the clip it draws with) and is not shortened with an ellipsis, unless
    // the grid shows the whole text in a hint when the pointer is over the cell.
    void cells(QWidget* c) {
        auto* v = qobject_cast<QAbstractItemView*>(c);
        if (!v || !v->model() || !v->isVisible()) return;
        QAbstractItemModel* m = v->model();
        const QModelIndex root = v->rootIndex();
        const int rows = m->rowCount(root), cols = std::max(1, m->columnCount(root));
        auto* table = qobject_cast<QTableView*>(v);
        // A grid with a scroll bar: the rows in view and those a few scrolls away; else all.
        int first = 0, last = rows - 1;
        if (v->verticalScrollBar()->isVisible()) {
            const QModelIndex top = v->indexAt(QPoint(1, 1));
            first = top.isValid() ? top.row() : 0;
            last = std::min(rows - 1, first + 200);
        }
        int reported = 0;
        for (int r = first; r <= last && reported < 8; ++r) {
            if (table && (table->isRowHidden(r) || table->rowHeight(r) == 0)) continue;
            for (int col = 0; col < cols && reported < 8; ++col) {
                if (table && (table->isColumnHidden(col) || table->columnWidth(col) == 0)) continue;
                const QModelIndex index = m->index(r, col, root);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty()) continue;
                const QRect cell = v->visualRect(index);
                if (cell.isEmpty()) continue;
                int extra = 0;
                const QString cut = cellCut(v, index, cell, &extra);
                // A cell the user edits opens its whole text in the cell's editor.
                const bool edited = (m->flags(index) & Qt::ItemIsEditable) && v->editTriggers() != QAbstractItemView::NoEditTriggers;
                if (cut.isEmpty() || edited) continue;
                // The hint stands in for the cell only where the form leaves the column no room
                // to grow by what the text lacks.
                const int room = growRoom(v);
                if (extra <= room) {
                    add(c, Kind::TextCut, QStringLiteral("cell %1,%2 %3 %4; its column could grow by %5 (it lacks %6)")
                                              .arg(QString::number(r), QString::number(col), quoted(text), cut,
                                                   room == INT_MAX ? QStringLiteral("any width, the grid scrolls") : QString::number(room))
                                              .arg(extra));
                    ++reported;
                    continue;
                }
                if (hintShows(v, index, cell, text)) {
                    if (m_hinted)
                        *m_hinted << QStringLiteral("%1 | %2 | cell %3,%4 %5 %6, whole in the grid's hint")
                                         .arg(formName(m_form), controlPath(m_form, c), QString::number(r), QString::number(col), quoted(text), cut);
                    continue;
                }
                add(c, Kind::TextCut, QStringLiteral("cell %1,%2 %3 %4").arg(QString::number(r), QString::number(col), quoted(text), cut));
                ++reported;
            }
        }
    }

    // How much wider a column of the view could be without hiding anything: what its viewport
    // leaves beside the columns, and the room right of the view up to the next control beside
    // it or its parent's edge (INT_MAX: the view scrolls sideways, a column takes any width).
    int growRoom(QAbstractItemView* v) const {
        if (v->horizontalScrollBar()->isVisible()) return INT_MAX;
        int spare = 0;
        if (auto* t = qobject_cast<QTableView*>(v)) {
            int used = 0;
            for (int c = 0; c < t->model()->columnCount(t->rootIndex()); ++c)
                if (!t->isColumnHidden(c)) used += t->columnWidth(c);
            spare = std::max(0, v->viewport()->width() - used);
        }
        QWidget* parent = v->parentWidget();
        if (!parent) return spare;
        const QRect g = v->geometry();
        int right = parent->rect().right();
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == v || w->isWindow() || !w->isVisible() || w->size().isEmpty()) continue;
            const QRect wg = w->geometry();
            if (wg.left() > g.right() && wg.top() <= g.bottom() && wg.bottom() >= g.top()) right = std::min(right, wg.left() - 1);
        }
        return spare + std::max(0, right - g.right());
    }

    // Where the cell's painting cuts its text (empty when it shows it whole); `extra`: how much
    // wider the cell would have to be to show it.
    static QString cellCut(QAbstractItemView* v, const QModelIndex& index, const QRect& cell, int* extra) {
        QStyleOptionViewItem opt;
        struct Access : QAbstractItemView {
            using QAbstractItemView::initViewItemOption;
        };
        (v->*(&Access::initViewItemOption))(&opt);
        opt.rect = cell;
        opt.state |= v->isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
        auto paintIn = [&](const QRect& r, QSize deviceSize) {
            TextRecorder device(deviceSize, v->viewport()->logicalDpiX(), v->viewport()->logicalDpiY());
            QStyleOptionViewItem o(opt);
            o.rect = r;
            {
                QPainter p(&device);
                p.setFont(v->font());
                v->itemDelegateForIndex(index)->paint(&p, o, index);
            }
            return device.engine.items;
        };
        const QVector<TextRecorder::Item> items = paintIn(cell, v->viewport()->size());
        // The cell as the grid paints it where the column has all the room the text wants: a text
        // drawn in the cell at less than four fifths of that size is shrunk past reading at a glance.
        const QRect roomy(cell.topLeft(), QSize(cell.width() + 4000, cell.height()));
        const QVector<TextRecorder::Item> wide = paintIn(roomy, QSize(roomy.right() + 1, std::max(v->viewport()->height(), roomy.bottom() + 1)));
        for (int i = 0; i < items.size() && i < wide.size(); ++i)
            if (wide[i].size > 0 && items[i].size < 0.8 * wide[i].size - 1e-6) {
                // What the cell lacks to hold the text at its size, with the margin the grid leaves.
                const double margin = std::max(0.0, std::min(wide[i].box.left() - roomy.left(), roomy.right() - wide[i].box.right()));
                *extra = std::max(1, int(std::ceil(wide[i].box.width() + 2 * margin - cell.width())));
                return QStringLiteral("drawn at %1 % of its size (%2 px of %3) in %4 x %5")
                    .arg(int(std::floor(100 * items[i].size / wide[i].size)))
                    .arg(items[i].size, 0, 'f', 1)
                    .arg(wide[i].size, 0, 'f', 1)
                    .arg(cell.width())
                    .arg(cell.height());
            }
        const QString whole = index.data(Qt::DisplayRole).toString();
        for (const TextRecorder::Item& t : items) {
            const QRectF shown = t.clip.isNull() ? QRectF(cell) : QRectF(cell).intersected(t.clip);
            if (t.box.left() < shown.left() - 0.5 || t.box.right() > shown.right() + 0.5) {
                *extra = int(std::ceil(std::max(shown.left() - t.box.left(), 0.0) + std::max(t.box.right() - shown.right(), 0.0)));
                return QStringLiteral("drawn %1 wide in %2 x %3").arg(std::ceil(t.box.width())).arg(cell.width()).arg(cell.height());
            }
            if (t.text.contains(QChar(0x2026)) && !whole.contains(QChar(0x2026))) {
                // What the whole text lacks beside the shortened one.
                QFont f = v->font();
                if (const QVariant fv = index.data(Qt::FontRole); fv.canConvert<QFont>()) f = fv.value<QFont>();
                const QFontMetrics fm(f);
                *extra = std::max(1, int(std::ceil(fm.horizontalAdvance(whole) + 2 * (t.box.left() - shown.left()) - shown.width())));
                return QStringLiteral("shortened to \"%1\" in %2 x %3").arg(t.text, QString::number(cell.width()), QString::number(cell.height()));
            }
            if (t.baseline < shown.top() || t.baseline > shown.bottom() + 1) {
                *extra = INT_MAX; // a row too low: no width shows it
                return QStringLiteral("its line at %1 outside the cell's %2 high").arg(t.baseline - cell.top()).arg(cell.height());
            }
        }
        return {};
    }

    // The pointer over the cell shows the whole text in a hint.
    static bool hintShows(QAbstractItemView* v, const QModelIndex& index, const QRect& cell, const QString& text) {
        if (index.data(Qt::ToolTipRole).toString().contains(text.trimmed())) return true;
        if (!v->viewport()->rect().contains(cell.center())) return false;
        QMouseEvent move(QEvent::MouseMove, QPointF(cell.center()), v->viewport()->mapToGlobal(QPointF(cell.center())), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &move);
        // The hint as the pointer resting there brings it up.
        const QPoint at = cell.center();
        QHelpEvent rest(QEvent::ToolTip, at, v->viewport()->mapToGlobal(at));
        QApplication::sendEvent(v->viewport(), &rest);
        const bool shows = QToolTip::isVisible() && QToolTip::text().contains(text.trimmed());
        QToolTip::hideText();
        return shows;
    }

    void picture(QWidget* c) {
        const QVariant missing = c->property(kv::ui::MissingPictureProperty);
        if (missing.isValid() && !missing.toString().isEmpty())
            add(c, Kind::PictureMissing, QStringLiteral("no file for %1").arg(missing.toString()));
    }

    // A chart shown in a picture: drawn again, its curves, marks and labels inside its frame.
    void chart(QWidget* c) {
        auto* l = qobject_cast<QLabel*>(c);
        if (!l || l->pixmap().isNull()) return;
        const kv::ui::Drawing draw = kv::ui::keptDrawing(l);
        if (!draw) return;
        for (const ChartFault& f : chartFaults(draw, l->pixmap().size()))
            add(c, f.overText ? Kind::Overlap : Kind::Outside, QStringLiteral("chart: ") + f.detail);
    }

    void face(QWidget* c) {
        const bool text = (qobject_cast<QLabel*>(c) && !static_cast<QLabel*>(c)->text().isEmpty())
                       || qobject_cast<QAbstractButton*>(c) || qobject_cast<QGroupBox*>(c) || qobject_cast<QLineEdit*>(c)
                       || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractItemView*>(c) || qobject_cast<QTextEdit*>(c);
        if (!text) return;
        const QString asked = c->font().family();
        const QString drawn = QFontInfo(c->font()).family();
        for (const FaceStandIn& f : formFaces()) {
            if (asked.compare(f.asked, Qt::CaseInsensitive) == 0) {
                if (drawn != f.drawn) add(c, Kind::Face, QStringLiteral("asks for %1, drawn in %2 instead of %3").arg(asked, drawn, f.drawn));
                return;
            }
        }
        add(c, Kind::Face, QStringLiteral("drawn in %1 (asks for \"%2\"), not one of the forms' faces").arg(drawn, asked));
    }

    QWidget* m_form;
    const std::vector<Overlay>& m_overlays;
    QStringList* m_hinted;
    QList<Violation> m_out;
    std::vector<Leaf> m_leaves;
    struct Group {
        QGroupBox* box;
        QRect outer, inner; // the frame line's outer edge and what lies inside it, in form coordinates
    };
    std::vector<Group> m_groups;
    QHash<const QGroupBox*, FrameLine> m_frames;
};

} // namespace

QString formName(const QWidget* form) {
    const QString n = form->objectName();
    const QString t = typeName(form);
    return n.isEmpty() || n == t ? t : t + u' ' + n;
}

QString controlPath(const QWidget* form, const QWidget* w) {
    QStringList parts;
    for (const QWidget* x = w; x && x != form; x = x->parentWidget()) {
        if (internal(x)) continue;
        QString n = x->objectName();
        if (n.isEmpty()) {
            // Unnamed: its class and its place among its parent's children of that class.
            int index = 0;
            if (const QWidget* p = x->parentWidget())
                for (QObject* o : p->children()) {
                    if (o == x) break;
                    if (auto* s = qobject_cast<QWidget*>(o); s && typeName(s) == typeName(x) && s->objectName().isEmpty()) ++index;
                }
            n = QStringLiteral("%1#%2").arg(typeName(x)).arg(index);
        }
        parts.prepend(n);
    }
    return parts.join(u'/');
}

Overlay stacked(const QString& behaviour, const QString& form, const QString& under, const QString& over) {
    const QRegularExpression f(QStringLiteral("^(?:") + form + QStringLiteral(")$"));
    const QRegularExpression u(QStringLiteral("^(?:") + under + QStringLiteral(")$"));
    const QRegularExpression o(QStringLiteral("^(?:") + over + QStringLiteral(")$"));
    return {behaviour, [f, u, o](const QWidget* a, const QWidget* b) {
                const QWidget* w = a->window();
                return f.match(formName(w)).hasMatch() && u.match(controlPath(w, a)).hasMatch()
                    && o.match(controlPath(w, b)).hasMatch();
            }};
}

Overlay stackedOnBlank(const QString& behaviour, const QString& form, const QString& under, const QString& over) {
    const Overlay s = stacked(behaviour, form, under, over);
    return {behaviour, [m = s.matches](const QWidget* a, const QWidget* b) {
                if (!m(a, b)) return false;
                // The part of the picture under the control, as the picture alone paints it.
                const QWidget* w = a->window();
                const QRect pa(a->mapTo(w, QPoint(0, 0)), a->size());
                const QRect pb(b->mapTo(w, QPoint(0, 0)), b->size());
                const QRect under = pa.intersected(pb).translated(-pa.topLeft());
                if (under.isEmpty()) return true;
                const QImage img = const_cast<QWidget*>(a)->grab(under).toImage().convertToFormat(QImage::Format_RGB32);
                // Blank: every pixel as light as paper (a drawing's photographed paper is not
                // pure white), none of the drawing's lines or fills.
                for (int y = 0; y < img.height(); ++y) {
                    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                    for (int x = 0; x < img.width(); ++x)
                        if (qRed(line[x]) < 225 || qGreen(line[x]) < 225 || qBlue(line[x]) < 225) return false;
                }
                return true;
            }};
}

QList<Violation> languageFindings(QWidget* form, const ForeignRule& foreign, const std::vector<FixedText>& fixed) {
    QList<Violation> out;
    const QString fname = formName(form);
    std::vector<std::pair<QRegularExpression, QString>> laidDown;
    for (const FixedText& f : fixed) {
        QStringList parts = f.text.simplified().split(QStringLiteral("…"));
        for (QString& p : parts) p = QRegularExpression::escape(p);
        const QString pattern = parts.join(QStringLiteral(".*"));
        laidDown.emplace_back(QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")), f.where);
    }
    QSet<QString> seen;
    auto judge = [&](const QWidget* w, const QString& what, const QString& raw) {
        const QString text = plainCaption(raw).simplified();
        if (text.isEmpty()) return;
        const QString path = w == form ? QString() : controlPath(form, w);
        const QString control = path.isEmpty() ? what : path + (what.isEmpty() ? QString() : u' ' + what);
        if (seen.contains(control + u'|' + text)) return;
        seen.insert(control + u'|' + text);
        for (const auto& [re, where] : laidDown)
            if (control.startsWith(where) && re.match(text).hasMatch()) return;
        if (const QString why = foreign(text); !why.isEmpty())
            out.push_back({fname, control, Kind::Language, QStringLiteral("%1: %2").arg(quoted(text), why)});
    };
    judge(form, QStringLiteral("caption"), form->windowTitle());
    judge(form, QStringLiteral("hint"), form->toolTip());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // What a page or panel in front hides, the user does not read.
        if (w->window() != form || !w->isVisible() || w->size().isEmpty() || w->visibleRegion().isEmpty()) continue;
        // Qt's own parts of a control are passed over, but a tab widget's tabs, a button box's
        // buttons and a message's texts: they show the program's texts.
        const bool own = !internal(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QDialogButtonBox*>(w->parentWidget())
                      || qobject_cast<QMessageBox*>(form);
        if (!own) continue;
        judge(w, QStringLiteral("hint"), w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->pixmap().isNull()) {
                const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
                QString t = l->text();
                if (rich) {
                    QTextDocument doc;
                    doc.setHtml(t);
                    t = doc.toPlainText();
                }
                judge(w, QString(), t);
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            judge(w, QString(), b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            judge(w, QStringLiteral("caption"), g->title());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) judge(w, QStringLiteral("tab %1").arg(i), t->tabText(i));
        } else if (auto* v = qobject_cast<QTableView*>(w); v && v->model()) {
            for (QHeaderView* h : {v->horizontalHeader(), v->verticalHeader()}) {
                if (!h || !h->isVisible()) continue;
                for (int i = 0; i < h->count(); ++i)
                    if (!h->isSectionHidden(i) && h->sectionSize(i) > 0)
                        judge(w, QStringLiteral("heading %1").arg(i), v->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString());
            }
        }
    }
    return out;
}

QList<Violation> checkForm(QWidget* form, const std::vector<Overlay>& overlays, QStringList* hinted) {
    Checker c(form, overlays, hinted);
    return c.run();
}

} // namespace kvlayout
