#pragma once
// TFrm_Menu: the launcher's product menu. One tile per product program, shown by the
// country offer in force, the eight profile criteria and the Enable machine settings; the
// language of the suite; a left click on a tile starts that program and waits for it with
// the menu hidden, a right click on a catalogue tile opens the web design tool.

#include "LauncherData.h"
#include "LauncherProducts.h"

#include <KvLocale.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QMouseEvent;

namespace kv::launcher {

// The country combo: a lookup list whose text can also be a country that the list does
// not hold (the user's locale country). Tells when its list opens and closes.
class KvLookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit KvLookupCombo(QWidget* parent = nullptr);
    void showPopup() override;
    void hidePopup() override;
signals:
    void beforeDropDown();
    void closeUp();
};

class TFrm_Menu : public QWidget {
    Q_OBJECT
public:
    // suiteFolder: where the product program folders are (with a trailing separator);
    // empty: the parent of the launcher's folder.
    TFrm_Menu(TDM1& dm, LauncherData& data, QString suiteFolder = QString(), QWidget* parent = nullptr);
    ~TFrm_Menu() override;

    QString suiteFolder() const { return m_suiteFolder; }
    // Opens the web design tool (the desktop's browser unless a test replaces it).
    std::function<void(const QUrl&)> openUrl;

    // --- controls ---
    QFrame* Panel1 = nullptr;
    QLabel *Label11 = nullptr, *Label10 = nullptr, *Label3 = nullptr, *Label9 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label2 = nullptr, *Label8 = nullptr;
    KvLookupCombo* wwDBLookupComboCOUNTRY = nullptr;
    QComboBox* wwDBComboBoxTRAD = nullptr;
    QComboBox *wwDBComboBoxAHU = nullptr, *wwDBComboBoxVEX = nullptr, *wwDBComboBoxFLOW = nullptr,
              *wwDBComboBoxFAN = nullptr, *wwDBComboBoxREC = nullptr, *wwDBComboBoxNV = nullptr,
              *wwDBComboBoxDIR = nullptr, *wwDBComboBoxEUR = nullptr;
    QLabel* Image4 = nullptr;
    QPushButton* BitBtnClearFilter = nullptr;
    QWidget* FlowPanel1 = nullptr;
    QLabel* Label1 = nullptr;

    struct Tile {
        const Product* product = nullptr;
        QFrame* panel = nullptr;  // "Panel" + key
        QLabel* image = nullptr;  // "Image" + key
        QLabel* label = nullptr;  // "Label" + key
    };
    std::vector<Tile> tiles; // tile order
    const Tile* tile(const QString& key) const;

    // The eight criterion combos in criterion order.
    std::array<QComboBox*, CriterionCount> criteria() const;
    // The item a combo stands at: the item whose text it shows (any letter case), -1 when
    // its text matches none.
    static int itemIndex(const QComboBox* combo);

    // --- state ---
    bool CountryDetecting = false;
    std::array<bool, 17> countryFlags{};
    bool FullCalcHover = false;
    bool waitingForProgram() const { return m_waiting; }

    // --- handlers ---
    void FormCreate();
    void FormActivate();
    void FormClose();
    void DectectCountry();
    void FilterCountry(const QString& lcid);
    void wwDBComboBoxFiltreChange();
    void wwDBComboBoxFiltreDblClick(QComboBox* combo);
    void BitBtnClearFilterClick();
    void wwDBLookupComboCOUNTRYBeforeDropDown();
    void wwDBLookupComboCOUNTRYCloseUp();
    void wwDBLookupComboCOUNTRYDblClick() { DectectCountry(); }
    void wwDBComboBoxTRADChange();
    void Langue();
    static QString KVGFolder(const QString& folder) { return ::kv::launcher::KVGFolder(folder); }
    static QString LCIDToCountryName(int lcid) { return ::kv::LCIDToCountryName(lcid); }
    static QString LCIDToLanguage(int lcid) { return ::kv::LCIDToLanguage(lcid); }
    QString GetRegistryHKLMValue(const QString& key, const QString& valueName) { return m_dm.GetRegistryHKLMValue(key, valueName); }

    void MyImageMouseDown(QObject* sender, QMouseEvent* event);
    void MyImageMouseMove(QObject* sender);
    void Panel1MouseMove();
    void FlowPanel1MouseMove();

    // Starts a program file with no argument and waits for it with the menu hidden.
    // False (and a message) when it cannot be started.
    bool startProgram(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QComboBox* makeCombo(const char* name, int x, int y, const QStringList& items);
    QLabel* makeLabel(const char* name, int x, int y, const QString& text);
    void layoutTiles();
    void loadPicture(QLabel* target, const QString& file);
    void setHandCursor(bool on);
    int tileIndexOf(QObject* o) const;
    void fillCountryList();
    void dbError(const std::exception& e);

    TDM1& m_dm;
    LauncherData& m_data;
    QString m_suiteFolder;
    bool m_waiting = false;
    bool m_handCursor = false;
    bool m_countryPicked = false;
    QString m_pickedLCID;
};

} // namespace kv::launcher
