#include "FormSweep.h"

#include <SuiteWalk.h>
#include <PrintedLanguage.h>

#include <KvControls.h>
#include <KvSettings.h>
#include <KvUi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QAbstractItemView>
#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QAbstractScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <iostream>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace kvlayout {

QWidget* child(QWidget* form, const QString& objectName) { return form->findChild<QWidget*>(objectName); }

void clickAt(QWidget* w, QPoint at) {
    if (!w || !w->isVisible() || !w->isEnabled()) return;
    QWidget* window = w->window();
    const QPoint inWindow = w->mapTo(window, at);
    QWidget* hit = window->childAt(inWindow);
    if (!hit) hit = window;
    QPointer<QWidget> guard(hit);
    const QPoint p = hit->mapFrom(window, inWindow);
    QTest::mouseMove(hit, p);
    if (guard) QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, p);
}

bool chooseItem(QComboBox* combo, const QString& part) {
    if (!combo || !combo->isVisible() || !combo->isEnabled()) return false;
    QPointer<QComboBox> c(combo);
    combo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; c && i < c->count() && !c->currentText().contains(part, Qt::CaseInsensitive); ++i)
        QTest::keyClick(c, Qt::Key_Down);
    return c && c->currentText().contains(part, Qt::CaseInsensitive);
}

void PrintTo(const Language& l, std::ostream* os) { *os << l.id << ' ' << l.name.toStdString(); }

void type(QWidget* form, const QString& objectName, const QString& text) {
    auto* e = form->findChild<QLineEdit*>(objectName);
    if (!e || !e->isVisible() || !e->isEnabled()) return;
    clickAt(e, e->rect().center());
    e->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (!e->selectedText().isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    // An edit whose key filter drops Ctrl+A is emptied from its end.
    if (!e->text().isEmpty()) {
        QTest::keyClick(e, Qt::Key_End);
        for (int i = int(e->text().size()); i > 0 && !e->text().isEmpty(); --i) QTest::keyClick(e, Qt::Key_Backspace);
    }
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

Overlay coilFormLayers() {
    return stacked(QStringLiteral("the coil form lays its result and special-coil panels over its logo, in the same place"),
                   QStringLiteral("kv::TFrm_HRzBA_batteries .*"), QStringLiteral("Image1"),
                   QStringLiteral("PanelResultat|PanelBA|PanelKOIL"));
}

void typeCoilDuty(QWidget* coilForm, int duty) {
    static const char* values[4][4] = {
        {"-5", "90", "80", "60"}, {"30", "50", "7", "12"}, {"-5", "90", "40", "35"}, {"30", "50", "5", "5"}};
    QPointer<QWidget> f(coilForm);
    for (int k = 0; k < 4 && f; ++k)
        type(f, QStringLiteral("Edit%1").arg(k + 4), QString::fromLatin1(values[duty][k]));
}

std::vector<Action> chartRowActions(QWidget* form) {
    std::vector<Action> out;
    QWidget* chart = form->findChild<QWidget*>(QStringLiteral("PanelModel"));
    if (!chart || !chart->isVisible()) return out;
    static const QRegularExpression row(QStringLiteral("^PanelM(?!0$|99$)[0-9A-Za-z]+$"));
    for (QObject* o : chart->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isVisible() || !row.match(w->objectName()).hasMatch()) continue;
        // The bar of the row: pointing at it makes the size the one in force.
        QWidget* bar = w->findChild<QWidget*>(w->objectName() + QStringLiteral("tC"));
        QPointer<QWidget> target(bar && bar->isVisible() ? bar : w);
        out.push_back({QStringLiteral("chart row ") + w->objectName(), [target] {
                           if (!target) return;
                           QTest::mouseMove(target, target->rect().center() - QPoint(2, 0));
                           QTest::mouseMove(target, target->rect().center());
                           clickAt(target, target->rect().center());
                       }, target});
    }
    return out;
}

Action composerPrintAction(QWidget* form, const QString& groupButton) {
    QPointer<QWidget> f(form);
    const auto press = [f](const QString& name) {
        auto* b = f ? f->findChild<QAbstractButton*>(name) : nullptr;
        if (b && b->isVisible() && b->isEnabled()) clickAt(b, b->rect().center());
    };
    Action a{QStringLiteral("a module, then the print button"), [press, groupButton] {
                 press(groupButton);
                 press(QStringLiteral("BitBtn1"));
                 press(QStringLiteral("BitBtn6"));
             }};
    return a;
}

namespace {
// The pictures a form shows, as the pointer changes them (a zone's highlight).
qint64 pictureState(QWidget* form) {
    qint64 h = 0;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->isVisible() && !l->pixmap().isNull()) h = h * 31 + l->pixmap().cacheKey();
    return h;
}
} // namespace

