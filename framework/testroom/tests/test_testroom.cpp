#include <testroom/Src_Test_Room.h>

#include <KvStartedDm.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

using namespace kv;

namespace {

using Started = kvtest::StartedDm;

// The message boxes the form shows, answered as a user does; their texts in `said`.
struct Answers {
    QStringList said;
    QTimer timer;
    Answers()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said << box->text();
                box->accept();
            }
        });
        timer.start(10);
    }
};

void key(QLineEdit* e, Qt::Key k, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(e, &press);
}

// Enters the field, types over its text key by key (nothing typed: its text deleted) and leaves it.
void typeAndLeave(QLineEdit* e, const QString& keys)
{
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(e, &in);
    e->selectAll();
    if (keys.isEmpty()) key(e, Qt::Key_Delete, QString());
    for (QChar c : keys) key(e, Qt::Key_unknown, QString(c));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(e, &out);
}

// The room's three dimensions and the distance, each with the caption its messages name.
struct Field {
    QLineEdit* edit;
    QString caption;
};
std::vector<Field> roomFields(TFrm_Test_Room& f)
{
    return {{f.Edit1, f.Label1->text().trimmed() + " AB"},
            {f.Edit2, f.Label1->text().trimmed() + " AD"},
            {f.Edit3, f.Label1->text().trimmed() + " AE"},
            {f.Edit4, f.Label22->text().trimmed()}};
}

} // namespace

TEST(TestRoomForm, ClosingStoresTheRoomInTheProgramsSectionAndClosesItsTables)
{
    Started s;
    int closeWork = 0;
    const QString section = s.dm->profile().title + QStringLiteral("\\SoundTestRoom");
    {
        TFrm_Test_Room f(*s.dm, [&] {
            ++closeWork;
            // The program's own work runs after the tables are closed.
            EXPECT_FALSE(s.dm->TblABSORPTION1->active());
            EXPECT_FALSE(s.dm->TblROOMCONFIG1->active());
        });
        QTimer::singleShot(0, &f, [&] {
            EXPECT_EQ(s.dm->testRoomForm, static_cast<TestRoomView*>(&f));
            EXPECT_TRUE(s.dm->TblABSORPTION1->active());
            f.RadioButton1->click(); // free field
            EXPECT_FALSE(f.Label28->text().isEmpty());
            EXPECT_TRUE(f.BitBtnWithColor2Click());
        });
        f.exec();
        EXPECT_EQ(closeWork, 1);
        EXPECT_EQ(s.dm->testRoomForm, nullptr);
        EXPECT_EQ(s.dm->settings().readString(section, QStringLiteral("LAST"), QString()), QStringLiteral("1"));
        EXPECT_EQ(s.dm->settings().readString(section, QStringLiteral("Z"), QString()), f.Label28->text());
    }
    EXPECT_EQ(closeWork, 1); // once, not again when the form is released
}

TEST(TestRoomForm, WithoutProgramWorkOnlyTheTablesClose)
{
    Started s;
    TFrm_Test_Room f(*s.dm);
    QTimer::singleShot(0, &f, [&] { f.close(); });
    f.exec();
    EXPECT_FALSE(s.dm->TblABSORPTION1->active());
    EXPECT_FALSE(s.dm->TblROOMCONFIG1->active());
}

TEST(TestRoomForm, ADimensionOrDistanceOfZeroIsRefusedAndThePreviousTextKept)
{
    Started s;
    TFrm_Test_Room f(*s.dm);
    Answers answers;
    QStringList& said = answers.said;
    QTimer::singleShot(0, &f, [&] {
        f.RadioButton3->click(); // the user's own room: its dimensions can be typed
        const QString rBefore = f.Label27->text();
        for (const Field& fd : roomFields(f)) {
            for (const char* typed : {"0", "0,0", "00", "0.0", "-3", "-0,5"}) {
                const QString before = fd.edit->text();
                const qsizetype n = said.size();
                typeAndLeave(fd.edit, QString::fromLatin1(typed));
                EXPECT_EQ(fd.edit->text(), before) << typed;
                EXPECT_EQ(said.size(), n + 1) << typed;
                EXPECT_EQ(said.value(n), s.dm->Text("txt9220").arg(fd.caption, before));
                EXPECT_EQ(f.Label27->text(), rBefore) << typed; // the room as it was
            }
        }
        // a point typed is the decimal comma, never dropped
        typeAndLeave(f.Edit1, "4.5");
        EXPECT_EQ(f.Edit1->text(), "4,5");
        f.close();
    });
    f.exec();
}

// A side of the room beyond the 100 m of a building's rooms (a slip of the keys: 1000, the largest
// whole number, 300 digits, 100,01) is refused naming the field, the side before is back and the
// room's figures are those of before; 100 m itself is a room.
TEST(TestRoomForm, ASideBeyondOneHundredMetresIsRefusedAndThePreviousTextKept)
{
    Started s;
    TFrm_Test_Room f(*s.dm);
    Answers answers;
    QStringList& said = answers.said;
    QTimer::singleShot(0, &f, [&] {
        f.RadioButton3->click();
        const std::vector<Field> fields = roomFields(f);
        for (int i = 0; i < 3; ++i) {
            const Field& fd = fields[size_t(i)];
            for (const QString& typed : {QStringLiteral("1000"), QStringLiteral("2147483647"), QString(300, u'9'),
                                         QStringLiteral("100,01")}) {
                const QString before = fd.edit->text();
                const QString rBefore = f.Label27->text();
                const qsizetype n = said.size();
                typeAndLeave(fd.edit, typed);
                EXPECT_EQ(fd.edit->text(), before) << typed.left(20).toStdString();
                EXPECT_EQ(said.size(), n + 1) << typed.left(20).toStdString();
                EXPECT_EQ(said.value(n), s.dm->Text("txt9546").arg(fd.caption, QStringLiteral("100"), before));
                EXPECT_EQ(f.Label27->text(), rBefore);
            }
            const qsizetype n = said.size();
            typeAndLeave(fd.edit, QStringLiteral("100"));
            EXPECT_EQ(fd.edit->text(), QStringLiteral("100"));
            EXPECT_EQ(said.size(), n);
        }
        f.close();
    });
    f.exec();
}

