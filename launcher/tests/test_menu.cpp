// The launcher's menu in a temporary run tree: country offer, profile criteria, Enable
// settings, language, and starting small programs of the test's own.

#include "KvTestTree.h"

#include <LauncherData.h>
#include <Src_Menu.h>
#include <KvLocale.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using kv::launcher::TFrm_Menu;

namespace {

// The full tile set in tile order, which is what a user in Belgium is offered. Lists are compared
// with shown(), which reads tiles by position, so the order here matters as much as the keys.
const QStringList kAll{"KOIL", "TESSELUNITDV", "KORDA", "KEV", "RMTKPV", "VENTRAHS", "VENTRAHSGT", "VENTRAZDV",
                       "VENTRADVVARD", "VENTRAKM", "VENTRAKMVARD", "VENTRAORN", "PARIODV", "ORN",
                       "LUMERADVVARD", "LUMERAKMVARD", "LUMERADVMODA"};

// `to` must end with a separator, because the relative path is appended to it directly: `to`
// "x/tiles/" and a file "a/b.svg" below `from` give "x/tiles/a/b.svg". A file that already exists
// at the target stays as it is, since QFile::copy does not overwrite.
void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString dst = to + QDir(from).relativeFilePath(f);
        // QFile::copy creates no folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(f, dst);
    }
}

// Returns void because ASSERT_TRUE needs that. A failed open leaves only this function: the test
// is marked as failed, but the caller goes on.
void writeFile(const QString& path, const QByteArray& data, QFile::Permissions perms)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.close();
    // The permissions are set explicitly so that a test decides whether a script can be executed:
    // kExec for a working program, read and write alone for one that must fail to start.
    f.setPermissions(perms);
}

const QFile::Permissions kExec = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// The shared database where the run tree's launcher expects it (built once per test
// program); the launcher has no product database.
void sharedDatabase(const kvtest::RunTree& tree)
{
    // The cache lasts until the test program ends. Each run tree gets its own copy of the
    // database, so a test can delete or move it without disturbing the tests that follow.
    static QTemporaryDir cache;
    static bool built = false;
    if (!built) {
        kvtest::RunTree::buildDatabase("DatasKalvorGroup", cache.path());
        built = true;
    }
    kvtest::RunTree::writeEngineIni(tree.commonDir);
    QFile::copy(cache.path() + "/DatasKalvorGroup.EDBCat", tree.commonDir + "/DatasKalvorGroup.EDBCat");
}

// A launcher started in a temporary run tree: <root>/Kalvor Digital Catalog/ beside
// <root>/VENTRA HS GT Serie/.
struct Launcher {
    // Members are destroyed in reverse order: the menu goes before the data and the data module it
    // refers to, and the tree with its files goes after them. Keep these four in this order.
    kvtest::RunTree tree;
    QString launcherDir;
    std::unique_ptr<kv::TDM1> dm;
    std::unique_ptr<kv::launcher::LauncherData> data;
    std::unique_ptr<TFrm_Menu> menu;
    QStringList messages;
    QList<QUrl> opened;

    // Prepares only the files and the locale; nothing of the launcher exists until start(). A test
    // can therefore remove the database or add programs in between. `machine` and `user` are the
    // texts of the two settings files, and an empty one leaves its file unwritten.
    explicit Launcher(QLocale locale, const QByteArray& machine = {}, const QByteArray& user = {})
    {
        // The override is not tied to this object, so the destructor takes it back; otherwise the
        // next test would run with this test's country.
        kv::setUserLocaleOverride(locale);
        sharedDatabase(tree);
        launcherDir = tree.root + "/Kalvor Digital Catalog/";
        // The launcher's own pictures, as the build copies them.
        copyTree(QStringLiteral(KV_DRAWINGS_DIR) + "/tiles/", launcherDir + "Drawings/tiles/");
        QFile::copy(QStringLiteral(KV_DRAWINGS_DIR) + "/logoCatalog.svg", launcherDir + "Drawings/logoCatalog.svg");
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        if (!user.isEmpty()) writeFile(tree.userSettingsFile(), user, QFile::ReadOwner | QFile::WriteOwner);
    }
    ~Launcher() { kv::setUserLocaleOverride(std::nullopt); }

    // Builds the launcher in the order main() does, but goes on when the shared data is missing.
    // For a second start, reset menu, data and dm first, in that order: assigning a new dm would
    // otherwise destroy the old one while the menu still refers to it.
    TFrm_Menu& start(const QString& suite = {})
    {
        dm = kv::launcher::createLauncherDM(kv::StartEnvironment{launcherDir, tree.appData},
                                            [this](const QString& m) { messages << m; });
        data = std::make_unique<kv::launcher::LauncherData>(*dm);
        menu = std::make_unique<TFrm_Menu>(*dm, *data, suite);
        // Replaces the browser, so that a right click only records the address.
        menu->openUrl = [this](const QUrl& u) { opened << u; };
        menu->show();
        return *menu;
    }