std::vector<Action> zoneActions(QWidget* form, const QString& imageName, int step) {
    static QHash<QString, std::vector<QPoint>> found;
    std::vector<Action> out;
    auto* img = form->findChild<QLabel*>(imageName);
    if (!img || !img->isVisible() || !img->isEnabled()) return out;
    const QString key = formName(form) + u'/' + controlPath(form, img) + QStringLiteral("/%1x%2").arg(img->width()).arg(img->height());
    if (!found.contains(key)) {
        // Every place where the pointer shows another picture is a zone: one click each.
        std::vector<QPoint> points;
        QSet<qint64> seen;
        QPointer<QLabel> guard(img);
        for (int y = step / 2; y < img->height() && guard; y += step)
            for (int x = step / 2; x < img->width() && guard; x += step) {
                QTest::mouseMove(img, QPoint(x, y));
                const qint64 st = pictureState(form) ^ qHash(img->toolTip());
                if (!seen.contains(st)) {
                    seen.insert(st);
                    points.push_back(QPoint(x, y));
                }
            }
        found.insert(key, points);
    }
    QPointer<QLabel> ip(img);
    for (const QPoint& p : found.value(key))
        out.push_back({QStringLiteral("%1 at %2,%3").arg(controlPath(form, img)).arg(p.x()).arg(p.y()), [ip, p] {
                           if (!ip) return;
                           QTest::mouseMove(ip, p - QPoint(1, 0));
                           QTest::mouseMove(ip, p);
                           clickAt(ip, p);
                       }, QPointer<QWidget>(img), p});
    return out;
}

std::vector<Language> languagesWithTexts() {
    std::vector<Language> out;
    const QByteArray file = (kvsuite::runRoot() + QStringLiteral("/Common Files/DatasKalvorGroup.EDBCat")).toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    auto count = [db](const QString& sql) {
        sqlite3_stmt* st = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return n;
    };
    std::vector<std::pair<int, QString>> all;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT LANGUEID, LANGUE FROM Traductions ORDER BY LANGUEID", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            all.emplace_back(sqlite3_column_int(st, 0), QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    sqlite3_finalize(st);
    const int reference = count(QStringLiteral("SELECT COUNT(*) FROM languages01 WHERE LANGUE <> ''"));
    for (const auto& [id, name] : all) {
        // A language has its texts when its table translates most of the reference language's keys.
        const int n = count(QStringLiteral("SELECT COUNT(*) FROM languages%1 WHERE LANGUE <> ''").arg(id, 2, 10, QChar(u'0')));
        if (reference > 0 && n * 2 >= reference) out.push_back({id, name});
    }
    sqlite3_close(db);
    return out;
}

namespace {

class UrlSink : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void open(const QUrl& u) { urls << u.toString(); }
};

bool standardDialog(QWidget* w) {
    return qobject_cast<QFileDialog*>(w) || qobject_cast<QColorDialog*>(w) || qobject_cast<QFontDialog*>(w)
        || qobject_cast<QInputDialog*>(w) || qobject_cast<QProgressDialog*>(w)
        || QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("QPrint"))
        || QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("QPageSetup"));
}

void closeWindow(QWidget* w) {
    if (!w || !w->isVisible()) return;
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
}

QString dump(QWidget* form) {
    QStringList out{QStringLiteral("== ") + formName(form) + QStringLiteral(" %1 x %2").arg(form->width()).arg(form->height())};
    std::function<void(QWidget*, int)> rec = [&](QWidget* w, int depth) {
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
            QString text;
            if (auto* l = qobject_cast<QLabel*>(c)) text = l->pixmap().isNull() ? l->text() : QStringLiteral("<picture>");
            else if (auto* b = qobject_cast<QAbstractButton*>(c)) text = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(c)) text = g->title();
            else if (auto* e = qobject_cast<QLineEdit*>(c)) text = e->text();
            const QRect g = c->geometry();
            out << QStringLiteral("%1%2 %3 [%4,%5 %6x%7]%8 \"%9\"")
                       .arg(QString(depth * 2, u' '), controlPath(form, c), QString::fromLatin1(c->metaObject()->className()))
                       .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                       .arg(c->isVisible() ? QString() : QStringLiteral(" hidden"), text.left(60).replace(u'\n', u' '));
            if (c->isVisible()) rec(c, depth + 1);
        }
    };
    rec(form, 1);
    return out.join(u'\n');
}

// Every window the application shows while a sweep runs (not hints, not pop-ups), once each,
// with what the sweep was doing when it first came up; the sweep marks those it looks at.
class WindowLog : public QObject {
public:
    struct Shown {
        QPointer<QWidget> w;
        QString name;   // the window's name when it came up
        QString during; // what the sweep was doing
        bool looked = false;
        bool qt = false; // one of Qt's own dialogs
    };
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }
    QString doing;
    std::vector<Shown> shown;

    void looked(QWidget* w) {
        for (Shown& s : shown)
            if (s.w == w) s.looked = true;
    }
    void qtDialog(QWidget* w) {
        for (Shown& s : shown)
            if (s.w == w) s.qt = true;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) return false;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::Desktop) return false;
        // A window recorded before is the same one (shown again, looked at or not yet).
        for (const Shown& s : shown)
            if (s.w == w) return false;
        shown.push_back({QPointer<QWidget>(w), formName(w), doing});
        return false;
    }
};

class Sweeper {
public:
    Sweeper(const Target& t, SweepResult& r, ForeignRule foreign) : m_t(t), m_r(r), m_foreign(std::move(foreign)) {}

    // The windows shown so far that no rule looked at, into the result.
    void listUnlooked() {
        for (WindowLog::Shown& s : m_log.shown) {
            if (s.qt) {
                if (!m_r.qtDialogs.contains(s.name)) m_r.qtDialogs << s.name;
                continue;
            }
            if (s.looked) continue;
            s.looked = true; // listed once
            const QString u = QStringLiteral("%1 | %2").arg(s.name, s.during.isEmpty() ? QStringLiteral("before the sweep") : s.during);
            if (!m_r.unlooked.contains(u)) m_r.unlooked << u;
        }
    }

