#pragma once
// TFrm_Main: the composer form. Made once at program start and shown modally at each
// opening from the start form; its row of modules and price lines live in the composer
// state. The module browser with the group buttons, the plan of the row to scale with its
// pictures, the price grid with its line markers and total, and the buttons that change the
// row and the unit.

#include "ComposerRules.h"

#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>

#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kv {

class TFrm_Main : public ProgramForm {
public:
    explicit TFrm_Main(TDM1& dm, QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void FormActivate() override;
    void Langue();
    void MAJMenu();
    void groupClick(int type); // BtnType3Click .. BtnType10Click
    void DSDESSINS1DataChange();
    void priorClick();
    void nextClick();
    void BitBtn1Click();  // add
    void BitBtn2Click();  // insert
    void BitBtn3Click();  // delete
    void wwCheckBox1Click(QObject* sender); // roof, base, 50 mm panels
    void wwCheckBox4Click(); // special execution
    void BitBtn5Click();  // accessories
    OptionsProfile optionsProfile(); // the options form's profile for the unit composed
    void repriceOptions(); // after the currency and mark-up forms: the chosen options repriced
    void BitBtn6Click();  // print
    void BitBtn7Click();  // airflow change
    void BitBtn9Click();  // empty the unit
    void BitBtn4Click();  // close
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn16Click();
    void Timer2Timer();
    void Image1Click(int tag);
    void Image1DblClick(int tag);
    void panelS1Click(int tag);
    void NouveauGroupe();
    void RedessinerPlan();
    void Remplirprix();
    void MAJPanel();
    void Menu1Click();
    void Menu3Click();
    void Menu4Click();
    void Menu5Click();
    void Menu6Click();
    void wwDBLookupCombo1Change(); // the language box
    // The unit's texts built again from the catalogue in the language in force, the unit kept.
    void rebuildInLanguage();
    // Published handlers no control calls: currency with the price settings read again,
    // the translation editor, company and about.
    void devise1Click();
    void misejour1Click();
    void Company1Click();
    void About1Click();

    // The catalogue row the browser shows, or null.
    const DessinRow* browserRow() const;
    // Marker j (1..20): shown, red.
    QWidget* marker(int j) const { return m_markers[size_t(j)]; }
    bool markerRed(int j) const;
    // A marker turned green by a form that confirmed its line (the fan form).
    void setMarkerGreen(int j);
    QImage planImage() const { return m_canvas; }

    std::vector<QPushButton*> BtnType;
    QWidget* PanelSchemaREC = nullptr;
    QLabel *Imageselect = nullptr, *PanelCaption = nullptr, *Label11 = nullptr, *Label0 = nullptr;
    QPushButton *PriorButton = nullptr, *NextButton = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn9 = nullptr, *BitBtn12 = nullptr, *BitBtn13 = nullptr,
                *BitBtn16 = nullptr;
    QWidget* PanelService = nullptr;
    QCheckBox *wwCheckBox1 = nullptr, *wwCheckBox2 = nullptr, *wwCheckBox3 = nullptr, *wwCheckBox4 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Image0 = nullptr;
    std::vector<ui::Image*> Images; // Image1 .. Image10
    ui::StringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr;
    ui::DBLookupCombo* wwDBLookupCombo1 = nullptr;
    QToolButton *Menu1 = nullptr, *Menu3 = nullptr, *Menu4 = nullptr, *Menu5 = nullptr, *Menu6 = nullptr;
    QTimer* Timer2 = nullptr;

    // The extract-airflow and special-execution forms, and the start form's airflow edit
    // emptied by the close button.
    std::function<void(TDM1&, QWidget*)> openDebitOut, openSpecial;
    std::function<void()> clearStartAirflow;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Composer& C();
    ComposerState& S();
    const ComposerProfile& P();
    const ComposerCatalogue& cat();
    QString drawings() const;
    QString picturePath(const QString& dessin) const;
    PriceSettings prices();
    bool checkCandidate(const DessinRow& row);
    void message(const QString& text);
    void DrawGrid(QPainter& p);
    void showPlan();
    void setMarker(int j, bool red);
    TDM1& m_dm;
    int m_group = 3;
    // The browser's rows of the group, from the catalogue they were read from: a catalogue read
    // again (another language) replaces them by the same group's rows of the new one.
    mutable std::vector<const DessinRow*> m_rows;
    mutable std::weak_ptr<const ComposerCatalogue> m_rowsOf;
    mutable int m_pos = -1;
    std::vector<QWidget*> m_markers; // index 1..20
    QImage m_canvas;
    std::map<QString, QPixmap> m_pictures;
    bool m_boxesFromState = false;
    int m_linesLanguage = 0; // the language the price lines were last built in
};

// The composer form of the program (made once, kept for the run).
TFrm_Main& Frm_Main(TDM1& dm);
// Opens the composer form modally (the start form's size buttons).
void OpenComposer(TDM1& dm, QWidget* startForm);

} // namespace kv
