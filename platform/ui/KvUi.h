#pragma once
// Control semantics the forms rely on, built on Qt Widgets: the message-dialog convention,
// pictures, fonts, key filters, flat buttons and panels that report mouse moves, a radio
// group with an item index, and a lookup list over a table.

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QToolButton>
#include <functional>

namespace kv::db {
class Table;
}

namespace kv::ui {

inline const QColor FormBackground(240, 240, 240);
inline const QColor FormText(102, 102, 102);

// Registers Tahoma and "Small Fonts" from fonts-wine (outside fontconfig); call once.
void registerFonts();
// Tahoma at a pixel size, bold or not.
QFont tahoma(int pixels, bool bold = true);
// Background, text colour and font of the forms.
void styleForm(QWidget* form, bool bold = true);

// --- message dialogs ---
enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };
// Restyles a dialog before it is shown (the start form registers its UpdateFdlg here).
void setDialogStyler(std::function<void(MsgDlgType, QMessageBox&)> styler);
// Runs a dialog modally; tests replace the runner to answer without a user.
void setDialogRunner(std::function<int(QMessageBox&)> runner);
int runDialog(QMessageBox& dlg);
// The convention: the message, the given type (custom: no icon, the program's title),
// the buttons (OK alone by default), centred on its owner, restyled, shown modally.
int messageDlg(QWidget* owner, const QString& text, MsgDlgType type = MsgDlgType::Custom,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
void centreOnOwner(QWidget* w, QWidget* owner);

// --- pictures ---
// The file for a picture name: a .wmf/.bmp name is served by the file with the same base
// name and the extension .svg or .png; otherwise the name as given.
QString resolvePicture(const QString& path);
// Loads a picture (SVG rendered to size when given); throws std::runtime_error when it fails.
QPixmap loadPicture(const QString& path, QSize size = QSize());

// --- key filter: characters outside the set are dropped, and any above 255 ---
class KeyFilter : public QObject {
public:
    KeyFilter(QString accepted, QObject* parent) : QObject(parent), m_accepted(std::move(accepted)) {}
    static void install(QLineEdit* edit, const QString& accepted);
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    QString m_accepted;
};

// A flat button that reports mouse moves over it (hover preview) and keeps a hand cursor.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
signals:
    void mouseMoved();
protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
};

// A panel that reports mouse moves over its own background.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
signals:
    void mouseMoved();
protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

// Radio group: setting ItemIndex from code runs the change and the click handlers as a
// user click would (change before click).
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    int itemIndex() const { return m_index; }
    void setItemIndex(int i);
    QAbstractButton* item(int i) const;
    std::function<void()> onChange;
    std::function<void()> onClick;
private:
    QList<QAbstractButton*> m_buttons;
    int m_index = -1;
};

// A lookup list over a table: shows one field of every row; choosing an item moves the
// table to that row and runs onChange. beforeDropDown runs before the list opens.
class DBLookupCombo : public QComboBox {
    Q_OBJECT
public:
    DBLookupCombo(QWidget* parent = nullptr) : QComboBox(parent) {}
    void setTable(kv::db::Table* table, const QString& field);
    void reload();
    void showCurrent(); // the text of the table's current row
    void chooseRow(int row); // as a user choice
    std::function<void()> beforeDropDown;
    std::function<void()> onChange;
    void showPopup() override;
private:
    kv::db::Table* m_table = nullptr;
    QString m_field;
    bool m_filling = false;
};

} // namespace kv::ui