    // The shown tiles in the order the flow panel lays them out.
    QStringList shown() const
    {
        // The key is (y, x), which sorts row by row: a tile at x 720, y 0 gives (0, 720) and comes
        // before one at x 0, y 120, which gives (120, 0). Only the panel's own hidden state
        // counts, so a tile whose picture and caption are switched off is still listed.
        std::vector<std::pair<std::pair<int, int>, QString>> v;
        for (const auto& t : menu->tiles)
            if (!t.panel->isHidden()) v.push_back({{t.panel->y(), t.panel->x()}, QString::fromLatin1(t.product->key)});
        std::sort(v.begin(), v.end());
        QStringList out;
        for (auto& e : v) out << e.second;
        return out;
    }
    const TFrm_Menu::Tile& tile(const char* key) const { return *menu->tile(QString::fromLatin1(key)); }
    QString programFile() const { return tree.root + "/VENTRA HS GT Serie/VENTRAHSGT"; }
};

// sendEvent delivers the event before it returns, event filters included. When a press starts a
// program, the wait for that program is therefore over by the next line of the test. `button` is
// the one that caused the event, `buttons` all those held down at that moment.
void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPointF p(5, 5);
    QMouseEvent e(type, p, w->mapToGlobal(p), button, buttons, mods);
    QCoreApplication::sendEvent(w, &e);
}
// Without `bs` the pressed button is the only one held, as in an ordinary click. Passing Left with
// Left | Right makes a left press while the right button is already down.
void press(QWidget* w, Qt::MouseButton b, Qt::MouseButtons bs = {}, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    send(w, QEvent::MouseButtonPress, b, bs ? bs : Qt::MouseButtons(b), m);
}
// The move goes straight to the widget, so the real pointer's position plays no part.
void moveOver(QWidget* w) { send(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }
void dblClick(QWidget* w) { send(w, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton); }

// The highlight of a caption is read from its palette: QColor(0, 133, 66) under the pointer,
// QColor(0, 100, 179) otherwise.
QColor captionColor(const TFrm_Menu::Tile& t) { return t.label->palette().color(QPalette::WindowText); }

} // namespace

// ---------------------------------------------------------------------------

TEST(LauncherStart, FirstRunWritesOnlyTheLanguageAndRegistersOnlyTheSharedDatabase)
{
    // No settings are written beforehand. The locale is French, yet language 1 is stored and the
    // menu comes up in English: the locale decides the country, not the language.
    Launcher l(QLocale(QLocale::French, QLocale::France));
    auto& m = l.start();
    EXPECT_TRUE(l.dm->createdOk()) << l.messages.join("\n").toStdString();
    EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join("\n").toStdString();
    auto& s = l.dm->settings();
    EXPECT_EQ(s.readString("Commun\\User", "Languageid"), "1");
    // Starting the launcher must not leave any of these values behind in the user's settings.
    EXPECT_FALSE(s.valueExists("Commun\\User", "Devise"));
    EXPECT_FALSE(s.valueExists("Commun\\Path", "LogoPathPrint"));
    EXPECT_FALSE(s.valueExists("Commun\\LastOffre", "ShowPrixBrut"));
    EXPECT_FALSE(s.valueExists("Commun\\Dealer", "Showdealer"));
    EXPECT_EQ(l.dm->KalvorGroupEngine.databaseNames(), QStringList{"DatasKalvorGroup"});
    EXPECT_EQ(l.dm->KalvorGroupEngine.databasePath("DatasKalvorGroup").value_or(""), l.tree.commonDir);
    EXPECT_EQ(m.suiteFolder(), l.tree.root + "/");
    EXPECT_EQ(m.size(), QSize(1024, 768));
    EXPECT_EQ(m.pos(), QPoint(0, 0));
    EXPECT_EQ(m.windowTitle(), "Kalvor Digital Catalog");
    EXPECT_EQ(m.wwDBComboBoxTRAD->count(), 4); // languages 1 to 4 only
    EXPECT_EQ(m.wwDBComboBoxTRAD->currentText(), "English");
    EXPECT_EQ(m.Label11->text(), "Country");
    EXPECT_FALSE(m.Image4->pixmap().isNull());
    EXPECT_FALSE(l.tile("KOIL").image->pixmap().isNull());
}

TEST(LauncherStart, OnlyTheLanguageIsReadAndEveryTextRowIsReachable)
{
    // An empty language is written again; price settings that are not numbers are not
    // the launcher's business and give no message.
    Launcher l(QLocale(QLocale::French, QLocale::France), {},
               "[Commun\\User]\nLanguageid=\nTaux=abc\nDecimales=x\n");
    l.start();
    EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join("\n").toStdString();
    EXPECT_EQ(l.dm->settings().readString("Commun\\User", "Languageid"), "1");
    EXPECT_EQ(l.dm->settings().readString("Commun\\User", "Taux"), "abc");
    // A row that one product program does not use is still a text of the launcher.
    EXPECT_EQ(l.dm->findText("txt9099").value_or("<none>"), "Text of another program");
}

