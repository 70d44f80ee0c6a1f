#include "BadInput.h"
#include "MessageLanguage.h"

#include <KvNumberField.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <QtTest/QTest>

namespace kvbadinput {

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("letters"), QStringLiteral("abc")},
        {QStringLiteral("point"), QStringLiteral("1.15")},
        {QStringLiteral("comma"), QStringLiteral("1,15")},
        {QStringLiteral("negative"), QStringLiteral("-3")},
        {QStringLiteral("zero"), QStringLiteral("0")},
        {QStringLiteral("largest whole number"), QStringLiteral("2147483647")},
        {QStringLiteral("300 digits"), QStringLiteral("1234567890").repeated(30)},
        {QStringLiteral("300 characters"), QStringLiteral("Dealer SPRL ").repeated(25)},
        {QStringLiteral("quotes and semicolons"), QStringLiteral("O'Brien \"x\"; DROP TABLE devise;--")},
    };
    return all;
}

QString Finding::key() const { return form + QStringLiteral(" | ") + field + QStringLiteral(" | ") + kase; }
QString Finding::line() const { return key() + QStringLiteral(" | ") + what; }

namespace {

QString formName(QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

QString fieldPath(QWidget* form, QWidget* w) {
    QStringList parts;
    for (QWidget* p = w; p && p != form; p = p->parentWidget())
        if (!p->objectName().isEmpty()) parts.prepend(p->objectName());
    return parts.join(u'/');
}

// The user in front of what comes up while a field is typed into or left: a message is read
// and answered by its first button, another form is closed; popups are closed.
class Answerer {
public:
    explicit Answerer(QWidget* form) : m_form(form) {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start();
    }
    QStringList seen;  // message texts of the current case
    QStringList forms; // other forms that came up

private:
    void poll() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* top = QApplication::activeModalWidget();
        if (!top || top == m_form || !top->isVisible()) return;
        for (const QPointer<QWidget>& h : m_handled)
            if (h == top) {
                if (++m_stuck > 200) { // still up after its answer: close it once more
                    top->close();
                    m_stuck = 0;
                }
                return;
            }
        m_handled << top;
        QPointer<QWidget> t(top);
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            seen << box->text().simplified();
            QTimer::singleShot(0, box, [t] {
                auto* b = qobject_cast<QMessageBox*>(t.data());
                if (!b) return;
                const QList<QAbstractButton*> buttons = b->buttons();
                if (buttons.isEmpty()) b->reject();
                else QTest::mouseClick(buttons.first(), Qt::LeftButton);
            });
            return;
        }
        forms << formName(top);
        QTimer::singleShot(0, top, [t] {
            if (t) t->close();
        });
    }
    QPointer<QWidget> m_form;
    QTimer m_poll;
    QList<QPointer<QWidget>> m_handled;
    int m_stuck = 0;
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The form in front, as after the user's click on it (a message that went leaves it so a
// moment later): only then does leaving a field reach the field.
bool activate(QWidget* window) {
    if (QApplication::activeWindow() == window) return true;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 5000);
}

// Click into the field, select what it holds, type, and return the text it shows then.
QString typeText(QLineEdit* e, const QString& text) {
    QPointer<QLineEdit> g(e);
    QWidget* window = e->window();
    activate(window);
    const QPoint inWindow = e->mapTo(window, e->rect().center());
    QWidget* hit = window->childAt(inWindow);
    if (hit == e) QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
    if (!g) return {};
    e->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (g && !e->text().isEmpty() && !e->selectedText().isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    if (g) QTest::keyClicks(e, text);
    return g ? e->text() : QString();
}

void leave(QLineEdit* e) {
    QPointer<QLineEdit> g(e);
    if (g) QTest::keyClick(e, Qt::Key_Tab);
    settle();
}

bool typedField(QWidget* form, QLineEdit* e) {
    if (e->window() != form || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) return false;
    for (QWidget* p = e->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p)) return false;
    return !e->visibleRegion().isEmpty();
}

