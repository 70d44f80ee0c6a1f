/*
 * Runs the dialog in which the user describes the sound test room: three sides, six surface
 * materials, a microphone distance and a directivity taken from the current ROOMCONFIG record. The
 * radio buttons fill these inputs from a preset or from the settings, then roomChanged refreshes
 * the picture side and the results. Typing recalculates at once, while the checks that refuse a
 * value wait until the field loses focus. FormActivate must run before the inputs mean anything,
 * because it opens the tables; Close stores the results, and FormCloseWork releases the tables
 * once.
 */
#include "Src_Test_Room.h"

#include <KvControls.h>
#include <KvDb.h>
#include <FanMessages.h>
#include <KvNumber.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPixmap>

namespace kv {

namespace {
// The index is the surface number used throughout: floor, ceiling, then walls 1 to 4. The same
// strings label the rows and serve as settings keys, so changing one loses the material stored
// under it, and reordering them gives stored materials to other surfaces.
const char* const kSurfaceKeys[6] = {"ABCD", "EFGH", "DCGH", "CBFG", "BFEA", "AEHD"};
}

TFrm_Test_Room::TFrm_Test_Room(TDM1& dm, std::function<void()> closeWork, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Test_Room"), 794, 575, parent), m_closeWork(std::move(closeWork))
{
    // Asks for a title bar without a close button, so that the user leaves through the Close
    // button and its check of the inputs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(794, 575);
    QFont b = font();
    b.setBold(true);
    setFont(b);
    GroupBox1 = new QGroupBox(QStringLiteral("Anechoïc room"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 420, 520);
    RadioButton1 = new QRadioButton(QStringLiteral("Free field"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(12, 22, 200, 20);
    RadioButton2 = new QRadioButton(QStringLiteral("KVG room"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(12, 44, 200, 20);
    RadioButton3 = new QRadioButton(QStringLiteral("User defined room"), GroupBox1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setGeometry(12, 66, 260, 20); // room for the longest caption of the languages
    // clicked comes from the user and not from setChecked, so the handlers can check their own
    // button without being called again.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    // Holds the sides, the materials and the save button, which setPanelEnabled switches together.
    // The distance field lies in GroupBox2 and stays editable for each kind of room.
    Panel3 = new QWidget(GroupBox1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(6, 92, 408, 380);
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Dimensions"), 4, 4, 120, 16, Panel3);
    // Creates a line edit of fixed height; its parent widget owns and deletes it.
    auto edit = [&](const char* name, int x, int y, int w, QWidget* parent) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(x, y, w, 20);
        return e;
    };
    Edit1 = edit("Edit1", 4, 24, 50, Panel3);
    label(QStringLiteral("LabelM1"), QStringLiteral("m"), 56, 26, 12, 16, Panel3);
    Edit2 = edit("Edit2", 74, 24, 50, Panel3);
    label(QStringLiteral("LabelM2"), QStringLiteral("m"), 126, 26, 12, 16, Panel3);
    Edit3 = edit("Edit3", 144, 24, 50, Panel3);
    label(QStringLiteral("LabelM3"), QStringLiteral("m"), 196, 26, 12, 16, Panel3);
    Label8 = label(QStringLiteral("Label8"), QStringLiteral("Materials"), 4, 56, 120, 16, Panel3);
    const char* cornerNames[6] = {"Label9", "Label11", "Label13", "Label10", "Label12", "Label14"};
    const char* surfaceNames[6] = {"Label15", "Label16", "Label17", "Label18", "Label19", "Label20"};
    const char* surfaceTexts[6] = {"floor", "ceiling", "wall 1", "wall 2", "wall 3", "wall 4"};
    // Addresses of the members, so that the loop can store each created label in its own named
    // pointer.
    QLabel** surfaceLabels[6] = {&Label15, &Label16, &Label17, &Label18, &Label19, &Label20};
    // One row per surface, 28 pixels apart: corner letters, name, material, list arrow and
    // coefficient. Both edits are read-only because setMaterial fills them together, which keeps
    // coefficient and material in step.
    for (int i = 0; i < 6; ++i) {
        const int y = 78 + i * 28;
        label(QString::fromLatin1(cornerNames[i]), QString::fromLatin1(kSurfaceKeys[i]), 4, y + 2, 40, 16, Panel3);
        *surfaceLabels[i] =
            label(QString::fromLatin1(surfaceNames[i]), QString::fromLatin1(surfaceTexts[i]), 46, y + 2, 70, 16, Panel3);
        Lookups[size_t(i)] = new QComboBox(Panel3);
        Lookups[size_t(i)]->setObjectName(QStringLiteral("wwDBLookupCombo%1").arg(i + 1));
        // The material's name shows in its read-only edit; the list is opened by its arrow
        // right of it.
        Lookups[size_t(i)]->setGeometry(282, y, 18, 20);
        Lookups[size_t(i)]->setMaxVisibleItems(15);
        Names[size_t(i)] = edit("", 120, y, 162, Panel3);
        Names[size_t(i)]->setObjectName(QStringLiteral("Edit%1").arg(16 + i));
        Names[size_t(i)]->setReadOnly(true);
        Coefs[size_t(i)] = edit("", 306, y, 50, Panel3);
        Coefs[size_t(i)]->setObjectName(QStringLiteral("Edit%1").arg(10 + i));
        Coefs[size_t(i)]->setReadOnly(true);
        // i is captured by value; a reference would be dead by the time the user picks a material.
        // activated reports choices of the user, so filling the lists does not trigger it.
        connect(Lookups[size_t(i)], &QComboBox::activated, this, [this, i] { LookupCloseUp(i); });
    }
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Save  current room as user defined room"),
                              4, 340, 350, 25, Panel3);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });

    GroupBox2 = new QGroupBox(QStringLiteral("Measurement configuration"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(436, 8, 350, 520);
    Image2 = new QLabel(GroupBox2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(10, 22, 330, 240);
    Image2->setScaledContents(true);
    wwNavButton22 = button(QStringLiteral("wwNavButton22"), QStringLiteral("<"), 10, 268, 30, 22, GroupBox2);
    wwNavButton23 = button(QStringLiteral("wwNavButton23"), QStringLiteral(">"), 44, 268, 30, 22, GroupBox2);
    // Moving the record changes the directivity that direct() reads, so roomChanged has to follow
    // each move.
    connect(wwNavButton22, &QPushButton::clicked, this, [this] {
        (*tdm1().TblROOMCONFIG1).prior();
        roomChanged();
    });
    connect(wwNavButton23, &QPushButton::clicked, this, [this] {
        (*tdm1().TblROOMCONFIG1).next();
        roomChanged();
    });
    Label21 = label(QStringLiteral("Label21"), QStringLiteral("Directivity  factor"), 10, 302, 200, 16, GroupBox2);
    DBEdit7 = edit("DBEdit7", 220, 300, 50, GroupBox2);
    DBEdit7->setReadOnly(true);
    DBEdit7->setEnabled(false);
    Label22 = label(QStringLiteral("Label22"), QStringLiteral("Distance to microphon (L)"), 10, 328, 200, 16, GroupBox2);
    Edit4 = edit("Edit4", 220, 326, 50, GroupBox2);
    label(QStringLiteral("LabelM4"), QStringLiteral("m"), 274, 328, 12, 16, GroupBox2);
    Label24 = label(QStringLiteral("Label24"), QStringLiteral("Resulting coefficient"), 10, 360, 200, 16, GroupBox2);
    label(QStringLiteral("LabelR"), QStringLiteral("R ="), 10, 384, 30, 16, GroupBox2);
    Label27 = label(QStringLiteral("Label27"), QString(), 44, 384, 120, 16, GroupBox2);
    label(QStringLiteral("LabelZ"), QStringLiteral("Z ="), 10, 406, 30, 16, GroupBox2);
    Label28 = label(QStringLiteral("Label28"), QString(), 44, 406, 120, 16, GroupBox2);
    BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Close"), 680, 540, 100, 25);
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    // textEdited reports typing but not setText. Code that sets one of these fields therefore has
    // to ask for the recalculation itself.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    }
}

// Covers a form that is destroyed without having been closed. The work still reaches the tables
// through tdm1(), which must outlive the form.
TFrm_Test_Room::~TFrm_Test_Room() { FormCloseWork(); }

// The settings section hangs below the profile's title, so profiles with different titles keep
// separate rooms.
QString TFrm_Test_Room::section() { return tdm1().profile().title + QStringLiteral("\\SoundTestRoom"); }

void TFrm_Test_Room::setRoomPicture(const QString& file)
{
    QPixmap pm;
    // A file that can't be loaded leaves the previous picture in place.
    if (pm.load(file))
        Image2->setPixmap(pm);
}

void TFrm_Test_Room::setNavigatorVisible(bool v)
{
    wwNavButton22->setVisible(v);
    wwNavButton23->setVisible(v);
}

// Directivity of the current room configuration as text. It is empty when the table is closed or
// its filter leaves no record, so callers must read it before the tables are closed.
QString TFrm_Test_Room::direct()
{
    kv::db::Table& t = (*tdm1().TblROOMCONFIG1);
    return t.active() && !t.isEmpty() ? t.asString(QStringLiteral("DIRECT")) : QString();
}

// Brings the form in line with the current ROOMCONFIG record. Callers set the filter, the record
// and the input fields first, because the calculation at the end uses all of them.
void TFrm_Test_Room::roomChanged()
{
    DBEdit7->setText(direct());
    // With fewer than two records under the present filter there is nothing to step through, so
    // the arrows disappear.
    const bool nav = (*tdm1().TblROOMCONFIG1).recordCount() >= 2;
    wwNavButton22->setVisible(nav);
    wwNavButton23->setVisible(nav);
    tdm1().DSROOMCONFIG1DataChange();
    Calcul();
}

// Opens the tables, fills the material lists, sets the captions and restores the room used last.
// The order matters: the lists and the radio button handlers at the end read the tables opened
// here. An error while opening is reported and doesn't stop the rest.
void TFrm_Test_Room::FormActivate()
{
    try {
        (*tdm1().TblABSORPTION1).open();
        (*tdm1().TblROOMCONFIG1).open();
    } catch (const std::exception& e) {
        tdm1().reportError(QString::fromUtf8(e.what()));
    }
    tdm1().testRoomForm = this;
    // Material lists.
    kv::db::Table& a = (*tdm1().TblABSORPTION1);
    for (QComboBox* c : Lookups) {
        // Without clearing, a second activation would list each material twice.
        c->clear();
        for (int i = 0; i < a.recordCount(); ++i)
            c->addItem(a.valueAt(i, QStringLiteral("LANGUE")).toString() + QStringLiteral(" ; ") +
                           a.valueAt(i, QStringLiteral("ALPHA")).toString(),
                       a.valueAt(i, QStringLiteral("NUM")));
    }
    // The language is set before the captions are looked up.
    tdm1().setLangueID(tdm1().settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    captionWindow(tdm1().profile().rangeKey, QStringLiteral(" Serie"));
    // Where no text is found, the caption from the constructor stays.
    if (auto t = tdm1().findText(QStringLiteral("txt0051")))
        GroupBox1->setTitle(*t);
    if (auto t = tdm1().findText(QStringLiteral("txt0052")))
        RadioButton1->setText(*t);
    if (auto t = tdm1().findText(QStringLiteral("txt0053")))
        RadioButton2->setText(*t);
    if (auto t = tdm1().findText(QStringLiteral("txt0054")))
        RadioButton3->setText(*t);
    caption(Label1, QStringLiteral("txt0055"));
    caption(Label8, QStringLiteral("txt0056"));
    caption(Label15, QStringLiteral("txt0057"));
    caption(Label16, QStringLiteral("txt0058"));
    // The four walls share one text and differ in the number added to it.
    caption(Label17, QStringLiteral("txt0059"), QStringLiteral(" 1"));
    caption(Label18, QStringLiteral("txt0059"), QStringLiteral(" 2"));
    caption(Label19, QStringLiteral("txt0059"), QStringLiteral(" 3"));
    caption(Label20, QStringLiteral("txt0059"), QStringLiteral(" 4"));
    caption(BitBtnWithColor1, QStringLiteral("txt0060"));
    if (auto t = tdm1().findText(QStringLiteral("txt0061")))
        GroupBox2->setTitle(*t);
    caption(Label21, QStringLiteral("txt0062"));
    caption(Label22, QStringLiteral("txt0063"));
    caption(Label24, QStringLiteral("txt0064"));
    caption(BitBtnWithColor2, QStringLiteral("txt0029"));
    // Without a stored choice the second room is taken. A stored value other than 1, 2 or 3
    // selects none, and the fields then stay as they are.
    const QString last = tdm1().settings().readString(section(), QStringLiteral("LAST"), QStringLiteral("2"));
    if (last == QLatin1String("1"))
        RadioButton1Click();
    else if (last == QLatin1String("2"))
        RadioButton2Click();
    else if (last == QLatin1String("3"))
        RadioButton3Click();
}

// Hands the field texts to CalculTestRoom unparsed and shows R and Z. With a status other than Ok
// both labels keep their last texts, so whoever stores them has to check the returned status
// first.
TestRoomStatus TFrm_Test_Room::calculate()
{
    std::array<QString, 6> alpha;
    for (int i = 0; i < 6; ++i)
        alpha[size_t(i)] = Coefs[size_t(i)]->text();
    const kv::TestRoomResult r =
        kv::CalculTestRoom(Edit1->text(), Edit2->text(), Edit3->text(), alpha, Edit4->text(), direct());
    if (r.status == kv::TestRoomStatus::Ok) {
        Label27->setText(r.RText);
        Label28->setText(r.zText);
    }
    return r.status;
}

// Greys the text as well, since the window text colour is set by hand for both states.
void TFrm_Test_Room::setPanelEnabled(bool on)
{
    Panel3->setEnabled(on);
    QPalette p = Panel3->palette();
    p.setColor(QPalette::WindowText, on ? QColor(0x66, 0x66, 0x66) : QColor(0x80, 0x80, 0x80));
    Panel3->setPalette(p);
}

// Shows a material for one surface and remembers its number for saving. An unknown number or a
// closed table changes nothing: coefficient, name and number of the surface stay those of the
// material before.
void TFrm_Test_Room::setMaterial(int surface, const QString& num)
{
    kv::db::Table& a = (*tdm1().TblABSORPTION1);
    if (!a.active() || !a.findKey({num}))
        return;
    Coefs[size_t(surface)]->setText(kv::floatToStr(a.value(QStringLiteral("ALPHA")).toDouble()));
    Names[size_t(surface)]->setText(a.asString(QStringLiteral("LANGUE")));
    // The number, not the translated name, is what the settings store, so a saved room doesn't
    // depend on the language.
    MateriauParoi[size_t(surface)] = a.asString(QStringLiteral("NUM"));
}

// Free field: sides and materials come from the preset and are locked, but the distance is the
// user's last stored one, or 3.
void TFrm_Test_Room::RadioButton1Click()
{
    setPanelEnabled(false);
    kv::db::Table& r = (*tdm1().TblROOMCONFIG1);
    // Limits the table to the single configuration number 0, which the user-defined room excludes
    // with its own filter.
    r.setFilter(QStringLiteral("NUM='0'"));
    r.setFiltered(true);
    const kv::TestRoomPreset p = kv::FreeFieldRoom();
    Edit1->setText(p.AB);
    Edit2->setText(p.AD);
    Edit3->setText(p.AE);
    for (int i = 0; i < 6; ++i)
        setMaterial(i, p.materials[size_t(i)]);
    Edit4->setText(distanceText(tdm1().settings().readString(section(), QStringLiteral("L"), QStringLiteral("3"))));
    // FormActivate calls this handler too, without a click, so the button has to be checked here.
    RadioButton1->setChecked(true);
    roomChanged();
}

void TFrm_Test_Room::RadioButton2Click()
{
    setPanelEnabled(false);
    kv::db::Table& r = (*tdm1().TblROOMCONFIG1);
    r.setFilter(QStringLiteral("NUM='4'"));
    r.setFiltered(true);
    const kv::TestRoomPreset p = kv::KvgRoom();
    Edit1->setText(p.AB);
    Edit2->setText(p.AD);
    Edit3->setText(p.AE);
    for (int i = 0; i < 6; ++i)
        setMaterial(i, p.materials[size_t(i)]);
    // This room has a fixed distance of 3, whatever distance the settings hold.
    Edit4->setText(QStringLiteral("3"));
    RadioButton2->setChecked(true);
    roomChanged();
}

// User-defined room: each input is read from the settings, and the panel is open for changes. The
// defaults use a decimal comma, like the fields themselves.
void TFrm_Test_Room::RadioButton3Click()
{
    setPanelEnabled(true);
    kv::SettingsStore& s = tdm1().settings();
    const QString sec = section();
    kv::db::Table& r = (*tdm1().TblROOMCONFIG1);
    r.setFilter(QStringLiteral("NUM<>'0'"));
    r.setFiltered(true);
    Edit1->setText(s.readString(sec, QStringLiteral("AB"), QStringLiteral("3,9")));
    Edit2->setText(s.readString(sec, QStringLiteral("AD"), QStringLiteral("4,4")));
    Edit3->setText(s.readString(sec, QStringLiteral("AE"), QStringLiteral("2,3")));
    for (int i = 0; i < 6; ++i)
        setMaterial(i, s.readString(sec, QString::fromLatin1(kSurfaceKeys[i]), i == 0 ? QStringLiteral("8")
                                                                                         : QStringLiteral("11")));
    Edit4->setText(distanceText(s.readString(sec, QStringLiteral("L"), QStringLiteral("3"))));
    // Must follow the filter, so that the record is looked for among those allowed here, and must
    // precede roomChanged, which displays its directivity.
    r.locate(QStringLiteral("DIRECT"), s.readString(sec, QStringLiteral("Q"), QStringLiteral("4")));
    RadioButton3->setChecked(true);
    roomChanged();
}

void TFrm_Test_Room::LookupCloseUp(int surface)
{
    // The item carries the material's NUM, put there by FormActivate; the visible text is not
    // parsed.
    const QString num = Lookups[size_t(surface)]->currentData().toString();
    setMaterial(surface, num);
    Calcul();
}

// Stores the present inputs as the user-defined room. The keys are those RadioButton3Click reads,
// so the two methods have to change together.
void TFrm_Test_Room::BitBtnWithColor1Click()
{
    kv::SettingsStore& s = tdm1().settings();
    const QString sec = section();
    kv::SettingsStore::Batch batch(s);
    s.writeString(sec, QStringLiteral("AB"), Edit1->text());
    s.writeString(sec, QStringLiteral("AD"), Edit2->text());
    s.writeString(sec, QStringLiteral("AE"), Edit3->text());
    for (int i = 0; i < 6; ++i)
        s.writeString(sec, QString::fromLatin1(kSurfaceKeys[i]), MateriauParoi[size_t(i)]);
    s.writeString(sec, QStringLiteral("L"), Edit4->text());
    s.writeString(sec, QStringLiteral("Q"), direct());
    // d and Config repeat L and Q under other names; RadioButton3Click restores from L and Q,
    // while closing the form writes d and Config for each kind of room.
    s.writeString(sec, QStringLiteral("d"), Edit4->text());
    s.writeString(sec, QStringLiteral("Config"), direct());
}

// Returns true when the room was stored and the form told to close. A fresh calculation comes
// first, so the R and Z texts stored below belong to the inputs on the screen.
bool TFrm_Test_Room::BitBtnWithColor2Click()
{
    const kv::TestRoomStatus st = calculate();
    if (st != kv::TestRoomStatus::Ok) {
        // Nothing is saved; the form stays open.
        if (st == kv::TestRoomStatus::Invalid)
            ui::ShowMessage(this, tdm1().Text(QString::fromLatin1(kv::TxtTestRoomInvalid)));
        return false;
    }
    kv::SettingsStore& s = tdm1().settings();
    const QString sec = section();
    {
        // The block ends this batch before BitBtnWithColor1Click opens its own.
        kv::SettingsStore::Batch batch(s);
        if (RadioButton1->isChecked()) {
            s.writeString(sec, QStringLiteral("LAST"), QStringLiteral("1"));
            s.writeString(sec, QStringLiteral("L"), Edit4->text());
            s.writeString(sec, QStringLiteral("Q"), direct());
        } else if (RadioButton2->isChecked()) {
            s.writeString(sec, QStringLiteral("LAST"), QStringLiteral("2"));
        } else if (RadioButton3->isChecked()) {
            s.writeString(sec, QStringLiteral("LAST"), QStringLiteral("3"));
        }
    }
    // Closing with the user-defined room selected also saves its sides and materials, without a
    // click on the save button.
    if (RadioButton3->isChecked())
        BitBtnWithColor1Click();
    kv::SettingsStore::Batch batch(s);
    s.writeString(sec, QStringLiteral("d"), Edit4->text());
    s.writeString(sec, QStringLiteral("Config"), direct());
    s.writeString(sec, QStringLiteral("R"), Label27->text());
    s.writeString(sec, QStringLiteral("Z"), Label28->text());
    // Comes after the writes because closing the form closes the tables, and direct() would then
    // return an empty text.
    close();
    return true;
}

// Remembers the text at the moment the field gets the focus; the checks on leaving it put this
// text back. One variable serves the four fields, as just one has the focus at a time.
void TFrm_Test_Room::Edit1Enter(QLineEdit* e) { TexteAvantSaisie = e->text(); }

// Tells whether a character may enter a number field: digits, comma, minus, backspace and tab. The
// point is missing here because eventFilter turns it into a comma beforehand.
bool TFrm_Test_Room::Edit1KeyPress(QChar c) const
{
    if (c.unicode() > 255)
        return false;
    // A minus goes in so that the check answers "-3" instead of the field making it 3.
    return c == QChar(8) || c == QChar(9) || (c >= u'0' && c <= u'9') || c == u',' || c == u'-';
}

void TFrm_Test_Room::Edit1Change() { Calcul(); }

// Returns true when the value was refused and replaced. A text that is no number passes as not
// refused, so refusedNotNumber has to run first.
bool TFrm_Test_Room::refusedNotPositive(QLineEdit* e, const QString& caption)
{
    double v = 0;
    if (!kv::tryStrToFloat(e->text(), v) || v > 0)
        return false;
    // A room or a distance of 0 m has no sound level difference: refused, the previous text back
    // (a distance that was empty is the 3 m the calculation took for it).
    const QString before = e == Edit4 ? distanceText(TexteAvantSaisie) : TexteAvantSaisie;
    e->setText(before);
    // setText doesn't emit textEdited, so without this call the results would still be those of
    // the refused value.
    Calcul();
    ui::ShowMessage(this, tdm1().Text(QString::fromLatin1(kv::TxtTestRoomNotPositive)).arg(caption, before));
    return true;
}

bool TFrm_Test_Room::refusedTooLarge(QLineEdit* e, const QString& caption)
{
    double v = 0;
    // A side of exactly kMaxSide is accepted.
    if (!kv::tryStrToFloat(e->text(), v) || v <= kMaxSide)
        return false;
    // The test rooms of the trade are rooms of a building: a side beyond 100 m is a typing
    // slip, whose figures would pass for a room's.
    const QString before = TexteAvantSaisie;
    e->setText(before);
    Calcul();
    ui::ShowMessage(this, tdm1().Text(QString::fromLatin1(kv::TxtTestRoomSideTooLarge))
                              .arg(caption, kv::floatToStr(kMaxSide), before));
    return true;
}

bool TFrm_Test_Room::refusedNotNumber(QLineEdit* e, const QString& caption)
{
    double v = 0;
    if (kv::tryStrToFloat(e->text(), v))
        return false;
    // A text that is no number is answered, in the user's language, and the previous one is back.
    const QString typed = e->text();
    e->setText(e == Edit4 ? distanceText(TexteAvantSaisie) : TexteAvantSaisie);
    Calcul();
    ui::ShowMessage(this, caption + QStringLiteral(": ") + tdm1().Text(QStringLiteral("txt9068")).replace(QStringLiteral("%1"), typed));
    return true;
}

// Checks a side when its field loses the focus. Each refusal restores the old text and shows its
// own message, and the chain stops at the first, so the user gets one message at most.
void TFrm_Test_Room::Edit1Exit(QLineEdit* e)
{
    const char* side = e == Edit1 ? "AB" : e == Edit2 ? "AD" : "AE";
    const QString caption = Label1->text().trimmed() + QStringLiteral(" ") + QString::fromLatin1(side);
    if (refusedNotNumber(e, caption) || refusedNotPositive(e, caption) || refusedTooLarge(e, caption))
        return;
    // The sides can be fine and the calculation still meet a text that is no number; the field
    // then goes back without a message.
    if (calculate() == kv::TestRoomStatus::NotNumber)
        e->setText(TexteAvantSaisie);
}

// Replaces an empty distance by the default and returns other text unchanged, without checking
// that it is a number.
QString TFrm_Test_Room::distanceText(const QString& text)
{
    return text.isEmpty() ? kv::floatToStr(kDefaultDistance) : text;
}

// Checks the distance on leaving its field: first that it is a number, then that it is positive,
// then that it fits the room. An empty field is allowed and becomes the default.
void TFrm_Test_Room::Edit4Exit()
{
    double AB = 0, AD = 0, AE = 0, L = 0;
    int Q = 0;
    if (!Edit4->text().isEmpty() && refusedNotNumber(Edit4, Label22->text().trimmed()))
        return;
    // The limit below needs the three sides, the directivity and the distance as numbers. If one
    // can't be read, for instance because no configuration record is there, the old distance
    // returns without a message.
    if (!kv::tryStrToFloat(Edit1->text(), AB) || !kv::tryStrToFloat(Edit2->text(), AD) ||
        !kv::tryStrToFloat(Edit3->text(), AE) || !kv::tryStrToInt(direct(), Q) ||
        (!Edit4->text().isEmpty() && !kv::tryStrToFloat(Edit4->text(), L))) {
        Edit4->setText(distanceText(TexteAvantSaisie));
        return;
    }
    if (Edit4->text().isEmpty()) {
        // An emptied distance is the 3 m the calculation takes for it: the form shows it (and so
        // stores and prints it), and says so.
        Edit4->setText(distanceText(QString()));
        // L is still 0 for an empty field; the default has to be set here so that the limit below
        // is tested against it as well.
        L = kDefaultDistance;
        Calcul();
        ui::ShowMessage(this, tdm1().Text(QString::fromLatin1(kv::TxtTestRoomEmptyDistance))
                                  .arg(Label22->text().trimmed(), distanceText(QString())));
    } else if (refusedNotPositive(Edit4, Label22->text().trimmed())) {
        return;
    }
    // The limit depends on the room, so a distance accepted in a large room may be refused in a
    // small one. A distance equal to the limit passes.
    if (L > kv::MaxMicrophoneDistance(Q, AB, AD, AE)) {
        ui::ShowMessage(this, tdm1().Text(QStringLiteral("txt0854")));
        Edit4->setText(distanceText(TexteAvantSaisie));
        Calcul(); // the results of the restored distance, not those of the text typed meanwhile
        return;
    }
    Calcul();
}

// Watches the four number fields: it remembers the text on entry, checks it on exit and filters
// the keys. Returning true swallows a key, false gives it to the field. Focus events go on to the
// base class, so the fields still handle them.
bool TFrm_Test_Room::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (edit && (edit == Edit1 || edit == Edit2 || edit == Edit3 || edit == Edit4)) {
        if (e->type() == QEvent::FocusIn)
            Edit1Enter(edit);
        else if (e->type() == QEvent::FocusOut) {
            if (edit == Edit4)
                Edit4Exit();
            else
                Edit1Exit(edit);
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            // Keys that move, delete or carry no text must pass before t[0] is read below, as an
            // empty text has no first character.
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Left ||
                k->key() == Qt::Key_Right || k->key() == Qt::Key_Delete || t.isEmpty())
                return false;
            if (t == QLatin1String(".")) {
                edit->insert(QStringLiteral(",")); // the decimal comma, never a dropped point
                return true;
            }
            // Escape, Return and the editing shortcuts (select all, copy) reach the field and the
            // dialog; only characters outside the figures are swallowed.
            if (t[0].unicode() < 0x20 || t[0].unicode() == 0x7f || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
                return false;
            // Paste is not filtered here, since shortcuts have passed already, so the checks on
            // leaving the field still have to expect arbitrary text.
            if (!Edit1KeyPress(t[0]))
                return true;
        }
    }
    return ProgramForm::eventFilter(o, e);
}

// Releases what the form holds: its registration, both tables and the room filter. It is called
// from closeEvent and again from the destructor, and m_closed lets just the first call through.
void TFrm_Test_Room::FormCloseWork()
{
    if (m_closed)
        return;
    // Set before the work, so that a callback that leads back here finds the form already closed.
    m_closed = true;
    // Another form may have registered itself in the meantime; its pointer must stay.
    if (tdm1().testRoomForm == this)
        tdm1().testRoomForm = nullptr;
    (*tdm1().TblABSORPTION1).close();
    (*tdm1().TblROOMCONFIG1).setFiltered(false);
    (*tdm1().TblROOMCONFIG1).close();
    // The callback may be empty, and calling an empty std::function throws, which would end the
    // program when it happens in the destructor.
    if (m_closeWork)
        m_closeWork();
}

void TFrm_Test_Room::closeEvent(QCloseEvent* e)
{
    FormCloseWork();
    ProgramForm::closeEvent(e);
}

} // namespace kv
