#pragma once
// TFrm_Menu: the start form. Its frame (menu row, language list, dealer block, intro
// logo, airflow unit, dialog restyling) serves every product program; the duty inputs,
// size buttons and exchanger preview appear when the program's profile has size buttons.

#include <KvControls.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <functional>
#include <QSet>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <vector>
#include <tuple>

namespace kv {

struct NumberRule;
// Whether `text` is refused by `rule` only for lying outside its range; `value` the number.
bool numberOutsideRule(const NumberRule& rule, const QString& text, double& value);
// Puts the text of an airflow's other unit without running its change handler; the text is the
// one that field comes back to when a text typed there is refused.
void setTwinText(QLineEdit* twin, const QString& text);

class TFrm_Menu : public QWidget, public DutyInputs {
    Q_OBJECT
public:
    explicit TFrm_Menu(TDM1& dm, QWidget* parent = nullptr);
    ~TFrm_Menu() override;

    TDM1& DM1;
    QString dutyText(int index) const override;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void Langue();
    void MAJMenu();
    void ShowDealerInfo();
    void RefreshUniteDebit();
    void UpdateFdlg(ui::MsgDlgType MyCaption, QMessageBox& MyDlg);
    void Menu1Click();
    void Menu2Click();
    void Menu3Click();
    void Menu4Click();
    void Menu5Click();
    void Menu6Click();
    void wwDBLookupCombo1BeforeDropDown();
    void wwDBLookupCombo1Change();

    void Edit1Change();
    void Edit1LSChange();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit4LSChange();
    void Edit5Change();
    void Edit6Change();
    // The fan-unit duty part.
    void wwEdit1Change();
    void wwEdit1LSChange();
    void wwEdit2Change();
    void Image1Click();
    // Image6Click .. Image8Click: the configuration picture `index` of the profile.
    void configurationClick(int index);
    void Image6Click() { configurationClick(0); }
    void Image7Click() { configurationClick(1); }
    void Image8Click() { configurationClick(2); }
    // Image6MouseMove ..: the picture's caption in red, the focus to the off-screen Button1.
    void configurationMouseMove(int index);
    struct ConfigurationControls {
        ui::Image* image = nullptr;
        QLabel* caption = nullptr;
    };
    std::vector<ConfigurationControls> ConfigurationPictures;
    QPushButton* ConfigButton1 = nullptr; // "Button1", outside the client area
    // The maintenance list (profile's maintenanceKeys); its change opens the chosen item.
    QComboBox* wwDBComboBox2 = nullptr;
    void wwDBComboBox10Change(int index);
    void Panel1MouseMove();
    void SpeedButton1000MouseMove(QObject* sender);
    void SpeedButton1000Click(QObject* sender);
    // The unit picture of the hovered model (ModeleHR), when the profile names one.
    void ShowGoodImage(QObject* sender);

    // Controls (objectNames as the members).
    ui::Panel* Panel1 = nullptr;
    QToolButton *Menu1 = nullptr, *Menu2 = nullptr, *Menu3 = nullptr, *Menu4 = nullptr, *Menu5 = nullptr, *Menu6 = nullptr;
    QLabel* Label1 = nullptr;
    ui::DBLookupCombo* wwDBLookupCombo1 = nullptr;
    QLabel* Image4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Image1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit1LS = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit4LS = nullptr,
              *Edit5 = nullptr, *Edit6 = nullptr;
    QLineEdit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr, *Label11 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
           *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    QLabel *LabelRend1 = nullptr, *LabelRend2 = nullptr, *Labeldiffdebits = nullptr;
    QLabel* Label0 = nullptr;
    QLineEdit *wwEdit1 = nullptr, *wwEdit1LS = nullptr, *wwEdit2 = nullptr;
    ui::RadioGroup* wwRadioGroup2 = nullptr;
    std::vector<ui::SpeedButton*> SizeButtons;
    StartFormPart* part() const { return m_part.get(); } // the program's own part, if any
    ui::SpeedButton* sizeButton(const QString& objectName) const;

    // What a mouse move over a size button shows of its rating. Each move rates the size again
    // (a rating costs some 50 µs): the exchanger records the configuration form reads are
    // always those of the size pointed at last, with the duty as typed.
    struct Preview {
        bool show = false;
        bool inRange = false; // both airflows within the size's range
        QString rend1, rend2;
        QString out[6];
    };
    int previewCalculations = 0; // library runs made for the preview

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QStringList m_missingPictures; // pictures the user clicks that are missing, said at FormCreate
    QString ini() const { return DM1.profile().iniInitialValues(); }
    void buildFrame();
    void buildDuty();
    void buildFanUnitDuty();
    bool fanUnit() const { return bool(DM1.profile().openFanUnitList); }
    void airflowChange(QLineEdit* edit, QLineEdit* twin, const QString& name);
    void airflowLSChange(QLineEdit* edit, QLineEdit* twin, const QString& name);
    void rangeChange(QLineEdit* edit, int lo, int hi, const QString& name);
    // The airflows the duty inputs take (m³/h and l/s): 1 to the profile's limit, or, where
    // the profile bounds them by the sizes, what one of the sizes the form offers rates.
    struct AirflowBounds {
        int min = 1, max = 0, minLs = 1, maxLs = 0;
    };
    AirflowBounds airflowBounds() const;
    bool sizeOffered(const SizeButton& sb) const;
    // The checks of the duty inputs when they are left, and the answer to a refused text:
    // `beyond` for a number outside the range (a stored one then set to its bound), else the refusal.
    void installDutyChecks();
    // Checks the duty fields shown now (a refused one is answered and put back); true when all pass.
    bool dutyAccepted(std::initializer_list<QLineEdit*> fields);
    void installFanUnitDutyChecks();
    void dutyRefused(QLineEdit* edit, const QString& refused, const QString& caption, const QString& beyond,
                     const QString& bound, bool highOnly, bool stored);
    void message(const QString& text);
    void hideResults();
    void applyPreview(const Preview& p);
    QString text(const QString& key, const QString& fallback);

    std::map<QString, QPixmap> m_pictures; // unit pictures by file, loaded once
    QString m_pictureShown;     // the key of the unit picture shown (file and language)
    int m_pictureLanguage = -1; // the language the pictures shown were drawn in
    bool m_created = false;
    std::unique_ptr<StartFormPart> m_part;
    AirflowBounds m_airflow;
    QSet<QLineEdit*> m_flagged; // duty fields whose stored value was said not to pass
    QHash<QLineEdit*, std::function<void(QLineEdit*, const QString&, bool stored)>> m_dutyAnswer; // a refused text answered
};

} // namespace kv
