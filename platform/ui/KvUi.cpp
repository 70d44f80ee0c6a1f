/*
 * Gives the forms their shared look, message boxes, picture loading and small controls on top of
 * Qt Widgets. Both messageDlg overloads take the same path: translate the text, set icon and
 * title, let the registered styler change the box, insert line breaks, centre it and hand it to
 * runDialog. The hooks and the title they read are function-local statics shared by the whole
 * process, so they must be set before the first message that needs them. Pictures pass from
 * resolvePicture through loadPicture to a label that ends up either filled or marked as missing.
 * RadioGroup and DBLookupCombo report choices through optional callbacks, after their own state is
 * up to date.
 */
#include "KvUi.h"
#include "KvMessageText.h"

#include <KvDb.h>

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <QSvgRenderer>
#include <QFile>
#include <KvPictureTexts.h>
#include <QVBoxLayout>
#include <stdexcept>

namespace kv::ui {

namespace {
// This hook and the two below are built on first use, so a setter called during static
// initialisation still finds a constructed object. An empty function means that no hook is set,
// and callers test for it before calling.
std::function<void(MsgDlgType, QMessageBox&)>& styler() {
    static std::function<void(MsgDlgType, QMessageBox&)> s;
    return s;
}
std::function<int(QMessageBox&)>& runner() {
    static std::function<int(QMessageBox&)> r;
    return r;
}
std::function<QString(const QString&)>& translator() {
    static std::function<QString(const QString&)> t;
    return t;
}
} // namespace

void registerFonts() {
    static bool done = false;
    if (done) return;
    // Set before the fonts are looked for: a font file absent at the first call is not tried again
    // later.
    done = true;
    for (const char* f : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf",
                          "/usr/share/wine/fonts/small_fonts.ttf"})
        if (QFileInfo::exists(QString::fromLatin1(f))) QFontDatabase::addApplicationFont(QString::fromLatin1(f));
}

QFont tahoma(int pixels, bool bold) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void drawTextFitted(QPainter* p, const QRect& r, int flags, const QString& text) {
    const QFont base = p->font();
    QFont f = base;
    // pixelSize() is -1 for a font sized in points; the loop then works on the point size, in
    // half-point steps.
    const bool pixels = f.pixelSize() > 0;
    double size = pixels ? f.pixelSize() : f.pointSizeF();
    // no smaller than four fifths of its size: a text shrunk further is no longer read at a
    // glance, and is cut at the cell's edge instead (the grid's hint shows it whole)
    const double least = size * 0.8;
    const double step = pixels ? 1 : 0.5;
    // An 11 pixel font has a least size of 8.8: 10 and 9 are tried, and the loop stops at 9
    // because 8 would fall below the limit.
    while (QFontMetricsF(f).horizontalAdvance(text) > r.width() && size - step >= least) {
        size -= step;
        if (pixels) f.setPixelSize(int(size));
        else f.setPointSizeF(size);
    }
    p->setFont(f);
    p->drawText(r, flags, text);
    p->setFont(base);
}

namespace {
// Paints a cell in two passes: the style draws background, selection and icon with the text taken
// out, then the text is drawn on its own so that its size can be fitted to the column.
class FittedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // Kept before the option's text is cleared; otherwise the style would draw it at full size
        // under the fitted one.
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* st = w ? w->style() : QApplication::style();
        st->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        const QRect r = st->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        p->save();
        p->setFont(opt.font);
        const bool selected = opt.state & QStyle::State_Selected;
        // An enabled cell uses the Normal colours even in an inactive window, so its text does not
        // change colour when the focus leaves.
        p->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                    selected ? QPalette::HighlightedText : QPalette::Text));
        // Two pixels stay free on each side: a text rectangle 60 wide leaves 56 for the text.
        drawTextFitted(p, r.adjusted(2, 0, -2, 0), int(opt.displayAlignment), text);
        p->restore();
    }
};
} // namespace

void fitColumnTexts(QAbstractItemView* grid, int column) {
    // The view does not take ownership of a column delegate, so the grid is made its parent and
    // deletes it.
    grid->setItemDelegateForColumn(column, new FittedTextDelegate(grid));
}