    QString keyOf(QWidget* form) const {
        const QString st = m_t.state ? m_t.state(form) : QString();
        return st.isEmpty() ? formName(form) : formName(form) + QStringLiteral(" [") + st + u']';
    }

    void explore(QWidget* form) {
        QPointer<QWidget> f(form);
        const QString key = keyOf(form);
        m_r.forms << key;
        // What the user enters on the form when it comes up: each time a form comes up anew.
        if (m_t.enter && !entered(form)) {
            m_entered << f;
            // As any action: a message or form it brings up is answered.
            perform(f, Action{QStringLiteral("what the user enters"), [this, f] {
                                  if (f) m_t.enter(f);
                              }});
            if (!f || !f->isVisible()) return;
        }
        look(form);
        if (qEnvironmentVariableIsSet("KV_LAYOUT_DUMP")) m_r.dumps << dump(form);
        // Another check's look at the form, once, before the sweep presses anything on it.
        if (m_t.visit && !m_visited.contains(key)) {
            m_visited.insert(key);
            m_t.visit(form);
            if (!f || !f->isVisible()) return;
        }
        if (m_complete.contains(key) || m_depth >= 8) return;
        ++m_depth;
        QSet<QString>& done = m_done[key];
        QHash<QString, int>& tries = m_tries[key];
        while (f && f->isVisible() && !m_rootClosed) {
            if (m_clock.elapsed() > kBudgetMs) {
                problem(QStringLiteral("the sweep ran out of time on %1").arg(key));
                break;
            }
            const std::vector<Action> acts = actionsOf(f);
            // Actions not done yet, those that could not be reached before last (a page may
            // have covered them then).
            const Action* next = nullptr;
            int fewest = kTries;
            for (const Action& a : acts) {
                if (done.contains(a.name)) continue;
                const int t = tries.value(a.name);
                if (t < fewest) {
                    fewest = t;
                    next = &a;
                }
            }
            if (!next) {
                // What is left could not be reached (under a page the sweep could not get past).
                for (const Action& a : acts) {
                    if (done.contains(a.name) || tries.value(a.name) < kTries) continue;
                    // A double click where no page lets the pointer reach is nothing the user does.
                    if (a.quiet) continue;
                    if (const QString why = closedReason(f, a.target); !why.isEmpty()) {
                        if (const QString c = QStringLiteral("%1 | %2 | %3").arg(key, a.name, why); !m_r.closed.contains(c)) m_r.closed << c;
                    } else if (const QString u = QStringLiteral("%1 | %2").arg(key, a.name); !m_r.unpressed.contains(u)) {
                        m_r.unpressed << u;
                    }
                }
                m_complete.insert(key);
                if (m_t.leave && f && f->isVisible()) m_t.leave(f);
                break;
            }
            const QString name = next->name;
            if (qEnvironmentVariableIsSet("KV_LAYOUT_DUMP")) {
                m_r.dumps << QStringLiteral("-- %1: %2").arg(key, name);
                fprintf(stderr, "-- %s: %s\n", qPrintable(key), qPrintable(name));
            }
            m_refused = false;
            const QString stackedBefore = stacking(f);
            const QPointer<QWidget> target = next->target;
            const QPoint at = next->at;
            const QStringList frontBefore = frontPages(f);
            const QPointer<QWidget> control = next->target;
            const bool quiet = next->quiet;
            const QString before = quiet ? snapshot(f) : QString();
            m_log.doing = key + QStringLiteral(" | ") + name;
            perform(f, *next);
            if (f && f->isVisible() && stacking(f) != stackedBefore) {
                m_switches[key].insert(name);
                // The pages this action brought in front: replayed first to bring them back.
                for (const QString& p : frontPages(f))
                    if (!frontBefore.contains(p) && !m_raisers[key][p].contains(name)) m_raisers[key][p] << name;
                if (control) m_controls[key][name] = control;
            }
            if (m_refused) {
                ++tries[name];
                // Under a page in front: the user brings the control's page forward the way
                // the sweep saw a page come forward, then tries again.
                if (f && f->isVisible() && target && m_past[key][name]++ < kTries && getPast(f, key, target, at)) --tries[name];
            } else {
                done.insert(name);
            }
            // The main form closed: the program ends here; the next pass starts it again.
            if (f && f == m_root && !f->isVisible()) {
                m_rootClosed = true;
                break;
            }
            if (f && f->isVisible() && (!quiet || snapshot(f) != before)) look(f);
            if (f && f->isVisible() && m_t.afterAction) m_t.afterAction(f);
        }
        --m_depth;
    }

    // A pass on a started program: `root` is its main form.
    void start(QWidget* root, kvsuite::Walk& walk) {
        m_root = root;
        m_walk = &walk;
        m_rootClosed = false;
        m_entered.clear();
        if (!m_clock.isValid()) m_clock.start();
    }
    // The main form closed during the pass: the program would have ended.
    bool rootClosed() const { return m_rootClosed; }

private:
    static constexpr qint64 kBudgetMs = 15 * 60 * 1000;
    static constexpr int kTries = 3;

