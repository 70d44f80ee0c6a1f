// The start form's translations entry opens the editor; a text typed there is on the
// start form when it shows again.

#include "KvTestTree.h"

#include <Src_Language.h>
#include <Src_Menu.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kv;

TEST(TranslationEditorFromTheStartForm, TypedCaptionShowsOnTheStartForm) {
    kvtest::RunTree t;
    t.buildSampleDatabases();
    t.addTranslatedLanguage();
    QDir().mkpath(t.programDir + "Drawings/menu");
    for (const char* f : {"logoIntro.svg", "logoAbout.svg"})
        QFile::copy(QStringLiteral(KV_DATA_DIR) + "/Drawings/menu/" + f, t.programDir + "Drawings/menu/" + f);
    ProgramProfile profile = kvtest::testProfile();
    profile.openTranslationEditor = [](TDM1& dm, QWidget* startForm) { openTranslationEditor(dm, startForm); };
    TDM1 dm(profile, StartEnvironment{t.programDir, t.appData});
    QStringList messages;
    dm.onMessage = [&](const QString& m) { messages << m; };
    dm.DataModuleCreate();
    dm.settings().writeString("Commun\\User", "Languageid", "5");
    dm.setLangueID(5);
    TFrm_Menu form(dm);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.Menu3->text(), "Currency"); // not translated in Spanish yet
    bool edited = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TFrm_language*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(form.isVisible()); // hidden while the editor is open
        auto* m = f->model(1);
        int row = -1;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->cell(r, 0).toString() == "txt0006") row = r;
        ASSERT_GE(row, 0);
        f->wwDBGridTrad1->setFocus();
        f->wwDBGridTrad1->setCurrentIndex(m->index(row, 1));
        edited = m->setData(m->index(row, 1), "Moneda");
        f->EditTrad1->setFocus();
        QApplication::processEvents();
        f->close();
    });
    form.Menu2Click();
    EXPECT_TRUE(edited);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Menu3->text(), "Moneda");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