QFont smallFonts(int pixels) {
    QFont f(QStringLiteral("Small Fonts"));
    f.setPixelSize(pixels);
    return f;
}

void setTextColour(QPalette& p, QPalette::ColorRole role, const QColor& colour) {
    // Active and Inactive get the same colour, so the text stays as it is when the window loses
    // the focus.
    p.setColor(QPalette::Active, role, colour);
    p.setColor(QPalette::Inactive, role, colour);
    p.setColor(QPalette::Disabled, role, FormDisabledText);
}

void styleForm(QWidget* form, bool bold) {
    // Starting from the form's present palette keeps the roles that are not set here.
    QPalette p = form->palette();
    p.setColor(QPalette::Window, FormBackground);
    setTextColour(p, QPalette::WindowText, FormText);
    setTextColour(p, QPalette::ButtonText, FormText);
    p.setColor(QPalette::Disabled, QPalette::Text, FormDisabledText);
    form->setPalette(p);
    // A child widget does not paint its Window colour unless this is on.
    form->setAutoFillBackground(true);
    form->setFont(tahoma(11, bold));
}

void setDialogStyler(std::function<void(MsgDlgType, QMessageBox&)> s) { styler() = std::move(s); }
void setDialogRunner(std::function<int(QMessageBox&)> r) { runner() = std::move(r); }
void setMessageTranslator(std::function<QString(const QString&)> t) { translator() = std::move(t); }

int runDialog(QMessageBox& dlg) {
    // exec() on a message box returns the value of the standard button pressed, so a runner has to
    // answer in the same values.
    if (runner()) return runner()(dlg);
    return dlg.exec();
}

void centreOnOwner(QWidget* w, QWidget* owner) {
    // The size must be settled first, as the position below is worked out from width and height.
    w->adjustSize();
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    const QRect area = owner ? owner->frameGeometry() : avail;
    if (!area.isValid()) return;
    QPoint at = area.center() - QPoint(w->width() / 2, w->height() / 2);
    if (avail.isValid()) {
        // right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919 a window 400
        // wide may start at 1520 at most. For a window 2000 wide that limit would be -80; the
        // inner max raises it to the left edge, which keeps std::clamp's bounds in order and the
        // window's start on screen.
        at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - w->width())));
        at.setY(std::clamp(at.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - w->height())));
    }
    w->move(at);
}

namespace {
QString& programMessageTitle() {
    static QString t;
    return t;
}
} // namespace

void setMessageTitle(const QString& title) { programMessageTitle() = title; }

QString messageTitle() {
    if (!programMessageTitle().isEmpty()) return programMessageTitle();
    return QApplication::applicationDisplayName().isEmpty() ? QApplication::applicationName()
                                                            : QApplication::applicationDisplayName();
}

// Lets a long run without spaces, such as a file path, wrap: a zero-width space goes in wherever
// the run would grow past kLine. Rich text is returned untouched, because a character inserted
// there could land inside a tag.
QString breakableText(const QString& text, const QFont& font) {
    if (Qt::mightBeRichText(text)) return text;
    // Narrower than the narrowest box a message takes on a small screen.
    constexpr int kLine = 380;
    const QFontMetrics fm(font);
    QString out;
    out.reserve(text.size());
    QString run;
    auto flush = [&] {
        out += run;
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A zero-width space already in the text ends a run as a blank does, so a text that passes
        // through again gains no further breaks.
        if (c.isSpace() || c == QChar(0x200B)) {
            flush();
            out += c;
            continue;
        }
        // A character of two code units stays whole.
        if (!c.isLowSurrogate() && !run.isEmpty() && fm.horizontalAdvance(run + c) > kLine) {
            flush();
            out += QChar(0x200B);
        }
        run += c;
    }
    // The last run has no blank after it to flush it; without this call the end of the text would
    // be lost.
    flush();
    return out;
}

void setMessageText(QMessageBox& box, const QString& text) {
    // In the forms' face, as the forms it answers for.
    box.setFont(tahoma(11, false));
    // This is the object name Qt gives the message label. Its font can differ from the box's, and
    // the widths must be measured in the font that draws the text. It is looked up after setFont
    // so that it has the new font.
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    box.setText(breakableText(text, label ? label->font() : box.font()));
}