    // Waits until the form's controls keep their places for the target's settling time.
    void settle(QWidget* form) {
        QCoreApplication::processEvents();
        if (m_t.settleMs <= 0 || form != m_root) return;
        QPointer<QWidget> f(form);
        QString last = signature(form);
        for (int i = 0; i < 100 && f; ++i) {
            QTest::qWait(m_t.settleMs);
            if (!f) return;
            const QString now = signature(f);
            if (now == last) return;
            last = now;
        }
    }

    // The pages of a form as they lie over each other: its panels that fill their background
    // and hold controls, shown, in their stacking order.
    static QString stacking(QWidget* form) {
        QString s;
        if (!form) return s;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->autoFillBackground() || w->isWindow()) continue;
            bool holds = false;
            for (QObject* o : w->children()) holds = holds || qobject_cast<QWidget*>(o);
            if (holds) s += w->objectName() + u';';
        }
        return s;
    }

    static bool canReach(QWidget* target, QPoint at) {
        kvsuite::Walk probe;
        return target && kvsuite::reachable(probe, target, at);
    }

    // Runs the actions of `form` that brought a page forward before (those the user reaches
    // now), one after the other, until `target` can be reached; whether it can.
    bool getPast(QPointer<QWidget> form, const QString& key, QPointer<QWidget> target, QPoint at) {
        // First what brought the control's own page in front before.
        QStringList pages;
        for (QWidget* p = target ? target->parentWidget() : nullptr; p && p != form; p = p->parentWidget()) pages << p->objectName();
        for (const QString& page : pages)
            for (const QString& way : m_raisers.value(key).value(page)) {
                if (!form || !form->isVisible() || !target) return false;
                if (replay(form, key, way) && target && canReach(target, at)) return true;
            }
        const QSet<QString> switches = m_switches.value(key);
        if (switches.isEmpty()) return false;
        QSet<QString> tried;
        for (int round = 0; round < 4 && form && form->isVisible() && target; ++round) {
            const Action* way = nullptr;
            const std::vector<Action> acts = actionsOf(form);
            for (const Action& a : acts)
                if (switches.contains(a.name) && !tried.contains(a.name) && a.target && canReach(a.target, a.at)) {
                    way = &a;
                    break;
                }
            if (!way) return false;
            tried.insert(way->name);
            if (qEnvironmentVariableIsSet("KV_LAYOUT_DUMP")) m_r.dumps << QStringLiteral("-- %1: past the page by %2").arg(key, way->name);
            m_refused = false;
            perform(form, *way);
            if (form && form->isVisible()) look(form);
            if (target && canReach(target, at)) return true;
        }
        return false;
    }

    // Does the action `name` again, as the user would: a radio item that is still chosen is
    // chosen again after another item of its group. Whether anything was done.
    bool replay(QPointer<QWidget> form, const QString& key, const QString& name) {
        auto find = [&](const std::vector<Action>& acts, auto&& pred) -> const Action* {
            for (const Action& a : acts)
                if (pred(a) && a.target && canReach(a.target, a.at)) return &a;
            return nullptr;
        };
        const QPointer<QWidget> control = m_controls.value(key).value(name);
        std::vector<Action> acts = actionsOf(form);
        const Action* way = find(acts, [&](const Action& a) { return a.name == name; });
        if (!way) {
            auto* radio = qobject_cast<QRadioButton*>(control.data());
            if (!radio || !radio->isChecked()) return false;
            const Action* other = find(acts, [&](const Action& a) {
                return qobject_cast<QRadioButton*>(a.target.data()) && a.target->parentWidget() == radio->parentWidget();
            });
            if (!other) return false;
            if (qEnvironmentVariableIsSet("KV_LAYOUT_DUMP")) m_r.dumps << QStringLiteral("-- %1: away by %2").arg(key, other->name);
            m_refused = false;
            perform(form, *other);
            if (!form || !form->isVisible()) return true;
            acts = actionsOf(form);
            way = find(acts, [&](const Action& a) { return a.name == name; });
            if (!way) return true;
        }
        if (qEnvironmentVariableIsSet("KV_LAYOUT_DUMP")) m_r.dumps << QStringLiteral("-- %1: page back by %2").arg(key, way->name);
        m_refused = false;
        perform(form, *way);
        if (form && form->isVisible()) look(form);
        return true;
    }

    // The pages of `form` (as in stacking) that no later shown sibling page covers.
    static QStringList frontPages(QWidget* form) {
        QStringList out;
        if (!form) return out;
        auto page = [](QWidget* w) {
            if (!w->isVisible() || !w->autoFillBackground() || w->isWindow()) return false;
            for (QObject* o : w->children())
                if (qobject_cast<QWidget*>(o)) return true;
            return false;
        };
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!page(w) || !w->parentWidget()) continue;
            const QObjectList& sib = w->parentWidget()->children();
            bool covered = false;
            for (qsizetype i = sib.indexOf(w) + 1; i < sib.size() && !covered; ++i)
                if (auto* o = qobject_cast<QWidget*>(sib[i]); o && page(o) && o->geometry().intersects(w->geometry())) covered = true;
            if (!covered) out << w->objectName();
        }
        return out;
    }

    // The reason a listed page gives when `control` lies on it (ClosedPage); empty: none.
    QString closedReason(QWidget* form, QWidget* control) const {
        if (!form || !control) return {};
        for (const ClosedPage& c : m_t.closedPages) {
            if (!QRegularExpression(QStringLiteral("^(?:") + c.form + QStringLiteral(")$")).match(formName(form)).hasMatch()) continue;
            for (QWidget* p = control; p && p != form; p = p->parentWidget())
                if (p->objectName() == c.page) return c.reason;
        }
        return {};
    }

    static QString signature(QWidget* form) {
        QString s;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->isVisible()) {
                const QRect g = w->geometry();
                s += QStringLiteral("%1,%2,%3,%4;").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
            }
        return s;
    }

    // A cell editor of the view has the keyboard (a double click opened it).
    static bool editorOpen(QAbstractItemView* v) {
        QWidget* f = QApplication::focusWidget();
        return f && f != v->viewport() && v->viewport()->isAncestorOf(f);
    }

    // What a form shows, to tell whether an action changed it: its controls' places, texts,
    // pictures and grid contents.
    static QString snapshot(QWidget* form) {
        if (!form) return {};
        QString s = signature(form);
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) s += l->text() + QString::number(l->pixmap().cacheKey()) + u';';
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) s += b->text() + (b->isChecked() ? u'1' : u'0');
            else if (auto* e = qobject_cast<QLineEdit*>(w)) s += e->text() + u';';
            else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
                s += QStringLiteral("%1x%2@%3,%4;").arg(v->model()->rowCount(v->rootIndex())).arg(v->model()->columnCount(v->rootIndex()))
                         .arg(v->currentIndex().row()).arg(editorOpen(v));
        }
        return s;
    }

    void look(QWidget* form) {
        QPointer<QWidget> f(form);
        settle(form);
        if (!f || !f->isVisible()) return;
        m_log.looked(form);
        if (const QString k = keyOf(form); !m_r.states.contains(k)) m_r.states << k;
        if (const QString m = m_t.mark ? m_t.mark(form) : QString(); !m.isEmpty())
            if (const QString k = keyOf(form) + QStringLiteral(" (") + m + u')'; !m_r.states.contains(k)) m_r.states << k;
        if (qgetenv("KV_LAYOUT_DUMP") == "all") m_r.dumps << dump(form);
        // KV_LAYOUT_GRAB=<folder>: each look at a form also saved as a picture, to see it.
        if (const QString dir = qEnvironmentVariable("KV_LAYOUT_GRAB"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            const QString name = formName(form).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
            form->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, name).arg(++m_grabs, 4, 10, QChar(u'0')));
        }
        QStringList hinted;
        const QList<Violation> found = checkForm(form, m_t.overlays, &hinted);
        for (const QString& h : hinted)
            if (!m_r.hinted.contains(h)) m_r.hinted << h;
        QList<Violation> all = found;
        if (m_foreign) all << languageFindings(form, m_foreign, fixedTexts());
        for (const Violation& v : all) {
            const QString l = v.line();
            if (m_seen.contains(l)) continue;
            m_seen.insert(l);
            m_r.violations << v;
        }
    }

    void problem(const QString& p) {
        if (!m_r.problems.contains(p)) m_r.problems << p;
    }

    static QPoint pressPoint(QAbstractButton* b) {
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        if (!radio && !qobject_cast<QCheckBox*>(b)) return b->rect().center();
        QStyleOptionButton opt;
        opt.initFrom(b);
        return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b).center();
    }

    std::vector<Action> actionsOf(QWidget* form) {
        std::vector<Action> out;
        QPointer<QWidget> f(form);
        std::vector<Action> own = m_t.actions ? m_t.actions(form) : std::vector<Action>{};
        if (m_t.actionsFirst)
            for (Action& a : own)
                if (!a.last) out.push_back(a);
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->window() != form) continue;
            // A radio item is chosen once (the checked one stands as the form shows it).
            if (qobject_cast<QRadioButton*>(b) && b->isChecked()) continue;
            if (b->objectName().startsWith(QLatin1String("qt_"))) continue;
            // A button of no size (a focus sink beyond the client area) is nothing to press.
            if (b->width() <= 0 || b->height() <= 0) continue;
            // Buttons inside Qt's own compound controls (a tab bar's arrows, a grid's corner).
            bool inner = false;
            for (QWidget* p = b->parentWidget(); p && p != form; p = p->parentWidget())
                if ((p->objectName().startsWith(QLatin1String("qt_")) && p->objectName() != QLatin1String("qt_scrollarea_viewport")
                     && p->objectName() != QLatin1String("qt_tabwidget_stackedwidget"))
                    || (qobject_cast<QAbstractScrollArea*>(p) && !qobject_cast<QScrollArea*>(p)))
                    inner = true;
            if (inner) continue;
            if (m_t.skip && m_t.skip(form, b)) continue;
            QPointer<QAbstractButton> bp(b);
            const bool tick = qobject_cast<QCheckBox*>(b) != nullptr;
            out.push_back({controlPath(form, b), [this, bp, tick, f] {
                               if (!bp) return;
                               // A radio item or tick box on its indicator, as the user clicks it
                               // (beyond a short caption a click does nothing); other buttons at
                               // their centre.
                               const QPoint at = pressPoint(bp);
                               if (!kvsuite::reachable(*m_walk, bp, at)) {
                                   m_refused = true;
                                   return;
                               }
                               kvsuite::click(*m_walk, bp, at);
                               if (tick && bp && f && f->isVisible()) {
                                   look(f);
                                   if (bp) kvsuite::click(*m_walk, bp, pressPoint(bp)); // back as it was
                               }
                           }, QPointer<QWidget>(b), pressPoint(b)});
        }
        // The pages of a tab control: each tab the user can click, not the one shown.
        for (QTabBar* bar : form->findChildren<QTabBar*>()) {
            if (!bar->isVisible() || !bar->isEnabled() || bar->window() != form) continue;
            QWidget* owner = bar->parentWidget() && qobject_cast<QTabWidget*>(bar->parentWidget()) ? bar->parentWidget() : bar;
            for (int i = 0; i < bar->count(); ++i) {
                if (i == bar->currentIndex() || !bar->isTabEnabled(i) || !bar->isTabVisible(i)) continue;
                QPointer<QTabBar> tb(bar);
                const QPoint at = bar->tabRect(i).center();
                out.push_back({QStringLiteral("%1 tab %2").arg(controlPath(form, owner)).arg(i), [this, tb, at] {
                                   if (!tb) return;
                                   if (!kvsuite::reachable(*m_walk, tb, at)) {
                                       m_refused = true;
                                       return;
                                   }
                                   kvsuite::click(*m_walk, tb, at);
                               }, QPointer<QWidget>(bar), at});
            }
        }
        // Held by guards: moving the pointer over a drawing's zones runs the form's events, and
        // a label listed here may go meanwhile (a hint window's timer takes it down).
        QList<QPointer<QLabel>> labels;
        for (QLabel* l : form->findChildren<QLabel*>()) labels << QPointer<QLabel>(l);
        for (const QPointer<QLabel>& l : labels) {
            if (!l || !f) continue;
            auto* img = dynamic_cast<kv::ui::Image*>(l.data()); // Image has no meta-object of its own
            if (!img || !img->isVisible() || !img->isEnabled() || img->window() != form) continue;
            if (!img->OnClick && !img->OnMouseDown) continue;
            // A drawing that follows the pointer has zones; a plain picture is one button.
            if (img->OnMouseMove && img->width() >= 100 && img->height() >= 60) {
                for (Action& a : zoneActions(form, img->objectName())) out.push_back(std::move(a));
                continue;
            }
            QPointer<kv::ui::Image> ip(img);
            out.push_back({controlPath(form, img), [this, ip] {
                               if (!ip) return;
                               if (!kvsuite::reachable(*m_walk, ip)) {
                                   m_refused = true;
                                   return;
                               }
                               kvsuite::click(*m_walk, ip);
                           }, QPointer<QWidget>(img)});
        }
        for (Action& a : doubleClicks(form)) out.push_back(std::move(a));
        for (Action& a : menuEntries(form)) out.push_back(std::move(a));
        for (Action& a : own)
            if (!m_t.actionsFirst || a.last) out.push_back(std::move(a));
        return out;
    }

    // A double click on each grid and list of the form (on its first cell, or its empty
    // middle) and on each picture that does not take single clicks (a drawing's zones and a
    // picture button are clicked already): a form behind it comes up and is swept. A cell
    // editor the double click opened is left with Escape, the cell as it was.
    std::vector<Action> doubleClicks(QWidget* form) {
        std::vector<Action> out;
        for (QAbstractItemView* v : form->findChildren<QAbstractItemView*>()) {
            if (!v->isVisible() || !v->isEnabled() || v->window() != form || v->viewport()->size().isEmpty()) continue;
            QPointer<QAbstractItemView> vp(v);
            out.push_back({controlPath(form, v) + QStringLiteral(" double click"), [this, vp] {
                               if (!vp) return;
                               const QPoint at = firstCell(vp);
                               if (!kvsuite::reachable(*m_walk, vp->viewport(), at)) {
                                   m_refused = true;
                                   return;
                               }
                               kvsuite::doubleClick(*m_walk, vp->viewport(), at);
                               if (vp && editorOpen(vp)) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                           }, QPointer<QWidget>(v->viewport()), QPoint(-1, -1), false, true});
        }
        for (QLabel* l : form->findChildren<QLabel*>()) {
            if (!l->isVisible() || !l->isEnabled() || l->window() != form || l->pixmap().isNull() || l->size().isEmpty()) continue;
            auto* img = dynamic_cast<kv::ui::Image*>(l);
            if (img && (img->OnClick || img->OnMouseDown) && !img->OnDblClick) continue;
            QPointer<QLabel> lp(l);
            out.push_back({controlPath(form, l) + QStringLiteral(" double click"), [this, lp] {
                               if (!lp) return;
                               if (!kvsuite::reachable(*m_walk, lp)) {
                                   m_refused = true;
                                   return;
                               }
                               kvsuite::doubleClick(*m_walk, lp);
                           }, QPointer<QWidget>(l), QPoint(-1, -1), false, true});
        }
        return out;
    }

    // The middle of a view's first shown cell (its first row, first shown column), or of its
    // viewport when it has none; viewport coordinates.
    static QPoint firstCell(QAbstractItemView* v) {
        QAbstractItemModel* m = v->model();
        if (m && m->rowCount(v->rootIndex()) > 0)
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                const QRect r = v->visualRect(m->index(0, c, v->rootIndex()));
                if (!r.isEmpty() && v->viewport()->rect().intersects(r)) return r.intersected(v->viewport()->rect()).center();
            }
        return v->viewport()->rect().center();
    }

    // Each entry of the form's menu bar and of its controls' own menus (a context menu of
    // actions), chosen as the user chooses it.
    std::vector<Action> menuEntries(QWidget* form) {
        std::vector<Action> out;
        std::function<void(const QString&, const QList<QAction*>&)> entries = [&](const QString& path, const QList<QAction*>& acts) {
            for (QAction* a : acts) {
                if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
                const QString name = path + QStringLiteral(" > ") + kv::ui::NoHotkey(a->text());
                if (a->menu()) {
                    entries(name, a->menu()->actions());
                    continue;
                }
                QPointer<QAction> ap(a);
                out.push_back({QStringLiteral("menu ") + name, [ap] {
                                   if (ap && ap->isEnabled()) ap->trigger();
                               }, QPointer<QWidget>(), QPoint(-1, -1)});
            }
        };
        for (QMenuBar* bar : form->findChildren<QMenuBar*>())
            if (bar->isVisible() && bar->window() == form) entries(controlPath(form, bar), bar->actions());
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->isVisible() && w->window() == form && w->contextMenuPolicy() == Qt::ActionsContextMenu && !w->actions().isEmpty())
                entries(controlPath(form, w), w->actions());
        return out;
    }

    // Runs the action; each form that comes up is looked at, swept and closed. A form that
    // closed itself before its sweep ended is opened again the same way.
    void perform(QPointer<QWidget> form, const Action& a) {
        for (int attempt = 0; attempt < 12; ++attempt) {
            QString reopened;
            int progress = -1;
            const QSet<QWidget*> before = topLevels();
            QTimer catcher;
            catcher.setInterval(15);
            const int myDepth = m_depth;
            // Forms being looked at or already answered, by pointer while they live (a form
            // made again may take the address of one that went).
            QList<QPointer<QWidget>> handled;
            auto isHandled = [&handled](QWidget* w) {
                for (const QPointer<QWidget>& h : handled)
                    if (h == w) return true;
                return false;
            };
            int stuck = 0;
            QObject::connect(&catcher, &QTimer::timeout, [&] {
                if (m_depth != myDepth) return;
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    popup->close();
                    return;
                }
                QWidget* top = QApplication::activeModalWidget();
                if (!top || top == form || !top->isVisible()) return;
                if (isHandled(top)) {
                    // Answered but still up (a form that refuses to close): close it once more.
                    if (++stuck > 100) {
                        closeWindow(top);
                        stuck = 0;
                    }
                    return;
                }
                handled << top;
                catcher.stop();
                handleNew(top, &reopened, &progress);
                catcher.start();
            });
            catcher.start();
            a.run();
            catcher.stop();
            // Windows shown without a modal loop.
            for (QWidget* w : topLevels())
                if (!before.contains(w) && w != form && !isHandled(w)) {
                    handled << w;
                    handleNew(w, &reopened, &progress);
                }
            if (m_rootClosed || reopened.isEmpty() || !form || !form->isVisible()) return;
            // The form that came up closed itself before its sweep ended: open it again.
            if (progress <= 0) return;
        }
    }

    void handleNew(QWidget* w, QString* incomplete, int* progress) {
        QPointer<QWidget> g(w);
        if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            const QString m = mb->text().simplified();
            if (!m_r.messages.contains(m)) m_r.messages << m;
            // A message is measured as a form is: its whole text inside its box.
            if (!QTest::qWaitForWindowExposed(mb, 1000) && g) m_r.notes << QStringLiteral("the message \"%1\" was not shown").arg(m);
            if (g) look(mb);
            if (g) closeWindow(mb);
            return;
        }
        if (standardDialog(w)) {
            m_log.qtDialog(w);
            closeWindow(w);
            return;
        }
        const QString key = keyOf(w);
        const int before = int(m_done.value(key).size());
        ++m_depth;
        explore(w);
        --m_depth;
        if (!m_complete.contains(key)) {
            *incomplete = key;
            *progress = int(m_done.value(key).size()) - before;
        }
        if (g) closeWindow(g);
    }

    static QSet<QWidget*> topLevels() {
        QSet<QWidget*> s;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowType() != Qt::ToolTip && t->windowType() != Qt::Popup) s.insert(t);
        return s;
    }

    const Target& m_t;
    SweepResult& m_r;
    ForeignRule m_foreign;
    WindowLog m_log;
    kvsuite::Walk* m_walk = nullptr;
    bool m_rootClosed = false;
    QSet<QString> m_seen;
    QSet<QString> m_complete;
    QList<QPointer<QWidget>> m_entered;
    bool entered(QWidget* form) {
        m_entered.removeAll(QPointer<QWidget>());
        for (const QPointer<QWidget>& e : m_entered)
            if (e == form) return true;
        return false;
    }
    QSet<QString> m_visited;
    QHash<QString, QSet<QString>> m_done;
    QHash<QString, QHash<QString, int>> m_tries;
    QHash<QString, QSet<QString>> m_switches; // per form: the actions that brought a page forward
    QHash<QString, QHash<QString, QStringList>> m_raisers; // per form and page: the actions that brought it in front
    QHash<QString, QHash<QString, QPointer<QWidget>>> m_controls; // per form and action: its control
    QHash<QString, QHash<QString, int>> m_past; // per form and action: the times the sweep got past a page for it
    bool m_refused = false;
    int m_depth = 0;
    int m_grabs = 0;
    QElapsedTimer m_clock;
    QWidget* m_root = nullptr;
};

} // namespace