TEST(LauncherStart, MissingSharedDatabaseGivesOneMessageAndAnEmptyMenu)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium));
    // The constructor has already copied the database, so it is removed here, before start() looks
    // for it.
    ASSERT_TRUE(QFile::remove(l.tree.commonDir + "/DatasKalvorGroup.EDBCat"));
    auto& m = l.start();
    EXPECT_FALSE(l.dm->createdOk());
    EXPECT_EQ(l.messages.size(), 1) << l.messages.join("\n").toStdString();
    EXPECT_TRUE(l.shown().isEmpty());
    // The country's name comes from the locale, so it is shown even when no database can be read.
    EXPECT_EQ(m.wwDBLookupComboCOUNTRY->currentText(), "Belgium");
}

TEST(LauncherStart, CaptionFromMachineSettings)
{
    Launcher l(QLocale(QLocale::French, QLocale::France),
               "[Kalvor Group\\Kalvor Digital Catalog]\nApplicationTitle=Kalvor Suite\nSuiteVersion=3.2\nSuiteDate=01/12/2026\n");
    EXPECT_EQ(l.start().windowTitle(), "Kalvor Suite - 3.2 - 01/12/2026");
}

TEST(LauncherStart, BadLogoPathGivesAMessageAndTheMenuStillStarts)
{
    Launcher l(QLocale(QLocale::French, QLocale::France), {}, "[Commun\\Path]\nlogopathCatalog=/nowhere/logo.bmp\n");
    auto& m = l.start();
    ASSERT_EQ(l.messages.size(), 1);
    EXPECT_TRUE(l.messages[0].contains("/nowhere/logo.bmp")) << l.messages[0].toStdString();
    // The default logo is in the launcher's folder, but it does not stand in for a configured one
    // that cannot be loaded.
    EXPECT_TRUE(m.Image4->pixmap().isNull());
    EXPECT_EQ(l.shown().size(), 8); // the rest of the start ran
    EXPECT_EQ(m.windowTitle(), "Kalvor Digital Catalog");
}

TEST(LauncherStart, MovedTreeRepointsTheSharedDatabase)
{
    Launcher l(QLocale(QLocale::French, QLocale::France));
    l.start();
    // The first start has registered the old folder. Everything is released from the menu down to
    // the data module before the tree is renamed, and the second start must then replace the
    // registered path.
    l.menu.reset();
    l.data.reset();
    l.dm.reset();
    const QString moved = l.tree.tmp.path() + "/Moved/KalvorDev";
    // QDir::rename does not create the parent of its target.
    QDir().mkpath(l.tree.tmp.path() + "/Moved");
    ASSERT_TRUE(QDir().rename(l.tree.root, moved));
    // Only launcherDir follows the move. tree.root and tree.commonDir still hold the old paths, so
    // the expectations below are built from `moved`.
    l.launcherDir = moved + "/Kalvor Digital Catalog/";
    auto& m = l.start();
    EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join("\n").toStdString();
    EXPECT_EQ(l.dm->KalvorGroupEngine.databasePath("DatasKalvorGroup").value_or(""), moved + "/Common Files");
    EXPECT_EQ(m.suiteFolder(), moved + "/");
    EXPECT_EQ(l.shown().size(), 8);
}

TEST(LauncherStart, MissingBrandIconKeepsTheDefaultAndTheStartGoesOn)
{
    Launcher l(QLocale(QLocale::French, QLocale::France), "[Kalvor Group\\Commun]\nIconName=/nowhere/brand.ico\n");
    auto& m = l.start();
    EXPECT_TRUE(l.dm->createdOk());
    EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join("\n").toStdString();
    // The setting keeps the configured name although the file is missing. Unlike a bad logo path,
    // a missing icon gives no message.
    EXPECT_EQ(l.dm->S.BrandIcon, "/nowhere/brand.ico");
    EXPECT_EQ(l.shown().size(), 8);
    EXPECT_EQ(m.wwDBComboBoxTRAD->currentText(), "English");
}

TEST(LauncherStart, AlternativeBrandInLowerCaseUsesItsCommonFolder)
{
    // An installed layout (no development marker): the common data folder of the brand.
    kvtest::RunTree tree(false);
    sharedDatabase(tree);
    // The icon is configured as "bramsel.ico" in lower case, while the folder name has capitals.
    // Where file names are case sensitive, the folder is found only if the brand is recognised in
    // any letter case and its own spelling is used.
    const QString bramsel = tree.appData + "/Bramsel Group/Common Files";
    QDir().mkpath(bramsel);
    // Copies whatever sharedDatabase() put into the tree's common folder, so that the brand's
    // folder is complete on its own.
    for (const QString& f : QDir(tree.commonDir).entryList(QDir::Files))
        QFile::copy(tree.commonDir + "/" + f, bramsel + "/" + f);
    tree.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=bramsel.ico\n");
    kv::setUserLocaleOverride(QLocale(QLocale::French, QLocale::France));
    QStringList msgs;
    auto dm = kv::launcher::createLauncherDM(kv::StartEnvironment{tree.root + "/Kalvor Digital Catalog/", tree.appData},
                                             [&](const QString& m) { msgs << m; });
    // No Launcher object is used here whose destructor would take the override back.
    kv::setUserLocaleOverride(std::nullopt);
    EXPECT_TRUE(dm->createdOk()) << msgs.join("\n").toStdString();
    EXPECT_EQ(dm->commonDataFolder(), bramsel);
    EXPECT_EQ(dm->KalvorGroupEngine.databasePath("DatasKalvorGroup").value_or(""), bramsel);
}

