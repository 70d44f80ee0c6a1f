// The launcher's LUMERA DV MODA tile names the built program, and that program starts on the
// sample catalogue of the run tree and keeps running (offscreen, settings in a temporary home).
#include <LauncherProducts.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(LumeraDvModaLaunch, TileStartsTheBuiltCatalogue) {
    const kv::launcher::Product* dv = nullptr;
    for (const auto& p : kv::launcher::products())
        if (QString::fromLatin1(p.key) == "LUMERADVMODA") dv = &p;
    ASSERT_NE(dv, nullptr);
    EXPECT_STREQ(dv->caption, "LUMERA DV MODA");
    EXPECT_STREQ(dv->programPath, "LUMERA DV MODA Catalog/LUMERADVMODAcata");
    const QString exe = QStringLiteral(KV_RUN_ROOT) + "/" + dv->programPath;
    EXPECT_EQ(QFileInfo(exe).canonicalFilePath(), QFileInfo(QStringLiteral(KV_LUMERADVMODA_EXE)).canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(KV_RUN_ROOT) + "/LUMERA DV MODA Catalog/Datas/DatasLUMERADVMODAcata.EDBCat"));

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CONFIG_DIRS", home.path() + "/etc");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(exe, {});
    ASSERT_TRUE(program.waitForStarted(5000));
    // Still running after its start: the data module, the start form and the chart came up.
    EXPECT_FALSE(program.waitForFinished(3000)) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished(5000);
    EXPECT_TRUE(QFileInfo::exists(home.path() + "/config/Kalvor Group/user.ini"));
}
