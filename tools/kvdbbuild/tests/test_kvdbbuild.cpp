#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int code;
    std::string out;
};

Outcome run(const std::string& args)
{
    std::string cmd = std::string("'") + KVDBBUILD + "' " + args + " 2>&1";
    Outcome r{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    r.code = pclose(p);
    return r;
}

class Builder : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kvdbbuild_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir / name) << text;
        return "'" + (dir / name).string() + "'";
    }
    std::string query(const fs::path& db, const std::string& sql)
    {
        sqlite3* h = nullptr;
        sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(h);
        return out;
    }
};

} // namespace

TEST_F(Builder, RunsFilesInOrderAndStoresTheSignature)
{
    auto a = write("01_schema.sql", "-- schema\nCREATE TABLE t(a TEXT);\n\nCREATE TABLE u(\n  b INTEGER\n);\n");
    auto b = write("02_rows.sql", "INSERT INTO t VALUES ('x;y');\nINSERT INTO u VALUES (4);\n");
    fs::path out = dir / "sub" / "Db.EDBCat";
    Outcome r = run("db --out '" + out.string() + "' --signature SIG1 " + a + " " + b);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(query(out, "SELECT a FROM t"), "x;y");
    EXPECT_EQ(query(out, "SELECT b FROM u"), "4");
    EXPECT_EQ(query(out, "SELECT SIGNATURE FROM EDBSignature"), "SIG1");
    EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
}

TEST_F(Builder, SyntaxErrorNamesFileAndLineAndKeepsTheEarlierFile)
{
    fs::path out = dir / "Db.EDBCat";
    auto good = write("01.sql", "CREATE TABLE t(a TEXT);\n");
    ASSERT_EQ(run("db --out '" + out.string() + "' --signature S " + good).code, 0);
    auto before = fs::file_size(out);
    auto bad = write("02.sql", "INSERT INTO t VALUES ('ok');\n\nINSERT INTO t VALUE ('bad');\n");
    Outcome r = run("db --out '" + out.string() + "' --signature S " + good + " " + bad);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.out.find("02.sql:3:"), std::string::npos) << r.out;
    EXPECT_EQ(fs::file_size(out), before);
    EXPECT_EQ(query(out, "SELECT count(*) FROM t"), "0");
    EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
}

TEST_F(Builder, UnterminatedStatementFails)
{
    auto bad = write("01.sql", "CREATE TABLE t(a TEXT)\n");
    fs::path out = dir / "Db.EDBCat";
    Outcome r = run("db --out '" + out.string() + "' --signature S " + bad);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.out.find("01.sql:1:"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Builder, WritesTheEngineInstallationFile)
{
    fs::path out = dir / "EDBEngine.ini";
    Outcome r = run("ini --out '" + out.string() + "' --signature S --encryption enc --login LOG");
    ASSERT_EQ(r.code, 0) << r.out;
    std::ifstream in(out);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "[Engine]\nSignature=S\nEncryptionPassword=enc\nLoginPassword=LOG\n");
}
