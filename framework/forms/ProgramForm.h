#pragma once
// Base of the programs' fixed-size forms: fixed size, system menu only, the program's font
// and colours, captions from the data module's texts; FormActivate runs once, when the form
// is first shown (returning from a modal child form or showing the form again after hiding
// it does not run it again).

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace kv {

class TDM1;

class ProgramForm : public QDialog {
public:
    ProgramForm(TDM1& dm, const QString& objectName, int width, int height, QWidget* parent = nullptr);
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

    TDM1& tdm1() { return m_tdm1; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDM1& m_tdm1;
    bool m_activated = false;
};

} // namespace kv
