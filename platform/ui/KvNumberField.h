#pragma once
// A line edit that takes a number by a rule (KvNumberRule.h), checked where it is typed: keys
// that cannot be part of a number are dropped (a full stop is typed as the decimal comma;
// digits, comma and minus go in, editing keys, Tab, Return and Escape pass), and
// when the user leaves the field or presses Return a text the rule refuses is answered once
// (the form's message) and the last accepted text comes back.

#include <KvNumberRule.h>

#include <QLineEdit>
#include <QObject>
#include <functional>
#include <optional>

namespace kv::ui {

class NumberField : public QObject {
public:
    // Called once for each refused text, with the text that was refused (already replaced).
    using Refused = std::function<void(QLineEdit* edit, const QString& refused)>;

    static NumberField* install(QLineEdit* edit, const NumberRule& rule, Refused refused);
    // The field installed on `edit`, if any.
    static NumberField* of(const QLineEdit* edit);

    const NumberRule& rule() const { return m_rule; }
    void setRule(const NumberRule& rule) { m_rule = rule; }
    QLineEdit* edit() const { return m_edit; }

    // Checks the text now (a form calls this before it stores or calculates): a refused text
    // is answered and replaced by the last accepted one. True when the text was accepted.
    bool check();
    // The text now shown is the one to come back to, whether or not the rule accepts it: a
    // stored value is shown as it is. A text the form sets (setText) is taken so by itself.
    void acceptCurrent();
    // Whether the text now shown is accepted by the rule; `value` receives the number.
    bool accepted(double* value = nullptr) const;
    QString lastAccepted() const { return m_last; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    NumberField(QLineEdit* edit, const NumberRule& rule, Refused refused);
    QLineEdit* m_edit;
    NumberRule m_rule;
    Refused m_refused;
    QString m_last;
    bool m_busy = false;
};

// The rule of a grid column whose cells take numbers (the form checks its cells by it; the
// rule travels with the grid so that whoever looks at the grid can read it).
void setColumnRule(QObject* grid, int column, const NumberRule& rule);
std::optional<NumberRule> columnRule(const QObject* grid, int column);

// The rule of a grid column whose cells take texts: at most `length` characters, and not
// empty where `required` (a row's key). It travels with the grid as the number rule does.
struct TextRule {
    int length = 0;
    bool required = false;
};
void setColumnTextRule(QObject* grid, int column, const TextRule& rule);
std::optional<TextRule> columnTextRule(const QObject* grid, int column);

} // namespace kv::ui
