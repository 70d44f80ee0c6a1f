#pragma once
// Small pieces of the catalogue configuration forms: a radio group placed on its page, the
// page's own pointer moves (not those its pictures pass on) and the press on an item that is
// already chosen.

#include <KvUi.h>

#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>

namespace kv {

// A one-column radio group at `r` on `parent`.
ui::RadioGroup* catalogueGroup(QWidget* parent, const char* name, const QStringList& items, const QRect& r);

// Runs `f` for every pointer move over `page` itself (outside its children).
class PageMoves : public QObject {
public:
    PageMoves(QWidget* page, std::function<void()> f);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_page;
    std::function<void()> m_f;
};

// Radio buttons of `g` pressed while already checked run `f` (a click on the chosen item).
void onPressChecked(ui::RadioGroup* g, QObject* ctx, std::function<void()> f);

} // namespace kv