// ---------------------------------------------------------------------------
// Country offer

struct CountryCase {
    QLocale locale;
    const char* comboText;
    QStringList tiles;
};

TEST(LauncherCountry, TilesOfTheUsersCountryInTileOrder)
{
    // Covers countries with an offer, a known country without one (United States: its name, no
    // tile) and one without a name here (Japan: "Unknown"). Luxembourg has an offer although the
    // opened country list leaves it out, so the offer does not depend on being listed.
    const std::vector<CountryCase> cases = {
        {QLocale(QLocale::French, QLocale::Belgium), "Belgium", kAll},
        {QLocale(QLocale::Dutch, QLocale::Belgium), "Belgium", kAll}, // not listed, still applied
        {QLocale(QLocale::French, QLocale::France), "France",
         {"KOIL", "KORDA", "KEV", "VENTRAHSGT", "VENTRAZDV", "VENTRAKM", "PARIODV", "LUMERADVMODA"}},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), "Netherlands",
         {"TESSELUNITDV", "KEV", "RMTKPV", "VENTRAHS", "VENTRAHSGT", "VENTRADVVARD", "VENTRAKMVARD", "PARIODV"}},
        // Germany offers the VENTRADV range, which has no program: the VENTRA DV tile
        // follows the VENTRAZDV column.
        {QLocale(QLocale::German, QLocale::Germany), "Germany",
         {"KORDA", "VENTRAKM", "VENTRAKMVARD", "VENTRAORN", "ORN", "LUMERADVVARD", "LUMERAKMVARD"}},
        {QLocale(QLocale::French, QLocale::Luxembourg), "Luxembourg", {"KEV", "VENTRAHSGT", "PARIODV"}},
        {QLocale(QLocale::English, QLocale::UnitedStates), "United States", {}},
        {QLocale(QLocale::Japanese, QLocale::Japan), "Unknown", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        Launcher l(c.locale);
        auto& m = l.start();
        EXPECT_EQ(m.wwDBLookupComboCOUNTRY->currentText(), c.comboText);
        EXPECT_EQ(l.shown(), c.tiles);
        // The size check also keeps the indexes 4 and 5 within the list for short offers such as
        // Luxembourg's three tiles.
        if (c.tiles.size() > 5) {
            // Five to a row: the sixth tile opens the second row.
            const auto& sixth = *m.tile(c.tiles[5]);
            // Slots are 180 apart across and 120 down: the shown tile with index i sits at x = 180
            // * (i % 5), y = 120 * (i / 5). Index 4 gives (720, 0) and index 5 gives (0, 120).
            EXPECT_EQ(sixth.panel->pos(), QPoint(0, 120));
            EXPECT_EQ(m.tile(c.tiles[4])->panel->pos(), QPoint(720, 0));
        }
    }
}

TEST(LauncherCountry, PickedCountryAppliesAndDoubleClickRestoresTheUsersCountry)
{
    Launcher l(QLocale(QLocale::French, QLocale::France));
    auto& m = l.start();
    auto* combo = m.wwDBLookupComboCOUNTRY;
    combo->showPopup(); // opens the list's query and fills the list
    EXPECT_TRUE(l.data->QryCountryMenu.active());
    QStringList listed;
    for (int i = 0; i < combo->count(); ++i) listed << combo->itemText(i);
    combo->hidePopup();
    // The query is open only while the list is. The items stay in the combo afterwards, so Germany
    // can still be found below.
    EXPECT_FALSE(l.data->QryCountryMenu.active());
    EXPECT_EQ(combo->currentText(), "France");
    // Ordered by COUNTRY_LOC (Belgique, Deutschland, France, Nederland); rows without
    // LISTED are left out.
    EXPECT_EQ(listed, (QStringList{"Belgium", "Germany", "France", "Netherlands"}));

    const int germany = combo->findText("Germany");
    combo->setCurrentIndex(germany);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    emit combo->activated(germany);
    EXPECT_EQ(combo->currentText(), "Germany");
    EXPECT_EQ(l.data->CountryLCID, "1031");
    EXPECT_EQ(l.shown(), (QStringList{"KORDA", "VENTRAKM", "VENTRAKMVARD", "VENTRAORN", "ORN", "LUMERADVVARD", "LUMERAKMVARD"}));

    // A criterion change keeps the picked country.
    m.wwDBComboBoxREC->setCurrentIndex(2); // Rotating (wheel)
    // France offers only VENTRAKM of these three. Seeing all of them proves that the filter still
    // works on Germany's offer.
    EXPECT_EQ(l.shown(), (QStringList{"VENTRAKM", "VENTRAKMVARD", "LUMERAKMVARD"}));
    m.BitBtnClearFilterClick();

    // The combo is editable, so a real double click on its text lands on the line edit. The next
    // test sends it to the combo itself; both must restore the user's country.
    dblClick(combo->lineEdit());
    EXPECT_EQ(combo->currentText(), "France");
    EXPECT_EQ(l.data->CountryLCID, "1036");
    EXPECT_EQ(l.shown().size(), 8);
}