// The cell's editor, opened as the user opens it: a double click on the cell.
QLineEdit* openCell(QAbstractItemView* view, const QModelIndex& idx) {
    activate(view->window());
    view->scrollTo(idx);
    const QPoint at = view->visualRect(idx).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// Types `text` into the cell and ends its edit by Return; the text the editor showed.
QString typeCell(QAbstractItemView* view, const QModelIndex& idx, const QString& text) {
    QPointer<QLineEdit> e = openCell(view, idx);
    if (!e || !view->viewport()->isAncestorOf(e)) return QStringLiteral("<no editor>");
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (e && !e->text().isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    if (e) QTest::keyClicks(e, text);
    const QString shown = e ? e->text() : QString();
    if (e) QTest::keyClick(e, Qt::Key_Return);
    settle();
    return shown;
}

} // namespace

QString notInLanguage(int language, const QString& message) {
    return MessageLanguage::ofThisBuild().foreignIn(language, message);
}

void Typist::checkLanguage(const Finding& where, const QStringList& seen) {
    for (const QString& m : seen) {
        const QString why = notInLanguage(m_language, m);
        if (why.isEmpty()) continue;
        Finding f = where;
        f.what = QStringLiteral("a message not in the program's language (%1): %2").arg(why, m.left(200));
        findings << f;
    }
}

void Typist::visitGrids(QWidget* form, bool onlyNew) {
    QPointer<QWidget> f(form);
    const QString fname = formName(form);
    for (QAbstractItemView* v : form->findChildren<QAbstractItemView*>()) {
        QPointer<QAbstractItemView> view(v);
        if (v->window() != form || !v->isVisible() || !v->isEnabled() || !v->model() || v->model()->rowCount() == 0) continue;
        // The last row: a Return that moves the grid (to the first row, say) shows there.
        const int home = v->currentIndex().isValid() ? v->currentIndex().row() : 0;
        const int row = v->model()->rowCount() - 1;
        struct Back { // the row that was current is chosen again, as the user clicks it
            QPointer<QAbstractItemView> v;
            int home, row;
            ~Back() {
                if (!v || home == row || !v->isVisible()) return;
                const QModelIndex i = v->model()->index(home, 0);
                v->scrollTo(i);
                QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(i).center());
                settle();
            }
        } back{view, home, row};
        for (int col = 0; col < v->model()->columnCount(); ++col) {
            if (!view || !f || !f->isVisible()) return;
            const QModelIndex idx = v->model()->index(row, col);
            if (!(v->model()->flags(idx) & Qt::ItemIsEditable)) continue;
            const QString header = v->model()->headerData(col, Qt::Horizontal).toString();
            const QString field = fieldPath(form, v) + QStringLiteral(" column %1").arg(col)
                                  + (header.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(header));
            const std::optional<kv::NumberRule> rule = kv::ui::columnRule(v, col);
            const std::optional<kv::ui::TextRule> textRule = kv::ui::columnTextRule(v, col);
            if (!rule && !textRule) continue;
            if (onlyNew && fields.contains(fname + QStringLiteral(" | ") + field)) continue;
            fields << fname + QStringLiteral(" | ") + field;
            for (const Case& c : cases()) {
                if (!view || !f || !f->isVisible()) return;
                auto cell = [&] { return v->model()->index(row, col).data(Qt::DisplayRole).toString(); };
                const QString before = cell();
                Answerer a(form);
                const QString shown = typeCell(v, v->model()->index(row, col), c.text);
                auto found = [&](const QString& what) { findings << Finding{fname, field, c.name, what}; };
                for (const QString& m : a.seen)
                    if (!messages.contains(m)) messages << m;
                for (const QString& other : a.forms) found(QStringLiteral("a form came up: ") + other);
                if (!f || !f->isVisible()) {
                    found(QStringLiteral("Return in the cell closed the form"));
                    return;
                }
                if (!view) return;
                if (shown == QLatin1String("<no editor>")) {
                    found(QStringLiteral("the cell opened no editor"));
                    break;
                }
                if (a.seen.size() > 1) found(QStringLiteral("answered by %1 messages, the first: %2").arg(a.seen.size()).arg(a.seen.first()));
                checkLanguage(Finding{fname, field, c.name, {}}, a.seen);
                if (v->currentIndex().row() != row)
                    found(QStringLiteral("Return moved the grid from row %1 to row %2").arg(row + 1).arg(v->currentIndex().row() + 1));
                const QString after = cell();
                if (textRule) {
                    // A text within the column's width is taken as typed; a longer one, or an
                    // empty key, is refused with a message and the cell keeps its text.
                    const bool refused = int(shown.size()) > textRule->length || (textRule->required && shown.trimmed().isEmpty());
                    if (refused) {
                        if (a.seen.isEmpty()) found(QStringLiteral("'%1' (%2 characters) was refused without a message").arg(shown.left(40)).arg(shown.size()));
                        if (after != before) found(QStringLiteral("'%1' was refused but the cell holds '%2', not '%3'").arg(shown.left(40), after.left(40), before.left(40)));
                    } else if (after != shown) {
                        found(QStringLiteral("'%1' was typed and the cell holds '%2'").arg(shown.left(40), after.left(40)));
                    } else if (!a.seen.isEmpty()) {
                        found(QStringLiteral("'%1' was taken but answered by a message: %2").arg(shown.left(40), a.seen.first()));
                    }
                } else if (kv::checkNumber(*rule, shown) != kv::NumberCheck::Accepted) {
                    if (a.seen.isEmpty()) found(QStringLiteral("'%1' was refused without a message").arg(shown.left(40)));
                    if (after != before) found(QStringLiteral("'%1' was refused but the cell holds '%2', not '%3'").arg(shown.left(40), after.left(40), before.left(40)));
                } else if (after != before && kv::checkNumber(*rule, after) != kv::NumberCheck::Accepted) {
                    found(QStringLiteral("the cell holds '%1', which its rule refuses").arg(after.left(40)));
                }
                // An emptied cell the grid took: the user goes on to another row and back, and
                // what the row's check says then is in the program's language.
                if (c.text.isEmpty() && a.seen.isEmpty() && cell().isEmpty() && !before.isEmpty() && v->model()->rowCount() > 1) {
                    Answerer left(form);
                    auto clickRow = [&](int r) {
                        const QModelIndex i = v->model()->index(r, col);
                        v->scrollTo(i);
                        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(i).center());
                        settle();
                    };
                    clickRow(row - 1);
                    if (view && f && f->isVisible()) clickRow(row);
                    settle();
                    for (const QString& m : left.seen)
                        if (!messages.contains(m)) messages << m;
                    checkLanguage(Finding{fname, field, c.name + QStringLiteral(", row left"), {}}, left.seen);
                    if (!view || !f || !f->isVisible()) return;
                }
                if (cell() != before) {
                    Answerer quiet(form);
                    typeCell(v, v->model()->index(row, col), before);
                }
            }
        }
    }
}