namespace {
// One pass of the sweep over a shown main form, from inside the application's loop; whether
// the loop ended.
bool sweepPass(Sweeper& sw, QWidget* main, SweepResult& r) {
    const auto loop = kvsuite::runInApplicationLoop(
        [&](kvsuite::Walk& w) {
            w.step(QStringLiteral("the sweep"));
            if (!QTest::qWaitForWindowExposed(main)) r.problems << QStringLiteral("the main form was not shown");
            sw.start(main, w);
            sw.explore(main);
            for (const QString& f : w.failures) r.notes << f;
            w.failures.clear();
        },
        20 * 60 * 1000);
    for (const QString& f : loop.failures) r.problems << f;
    if (!loop.finished) r.problems << QStringLiteral("the sweep did not end");
    return loop.finished;
}

// The desktop's links caught and the application kept running when a form closes, while a
// sweep runs.
class SweepScope {
public:
    SweepScope() : m_quitOnLast(QApplication::quitOnLastWindowClosed()) {
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_sink, "open");
        QApplication::setQuitOnLastWindowClosed(false);
    }
    ~SweepScope() {
        QApplication::setQuitOnLastWindowClosed(m_quitOnLast);
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

private:
    UrlSink m_sink;
    bool m_quitOnLast;
};
} // namespace

