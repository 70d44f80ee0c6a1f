#include "FormSweep.h"

#include <SuiteWalk.h>

#include <KvControls.h>
#include <KvSettings.h>
#include <KvUi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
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
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTextStream>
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

void PrintTo(const Language& l, std::ostream* os) { *os << l.id << ' ' << l.name.toStdString(); }

void type(QWidget* form, const QString& objectName, const QString& text) {
    auto* e = form->findChild<QLineEdit*>(objectName);
    if (!e || !e->isVisible() || !e->isEnabled()) return;
    clickAt(e, e->rect().center());
    e->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (!e->text().isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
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
                       }});
    }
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

class Sweeper {
public:
    Sweeper(const Target& t, SweepResult& r, kvsuite::Walk& walk) : m_t(t), m_r(r), m_walk(walk) {}

    void explore(QWidget* form) {
        QPointer<QWidget> f(form);
        const QString key = formName(form);
        m_r.forms << key;
        if (m_t.enter && !m_entered.contains(key)) {
            m_entered.insert(key);
            m_t.enter(form);
            if (!f || !f->isVisible()) return;
        }
        look(form);
        if (qEnvironmentVariableIsSet("KV_LAYOUT_DUMP")) m_r.dumps << dump(form);
        if (m_complete.contains(key) || m_depth >= 8) return;
        ++m_depth;
        QSet<QString>& done = m_done[key];
        while (f && f->isVisible()) {
            if (m_clock.elapsed() > kBudgetMs) {
                problem(QStringLiteral("the sweep ran out of time on %1").arg(key));
                break;
            }
            const std::vector<Action> acts = actionsOf(f);
            const Action* next = nullptr;
            for (const Action& a : acts)
                if (!done.contains(a.name)) {
                    next = &a;
                    break;
                }
            if (!next) {
                m_complete.insert(key);
                break;
            }
            done.insert(next->name);
            if (qEnvironmentVariableIsSet("KV_LAYOUT_DUMP")) m_r.dumps << QStringLiteral("-- %1: %2").arg(key, next->name);
            perform(f, *next);
            // The main form closed: the user starts the program again and goes on.
            if (f && f == m_root && !f->isVisible()) {
                f->show();
                QCoreApplication::processEvents();
            }
            if (f && f->isVisible()) look(f);
        }
        --m_depth;
    }

    void start(QWidget* root) {
        m_root = root;
        m_clock.start();
    }

private:
    static constexpr qint64 kBudgetMs = 15 * 60 * 1000;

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

    static QString signature(QWidget* form) {
        QString s;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->isVisible()) {
                const QRect g = w->geometry();
                s += QStringLiteral("%1,%2,%3,%4;").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
            }
        return s;
    }

    void look(QWidget* form) {
        QPointer<QWidget> f(form);
        settle(form);
        if (!f || !f->isVisible()) return;
        for (const Violation& v : checkForm(form, m_t.overlays)) {
            const QString l = v.line();
            if (m_seen.contains(l)) continue;
            m_seen.insert(l);
            m_r.violations << v;
        }
    }

    void problem(const QString& p) {
        if (!m_r.problems.contains(p)) m_r.problems << p;
    }

    std::vector<Action> actionsOf(QWidget* form) {
        std::vector<Action> out;
        QPointer<QWidget> f(form);
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->window() != form) continue;
            if (qobject_cast<QRadioButton*>(b)) continue;
            if (b->objectName().startsWith(QLatin1String("qt_"))) continue;
            // Buttons inside Qt's own compound controls (a tab bar's arrows, a spin box's steps).
            bool inner = false;
            for (QWidget* p = b->parentWidget(); p && p != form; p = p->parentWidget())
                if (p->objectName().startsWith(QLatin1String("qt_")) && p->objectName() != QLatin1String("qt_scrollarea_viewport")
                    && p->objectName() != QLatin1String("qt_tabwidget_stackedwidget"))
                    inner = true;
            if (inner) continue;
            if (m_t.skip && m_t.skip(form, b)) continue;
            QPointer<QAbstractButton> bp(b);
            const bool tick = qobject_cast<QCheckBox*>(b) != nullptr;
            out.push_back({controlPath(form, b), [this, bp, tick, f] {
                               if (!bp) return;
                               kvsuite::click(m_walk, bp);
                               if (tick && bp && f && f->isVisible()) {
                                   look(f);
                                   kvsuite::click(m_walk, bp); // back as it was
                               }
                           }});
        }
        for (QLabel* l : form->findChildren<QLabel*>()) {
            auto* img = dynamic_cast<kv::ui::Image*>(l); // Image has no meta-object of its own
            if (!img || !img->isVisible() || !img->isEnabled() || !img->OnClick || img->window() != form) continue;
            QPointer<kv::ui::Image> ip(img);
            out.push_back({controlPath(form, img), [this, ip] {
                               if (ip) kvsuite::click(m_walk, ip);
                           }});
        }
        if (m_t.actions)
            for (Action& a : m_t.actions(form)) out.push_back(std::move(a));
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
            QSet<QWidget*> handled;
            QObject::connect(&catcher, &QTimer::timeout, [&] {
                if (m_depth != myDepth) return;
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    popup->close();
                    return;
                }
                QWidget* top = QApplication::activeModalWidget();
                if (!top || top == form || !top->isVisible() || handled.contains(top)) return;
                handled.insert(top);
                catcher.stop();
                handleNew(top, &reopened, &progress);
                catcher.start();
            });
            catcher.start();
            a.run();
            catcher.stop();
            // Windows shown without a modal loop.
            for (QWidget* w : topLevels())
                if (!before.contains(w) && w != form && !handled.contains(w)) {
                    handled.insert(w);
                    handleNew(w, &reopened, &progress);
                }
            if (reopened.isEmpty() || !form || !form->isVisible()) return;
            // The form that came up closed itself before its sweep ended: open it again.
            if (progress <= 0) return;
        }
    }

    void handleNew(QWidget* w, QString* incomplete, int* progress) {
        QPointer<QWidget> g(w);
        if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            const QString m = mb->text().simplified();
            if (!m_r.messages.contains(m)) m_r.messages << m;
            closeWindow(mb);
            return;
        }
        if (standardDialog(w)) {
            closeWindow(w);
            return;
        }
        const QString key = formName(w);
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
    kvsuite::Walk& m_walk;
    QSet<QString> m_seen;
    QSet<QString> m_complete;
    QSet<QString> m_entered;
    QHash<QString, QSet<QString>> m_done;
    int m_depth = 0;
    QElapsedTimer m_clock;
    QWidget* m_root = nullptr;
};

} // namespace