TEST(LauncherCountry, UnknownCountryShowsNothingUntilAPickAndNothingAgainAfterRestoring)
{
    Launcher l(QLocale(QLocale::English, QLocale::UnitedStates));
    auto& m = l.start();
    // The two values differ on purpose: UserLCID keeps the user's own country, while CountryLCID
    // is the offer in force and is "-1" when that country has none.
    EXPECT_EQ(l.data->CountryLCID, "-1");
    EXPECT_EQ(l.data->UserLCID, "1033");
    EXPECT_TRUE(l.shown().isEmpty());
    auto* combo = m.wwDBLookupComboCOUNTRY;
    const int nl = combo->findText("Netherlands");
    // The combo's current item is not moved first, so the pick has to be taken from the index the
    // signal carries.
    emit combo->activated(nl);
    EXPECT_EQ(l.shown().size(), 8);
    dblClick(combo);
    EXPECT_EQ(combo->currentText(), "United States");
    EXPECT_TRUE(l.shown().isEmpty()); // not the offer of the country picked before
}

// ---------------------------------------------------------------------------
// Profile criteria

TEST(LauncherCriteria, CombinationsNarrowTheTiles)
{
    // Belgium offers every tile, so whatever is missing below was removed by the criteria alone.
    Launcher l(QLocale(QLocale::French, QLocale::Belgium));
    auto& m = l.start();
    m.wwDBComboBoxAHU->setCurrentIndex(2); // Ventilation
    // The criteria are combined with "and", each choice narrowing the tiles left by the ones
    // before. Item 0 is "-" and filters nothing.
    EXPECT_EQ(l.shown(), (QStringList{"KORDA", "KEV", "RMTKPV"}));
    m.wwDBComboBoxVEX->setCurrentIndex(2); // outdoor
    EXPECT_EQ(l.shown(), (QStringList{"KORDA", "KEV"}));
    m.wwDBComboBoxDIR->setCurrentIndex(1); // Horizontal
    EXPECT_EQ(l.shown(), (QStringList{"KORDA", "KEV"}));
    // The remaining tiles close up from the first slot.
    EXPECT_EQ(l.tile("KORDA").panel->pos(), QPoint(0, 0));
    // With every tile shown KEV is the fourth, at x = 3 * 180 = 540. Here it is the second, at x =
    // 180.
    EXPECT_EQ(l.tile("KEV").panel->pos(), QPoint(180, 0));
    m.BitBtnClearFilterClick();
    EXPECT_EQ(l.shown(), kAll);

    m.wwDBComboBoxREC->setCurrentIndex(2); // Rotating (wheel)
    EXPECT_EQ(l.shown(), (QStringList{"VENTRAKM", "VENTRAKMVARD", "LUMERAKMVARD"}));
    m.wwDBComboBoxDIR->setCurrentIndex(2); // Vertical
    EXPECT_EQ(l.shown(), (QStringList{"VENTRAKMVARD", "LUMERAKMVARD"}));
    m.wwDBComboBoxEUR->setCurrentIndex(2); // not Eurovent
    EXPECT_TRUE(l.shown().isEmpty());
    // A click on the logo clears every criterion.
    press(m.Image4, Qt::LeftButton);
    // Item 0 of every criterion combo is "-", so the text shows that all eight were reset.
    for (QComboBox* c : m.criteria()) EXPECT_EQ(c->currentText(), "-");
    EXPECT_EQ(l.shown(), kAll);

    m.wwDBComboBoxFAN->setCurrentIndex(3); // No fan
    m.wwDBComboBoxFLOW->setCurrentIndex(1);
    EXPECT_EQ(l.shown(), (QStringList{"KOIL", "ORN"}));
    m.wwDBComboBoxNV->setCurrentIndex(2);
    EXPECT_TRUE(l.shown().isEmpty());
}

TEST(LauncherCriteria, TypedTextHidesEveryTileAndDoubleClickBringsThemBack)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium));
    auto& m = l.start();
    m.wwDBComboBoxFAN->lineEdit()->setText("Radial");
    // "Radial" is none of the items, so itemIndex() gives -1. That matches no product, in contrast
    // to "-" at index 0, which lets every product through.
    EXPECT_TRUE(l.shown().isEmpty());
    // An item's text typed in another letter case is that item.
    m.wwDBComboBoxFAN->lineEdit()->setText("no FAN");
    EXPECT_EQ(l.shown(), (QStringList{"KOIL", "ORN"}));
    m.wwDBComboBoxFAN->lineEdit()->setText("Radial");
    dblClick(m.wwDBComboBoxFAN->lineEdit());
    EXPECT_EQ(m.wwDBComboBoxFAN->currentText(), "-");
    EXPECT_EQ(l.shown(), kAll);
}

