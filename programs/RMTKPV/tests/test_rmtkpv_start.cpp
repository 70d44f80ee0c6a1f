// The RMTKPV program's data module and start form: settings written at start, no product
// database, the access class, the fan tables' edit checks, the document start settings, the
// start form's pictures, hover captions, menu row, title and maintenance list.

#include "RmtkpvFixture.h"

#include <KvTestTree.h>
#include <MenuLayout.h>
#include <PdfKit.h>
#include <ProgramBlock.h>
#include <Src_Language.h>
#include <Src_Menu.h>

#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace rmtkpvtest;

TEST(RmtkpvStart, ProgramBlockSettingsAndSharedDatabaseOnly)
{
    RmtkpvTree tree;
    Messages msgs;
    ProgramProfile p = rmtkpvProfile();
    installRmtkpvProgram(p);
    ProgramRun run = startProgram(p, StartEnvironment{tree.programDir, tree.t.appData});
    auto* menu = qobject_cast<TFrm_Menu*>(run.mainForm.get());
    ASSERT_TRUE(menu);
    menu->show();
    auto& s = run.DM1->settings();
    EXPECT_EQ(s.readString("RMTKPV Serie\\SoundTestRoom", "z"), "20,40");
    EXPECT_EQ(s.readString("RMTKPV Serie\\SoundTestRoom", "R"), "600000000");
    EXPECT_EQ(s.readString("RMTKPV Serie\\PDF", "jpgquality"), "70");
    EXPECT_EQ(s.readString("RMTKPV Serie\\PDF", "jpgdpi"), "200");
    EXPECT_TRUE(run.DM1->KalvorGroupEngine.databasePath("DatasKalvorGroup").has_value());
    EXPECT_FALSE(run.DM1->KalvorGroupEngine.databasePath("DatasRMTKPV").has_value());
    // Running from the development tree.
    EXPECT_EQ(menu->windowTitle(), run.DM1->Text("txt0655") + " Serie (PROGRAMMATION)");
    EXPECT_EQ(fanunit::AllBox1(*run.DM1).orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("|").toStdString();
}

TEST(RmtkpvStart, AccessClassIsReadOnceAtStart)
{
    RmtkpvRun r([](SettingsStore& s) { s.writeString("Commun\\User", "AccesBMG", "B"); });
    EXPECT_EQ(kv::Rmtkpv(*r.dm).AccesBMG, "B");
    r.dm->settings().writeString("Commun\\User", "AccesBMG", "C");
    EXPECT_EQ(kv::Rmtkpv(*r.dm).AccesBMG, "B");
}

namespace {

QString storedText(TDM1& dm, const QString& table, const QString& code, const QString& column)
{
    const db::Rows r = dm.KalvorGroupSession.select(
        TDM1::SharedDatabase, QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE CODEID = :c").arg(column, table),
        {{QStringLiteral("c"), code}});
    return r.rows.empty() ? QStringLiteral("<no row>") : r.rows[0][0].toString();
}

} // namespace

TEST(RmtkpvStart, AFanRowWhoseNeededFieldWasEmptiedIsNeitherStoredNorLeftAndSaysSoInTheUsersLanguage)
{
    struct Case {
        int language;
        const char* emptied; // the message for the field TYPEAD the edit emptied
        const char* already; // the warning for a field empty before the edit (BLADES)
    };
    for (const Case& c :
         {Case{1, "The field TYPEAD must be filled in. The row stays as you edited it until the field holds a value; "
                  "Escape in the grid gives the row back as it was stored.",
               "The field BLADES must be filled in."},
          Case{4, "Das Feld TYPEAD muss ausgefüllt werden. Die Zeile bleibt so, wie Sie sie bearbeitet haben, bis das "
                  "Feld einen Wert hat; Esc im Raster gibt die Zeile so zurück, wie sie gespeichert war.",
               "Das Feld BLADES muss ausgefüllt werden."},
          Case{2, "Le champ TYPEAD doit être rempli. La ligne reste telle que vous l'avez modifiée jusqu'à ce que le "
                  "champ ait une valeur ; Échap dans la grille rend la ligne telle qu'elle était enregistrée.",
               "Le champ BLADES doit être rempli."}}) {
        SCOPED_TRACE(c.language);
        RmtkpvRun r([&](SettingsStore& s) { s.writeInteger("Commun\\User", "Languageid", c.language); });
        Messages msgs;
        db::Table& ac = *kv::Rmtkpv(*r.dm).TblFAN_AC1;
        ac.open();
        ASSERT_GE(ac.recordCount(), 3);
        // Browsing is never checked.
        ac.next();
        ac.first();
        EXPECT_TRUE(msgs.seen.isEmpty());
        const QString code = ac.asString("CODEID");
        const QString poles = ac.asString("POLES"), type = ac.asString("TYPEAD");
        ASSERT_FALSE(poles.isEmpty());
        ASSERT_FALSE(type.isEmpty());
        ac.edit();
        ac.setValue("LIBELLE", "Edited");
        ac.setValue("POLES", "");
        ac.setValue("TYPEAD", "");
        // The first emptied field in the checked order is named; the row stays where it is,
        // as edited, and nothing of it is stored.
        try {
            ac.next();
            ADD_FAILURE() << "the row was left";
        } catch (const FanRowIncomplete& e) {
            EXPECT_EQ(e.field, "TYPEAD");
            EXPECT_EQ(QString::fromStdString(e.what()), QString::fromUtf8(c.emptied));
        }
        EXPECT_EQ(ac.recNo(), 0);
        EXPECT_EQ(ac.state(), db::Table::State::Edit);
        EXPECT_EQ(ac.asString("LIBELLE"), "Edited");
        EXPECT_EQ(storedText(*r.dm, "Fan_ac", code, "TYPEAD"), type);
        EXPECT_NE(storedText(*r.dm, "Fan_ac", code, "LIBELLE"), "Edited");
        // Completed field by field: then the row is stored and left.
        ac.setValue("TYPEAD", "AD-X");
        EXPECT_THROW(ac.next(), FanRowIncomplete);
        ac.setValue("POLES", "6");
        ac.next();
        EXPECT_EQ(ac.recNo(), 1);
        EXPECT_EQ(storedText(*r.dm, "Fan_ac", code, "POLES"), "6");
        EXPECT_EQ(storedText(*r.dm, "Fan_ac", code, "LIBELLE"), "Edited");
        EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("|").toStdString();

        // A field already empty in the stored row (a fan imported from the laboratory lacks
        // it until it is typed) is said, and the edit of another field is stored.
        const QString other = ac.asString("CODEID");
        ac.close();
        ASSERT_EQ(r.dm->KalvorGroupSession.exec(TDM1::SharedDatabase,
                                                QStringLiteral("UPDATE \"Fan_ac\" SET BLADES = '' WHERE CODEID = :c"),
                                                {{QStringLiteral("c"), other}}),
                  1);
        ac.open();
        ASSERT_TRUE(ac.locate("CODEID", other));
        const int at = ac.recNo();
        ac.edit();
        ac.setValue("LIBELLE", "Edited too");
        at == 0 ? ac.next() : ac.first();
        EXPECT_NE(ac.recNo(), at);
        EXPECT_EQ(msgs.seen, QStringList{QString::fromUtf8(c.already)});
        EXPECT_EQ(storedText(*r.dm, "Fan_ac", other, "LIBELLE"), "Edited too");
        ac.close();

        // A new row leaves no needed field empty.
        msgs.seen.clear();
        db::Table& ec = *r.dm->TblFAN_ECM1;
        ec.open();
        const int rows = ec.recordCount();
        ec.append();
        ec.setValue("CODEID", "ZNEW01");
        for (const char* f : {"TYPEAD", "MOTEUR", "BLADES", "SECT_H", "SECT_L", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN"})
            ec.setValue(f, "1");
        try {
            ec.first();
            ADD_FAILURE() << "the new row was left";
        } catch (const FanRowIncomplete& e) {
            EXPECT_EQ(e.field, "GRAPHMAX");
        }
        EXPECT_EQ(ec.state(), db::Table::State::Insert);
        EXPECT_EQ(storedText(*r.dm, "FAN_ECM", "ZNEW01", "CODEID"), "<no row>");
        ec.setValue("GRAPHMAX", "2");
        ec.first();
        EXPECT_EQ(ec.recordCount(), rows + 1);
        EXPECT_EQ(storedText(*r.dm, "FAN_ECM", "ZNEW01", "GRAPHMAX"), "2");
        EXPECT_EQ(EcFanMandatoryFields().size(), 9);
        EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("|").toStdString();
        ec.close();
    }
}

TEST(RmtkpvStart, DocumentStartTakesThePdfSettings)
{
    RmtkpvRun r;
    PdfKit kit;
    r.dm->settings().deleteValue("RMTKPV Serie\\PDF", "jpgquality");
    r.dm->settings().writeString("RMTKPV Serie\\PDF", "jpgdpi", "150");
    AllBox1Start(*r.dm, kit);
    EXPECT_EQ(kit.jpegQuality(), 75);
    EXPECT_EQ(kit.pictureResolution(), 150);
}

TEST(RmtkpvStart, StartFormPicturesCaptionsMenuAndMaintenanceList)
{
    for (const char* update : {"yes", "YES"}) {
        RmtkpvRun r([&](SettingsStore& s) { s.writeString("Commun\\User", "UpdateFan", update); });
        TFrm_Menu menu(*r.dm);
        menu.show();
        ASSERT_EQ(menu.ConfigurationPictures.size(), 2u);
        auto& acPic = menu.ConfigurationPictures[0];
        auto& ecPic = menu.ConfigurationPictures[1];
        EXPECT_EQ(acPic.image->objectName(), "Image6");
        EXPECT_EQ(acPic.image->geometry(), QRect(132, 320, 300, 300));
        EXPECT_EQ(ecPic.image->geometry(), QRect(586, 320, 300, 300));
        EXPECT_TRUE(acPic.image->isVisible());
        EXPECT_FALSE(menu.GroupBox1->isVisible()); // the duty is typed on the lists
        EXPECT_FALSE(menu.Image1->isVisible());
        // Hover captions.
        EXPECT_FALSE(acPic.caption->isVisible());
        menu.configurationMouseMove(0);
        EXPECT_TRUE(acPic.caption->isVisible());
        EXPECT_EQ(acPic.caption->text(), "AC");
        EXPECT_EQ(acPic.caption->pos(), QPoint(167, 564));
        EXPECT_FALSE(ecPic.caption->isVisible());
        menu.configurationMouseMove(1);
        EXPECT_EQ(ecPic.caption->text(), "ZEK");
        menu.Panel1MouseMove();
        EXPECT_FALSE(acPic.caption->isVisible());
        EXPECT_FALSE(ecPic.caption->isVisible());
        // Menu row: Menu2, Menu1, Menu5, about, each its caption + 10.
        QToolButton* order[] = {menu.Menu2, menu.Menu1, menu.Menu5, menu.Menu4};
        int x = 0;
        for (QToolButton* b : order) {
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
            EXPECT_EQ(b->x(), x);
            EXPECT_EQ(b->width(), menu.Label1->fontMetrics().horizontalAdvance(b->text().remove('&')) + 10);
            x += b->width();
        }
        EXPECT_FALSE(menu.Menu3->isVisible());
        EXPECT_EQ(menu.Menu1->text(), r.dm->Text("txt0421"));
        // Maintenance list: only "YES" shows it; its items without the accelerator mark.
        ASSERT_TRUE(menu.wwDBComboBox2);
        EXPECT_EQ(menu.wwDBComboBox2->isVisible(), QString(update) == "YES");
        ASSERT_EQ(menu.wwDBComboBox2->count(), 4);
        EXPECT_EQ(menu.wwDBComboBox2->itemText(0), r.dm->Text("txt0387").remove('&'));
        EXPECT_FALSE(menu.wwDBComboBox2->itemText(3).contains('&'));
    }
}

TEST(RmtkpvTranslations, ProgramTextsMarkedTermPagesNever)
{
    RmtkpvRun run;
    run.tree.t.addTranslatedLanguage();
    run.dm->setLangueID(1);
    // Untranslated rows of language 5 on the three term pages.
    for (const char* sql : {"INSERT INTO absorption05 (NUM, LANGUE) VALUES ('8', '')",
                            "INSERT INTO livraison05 (ID, LANGUE) VALUES ('1', '')",
                            "INSERT INTO payement05 (ID, LANGUE) VALUES ('1', '')"})
        run.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, QString::fromLatin1(sql));
    TFrm_language f(*run.dm);
    f.setStartPage(0);
    f.show();
    QApplication::processEvents();
    const QColor yellow(0xFF, 0xFF, 0x00), light(0xF0, 0xF0, 0xF0);
    auto rowOf = [](LanguageGridModel* m, const QString& key) {
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->cell(r, 0).toString() == key)
                return r;
        return -1;
    };
    // Page 0: a key of this program is bold on both sides; its empty translation (the
    // project texts alone fill language 5) is a yellow cell.
    const int ref = rowOf(f.model(0), "txt0655"), trad = rowOf(f.model(1), "txt0655");
    ASSERT_GE(ref, 0);
    ASSERT_GE(trad, 0);
    EXPECT_TRUE(f.cellStyle(0, ref, 1).bold);
    const CellStyle empty = f.cellStyle(1, trad, 1);
    EXPECT_TRUE(empty.bold);
    EXPECT_EQ(empty.background, yellow);
    // Pages 3 to 5: never marked; page 3 bold, pages 4 and 5 regular.
    for (int page : {3, 4, 5}) {
        f.PageControl1->setCurrentIndex(page);
        ASSERT_GT(f.model(1)->rowCount(), 0) << page;
        for (int r = 0; r < f.model(1)->rowCount(); ++r) {
            const CellStyle t = f.cellStyle(1, r, 1);
            EXPECT_EQ(t.background, light) << page;
            EXPECT_EQ(t.bold, page == 3) << page;
            EXPECT_EQ(f.cellStyle(0, r < f.model(0)->rowCount() ? r : 0, 1).bold, page == 3) << page;
        }
    }
    // The search text still colours the cells.
    f.EditRef1->setText("a");
    bool hit = false;
    for (int r = 0; r < f.model(0)->rowCount(); ++r)
        hit = hit || f.cellStyle(0, r, 1).font == QColor(0xFF, 0x00, 0xFF);
    EXPECT_TRUE(hit);
}
