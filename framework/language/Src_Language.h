#pragma once
// TFrm_language: the translation editor. A reference language on the left, a language to
// translate on the right, one family of per-language tables per page; the language
// administration panel (add, delete) and the zip export of the translations.

#include "LanguageGrid.h"

#include <Src_DM1.h>

#include <KvTableModel.h>
#include <QDialog>
#include <QSet>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStandardItemModel;
class QStatusBar;
class QTabBar;

namespace kv {

// Opens the translation editor modally on a page (0 to 5) and releases it when it closes.
// editTerms (the quotation forms, pages 4 and 5): the reference side is writable too and
// rows may be added and deleted. Errors go to the data module's error report.
void openTranslationEditor(TDM1& dm, QWidget* parent, int page = 0, bool editTerms = false);

class TFrm_language : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_language(TDM1& dm, QWidget* parent = nullptr);
    ~TFrm_language() override;

    // The page the editor opens on; editTerms as for openTranslationEditor.
    void setStartPage(int page, bool editTerms = false);

    void Langue();
    // Stores the table's pending row. A failure is shown and the row stays in edit: false.
    bool PostTblChange(db::Table* Tbl);
    void CreateNewLangue(int id);

    // Handlers.
    void FormActivate();
    void wwDBLookupComboRef1Change(); // rebinding of both sides for the page and the languages
    bool PageControl1Changing();
    // Cell colours of each grid (see cellStyle).
    void wwDBGridRef1CalcCellColors(int row, int column, CellStyle& style) const;
    void wwDBGridTrad1CalcCellColors(int row, int column, CellStyle& style) const;
    void wwDBGridRef1RowChanged() { gridRowChanged(0); }
    void wwDBGridTrad1RowChanged() { gridRowChanged(1); }
    void wwDBGridRef1DblClick() { gridDblClick(0); }
    void wwDBGridTrad1DblClick() { gridDblClick(1); }
    void wwDBGridRef1Exit() { PostTblChange(TblRef1.get()); }
    void wwDBGridTrad1Exit() { PostTblChange(TblTrad1.get()); }
    void wwDBGridRef1IButtonClick() { textColumnWidth(0); }
    void wwDBGridTrad1IButtonClick() { textColumnWidth(1); }
    void EditRef1Exit();
    void EditTrad1Exit();
    void TblRef1BeforeInsert() { termBeforeInsert(*TblRef1); }
    void TblTrad1BeforeInsert() { termBeforeInsert(*TblTrad1); }
    void TblRef1NewRecord() { termNewRecord(*TblRef1); }
    void TblTrad1NewRecord() { termNewRecord(*TblTrad1); }
    void Splitter1Moved();
    void BtnNewLangueClick();
    void BtnAddNewLangueClick();
    void BtnCloseNewLangueClick();
    void BtnZipLangueClick();
    void TblLangueDispoBeforeInsert();
    void TblLangueDispoNewRecord();
    bool TblLangueDispoBeforeDelete();
    // Deletes the current row of the language list (the keyboard delete of wwDBGrid1).
    void deleteLanguageRow();

    // Navigator buttons of a side (0 reference, 1 translation).
    enum class Nav { First, Prior, Next, Last, Cancel, Add, Del };
    void navigate(int side, Nav op);

    int page() const { return m_page; }
    CellStyle cellStyle(int side, int row, int column) const;
    LanguageGridModel* model(int side) const { return side == 0 ? m_refModel : m_tradModel; }

    // The save dialog of the export; returns the chosen file or an empty text.
    std::function<QString(const QString& defaultName)> chooseArchive;

    // Controls.
    QLabel *LabelRef1, *LabelTrad1, *LabelDispo1, *LabelNewLangue1;
    QComboBox *wwDBLookupComboRef1, *wwDBLookupComboTrad1;
    QToolButton *BtnNewLangue, *BtnZipLangue;
    QWidget* Panel2;
    QTabBar* PageControl1;
    QSplitter* Splitter1;
    QWidget *PanelRef, *PanelTrad;
    KvDBGrid *wwDBGridRef1, *wwDBGridTrad1, *wwDBGrid1;
    QWidget *wwDBNavigatorRef1, *wwDBNavigatorTrad1;
    QToolButton *wwDBNavigatorRef1Add, *wwDBNavigatorRef1Del, *wwDBNavigatorTrad1Add, *wwDBNavigatorTrad1Del;
    QToolButton *wwDBNavigatorRef1Cancel, *wwDBNavigatorTrad1Cancel;
    QLineEdit *EditRef1, *EditTrad1, *Edit1;
    QFrame* PanelNewLangue;
    QPushButton *BtnAddNewLangue, *BtnCloseNewLangue;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel;

    // Tables (the shared database through the data module's session).
    std::unique_ptr<db::Table> TblMaster, TblRef1, TblTrad1, TblLangueRef1, TblLangueTrad1, TblLangueDispo;
    int nextId = 0; // the id of the next new row (terms and languages)

public slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QToolButton* navButton(QWidget* nav, const QString& name, const QString& text, int side, Nav op);
    QWidget* buildSide(int side);
    void fillSelector(int side);
    void openLanguageLists(); // both language tables and their selectors
    int selectorId(int side) const;
    bool postBoth();
    void showError(const QString& key, const QString& arg, const QString& detail);
    void gridRowChanged(int side);
    void gridDblClick(int side);
    void onGridCurrentChanged(int side, int row, int previous);
    void syncGrid(int side);
    void textColumnWidth(int side);
    void termBeforeInsert(db::Table& t);
    void termNewRecord(db::Table& t);
    void termBeforePost(db::Table& t);
    bool termsPage() const { return m_page == 4 || m_page == 5; }
    void onSelectorChanged(int side, int index);
    void onPageChanged(int index);
    void updateNavigators();
    void refreshLanguageViews();
    void notifyDataModule();
    db::Table* table(int side) const { return side == 0 ? TblRef1.get() : TblTrad1.get(); }
    KvDBGrid* grid(int side) const { return side == 0 ? wwDBGridRef1 : wwDBGridTrad1; }

    TDM1& m_dm;
    LanguageGridModel *m_refModel, *m_tradModel;
    QStandardItemModel *m_refItems, *m_tradItems;
    std::unique_ptr<db::TableModel> m_dispoModel;
    int m_page = 0;
    int m_selectorRow[2] = {-1, -1};
    bool m_editTerms = false;
    bool m_activated = false;
    bool m_listsOpen = false;
    bool m_syncing = false;
    QSet<QString> m_usedKeys;
    QMetaObject::Connection m_focusConn;
};

} // namespace kv
