#include "RandomWalk.h"

#include <LayoutRules.h>

#include <KvControls.h>
#include <KvPdfRead.h>
#include <KvSettings.h>
#include <KvUi.h>
#include <OptionsForm.h>
#include <PrintedLanguage.h>
#include <QuotationFormBase.h>
#include <QuotationWidgets.h>
#include <ScreenVsDocument.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTableWidget>
#include <QDeadlineTimer>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <QHash>

#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

namespace kvrandom {

QString formKey(const QWidget* form) { return form ? form->objectName().isEmpty() ? kvlayout::formName(form) : form->objectName() : QString(); }
QString pathOf(const QWidget* form, const QWidget* control) { return kvlayout::controlPath(form, control); }

// The place in its list of each list item a walk offered, by the step's name: a road replayed in
// another language finds a translated item by its place.
QHash<QString, int>& listItemIndex() {
    static QHash<QString, int> places;
    return places;
}
// A recorded list choice the road's list shows made already: no step.
const Action kAlreadyChosen{};

// ---------------------------------------------------------------------------
// Documents

const QStringList kLanguages{QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Nederlands"),
                             QStringLiteral("Deutsch")};

const QRegularExpression kDetourForms(QStringLiteral(
    "^(Frm_About|Frm_language|Frm_Help.*|Frm_Plan|Frm_NR_Curves)$"));

// The fields a form keeps from one showing to the next (what it stores when it closes, by any
// of its ways), by form objectName: the exchanger form's barometric pressure.
const QHash<QString, QStringList> kKeptFields{
    {QStringLiteral("Frm_detail_HR"), {QStringLiteral("EditPatm")}},
};

const QHash<QString, QString> kOwnClose{
    {QStringLiteral("Frm_Options"), QStringLiteral("press BitBtnWithColor1")},
    {QStringLiteral("Frm_detail_HR"), QStringLiteral("press BitBtnWithColor2")},
};

namespace {

// The changes that rightly undo what was chosen before them on the unit's form, for every walk
// in one place: a step `trigger` taken on the unit form `form` of the programs `program` undoes
// the steps taken before it on that form (and the forms they opened); with `options`, the
// options left before it too. The shortest road leaves the undone steps out and the walk's
// screen no longer shows those options.
struct Reset {
    QRegularExpression program, form, trigger;
    bool options;
    const char* why;
};
const std::vector<Reset>& resets() {
    static const std::vector<Reset> all{
        {QRegularExpression(QStringLiteral("^(ORN|VENTRAORN)$")), QRegularExpression(QStringLiteral("^Frm_Main$")),
         QRegularExpression(QStringLiteral("^press (.*/)?BitBtn9$")), true,
         "Clear unit empties the unit: its modules, roof, base, panels, special execution and accessories"},
    };
    return all;
}

const Reset* resetBy(const QString& program, const QString& form, const QString& action) {
    for (const Reset& r : resets())
        if (r.program.match(program).hasMatch() && r.form.match(form).hasMatch() && r.trigger.match(action).hasMatch()) return &r;
    return nullptr;
}

} // namespace


QStringList technicalFigures(const QString& pdfText) {
    static const QRegularExpression unit(QStringLiteral(
        "[0-9]\\s*(Pa|rpm|W|kW|A|V|%|m³/h|m³/s|l/s|m/s|°C|g/kg|kg|mm|dB|dBA|kW/\\(m³/s\\))(?![A-Za-z])"));
    static const QRegularExpression header(QStringLiteral("[0-9]{2}/[0-9]{2}/[0-9]{4}|Page\\s*:|^\\s*Version"));
    static const QRegularExpression price(QStringLiteral("[0-9](,[0-9]+)? [A-Z]{3}\\b"));
    QStringList out;
    for (const QString& raw : pdfText.split(u'\n')) {
        const QString l = raw.simplified();
        if (l.isEmpty() || header.match(l).hasMatch() || price.match(l).hasMatch() || !unit.match(l).hasMatch()) continue;
        out << l;
    }
    return out;
}

namespace {

// ---------------------------------------------------------------------------
// Deadlines

// The time of a seed's test: the walk and its shortest roads. When it is spent the walk takes
// no step more and leaves its forms at once; a test that has not ended a minute later (a
// form whose loop nobody can end, a program that computes without end) is ended by the
// watchdog with its seed and the steps so far, well before ctest's timeout, which would
// print neither.
int budgetSeconds() {
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("KV_RANDOMWALK_TIME", &ok);
    return ok && s > 0 ? s : 180;
}

// The watchdog's time: the test's and as much again, up to a minute.
int watchdogSeconds() { return budgetSeconds() + std::min(60, budgetSeconds()); }

QDeadlineTimer& testDeadline() {
    static QDeadlineTimer d(QDeadlineTimer::Forever);
    return d;
}

class Watchdog {
public:
    Watchdog(std::string test, int seconds) : m_test(std::move(test)) {
        m_thread = std::thread([this, seconds] {
            std::unique_lock lock(mutex());
            if (m_cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; })) return;
            std::cerr << "\n" << m_test << ": no end after " << seconds
                      << " s: ended by the walk's watchdog (KV_RANDOMWALK_TIME gives it more time)\n"
                      << "in " << phaseName().toStdString() << ", at step: " << current().toStdString()
                      << "\nits steps so far (replay: these lines in a file named by KV_RANDOMWALK_STEPS):\n"
                      << steps().join(u'\n').toStdString() << std::endl;
            std::fflush(nullptr);
            std::_Exit(3);
        });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex());
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The steps of the walk being taken, for the watchdog's report.
    static void begin(const QString& phase) {
        std::lock_guard lock(mutex());
        steps().clear();
        current().clear();
        phaseName() = phase;
    }
    static void step(const QString& line) {
        std::lock_guard lock(mutex());
        steps() << line;
        current() = line;
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static QStringList& steps() {
        static QStringList s;
        return s;
    }
    static QString& current() {
        static QString s;
        return s;
    }
    static QString& phaseName() {
        static QString s;
        return s;
    }
    std::string m_test;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};

// ---------------------------------------------------------------------------
// The record of a walk

struct StepRec {
    int depth = 0;
    int visit = 0;     // the visit of the form it was taken on
    QString form;
    QString action;
    Kind kind = Kind::Press;
    bool unwind = false;
    QByteArray settings; // the user's settings file before the step
    QStringList choices; // the form's radio items and tick boxes before the step
    bool pageInFront = false; // a page of the form with a button back was in front
    QString line() const { return form + QStringLiteral(" | ") + action; }
};

struct VisitRec {
    int parent = -1;   // the visit below, -1 for the main form
    int opener = -1;   // the step that opened it
    QString form;
    bool message = false;
    bool closed = false;
    bool quotation = false; // a quotation form
    QPointer<QWidget> widget;
};

bool standardDialog(QWidget* w) {
    const QString c = QString::fromLatin1(w->metaObject()->className());
    return qobject_cast<QColorDialog*>(w) || qobject_cast<QFontDialog*>(w) || qobject_cast<QInputDialog*>(w) ||
           qobject_cast<QProgressDialog*>(w) || c.startsWith(QLatin1String("QPrint")) || c.startsWith(QLatin1String("QPageSetup"));
}

// The pictures a form shows and the drawing's hint, as the pointer changes them.
qint64 drawnState(QWidget* form, QWidget* image) {
    qint64 h = qHash(image->toolTip());
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->isVisible() && !l->pixmap().isNull()) h = h * 31 + l->pixmap().cacheKey();
    return h;
}

// Whether a click at `at` of the widget reaches it (no other control covers that point).
bool reaches(QWidget* w, QPoint at) {
    QWidget* window = w->window();
    const QPoint p = w->mapTo(window, at);
    if (!window->rect().contains(p)) return false;
    QWidget* hit = window->childAt(p);
    return hit && (hit == w || w->isAncestorOf(hit));
}

// A point of the widget where a click reaches it: `preferred` when it does, else the first of a
// grid of points over it that does; none when the widget is covered everywhere.
std::optional<QPoint> pointToClick(QWidget* w, QPoint preferred) {
    if (reaches(w, preferred)) return preferred;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 5; ++i) {
            const QPoint p(w->width() * i / 6, w->height() * j / 4);
            if (reaches(w, p)) return p;
        }
    return std::nullopt;
}

// An item chosen in a list as the user does; the list must then show it (a list that fills
// itself again as it changes may put the item at another place).
void chooseItem(Walk& w, QComboBox* combo, const QString& item) {
    Walk scratch;
    scratch.step(w.current());
    kvsuite::choose(scratch, combo, item);
    for (const QString& f : scratch.failures)
        if (!f.contains(QLatin1String("did not take"))) w.fail(f.section(QStringLiteral("] "), 1));
    if (combo && combo->currentText() != item)
        w.fail(QStringLiteral("%1 shows \"%2\" after \"%3\" was chosen").arg(combo->objectName(), combo->currentText(), item));
}

// A quotation form: its document kinds in wwRadioGroup1 and its PDF button BitBtn2 (the
// library's forms and a program's own).
bool isQuotationForm(QWidget* x) {
    return dynamic_cast<kv::quotation::QuotationFormBase*>(x) != nullptr ||
           (qobject_cast<QDialog*>(x) && x->findChild<kv::quotation::KvRadioGroup*>(QStringLiteral("wwRadioGroup1")) &&
            x->findChild<QPushButton*>(QStringLiteral("BitBtn2")));
}

// The forms whose controls the walk leaves alone: it leaves them at once by a way out (the
// translation editor changes the catalogue's texts; its roads are its own tests').
bool leftAlone(QWidget* x) { return x->objectName() == QLatin1String("Frm_language"); }

QSet<QWidget*> shownWindows() {
    QSet<QWidget*> s;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowType() != Qt::ToolTip && t->windowType() != Qt::Popup && t->windowType() != Qt::Desktop)
            s.insert(t);
    return s;
}

QPoint indicatorOf(QAbstractButton* b) {
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    if (!radio && !qobject_cast<QCheckBox*>(b)) return b->rect().center();
    QStyleOptionButton opt;
    opt.initFrom(b);
    return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b).center();
}

// Buttons inside Qt's own compound controls (a grid's corner, a tab bar's arrows).
bool innerButton(QWidget* form, QWidget* b) {
    for (QWidget* p = b->parentWidget(); p && p != form; p = p->parentWidget())
        if ((p->objectName().startsWith(QLatin1String("qt_")) && p->objectName() != QLatin1String("qt_scrollarea_viewport") &&
             p->objectName() != QLatin1String("qt_tabwidget_stackedwidget")) ||
            (qobject_cast<QAbstractScrollArea*>(p) && !qobject_cast<QScrollArea*>(p)))
            return true;
    return false;
}

// Quit of the application seen (the program ended).
class QuitSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Quit && o == QCoreApplication::instance()) seen = true;
        return false;
    }
};

class UrlSink : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void open(const QUrl& u) { urls << u.toString(); }
};

// ---------------------------------------------------------------------------
// The walker

class Walker {
public:
    Walker(const Program& p, const Started& s, Walk& w, quint64 seed, const QStringList& replay, int length,
           const QHash<QString, QString>& exits = {})
        : m_p(p), m_s(s), m_w(w), m_rng(seed), m_replay(replay), m_length(length), m_exitsBefore(exits) {}

    void run(QWidget* root) {
        m_root = root;
        qApp->installEventFilter(&m_quit);
        VisitRec v;
        v.form = formKey(root);
        v.widget = root;
        m_visits.push_back(v);
        // A modal form that comes up where no step drives it (from the event queue between two
        // steps, while a chart is waited for) would wait for an answer until the test's time is
        // spent: once it has stood 5 s with no step taken, the walk fails naming it and closes it.
        QTimer orphans;
        orphans.setInterval(50);
        QPointer<QWidget> seen;
        int since = 0, stepsThen = 0;
        QObject::connect(&orphans, &QTimer::timeout, [&] {
            QWidget* top = QApplication::activeModalWidget();
            const bool driven = std::any_of(m_driven.begin(), m_driven.end(), [top](const QPointer<QWidget>& d) { return d == top; });
            if (!top || !top->isVisible() || driven || top != seen || int(m_steps.size()) != stepsThen) {
                seen = top;
                since = 0;
                stepsThen = int(m_steps.size());
                return;
            }
            if (++since < 100) return;
            const QString what = qobject_cast<QMessageBox*>(top) ? QStringLiteral("the message \"%1\"").arg(static_cast<QMessageBox*>(top)->text().simplified())
                                                                : formKey(top);
            fail(QStringLiteral("%1 came up where no step drives it, and waits for an answer; closed").arg(what));
            shut(top);
            since = 0;
        });
        orphans.start();
        drive(root, 0, 0);
        orphans.stop();
        qApp->removeEventFilter(&m_quit);
    }

    WalkOutcome outcome() const {
        WalkOutcome o;
        for (const StepRec& s : m_steps) o.steps << s.line();
        o.failures = m_failures;
        o.notes = m_notes;
        o.prints = m_prints;
        o.ended = m_ended;
        return o;
    }

private:
    const Program& m_p;
    const Started& m_s;
    Walk& m_w;
    Rng m_rng;
    QStringList m_replay;
    int m_length;
    int m_taken = 0;          // steps taken by choice (not unwinding)
    bool m_stop = false;      // no step more: the forms are left
    bool m_ended = false;
    bool m_outOfTime = false; // the test's time is spent: the forms are closed at once
    QPointer<QWidget> m_root;
    QuitSeen m_quit;
    // The forms being driven (a drive() of theirs runs).
    QVector<QPointer<QWidget>> m_driven;
    std::vector<StepRec> m_steps;
    std::vector<VisitRec> m_visits;
    QStringList m_failures;
    QStringList m_notes;
    QVector<Print> m_prints;
    // How each form was last left in this walk, and in the walk a replay follows.
    QHash<QString, QString> m_exits;
    QHash<QString, QString> m_exitsBefore;
    int m_depth = 0;
    // The ways out that closed a form in this walk, by form.
    QHash<QString, QStringList> m_learned;
    // A PDF being written: its save dialog is answered with the print's file.
    bool m_writing = false;
    // What the quotation form showed when its PDF button was pressed: the gross total, the
    // currency, net prices chosen and the discount typed.
    QString m_shownGross, m_shownCurrency, m_shownDiscount;
    bool m_shownNet = false;
    bool m_csvTicked = false;
    // What the unit form the print started from showed of the unit when the PDF was written.
    UnitShown m_shownUnit;
    // The options as the options form's grid showed them when it was last left, by any of its
    // ways (the accessory lists the quotation carries until the form is shown again): the step
    // that left it and, for each article, the price settings its shown price was worked out in
    // (rate × coefficient × mark-up, × the net coefficient for a net article).
    struct Committed {
        QVector<kvsuite::ShownArticle> articles;
        QVector<bool> net;        // a net article (its price takes the net coefficient too)
        QVector<double> factors;  // the price settings each shown price was worked out in
        QString onRequest;        // the grid's on-request word in the language of then
        int step = -1;
    };
    std::optional<Committed> m_options;
    // By the visit of the unit form, the options whose quantity or base tick a step set ("*":
    // every one, after "select all"): they stay as the user left them whatever the unit's
    // choices do after, for as long as the unit lives.
    QHash<int, QSet<QString>> m_optionsSet;
    QSet<QString> m_optionsSetNow; // those of the unit the quotation is written for
    // For the options whose base tick follows the unit's choices: the base tick the unit took
    // them with when the quotation was written (Program::optionBaseNow).
    QHash<QString, bool> m_baseByUnit;
    // The options the unit no longer offers when the quotation was written (Program::optionOfferedNow).
    QSet<QString> m_notOfferedNow;