TEST(LauncherEnable, EnableValuesHidePictureAndCaptionButKeepTheSlot)
{
    // A tile is enabled by "1", by "TRUE" in capitals, or by having no entry, as PARIODV here.
    // "False", "0", "yes" and an empty value all switch it off, so an entry that is present but
    // not understood counts as off.
    Launcher l(QLocale(QLocale::French, QLocale::Belgium),
               "[Kalvor Group\\Kalvor Digital Catalog]\nEnableKEV=False\nEnableKORDA=yes\nEnableKOIL=0\n"
               "EnableRMTKPV=1\nEnableVENTRAHS=TRUE\nEnableORN=\n");
    l.start();
    struct Case { const char* key; bool shown; };
    for (auto c : {Case{"KEV", false}, Case{"KORDA", false}, Case{"KOIL", false}, Case{"ORN", false},
                   Case{"RMTKPV", true}, Case{"VENTRAHS", true}, Case{"PARIODV", true}}) {
        SCOPED_TRACE(c.key);
        const auto& t = l.tile(c.key);
        // The panel stays in the layout, so the tiles after a disabled one do not move up.
        EXPECT_FALSE(t.panel->isHidden());
        EXPECT_EQ(!t.image->isHidden(), c.shown);
        EXPECT_EQ(!t.label->isHidden(), c.shown);
    }
    EXPECT_EQ(l.shown(), kAll);
}

// ---------------------------------------------------------------------------
// Language

TEST(LauncherLanguage, StoredLanguageTranslatesTheMenu)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium), {}, "[Commun\\User]\nLanguageid=3\n");
    auto& m = l.start();
    // Language ids start at 1 and combo items at 0, so id 3 is item 2, and choosing item 1 below
    // stores "2".
    EXPECT_EQ(m.wwDBComboBoxTRAD->currentIndex(), 2);
    EXPECT_EQ(m.wwDBComboBoxTRAD->currentText(), "Nederlands");
    EXPECT_EQ(m.Label11->text(), "Land");
    EXPECT_EQ(m.Label10->text(), "Taal");
    EXPECT_EQ(m.Label9->text(), "Binnen/Buiten");
    EXPECT_EQ(m.wwDBComboBoxVEX->itemText(1), "Binnen");
    EXPECT_EQ(m.wwDBComboBoxAHU->itemText(0), "-");
    EXPECT_EQ(m.wwDBComboBoxAHU->itemText(1), "Luchtbehandeling");
    EXPECT_EQ(m.BitBtnClearFilter->text(), "Filter wissen");

    // A choice is stored at once and translates the menu.
    m.wwDBComboBoxTRAD->setCurrentIndex(1);
    EXPECT_EQ(l.dm->settings().readString("Commun\\User", "Languageid"), "2");
    EXPECT_EQ(m.Label11->text(), "Pays");
    EXPECT_EQ(m.wwDBComboBoxEUR->itemText(1), "Oui");
    // A chosen criterion keeps its item through a translation.
    m.wwDBComboBoxREC->setCurrentIndex(1);
    m.wwDBComboBoxTRAD->setCurrentIndex(3);
    // Item 1 was chosen while the menu was French. Combos are matched by their text, so a French
    // text left among German items would match none of them and hide every tile; the eight tiles
    // below show that the criterion still applies.
    EXPECT_EQ(m.wwDBComboBoxREC->currentText(), "Gegenstrom (Platten)");
    EXPECT_EQ(l.shown().size(), 8);
    m.close();
    EXPECT_EQ(l.dm->settings().readString("Commun\\User", "Languageid"), "4");
}

TEST(LauncherLanguage, LanguageOutsideTheListIsNeverOverwritten)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium), {}, "[Commun\\User]\nLanguageid=5\n");
    auto& m = l.start();
    EXPECT_EQ(m.wwDBComboBoxTRAD->currentText(), "");
    EXPECT_EQ(m.Label11->text(), "Country"); // design texts
    m.wwDBComboBoxTRAD->lineEdit()->setText("Klingon");
    // Neither a typed text nor closing the menu may store a language unless an item matches.
    // itemIndex() is -1 here, and the usual index + 1 would replace the stored 5 with 0.
    EXPECT_EQ(l.dm->settings().readString("Commun\\User", "Languageid"), "5");
    m.close();
    EXPECT_EQ(l.dm->settings().readString("Commun\\User", "Languageid"), "5");
}

// ---------------------------------------------------------------------------
// Starting programs

namespace {
// A program of the test's own at VENTRA HS GT's place; it records its arguments and
// folder in `mark` and then ends as `ending` says.
void writeProgram(const Launcher& l, const QString& mark, const QByteArray& ending)
{
    // `$#` is the number of arguments and `$PWD` the working folder. The pause of 0.4 s keeps the
    // program alive long enough for a timer in the test to look at the menu meanwhile.
    writeFile(l.programFile(),
              "#!/bin/sh\necho \"$# $PWD\" > '" + mark.toUtf8() + "'\nsleep 0.4\n" + ending + "\n", kExec);
}
// A missing file gives an empty string, so a program that never ran fails the comparison. Only the
// outer line breaks are trimmed: three appended lines read "x\nx\nx".
QString readMark(const QString& mark)
{
    QFile f(mark);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}
} // namespace

