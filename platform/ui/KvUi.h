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
#include <QRadioButton>
#include <QPixmap>
#include <QString>
#include <QToolButton>
#include <functional>

namespace kv::db {
class Table;
}

class QPainter;
class QAbstractItemView;

namespace kv::ui {

inline const QColor FormBackground(240, 240, 240);
inline const QColor FormText(102, 102, 102);
// The letters of a disabled control: lighter than the forms' text, so that a choice that
// cannot be made reads as such.
inline const QColor FormDisabledText(160, 160, 160);

// Registers Tahoma and "Small Fonts" from fonts-wine (outside fontconfig); call once.
void registerFonts();
// Tahoma at a pixel size, bold or not.
QFont tahoma(int pixels, bool bold = true);
// "Small Fonts" of a pixel height, regular: the forms' small captions (dimension labels).
QFont smallFonts(int pixels);
// Draws `text` in `r` with the painter's font, or, where it is wider than `r`, in the largest
// smaller size of that font that holds it whole, down to four fifths of the font's size; a
// text wider than that is cut at the edge of `r`.
void drawTextFitted(QPainter* p, const QRect& r, int flags, const QString& text);
// A grid column whose figures are drawn whole: the cell as the style draws it, its text in a
// somewhat smaller size where the column is a little too narrow for it (drawTextFitted).
void fitColumnTexts(QAbstractItemView* grid, int column);
// Background, text colour and font of the forms.
void styleForm(QWidget* form, bool bold = true);
// Sets a text colour of `p` for enabled controls; disabled ones keep the greyed colour.
void setTextColour(QPalette& p, QPalette::ColorRole role, const QColor& colour);

// --- message dialogs ---
enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };
// Restyles a dialog before it is shown (the start form registers its UpdateFdlg here).
void setDialogStyler(std::function<void(MsgDlgType, QMessageBox&)> styler);
// Runs a dialog modally; tests replace the runner to answer without a user.
void setDialogRunner(std::function<int(QMessageBox&)> runner);
int runDialog(QMessageBox& dlg);
// Passes every message text through `translator` before it is shown (the program puts the
// platform's own English messages, such as the conversion errors, into the user's language).
void setMessageTranslator(std::function<QString(const QString&)> translator);
// The title of the program's messages: the one set by setMessageTitle, else the application's
// display name or name.
QString messageTitle();
// The program's title for its messages. It is not
// Qt's application display name, which the window system would append to every window title
// (" — KEV Serie" after each dialog's own caption).
void setMessageTitle(const QString& title);
// The convention: the message, the given type (custom: no icon, the program's title),
// the buttons (OK alone by default), centred on its owner, restyled, shown modally.
int messageDlg(QWidget* owner, const QString& text, MsgDlgType type = MsgDlgType::Custom,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// The same with details the user can unfold (an engine's own text).
int messageDlg(QWidget* owner, const QString& text, const QString& details, MsgDlgType type = MsgDlgType::Custom);
// Centred on its owner (on the screen without one), and kept inside the screen's available
// area.
void centreOnOwner(QWidget* w, QWidget* owner);

// --- pictures ---
// The file for a picture name: a .wmf/.bmp name is served by the file with the same base
// name and the extension .svg or .png; otherwise the name as given.
QString resolvePicture(const QString& path);
// Loads a picture (SVG rendered to size when given, keeping its proportions unless the mode
// says otherwise: a stretched picture is drawn at exactly the size); throws
// std::runtime_error when it fails.
QPixmap loadPicture(const QString& path, QSize size = QSize(), Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
// A picture control that could not show its file carries the file it looked for in this
// property until it shows a picture again (the layout check lists such controls).
inline constexpr const char* MissingPictureProperty = "kvMissingPicture";
// Shows the picture `path` in `target` (rendered to `size` when given). A file that cannot be
// found or read leaves the control empty and marked with MissingPictureProperty; returns
// whether the picture is shown.
bool showPicture(QLabel* target, const QString& path, QSize size = QSize());
// Shows `pixmap` (already loaded) in `target` and clears the mark; an empty path clears it too.
void setShownPicture(QLabel* target, const QPixmap& pixmap);
// The text a control that misses its picture shows in its place (from the file it looked
// for), so that the user sees what cannot be shown; without it the place stays empty.
void setMissingPictureCaption(std::function<QString(const QString& file)> caption);
// Marks `target` as missing `path` and empties it.
void markMissingPicture(QLabel* target, const QString& path);

// --- controls kept out of sight ---
// A control that a form places beyond its client area, so that the user never sees it (it only
// holds a value the routines read): hidden, and hidden again whenever code shows it, so that
// neither the pointer nor the keyboard can reach it. Its position and state stay.
void outOfSight(QWidget* w);
// Every control of `page` that the form places at or beyond x = `clientWidth` (beyond the
// client area) is kept out of sight.
void outOfSightBeyond(QWidget* page, int clientWidth);

// --- key filter: characters outside the set are dropped, and any above 255 (editing keys,
// Tab, Return and Escape pass) ---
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

// Radio group: item index -1 (none) or 0..n-1, the items in columns, each item enabled or
// disabled, shown or hidden. Selecting another item, by the user or from code, runs OnChange
// then OnClick with the group as sender; selecting the current item runs neither.
// The box is drawn as the forms' group boxes were designed: its frame line runs through the
// middle of the caption, and the items share the room below the caption.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    RadioGroup(const QString& objectName, const QString& caption, const QStringList& items, int columns,
               QWidget* parent);
    // Replaces the items (none selected), laid out in `columns` columns.
    void setItems(const QStringList& items, int columns = 1);
    int itemIndex() const { return m_index; }
    void setItemIndex(int i);
    // The same with the change handler only (a restore that leaves the clicks to explicit calls).
    void setItemIndexChangeOnly(int i);
    int count() const { return int(m_buttons.size()); }
    QRadioButton* button(int i) const { return m_buttons.value(i); }
    QAbstractButton* item(int i) const;
    QString itemText(int i) const;
    void setItemText(int i, const QString& text);
    void setItemEnabled(int i, bool on);
    bool isItemEnabled(int i) const;
    // A hidden item keeps its place in the grid and cannot be clicked; code may still select it.
    void setItemVisible(int i, bool on);
    bool isItemVisible(int i) const;
    // A user's click on an item (tests call it as the user would): nothing when the item or
    // the group is disabled, or the item hidden.
    void clickItem(int i);
    std::function<void(QObject* sender)> OnChange;
    std::function<void(QObject* sender)> OnClick;
    // Where the caption's text is drawn (empty without a caption) and the rectangle of the
    // frame line, in the group's coordinates.
    QRect captionRect() const;
    QRect frameRect() const;
protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
private:
    void arrange();
    QList<QRadioButton*> m_buttons;
    int m_index = -1;
    int m_columns = 1;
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
