#pragma once
// Base of the program's forms: fixed size, system menu only, the program's font and colours;
// FormActivate runs once, when the form is first shown (returning from a modal child form or
// showing the form again after hiding it does not run it again).

#include "HsgtDm.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace hsgt {

class HsgtForm : public QDialog {
public:
    HsgtForm(HsgtDm& dm, const QString& objectName, int width, int height, QWidget* parent = nullptr);
    virtual void FormActivate() {}
    bool activated() const { return m_activated; }
    int Tag = 0;

    // Child helpers: a label / button at a fixed place.
    QLabel* label(const QString& name, const QString& text, int x, int y, int w = -1, int h = 16,
                  QWidget* parent = nullptr);
    QPushButton* button(const QString& name, const QString& text, int x, int y, int w, int h,
                        QWidget* parent = nullptr);
    // The text of a key, or `fallback` when the key is not found.
    QString tr_(const QString& key, const QString& fallback);
    // Sets a widget's text from a key; unchanged when the key is not found.
    void caption(QLabel* l, const QString& key, const QString& suffix = QString());
    void caption(QPushButton* b, const QString& key, bool noHotkey = true);
    void captionWindow(const QString& key, const QString& suffix = QString());

protected:
    void showEvent(QShowEvent* e) override;
    HsgtDm& m_dm;

private:
    bool m_activated = false;
};

// The program's colours.
inline const QColor kGreyBack(240, 240, 240);
inline const QColor kGreyText(102, 102, 102);

} // namespace hsgt