int messageDlg(QWidget* owner, const QString& text, const QString& details, MsgDlgType type) {
    QMessageBox dlg(owner);
    dlg.setText(translator() ? translator()(text) : text);
    if (!details.isEmpty()) dlg.setDetailedText(details);
    dlg.setStandardButtons(QMessageBox::Ok);
    if (type == MsgDlgType::Error) dlg.setIcon(QMessageBox::Critical);
    else if (type == MsgDlgType::Warning) dlg.setIcon(QMessageBox::Warning);
    dlg.setWindowTitle(messageTitle());
    if (styler()) styler()(type, dlg);
    // Read back from the box because the styler may have replaced the text. This call also sets
    // the font again, so a font the styler gave the box itself does not last. It comes before
    // centring because the line breaks change the box's size.
    setMessageText(dlg, dlg.text());
    centreOnOwner(&dlg, owner);
    return runDialog(dlg);
}

int messageDlg(QWidget* owner, const QString& text, MsgDlgType type, QMessageBox::StandardButtons buttons) {
    QMessageBox dlg(owner);
    dlg.setText(translator() ? translator()(text) : text);
    dlg.setStandardButtons(buttons);
    // The icon is set before the styler runs, so the styler can still replace it.
    switch (type) {
    case MsgDlgType::Warning: dlg.setIcon(QMessageBox::Warning); break;
    case MsgDlgType::Error: dlg.setIcon(QMessageBox::Critical); break;
    case MsgDlgType::Information: dlg.setIcon(QMessageBox::Information); break;
    case MsgDlgType::Confirmation: dlg.setIcon(QMessageBox::Question); break;
    case MsgDlgType::Custom: dlg.setIcon(QMessageBox::NoIcon); break;
    }
    dlg.setWindowTitle(messageTitle());
    if (styler()) styler()(type, dlg);
    setMessageText(dlg, dlg.text());
    centreOnOwner(&dlg, owner);
    return runDialog(dlg);
}

QString resolvePicture(const QString& path) {
    QFileInfo fi(path);
    const QString ext = fi.suffix().toLower();
    if (ext == QLatin1String("wmf") || ext == QLatin1String("bmp") || ext == QLatin1String("jpg") || ext.isEmpty()) {
        // Cuts the suffix and its dot: "logo.bmp" has 8 characters, less 3 and 1 leaves "logo".
        // Then logo.svg is tried before logo.png, and without either the name stays logo.bmp. A
        // .jpg name and one without an extension are served the same way.
        const QString stem = ext.isEmpty() ? path : path.left(path.size() - fi.suffix().size() - 1);
        for (const char* e : {".svg", ".png"}) {
            const QString cand = stem + QString::fromLatin1(e);
            if (QFileInfo::exists(cand)) return cand;
        }
    }
    return path;
}

QPixmap loadPicture(const QString& path, QSize size, Qt::AspectRatioMode mode) {
    const QString file = resolvePicture(path);
    // A folder of that name fails here as a missing file does. The messages carry the path the
    // caller gave, not the resolved one.
    if (!QFileInfo(file).isFile()) throw std::runtime_error(QStringLiteral("Cannot open file \"%1\"").arg(path).toStdString());
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // A picture whose words are text keys is shown with them in the program's language.
        QFile source(file);
        const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
        QSvgRenderer r;
        if (kv::hasPictureTexts(bytes)) r.load(kv::withPictureTexts(bytes));
        else r.load(file);
        if (!r.isValid()) throw std::runtime_error(QStringLiteral("Cannot open file \"%1\"").arg(path).toStdString());
        // With a default size of 200 x 100 and a wanted size of 100 x 100, keeping the proportions
        // gives 100 x 50, and ignoring them gives 100 x 100.
        QSize s = size.isValid() ? r.defaultSize().scaled(size, mode) : r.defaultSize();
        QPixmap pm(s);
        // A new pixmap has undefined content, which would show wherever the drawing leaves gaps.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        r.render(&p);
        return pm;
    }
    QPixmap pm(file);
    if (pm.isNull()) throw std::runtime_error(QStringLiteral("Cannot open file \"%1\"").arg(path).toStdString());
    return size.isValid() ? pm.scaled(size, mode, Qt::SmoothTransformation) : pm;
}