// A dimension or distance that is no number ("3,9,1", a comma alone, nothing) is answered once
// when the field is left, naming the field in the user's language, and the text before is back;
// Escape in a field reaches the dialog and closes it.
TEST(TestRoomForm, ATextThatIsNoNumberIsAnsweredOnceAndEscapeClosesTheForm)
{
    Started s;
    TFrm_Test_Room f(*s.dm);
    Answers answers;
    QStringList& said = answers.said;
    bool closedByEscape = false;
    QTimer::singleShot(60000, &f, [&] { f.close(); }); // the deadline, when Escape does not close it
    QTimer::singleShot(0, &f, [&] {
        f.RadioButton3->click(); // the user's own room: its dimensions can be typed
        for (const Field& fd : roomFields(f)) {
            for (const char* typed : {"3,9,1", ",", "1,,5", ""}) {
                if (fd.edit == f.Edit4 && !*typed) continue; // an empty distance is the 3 m default
                const QString before = fd.edit->text();
                const QString result = f.Label27->text();
                const qsizetype n = said.size();
                typeAndLeave(fd.edit, QString::fromLatin1(typed));
                EXPECT_EQ(fd.edit->text(), before) << typed;
                EXPECT_EQ(said.size(), n + 1) << typed;
                EXPECT_EQ(said.value(n), fd.caption + ": " + s.dm->Text("txt9068").replace("%1", QString::fromLatin1(typed)));
                EXPECT_EQ(f.Label27->text(), result) << typed; // the room as it was
            }
        }
        // a good figure goes in without a word
        const qsizetype n = said.size();
        typeAndLeave(f.Edit1, "4,5");
        EXPECT_EQ(f.Edit1->text(), "4,5");
        EXPECT_EQ(said.size(), n);
        f.Edit2->setFocus();
        key(f.Edit2, Qt::Key_Escape, QStringLiteral("\x1b"));
        closedByEscape = !f.isVisible();
    });
    f.exec();
    EXPECT_TRUE(closedByEscape);
}

// An emptied distance is the 3 m the calculation takes for it: the field shows 3 and says so,
// closing stores 3 (the documents print it), and a refused distance typed next names 3 as the
// value kept. A distance stored empty by an earlier run opens as 3 too.
TEST(TestRoomForm, AnEmptiedDistanceIsShownAndStoredAsTheThreeMetresCalculated)
{
    Started s;
    const QString section = s.dm->profile().title + QStringLiteral("\\SoundTestRoom");
    struct Case {
        const char* room; // the radio button clicked
        const char* storedL; // "L" stored before the form opens; null: none
    };
    for (const Case c : {Case{"free field", nullptr}, Case{"free field", ""}, Case{"user room", nullptr},
                         Case{"user room", ""}}) {
        const bool free = QString::fromLatin1(c.room) == QLatin1String("free field");
        if (c.storedL) s.dm->settings().writeString(section, QStringLiteral("L"), QString::fromLatin1(c.storedL));
        TFrm_Test_Room f(*s.dm);
        Answers answers;
        QStringList& said = answers.said;
        QString opened, emptied, afterRefusal, refusal, zAtThree, zEmptied;
        QStringList emptiedSaid;
        QTimer::singleShot(0, &f, [&] {
            (free ? f.RadioButton1 : f.RadioButton3)->click();
            opened = f.Edit4->text();
            typeAndLeave(f.Edit4, QStringLiteral("3"));
            zAtThree = f.Label28->text();
            const qsizetype e = said.size();
            typeAndLeave(f.Edit4, QString());
            emptied = f.Edit4->text();
            zEmptied = f.Label28->text();
            emptiedSaid = said.mid(e);
            const qsizetype n = said.size();
            typeAndLeave(f.Edit4, QStringLiteral("-2"));
            afterRefusal = f.Edit4->text();
            refusal = said.value(n);
            typeAndLeave(f.Edit4, QString());
            EXPECT_TRUE(f.BitBtnWithColor2Click());
        });
        f.exec();
        const std::string at = std::string(c.room) + (c.storedL ? ", L stored empty" : "");
        if (c.storedL) {
            EXPECT_EQ(opened, QStringLiteral("3")) << at;
        }
        EXPECT_EQ(emptied, QStringLiteral("3")) << at;
        EXPECT_EQ(emptiedSaid, QStringList{s.dm->Text("txt9545").arg(f.Label22->text().trimmed(), QStringLiteral("3"))}) << at;
        EXPECT_EQ(zEmptied, zAtThree) << at; // the figure the calculation took
        EXPECT_EQ(afterRefusal, QStringLiteral("3")) << at;
        EXPECT_EQ(refusal, s.dm->Text("txt9220").arg(f.Label22->text().trimmed(), QStringLiteral("3"))) << at;
        EXPECT_TRUE(refusal.contains(QStringLiteral(" 3 "))) << refusal.toStdString();
        EXPECT_EQ(s.dm->settings().readString(section, QStringLiteral("d"), QStringLiteral("?")), QStringLiteral("3")) << at;
        EXPECT_EQ(s.dm->settings().readString(section, QStringLiteral("L"), QStringLiteral("?")), QStringLiteral("3")) << at;
    }
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