    // The price settings of the program now, as an option's price is worked out in them.
    double priceFactor(bool net) const {
        if (!m_s.dm) return 1;
        const auto& s = m_s.dm->S;
        return s.Taux * s.Coeff * s.Markup * (net ? s.CoeffNet : 1.0);
    }

    // What the options form's grid shows as it is left, with the price settings of its prices.
    Committed optionsLeft(const QTableWidget* grid, int step) const {
        Committed c;
        c.articles = kvsuite::shownOptions(grid);
        c.step = step;
        if (m_s.dm) c.onRequest = kvsuite::documentRules(*m_s.dm).onRequestShown;
        // The grid's net column marks a net article.
        QHash<QString, bool> net;
        for (int r = 0; grid && r < grid->rowCount(); ++r)
            if (const QTableWidgetItem* code = grid->item(r, 0))
                net.insert(code->text().trimmed(), grid->item(r, 3) && !grid->item(r, 3)->text().trimmed().isEmpty());
        for (const kvsuite::ShownArticle& a : c.articles) {
            c.net << net.value(a.code);
            c.factors << priceFactor(c.net.back());
        }
        return c;
    }

    // The options left last as the lists must hold them now: their codes, quantities and base
    // ticks as shown, their prices in the price settings in force (where a currency or mark-up
    // changed since, the shown price carried into the new settings, within the rounding of
    // the shown price and of the new currency's decimals).
    QVector<kvsuite::ShownArticle> optionsNow() const {
        QVector<kvsuite::ShownArticle> out;
        if (!m_options) return out;
        const int decimalsNow = m_s.dm ? m_s.dm->S.Decimales : 2;
        for (qsizetype i = 0; i < m_options->articles.size(); ++i) {
            kvsuite::ShownArticle a = m_options->articles[i];
            if (m_notOfferedNow.contains(a.code)) continue;
            const double was = m_options->factors.value(i, 1);
            const double now = priceFactor(m_options->net.value(i));
            const double shown = kvsuite::amount(a.price);
            if (was > 0 && !std::isnan(shown) && std::abs(now / was - 1) > 1e-9) {
                const double ratio = now / was;
                static const QRegularExpression decimals(QStringLiteral("^-?[0-9.]*[0-9],([0-9]+)"));
                const QRegularExpressionMatch m = decimals.match(a.price.trimmed());
                const int decimalsShown = m.hasMatch() ? int(m.capturedLength(1)) : 0;
                a.slack = 0.5 * std::pow(10.0, -decimalsShown) * ratio + 0.5 * std::pow(10.0, -decimalsNow);
                a.text += QStringLiteral(" (shown at %1 in the price settings of then)").arg(a.price);
                a.price = QString::number(shown * ratio, 'f', 4).replace(u'.', u',');
            }
            if (a.kind != kvsuite::ShownArticle::Kind::Unit && !m_optionsSetNow.contains(QStringLiteral("*")) &&
                !m_optionsSetNow.contains(a.code))
                if (const auto base = m_baseByUnit.constFind(a.code); base != m_baseByUnit.constEnd()) {
                    const auto kind = *base ? kvsuite::ShownArticle::Kind::Base : kvsuite::ShownArticle::Kind::Apart;
                    if (kind != a.kind) a.text += QStringLiteral(" (its base tick follows the unit's choices since)");
                    a.kind = kind;
                }
            out << a;
        }
        return out;
    }

    void fail(const QString& what) {
        const QString f = QStringLiteral("step %1: %2").arg(int(m_steps.size())).arg(what);
        if (!m_failures.contains(f)) m_failures << f;
        m_w.fail(what);
    }

    // Whether the test's time is spent; the first time, a failure, and no step more.
    bool outOfTime() {
        if (m_outOfTime || !testDeadline().hasExpired()) return m_outOfTime;
        m_outOfTime = true;
        m_stop = true;
        fail(QStringLiteral("the test's %1 s are spent: the walk stops here and closes its forms").arg(budgetSeconds()));
        return true;
    }

    // Closes a form without its ways out: a dialog rejected, another window closed, and one
    // that refuses both hidden, which ends its modal loop too.
    static void shut(QWidget* form) {
        QPointer<QWidget> f(form);
        if (!f || !f->isVisible()) return;
        if (auto* d = qobject_cast<QDialog*>(f.data())) d->reject();
        else f->close();
        if (f && f->isVisible()) f->hide();
    }

    // ---- what a form offers

    void add(std::vector<Action>& out, Action a) {
        for (const Action& b : out)
            if (b.name == a.name) return;
        out.push_back(std::move(a));
    }

    std::vector<Action> actionsOf(QWidget* form, int depth) {
        std::vector<Action> out;
        QPointer<QWidget> f(form);
        Walk& w = m_w;
        if (auto* box = qobject_cast<QMessageBox*>(form)) {
            for (QAbstractButton* b : box->buttons()) {
                if (!b->isVisible()) continue;
                QPointer<QAbstractButton> bp(b);
                add(out, {QStringLiteral("answer %1").arg(QString(b->text()).remove(u'&')), Kind::Answer, 10,
                          [bp](Walk& w) { kvsuite::click(w, bp); }});
            }
            return out;
        }
        if (leftAlone(form)) {
            add(out, {QStringLiteral("Escape"), Kind::WayOut, 10, [f](Walk& w) { kvsuite::key(w, f, Qt::Key_Escape); }});
            return out;
        }
        if (isQuotationForm(form)) {
            quotationActions(form, out);
        } else {
            genericActions(form, out);
            if (m_p.actions) m_p.actions(form, out);
            if (m_p.weight)
                for (Action& a : out) a.weight = m_p.weight(form, a);
        }
        // The ways out of a form above the main form: Escape and the close box (or the close the
        // window manager sends for a form that shows none).
        if (depth > 0) {
            add(out, {QStringLiteral("Escape"), Kind::WayOut, 3, [f](Walk& w) { kvsuite::key(w, f, Qt::Key_Escape); }});
            const Qt::WindowFlags fl = form->windowFlags();
            const bool box = !((fl & Qt::CustomizeWindowHint) && !(fl & Qt::WindowCloseButtonHint));
            add(out, {box ? QStringLiteral("close box") : QStringLiteral("window manager's close"), Kind::WayOut, 3,
                      [f](Walk& w) {
                          if (!f || !f->windowHandle()) return w.fail(QStringLiteral("the form has no window to close"));
                          QCloseEvent e;
                          QCoreApplication::sendEvent(f->windowHandle(), &e);
                      }});
        }
        (void)w;
        return out;
    }