bool showPicture(QLabel* target, const QString& path, QSize size) {
    // A failed load ends here as a mark on the label and a false result, so callers need no
    // handler for the exceptions of loadPicture.
    try {
        setShownPicture(target, loadPicture(path, size));
        return true;
    } catch (const std::exception&) {
        markMissingPicture(target, path);
        return false;
    }
}

namespace {
std::function<QString(const QString&)>& missingCaption() {
    static std::function<QString(const QString&)> caption;
    return caption;
}
} // namespace

void setMissingPictureCaption(std::function<QString(const QString& file)> caption) { missingCaption() = std::move(caption); }

void setShownPicture(QLabel* target, const QPixmap& pixmap) {
    target->setPixmap(pixmap);
    // An invalid QVariant removes the dynamic property altogether, rather than leaving it there
    // empty.
    target->setProperty(MissingPictureProperty, QVariant());
}

void markMissingPicture(QLabel* target, const QString& path) {
    // Drops the earlier picture or text first, so that nothing outdated stays beside the mark.
    target->clear();
    target->setProperty(MissingPictureProperty, path);
    if (missingCaption() && !path.isEmpty()) {
        // Wrapping and centring are changed only where a caption is shown, and they stay set on
        // the label when a picture follows.
        target->setWordWrap(true);
        target->setAlignment(Qt::AlignCenter);
        target->setText(missingCaption()(path));
    }
}

namespace {
class OutOfSight : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Qt sends ShowToParent when a widget is shown explicitly, even while its parent is still
        // hidden, so the control is hidden again before the form appears. The cast holds because
        // outOfSight installs this filter on widgets only.
        if (e->type() == QEvent::ShowToParent) static_cast<QWidget*>(o)->setVisible(false);
        return false;
    }
};
} // namespace

void outOfSight(QWidget* w) {
    w->setVisible(false);
    // The widget is the filter's parent, so the filter lives exactly as long as it is needed.
    w->installEventFilter(new OutOfSight(w));
}

void outOfSightBeyond(QWidget* page, int clientWidth) {
    // Only direct children are looked at. Windows are left out because their x is a screen
    // position. With a client width of 800 the visible columns are 0 to 799, so a control at 800
    // is already outside.
    for (QObject* o : page->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->x() >= clientWidth) outOfSight(w);
}

void KeyFilter::install(QLineEdit* edit, const QString& accepted) { edit->installEventFilter(new KeyFilter(accepted, edit)); }

bool KeyFilter::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Editing keys, shortcuts (copy, paste) and the dialog's keys (Return, Escape) pass;
        // pasted text is not filtered.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || t.isEmpty()
            || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return QObject::eventFilter(o, e);
        // Return, Escape and Delete can carry control characters as their text; they are let
        // through here, before the accepted set is consulted.
        for (QChar c : t)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) return QObject::eventFilter(o, e);
        // One refused character drops the whole key press. The comparison is case-sensitive: a set
        // holding only "A" refuses "a". Returning true keeps the event from the edit.
        for (QChar c : t)
            if (c.unicode() > 255 || !m_accepted.contains(c)) return true; // dropped
    }
    return QObject::eventFilter(o, e);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    // Without tracking, Qt reports moves only while a mouse button is held down.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void SpeedButton::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    QToolButton::mouseMoveEvent(e);
    // The move is the button's, not one of the panel below it.
    e->accept();
}

bool SpeedButton::event(QEvent* e) {
    // Enter covers a pointer that arrives and then rests. One movement can emit the signal more
    // than once, so receivers must bear repeats.
    if (e->type() == QEvent::HoverMove || e->type() == QEvent::Enter) emit mouseMoved();
    return QToolButton::event(e);
}

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void Panel::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    // The base handler ignores the event, so it goes on to the parent: for a panel inside another
    // panel, the outer one reports the move too.
    QFrame::mouseMoveEvent(e);
}

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {}

