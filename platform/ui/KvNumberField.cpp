#include "KvNumberField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QVariant>

namespace kv::ui {

namespace {
const char* const kFieldProperty = "kvNumberField";
}

NumberField::NumberField(QLineEdit* edit, const NumberRule& rule, Refused refused)
    : QObject(edit), m_edit(edit), m_rule(rule), m_refused(std::move(refused)), m_last(edit->text())
{
    // A text the form puts in (a loaded value, a value a slider or a twin field sets) is the
    // one to come back to; only what the user types is checked.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (!m_edit->isModified()) m_last = m_edit->text();
    });
}

NumberField* NumberField::install(QLineEdit* edit, const NumberRule& rule, Refused refused)
{
    if (NumberField* f = of(edit)) {
        f->m_rule = rule;
        f->m_refused = std::move(refused);
        return f;
    }
    auto* f = new NumberField(edit, rule, std::move(refused));
    edit->setProperty(kFieldProperty, QVariant::fromValue(static_cast<QObject*>(f)));
    edit->installEventFilter(f);
    return f;
}

NumberField* NumberField::of(const QLineEdit* edit)
{
    if (!edit) return nullptr;
    return static_cast<NumberField*>(edit->property(kFieldProperty).value<QObject*>());
}

bool NumberField::accepted(double* value) const { return checkNumber(m_rule, m_edit->text(), value) == NumberCheck::Accepted; }

void NumberField::acceptCurrent() { m_last = m_edit->text(); }

bool NumberField::check()
{
    if (m_busy) return true;
    const QString typed = m_edit->text();
    if (typed == m_last || checkNumber(m_rule, typed) == NumberCheck::Accepted) {
        m_last = typed;
        return true;
    }
    // The stored text is back before the message shows, so that whatever the form does next
    // (its close, its calculation) reads an accepted value.
    m_busy = true;
    m_edit->setText(m_last);
    if (m_refused) m_refused(m_edit, typed);
    m_busy = false;
    return false;
}

bool NumberField::eventFilter(QObject* o, QEvent* e)
{
    if (o != m_edit) return QObject::eventFilter(o, e);
    if (e->type() == QEvent::FocusOut) {
        // Leaving the field checks it; the window losing the focus (another program, a message)
        // does not.
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) check();
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // A refused text is answered here and Return goes no further (no default button).
        return !check();
    }
    const QString t = k->text();
    if (t.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    for (QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false; // editing and dialog keys
    // A separator and a minus go in even where the rule takes neither, so that the check
    // answers "1,5" or "-3" instead of the field silently turning them into 15 or 3.
    QString put;
    for (QChar c : t) {
        if (c >= u'0' && c <= u'9') put += c;
        else if (c == u',' || c == u'.') put += u',';
        else if (c == u'-') put += c;
        else return true; // dropped
    }
    if (put == t) return false;
    m_edit->insert(put);
    return true;
}

void setColumnRule(QObject* grid, int column, const NumberRule& rule)
{
    const QString r = QStringLiteral("%1;%2;%3;%4").arg(rule.min, 0, 'g', 17).arg(rule.max, 0, 'g', 17).arg(rule.decimals).arg(rule.emptyAllowed ? 1 : 0);
    grid->setProperty(QStringLiteral("kvColumnRule%1").arg(column).toLatin1().constData(), r);
}

std::optional<NumberRule> columnRule(const QObject* grid, int column)
{
    const QVariant v = grid->property(QStringLiteral("kvColumnRule%1").arg(column).toLatin1().constData());
    if (!v.isValid()) return std::nullopt;
    const QStringList p = v.toString().split(u';');
    if (p.size() != 4) return std::nullopt;
    return NumberRule{p[0].toDouble(), p[1].toDouble(), p[2].toInt(), p[3] == QLatin1String("1")};
}

void setColumnTextRule(QObject* grid, int column, const TextRule& rule)
{
    grid->setProperty(QStringLiteral("kvColumnText%1").arg(column).toLatin1().constData(),
                      QStringLiteral("%1;%2").arg(rule.length).arg(rule.required ? 1 : 0));
}

std::optional<TextRule> columnTextRule(const QObject* grid, int column)
{
    const QVariant v = grid->property(QStringLiteral("kvColumnText%1").arg(column).toLatin1().constData());
    if (!v.isValid()) return std::nullopt;
    const QStringList p = v.toString().split(u';');
    if (p.size() != 2) return std::nullopt;
    return TextRule{p[0].toInt(), p[1] == QLatin1String("1")};
}

} // namespace kv::ui
