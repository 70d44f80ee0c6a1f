#pragma once
// Controls the configuration forms rely on: option controls whose change and click handlers
// run on every change of value, by the user or by code (change before click), radio groups
// with per-item enabling and hiding; the string grid, picture and modal and message
// conventions come from platform/ui.

#include <KvControls.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVector>
#include <functional>

namespace hsgt {

// A radio group: item index -1 (none) or 0..n-1.
class KvRadioGroup : public QGroupBox {
public:
    KvRadioGroup(const QString& objectName, const QString& caption, const QStringList& items, int columns,
                 QWidget* parent);
    int itemIndex() const { return m_index; }
    // Selecting another item runs OnChange, then OnClick, with the group as sender.
    void setItemIndex(int index);
    int count() const { return int(m_buttons.size()); }
    QRadioButton* button(int i) const { return m_buttons.value(i); }
    QString itemText(int i) const;
    void setItemText(int i, const QString& text);
    void setItemEnabled(int i, bool on);
    bool isItemEnabled(int i) const;
    // A user's click on an item (tests call it as the user would).
    void clickItem(int i);

    std::function<void(QObject* sender)> OnChange;
    std::function<void(QObject* sender)> OnClick;

private:
    QVector<QRadioButton*> m_buttons;
    int m_index = -1;
    bool m_inSet = false;
};

// A check box whose handlers run on every change of state; a right click reports itself and
// does not toggle.
class KvCheckBox : public QCheckBox {
public:
    KvCheckBox(const QString& objectName, const QString& text, QWidget* parent);
    std::function<void(QObject* sender)> OnChange;
    std::function<void(QObject* sender)> OnClick;
    std::function<void(Qt::MouseButton)> OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// The shared controls and conventions of platform/ui, under the names the forms use.
using KvStringGrid = kv::ui::StringGrid;
using KvImage = kv::ui::Image;
using kv::ui::ExecHook;
using kv::ui::MessageHook;
using kv::ui::execHook;
using kv::ui::messageHook;
using kv::ui::ExecModal;
using kv::ui::ShowMessage;
using kv::ui::NoHotkey;

} // namespace hsgt