void Typist::visit(QWidget* form, bool onlyNew) {
    visitGrids(form, onlyNew);
    QPointer<QWidget> f(form);
    const QString fname = formName(form);
    QList<QPointer<QLineEdit>> edits;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (typedField(form, e)) edits << e;
    for (const QPointer<QLineEdit>& e : edits) {
        if (!f || !f->isVisible()) return;
        if (!e || !typedField(form, e)) continue;
        const QString field = fieldPath(form, e);
        if (onlyNew && fields.contains(fname + QStringLiteral(" | ") + field)) continue;
        fields << fname + QStringLiteral(" | ") + field;
        for (const Case& c : cases()) {
            if (!f || !f->isVisible() || !e || !typedField(form, e)) break;
            const QString before = e->text();
            if (!activate(form)) {
                findings << Finding{fname, field, c.name, QStringLiteral("the form could not be brought in front")};
                break;
            }
            Answerer a(form);
            const QString shown = typeText(e, c.text);
            kv::ui::NumberField* nf = e ? kv::ui::NumberField::of(e) : nullptr;
            const bool refused = nf && kv::checkNumber(nf->rule(), shown) != kv::NumberCheck::Accepted;
            leave(e);
            auto found = [&](const QString& what) { findings << Finding{fname, field, c.name, what}; };
            for (const QString& m : a.seen)
                if (!messages.contains(m)) messages << m;
            if (a.seen.size() > 1) found(QStringLiteral("answered by %1 messages, the first: %2").arg(a.seen.size()).arg(a.seen.first()));
            checkLanguage(Finding{fname, field, c.name, {}}, a.seen);
            for (const QString& other : a.forms) found(QStringLiteral("a form came up: ") + other);
            if (!e || !f || !f->isVisible()) break;
            // A figure the field's keys made into another figure without a word ("1.15" into
            // "115", "-3" into "3"): the user reads his own figure there and goes on.
            if (!nf && a.seen.isEmpty() && (c.name == QLatin1String("point") || c.name == QLatin1String("negative"))) {
                bool isNumber = false;
                shown.toLongLong(&isNumber);
                if (isNumber && shown != c.text)
                    found(QStringLiteral("'%1' was typed and the field made it '%2' without a message").arg(c.text, shown));
            }
            // A text field keeps what was typed (up to its length); leaving a field that is no
            // number field changes nothing without a word.
            if (!nf) {
                const bool text = std::any_of(shown.begin(), shown.end(), [](QChar ch) { return ch.isLetter(); });
                if (text && !c.text.startsWith(shown))
                    found(QStringLiteral("'%1' was typed and the field shows '%2'").arg(c.text.left(40), shown.left(40)));
                if (a.seen.isEmpty() && e->text() != shown)
                    found(QStringLiteral("'%1' became '%2' when the field was left, without a message").arg(shown.left(40), e->text().left(40)));
            }
            if (nf) {
                const QString after = e->text();
                if (refused) {
                    if (a.seen.isEmpty()) found(QStringLiteral("'%1' was refused without a message").arg(shown.left(40)));
                    if (after != before) found(QStringLiteral("'%1' was refused but the field shows '%2', not '%3'").arg(shown.left(40), after.left(40), before.left(40)));
                } else if (after != before && !nf->accepted()) {
                    found(QStringLiteral("the field shows '%1', which its rule refuses").arg(after.left(40)));
                }
            }
            // The earlier text back, as the user types it.
            if (e->text() != before) {
                Answerer quiet(form);
                typeText(e, before);
                leave(e);
            }
        }
    }
}

QStringList knownAnswers(const QString& program) {
    QStringList out;
    QFile file(QStringLiteral(KV_BADINPUT_KNOWN));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        const qsizetype bar = t.indexOf(QStringLiteral(" | "));
        if (bar < 0) continue;
        // The first field: the programs (with their pass: "RMTKPV crm") the line holds for.
        QStringList programs;
        for (const QString& p : t.left(bar).split(u',')) programs << p.simplified();
        if (programs.contains(program)) out << t.mid(bar + 3);
    }
    return out;
}

} // namespace kvbadinput
