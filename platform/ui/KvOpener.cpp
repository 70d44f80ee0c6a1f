#include "KvOpener.h"

#include "KvHideWhile.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace kv::ui {

namespace {

bool isFormWindow(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

bool canOpen(const QWidget* opener, const QWidget* shown)
{
    return isFormWindow(opener) && opener != shown && opener->windowHandle() && !(shown && shown->isAncestorOf(opener));
}

class OpenerRule : public QObject {
public:
    explicit OpenerRule(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("kvOpenerRule")); }

    // The modal forms open now, the last shown last; a form hidden while its child runs
    // stays open.
    QList<QPointer<QWidget>> open;

    QWidget* lastOpen(const QWidget* shown) const
    {
        for (auto it = open.crbegin(); it != open.crend(); ++it)
            if (*it && canOpen(*it, shown))
                return *it;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!isFormWindow(w) || !w->isModal())
            return false;
        if (e->type() == QEvent::Show) {
            if (!w->parentWidget())
                adopt(w);
            open.removeAll(w);
            open.removeAll(nullptr);
            open.push_back(w);
        } else if (!hiddenWhileChild(w)) {
            open.removeAll(w);
        }
        return false;
    }

private:
    // Gives a parentless modal window its opener as transient parent, before Qt maps it.
    void adopt(QWidget* w)
    {
        QWindow* handle = w->windowHandle();
        if (!handle || handle->transientParent())
            return;
        QWidget* opener = openerFor(w);
        QWindow* over = opener ? opener->windowHandle() : nullptr;
        if (!over)
            return;
        for (QWindow* p = over; p; p = p->transientParent())
            if (p == handle)
                return; // the opener already sits over this window
        handle->setTransientParent(over);
    }
};

OpenerRule* rule()
{
    auto* app = QCoreApplication::instance();
    return app ? app->findChild<OpenerRule*>(QStringLiteral("kvOpenerRule"), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void installOpenerRule(QApplication& app)
{
    if (rule())
        return;
    app.installEventFilter(new OpenerRule(&app));
}

QWidget* openerFor(const QWidget* shown)
{
    for (QWidget* c : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (c && canOpen(c->window(), shown))
            return c->window();
    if (OpenerRule* r = rule())
        if (QWidget* last = r->lastOpen(shown))
            return last;
    // No modal form open: the form that hideWhile() keeps off screen for this child (the main
    // form hidden while its child runs), else the form on screen (the main form).
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* t : windows)
        if (hiddenWhileChild(t) && canOpen(t, shown))
            return t;
    for (QWidget* t : windows)
        if (t->isVisible() && canOpen(t, shown))
            return t;
    return nullptr;
}

} // namespace kv::ui