RadioGroup::RadioGroup(const QString& objectName, const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent) {
    // The name must be set before the items are made, since theirs derive from it: a group "kind"
    // gets "kind_0", "kind_1" and so on.
    setObjectName(objectName);
    setItems(items, columns);
}

void RadioGroup::setItems(const QStringList& items, int columns) {
    qDeleteAll(m_buttons);
    m_buttons.clear();
    // Reset directly and not through setItemIndex, so replacing the items runs neither handler.
    m_index = -1;
    // arrange() divides by this number, so it must be at least 1.
    m_columns = std::max(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName().isEmpty() ? QStringLiteral("item%1").arg(i)
                                                : objectName() + QStringLiteral("_") + QString::number(i));
        // The group checks the buttons itself. With Qt's own exclusion the checked button could
        // not be unchecked, and index -1 could not be shown.
        b->setAutoExclusive(false);
        // A child added to a parent that is already visible stays hidden until it is shown.
        b->show();
        // clicked is not emitted by setChecked, so the update in setItemIndex does not come back
        // through here.
        connect(b, &QRadioButton::clicked, this, [this, i] { clickItem(i); });
        m_buttons << b;
    }
    arrange();
}

void RadioGroup::arrange() {
    // The items share the box as the original radio group shares it: columns of
    // (width - 10) / columns from 8 pixels in, rows dividing the height below the caption
    // (font height + 5), the remainder split above and below. A row is never lower than an
    // item's radio circle while the rows fit between the caption and the frame's bottom line.
    const int n = int(m_buttons.size());
    if (n == 0) return;
    // Rounded up: 5 items in 2 columns need 3 rows.
    const int rows = (n + m_columns - 1) / m_columns;
    const int fontHeight = QFontMetrics(font()).height();
    const int buttonWidth = std::max(0, (width() - 10) / m_columns);
    const int room = std::max(0, height() - fontHeight - 5);
    // With height 100, font height 13 and 3 rows, the room is 82: rows of 27 with 1 pixel over,
    // starting at 14.
    int buttonHeight = room / rows;
    int top = fontHeight + 1 + (room % rows) / 2;
    const int circle = std::max(fontHeight, style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, m_buttons[0]));
    // With height 50, font height 13, 3 rows and a circle of 13, the rows above come to 10 pixels.
    // The frame's bottom is 49, so the space is 34 and allows 11 per row; the rows become 11 high
    // and start at 14.
    if (buttonHeight < circle) {
        const int space = std::max(0, frameRect().bottom() - 2 - fontHeight); // from fontHeight + 1 to inside the line
        buttonHeight = std::max(buttonHeight, std::min(circle, space / rows));
        top = fontHeight + 1 + std::max(0, space - rows * buttonHeight) / 2;
    }
    // Items fill row by row: in 2 columns, item 3 stands in the second column of the second row.
    // Hidden items are counted too, so the others do not move.
    for (int i = 0; i < n; ++i)
        m_buttons[i]->setGeometry(8 + (i % m_columns) * buttonWidth, top + (i / m_columns) * buttonHeight, buttonWidth,
                                  buttonHeight);
}

QRect RadioGroup::captionRect() const {
    if (title().isEmpty()) return {};
    const QFontMetrics fm(font());
    return QRect(8, 0, fm.horizontalAdvance(title()), fm.height());
}

QRect RadioGroup::frameRect() const {
    // An etched line (two pixels) from the middle of the caption's height to the bottom.
    const int top = QFontMetrics(font()).height() / 2;
    return QRect(0, top, width(), std::max(0, height() - top));
}

// The base class is not called, so the style's own group box is not drawn. The order matters: the
// line first, then the background over it, then the caption.
void RadioGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect f = frameRect();
    qDrawShadeRect(&p, f, palette(), true, 1, 0);
    const QRect c = captionRect();
    if (c.isEmpty()) return;
    // The caption interrupts the line: drawn on the group's own background.
    p.fillRect(c, palette().brush(backgroundRole()));
    style()->drawItemText(&p, c, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), palette(), isEnabled(),
                          title(), foregroundRole());
}

