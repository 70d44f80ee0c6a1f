#pragma once
// A check box whose change and click handlers run on every change of state, by the user or by
// code (change before click); a right click reports itself and does not toggle.

#include <QCheckBox>
#include <functional>

namespace kv::ui {

class KvCheckBox : public QCheckBox {
public:
    KvCheckBox(const QString& objectName, const QString& text, QWidget* parent);
    std::function<void(QObject* sender)> OnChange;
    std::function<void(QObject* sender)> OnClick;
    std::function<void(Qt::MouseButton)> OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

} // namespace kv::ui
