// Connection strings and value conversions: no server needed.
#include "KvOdbc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kv::odbc;

// A setting with key=value pairs passes through whole, while a bare name is trimmed and becomes a
// DSN, in braces if it holds a semicolon. Credentials are appended in braces with a closing brace
// doubled, so p;w}d becomes {p;w}}d}, and an empty password adds no PWD part.
TEST(ConnectionString, DsnNameOrStringAndBracedCredentials)
{
    struct Case { const char* setting; const char* user; const char* pwd; const char* want; };
    const Case cases[] = {
        {"KalvorCRM", "", "", "DSN=KalvorCRM"},
        {"  KalvorCRM ", "", "", "DSN=KalvorCRM"},
        {"CRM;x", "", "", "DSN={CRM;x}"},
        {"Driver={FreeTDS};Server=crm01;Database=dbCRM", "", "", "Driver={FreeTDS};Server=crm01;Database=dbCRM"},
        {"Driver={FreeTDS};Server=crm01;", "kvg", "p;w}d", "Driver={FreeTDS};Server=crm01;UID={kvg};PWD={p;w}}d};"},
        {"KalvorCRM", "kvg", "", "DSN=KalvorCRM;UID={kvg};"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildConnectionString(QString::fromUtf8(c.setting), QString::fromUtf8(c.user),
                                        QString::fromUtf8(c.pwd)),
                  QString::fromUtf8(c.want))
            << c.setting;
}

// The key counts in either letter case and with blanks around the equals sign, but an empty value
// counts as no password. Text inside braces belongs to another value, so the pwd=1 within
// ConnSettings must not match.
TEST(ConnectionString, PasswordDetection)
{
    struct Case { const char* s; bool has; };
    const Case cases[] = {
        {"Driver={FreeTDS};Server=a;PWD=secret", true},
        {"Driver={FreeTDS};Server=a;pwd = {se;cret};", true},
        {"DSN=crm;Password=x", true},
        {"DSN=crm;PWD=", false},
        {"DSN=crm;UID=kvg", false},
        {"Driver={x};ConnSettings={SET a = 'pwd=1'};", false},
        {"KalvorCRM", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(connectionStringHasPassword(QString::fromUtf8(c.s)), c.has) << c.s;
}

TEST(Value, ConversionsFollowTheNumberFormat)
{
    EXPECT_EQ(Value::real(1800.0).toText(), QStringLiteral("1800"));
    EXPECT_EQ(Value::real(12.5).toText(), QStringLiteral("12,5"));
    EXPECT_EQ(Value::integer(-42).toText(), QStringLiteral("-42"));
    EXPECT_EQ(Value::text(QStringLiteral(" 17 ")).toInt(), 17);
    EXPECT_EQ(Value::text(QStringLiteral("12,5")).toDouble(), 12.5);
    // The decimal sign is a comma both ways, so a point makes the text no number at all instead of
    // 125 or 12.
    EXPECT_FALSE(Value::text(QStringLiteral("12.5")).toDouble().has_value());
    EXPECT_FALSE(Value::text(QStringLiteral("abc")).toInt().has_value());
    // A real converts to an integer only when nothing is lost: 3.0 gives 3, 3.5 gives no value.
    EXPECT_EQ(Value::real(3.0).toInt(), 3);
    EXPECT_FALSE(Value::real(3.5).toInt().has_value());
    EXPECT_TRUE(Value::null(Type::Int).isNull());
    EXPECT_EQ(Value::null(Type::Int).type(), Type::Int);
    EXPECT_EQ(Value::null().toText(), QString());
    EXPECT_FALSE(Value::null(Type::Double).toDouble().has_value());
    // An invalid date and time becomes a null value.
    EXPECT_TRUE(Value::timestamp(QDateTime()).isNull());
}
