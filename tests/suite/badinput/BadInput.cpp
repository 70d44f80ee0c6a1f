#include "BadInput.h"
#include "MessageLanguage.h"

#include <FormSweep.h>
#include <KvNumberField.h>
#include <Src_devise.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sqlite3.h>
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

// The caption the user reads for a field: the label just above it or on its left, in its parent.
QString captionOf(QLineEdit* e) {
    QLabel* best = nullptr;
    int bestDistance = 1 << 30;
    if (!e->parentWidget()) return {};
    for (QLabel* l : e->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
        const QRect g = l->geometry(), fg = e->geometry();
        const bool left = g.right() <= fg.left() + 4 && std::abs(g.center().y() - fg.center().y()) < 12;
        const bool over = g.bottom() <= fg.top() + 4 && fg.top() - g.bottom() < 30 && std::abs(g.left() - fg.left()) < 40;
        if (!left && !over) continue;
        const int d = left ? fg.left() - g.right() : fg.top() - g.bottom();
        if (d < bestDistance) {
            bestDistance = d;
            best = l;
        }
    }
    return best ? best->text().simplified() : QString();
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
            // The column's row of the table, by the grid's name and the column's number (its
            // caption, in the user's language, left out).
            const QString key = form->objectName() + QStringLiteral(" | ") + fieldPath(form, v) + QStringLiteral(" column %1").arg(col)
                                + (header.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(header));
            const Row* row_ = rowOf(m_program, key);
            if (rule && !row_)
                findings << Finding{fname, field, QStringLiteral("the table"),
                                    QStringLiteral("a number column the check's table has no row for (the form's rule: %1 to %2)")
                                        .arg(rule->min).arg(rule->max)};
            std::vector<Case> all = cases();
            if (row_)
                for (const Quantity::Case& rc : row_->quantity.cases()) all.push_back({rc.name, rc.text});
            for (const Case& c : all) {
                if (!view || !f || !f->isVisible()) return;
                auto cell = [&] { return v->model()->index(row, col).data(Qt::DisplayRole).toString(); };
                const QString before = cell();
                QStringList others = fieldStates(form, nullptr);
                for (int k = 0; k < v->model()->columnCount(); ++k)
                    if (k != col) others << QStringLiteral("%1 row %2 column %3 = %4").arg(fieldPath(form, v)).arg(row + 1).arg(k).arg(v->model()->index(row, k).data(Qt::DisplayRole).toString());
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
                if (!view) {
                    found(QStringLiteral("the grid went from the form"));
                    return;
                }
                if (shown == QLatin1String("<no editor>")) {
                    found(QStringLiteral("the cell opened no editor"));
                    break;
                }
                if (a.seen.size() > 1) found(QStringLiteral("answered by %1 messages, the first: %2").arg(a.seen.size()).arg(a.seen.first()));
                checkLanguage(Finding{fname, field, c.name, {}}, a.seen);
                ran << Finding{fname, field, c.name, {}}.key();
                if (v->currentIndex().row() != row)
                    found(QStringLiteral("Return moved the grid from row %1 to row %2").arg(row + 1).arg(v->currentIndex().row() + 1));
                const QString after = cell();
                if (row_) {
                    judge(Finding{fname, field, c.name, {}}, *row_, c.text, shown, before, after, a.seen, false);
                    if (!a.seen.isEmpty()) {
                        QStringList now = fieldStates(form, nullptr);
                        for (int k = 0; k < v->model()->columnCount(); ++k)
                            if (k != col) now << QStringLiteral("%1 row %2 column %3 = %4").arg(fieldPath(form, v)).arg(row + 1).arg(k).arg(v->model()->index(row, k).data(Qt::DisplayRole).toString());
                        checkOthers(Finding{fname, field, c.name, {}}, form, others, now);
                    }
                } else if (textRule) {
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
                } else if (!a.seen.isEmpty() && after != before) {
                    // A number column the table has no row for: a refusal keeps the cell's value.
                    found(QStringLiteral("'%1' was refused but the cell holds '%2', not '%3'").arg(shown.left(40), after.left(40), before.left(40)));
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
                    // The row's check answers only a row still being edited.
                    if (!left.seen.isEmpty()) ran << Finding{fname, field, c.name + QStringLiteral(", row left"), {}}.key();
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

namespace {

// A value inside `q` for the `n`th field filled: whole where the row takes whole numbers, near
// its lower end where its upper bound is the calculation's, each field a value of its own.
std::optional<QString> valueInside(const Quantity& q, int n) {
    const double top = q.maxAtCalculate ? q.min + 50 : q.max;
    for (double share : {0.3 + 0.04 * (n % 5), 0.5, 0.1, 0.9}) {
        double v = std::floor(q.min + (top - q.min) * share);
        if (v <= q.min && q.aboveMin) v = std::floor(q.min) + 1;
        const QString t = Quantity::text(v, 0);
        if (q.admits(t)) return t;
    }
    return std::nullopt;
}

} // namespace

void Typist::fillOthers(QWidget* form, const QLineEdit* except, const QList<QPointer<QLineEdit>>& edits,
                        QList<QPointer<QLineEdit>>& filled) {
    QPointer<QWidget> f(form);
    for (const QPointer<QLineEdit>& e : edits) {
        if (!f || !f->isVisible()) return;
        if (!e || e == except || !typedField(form, e) || !e->text().trimmed().isEmpty()) continue;
        const int n = int(filled.size());
        std::optional<QString> value;
        if (const Row* row = rowOf(m_program, form->objectName() + QStringLiteral(" | ") + fieldPath(form, e))) {
            value = valueInside(row->quantity, n);
        } else if (kv::ui::NumberField* nf = kv::ui::NumberField::of(e)) {
            const kv::NumberRule& r = nf->rule();
            Quantity q;
            q.min = r.min;
            q.max = r.max;
            value = valueInside(q, n);
        } else {
            value = QStringLiteral("Kalvor %1").arg(n + 1);
        }
        if (!value) continue;
        Answerer a(form);
        typeText(e, *value);
        leave(e);
        if (!e) continue;
        if (!a.seen.isEmpty() || !a.forms.isEmpty()) {
            // The form answered: the value goes, the field stays as it was.
            Answerer quiet(form);
            typeText(e, QString());
            leave(e);
            continue;
        }
        if (!e->text().trimmed().isEmpty()) filled << e;
    }
}

void Typist::visit(QWidget* form, bool onlyNew) {
    visitGrids(form, onlyNew);
    QPointer<QWidget> f(form);
    const QString fname = formName(form);
    QList<QPointer<QLineEdit>> edits;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (typedField(form, e)) edits << e;
    QList<QPointer<QLineEdit>> filled; // the fields filled for the others' cases
    for (const QPointer<QLineEdit>& e : edits) {
        if (!f || !f->isVisible()) return;
        if (!e || !typedField(form, e)) continue;
        const QString field = fieldPath(form, e);
        if (onlyNew && fields.contains(fname + QStringLiteral(" | ") + field)) continue;
        fields << fname + QStringLiteral(" | ") + field;
        fillOthers(form, e, edits, filled);
        if (!f || !f->isVisible() || !e || !typedField(form, e)) continue;
        const Row* tableRow = rowOf(m_program, form->objectName() + QStringLiteral(" | ") + field);
        // A row whose bounds the form shows (a mixture's range in its list entry) takes them
        // from what the form shows now.
        std::optional<Row> shownRow;
        if (tableRow && tableRow->boundsShown) {
            shownRow = *tableRow;
            if (!tableRow->boundsShown(form, shownRow->quantity))
                findings << Finding{fname, field, QStringLiteral("the table"),
                                    QStringLiteral("the form does not show the bounds of %1").arg(tableRow->quantity.name)};
        }
        const Row* row = shownRow ? &*shownRow : tableRow;
        kv::ui::NumberField* nf = kv::ui::NumberField::of(e);
        if (nf && !row)
            findings << Finding{fname, field, QStringLiteral("the table"),
                                QStringLiteral("a number field the check's table has no row for (its caption: '%1', the form's rule: %2 to %3)")
                                    .arg(captionOf(e), QString::number(nf->rule().min), QString::number(nf->rule().max))};
        std::vector<Case> all = cases();
        if (row)
            for (const Quantity::Case& rc : row->quantity.cases()) all.push_back({rc.name, rc.text});
        for (const Case& c : all) {
            auto found = [&](const QString& what) { findings << Finding{fname, field, c.name, what}; };
            if (!f || !f->isVisible()) {
                found(QStringLiteral("the form closed before this case"));
                break;
            }
            if (!e || !typedField(form, e)) {
                found(QStringLiteral("the field is no longer shown"));
                break;
            }
            const QString before = e->text();
            if (!activate(form)) {
                found(QStringLiteral("the form could not be brought in front"));
                break;
            }
            const QStringList others = fieldStates(form, e);
            Answerer a(form);
            const QString shown = typeText(e, c.text);
            // The box's length cut what was typed: the user saw the last keys go nowhere.
            const bool cutByBox = e && shown.size() < c.text.size() && e->maxLength() == int(shown.size()) && c.text.startsWith(shown);
            leave(e);
            for (const QString& m : a.seen)
                if (!messages.contains(m)) messages << m;
            if (a.seen.size() > 1) found(QStringLiteral("answered by %1 messages, the first: %2").arg(a.seen.size()).arg(a.seen.first()));
            checkLanguage(Finding{fname, field, c.name, {}}, a.seen);
            ran << Finding{fname, field, c.name, {}}.key();
            for (const QString& other : a.forms) found(QStringLiteral("a form came up: ") + other);
            // The field's own form closed, or its panel: what the user typed there is gone.
            if (!f || !f->isVisible()) {
                found(QStringLiteral("'%1' closed the field's form").arg(shown.left(40)));
                break;
            }
            if (!e) {
                found(QStringLiteral("'%1' took the field from the form").arg(shown.left(40)));
                break;
            }
            if (!typedField(form, e)) {
                found(QStringLiteral("'%1' hid the field (its panel closed)").arg(shown.left(40)));
                break;
            }
            if (row) {
                judge(Finding{fname, field, c.name, {}}, *row, c.text, shown, before, e->text(), a.seen, cutByBox);
            } else {
                // A figure the field's keys made into another figure without a word ("1.15"
                // into "115", "-3" into "3"): the user reads his own figure there and goes on.
                if (a.seen.isEmpty() && (c.name == QLatin1String("point") || c.name == QLatin1String("negative"))) {
                    bool isNumber = false;
                    shown.toLongLong(&isNumber);
                    if (isNumber && shown != c.text)
                        found(QStringLiteral("'%1' was typed and the field made it '%2' without a message").arg(c.text, shown));
                }
                if (!nf) {
                    // A text field keeps what was typed (up to its length); leaving a field
                    // that is no number field changes nothing without a word.
                    const bool text = std::any_of(shown.begin(), shown.end(), [](QChar ch) { return ch.isLetter(); });
                    if (text && !c.text.startsWith(shown))
                        found(QStringLiteral("'%1' was typed and the field shows '%2'").arg(c.text.left(40), shown.left(40)));
                    if (a.seen.isEmpty() && e->text() != shown)
                        found(QStringLiteral("'%1' became '%2' when the field was left, without a message").arg(shown.left(40), e->text().left(40)));
                } else if (!a.seen.isEmpty() && e->text() != before) {
                    found(QStringLiteral("'%1' was refused but the field shows '%2', not '%3'").arg(shown.left(40), e->text().left(40), before.left(40)));
                }
            }
            if (!a.seen.isEmpty()) checkOthers(Finding{fname, field, c.name, {}}, form, others, fieldStates(form, e));
            // The earlier text back, as the user types it.
            if (e->text() != before) {
                Answerer quiet(form);
                typeText(e, before);
                leave(e);
            }
        }
    }
    // The fields filled for the others' cases are emptied again, as the form came up, before
    // anything is calculated or stored with them.
    for (const QPointer<QLineEdit>& e : filled) {
        if (!f || !f->isVisible()) break;
        if (!e || !typedField(form, e) || e->text().isEmpty()) continue;
        Answerer quiet(form);
        typeText(e, QString());
        leave(e);
    }
    if (!onlyNew && f && f->isVisible()) coilExtremes(form);
    if (f && f->isVisible()) coilPanelExtremes(form);
    if (!onlyNew && f && f->isVisible()) heatRecoveryExtremes(form);
    if (!onlyNew && f && f->isVisible()) fanStartExtremes(form);
    if (!onlyNew && f && f->isVisible()) fanListExtremes(form);
    if (!onlyNew && f && f->isVisible()) fanFormExtremes(form);
    if (!onlyNew && f && f->isVisible()) storeAndReadBack(form);
}

void Typist::judge(const Finding& where, const Row& row, const QString& typed, const QString& shown, const QString& before,
                   const QString& after, const QStringList& seen, bool cutByBox) {
    const Quantity& q = row.quantity;
    auto found = [&](const QString& what) {
        Finding f = where;
        f.what = what;
        findings << f;
    };
    const QString said = seen.isEmpty() ? QString() : seen.first().left(120);
    const std::optional<double> typedNumber = Quantity::read(typed), shownNumber = Quantity::read(shown);
    // The field's keys made the figure typed into another one ("1.15" into "115"): the user
    // reads his own figure and goes on.
    if (!cutByBox && typedNumber && shownNumber && *typedNumber != *shownNumber && seen.isEmpty())
        found(QStringLiteral("'%1' was typed and the field made it '%2' without a message").arg(typed.left(40), shown.left(40)));
    if (shown.trimmed().isEmpty() && !q.emptyShows.isEmpty()) {
        // An emptied field is answered with the value it is calculated with, and shows it.
        if (seen.isEmpty()) found(QStringLiteral("emptied without a message; %1 is taken as %2 when empty").arg(q.name, q.emptyShows));
        if (Quantity::read(after) != Quantity::read(q.emptyShows))
            found(QStringLiteral("emptied, the field shows '%1', not the %2 it is taken as").arg(after.left(40), q.emptyShows));
        return;
    }
    double value = 0;
    const bool inside = q.admits(shown, &value);
    const bool refused = !seen.isEmpty();
    if (inside && refused) {
        // A bound the calculation sets (the coil chosen, the room) may refuse a value above
        // the row's lower end.
        const bool aboveLower = q.maxAtCalculate && shownNumber && *shownNumber > q.min;
        if (!aboveLower) found(QStringLiteral("'%1' was refused, but %2 takes it (%3); said: %4").arg(shown.left(40), q.name, q.describe(), said));
    }
    if (!inside && !refused)
        found(QStringLiteral("'%1' was taken, but %2 does not take it (%3); the field shows '%4'").arg(shown.left(40), q.name, q.describe(), after.left(40)));
    if (refused) {
        if (after != before && Quantity::read(after) != Quantity::read(before))
            found(QStringLiteral("'%1' was refused but the field shows '%2', not '%3'").arg(shown.left(40), after.left(40), before.left(40)));
    } else if (inside && !shown.trimmed().isEmpty() && Quantity::read(after) != shownNumber) {
        found(QStringLiteral("'%1' was taken and the field shows '%2'").arg(shown.left(40), after.left(40)));
    }
}

void Typist::checkOthers(const Finding& where, QWidget* form, const QStringList& others, const QStringList& now) {
    (void)form;
    for (const QString& o : others) {
        if (now.contains(o)) continue;
        const QString name = o.section(QStringLiteral(" = "), 0, 0);
        QString shows = QStringLiteral("(gone)");
        for (const QString& n : now)
            if (n.section(QStringLiteral(" = "), 0, 0) == name) shows = n.section(QStringLiteral(" = "), 1);
        Finding f = where;
        f.what = QStringLiteral("the refusal changed %1 from '%2' to '%3'").arg(name, o.section(QStringLiteral(" = "), 1).left(40), shows.left(40));
        findings << f;
    }
}

namespace {

// The user's settings file as the program left it: "[section]" and "name=value" lines, names
// without regard to case (read here, not through the program's store).
std::optional<QString> userSetting(const QString& section, const QString& name) {
    QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
    QFile file(dir + QStringLiteral("/Kalvor Group/user.ini"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QString current;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && current.compare(section, Qt::CaseInsensitive) == 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return std::nullopt;
}

// A column of the shared currency table, for the row of `code`, as the database file holds it.
std::optional<QString> currencyValue(const QString& databaseFile, const QString& code, const QString& column) {
    sqlite3* db = nullptr;
    std::optional<QString> out;
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QStringLiteral("SELECT \"%1\" FROM devise WHERE DEVISE = ?").arg(column).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray c = code.toUtf8();
            sqlite3_bind_text(st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
                out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// The value the stored read-back types: a figure with decimals typed with a point ("1.15"),
// inside the row; a whole one where the row takes no decimals.
QString storedCase(const Quantity& q) {
    if (q.decimals > 0 && q.admits(QStringLiteral("1,15"))) return QStringLiteral("1.15");
    if (q.decimals > 0 && q.admits(QStringLiteral("12,5"))) return QStringLiteral("12.5");
    const double inside = std::floor((q.min + (q.maxAtCalculate ? q.min + 100 : q.max)) / 2);
    return Quantity::text(inside, 0);
}

} // namespace

void Typist::lastLook(QWidget* form) {
    if (!form || !form->isVisible()) return;
    // The CRM-linked form archives a discount and a quantity with a quotation: its first kind
    // of document, chosen as the user does (the sweep may have left another chosen, whose
    // form hides them).
    if (form->objectName() == QLatin1String("Frm_KVGsql")) {
        auto* quotation = form->findChild<QAbstractButton*>(QStringLiteral("wwRadioGroup1_0"));
        if (quotation && quotation->isVisible() && !quotation->isChecked()) {
            Answerer a(form);
            kvlayout::clickAt(quotation, QPoint(6, quotation->height() / 2));
            settle();
        }
        if (!form->isVisible()) return;
    }
    storeAndReadBack(form, true);
}

void Typist::storeAndReadBack(QWidget* form, bool leaving) {
    QPointer<QWidget> f(form);
    const QString fname = formName(form);
    if (m_storedForms.contains(fname)) return;
    // What the CRM archives is stored by the OK that closes the form: done as the sweep
    // leaves the form, so that the sweep presses everything else there first.
    auto now = [leaving](const Row* row) { return row && row->stored.kind != Stored::Kind::None && (row->stored.kind == Stored::Kind::CrmArchive) == leaving; };
    struct Expect {
        const Row* row;
        QString field, typed, code;
        double value;
    };
    std::vector<Expect> expects;
    QString ok;
    // Line edits the table knows a store for.
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        if (!typedField(form, e)) continue;
        const QString field = fieldPath(form, e);
        const Row* row = rowOf(m_program, form->objectName() + QStringLiteral(" | ") + field);
        if (!now(row)) continue;
        const QString typed = storedCase(row->quantity);
        Answerer a(form);
        typeText(e, typed);
        leave(e);
        if (!f || !f->isVisible()) return;
        expects.push_back({row, field, typed, {}, *Quantity::read(typed)});
        ok = row->ok;
    }
    // Grid columns the table knows a store for: the last row's cell, the row's code beside it.
    for (QAbstractItemView* v : form->findChildren<QAbstractItemView*>()) {
        if (v->window() != form || !v->isVisible() || !v->model() || v->model()->rowCount() == 0) continue;
        const int last = v->model()->rowCount() - 1;
        for (int col = 0; col < v->model()->columnCount(); ++col) {
            const Row* row = rowOf(m_program, form->objectName() + QStringLiteral(" | ") + fieldPath(form, v) + QStringLiteral(" column %1").arg(col));
            if (!now(row)) continue;
            const QString typed = storedCase(row->quantity);
            Answerer a(form);
            typeCell(v, v->model()->index(last, col), typed);
            if (!f || !f->isVisible()) return;
            expects.push_back({row, fieldPath(form, v) + QStringLiteral(" column %1").arg(col), typed,
                               v->model()->index(last, 0).data(Qt::DisplayRole).toString(), *Quantity::read(typed)});
            ok = row->ok;
        }
    }
    if (expects.empty()) return;
    m_storedForms << fname;
    auto* button = form->findChild<QAbstractButton*>(ok);
    if (!button || !button->isVisible()) {
        findings << Finding{fname, ok, QStringLiteral("stored"), QStringLiteral("the form shows no button %1 to store with").arg(ok)};
        return;
    }
    QString databaseFile;
    if (auto* d = dynamic_cast<kv::TFrm_devise*>(form)) databaseFile = d->DM1.commonDataFolder() + QStringLiteral("/DatasKalvorGroup.EDBCat");
    // The CRM-linked form archives what OK stores: the archive box ticked as the user ticks
    // it, and the archive's last document row noted before.
    const bool archived = std::any_of(expects.begin(), expects.end(), [](const Expect& x) { return x.row->stored.kind == Stored::Kind::CrmArchive; });
    long long lastArchived = 0;
    if (archived) {
        if (!crmQuery) {
            findings << Finding{fname, ok, QStringLiteral("stored"), QStringLiteral("the pass has no CRM to read the archive from")};
            return;
        }
        const std::vector<QStringList> last = crmQuery(QStringLiteral("SELECT COALESCE(MAX(eFileNo), 0) FROM dbo.TeFile01"), {});
        lastArchived = last.empty() || last.front().isEmpty() ? 0 : last.front().front().toLongLong();
        auto* archive = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
        if (archive && archive->isVisible() && !archive->isChecked()) {
            QStyleOptionButton opt;
            opt.initFrom(archive);
            kvlayout::clickAt(archive, archive->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, archive).center());
            settle();
        }
        if (!archive || !archive->isChecked()) {
            findings << Finding{fname, QStringLiteral("wwCheckBox1"), QStringLiteral("stored"), QStringLiteral("the archive box cannot be ticked")};
            return;
        }
    }
    {
        Answerer a(form);
        kvlayout::clickAt(button, button->rect().center());
        settle();
        for (const QString& m : a.seen) findings << Finding{fname, ok, QStringLiteral("stored"), QStringLiteral("OK answered: ") + m.left(120)};
    }
    ran << Finding{fname, ok, QStringLiteral("stored"), {}}.key();
    // A button that asks for a file after storing leaves its form open when the file is not
    // given (the Answerer closed the file dialog).
    const bool asksFile = expects.front().row->stored.asksFile;
    if (f && f->isVisible() && !asksFile) {
        findings << Finding{fname, ok, QStringLiteral("stored"), QStringLiteral("OK did not close the form")};
        return;
    }
    // The archive's rows OK wrote: one document row, and its selection row.
    QStringList document, selection;
    if (archived) {
        const std::vector<QStringList> rows = crmQuery(
            QStringLiteral("SELECT eFileNo, Qty, Discount FROM dbo.TeFile01 WHERE eFileNo > ? ORDER BY eFileNo"), {lastArchived});
        if (rows.size() != 1 || rows.front().size() != 3) {
            findings << Finding{fname, ok, QStringLiteral("stored"),
                                QStringLiteral("OK archived %1 document rows in the CRM, not one").arg(rows.size())};
            return;
        }
        document = rows.front();
        const std::vector<QStringList> sel = crmQuery(
            QStringLiteral("SELECT eFileNo, Qty, Discount FROM dbo.HsKVGSoftSelection01 WHERE eFileNo = ?"), {document.front().toLongLong()});
        if (sel.size() == 1 && sel.front().size() == 3) selection = sel.front();
    }
    auto judgeStored = [&](const Expect& x, const QString& where, const std::optional<QString>& stored) {
        const std::optional<double> v = stored ? Quantity::read(*stored) : std::nullopt;
        this->stored << QStringLiteral("%1 | %2: '%3', %4 '%5'").arg(fname, x.field, x.typed, where, stored.value_or(QString()));
        if (!v || std::abs(*v - x.value) > 1e-9 * std::max(1.0, std::abs(x.value)))
            findings << Finding{fname, x.field, QStringLiteral("stored"),
                                QStringLiteral("'%1' was typed and OK stored %2 as '%3', not %4")
                                    .arg(x.typed, where, stored.value_or(QStringLiteral("(nothing)")), Quantity::text(x.value, x.row->quantity.decimals))};
    };
    for (const Expect& x : expects) {
        if (x.row->stored.kind == Stored::Kind::CrmArchive) {
            const int column = x.row->stored.name == QLatin1String("Qty") ? 1 : 2;
            judgeStored(x, QStringLiteral("the CRM's document row's %1").arg(x.row->stored.name), document.value(column));
            judgeStored(x, QStringLiteral("the CRM's selection row's %1").arg(x.row->stored.name),
                        selection.isEmpty() ? std::nullopt : std::optional<QString>(selection.value(column)));
            judgeStored(x, QStringLiteral("the setting %1\\%2").arg(x.row->stored.section, x.row->stored.setting),
                        userSetting(x.row->stored.section, x.row->stored.setting));
            continue;
        }
        std::optional<QString> stored;
        QString where;
        if (x.row->stored.kind == Stored::Kind::Setting) {
            stored = userSetting(x.row->stored.section, x.row->stored.name);
            where = QStringLiteral("the setting %1\\%2").arg(x.row->stored.section, x.row->stored.name);
        } else {
            stored = currencyValue(databaseFile, x.code, x.row->stored.name);
            where = QStringLiteral("the currency table's %1 of %2").arg(x.row->stored.name, x.code);
        }
        judgeStored(x, where, stored);
    }
}

QStringList fieldStates(QWidget* form, const QWidget* except) {
    QStringList out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w == except || w->window() != form || !w->isVisible()) continue;
        const QString path = fieldPath(form, w);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (except && except->isAncestorOf(e)) continue;
            bool inner = false;
            for (QWidget* p = e->parentWidget(); p && p != form; p = p->parentWidget())
                inner = inner || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p);
            if (!inner && !qobject_cast<QComboBox*>(e->parentWidget())) out << path + QStringLiteral(" = ") + e->text();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            out << path + QStringLiteral(" = ") + c->currentText();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            out << path + QStringLiteral(" = ") + (b->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
        }
    }
    return out;
}

QStringList knownAnswers(const QString& program, const QString& language) {
    QStringList out;
    QFile file(QStringLiteral(KV_BADINPUT_KNOWN));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        const qsizetype bar = t.indexOf(QStringLiteral(" | "));
        if (bar < 0) continue;
        // The first field: the programs (with their pass: "RMTKPV crm") the line holds for,
        // "*": every pass; after a " / " the languages it holds in, without it every one.
        const QString head = t.left(bar);
        const qsizetype slash = head.indexOf(QStringLiteral(" / "));
        QStringList programs, languages;
        for (const QString& p : head.left(slash).split(u',')) programs << p.simplified();
        if (slash >= 0)
            for (const QString& l : head.mid(slash + 3).split(u',')) languages << l.simplified();
        if (!languages.isEmpty() && !languages.contains(language)) continue;
        if (programs.contains(program) || programs.contains(QStringLiteral("*"))) out << t.mid(bar + 3);
    }
    return out;
}

} // namespace kvbadinput