SweepResult sweep(const Target& target, int languageId) {
    SweepResult r;
    SweepScope scope;
    const kvlanguage::PrintedLanguage& rule = kvlanguage::PrintedLanguage::ofThisBuild();
    Sweeper sw(target, r, [&rule, languageId](const QString& text) { return rule.foreignOnForm(languageId, text); });
    // A button that ends the program ends the pass; the next pass starts the program again
    // (a new user on a fresh copy) and goes on where the last one stopped.
    for (int pass = 0; pass < 8; ++pass) {
        kvsuite::ProgramSession s(target.key, target.profile(), [languageId, &target] {
            kv::SettingsStore st;
            st.writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), languageId);
            for (const MachineValue& v : target.user) st.writeString(v.section, v.name, v.value);
            if (target.machine.empty()) return;
            kv::IniFile machine(kv::SettingsStore::defaultMachineFile());
            for (const MachineValue& v : target.machine) machine.setValue(v.section, v.name, v.value);
        });
        if (!s.mainForm()) {
            r.problems << QStringLiteral("the program did not start");
            break;
        }
        const bool ended = sweepPass(sw, s.mainForm(), r);
        sw.listUnlooked();
        if (!sw.rootClosed() || !ended) break;
    }
    sw.listUnlooked();
    r.notes.removeDuplicates();
    return r;
}

