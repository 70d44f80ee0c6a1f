#include "KvNumberField.h"
#include "KvUi.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace kv::ui;

namespace {
// A small form: the number field, a second edit to leave it for, and a default button.
struct Form {
    QDialog dialog;
    QLineEdit* edit = new QLineEdit(&dialog);
    QLineEdit* other = new QLineEdit(&dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QStringList refused;
    int accepted = 0;
    NumberField* field = nullptr;
    explicit Form(const NumberRule& rule, const QString& stored)
    {
        edit->setGeometry(5, 5, 100, 20);
        other->setGeometry(5, 30, 100, 20);
        ok->setGeometry(5, 55, 60, 24);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] { ++accepted; });
        edit->setText(stored);
        field = NumberField::install(edit, rule, [this](QLineEdit*, const QString& t) { refused << t; });
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        edit->setFocus(Qt::MouseFocusReason);
    }
    void retype(const QString& text)
    {
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};
} // namespace

TEST(NumberField, TypedTextsLeftByTab)
{
    const NumberRule markUp{0.5, 10, 4, false};
    struct Case { const char* typed; const char* shown; bool refused; };
    const Case cases[] = {
        {"1.15", "1,15", false},  // the point typed is the comma
        {"1,15", "1,15", false},
        {"abc", "1", true},       // letters dropped: left empty, refused, the stored value back
        {"", "1", true},
        {"0", "1", true},
        {"-2", "1", true},        // negative: answered, not turned into 2
        {"2147483647", "1", true},
        {"'1;5\"", "1", true},    // quotes and semicolons dropped: 15 is too large
        {"1,1,1", "1", true},
    };
    for (const Case& c : cases) {
        Form f(markUp, QStringLiteral("1"));
        f.retype(QString::fromUtf8(c.typed));
        QTest::keyClick(f.edit, Qt::Key_Tab);
        if (c.refused) {
            EXPECT_EQ(f.refused.size(), 1) << c.typed;
            EXPECT_EQ(f.edit->text(), QString::fromUtf8(c.shown)) << c.typed;
        } else {
            EXPECT_TRUE(f.refused.isEmpty()) << c.typed;
            EXPECT_EQ(f.edit->text(), QString::fromUtf8(c.shown)) << c.typed;
        }
        EXPECT_EQ(f.accepted, 0) << c.typed;
    }
}

TEST(NumberField, ReturnRefusedStaysAcceptedReachesTheForm)
{
    Form f(NumberRule{1, 9999, 0, true}, QString());
    f.retype(QStringLiteral("0"));
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(f.refused, QStringList{"0"});
    EXPECT_EQ(f.accepted, 0); // the default button was not pressed
    EXPECT_EQ(f.edit->text(), "");
    f.retype(QStringLiteral("12"));
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(f.refused.size(), 1);
    EXPECT_EQ(f.accepted, 1);
    // Escape reaches the dialog.
    QTest::keyClick(f.edit, Qt::Key_Escape);
    EXPECT_FALSE(f.dialog.isVisible());
}

TEST(NumberField, StoredValueShownAsItIsUntilChanged)
{
    Form f(NumberRule{0.5, 10, 4, false}, QStringLiteral("115"));
    EXPECT_FALSE(f.field->accepted());
    QTest::keyClick(f.edit, Qt::Key_Tab); // left unchanged: nothing said, kept
    EXPECT_TRUE(f.refused.isEmpty());
    EXPECT_EQ(f.edit->text(), "115");
    f.retype(QStringLiteral("200"));
    EXPECT_FALSE(f.field->check());
    EXPECT_EQ(f.edit->text(), "115");
    EXPECT_EQ(f.refused, QStringList{"200"});
}

TEST(KeyFilter, ReturnAndEscapeReachTheDialog)
{
    QDialog d;
    auto* e = new QLineEdit(&d);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setDefault(true);
    int pressed = 0;
    QObject::connect(ok, &QPushButton::clicked, &d, [&] { ++pressed; });
    KeyFilter::install(e, QStringLiteral("0123456789"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    e->setFocus();
    QTest::keyClicks(e, "1a2");
    EXPECT_EQ(e->text(), "12");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST(NumberField, OneFieldTypedAgainAndAgainRefusesEachBadText)
{
    // The same field typed into case after case, as a user who tries: each refused text is
    // answered, whatever was typed and refused or accepted before it.
    const NumberRule quantity{1, 9999, 0, true};
    Form f(quantity, QString());
    struct Step { const char* typed; const char* shown; int refusedSoFar; };
    const Step steps[] = {
        {"-3", "", 1}, {"0", "", 2}, {"", "", 2}, {"2147483647", "", 3}, {"abc", "", 3}, {"--", "", 4},
        {"12", "12", 4}, {"--", "12", 5}, {"", "", 5}, {"-", "", 6},
    };
    for (const Step& s : steps) {
        f.retype(QString::fromUtf8(s.typed));
        QTest::keyClick(f.edit, Qt::Key_Tab);
        EXPECT_EQ(f.edit->text(), QString::fromUtf8(s.shown)) << s.typed;
        EXPECT_EQ(f.refused.size(), s.refusedSoFar) << s.typed;
        f.edit->setFocus(Qt::MouseFocusReason);
    }
}