    void genericActions(QWidget* form, std::vector<Action>& out) {
        static const QRegularExpression menu(QStringLiteral("^Menu[0-9]+$"));
        const QString fk = form->objectName();
        const QStringList prints = m_p.printButtons.value(fk);
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->window() != form) continue;
            if (b->objectName().startsWith(QLatin1String("qt_")) || innerButton(form, b)) continue;
            if (m_p.skip && m_p.skip(form, b)) continue;
            // The currency list's rows are added and deleted by its typed-value tests.
            if (fk == QLatin1String("Frm_devise") &&
                (b->objectName().endsWith(QLatin1String("_insert")) || b->objectName().endsWith(QLatin1String("_delete"))))
                continue;
            QPointer<QAbstractButton> bp(b);
            const QString path = pathOf(form, b);
            const bool ticks = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
            // A radio item or tick box on its indicator (beyond a short caption a click does
            // nothing); a button where it can be reached.
            const std::optional<QPoint> at = ticks ? (reaches(b, indicatorOf(b)) ? std::optional<QPoint>(indicatorOf(b)) : std::nullopt)
                                                   : pointToClick(b, b->rect().center());
            if (!at) continue;
            const QPoint p = *at;
            if (qobject_cast<QRadioButton*>(b)) {
                if (b->isChecked()) continue;
                add(out, {QStringLiteral("radio %1").arg(path), Kind::Radio, 10, [bp, p](Walk& w) {
                              if (bp && !bp->isChecked()) kvsuite::click(w, bp, p);
                          }});
            } else if (qobject_cast<QCheckBox*>(b)) {
                const bool to = !b->isChecked();
                add(out, {QStringLiteral("tick %1=%2").arg(path).arg(to ? 1 : 0), Kind::Tick, 8, [bp, to, p](Walk& w) {
                              if (bp && bp->isChecked() != to) kvsuite::click(w, bp, p);
                          }});
            } else {
                const bool print = prints.contains(b->objectName());
                if (print)
                    add(out, {QStringLiteral("print %1").arg(path), Kind::Print, 25, [bp, p](Walk& w) { kvsuite::click(w, bp, p); }});
                else if (qobject_cast<kv::ui::SpeedButton*>(b))
                    // The pointer comes onto a size button and clicks it (the move previews it).
                    add(out, {QStringLiteral("press %1").arg(path), Kind::Press, 10, [bp, p](Walk& w) {
                                  if (!bp) return;
                                  QTest::mouseMove(bp, p - QPoint(3, 0));
                                  kvsuite::click(w, bp, p);
                              }});
                else
                    // A grid's record buttons (first, next, ...) move in a list: a few presses; the
                    // menus of a form (settings forms) less often than its own controls.
                    add(out, {QStringLiteral("press %1").arg(path), Kind::Press, b->objectName().contains(QLatin1String("Nav")) ? 2 : menu.match(b->objectName()).hasMatch() ? 4 : 10,
                              [bp, p](Walk& w) { kvsuite::click(w, bp, p); }});
                if (qobject_cast<kv::ui::SpeedButton*>(b)) {
                    add(out, {QStringLiteral("hover %1").arg(path), Kind::Hover, 10, [bp, p](Walk& w) {
                                  if (!bp) return;
                                  QTest::mouseMove(bp, p - QPoint(3, 0));
                                  kvsuite::hover(w, bp, p);
                              }});
                    add(out, {QStringLiteral("click %1").arg(path), Kind::Place, 4, [bp, p](Walk& w) {
                                  if (bp) kvsuite::click(w, bp, p);
                              }});
                }
            }
        }
        // Pictures that take a click (a plain picture is one button; a drawing that follows the
        // pointer has zones), or only the pointer.
        for (QLabel* l : form->findChildren<QLabel*>()) {
            auto* img = dynamic_cast<kv::ui::Image*>(l);
            if (!img || !img->isVisible() || !img->isEnabled() || img->window() != form) continue;
            if (m_p.skip && m_p.skip(form, img)) continue;
            if (!img->OnClick && !img->OnMouseDown) {
                if (img->OnMouseMove)
                    if (const std::optional<QPoint> at = pointToClick(img, img->rect().center())) {
                        QPointer<kv::ui::Image> ip(img);
                        add(out, {QStringLiteral("hover %1").arg(pathOf(form, img)), Kind::Hover, 3, [ip, p = *at](Walk& w) {
                                      if (!ip) return;
                                      QTest::mouseMove(ip, p - QPoint(3, 0));
                                      kvsuite::hover(w, ip, p);
                                  }});
                    }
                continue;
            }
            if (img->OnMouseMove && img->width() >= 100 && img->height() >= 60) {
                std::vector<Action> zones;
                drawingZones(form, img, zones);
                // A picture whose pointer shows one picture throughout is one place to click.
                if (zones.size() > 2) {
                    for (Action& z : zones) add(out, std::move(z));
                    continue;
                }
            }
            QPointer<kv::ui::Image> ip(img);
            if (img->OnMouseMove)
                if (const std::optional<QPoint> at = pointToClick(img, img->rect().center())) {
                    add(out, {QStringLiteral("hover %1").arg(pathOf(form, img)), Kind::Hover, 6, [ip, p = *at](Walk& w) {
                                  if (!ip) return;
                                  QTest::mouseMove(ip, p - QPoint(3, 0));
                                  kvsuite::hover(w, ip, p);
                              }});
                    // A click where the pointer rests (no move before it when it rests there).
                    add(out, {QStringLiteral("click %1").arg(pathOf(form, img)), Kind::Place, 4, [ip, p = *at](Walk& w) {
                                  if (ip) kvsuite::click(w, ip, p);
                              }});
                }
            const std::optional<QPoint> at = pointToClick(img, img->rect().center());
            if (!at) continue;
            const QPoint p = *at;
            add(out, {QStringLiteral("press %1").arg(pathOf(form, img)), Kind::Place, 10, [ip, p](Walk& w) {
                          if (!ip) return;
                          QTest::mouseMove(ip, p - QPoint(3, 0));
                          kvsuite::click(w, ip, p);
                      }});
        }
        // Good values for the program's edits and lists.
        for (const Entry& e : m_p.entries) {
            if (!e.form.match(fk).hasMatch()) continue;
            QWidget* c = nullptr;
            for (QWidget* x : form->findChildren<QWidget*>(e.edit))
                if (x->isVisible() && x->isEnabled() && x->window() == form) c = x;
            if (!c || !pointToClick(c, c->rect().center())) continue;
            const QString path = pathOf(form, c);
            const QStringList values = e.valuesOn ? e.valuesOn(form) : e.values;
            if (auto* edit = qobject_cast<QLineEdit*>(c)) {
                if (edit->isReadOnly()) continue;
                QPointer<QLineEdit> ep(edit);
                for (const QString& v : values)
                        add(out, {QStringLiteral("type %1=%2").arg(path, v), Kind::Type, std::max(1, 6 / int(values.size())),
                                  [ep, v](Walk& w) { kvsuite::typeInto(w, ep, v); }});
                // The edit that has the focus also takes keys without the pointer going to it (it
                // stays where it rests, over a picture say).
                if (edit->hasFocus())
                    for (const QString& v : values)
                        add(out, {QStringLiteral("keys %1=%2").arg(path, v), Kind::Type, std::max(1, 6 / int(values.size())),
                                  [ep, v](Walk& w) {
                                      if (!ep) return;
                                      QTest::keyClick(ep, Qt::Key_A, Qt::ControlModifier);
                                      QTest::keyClick(ep, Qt::Key_Delete);
                                      if (!ep->text().isEmpty()) {
                                          QTest::keyClick(ep, Qt::Key_End);
                                          for (qsizetype n = ep->text().size(); n > 0; --n) QTest::keyClick(ep, Qt::Key_Backspace);
                                      }
                                      QTest::keyClicks(ep, v);
                                      if (ep->text() != v) w.fail(QStringLiteral("%1 shows \"%2\" after the keys \"%3\"").arg(ep->objectName(), ep->text(), v));
                                      QTest::keyClick(ep, Qt::Key_Tab);
                                  }});
            } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
                QPointer<QComboBox> cp(combo);
                for (const QString& v : values)
                    if (v != combo->currentText() && combo->findText(v) >= 0) {
                        const QString name = QStringLiteral("choose %1=%2").arg(path, v);
                        listItemIndex().insert(formKey(form) + QStringLiteral(" | ") + name, combo->findText(v));
                        add(out, {name, Kind::Choose, std::max(2, 8 / int(values.size())), [cp, v](Walk& w) { chooseItem(w, cp, v); }});
                    }
            }
        }
        // The lists of the forms where each offers its first items.
        if (m_p.listForms.match(fk).hasMatch())
            for (QComboBox* combo : form->findChildren<QComboBox*>()) {
                if (!combo->isVisible() || !combo->isEnabled() || combo->window() != form || !pointToClick(combo, combo->rect().center())) continue;
                if (m_p.skip && m_p.skip(form, combo)) continue;
                QPointer<QComboBox> cp(combo);
                const QString path = pathOf(form, combo);
                for (int i = 0, n = 0; i < combo->count() && n < 4; ++i) {
                    const QString v = combo->itemText(i);
                    if (v.isEmpty()) continue;
                    ++n;
                    if (v != combo->currentText()) {
                        const QString name = QStringLiteral("choose %1=%2").arg(path, v);
                        listItemIndex().insert(formKey(form) + QStringLiteral(" | ") + name, i);
                        add(out, {name, Kind::Choose, 2, [cp, v](Walk& w) { chooseItem(w, cp, v); }});
                    }
                }
            }
        // The options grid: a quantity typed for an article, its base tick.
        if (auto* o = dynamic_cast<kv::TFrm_Options*>(form)) optionActions(o, out);
        // The currency list: a row chosen.
        if (fk == QLatin1String("Frm_devise"))
            if (auto* grid = form->findChild<QTableView*>(QStringLiteral("JvDBGrid1")); grid && grid->isVisible()) {
                QPointer<QTableView> gp(grid);
                for (int r = 0; r < grid->model()->rowCount(); ++r) {
                    const QString code = grid->model()->index(r, 0).data().toString();
                    const QRect rect = grid->visualRect(grid->model()->index(r, 0));
                    if (code.isEmpty() || !grid->viewport()->rect().contains(rect)) continue;
                    // A currency chosen is what the form is opened for.
                    add(out, {QStringLiteral("row JvDBGrid1=%1").arg(code), Kind::Choose, 10, [gp, code](Walk& w) {
                                  if (!gp) return;
                                  for (int i = 0; i < gp->model()->rowCount(); ++i)
                                      if (gp->model()->index(i, 0).data().toString() == code)
                                          kvsuite::click(w, gp->viewport(), gp->visualRect(gp->model()->index(i, 0)).center());
                              }});
                }
            }
    }

    void optionActions(kv::TFrm_Options* o, std::vector<Action>& out) {
        auto* grid = o->wwDBGrid1;
        if (!grid || !grid->isVisible()) return;
        QPointer<QTableWidget> gp(grid);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem* codeItem = grid->item(r, 0);
            const QTableWidgetItem* qty = grid->item(r, 4);
            if (!codeItem || !qty || !(qty->flags() & Qt::ItemIsEditable)) continue;
            const QRect rect = grid->visualRect(grid->model()->index(r, 4));
            if (!grid->viewport()->rect().contains(rect)) continue;
            const QString code = codeItem->text();
            // A quantity for an article without one; another one, or none, for an article with one
            // (the others are offered to a replay only: a road that meets the grid otherwise filled).
            const QStringList chosen = qty->text().isEmpty()
                                           ? QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                           : QStringList{QString(), qty->text() == QLatin1String("3") ? QStringLiteral("1") : QStringLiteral("3")};
            for (const QString& q : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()}) {
                if (q == qty->text()) continue;
                add(out, {QStringLiteral("quantity %1=%2").arg(code, q), Kind::Cell, chosen.contains(q) ? 1 : 0, [gp, code, q](Walk& w) {
                              if (!gp) return;
                              for (int i = 0; i < gp->rowCount(); ++i)
                                  if (gp->item(i, 0) && gp->item(i, 0)->text() == code) {
                                      if (q.isEmpty()) {
                                          // An entry emptied: the cell's editor cleared, Return.
                                          kvsuite::clickCell(w, gp, i, 4, true);
                                          if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                                              QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
                                              QTest::keyClick(line, Qt::Key_Delete);
                                              QTest::keyClick(line, Qt::Key_Return);
                                          }
                                      } else {
                                          kvsuite::typeIntoCell(w, gp, i, 4, q);
                                      }
                                      return;
                                  }
                          }});
            }
            if (const QTableWidgetItem* base = grid->item(r, 5); base && (base->flags() & Qt::ItemIsUserCheckable))
              for (const bool to : {true, false}) {
                // The tick changed; the same state is offered to a replay only.
                const int weight = (base->checkState() == Qt::Checked) != to ? 1 : 0;
                add(out, {QStringLiteral("base %1=%2").arg(code).arg(to ? 1 : 0), Kind::Cell, weight, [gp, code, to](Walk& w) {
                              if (!gp) return;
                              for (int i = 0; i < gp->rowCount(); ++i)
                                  if (gp->item(i, 0) && gp->item(i, 0)->text() == code) {
                                      if ((gp->item(i, 5)->checkState() == Qt::Checked) == to) return;
                                      // The tick of the cell, where the grid draws it.
                                      QStyleOptionViewItem opt;
                                      opt.rect = gp->visualRect(gp->model()->index(i, 5));
                                      opt.features = QStyleOptionViewItem::HasCheckIndicator;
                                      const QRect ind = gp->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, gp);
                                      kvsuite::click(w, gp->viewport(), ind.isValid() ? ind.center() : opt.rect.center());
                                      return;
                                  }
                          }});
            }
        }
    }

    // The quotation form: written to a PDF (with its CSV lists) in gross prices with the
    // discount it shows, or in net prices with a discount typed; or left by a way out.
    void quotationActions(QWidget* form, std::vector<Action>& out) {
        QPointer<QWidget> qp(form);
        auto write = [this, qp](Walk& w, bool net, const QString& discount) {
            if (!qp) return;
            auto edit = [&](const char* name) {
                auto* e = qp->findChild<QLineEdit*>(QString::fromLatin1(name));
                return e && e->isVisible() && e->isEnabled() && !e->isReadOnly() ? e : nullptr;
            };
            // The customer and the subject; the quotation (with its price detail) as the
            // document; gross or net prices; its CSV lists.
            if (QLineEdit* company = edit("Edit1")) kvsuite::typeInto(w, company, QStringLiteral("Walk Customer"));
            if (QLineEdit* subject = edit("Edit3")) kvsuite::typeInto(w, subject, QStringLiteral("Random walk"));
            // The gross price the form shows before prices are chosen.
            auto* gross = qp->findChild<QLineEdit*>(QStringLiteral("Edit5"));
            const QString grossShown = gross && gross->isVisible() ? gross->text() : QString();
            for (const auto& [group, item] : {std::pair{"wwRadioGroup1", 0}, std::pair{"wwRadioGroup3", 0}, std::pair{"wwRadioGroup2", net ? 1 : 0}})
                if (auto* g = qp->findChild<kv::quotation::KvRadioGroup*>(QString::fromLatin1(group));
                    g && g->isVisible() && g->ItemIndex() != item && g->button(item) && g->button(item)->isEnabled())
                    kvsuite::click(w, g->button(item), indicatorOf(g->button(item)));
            if (net)
                if (QLineEdit* d = edit("Edit6")) kvsuite::typeInto(w, d, discount);
            if (auto* csv = qp->findChild<QCheckBox*>(QStringLiteral("wwCheckBoxCSV"));
                csv && csv->isVisible() && csv->isEnabled() && !csv->isChecked())
                kvsuite::click(w, csv, indicatorOf(csv));
            const QString pdf = QDir(m_s.outDir).filePath(QStringLiteral("print-%1.pdf").arg(m_prints.size() + 1));
            const int step = int(m_steps.size()) - 1;
            auto* currency = qp->findChild<QLabel*>(QStringLiteral("Labeldevise"));
            auto* prices = qp->findChild<kv::quotation::KvRadioGroup*>(QStringLiteral("wwRadioGroup2"));
            auto* discountEdit = qp->findChild<QLineEdit*>(QStringLiteral("Edit6"));
            m_shownGross = gross && gross->isVisible() && !gross->text().isEmpty() ? gross->text() : grossShown;
            if (net && grossShown != m_shownGross)
                w.fail(QStringLiteral("the gross price shows %1 in net prices, %2 before").arg(m_shownGross, grossShown));
            m_shownCurrency = currency ? currency->text() : QString();
            m_shownNet = prices && prices->isVisible() && prices->ItemIndex() == 1;
            m_shownDiscount = discountEdit && discountEdit->isVisible() ? discountEdit->text() : QString();
            if (net && !m_shownNet) w.fail(QStringLiteral("the quotation form does not take net prices"));
            auto* csvBox = qp->findChild<QCheckBox*>(QStringLiteral("wwCheckBoxCSV"));
            m_csvTicked = csvBox && csvBox->isVisible() && csvBox->isChecked();
            m_shownUnit = unitShownBelow(m_steps[step].visit);
            m_baseByUnit.clear();
            m_notOfferedNow.clear();
            m_optionsSetNow = m_optionsSet.value(unitVisitBelow(m_steps[step].visit));
            if (QWidget* unit = unitFormBelow(m_steps[step].visit); unit && m_options)
                for (const kvsuite::ShownArticle& a : m_options->articles) {
                    if (m_p.optionBaseNow)
                        if (const std::optional<bool> base = m_p.optionBaseNow(a.code, unit)) m_baseByUnit.insert(a.code, *base);
                    if (m_p.optionOfferedNow && !m_p.optionOfferedNow(a.code, unit)) m_notOfferedNow.insert(a.code);
                }
            m_writing = true;
            kvsuite::click(w, qp->findChild<QPushButton*>(QStringLiteral("BitBtn2")));
            m_writing = false;
            if (QFileInfo::exists(pdf)) printed(step, pdf);
            else fail(QStringLiteral("the PDF button wrote no %1").arg(QFileInfo(pdf).fileName()));
        };
        add(out, {QStringLiteral("pdf"), Kind::Print, 20, [write](Walk& w) { write(w, false, {}); }});
        // Net prices, where the form offers them, with a discount typed.
        auto* prices = form->findChild<kv::quotation::KvRadioGroup*>(QStringLiteral("wwRadioGroup2"));
        auto* discount = form->findChild<QLineEdit*>(QStringLiteral("Edit6"));
        if (prices && prices->isVisible() && discount && discount->isVisible() && discount->isEnabled())
            for (const QString& d : {QStringLiteral("12,5"), QStringLiteral("5")})
                add(out, {QStringLiteral("pdf net %1").arg(d), Kind::Print, 6, [write, d](Walk& w) { write(w, true, d); }});
    }

    // What the unit form below a quotation form's visit shows of the unit: the nearest open
    // unit form on the way down (the main form where it is the unit's own form).
    UnitShown unitShownBelow(int visit) const {
        if (!m_p.unitShown) return {};
        QWidget* unit = unitFormBelow(visit);
        return unit ? m_p.unitShown(unit) : UnitShown{};
    }
    QWidget* unitFormBelow(int visit) const {
        const int v = unitVisitBelow(visit);
        return v >= 0 ? m_visits[v].widget.data() : nullptr;
    }
    int unitVisitBelow(int visit) const {
        for (int v = visit >= 0 ? m_visits[visit].parent : -1; v >= 0; v = m_visits[v].parent) {
            const VisitRec& r = m_visits[v];
            const bool unit = m_p.unitForms.match(r.form).hasMatch() || (v == 0 && m_p.mainFormIsUnit);
            if (unit && r.widget && r.widget->isVisible()) return v;
        }
        return -1;
    }

    // ---- the choice of a step

    int weightOf(const Action& a, int depth) const {
        if (a.weight <= 0) return 0; // offered to a replay only
        int wgt = a.weight;
        // Deeper forms are left more readily than the main form's children.
        if (a.kind == Kind::WayOut) wgt += depth >= 2 ? 4 : 2;
        return std::max(1, wgt);
    }

    const Action* choose(const std::vector<Action>& acts, int depth) {
        int total = 0;
        for (const Action& a : acts) total += weightOf(a, depth);
        int pick = m_rng.below(total);
        for (const Action& a : acts) {
            pick -= weightOf(a, depth);
            if (pick < 0) return &a;
        }
        return acts.empty() ? nullptr : &acts.back();
    }

    // ---- the ways out when the walk is over

    // Leaves a form by its ways out in turn: the buttons that closed it before in this walk,
    // Escape, its close box; a message by its escape button (No, Cancel) or its first one. A form
    // that refuses them all (a page in front that has its own button back) has its buttons
    // pressed in turn, each followed by the ways out again. True when it closed.
    bool leave(QWidget* form, int depth, int visit) {
        QPointer<QWidget> f(form);
        if (outOfTime()) {
            shut(f);
            return !f || !f->isVisible();
        }
        auto ways = [&](bool presses) {
            std::vector<QString> out;
            const std::vector<Action> acts = actionsOf(f, depth);
            if (auto* box = qobject_cast<QMessageBox*>(f.data())) {
                if (QAbstractButton* esc = box->escapeButton()) out.push_back(QStringLiteral("answer %1").arg(QString(esc->text()).remove(u'&')));
                for (const Action& a : acts) out.push_back(a.name);
                return out;
            }
            const QStringList learned = m_learned.value(formKey(f));
            for (const Action& a : acts)
                if (learned.contains(a.name) && a.kind != Kind::WayOut) out.push_back(a.name);
            for (const Action& a : acts)
                if (a.kind == Kind::WayOut) out.push_back(a.name);
            if (presses)
                for (const Action& a : acts)
                    if (a.kind == Kind::Press && !learned.contains(a.name)) out.push_back(a.name);
            return out;
        };
        auto tryWay = [&](const QString& name) {
            if (!f || !f->isVisible() || m_ended || outOfTime()) return;
            for (const Action& a : actionsOf(f, depth))
                if (a.name == name) {
                    take(f, depth, visit, a, true);
                    return;
                }
        };
        for (const QString& w : ways(false)) tryWay(w);
        if (f && f->isVisible() && !qobject_cast<QMessageBox*>(f.data())) {
            int tries = 0;
            for (const QString& press : ways(true)) {
                if (!f || !f->isVisible() || m_ended || ++tries > 12) break;
                tryWay(press);
                for (const QString& w : ways(false)) tryWay(w);
            }
        }
        if (f && f->isVisible() && !m_ended) {
            if (!m_outOfTime) fail(QStringLiteral("the walk cannot leave %1 by any of its ways out").arg(formKey(f)));
            shut(f);
            return false;
        }
        return true;
    }

    bool openBelow(const QString& form, int depth) const {
        for (int d = 0; d < depth && d < m_stack.size(); ++d)
            if (m_stack[d] && formKey(m_stack[d]) == form) return true;
        return false;
    }

    // A form a replay meets without a step of its own, left as the followed walk last left it
    // (a message by its default answer), else by its ways out.
    void leaveAsBefore(QWidget* form, int depth, int visit) {
        QPointer<QWidget> f(form);
        const std::vector<Action> acts = actionsOf(f, depth);
        QString way = m_exitsBefore.value(formKey(f));
        if (auto* box = qobject_cast<QMessageBox*>(f.data()); box && box->defaultButton())
            way = QStringLiteral("answer %1").arg(QString(box->defaultButton()->text()).remove(u'&'));
        for (const Action& a : acts)
            if (a.name == way) {
                take(f, depth, visit, a, true);
                break;
            }
        if (f && f->isVisible()) leave(f, depth, visit);
    }

    // ---- driving a form

    void settle(QWidget* form) {
        QCoreApplication::processEvents();
        if (!m_p.ready || m_p.ready(form)) return;
        QPointer<QWidget> f(form);
        if (!QTest::qWaitFor([&] { return !f || m_p.ready(f); }, 20000))
            fail(QStringLiteral("%1 does not come to stand").arg(formKey(form)));
    }

    void drive(QWidget* form, int depth, int visit) {
        QPointer<QWidget> f(form);
        m_driven.push_back(f);
        const auto undrive = qScopeGuard([this] { m_driven.pop_back(); });
        while (f && f->isVisible() && !m_ended) {
            m_depth = depth;
            settle(f);
            if (!f || !f->isVisible()) break;
            outOfTime();
            const bool over = m_stop || (m_replay.isEmpty() ? m_taken >= m_length : m_taken >= int(m_replay.size()));
            if (over) {
                if (depth == 0) return;
                leave(f, depth, visit);
                break;
            }
            std::vector<Action> acts = actionsOf(f, depth);
            if (acts.empty()) {
                fail(QStringLiteral("%1 offers nothing to do").arg(formKey(f)));
                m_stop = true;
                continue;
            }
            const Action* a = nullptr;
            if (!m_replay.isEmpty()) {
                const QString want = m_replay.value(m_taken);
                const QString here = formKey(f) + QStringLiteral(" | ");
                const QString wantForm = want.section(QStringLiteral(" | "), 0, 0);
                if (wantForm != formKey(f)) {
                    // A form the walk's program did not show here (it came of itself on the walk
                    // or on this road): a message, a form that the rest of the road does not
                    // name, or one above the form the road's next step is for, is left as the
                    // walk left it; else the road's step is for a form that does not come on
                    // this road, and it is passed over.
                    bool named = false;
                    for (int i = m_taken; i < m_replay.size() && !named; ++i)
                        named = m_replay[i].section(QStringLiteral(" | "), 0, 0) == formKey(f);
                    if (depth > 0 && (qobject_cast<QMessageBox*>(f.data()) || !named || openBelow(wantForm, depth))) {
                        leaveAsBefore(f, depth, visit);
                        break;
                    }
                    m_notes << QStringLiteral("passed over \"%1\" (%2 is on top)").arg(want, formKey(f));
                    ++m_taken;
                    continue;
                }
                if (want.startsWith(here + QStringLiteral("set "))) {
                    // The form's final choices, set as a user sets them (one click on each that
                    // differs, again while a click enables another).
                    const QStringList wanted = want.mid(here.size() + 4).split(QStringLiteral("; "), Qt::SkipEmptyParts);
                    ++m_taken;
                    QPointer<QWidget> fp(f);
                    take(f, depth, visit, {want.mid(here.size()), Kind::Tick, 0, [this, fp, wanted](Walk& w) { setChoices(w, fp, wanted); }}, false);
                    continue;
                }
                if (want.startsWith(here + QStringLiteral("expect "))) {
                    ++m_taken;
                    const QStringList walked = want.mid(here.size() + 7).split(QStringLiteral("; "), Qt::SkipEmptyParts);
                    const QStringList now = choicesOf(f) + behindChoices(f);
                    if (walked != now) m_notes << QStringLiteral("the road's %1 shows other choices than the walk's: %2").arg(formKey(f), kvsuite::changedLines(walked, now));
                    continue;
                }
                for (const Action& x : acts)
                    if (here + x.name == want) a = &x;
                // A list's item the walk chose in another language (a translated item such as a
                // coil's fluid): the item at the same place of the list in the road's language.
                if (!a && listItemIndex().contains(want)) {
                    static const QRegularExpression listed(QStringLiteral("^choose (.+?)=(.*)$"));
                    if (const auto m = listed.match(want.mid(here.size())); m.hasMatch())
                        for (QComboBox* c : f->findChildren<QComboBox*>())
                            if (pathOf(f, c) == m.captured(1) && listItemIndex().value(want) < c->count()) {
                                const QString item = c->itemText(listItemIndex().value(want));
                                if (c->currentText() == item) {
                                    a = &kAlreadyChosen;
                                    break;
                                }
                                for (const Action& x : acts)
                                    if (x.name == QStringLiteral("choose %1=%2").arg(m.captured(1), item)) a = &x;
                                break;
                            }
                }
                if (a == &kAlreadyChosen) {
                    ++m_taken;
                    continue;
                }
                if (!a && alreadyDone(f, want.mid(here.size()))) {
                    ++m_taken;
                    continue;
                }
                // A value typed or chosen where the road's form does not show that edit or list
                // now (the units form shows the other airflow edit): the settings the road
                // started with hold it.
                // A radio item or tick box the road's form does not offer now (disabled until a
                // step the road leaves out): the road's choices are compared before its print.
                // A page's button back where the road's form shows that page behind (its choices
                // set it so): no step.
                const bool pageBack = m_p.pageBacks.contains(want.section(u'/', -1)) && want.mid(here.size()).startsWith(QLatin1String("press "));
                if (!a && (pageBack || QRegularExpression(QStringLiteral("^(type|keys|choose|radio|tick) ")).match(want.mid(here.size())).hasMatch())) {
                    m_notes << QStringLiteral("passed over \"%1\" (not offered)").arg(want);
                    ++m_taken;
                    continue;
                }
                if (!a) {
                    QStringList offered;
                    for (const Action& x : acts) offered << x.name;
                    fail(QStringLiteral("the recorded step \"%1\" is not offered; %2 offers: %3")
                             .arg(want, formKey(f), offered.join(QStringLiteral("; "))));
                    m_stop = true;
                    continue;
                }
            } else {
                a = choose(acts, depth);
            }
            if (qEnvironmentVariable("KV_RANDOMWALK_TRACE") == QLatin1String("2")) {
                QStringList offered;
                for (const Action& x : acts) offered << x.name;
                std::cerr << "    offered: " << offered.join(QStringLiteral("; ")).toStdString() << std::endl;
            }
            ++m_taken;
            take(f, depth, visit, *a, false);
        }
    }

    // The radio items chosen and the tick boxes of a form, as the steps name them. Those a page
    // in front covers are not seen: what they hold shows in the document.
    static QStringList choicesOf(QWidget* form) {
        QStringList out;
        if (!form) return out;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->window() != form || innerButton(form, b)) continue;
            if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && !reaches(b, indicatorOf(b))) continue;
            if (qobject_cast<QRadioButton*>(b) && b->isChecked()) out << QStringLiteral("radio ") + pathOf(form, b);
            else if (qobject_cast<QCheckBox*>(b)) out << QStringLiteral("tick %1=%2").arg(pathOf(form, b)).arg(b->isChecked() ? 1 : 0);
        }
        return out;
    }

    // Whether a page of the form that has a button back (Program::pageBacks) is in front.
    bool pageInFront(QWidget* form) const {
        if (!form) return false;
        for (const QString& name : m_p.pageBacks)
            for (QWidget* b : form->findChildren<QWidget*>(name))
                if (b->window() == form && b->isVisible() && b->isEnabled() && pointToClick(b, b->rect().center())) return true;
        return false;
    }

    // The pages of the form behind it that its opener brings forward (Program::pageOpener,
    // ticked): each page holding a button back (Program::pageBacks) that cannot be reached.
    QList<QWidget*> pagesBehind(QWidget* form) const {
        QList<QWidget*> out;
        if (!form || m_p.pageOpener.isEmpty()) return out;
        auto* opener = form->findChild<QAbstractButton*>(m_p.pageOpener);
        if (!opener || opener->window() != form || !opener->isChecked()) return out;
        for (const QString& name : m_p.pageBacks)
            for (QWidget* b : form->findChildren<QWidget*>(name))
                if (b->window() == form && b->parentWidget() && !(b->isVisible() && pointToClick(b, b->rect().center())))
                    out << b->parentWidget();
        return out;
    }

    // The radio items chosen on the pages behind the form (pagesBehind): what the user finds
    // there on bringing the page forward, as the steps name them.
    QStringList behindChoices(QWidget* form) const {
        QStringList out;
        for (QWidget* page : pagesBehind(form))
            for (QRadioButton* r : page->findChildren<QRadioButton*>())
                if (r->isChecked() && r->isEnabled() && r->isVisibleTo(page)) out << QStringLiteral("radio ") + pathOf(form, r);
        return out;
    }

    // Sets a form's radio items and tick boxes (as choicesOf names them) as the list says: a
    // click on the indicator of each that differs, in rounds while a click enables another;
    // with "pages behind", a page that came in front is left by its button back.
    void setChoices(Walk& w, QPointer<QWidget> form, const QStringList& wanted) {
        const auto back = qScopeGuard([&] {
            if (!wanted.contains(QStringLiteral("pages behind"))) return;
            for (const QString& name : m_p.pageBacks)
                for (QWidget* b : form ? form->findChildren<QWidget*>(name) : QList<QWidget*>())
                    if (form && b->window() == form && b->isVisible() && b->isEnabled())
                        if (const std::optional<QPoint> at = pointToClick(b, b->rect().center())) {
                            kvsuite::click(w, b, *at);
                            QCoreApplication::processEvents();
                        }
        });
        static const QRegularExpression choice(QStringLiteral("^(radio|tick) (.+?)(?:=([01]))?$"));
        for (int round = 0; round < 3 && form; ++round) {
            bool clicked = false;
            for (const QString& c : wanted) {
                const QRegularExpressionMatch m = choice.match(c);
                if (!m.hasMatch() || !form || !form->isVisible()) continue;
                for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
                    if (b->window() != form || pathOf(form, b) != m.captured(2)) continue;
                    const bool to = m.captured(1) == QLatin1String("radio") || m.captured(3) == QLatin1String("1");
                    if (b->isChecked() == to || !b->isVisible() || !b->isEnabled() || !reaches(b, indicatorOf(b))) break;
                    kvsuite::click(w, b, indicatorOf(b));
                    QCoreApplication::processEvents();
                    clicked = true;
                    break;
                }
            }
            if (!clicked) break;
        }
        // A choice on a page behind the form that differs: the page brought forward by a right
        // click on its opener, as a user does, then the choices set on it.
        for (QWidget* page : pagesBehind(form)) {
            bool differs = false;
            for (QRadioButton* r : page->findChildren<QRadioButton*>())
                differs = differs || (!r->isChecked() && r->isEnabled() && r->isVisibleTo(page) &&
                                      wanted.contains(QStringLiteral("radio ") + pathOf(form, r)));
            auto* opener = form ? form->findChild<QAbstractButton*>(m_p.pageOpener) : nullptr;
            if (!differs || !opener || !opener->isVisible() || !reaches(opener, indicatorOf(opener))) continue;
            QTest::mouseMove(opener, indicatorOf(opener));
            QTest::mouseClick(opener, Qt::RightButton, Qt::NoModifier, indicatorOf(opener));
            QCoreApplication::processEvents();
            for (int round = 0; round < 3 && form; ++round) {
                bool clicked = false;
                for (QRadioButton* r : page->findChildren<QRadioButton*>()) {
                    if (r->isChecked() || !r->isVisible() || !r->isEnabled() || !wanted.contains(QStringLiteral("radio ") + pathOf(form, r)) ||
                        !reaches(r, indicatorOf(r)))
                        continue;
                    kvsuite::click(w, r, indicatorOf(r));
                    QCoreApplication::processEvents();
                    clicked = true;
                }
                if (!clicked) break;
            }
        }
    }

    // A recorded choice that the form shows made already (a radio item chosen, a box as it was
    // set, a list on that item): on a replay it is no step.
    static bool alreadyDone(QWidget* form, const QString& action) {
        static const QRegularExpression listed(QStringLiteral("^choose (.+?)=(.*)$"));
        if (const auto m = listed.match(action); m.hasMatch()) {
            for (QComboBox* c : form->findChildren<QComboBox*>())
                if (pathOf(form, c) == m.captured(1)) return c->currentText() == m.captured(2);
            return false;
        }
        static const QRegularExpression quantity(QStringLiteral("^(quantity|base) (.+?)=(.*)$"));
        if (const auto m = quantity.match(action); m.hasMatch()) {
            if (auto* o = dynamic_cast<kv::TFrm_Options*>(form))
                for (int r = 0; r < o->wwDBGrid1->rowCount(); ++r)
                    if (o->wwDBGrid1->item(r, 0) && o->wwDBGrid1->item(r, 0)->text() == m.captured(2)) {
                        if (m.captured(1) == QLatin1String("base"))
                            return o->wwDBGrid1->item(r, 5) &&
                                   (o->wwDBGrid1->item(r, 5)->checkState() == Qt::Checked) == (m.captured(3) == QLatin1String("1"));
                        return o->wwDBGrid1->item(r, 4) && o->wwDBGrid1->item(r, 4)->text() == m.captured(3);
                    }
            return false;
        }
        static const QRegularExpression choice(QStringLiteral("^(radio|tick) (.+?)(?:=([01]))?$"));
        const auto m = choice.match(action);
        if (!m.hasMatch()) return false;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (pathOf(form, b) == m.captured(2))
                return m.captured(1) == QLatin1String("radio") ? b->isChecked() : b->isChecked() == (m.captured(3) == QLatin1String("1"));
        return false;
    }

    // One step: recorded, performed (the forms it opens driven in their turn), then checked.
    void take(QPointer<QWidget> form, int depth, int visit, const Action& a, bool unwind) {
        StepRec rec;
        rec.depth = depth;
        rec.visit = visit;
        rec.form = formKey(form);
        rec.action = a.name;
        rec.kind = a.kind;
        rec.unwind = unwind;
        m_steps.push_back(rec);
        const int index = int(m_steps.size()) - 1;
        m_w.step(QStringLiteral("%1. %2").arg(index + 1).arg(rec.line()));
        Watchdog::step(rec.line());
        if (qEnvironmentVariableIsSet("KV_RANDOMWALK_TRACE")) std::cerr << QString(depth * 2, u' ').toStdString() << "  " << index + 1 << ". " << rec.line().toStdString() << std::endl;
        m_steps.back().settings = settingsNow();
        std::optional<Committed> optionsShown;
        if (auto* o = dynamic_cast<kv::TFrm_Options*>(form.data())) optionsShown = optionsLeft(o->wwDBGrid1, index);
        m_steps.back().choices = choicesOf(form) + behindChoices(form);
        m_steps.back().pageInFront = pageInFront(form);
        const QSet<QWidget*> before = shownWindows();
        QWidget* parentForm = depth > 0 ? formAt(depth - 1) : nullptr;
        // The unit's price lines as its form shows them, in the price settings of now.
        const bool unitForm = m_p.unitShown && form && (m_p.unitForms.match(formKey(form)).hasMatch() || (depth == 0 && m_p.mainFormIsUnit));
        const QHash<QString, QString> keptBefore = keptFieldsOf(form);
        const QVector<kvsuite::ShownArticle> linesBefore = unitForm ? m_p.unitShown(form).lines : QVector<kvsuite::ShownArticle>{};
        const double factorBefore = priceFactor(false);
        const bool opened = perform(form, depth, visit, index, a);
        (void)opened;
        // What the form does once its child has gone (an activation) runs from its queue.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        if (optionsShown && (!form || !form->isVisible())) m_options = *optionsShown;
        if (rec.form == QLatin1String("Frm_Options")) {
            static const QRegularExpression entry(QStringLiteral("^(quantity|base) (.+?)="));
            QSet<QString>& set = m_optionsSet[unitVisitBelow(visit)];
            if (const auto m = entry.match(rec.action); m.hasMatch()) set.insert(m.captured(2));
            if (rec.action == QLatin1String("press BitBtnWithColor2")) set.insert(QStringLiteral("*"));
        }
        if (const Reset* r = resetBy(m_p.key, rec.form, rec.action); r && r->options) m_options.reset();
        if (unitForm && form && form->isVisible()) repricedAfter(form, linesBefore, factorBefore);
        if (!keptBefore.isEmpty() && (!form || !form->isVisible())) m_kept[rec.form] = {keptBefore, rec.line()};
        checkAfter(form, depth, parentForm, before, a);
    }

    // The fields of kKeptFields a form shows now, by objectName.
    static QHash<QString, QString> keptFieldsOf(QWidget* form) {
        QHash<QString, QString> out;
        if (!form) return out;
        for (const QString& name : kKeptFields.value(formKey(form)))
            if (auto* e = form->findChild<QLineEdit*>(name); e && e->isVisible()) out.insert(name, e->text());
        return out;
    }
    // What each form of kKeptFields showed in its kept fields when it was last left, and the step
    // that left it.
    QHash<QString, std::pair<QHash<QString, QString>, QString>> m_kept;
    // A form of kKeptFields shown again shows what it was left with.
    void keptOnShow(QWidget* form) {
        const auto it = m_kept.constFind(formKey(form));
        if (it == m_kept.cend()) return;
        const QHash<QString, QString> now = keptFieldsOf(form);
        for (auto f = it->first.cbegin(); f != it->first.cend(); ++f)
            if (now.contains(f.key()) && now.value(f.key()) != f.value())
                fail(QStringLiteral("%1 shows %2 \"%3\"; it was left with \"%4\" (%5)").arg(formKey(form), f.key(), now.value(f.key()), f.value(), it->second));
    }

    // After a step that changed the price settings (a currency or mark-up chosen on a form the
    // unit form opened), the unit form shows each of its price lines at its price of before
    // carried into the new settings, within the rounding of both.
    void repricedAfter(QWidget* form, const QVector<kvsuite::ShownArticle>& before, double factorBefore) {
        const double factorNow = priceFactor(false);
        if (before.isEmpty() || factorBefore <= 0 || std::abs(factorNow / factorBefore - 1) < 1e-9) return;
        const QVector<kvsuite::ShownArticle> now = m_p.unitShown(form).lines;
        const int decimalsNow = m_s.dm ? m_s.dm->S.Decimales : 2;
        static const QRegularExpression decimals(QStringLiteral("^-?[0-9.]*[0-9],([0-9]+)"));
        QStringList wrong;
        for (const kvsuite::ShownArticle& b : before) {
            const double was = kvsuite::amount(b.price);
            if (std::isnan(was)) continue;
            for (const kvsuite::ShownArticle& n : now) {
                if (n.code != b.code) continue;
                const QRegularExpressionMatch m = decimals.match(b.price.trimmed());
                const double ratio = factorNow / factorBefore;
                const double slack = 0.5 * std::pow(10.0, -(m.hasMatch() ? int(m.capturedLength(1)) : 0)) * ratio + 0.5 * std::pow(10.0, -decimalsNow) + 1e-9;
                if (std::abs(kvsuite::amount(n.price) - was * ratio) > slack)
                    wrong << QStringLiteral("%1 \"%2\" shows %3, %4 before (%5 in the new price settings)")
                                 .arg(b.code, b.text, n.price, b.price, QString::number(was * ratio, 'f', decimalsNow).replace(u'.', u','));
                break;
            }
        }
        if (!wrong.isEmpty())
            fail(QStringLiteral("%1 shows the unit's prices of the price settings of before:\n  %2").arg(formKey(form), wrong.join(QStringLiteral("\n  "))));
    }

    // The forms being driven, by depth.
    QVector<QPointer<QWidget>> m_stack;
    // The disabled items found chosen (each said once).
    QSet<QString> m_disabledSeen;
    QWidget* formAt(int depth) const { return depth >= 0 && depth < m_stack.size() ? m_stack[depth].data() : nullptr; }

    void checkAfter(QPointer<QWidget> form, int depth, QWidget* parentForm, const QSet<QWidget*>& before, const Action& a) {
        if (m_quit.seen || !m_root) {
            m_ended = true;
            fail(QStringLiteral("the program ended"));
            return;
        }
        const bool closed = !form || !form->isVisible();
        if (closed) {
            m_exits[m_steps.back().form] = a.name;
            m_learned[m_steps.back().form] << a.name;
            m_learned[m_steps.back().form].removeDuplicates();
            if (depth == 0) {
                m_ended = true;
                fail(QStringLiteral("the main form closed"));
                return;
            }
        }
        // A form that closed hands back to the one below once its loop has returned: the step
        // that opened it checks that one.
        if (closed) return;
        (void)parentForm;
        // No form shows a disabled item chosen where its group offers another.
        for (QRadioButton* r : form->findChildren<QRadioButton*>()) {
            if (!r->isChecked() || r->isEnabled() || !r->isVisible() || r->window() != form || !r->parentWidget() || !r->parentWidget()->isEnabled() ||
                !reaches(r, indicatorOf(r)))
                continue;
            bool other = false;
            for (QRadioButton* o : r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) other = other || (o != r && o->isEnabled() && o->isVisible());
            const QString what = formKey(form) + u'/' + pathOf(form, r);
            if (other && !m_disabledSeen.contains(what)) {
                m_disabledSeen.insert(what);
                fail(QStringLiteral("%1 keeps the disabled item %2 (\"%3\") chosen where its group offers others").arg(formKey(form), pathOf(form, r), r->text()));
            }
        }
        QWidget* top = kvsuite::topWindow();
        QWidget* expected = form.data();
        if (expected && top != expected) {
            const bool fresh = top && !before.contains(top);
            fail(QStringLiteral("%1 is on top after \"%2\"; the step could reach %3%4")
                     .arg(top ? formKey(top) : QStringLiteral("nothing"), a.name, formKey(expected),
                          fresh ? QStringLiteral(" (it came up without being driven)") : QString()));
            // A form the walk did not open is left, so that the walk goes on from where it was.
            if (top && fresh && top != m_root) shut(top);
        }
    }

    // Runs the action; every form that comes up meanwhile is driven in its turn. Returns
    // whether a form came up.
    bool perform(QPointer<QWidget> form, int depth, int visit, int step, const Action& a) {
        if (m_stack.size() <= depth) m_stack.resize(depth + 1);
        m_stack[depth] = form;
        const QSet<QWidget*> before = shownWindows();
        QList<QPointer<QWidget>> handled;
        QHash<QString, int> openedForms;
        QHash<QString, int> messages;
        bool any = false;
        // The forms below (shown or kept off screen for a child) and those met already are not new.
        auto isHandled = [&handled, this, depth](QWidget* x) {
            for (const QPointer<QWidget>& h : handled)
                if (h == x) return true;
            for (int d = 0; d <= depth && d < m_stack.size(); ++d)
                if (m_stack[d] == x) return true;
            return false;
        };
        auto handle = [&](QWidget* top) {
            handled << top;
            any = true;
            onNew(top, depth + 1, visit, step, openedForms, messages);
            m_depth = depth;
        };
        QTimer catcher;
        catcher.setInterval(10);
        int stuck = 0;
        QObject::connect(&catcher, &QTimer::timeout, [&] {
            if (m_depth != depth) return;
            if (QWidget* popup = QApplication::activePopupWidget()) {
                // A menu popped up by the step: closed as a user does.
                if (qobject_cast<QMenu*>(popup)) QTest::keyClick(popup, Qt::Key_Escape);
                return;
            }
            QWidget* top = QApplication::activeModalWidget();
            if (!top || top == form || !top->isVisible()) return;
            if (isHandled(top)) {
                if (formAt(depth) == form && std::find(m_stack.begin(), m_stack.begin() + std::min<qsizetype>(depth, m_stack.size()), top) != m_stack.begin() + std::min<qsizetype>(depth, m_stack.size()))
                    return; // a form below is on top again: this one has closed

                if (++stuck > 300) {
                    fail(QStringLiteral("%1 stays open after the walk left it").arg(formKey(top)));
                    shut(top);
                    stuck = 0;
                }
                return;
            }
            catcher.stop();
            handle(top);
            catcher.start();
        });
        catcher.start();
        a.run(m_w);
        catcher.stop();
        // Windows shown without a modal loop of their own.
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::processEvents();
            QWidget* next = nullptr;
            if (QWidget* m = QApplication::activeModalWidget(); m && m != form && m->isVisible() && !isHandled(m)) next = m;
            for (QWidget* x : shownWindows())
                if (!next && !before.contains(x) && x != form && !isHandled(x)) next = x;
            if (!next) break;
            handle(next);
        }
        return any;
    }

    // A form that came up during a step at depth-1: checked, driven until it closes.
    void onNew(QWidget* x, int depth, int parentVisit, int step, QHash<QString, int>& openedForms, QHash<QString, int>& messages) {
        VisitRec v;
        v.parent = parentVisit;
        v.opener = step;
        v.form = formKey(x);
        auto* box = qobject_cast<QMessageBox*>(x);
        v.message = box != nullptr;
        v.quotation = isQuotationForm(x);
        v.widget = x;
        m_visits.push_back(v);
        const int id = int(m_visits.size()) - 1;
        QPointer<QWidget> g(x);
        if (auto* d = qobject_cast<QFileDialog*>(x)) {
            // The print's file named; any other file dialog cancelled.
            if (d->acceptMode() == QFileDialog::AcceptSave && m_writing)
                kvsuite::saveAs(m_w, d, QDir(m_s.outDir).filePath(QStringLiteral("print-%1.pdf").arg(m_prints.size() + 1)));
            else
                kvsuite::key(m_w, d, Qt::Key_Escape);
            QCoreApplication::processEvents();
            if (g && g->isVisible()) d->reject();
            m_visits[id].closed = true;
            return;
        }
        if (standardDialog(x)) {
            kvsuite::key(m_w, x, Qt::Key_Escape);
            QCoreApplication::processEvents();
            if (g && g->isVisible()) {
                if (auto* dd = qobject_cast<QDialog*>(x)) dd->reject();
                else x->close();
            }
            m_visits[id].closed = true;
            return;
        }
        if (box) {
            const QString text = box->text().simplified();
            if (qEnvironmentVariableIsSet("KV_RANDOMWALK_TRACE"))
                std::cerr << QString(depth * 2, u' ').toStdString() << "  (message: " << text.toStdString() << ")" << std::endl;
            if (++messages[text] == 2) fail(QStringLiteral("the message \"%1\" comes again within the step").arg(text));
            if (messages[text] > 3) m_stop = true;
        } else {
            const QString k = formKey(x) + u'/' + x->windowTitle();
            if (++openedForms[k] == 2 && !m_p.chainForms.match(x->objectName()).hasMatch())
                fail(QStringLiteral("one step opened %1 twice").arg(formKey(x)));
            if (openedForms[k] > 3) m_stop = true;
        }
        settle(x);
        if (g && g->isVisible()) keptOnShow(x);
        drive(x, depth, id);
        if (g && g->isVisible()) leave(g, depth, id);
        m_visits[id].closed = true;
    }

    // ---- prints

    QByteArray settingsNow() const {
        QFile f(kv::SettingsStore::defaultUserFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Whether a visit lies inside the subtree of another (or is it).
    bool within(int visit, int ancestor) const {
        for (int v = visit; v >= 0; v = m_visits[v].parent)
            if (v == ancestor) return true;
        return false;
    }

    // The shortest road to the configuration printed at step `pdfStep`: the walk's steps less
    // its detours, in a program started anew with the user's settings of the print (its
    // language, currency, mark-up, units and what the forms stored), which reaches the walk's
    // final choices:
    //  - the main form: what was typed and chosen on it and the steps that opened the road's
    //    unit (the pointer going straight to it);
    //  - the print's unit: its form's choices set as the walk's form showed them when it
    //    opened; the steps that opened its forms and every step taken on them but
    //    the pointer's passes; of its own radio items and tick boxes the last step of each
    //    that the walk left otherwise than it found it (none of those it changed and changed
    //    back); its options, every visit of the options form in turn, opened by the options
    //    button once the unit's choices are made; then its choices set where they differ from
    //    the walk's and compared with them;
    //  - the forms that end as their own close button does are left by that button;
    //  - the settings forms visited from the unit form as the walk visited them (the program
    //    starts with what they stored: a currency chosen again is no change);
    //  - off the road: the language lists (the settings hold the language chosen), earlier
    //    units (but where the program says its unit form carries what they were left with),
    //    the forms only looked at (kDetourForms), earlier prints;
    //  - the print and its chain as the walk took them.
    QStringList shortestRoad(int pdfStep) const {
        const int printStep = m_printStepOf(pdfStep);
        const int printVisit = m_steps[printStep].visit;
        QSet<int> path;
        for (int v = printVisit; v >= 0; v = m_visits[v].parent) path.insert(v);
        // The print's unit: the unit form nearest the print on the path.
        int unitVisit = -1;
        for (int v = printVisit; v >= 0 && unitVisit < 0; v = m_visits[v].parent)
            if ((v > 0 && m_p.unitForms.match(m_visits[v].form).hasMatch()) || (v == 0 && m_p.mainFormIsUnit)) unitVisit = v;
        QHash<int, QList<int>> opened;
        for (int v = 1; v < int(m_visits.size()); ++v) opened[m_visits[v].opener] << v;
        auto candidate = [&](int v) {
            const VisitRec& r = m_visits[v];
            if (path.contains(v)) return true;
            if (m_p.unitForms.match(r.form).hasMatch()) return false;
            return r.message || !(kDetourForms.match(r.form).hasMatch() || m_p.detourForms.match(r.form).hasMatch());
        };
        std::vector<char> keptVisit(m_visits.size(), 0);
        for (int v : path) keptVisit[v] = 1;
        // Where the unit form carries what the earlier ones were left with, the earlier units of
        // the path's forms are taken again as the walk took them, but for their prints.
        if (m_p.earlierUnits)
            for (int v : path)
                if (v > 0 && m_p.unitForms.match(m_visits[v].form).hasMatch())
                    for (int u = 1; u < v; ++u)
                        if (m_visits[u].form == m_visits[v].form && m_visits[u].parent == m_visits[v].parent) keptVisit[u] = 1;
        // The unit's options form, opened by its button on the road.
        QString optionsPress;
        if (unitVisit >= 0 && !m_p.optionsButton.isEmpty())
            if (QWidget* unit = m_visits[unitVisit].widget)
                // Where it can be reached as the form stands at the print (a page in front may
                // cover it: the options are then taken in the chains where the walk took them).
                if (QWidget* b = unit->findChild<QWidget*>(m_p.optionsButton);
                    b && b->window() == unit && b->isVisible() && b->isEnabled() && pointToClick(b, b->rect().center()))
                    optionsPress = QStringLiteral("press ") + pathOf(unit, b);
        // The options visit a visit lies in (it or one below it), opened from the unit form.
        auto optionsVisitOf = [&](int v) {
            for (; v > 0 && v != unitVisit; v = m_visits[v].parent)
                if (m_visits[v].parent == unitVisit && m_visits[v].form == QLatin1String("Frm_Options")) return v;
            return -1;
        };
        const bool deferOptions = !optionsPress.isEmpty();
        // The unit form's choices as the walk found them and as it left them at the print.
        const bool unitChoices = unitVisit >= 0 && unitVisit == printVisit;
        QHash<QString, QString> found, left;
        QStringList foundChoices;
        bool firstPageInFront = false;
        QHash<QString, int> lastChange;
        if (unitChoices) {
            int first = -1;
            for (int i = 0; i <= printStep && first < 0; ++i)
                if (m_steps[i].visit == unitVisit) first = i;
            if (first >= 0) foundChoices = m_steps[first].choices;
            firstPageInFront = first >= 0 && m_steps[first].pageInFront;
            for (const QString& c : std::as_const(foundChoices)) found.insert(choiceGroup(c), c);
            for (const QString& c : m_steps[printStep].choices) left.insert(choiceGroup(c), c);
            for (int i = 0; i < printStep; ++i)
                if (m_steps[i].visit == unitVisit && (m_steps[i].kind == Kind::Radio || m_steps[i].kind == Kind::Tick))
                    lastChange.insert(choiceGroup(m_steps[i].action), i);
        }
        // The last step on the unit that rightly undid the unit's steps before it.
        int undoneBefore = -1;
        for (int i = 0; i < printStep; ++i)
            if (m_steps[i].visit == unitVisit && !m_steps[i].unwind && resetBy(m_p.key, m_steps[i].form, m_steps[i].action)) undoneBefore = i;
        QStringList road, options;
        QSet<int> reopened;
        auto line = [&](const StepRec& s) {
            if (s.kind == Kind::WayOut && !ownClose(s.form).isEmpty()) return s.form + QStringLiteral(" | ") + ownClose(s.form);
            return s.line();
        };
        auto optionsStep = [&](const StepRec& s) {
            const int v = optionsVisitOf(s.visit);
            if (!reopened.contains(v)) {
                reopened.insert(v);
                options << m_visits[unitVisit].form + QStringLiteral(" | ") + optionsPress;
            }
            options << line(s);
        };
        // An earlier print's quotation form left unwritten: its form, and the step its chain ends before.
        std::pair<QString, int> unwritten{QString(), -1};
        QSet<int> unwrittenVisits;
        for (int i = 0; i < printStep; ++i) {
            const StepRec& s = m_steps[i];
            if (i == unwritten.second) {
                road << unwritten.first + QStringLiteral(" | Escape");
                unwritten = {QString(), -1};
            }
            const QList<int> kids = opened.value(i);
            bool opensPath = false, opensKept = false, opensOptions = false;
            for (int k : kids) {
                opensPath = opensPath || path.contains(k);
                opensKept = opensKept || candidate(k) || keptVisit[k];
                opensOptions = opensOptions || (deferOptions && optionsVisitOf(k) == k);
            }
            const bool choice = s.kind == Kind::Radio || s.kind == Kind::Tick;
            bool keep = false;
            if (!keptVisit[s.visit] || s.kind == Kind::Hover || languageChange(s) || (s.visit == unitVisit && i < undoneBefore)) keep = false;
            // A way out of the unit form that the walk's form refused (a page in front): the
            // road's form, its pages as the road left them, might take it.
            else if (s.visit == unitVisit && (s.kind == Kind::WayOut || m_p.unitWaysOut.match(s.action).hasMatch())) keep = false;
            else if (s.visit == 0 && !m_p.mainFormIsUnit)
                keep = opensPath || (kids.isEmpty() ? (s.kind == Kind::Type || s.kind == Kind::Choose || choice) : opensKept);
            // A print before the road's is off it, but for its chain's options form; the unit's
            // options button too opens only the options form that the road opens itself.
            else if (deferOptions && s.visit == unitVisit && (s.kind == Kind::Print || opensOptions)) {
                for (int k : kids) keptVisit[k] = optionsVisitOf(k) == k ? 1 : 0;
                continue;
            }
            // Where the unit has no options button: that chain is taken, its quotation form left
            // by Escape unwritten.
            else if (s.kind == Kind::Print) {
                keep = !m_visits[s.visit].quotation && chainVisitsOptions(i);
                const int end = chainEnd(i);
                for (int v = 1; keep && v < int(m_visits.size()); ++v)
                    if (m_visits[v].quotation && m_visits[v].opener >= i && m_visits[v].opener < end) {
                        unwrittenVisits.insert(v);
                        unwritten = {m_visits[v].form, end};
                    }
            }
            // A choice of the unit form: its last change, where the walk left it otherwise.
            else if (unitChoices && s.visit == unitVisit && choice && !opensKept) {
                const QString g = choiceGroup(s.action);
                keep = lastChange.value(g) == i && (!found.contains(g) || !left.contains(g) || found.value(g) != left.value(g));
            } else keep = kids.isEmpty() || opensKept;
            for (int k : kids)
                if (!path.contains(k) && !unwrittenVisits.contains(k) && !(m_p.earlierUnits && keptVisit[k] && m_p.unitForms.match(m_visits[k].form).hasMatch()))
                    keptVisit[k] = keep && candidate(k);
            if (!keep) continue;
            // On the main form the pointer comes straight onto what opens the road's form, and to
            // the edit it types into.
            if (s.visit == 0 && s.action.startsWith(QLatin1String("click ")))
                road << s.form + QStringLiteral(" | press ") + s.action.mid(6);
            else if (s.visit == 0 && s.action.startsWith(QLatin1String("keys ")))
                road << s.form + QStringLiteral(" | type ") + s.action.mid(5);
            else if (deferOptions && optionsVisitOf(s.visit) >= 0)
                optionsStep(s);
            else
                road << line(s);
            // The unit form opened: its choices set as the walk's form showed them then (what
            // the walk's program carried over from an earlier unit).
            if (unitChoices && i == m_visits[unitVisit].opener && !found.isEmpty())
                road << m_visits[unitVisit].form + QStringLiteral(" | set ") + foundChoices.join(QStringLiteral("; ")) +
                            (firstPageInFront ? QString() : QStringLiteral("; pages behind"));
        }
        if (unwritten.second >= 0) road << unwritten.first + QStringLiteral(" | Escape");
        // The options form of the print's own chain too, before the print.
        QStringList chain;
        for (int i = printStep; i <= pdfStep; ++i) {
            if (deferOptions && optionsVisitOf(m_steps[i].visit) >= 0) optionsStep(m_steps[i]);
            else chain << m_steps[i].line();
        }
        road << options;
        // The choices the walk's form showed at the print: set where the road's form shows
        // others (a choice the program made itself on the walk's way), then compared.
        if (unitChoices && !m_steps[printStep].choices.isEmpty())
            road << m_steps[printStep].form + QStringLiteral(" | set ") + m_steps[printStep].choices.join(QStringLiteral("; ")) +
                        (m_steps[printStep].pageInFront ? QString() : QStringLiteral("; pages behind"));
        if (!m_steps[printStep].choices.isEmpty())
            road << m_steps[printStep].form + QStringLiteral(" | expect ") + m_steps[printStep].choices.join(QStringLiteral("; "));
        road << chain;
        return road;
    }

    // The group a choice belongs to: a radio item's group (its path less the item), a tick box.
    static QString choiceGroup(const QString& choice) {
        if (choice.startsWith(QLatin1String("radio "))) return choice.mid(6).section(u'/', 0, -2);
        return choice.section(u'=', 0, 0).mid(5);
    }

    // A language chosen in a form's language list: the settings of the print hold it.
    static bool languageChange(const StepRec& s) {
        static const QRegularExpression list(QStringLiteral("^choose (.*/)?wwDBLookupCombo1=(.*)$"));
        const QRegularExpressionMatch m = list.match(s.action);
        return s.kind == Kind::Choose && m.hasMatch() && kLanguages.contains(m.captured(2));
    }

    // The button by which the shortest road leaves a form the walk left by Escape or its close
    // box; empty: the walk's way.
    QString ownClose(const QString& form) const { return m_p.ownClose.value(form, kOwnClose.value(form)); }

    // Whether the chain of the print at `step` (the forms it opened, until the walk is back on
    // the print's form) took a step on an options form.
    bool chainVisitsOptions(int step) const {
        for (int j = step + 1; j < chainEnd(step); ++j)
            if (m_steps[j].form == QLatin1String("Frm_Options")) return true;
        return false;
    }
    // The first step after the chain of the step `step` (back on its form or below).
    int chainEnd(int step) const {
        int j = step + 1;
        while (j < int(m_steps.size()) && m_steps[j].depth > m_steps[step].depth) ++j;
        return j;
    }

    // The step that opened the quotation form of a PDF step: the start of the print's chain.
    int m_printStepOf(int pdfStep) const {
        const int o = m_visits[m_steps[pdfStep].visit].opener;
        return o >= 0 ? o : pdfStep;
    }

    void printed(int pdfStep, const QString& pdf) {
        Print p;
        p.step = pdfStep;
        p.pdf = pdf;
        p.road = shortestRoad(pdfStep);
        // The program starts with the user's settings of the print: its language, currency,
        // mark-up and units, and what the steps stored in them (a room stored in the test room
        // of an earlier unit holds for the next units).
        p.settings = m_steps[m_printStepOf(pdfStep)].settings;
        p.exits = m_exits;
        for (auto it = p.exits.begin(); it != p.exits.end(); ++it)
            if (const QString own = ownClose(it.key()); !own.isEmpty()) it.value() = own;
        p.language = m_s.dm ? m_s.dm->S.LangueID : 0;
        p.net = m_shownNet;
        p.discount = m_shownDiscount;
        p.document = kvsuite::readDocument(pdf);
        const QString text = kvtest::pdfText(pdf);
        p.figures = m_p.figures ? m_p.figures(text) : technicalFigures(text);
        p.checks = againstTheScreen(pdfStep, pdf);
        for (const kvsuite::ShownArticle& a : optionsNow()) p.optionsInOtherSettings += a.slack >= 0 ? 1 : 0;
        for (const QString& c : p.checks) fail(QStringLiteral("the print does not say what the screen says: ") + c);
        // Every line in the language the program wrote it in.
        const QStringList foreign = languageFindings(p.language, p.document);
        if (!foreign.isEmpty())
            fail(QStringLiteral("the print in %1 prints another language:\n  %2").arg(kLanguages.value(p.language - 1), foreign.join(QStringLiteral("\n  "))));
        m_prints << p;
    }

    // The document and its CSV lists against what the screen showed: the gross total of the
    // quotation form; the options as the options form's grid showed them when it was last
    // left, by any of its ways and however many steps before (each with its quantity and
    // amount, its price carried into the price settings in force where a currency or mark-up
    // changed since; in the CSV list of its kind as often as its quantity, and no other article
    // in the option list); the unit's designation and its own price lines as its form showed
    // them when the PDF was written (each with its quantity and amount, in the base list). With
    // both noted the lists hold nothing else and the document prints no other priced article.
    //
    // The options left last are what the lists hold at any print: every program shows the
    // options form again (in the print's chain) once the unit, its size or a choice that
    // changes its articles has changed since it was shown, and a currency or mark-up change
    // reprices the lists of the options shown.
    QStringList againstTheScreen(int pdfStep, const QString& pdf) const {
        kvsuite::ShownQuotation shown;
        shown.gross = m_shownGross;
        shown.currency = m_shownCurrency;
        const int printStep = m_printStepOf(pdfStep);
        // The options form left before the print, or (where the program's walk says so) within
        // the print's chain before the PDF (the print button opens it when the unit's options
        // were not looked at).
        const bool withOptions = m_options && m_options->step < (m_p.optionsInPrintChain ? pdfStep : printStep);
        const bool withUnit = !m_shownUnit.lines.isEmpty();
        if (withUnit) {
            shown.designation = m_shownUnit.designation;
            shown.articles = m_shownUnit.lines;
        }
        QVector<kvsuite::ShownArticle> options = withOptions ? optionsNow() : QVector<kvsuite::ShownArticle>{};
        const auto repriced = std::count_if(options.begin(), options.end(), [](const kvsuite::ShownArticle& a) { return a.slack >= 0; });
        // Net prices: every article's amount less the discount typed, each rounded to the
        // currency's decimals, but a net article's (its price is net already); the net price
        // in place of the gross one.
        const int decimalsNow = m_s.dm ? m_s.dm->S.Decimales : 2;
        const double netFactor = (100.0 - (m_shownDiscount.trimmed().isEmpty() ? 0.0 : kvsuite::amount(m_shownDiscount))) / 100.0;
        auto discounted = [&](kvsuite::ShownArticle& a) {
            const double price = kvsuite::amount(a.price);
            if (std::isnan(price)) return;
            static const QRegularExpression decimals(QStringLiteral("^-?[0-9.]*[0-9],([0-9]+)"));
            const QRegularExpressionMatch m = decimals.match(a.price.trimmed());
            const double half = a.slack >= 0 ? a.slack : 0.5 * std::pow(10.0, -(m.hasMatch() ? int(m.capturedLength(1)) : 0));
            a.slack = half * netFactor + 0.5 * std::pow(10.0, -decimalsNow);
            a.text += QStringLiteral(" (%1 less %2 %)").arg(a.price, m_shownDiscount);
            a.price = QString::number(price * netFactor, 'f', 4).replace(u'.', u',');
        };
        if (m_shownNet) {
            for (kvsuite::ShownArticle& a : shown.articles) discounted(a);
            for (qsizetype i = 0; i < options.size(); ++i)
                if (!m_options->net.value(i)) discounted(options[i]);
        }
        shown.articles += options;
        const QString netGross = m_shownNet ? shown.gross : QString();
        if (m_shownNet) shown.gross.clear();
        // A quotation form that shows no currency (no prices): each article the screen shows
        // is printed, by its code.
        if (shown.currency.trimmed().isEmpty()) {
            const kvsuite::PrintedDocument doc = kvsuite::readDocument(pdf);
            if (!doc.error.isEmpty()) return {doc.error};
            QStringList out;
            if (!shown.designation.isEmpty() && !doc.lines.join(u' ').contains(shown.designation.simplified()))
                out << QStringLiteral("the document does not name the unit \"%1\"").arg(shown.designation);
            for (const kvsuite::ShownArticle& a : std::as_const(shown.articles)) {
                bool printed = false;
                for (const QString& l : doc.lines) printed = printed || l.split(u' ').contains(a.code);
                if (!printed) out << QStringLiteral("the document does not print %1 \"%2\" (the quotation form shows no currency)").arg(a.code, a.text);
            }
            return out;
        }
        if (qEnvironmentVariableIsSet("KV_RANDOMWALK_TRACE"))
            std::cerr << "  (print of step " << pdfStep + 1 << " against the screen: " << (m_shownNet ? "net, gross " : "gross ")
                      << (m_shownNet ? netGross : shown.gross).toStdString() << ' ' << shown.currency.toStdString()
                      << (withUnit ? QStringLiteral(", %1 unit lines").arg(m_shownUnit.lines.size()).toStdString() : std::string(", no unit lines noted"))
                      << (withOptions ? QStringLiteral(", %1 options as left at step %2%3").arg(options.size()).arg(m_options->step + 1)
                                                .arg(repriced ? QStringLiteral(" (%1 in other price settings then)").arg(repriced) : QString()).toStdString()
                                      : std::string(", no options noted"))
                      << (m_shownUnit.figures.isEmpty() ? std::string() : QStringLiteral(", %1 figures").arg(m_shownUnit.figures.size()).toStdString())
                      << (m_shownUnit.designation.isEmpty() ? std::string() : QStringLiteral(", the unit \"%1\"").arg(m_shownUnit.designation).toStdString())
                      << ")" << std::endl;
        kvsuite::DocumentRules rules = m_s.dm ? kvsuite::documentRules(*m_s.dm) : kvsuite::DocumentRules{};
        // A code framed by "*" (a composer's lines in 50 mm panels) is the article's code
        // unframed in the CSV lists.
        if (rules.erpCode)
            rules.erpCode = [erp = rules.erpCode](const QString& c) {
                return erp(c.size() > 2 && c.startsWith(u'*') && c.endsWith(u'*') ? c.mid(1, c.size() - 2) : c);
            };
        if (!withUnit || !withOptions) rules.articleCode = QStringLiteral("(?!)");
        // The options' grid was read in the language of the step that left it.
        if (withOptions) rules.onRequestShown = m_options->onRequest;
        rules.csvExpected = m_csvTicked;
        QStringList out;
        for (const QString& d : kvsuite::differences(shown, kvsuite::readDocument(pdf), rules)) {
            // A line of a list the screen was not seen to show is compared only where all the
            // list can hold was noted: the options for both lists (base accessories go into the
            // base list), the unit's lines too for the base list.
            if (d.contains(QLatin1String(" holds ")) && d.contains(QLatin1String("the screen does not show")) &&
                (!withOptions || (!withUnit && d.startsWith(QLatin1String("_IdBase.csv")))))
                continue;
            out << d;
        }
        const kvsuite::PrintedDocument doc = kvsuite::readDocument(pdf);
        // The price block: the net price (the gross one less the discount) after its caption; in
        // gross prices the discount shown on the form after its own.
        auto printedAfter = [&doc, &shown](const QString& caption, double expected, double tolerance) {
            for (const QString& l : doc.lines) {
                if (!l.contains(caption)) continue;
                const QStringList t = l.split(u' ', Qt::SkipEmptyParts);
                for (int j = 0; j + 1 < t.size(); ++j)
                    if (t[j + 1] == shown.currency.trimmed() && std::abs(kvsuite::amount(t[j]) - expected) <= tolerance) return true;
            }
            return false;
        };
        if (m_shownNet && m_s.dm && doc.error.isEmpty()) {
            const QString caption = m_s.dm->Text(QStringLiteral("txt0777"));
            const double gross = kvsuite::amount(netGross);
            static const QRegularExpression decimals(QStringLiteral("^-?[0-9.]*[0-9],([0-9]+)"));
            const QRegularExpressionMatch m = decimals.match(netGross.trimmed());
            // The net price is the sum of the net lines the document prints, each rounded to
            // the currency's decimals first: half a unit of the last decimal for each of them.
            const qsizetype summed = std::max<qsizetype>(1, shown.articles.size());
            const double tolerance = 0.5 * std::pow(10.0, -(m.hasMatch() ? int(m.capturedLength(1)) : 0)) * netFactor +
                                     0.5 * std::pow(10.0, -decimalsNow) * double(summed) + 1e-9;
            if (!std::isnan(gross) && !printedAfter(caption, gross * netFactor, tolerance))
                out << QStringLiteral("the document does not print the net price %1 %2 (%3 %2 less %4 %) after \"%5\"")
                           .arg(QString::number(gross * netFactor, 'f', decimalsNow).replace(u'.', u','), shown.currency, netGross, m_shownDiscount, caption);
        } else if (!m_shownNet && m_s.dm && doc.error.isEmpty() && !m_shownDiscount.trimmed().isEmpty() && !shown.gross.isEmpty()) {
            const QString caption = m_s.dm->Text(QStringLiteral("txt0072"));
            bool found = false;
            for (const QString& l : doc.lines) found = found || (l.contains(caption) && l.contains(m_shownDiscount.trimmed() + QStringLiteral(" %")));
            if (!found) out << QStringLiteral("the document does not print the discount %1 % after \"%2\"").arg(m_shownDiscount, caption);
        }
        // Each price grid's total on the document's total line ("Total :") in the currency:
        // less the discount in net prices.
        const QString caption = m_s.dm ? m_s.dm->Text(QStringLiteral("txt0314")) : QString();
        // In net prices the total is the sum of the net lines printed above it, each rounded to
        // the currency's decimals first: half a unit of the last decimal for each line.
        const double lineRounding = 0.5 * std::pow(10.0, -decimalsNow) * double(std::max<qsizetype>(1, m_shownUnit.lines.size()));
        for (const QString& total : m_shownUnit.totals) {
            const double expected = kvsuite::amount(total) * (m_shownNet ? netFactor : 1.0);
            if (std::isnan(expected) || caption.isEmpty() || !doc.error.isEmpty()) continue;
            bool found = false;
            QStringList printed;
            for (const QString& l : doc.lines) {
                if (!l.contains(caption)) continue;
                printed << l.simplified();
                const QStringList t = l.split(u' ', Qt::SkipEmptyParts);
                for (int j = 0; j + 1 < t.size() && !found; ++j)
                    found = t[j + 1] == shown.currency.trimmed() &&
                            std::abs(kvsuite::amount(t[j]) - expected) < (m_shownNet ? lineRounding + 0.005 * netFactor : 0.005);
            }
            if (!found)
                out << QStringLiteral("the document prints no total %1 %2 after \"%3\" (the price grid's total; printed: %4)")
                           .arg(total, shown.currency, caption, printed.join(QStringLiteral(" | ")));
        }
        // Each result figure of the unit's form as the form shows it.
        for (const UnitShown::Figure& f : m_shownUnit.figures)
            if (doc.error.isEmpty())
                if (const QString d = figureNotPrinted(doc.lines, f); !d.isEmpty()) out << d;
        return out;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// The helpers for the programs' own actions

QString figureNotPrinted(const QStringList& lines, const UnitShown::Figure& f) {
    const QString value = f.value.simplified(), unit = f.unit.simplified(), caption = f.caption.simplified();
    if (value.isEmpty()) return {};
    const QString want = unit.isEmpty() ? value : value + u' ' + unit;
    // The figure whole: the next sign after it is a space or the end of the line.
    auto startsWithFigure = [&want](QStringView rest) {
        return rest.startsWith(want) && (rest.size() == want.size() || rest.at(want.size()) == u' ');
    };
    for (const QString& l : lines) {
        if (caption.isEmpty()) {
            for (qsizetype at = l.indexOf(want); at >= 0; at = l.indexOf(want, at + 1))
                if ((at == 0 || l.at(at - 1) == u' ') && startsWithFigure(QStringView(l).mid(at))) return {};
            continue;
        }
        for (qsizetype at = l.indexOf(caption); at >= 0; at = l.indexOf(caption, at + 1)) {
            QStringView rest = QStringView(l).mid(at + caption.size()).trimmed();
            if (rest.startsWith(u'(') && !startsWithFigure(rest)) {
                const qsizetype close = rest.indexOf(u')');
                if (close > 0) rest = rest.mid(close + 1).trimmed();
            }
            if (startsWithFigure(rest)) return {};
        }
    }
    return caption.isEmpty() ? QStringLiteral("the document does not print \"%1\" (as the form shows it)").arg(want)
                             : QStringLiteral("the document does not print \"%1\" after \"%2\" (as the form shows it)").arg(want, caption);
}

void addPriceGrid(UnitShown& unit, const QTableWidget* grid) {
    const QVector<kvsuite::ShownArticle> lines = kvsuite::shownPriceLines(grid);
    if (lines.isEmpty()) return;
    unit.lines += lines;
    if (const QTableWidgetItem* total = grid->item(grid->rowCount() - 1, 2); total && !total->text().trimmed().isEmpty())
        unit.totals << total->text().trimmed();
}

std::function<UnitShown(QWidget*)> priceGridLines(const QString& grid, bool designated) {
    return [grid, designated](QWidget* form) {
        UnitShown out;
        auto* g = form->findChild<QTableWidget*>(grid);
        if (!g || !g->isVisible()) return out;
        addPriceGrid(out, g);
        if (designated && !out.lines.isEmpty()) out.designation = out.lines.front().text;
        return out;
    };
}

void chartBars(QWidget* form, std::vector<Action>& out, int weight) {
    QWidget* chart = form->findChild<QWidget*>(QStringLiteral("PanelModel"));
    if (!chart || !chart->isVisible()) return;
    static const QRegularExpression row(QStringLiteral("^PanelM(?!0$|99$)[0-9A-Za-z]+$"));
    for (QObject* o : chart->children()) {
        auto* r = qobject_cast<QWidget*>(o);
        if (!r || !r->isVisible() || !row.match(r->objectName()).hasMatch()) continue;
        QWidget* bar = r->findChild<QWidget*>(r->objectName() + QStringLiteral("tC"));
        if (!bar || !bar->isVisible()) continue;
        QPointer<QWidget> bp(bar);
        const QString size = r->objectName().mid(6);
        // The pointer over the bar, and a click on it, at a third and at two thirds of its length.
        for (int third : {1, 2}) {
            const QPoint at(bar->width() * third / 3, bar->height() / 2);
            out.push_back({QStringLiteral("hover bar %1@%2").arg(size).arg(third), Kind::Hover, std::max(1, weight / 4), [bp, at](Walk& w) {
                               if (!bp) return;
                               QTest::mouseMove(bp, at - QPoint(2, 0));
                               kvsuite::hover(w, bp, at);
                           }});
            out.push_back({QStringLiteral("bar %1@%2").arg(size).arg(third), Kind::Place, std::max(1, weight / 2), [bp, at](Walk& w) {
                               if (!bp) return;
                               QTest::mouseMove(bp, at - QPoint(2, 0));
                               kvsuite::click(w, bp, at);
                           }});
        }
    }
}


void drawingZones(QWidget* form, QWidget* image, std::vector<Action>& out, int weight) {
    // Every place where the pointer shows another picture or hint is a zone; found once for a
    // drawing of that size (the pointer passes over it every 10 pixels, where it can reach it).
    static QHash<QString, std::vector<QPoint>> found;
    const QString key = formKey(form) + u'/' + pathOf(form, image) + QStringLiteral("/%1x%2").arg(image->width()).arg(image->height());
    if (!found.contains(key)) {
        std::vector<QPoint> points;
        QSet<qint64> seen;
        QPointer<QWidget> guard(image);
        for (int y = 5; y < image->height() && guard; y += 10)
            for (int x = 5; x < image->width() && guard; x += 10) {
                if (!reaches(image, QPoint(x, y))) continue;
                QTest::mouseMove(image, QPoint(x, y));
                if (!guard) break;
                if (seen.contains(drawnState(form, image))) continue;
                seen.insert(drawnState(form, image));
                points.push_back(QPoint(x, y));
            }
        found.insert(key, points);
    }
    QPointer<QWidget> ip(image);
    for (const QPoint& p : found.value(key)) {
        if (!reaches(image, p)) continue;
        const QString name = pathOf(form, image) + QStringLiteral("@%1,%2").arg(p.x()).arg(p.y());
        out.push_back({QStringLiteral("hover zone %1").arg(name), Kind::Hover, std::max(1, weight / 3), [ip, p](Walk& w) {
                           if (!ip) return;
                           QTest::mouseMove(ip, p - QPoint(1, 0));
                           kvsuite::hover(w, ip, p);
                       }});
        out.push_back({QStringLiteral("zone %1").arg(name), Kind::Place, weight, [ip, p](Walk& w) {
                           if (!ip) return;
                           QTest::mouseMove(ip, p - QPoint(1, 0));
                           kvsuite::click(w, ip, p);
                       }});
    }
}

void sizeButtons(QWidget* form, const QStringList& names, std::vector<Action>& out, int weight) {
    for (const QString& n : names) {
        auto* b = form->findChild<QWidget*>(n);
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        QPointer<QWidget> bp(b);
        const QString path = pathOf(form, b);
        out.push_back({QStringLiteral("hover %1").arg(path), Kind::Hover, std::max(1, weight / 2), [bp](Walk& w) {
                           if (!bp) return;
                           QTest::mouseMove(bp, bp->rect().center() - QPoint(3, 0));
                           kvsuite::hover(w, bp);
                       }});
        out.push_back({QStringLiteral("size %1").arg(path), Kind::Place, weight, [bp](Walk& w) {
                           if (!bp) return;
                           QTest::mouseMove(bp, bp->rect().center() - QPoint(3, 0));
                           kvsuite::hover(w, bp);
                           kvsuite::click(w, bp);
                       }});
    }
}

// ---------------------------------------------------------------------------
// Walks and tests

std::string WalkOutcome::report(quint64 seed) const {
    QStringList out;
    out << QStringLiteral("seed %1: %2 failure(s)").arg(seed).arg(failures.size());
    out << failures;
    out << QStringLiteral("steps (replay: KV_RANDOMWALK_SEED=%1, or these lines in a file named by KV_RANDOMWALK_STEPS):").arg(seed);
    out << steps;
    return out.join(u'\n').toStdString();
}

namespace {

// A session of the program with the installation's machine settings and, when given, a user
// settings file left by an earlier run.
Started session(const Program& p, const QByteArray& settings = {}) {
    auto before = [&p, settings] {
        if (!p.machine.empty()) {
            kv::IniFile m(kv::SettingsStore::defaultMachineFile());
            for (const auto& v : p.machine) m.setValue(v[0], v[1], v[2]);
        }
        if (!settings.isEmpty()) {
            const QString file = kv::SettingsStore::defaultUserFile();
            QDir().mkpath(QFileInfo(file).path());
            QFile f(file);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(settings);
        }
    };
    if (p.start) return p.start(before);
    auto s = std::make_shared<kvsuite::ProgramSession>(p.key, p.profile(), before);
    return {s->mainForm(), s->outDir(), s, s->run.DM1.get()};
}

WalkOutcome walkOn(const Program& p, const Started& s, quint64 seed, const QStringList& replay, int length,
                   const QHash<QString, QString>& exits = {}) {
    WalkOutcome o;
    UrlSink sink;
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
    QWidget* main = s.main;
    if (!main) {
        o.failures << QStringLiteral("the program did not start");
        return o;
    }
    const auto loop = kvsuite::runInApplicationLoop(
        [&](Walk& w) {
            if (!QTest::qWaitForWindowExposed(main)) w.fail(QStringLiteral("the main form was not shown"));
            Walker walker(p, s, w, seed, replay, length, exits);
            walker.run(main);
            o = walker.outcome();
        },
        (budgetSeconds() + 30) * 1000);
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    if (!loop.finished) o.failures << QStringLiteral("the walk did not run to its end");
    if (loop.programEnded && !o.ended) o.failures << QStringLiteral("the program ended at \"%1\"").arg(loop.endedAt);
    for (const QString& f : loop.failures)
        if (!f.contains(QLatin1String("] step ")) && !o.failures.join(u'\n').contains(f.section(u']', 1).trimmed())) o.failures << f;
    return o;
}

QStringList replayFile() {
    const QString file = qEnvironmentVariable("KV_RANDOMWALK_STEPS");
    if (file.isEmpty()) return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {QStringLiteral("(no file %1)").arg(file)};
    QStringList out;
    static const QRegularExpression numbered(QStringLiteral("^\\s*[0-9]+\\.\\s*"));
    for (QString l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        l.remove(numbered);
        if (!l.trimmed().isEmpty() && l.contains(QLatin1String(" | "))) out << l.trimmed();
    }
    return out;
}

int lengthOf(const Program& p) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KV_RANDOMWALK_LENGTH", &ok);
    return ok && n > 0 ? n : p.length;
}

} // namespace

QStringList documentLines(const kvsuite::PrintedDocument& d) {
    // A page's header: the date and the page, the program's version, the document's number.
    static const QRegularExpression header(QStringLiteral("[0-9]{2}/[0-9]{2}/[0-9]{4}|[0-9]{1,2}:[0-9]{2}(:[0-9]{2})?|^\\s*Version|[0-9]+ */ *[0-9]+$"));
    QStringList out;
    for (const QString& l : d.lines)
        if (!header.match(l).hasMatch()) out << l;
    return out;
}

QStringList documentDifferences(const kvsuite::PrintedDocument& a, const kvsuite::PrintedDocument& b) {
    if (!a.error.isEmpty()) return {a.error};
    if (!b.error.isEmpty()) return {b.error};
    QStringList out;
    if (const QStringList la = documentLines(a), lb = documentLines(b); la != lb)
        out << QStringLiteral("the document: ") + kvsuite::changedLines(lb, la);
    if (a.hasCsv != b.hasCsv) out << QStringLiteral("CSV lists written: %1, by the shortest road: %2").arg(a.hasCsv).arg(b.hasCsv);
    if (a.baseCsv != b.baseCsv) out << QStringLiteral("_IdBase.csv: ") + kvsuite::changedLines(b.baseCsv, a.baseCsv);
    if (a.optionCsv != b.optionCsv) out << QStringLiteral("_IdOption.csv: ") + kvsuite::changedLines(b.optionCsv, a.optionCsv);
    return out;
}

QStringList languageFindings(int language, const kvsuite::PrintedDocument& doc) {
    if (language < 1 || language > 4) return {};
    if (!doc.error.isEmpty()) return {doc.error};
    const kvlanguage::PrintedLanguage& rule = kvlanguage::PrintedLanguage::ofThisBuild();
    // The customer and the subject the walk typed are the user's texts.
    const QStringList typed{QStringLiteral("Walk Customer"), QStringLiteral("Random walk")};
    QStringList out = rule.findings(language, doc.lines, typed);
    for (const auto& [name, lines] : {std::pair{QStringLiteral("_IdBase.csv"), doc.baseCsv}, std::pair{QStringLiteral("_IdOption.csv"), doc.optionCsv}})
        for (const QString& f : rule.findings(language, lines, typed)) out << name + u' ' + f;
    return out;
}

WalkOutcome walk(const Program& p, quint64 seed, const QStringList& replay) {
    testDeadline() = QDeadlineTimer(std::chrono::seconds(budgetSeconds()));
    Watchdog::begin(QStringLiteral("the walk"));
    const Watchdog dog(QStringLiteral("RandomWalk %1 seed %2").arg(p.name).arg(seed).toStdString(), watchdogSeconds());
    const Started s = session(p);
    return walkOn(p, s, seed, replay, lengthOf(p));
}

void runSeed(const Program& p, quint64 seed) {
    testDeadline() = QDeadlineTimer(std::chrono::seconds(budgetSeconds()));
    Watchdog::begin(QStringLiteral("the walk"));
    const Watchdog dog(QStringLiteral("RandomWalk %1 seed %2").arg(p.name).arg(seed).toStdString(), watchdogSeconds());
    const QStringList replay = replayFile();
    WalkOutcome o;
    {
        const Started s = session(p);
        o = walkOn(p, s, seed, replay, lengthOf(p));
    }
    // Each print against the same configuration reached by the shortest road in a program
    // started anew with the user's settings of the print (its language among them): the
    // documents line for line but their headers' date, page and reference, both CSV lists line
    // for line, and the road's form showing the walk's final choices. Every print is compared:
    // the program started anew on a road is kept per language and road, so that a print whose
    // road an earlier print took in another language is held against a program started in its
    // own language, and one in the same language against the same reference.
    struct Reference {
        WalkOutcome outcome;
        int step = 0; // the walk's print it was started for
    };
    QHash<QString, Reference> references;
    for (int i = 0; i < o.prints.size(); ++i) {
        const Print& pr = o.prints[i];
        const QString language = kLanguages.value(pr.language - 1, QStringLiteral("language %1").arg(pr.language));
        const QString key = language + u'\n' + pr.road.join(u'\n');
        const QString where = QStringLiteral("the print of step %1 (%2%3) by the shortest road in a new program")
                                  .arg(pr.step + 1)
                                  .arg(language, pr.net ? QStringLiteral(", net less %1 %").arg(pr.discount) : QString());
        const QString roadText = QStringLiteral("\n  the shortest road, started in %1:\n    ").arg(language) + pr.road.join(QStringLiteral("\n    "));
        auto cached = references.constFind(key);
        if (cached == references.constEnd()) {
            if (testDeadline().hasExpired()) {
                o.failures << QStringLiteral("the print of step %1 is not taken again: the test's time is spent").arg(pr.step + 1);
                continue;
            }
            Watchdog::begin(QStringLiteral("the shortest road to the print of step %1 (%2), in a new program").arg(pr.step + 1).arg(language));
            const Started fresh = session(p, pr.settings);
            cached = references.insert(key, {walkOn(p, fresh, seed, pr.road, int(pr.road.size()), pr.exits), pr.step});
        }
        const WalkOutcome& b = cached->outcome;
        const QString shared = cached->step == pr.step
                                   ? QString()
                                   : QStringLiteral("\n  (the program started anew for the print of step %1, on the same road in the same language)").arg(cached->step + 1);
        if (!b.failures.isEmpty() || b.prints.isEmpty()) {
            // A failed road is reported with the first print that took it.
            if (!shared.isEmpty()) continue;
            QStringList why = b.failures;
            if (b.prints.isEmpty()) why << QStringLiteral("it printed nothing");
            why << b.notes;
            o.failures << where + QStringLiteral(" failed:\n  ") + why.join(QStringLiteral("\n  ")) + roadText +
                              QStringLiteral("\n  its steps:\n    ") + b.steps.join(QStringLiteral("\n    "));
            continue;
        }
        QStringList differ;
        // The program started anew prints in the print's language: its settings carry it.
        if (b.prints.last().language != pr.language)
            differ << QStringLiteral("the program started anew printed in %1").arg(kLanguages.value(b.prints.last().language - 1));
        // The road that cannot make its form show the walk's final choices: the walk's program
        // showed what a program started anew cannot reach.
        for (const QString& n : b.notes)
            if (n.contains(QLatin1String("shows other choices"))) differ << n;
        if (pr.figures != b.prints.last().figures)
            differ << QStringLiteral("other technical figures: ") + kvsuite::changedLines(b.prints.last().figures, pr.figures);
        differ << documentDifferences(pr.document, b.prints.last().document);
        if (!differ.isEmpty())
            o.failures << where + QStringLiteral(" prints another document (\"was\": the shortest road's, \"now\": the walk's):\n  ") +
                              differ.join(QStringLiteral("\n  ")) + roadText + shared +
                              (b.notes.isEmpty() ? QString() : QStringLiteral("\n  on it: ") + b.notes.join(QStringLiteral("; ")));
    }
    EXPECT_TRUE(o.failures.isEmpty()) << p.key.toStdString() << " " << o.report(seed);
    if (qEnvironmentVariableIsSet("KV_RANDOMWALK_TRACE")) std::cerr << o.report(seed) << std::endl;
}

std::vector<quint64> seedsOf(const Program& p) {
    std::vector<quint64> out;
    bool ok = false;
    const qulonglong one = qEnvironmentVariable("KV_RANDOMWALK_SEED").toULongLong(&ok);
    if (ok) return {quint64(one)};
    if (qEnvironmentVariableIsSet("KV_RANDOMWALK_STEPS")) return {0};
    out = p.seeds;
    const int more = qEnvironmentVariableIntValue("KV_RANDOMWALK_SEEDS");
    for (int i = 0; i < more; ++i) out.push_back(1000 + quint64(i));
    return out;
}

namespace {
class SeedTest : public ::testing::Test {
public:
    SeedTest(const Program* p, quint64 seed) : m_p(p), m_seed(seed) {}
    void TestBody() override { runSeed(*m_p, m_seed); }

private:
    const Program* m_p;
    quint64 m_seed;
};
} // namespace

int walkMain(int argc, char** argv, std::vector<Program> programs) {
    static const std::vector<Program> all = std::move(programs);
    for (const Program& p : all)
        for (quint64 seed : seedsOf(p)) {
            const std::string name = p.name.toStdString() + "_seed" + std::to_string(seed);
            ::testing::RegisterTest("RandomWalk", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                    [&p, seed]() -> ::testing::Test* { return new SeedTest(&p, seed); });
        }
    return kvsuite::suiteMain(argc, argv);
}

std::function<int(QWidget*, const Action&)> currencyOften(const QString& currencyMenu, std::function<int(QWidget*, const Action&)> other) {
    const QRegularExpression menu(QStringLiteral("^press ") + currencyMenu + u'$');
    return [menu, other](QWidget* form, const Action& a) {
        if (form->objectName() == QLatin1String("Frm_Main") && menu.match(a.name).hasMatch()) return 12;
        return other ? other(form, a) : a.weight;
    };
}

std::vector<Entry> settingsEntries(const QString& languageForms) {
    return {
        {QRegularExpression(languageForms), QStringLiteral("wwDBLookupCombo1"), kLanguages, {}},
        {QRegularExpression(QStringLiteral("^Frm_MarkUp$")), QStringLiteral("Edit1"),
         {QStringLiteral("1"), QStringLiteral("1,15"), QStringLiteral("1,3")}, {}},
        // The exchanger form's barometric pressure (mbar): a site high up, another near the sea.
        {QRegularExpression(QStringLiteral("^Frm_detail_HR$")), QStringLiteral("EditPatm"), {QStringLiteral("800"), QStringLiteral("990")}, {}},
    };
}

} // namespace kvrandom

#include "RandomWalk.moc"