SweepResult sweepWindow(QWidget* main, const Target& target, ForeignRule foreign) {
    SweepResult r;
    SweepScope scope;
    Sweeper sw(target, r, std::move(foreign));
    main->show();
    sweepPass(sw, main, r);
    sw.listUnlooked();
    r.notes.removeDuplicates();
    return r;
}

QStringList unreached(const SweepResult& r, const QStringList& expected) {
    QStringList out;
    for (const QString& e : expected) {
        const QRegularExpression form(QStringLiteral("^(?:") + e + QStringLiteral(")$"));
        bool seen = false;
        for (const QStringList* l : {&r.forms, &r.states})
            for (const QString& f : *l) seen = seen || form.match(f).hasMatch();
        if (!seen) out << QStringLiteral("the sweep did not reach the form %1").arg(e);
    }
    return out;
}

QStringList unpressedFailures(const SweepResult& r) {
    QStringList out;
    for (const QString& u : r.unpressed) {
        const qsizetype bar = u.lastIndexOf(QStringLiteral(" | "));
        out << QStringLiteral("the sweep could not press %1 on the form %2").arg(u.mid(bar + 3), u.left(bar));
    }
    return out;
}

QStringList unlookedFailures(const SweepResult& r) {
    QStringList out;
    for (const QString& u : r.unlooked) {
        const qsizetype bar = u.indexOf(QStringLiteral(" | "));
        out << QStringLiteral("the window %1 came up (%2) and no rule looked at it").arg(u.left(bar), u.mid(bar + 3));
    }
    return out;
}