void RadioGroup::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    arrange();
}

void RadioGroup::changeEvent(QEvent* e) {
    QGroupBox::changeEvent(e);
    // The font's height sets both the start of the rows and their least height.
    if (e->type() == QEvent::FontChange) arrange();
}

QAbstractButton* RadioGroup::item(int i) const { return m_buttons.value(i); }

void RadioGroup::setItemIndex(int i) {
    if (i < -1 || i >= count()) i = -1;
    // The buttons always show the selection (a click on the checked item un-checks nothing).
    const bool changed = i != m_index;
    // Index and buttons are updated before the handlers run, so a handler that asks for the
    // selection gets the new one. An index out of range has become -1 by now.
    m_index = i;
    for (int k = 0; k < m_buttons.size(); ++k) m_buttons[k]->setChecked(k == m_index);
    if (!changed) return;
    if (OnChange) OnChange(this);
    if (OnClick) OnClick(this);
}

void RadioGroup::setItemIndexChangeOnly(int i) {
    // OnClick is set aside while setItemIndex runs and put back afterwards; one assigned by
    // OnChange in the meantime is therefore overwritten.
    auto click = std::move(OnClick);
    OnClick = nullptr;
    setItemIndex(i);
    OnClick = std::move(click);
}

// QList::value gives null for an index out of range, so the item methods treat such an index as no
// item: empty text, no change, or false.
QString RadioGroup::itemText(int i) const { return m_buttons.value(i) ? m_buttons[i]->text() : QString(); }

void RadioGroup::setItemText(int i, const QString& text) {
    if (m_buttons.value(i)) m_buttons[i]->setText(text);
}

void RadioGroup::setItemEnabled(int i, bool on) {
    if (m_buttons.value(i)) m_buttons[i]->setEnabled(on);
}

bool RadioGroup::isItemEnabled(int i) const { return m_buttons.value(i) && m_buttons[i]->isEnabled(); }

void RadioGroup::setItemVisible(int i, bool on) {
    if (m_buttons.value(i)) m_buttons[i]->setVisible(on);
}

// isHidden looks at the item's own state. isVisible would be false for every item as long as the
// form itself is not shown.
bool RadioGroup::isItemVisible(int i) const { return m_buttons.value(i) && !m_buttons[i]->isHidden(); }

void RadioGroup::clickItem(int i) {
    // Qt has already toggled the button when a real click arrives, so a refused one must be
    // undone.
    if (!isItemEnabled(i) || !isItemVisible(i) || !isEnabled()) {
        // the button keeps the group's selection
        if (m_buttons.value(i)) m_buttons[i]->setChecked(i == m_index);
        return;
    }
    setItemIndex(i);
}

void DBLookupCombo::setTable(kv::db::Table* table, const QString& field) {
    m_table = table;
    m_field = field;
    // activated is emitted for a user's choice and not for setCurrentIndex, so refilling the list
    // does not move the table.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int row) { chooseRow(row); });
}

void DBLookupCombo::reload() {
    if (!m_table || !m_table->active()) return;
    // List positions equal the table's row numbers, which chooseRow relies on. While the flag is
    // set, chooseRow returns at once, so the table stays on its row during the refill.
    m_filling = true;
    clear();
    for (int r = 0; r < m_table->recordCount(); ++r) addItem(m_table->valueAt(r, m_field).toString());
    setCurrentIndex(m_table->recNo());
    m_filling = false;
}

void DBLookupCombo::showCurrent() {
    reload();
}

void DBLookupCombo::chooseRow(int row) {
    if (m_filling || !m_table) return;
    // The table moves before onChange runs, so the handler reads the chosen row. It runs even when
    // the same row is chosen again.
    m_table->moveTo(row);
    setCurrentIndex(row);
    if (onChange) onChange();
}

void DBLookupCombo::showPopup() {
    // This callback may change the table, so the list is filled after it and before the popup
    // opens.
    if (beforeDropDown) beforeDropDown();
    reload();
    QComboBox::showPopup();
}

} // namespace kv::ui
