#pragma once
// Base of the programs' fixed-size forms: fixed size, system menu only, the program's font
// and colours, captions from the data module's texts. FormActivate runs at each showing of
// the form (its first show, and every show after the form was closed or hidden: a form made
// once and opened again is activated again) and, by choice of the form, also each time a
// modal window opened above it closes and leaves it the active modal form again. The form's
// return after ui::hideWhile() kept it off screen for a child is no new showing. Escape asks
// the form to close as its close box does: its close handler runs and may refuse.

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <initializer_list>

namespace kv {

class TDM1;

class ProgramForm : public QDialog {
public:
    enum class Activation {
        Once,            // on first show only
        OnModalReturn,   // on first show and after each modal child closes
    };

    ProgramForm(TDM1& dm, const QString& objectName, int width, int height, QWidget* parent = nullptr);
    virtual void FormActivate() {}
    // The form was activated in its current showing.
    bool activated() const { return m_activated; }
    void setVisible(bool visible) override;
    void setActivation(Activation a) { m_activation = a; }
    Activation activation() const { return m_activation; }
    // While one lives, the modal windows that open (the form's own messages: a field refused, a
    // calculation that cannot be made) are no children whose closing activates the form again,
    // so that such a message leaves the form as the user left it.
    class OwnMessage {
    public:
        explicit OwnMessage(ProgramForm& f) : m_form(f) { ++m_form.m_ownMessages; }
        ~OwnMessage() { --m_form.m_ownMessages; }
        OwnMessage(const OwnMessage&) = delete;
        OwnMessage& operator=(const OwnMessage&) = delete;

    private:
        ProgramForm& m_form;
    };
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

    // The buttons that lead on from what the form shows to a quotation or a document: when a
    // damaged database is met while the form exists, the form shows no figures (its grids
    // stay empty) and these buttons stay disabled.
    void leadsToDocuments(std::initializer_list<QAbstractButton*> buttons);
    bool dataUnreadable() const { return m_unreadable; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void activateAgainIfOnTop();
    void showNoFigures();
    TDM1& m_tdm1;
    QList<QPointer<QAbstractButton>> m_onward;
    bool m_unreadable = false;
    bool m_watchingDamage = false;
    int m_damageAtCreation = 0; // the data module's damaged reads when the form was made
    bool m_activated = false;
    bool m_watching = false; // the application's modal windows are watched (OnModalReturn)
    Activation m_activation = Activation::Once;
    QList<QPointer<QWidget>> m_modalAbove; // modal windows shown while the form was open
    int m_ownMessages = 0;                 // OwnMessage guards alive
};

} // namespace kv