const std::vector<FixedText>& fixedTexts() {
    static const std::vector<FixedText> texts = [] {
        std::vector<FixedText> out;
        QFile f(QStringLiteral(KV_LAYOUT_FIXED_TEXTS));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            const QString t = line.trimmed();
            if (t.isEmpty() || t.startsWith(u'#')) continue;
            const QStringList parts = t.split(QStringLiteral(" | "));
            if (parts.size() < 3) continue;
            out.push_back({parts[0].simplified(), parts[1].trimmed() == QLatin1String("*") ? QString() : parts[1].trimmed()});
        }
        return out;
    }();
    return texts;
}

QStringList knownViolations(const QString& program) {
    QStringList out;
    QFile f(QStringLiteral(KV_LAYOUT_KNOWN_VIOLATIONS));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    const QString prefix = program + QStringLiteral(" | ");
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString t = line.trimmed();
        if (!t.isEmpty() && !t.startsWith(u'#') && t.startsWith(prefix)) out << t.mid(prefix.size());
    }
    return out;
}

bool isKnown(const Violation& v, const QStringList& known) {
    return known.contains(QStringLiteral("%1 | %2 | %3").arg(v.form, v.control, kindName(v.kind)));
}

QStringList reportLines(const SweepResult& r, const QString& language) {
    QStringList out;
    for (const Violation& v : r.violations) out << language + QStringLiteral(" | ") + v.line();
    return out;
}

} // namespace kvlayout

#include "FormSweep.moc"