SweepResult sweep(const Target& target, int languageId) {
    SweepResult r;
    kvsuite::ProgramSession s(target.key, target.profile(), [languageId] {
        kv::SettingsStore st;
        st.writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), languageId);
    });
    if (!s.mainForm()) {
        r.problems << QStringLiteral("the program did not start");
        return r;
    }
    UrlSink sink;
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget* main = s.mainForm();
    const auto loop = kvsuite::runInApplicationLoop(
        [&](kvsuite::Walk& w) {
            w.step(QStringLiteral("the sweep"));
            if (!QTest::qWaitForWindowExposed(main)) r.problems << QStringLiteral("the main form was not shown");
            Sweeper sw(target, r, w);
            sw.start(main);
            sw.explore(main);
            for (const QString& f : w.failures) r.notes << f;
            w.failures.clear();
        },
        20 * 60 * 1000);
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    for (const QString& f : loop.failures) r.problems << f;
    if (!loop.finished) r.problems << QStringLiteral("the sweep did not end");
    return r;
}

QStringList reportLines(const SweepResult& r, const QString& language) {
    QStringList out;
    for (const Violation& v : r.violations) out << language + QStringLiteral(" | ") + v.line();
    return out;
}

namespace {
Target& theTarget() {
    static Target t;
    return t;
}

class Layout : public ::testing::TestWithParam<Language> {};

TEST_P(Layout, EveryFormShowsWhatItHolds) {
    const int id = GetParam().id;
    const QString name = GetParam().name;
    const Target& t = theTarget();
    const SweepResult r = sweep(t, id);
    const QStringList lines = reportLines(r, name);
    // The list also goes to a file of the build, one per program and language.
    const QString dir = QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/../layout-report");
    QDir().mkpath(dir);
    QFile f(dir + u'/' + t.key + u'-' + QString::number(id) + QStringLiteral(".txt"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream ts(&f);
        for (const QString& l : lines) ts << t.key << " | " << l << '\n';
        ts << "# forms: " << r.forms.join(QStringLiteral(", ")) << '\n';
        for (const QString& p : r.problems) ts << "# problem: " << p << '\n';
        for (const QString& n : r.notes) ts << "# note: " << n << '\n';
        for (const QString& m : r.messages) ts << "# message: " << m << '\n';
        for (const QString& d : r.dumps) ts << d << '\n';
    }
    EXPECT_FALSE(r.forms.isEmpty()) << "no form was looked at";
    for (const QString& p : r.problems) ADD_FAILURE() << t.key.toStdString() << " | " << name.toStdString() << " | " << p.toStdString();
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " violations:\n"
                                 << (t.key + QStringLiteral(" | ") + lines.join(QStringLiteral("\n") + t.key + QStringLiteral(" | "))).toStdString();
}

std::string languageName(const ::testing::TestParamInfo<Language>& i) {
    return "language" + std::to_string(i.param.id);
}

INSTANTIATE_TEST_SUITE_P(Languages, Layout, ::testing::ValuesIn(languagesWithTexts()), languageName);
} // namespace

int layoutMain(int argc, char** argv, Target target) {
    theTarget() = std::move(target);
    return kvsuite::suiteMain(argc, argv);
}

} // namespace kvlayout

#include "FormSweep.moc"
