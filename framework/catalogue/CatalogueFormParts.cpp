#include "CatalogueFormParts.h"

#include <QMouseEvent>
#include <QRadioButton>

namespace kv {

ui::RadioGroup* catalogueGroup(QWidget* parent, const char* name, const QStringList& items, const QRect& r) {
    auto* g = new ui::RadioGroup(QString::fromLatin1(name), QString(), items, 1, parent);
    g->setGeometry(r);
    return g;
}

PageMoves::PageMoves(QWidget* page, std::function<void()> f) : QObject(page), m_page(page), m_f(std::move(f)) {
    page->setMouseTracking(true);
    page->installEventFilter(this);
}

bool PageMoves::eventFilter(QObject* o, QEvent* e) {
    if (o == m_page && e->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (!m_page->childAt(m->position().toPoint())) m_f();
    }
    return false;
}

void onPressChecked(ui::RadioGroup* g, QObject* ctx, std::function<void()> f) {
    for (int i = 0; i < g->count(); ++i) {
        QRadioButton* b = g->button(i);
        QObject::connect(b, &QRadioButton::pressed, ctx, [b, f] {
            if (b->isChecked()) f();
        });
    }
}

} // namespace kv