TEST(LauncherStartProgram, MenuHiddenWhileTheProgramRunsAndShownAgainHoweverItEnds)
{
    // A normal end, an error code and a crash, the last by a script that sends itself SIGSEGV. In
    // each case the menu must come back without a message.
    for (const QByteArray& ending : {QByteArray("exit 0"), QByteArray("exit 3"), QByteArray("kill -SEGV $$")}) {
        SCOPED_TRACE(ending.toStdString());
        Launcher l(QLocale(QLocale::French, QLocale::Belgium));
        auto& m = l.start();
        const QString mark = l.tree.tmp.path() + "/mark";
        writeProgram(l, mark, ending);
        bool hiddenWhileRunning = false, eventsWhileRunning = false;
        // Set up before the press, because the press returns only after the program has ended. It
        // fires at 150 ms, within the script's 400 ms, and only if the launcher keeps handling
        // events while it waits.
        QTimer::singleShot(150, [&] {
            eventsWhileRunning = true;
            hiddenWhileRunning = m.isHidden() && m.waitingForProgram();
        });
        // The activation after the program's end shows the language again.
        m.wwDBComboBoxTRAD->lineEdit()->setText("");
        press(l.tile("VENTRAHSGT").image, Qt::LeftButton);
        EXPECT_TRUE(eventsWhileRunning);
        EXPECT_TRUE(hiddenWhileRunning);
        EXPECT_FALSE(m.isHidden());
        EXPECT_FALSE(m.waitingForProgram());
        // QDir::currentPath() is the working folder of this test process, which the program
        // inherits; it is not the folder the program lies in.
        EXPECT_EQ(readMark(mark), "0 " + QDir::currentPath()); // no argument, the launcher's folder
        // The combo's text was emptied before the press, so "English" can only come from the
        // refresh after the program's end.
        EXPECT_EQ(m.wwDBComboBoxTRAD->currentText(), "English");
        EXPECT_EQ(l.shown(), kAll);
        EXPECT_TRUE(l.messages.isEmpty());
    }
}

TEST(LauncherStartProgram, PanelCaptionAndPictureAllStartTheProgramEvenWhenDisabled)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium), "[Kalvor Group\\Kalvor Digital Catalog]\nEnableVENTRAHSGT=False\n");
    l.start();
    const QString mark = l.tree.tmp.path() + "/mark";
    // Appends with `>>` instead of overwriting, so the number of lines is the number of starts.
    writeFile(l.programFile(), "#!/bin/sh\necho x >> '" + mark.toUtf8() + "'\n", kExec);
    const auto& t = l.tile("VENTRAHSGT");
    // Makes sure the tile really is disabled. The presses below are sent straight to the widgets,
    // so the hidden picture and caption receive them too.
    ASSERT_TRUE(t.image->isHidden());
    for (QWidget* w : {static_cast<QWidget*>(t.panel), static_cast<QWidget*>(t.image), static_cast<QWidget*>(t.label)})
        press(w, Qt::LeftButton);
    EXPECT_EQ(readMark(mark), "x\nx\nx");
}

TEST(LauncherStartProgram, OtherButtonsAndModifiersStartNothing)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium));
    l.start();
    const QString mark = l.tree.tmp.path() + "/mark";
    writeProgram(l, mark, "exit 0");
    QWidget* img = l.tile("VENTRAHSGT").image;
    // Only a left press with no modifier key and no other button held starts a program. One of
    // these conditions is broken in each press below.
    press(img, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    press(img, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    press(img, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    press(img, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    press(img, Qt::MiddleButton);
    press(img, Qt::RightButton);
    // One check covers all six presses: whichever of them started the script would have left the
    // mark file.
    EXPECT_FALSE(QFile::exists(mark));
    EXPECT_FALSE(l.menu->isHidden());
}

TEST(LauncherStartProgram, MissingProgramDoesNothing)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium));
    auto& m = l.start();
    bool hidden = false;
    // Runs at the next handling of events: inside the launcher's wait if it started one, otherwise
    // in processEvents() below. A menu that hid itself to wait for a missing program would be
    // noticed here.
    QTimer::singleShot(0, [&] { hidden = m.isHidden(); });
    press(l.tile("KEV").image, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(hidden);
    EXPECT_FALSE(m.isHidden());
    EXPECT_TRUE(l.messages.isEmpty());
    // A folder of the program's name is no program either.
    QDir().mkpath(l.tree.root + "/KEV Serie/KEV");
    press(l.tile("KEV").image, Qt::LeftButton);
    // A folder is passed over silently like a missing file. The next test shows the contrast: a
    // file that exists but cannot be executed does give a message.
    EXPECT_TRUE(l.messages.isEmpty());
}

TEST(LauncherStartProgram, ProgramThatCannotStartGivesTheSystemsReason)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium), {}, "[Commun\\User]\nLanguageid=2\n");
    auto& m = l.start();
    // The file exists but has no execute permission, so the launcher tries to start it and the
    // system refuses.
    writeFile(l.programFile(), "#!/bin/sh\nexit 0\n", QFile::ReadOwner | QFile::WriteOwner);
    press(l.tile("VENTRAHSGT").label, Qt::LeftButton);
    ASSERT_EQ(l.messages.size(), 1);
    const QString msg = l.messages[0];
    EXPECT_TRUE(msg.startsWith("Le programme " + l.programFile() + " ne peut pas être démarré : ")) << msg.toStdString();
    // The system's reason in the user's language, as Qt's own translations give it.
    EXPECT_TRUE(msg.contains(QString::fromUtf8("Autorisation refusée"))) << msg.toStdString();
    EXPECT_FALSE(m.isHidden());
}

