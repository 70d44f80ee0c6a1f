#pragma once
// Sound test room: the room in which the unit's sound pressure is stated (free field, the
// maker's room or a room of the user's), its room constant R and level difference z, saved
// in the program title's section "\SoundTestRoom" for the fan sound and the documents.

#include <ProgramForm.h>
#include <SoundTestRoom.h>
#include <Src_DM1.h>

#include <QComboBox>
#include <functional>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

namespace kv {

class TFrm_Test_Room : public ProgramForm, public TestRoomView {
public:
    // closeWork: the program's own work when the form closes, after the tables are closed.
    TFrm_Test_Room(TDM1& dm, std::function<void()> closeWork = {}, QWidget* parent = nullptr);
    ~TFrm_Test_Room() override;
    void FormActivate() override;
    // The room calculation; the status tells whether R and z were shown.
    TestRoomStatus calculate();
    // The data module's view of the open form.
    void setRoomPicture(const QString& file) override;
    void setNavigatorVisible(bool visible) override;
    void Calcul() override { calculate(); }
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void LookupCloseUp(int surface); // wwDBLookupCombo1CloseUp .. 6 (surface 0..5)
    void BitBtnWithColor1Click();    // save as the user room
    bool BitBtnWithColor2Click();    // Close; false when the room cannot be computed
    void Edit1Enter(QLineEdit* e);
    bool Edit1KeyPress(QChar c) const; // whether the key passes
    void Edit1Change();
    void Edit1Exit(QLineEdit* e);
    void Edit4Exit();
    // The distance the calculation takes for an empty field (m), and a distance text with it in
    // place of an empty one.
    static constexpr double kDefaultDistance = 3.0;
    static QString distanceText(const QString& text);
    // A dimension or distance typed as 0 m: its message, the previous text put back.
    bool refusedNotPositive(QLineEdit* e, const QString& caption);
    // A side of the room above kMaxSide: its message, the previous text put back.
    static constexpr double kMaxSide = 100.0;
    bool refusedTooLarge(QLineEdit* e, const QString& caption);
    // A text that is no number: one message naming the field, the text before back.
    bool refusedNotNumber(QLineEdit* e, const QString& caption);
    void FormCloseWork();
    QString direct();

    QGroupBox *GroupBox1, *GroupBox2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QWidget* Panel3;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *DBEdit7;
    std::array<QComboBox*, 6> Lookups;
    std::array<QLineEdit*, 6> Coefs; // Edit10 .. Edit15
    std::array<QLineEdit*, 6> Names; // Edit16 .. Edit21
    QLabel *Label1, *Label8, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22, *Label24;
    QLabel *Label27, *Label28, *Image2;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *wwNavButton22, *wwNavButton23;
    std::array<QString, 6> MateriauParoi;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setMaterial(int surface, const QString& num);
    void setPanelEnabled(bool on);
    void roomChanged();
    QString section(); // "<title>\SoundTestRoom"
    std::function<void()> m_closeWork;
    QString TexteAvantSaisie;
    bool m_closed = false;
    QMetaObject::Connection m_conn;
};

} // namespace kv