TEST(LauncherStartProgram, SuiteFolderWithBlanksIsAParameter)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium));
    const QString suite = l.tree.tmp.path() + "/Program Files/Kalvor Suite/";
    const QString mark = l.tree.tmp.path() + "/mark";
    // Blanks occur both in the suite folder and in the product's folder, so the path must reach
    // the system as one piece. The program lies outside the run tree's default suite folder and is
    // found only if the folder passed to start() is used.
    writeFile(suite + "PARIO DV Serie/PARIODV", "#!/bin/sh\necho pario > '" + mark.toUtf8() + "'\n", kExec);
    auto& m = l.start(suite);
    EXPECT_EQ(m.suiteFolder(), suite);
    press(l.tile("PARIODV").panel, Qt::LeftButton);
    EXPECT_EQ(readMark(mark), "pario");
}

// ---------------------------------------------------------------------------
// Hover and the web design tool

TEST(LauncherHover, CaptionsHintAndRightClick)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium),
               "[Kalvor Group\\Kalvor Digital Catalog]\nFullCalcURL=https://fullcalc.example/design\n");
    auto& m = l.start();
    const auto& km = l.tile("VENTRAKM");
    const auto& kev = l.tile("KEV");
    moveOver(km.image);
    EXPECT_EQ(captionColor(km), QColor(0, 133, 66));
    EXPECT_EQ(captionColor(kev), QColor(0, 100, 179));
    EXPECT_TRUE(m.FullCalcHover);
    EXPECT_FALSE(m.Label1->isHidden());
    // Without an override cursor the pointer is null; the arrow stands in for it, so the check
    // fails instead of crashing the test.
    EXPECT_EQ(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor, Qt::PointingHandCursor);
    // The pointer was moved over the picture but the press goes to the caption: the hover state
    // belongs to the menu, not to the single widget.
    press(km.label, Qt::RightButton);
    ASSERT_EQ(l.opened.size(), 1);
    EXPECT_EQ(l.opened[0], QUrl("https://fullcalc.example/design"));

    // A product without the web flag.
    moveOver(kev.panel);
    EXPECT_EQ(captionColor(km), QColor(0, 100, 179));
    EXPECT_EQ(captionColor(kev), QColor(0, 133, 66));
    EXPECT_TRUE(m.Label1->isHidden());
    press(kev.image, Qt::RightButton);
    EXPECT_EQ(l.opened.size(), 1);

    // Back over the background: the hint goes, the caption stays highlighted, and a right
    // click before the pointer moves over a tile again opens nothing.
    moveOver(km.image);
    moveOver(m.Panel1);
    EXPECT_TRUE(m.Label1->isHidden());
    EXPECT_FALSE(m.FullCalcHover);
    EXPECT_EQ(captionColor(km), QColor(0, 133, 66));
    // Qt keeps override cursors on a stack, so null means that each hand pointer set during the
    // moves above was also taken back. One set twice and restored once would still be there.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    press(km.image, Qt::RightButton);
    EXPECT_EQ(l.opened.size(), 1);

    // Over the country combo: every caption normal, no hint, the hand pointer.
    moveOver(km.image);
    moveOver(m.FlowPanel1);
    moveOver(m.wwDBLookupComboCOUNTRY);
    EXPECT_EQ(captionColor(km), QColor(0, 100, 179));
    EXPECT_TRUE(m.Label1->isHidden());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // The override cursor belongs to the application and outlives the menu. Moving back over the
    // background removes it before the next test.
    moveOver(m.Panel1);
}

TEST(LauncherHover, WithoutAnAddressNoHintAndRightClickOpensNothing)
{
    Launcher l(QLocale(QLocale::French, QLocale::Belgium));
    auto& m = l.start();
    moveOver(l.tile("VENTRAKM").image);
    // This tile does get the hint when an address is configured, as the test above shows, so here
    // it is the missing FullCalcURL that holds it back.
    EXPECT_FALSE(m.FullCalcHover);
    EXPECT_TRUE(m.Label1->isHidden());
    press(l.tile("VENTRAKM").image, Qt::RightButton);
    EXPECT_TRUE(l.opened.isEmpty());
    moveOver(m.Panel1);
}
